/*
 * Paints the frame's MDI background into an off-screen image and copies it onto the viewport. It
 * tiles the picture or fills the colour, then draws the logo with the chosen composition mode at
 * the spot PosicaoLogo computes. AoPintar draws last. TFormFrame's setters only change FundoMdi's
 * fields and schedule a viewport repaint.
 */
#include "gui/common/TFormFrame.h"

#include "gui/common/TCursorStack.h"

#include <QPaintEvent>

namespace vex
{

QPoint PosicaoLogo(const QRect& area, const QSize& logo, int modo, int margemH, int margemV)
{
    const int esquerda = area.left() + margemH;
    // Example: area 800 wide starting at x 0, logo 100 wide, margin 10 give a right position of x
    // = 800 - 100 - 10 = 690.
    const int direita = area.left() + area.width() - logo.width() - margemH;
    const int topo = area.top() + margemV;
    const int base = area.top() + area.height() - logo.height() - margemV;
    switch (modo) {
    case 1:
        return { esquerda, topo };
    case 2:
        return { direita, topo };
    case 3:
        return { esquerda, base };
    case 4:
        return { direita, base };
    default:
        // Integer halving: an area 801 wide with a logo 100 wide puts the logo at x 350.
        return { area.left() + (area.width() - logo.width()) / 2,
            area.top() + (area.height() - logo.height()) / 2 };
    }
}

QImage FundoMdi::Desenha(const QSize& tamanho) const
{
    QImage quadro(tamanho, QImage::Format_RGB32);
    QPainter p(&quadro);
    const QRect area(QPoint(0, 0), tamanho);
    if (!Fundo.isNull())
        p.drawTiledPixmap(area, QPixmap::fromImage(Fundo));
    else
        p.fillRect(area, Cor);
    if (!Logo.isNull()) {
        p.setCompositionMode(Operacao);
        p.drawImage(PosicaoLogo(area, Logo.size(), ModoLogo, MargemH, MargemV), Logo);
        // Restored so AoPintar draws with normal blending.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (AoPintar)
        AoPintar(p, area);
    return quadro;
}

void FundoMdi::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    p.drawImage(QPoint(0, 0), Desenha(viewport()->size()));
    e->accept();
}

TFormFrame::TFormFrame(QWidget* pai)
    : QMainWindow(pai)
{
    CursorEspera espera;
    m_area = new FundoMdi(this);
    m_area->setObjectName(QStringLiteral("areaMdi"));
    setCentralWidget(m_area);
}

void TFormFrame::DefineFundo(const QImage& fundo)
{
    m_area->Fundo = fundo;
    m_area->viewport()->update();
}

void TFormFrame::DefineCor(const QColor& cor)
{
    m_area->Cor = cor;
    m_area->viewport()->update();
}

void TFormFrame::DefineLogo(const QImage& logo, int modo)
{
    m_area->Logo = logo;
    m_area->ModoLogo = modo;
    m_area->viewport()->update();
}

void TFormFrame::DefineMargens(int horizontal, int vertical)
{
    m_area->MargemH = horizontal;
    m_area->MargemV = vertical;
    m_area->viewport()->update();
}

} // namespace vex
