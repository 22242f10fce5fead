/*
 * Moves a top-level window off a given global rectangle. It measures the window together with its
 * title bar and leaves it alone when that frame misses the area. Otherwise it places the window
 * just above the area, or just below when there is no room, and then clamps it into the screen's
 * available geometry.
 */
#include "gui/common/PosicaoJanela.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace vex
{

void AfastaDe(QWidget* janela, const QRect& area)
{
    if (!janela || !area.isValid())
        return;
    // Before the window is shown its frame is unknown: count the style's title bar.
    const int barra = janela->isVisible() ? janela->geometry().top() - janela->frameGeometry().top()
                                          : janela->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QRect quadro = janela->geometry().adjusted(0, -barra, 0, 0);
    if (!quadro.intersects(area))
        return;
    const QScreen* tela = janela->screen();
    const QRect disponivel = tela ? tela->availableGeometry() : QRect();
    // The frame's top such that its bottom row ends four rows above area's top, e.g. area top 500
    // and frame height 300 give 196.
    const int acima = area.top() - 4 - quadro.height();
    // With no usable screen geometry the window always goes above; with one, it goes below only
    // when above would cross the available top.
    if (!disponivel.isValid() || acima >= disponivel.top())
        quadro.moveTop(acima);
    else
        quadro.moveTop(area.bottom() + 5);
    if (disponivel.isValid()) {
        quadro.moveLeft(qBound(
            disponivel.left(), quadro.left(), qMax(disponivel.left(), disponivel.right() - quadro.width())));
        quadro.moveTop(qBound(
            disponivel.top(), quadro.top(), qMax(disponivel.top(), disponivel.bottom() - quadro.height())));
    }
    janela->move(quadro.left(), quadro.top() + barra);
}

} // namespace vex
