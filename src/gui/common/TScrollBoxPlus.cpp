/*
 * Keeps the last position of each scroll bar and, whenever a position changes through scrolling or
 * a resize, moves the direct children of the linked container by the same distance and emits the
 * new position.
 */
#include "gui/common/TScrollBoxPlus.h"

#include <QScrollBar>

namespace vex
{

TScrollBoxPlus::TScrollBoxPlus(QWidget* pai)
    : QScrollArea(pai)
{
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { confere(Qt::Horizontal); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { confere(Qt::Vertical); });
}

void TScrollBoxPlus::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    confere(Qt::Horizontal);
    confere(Qt::Vertical);
}

void TScrollBoxPlus::confere(Qt::Orientation direcao)
{
    const bool horizontal = direcao == Qt::Horizontal;
    const int atual = horizontal ? horizontalScrollBar()->value() : verticalScrollBar()->value();
    int& ultimo = horizontal ? m_ultimoH : m_ultimoV;
    if (atual == ultimo)
        return;
    // Example: last 0, now 40 gives distancia -40, so the linked children move 40 pixels left or
    // up, following the content.
    const int distancia = ultimo - atual;
    ultimo = atual;
    if (QWidget* ligado = horizontal ? m_horz.data() : m_vert.data()) {
        for (QWidget* filho : ligado->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            filho->move(filho->pos() + (horizontal ? QPoint(distancia, 0) : QPoint(0, distancia)));
    }
    if (horizontal)
        emit OnHScroll(atual);
    else
        emit OnVScroll(atual);
}

} // namespace vex
