/*
 * Implements the page flow of the band reports. A cursor m_y, in millimetres, moves down the page
 * as bands reserve strips, and reserva turns the page when a strip would cross the bottom margin.
 * Every page start resets y to the top margin and runs the header callback, which draws the title
 * band and moves y below it. Drawing calls scale millimetres into device units with m_escala, and
 * they return early when there is no painter, so a counting pass walks the same pages without
 * drawing anything.
 */
#include "report/common/Fluxo.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace vex::rpt
{

Fluxo::Fluxo(QPainter* pintor, QPagedPaintDevice* dispositivo)
    : m_pintor(pintor)
    , m_dispositivo(dispositivo)
{
    // Device units per mm come from the logical DPI: at 300 dpi that is 300 / 25.4 ≈ 11.81.
    // Without a device the scale stays 1.0.
    if (m_dispositivo)
        m_escala = m_dispositivo->logicalDpiX() / 25.4;
}

void Fluxo::iniciaRelatorio(bool paisagem)
{
    // Only a change of orientation swaps width and height, so consecutive reports of the same
    // orientation leave the size and layout as they are.
    if (paisagem != this->paisagem()) {
        m_largura = paisagem ? kAlturaPagina : kLarguraPagina;
        m_altura = paisagem ? kLarguraPagina : kAlturaPagina;
        // The device takes the new layout from its next page on (Desenha
        // sets the first report's before the job starts).
        if (m_dispositivo && m_paginasJob > 0)
            m_dispositivo->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }
    // The first report of a job draws on the page the painter opened; every later report asks the
    // device for a fresh page.
    if (m_paginasJob > 0 && m_dispositivo)
        m_dispositivo->newPage();
    ++m_paginasJob;
    m_paginaRelatorio = 1;
    m_y = kMargem;
    // m_noCabecalho guards the header while it runs, so reserva never turns the page inside it and
    // a nested page start does not draw it again.
    if (m_cabecalho && !m_noCabecalho) {
        m_noCabecalho = true;
        m_cabecalho(*this);
        m_noCabecalho = false;
    }
}

void Fluxo::novaPagina()
{
    if (m_dispositivo)
        m_dispositivo->newPage();
    ++m_paginasJob;
    ++m_paginaRelatorio;
    m_y = kMargem;
    if (m_cabecalho && !m_noCabecalho) {
        m_noCabecalho = true;
        m_cabecalho(*this);
        m_noCabecalho = false;
    }
}

double Fluxo::reserva(double altura)
{
    // Example, portrait: y 280 and altura 10 give 290 > 287, so the strip starts on a new page
    // just below that page's header, not at the top margin.
    if (m_y + altura > m_altura - kMargem && !m_noCabecalho)
        novaPagina();
    const double topo = m_y;
    m_y += altura;
    return topo;
}

QRectF Fluxo::dispositivo(const QRectF& mm) const
{
    return { mm.x() * m_escala, mm.y() * m_escala, mm.width() * m_escala, mm.height() * m_escala };
}

QFont Fluxo::fonte(Fonte f) const
{
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    // No ligatures: "fi" stays two letters, so the PDF's text searches and
    // copies as printed.
    fonte.setStyleStrategy(QFont::PreferNoShaping);
    switch (f) {
    case Fonte::Normal:
        fonte.setPointSizeF(7.5);
        break;
    case Fonte::Negrito:
        fonte.setPointSizeF(7.5);
        fonte.setBold(true);
        break;
    case Fonte::Pequena:
        fonte.setPointSizeF(6);
        break;
    case Fonte::Titulo:
        fonte.setPointSizeF(11);
        fonte.setBold(true);
        break;
    case Fonte::Subtitulo:
        fonte.setPointSizeF(9);
        fonte.setBold(true);
        break;
    }
    return fonte;
}

void Fluxo::texto(const QRectF& r, const QString& s, int flags, Fonte f)
{
    // Empty text returns before the painter's font or pen are touched.
    if (!m_pintor || s.isEmpty())
        return;
    m_pintor->setFont(fonte(f));
    m_pintor->setPen(Qt::black);
    m_pintor->drawText(dispositivo(r), flags, s);
}

void Fluxo::caixa(const QRectF& r, double espessura)
{
    if (!m_pintor)
        return;
    // Pen widths are also given in mm: 0.2 mm at 300 dpi is about 2.4 device units.
    m_pintor->setPen(QPen(Qt::black, espessura * m_escala));
    m_pintor->setBrush(Qt::NoBrush);
    m_pintor->drawRect(dispositivo(r));
}

void Fluxo::fundo(const QRectF& r, int cinza)
{
    if (!m_pintor)
        return;
    m_pintor->fillRect(dispositivo(r), QColor(cinza, cinza, cinza));
}

void Fluxo::linha(double x1, double y1, double x2, double y2, double espessura)
{
    if (!m_pintor)
        return;
    m_pintor->setPen(QPen(Qt::black, espessura * m_escala));
    m_pintor->drawLine(QPointF(x1 * m_escala, y1 * m_escala), QPointF(x2 * m_escala, y2 * m_escala));
}

void Fluxo::marca(double x, double y, bool marcado, double lado)
{
    const QRectF r(x, y, lado, lado);
    caixa(r);
    if (marcado)
        texto(r, QStringLiteral("X"), Qt::AlignCenter, Fonte::Negrito);
}

double Fluxo::alturaTexto(double largura, const QString& s, Fonte f) const
{
    // Measured on a 300 dpi image whatever the device, so a counting pass and
    // the drawing pass break pages alike.
    static const QImage medida = [] {
        QImage i(1, 1, QImage::Format_Mono);
        // 11811 dots per metre is about 300 dpi, which matches escala below.
        i.setDotsPerMeterX(11811);
        i.setDotsPerMeterY(11811);
        return i;
    }();
    const double escala = 300.0 / 25.4;
    const QFontMetricsF fm(fonte(f), &medida);
    // The 1e7 height leaves the wrap unbounded. An empty string is measured as a blank, so it
    // still takes one line's height.
    const QRectF b = fm.boundingRect(
        QRectF(0, 0, largura * escala, 1e7), Qt::TextWordWrap, s.isEmpty() ? QStringLiteral(" ") : s);
    return b.height() / escala;
}

} // namespace vex::rpt
