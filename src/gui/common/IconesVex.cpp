/*
 * Draws every icon, the background tile and the logo with QPainter at run time. desenha paints one
 * glyph on a transparent square pixmap whose painter is scaled so that all drawing uses a 32-unit
 * grid. Small helpers paint shared shapes (sheet, printer, badge, calculator, magnifier, folder,
 * diskette) onto that grid, and some cases overlay extra marks on them. IconeVex renders each
 * glyph at three sizes so Qt can pick the nearest one.
 */
#include "gui/common/IconesVex.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vex
{

namespace
{

// The shared palette; badges and borders take lighter or darker shades of these by percentage.
const QColor Azul(0x1f, 0x5f, 0xa8);
const QColor Verde(0x2e, 0x8b, 0x3a);
const QColor Vermelho(0xb8, 0x32, 0x2a);
const QColor Laranja(0xd9, 0x7a, 0x14);
const QColor Cinza(0x55, 0x5f, 0x6b);
const QColor Roxo(0x6a, 0x3d, 0x9a);

// A sheet with its top-right corner cut 7 units diagonally; with linhas, rules start 9 units below
// the top, repeat every 4 units and stop 3 units above the bottom. For Novo's sheet (top 2, bottom
// 28), lines fall at y 11, 15, 19 and 23, and 27 fails the test against 25.
void folha(QPainter& p, const QRectF& r, bool linhas)
{
    QPainterPath caminho;
    caminho.moveTo(r.left(), r.top());
    caminho.lineTo(r.right() - 7, r.top());
    caminho.lineTo(r.right(), r.top() + 7);
    caminho.lineTo(r.right(), r.bottom());
    caminho.lineTo(r.left(), r.bottom());
    caminho.closeSubpath();
    p.setPen(QPen(Cinza, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(caminho);
    if (linhas) {
        p.setPen(QPen(Azul, 1.5));
        for (qreal y = r.top() + 9; y < r.bottom() - 3; y += 4)
            p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
    }
}

// The sheet is painted first, so the body drawn from y 13 covers its lower edge (the sheet ends at
// y 16) and the page seems to come out of the printer.
void impressora(QPainter& p, bool folhaComLinhas, bool comFolha)
{
    if (comFolha)
        folha(p, QRectF(9, 2, 14, 14), folhaComLinhas);
    QLinearGradient g(0, 13, 0, 26);
    g.setColorAt(0, QColor(0x9a, 0xa4, 0xae));
    g.setColorAt(1, QColor(0x5a, 0x64, 0x6e));
    p.setPen(QPen(QColor(0x3a, 0x40, 0x46), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 13, 26, 12), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 21, 16, 8));
    p.setBrush(QColor(0x6c, 0xe0, 0x6c));
    p.drawEllipse(QPointF(25, 17), 1.5, 1.5);
}

// A rounded square with a vertical gradient of cor, 35% lighter at the top and 15% darker at the
// bottom, a border 40% darker, and glifo centred in bold white at tamanhoFonte pixels of the
// 32-unit grid.
void emblema(QPainter& p, const QColor& cor, const QString& glifo, qreal tamanhoFonte = 18)
{
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, cor.lighter(135));
    g.setColorAt(1, cor.darker(115));
    p.setPen(QPen(cor.darker(140), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 6, 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(tamanhoFonte));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, glifo);
}

void calculadora(QPainter& p)
{
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.2));
    p.setBrush(QColor(0x4a, 0x55, 0x60));
    p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
    p.setBrush(QColor(0xc8, 0xe6, 0xc9));
    p.drawRect(QRectF(9, 5, 14, 6));
    p.setPen(Qt::NoPen);
    // Four rows of three keys, 5 units apart across and 4 down from (9,14); only the bottom-right
    // key (row 3, column 2) is orange.
    for (int l = 0; l < 4; ++l) {
        for (int c = 0; c < 3; ++c) {
            p.setBrush(l == 3 && c == 2 ? Laranja : QColor(0xee, 0xee, 0xee));
            p.drawRect(QRectF(9 + c * 5, 14 + l * 4, 3.5, 2.8));
        }
    }
}

// The handle is drawn before the lens, so the lens covers its inner end.
void lupa(QPainter& p)
{
    p.setPen(QPen(Cinza, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(Azul.darker(120), 2.5));
    p.setBrush(QColor(0xd6, 0xea, 0xff));
    p.drawEllipse(QPointF(13, 13), 9, 9);
}

// The back of the folder with its tab is always drawn; aberta adds a lighter front flap slanting
// to the right.
void pasta(QPainter& p, bool aberta)
{
    p.setPen(QPen(QColor(0xa0, 0x70, 0x10), 1.2));
    p.setBrush(QColor(0xf0, 0xc0, 0x40));
    QPainterPath fundo;
    fundo.moveTo(3, 7);
    fundo.lineTo(12, 7);
    fundo.lineTo(14, 10);
    fundo.lineTo(28, 10);
    fundo.lineTo(28, 27);
    fundo.lineTo(3, 27);
    fundo.closeSubpath();
    p.drawPath(fundo);
    if (aberta) {
        p.setBrush(QColor(0xfa, 0xd8, 0x70));
        QPolygonF frente;
        frente << QPointF(7, 14) << QPointF(31, 14) << QPointF(27, 27) << QPointF(3, 27);
        p.drawPolygon(frente);
    }
}

void disquete(QPainter& p, const QColor& cor)
{
    p.setPen(QPen(cor.darker(150), 1.2));
    p.setBrush(cor);
    QPainterPath corpo;
    corpo.moveTo(4, 4);
    corpo.lineTo(24, 4);
    corpo.lineTo(28, 8);
    corpo.lineTo(28, 28);
    corpo.lineTo(4, 28);
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    p.drawRect(QRectF(9, 4, 13, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 17, 16, 11));
}

QPixmap desenha(Glifo glifo, int lado)
{
    QPixmap px(lado, lado);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before drawing to
    // leave the area around the shapes see-through.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling by lado/32 lets every helper use fixed 32-unit coordinates: at 16 pixels one unit is
    // half a pixel, and at 24 it is three quarters.
    p.scale(lado / 32.0, lado / 32.0);
    switch (glifo) {
    case Glifo::Novo:
        folha(p, QRectF(5, 2, 19, 26), true);
        p.setPen(Qt::NoPen);
        p.setBrush(Verde);
        p.drawEllipse(QPointF(23, 23), 8, 8);
        p.setPen(QPen(Qt::white, 2.6));
        p.drawLine(QPointF(23, 18.5), QPointF(23, 27.5));
        p.drawLine(QPointF(18.5, 23), QPointF(27.5, 23));
        break;
    case Glifo::Abrir:
        pasta(p, true);
        break;
    case Glifo::Fechar:
        pasta(p, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Vermelho);
        p.drawEllipse(QPointF(23, 22), 7.5, 7.5);
        p.setPen(QPen(Qt::white, 2.4));
        p.drawLine(QPointF(20, 19), QPointF(26, 25));
        p.drawLine(QPointF(26, 19), QPointF(20, 25));
        break;
    case Glifo::Impressora:
        impressora(p, false, false);
        p.setPen(QPen(Cinza, 1.2));
        p.setBrush(QColor(0xdd, 0xdd, 0xdd));
        p.drawRect(QRectF(9, 4, 14, 9));
        break;
    case Glifo::ImprimirBranco:
        impressora(p, false, true);
        break;
    case Glifo::ImprimirPreenchido:
        impressora(p, true, true);
        break;
    case Glifo::Verificar:
        emblema(p, Verde, QStringLiteral("✔"), 20);
        break;
    case Glifo::Lista:
        emblema(p, Laranja, QStringLiteral("☰"), 18);
        break;
    case Glifo::Gravar:
        disquete(p, Azul);
        break;
    case Glifo::Disquete:
        disquete(p, Cinza);
        break;
    case Glifo::Transmitir:
        emblema(p, Azul, QStringLiteral("⇪"), 22);
        break;
    case Glifo::Pesquisar:
        lupa(p);
        break;
    case Glifo::Recibo:
        folha(p, QRectF(6, 2, 20, 28), true);
        break;
    case Glifo::Sair:
        emblema(p, Vermelho, QStringLiteral("✖"), 18);
        break;
    case Glifo::Resumo:
        emblema(p, Roxo, QStringLiteral("Σ"), 20);
        break;
    case Glifo::Calculadora:
        calculadora(p);
        break;
    case Glifo::Copia:
        emblema(p, Azul.darker(110), QStringLiteral("⇩"), 22);
        break;
    case Glifo::Restaurar:
        emblema(p, Verde.darker(110), QStringLiteral("⟲"), 22);
        break;
    case Glifo::Reparar:
        emblema(p, Cinza, QStringLiteral("⚙"), 20);
        break;
    case Glifo::Importar:
        emblema(p, Laranja.darker(110), QStringLiteral("⇦"), 22);
        break;
    case Glifo::ImportarArquivo:
        emblema(p, Laranja, QStringLiteral("⇐"), 22);
        break;
    case Glifo::Ajuda:
        emblema(p, Azul, QStringLiteral("?"), 20);
        break;
    case Glifo::Sobre:
        emblema(p, Azul, QStringLiteral("i"), 20);
        break;
    }
    return px;
}

} // namespace

QIcon IconeVex(Glifo glifo)
{
    QIcon icone;
    for (int lado : { 16, 24, 32 })
        icone.addPixmap(desenha(glifo, lado));
    return icone;
}

QImage LadrilhoFundo()
{
    // Diagonal lines run 12 pixels apart from (d,0) to (d+48,48). Starting at -48 also draws lines
    // that enter from the left edge, and because 48 is a multiple of 12, the stripes meet across
    // the edges when the tile repeats.
    QImage ladrilho(48, 48, QImage::Format_RGB32);
    ladrilho.fill(QColor(0x6f, 0x86, 0x9e));
    QPainter p(&ladrilho);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x78, 0x8f, 0xa7), 1));
    for (int d = -48; d < 96; d += 12)
        p.drawLine(d, 0, d + 48, 48);
    return ladrilho;
}

// The three bars share a baseline at y 130 (80+50, 55+75, 25+105). The title is bold at 62 pixels
// in the upper band, and the subtitle is regular at 20 pixels beneath it.
QImage LogoVex(const QString& titulo, const QString& subtitulo)
{
    QImage logo(520, 150, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Three rising bars: the survey's picture of industry over the years.
    const QColor escuro(0x1c, 0x2e, 0x4a);
    p.setPen(Qt::NoPen);
    p.setBrush(escuro);
    p.drawRect(QRectF(12, 80, 22, 50));
    p.drawRect(QRectF(42, 55, 22, 75));
    p.drawRect(QRectF(72, 25, 22, 105));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleStrategy(QFont::NoSubpixelAntialias); // colour fringes would survive the AND
    f.setBold(true);
    f.setPixelSize(62);
    p.setFont(f);
    p.setPen(escuro);
    p.drawText(QRectF(112, 10, 400, 80), Qt::AlignLeft | Qt::AlignVCenter, titulo);
    f.setBold(false);
    f.setPixelSize(20);
    p.setFont(f);
    p.drawText(QRectF(114, 88, 400, 40), Qt::AlignLeft | Qt::AlignVCenter, subtitulo);
    return logo;
}

} // namespace vex
