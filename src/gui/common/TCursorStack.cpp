/*
 * Keeps a fixed array of cursor shapes whose first slot, the arrow, means no override, and mirrors
 * the top onto Qt's override cursor. An override is set once when the stack grows, changed while
 * it stays above the bottom, and restored on falling back.
 */
#include "gui/common/TCursorStack.h"

#include "core/common/base/VexErro.h"

#include <QCursor>
#include <QGuiApplication>

namespace vex
{

TCursorStack& TCursorStack::Instancia()
{
    static TCursorStack pilha;
    return pilha;
}

TCursorStack::TCursorStack()
{
    m_cursores[0] = Qt::ArrowCursor;
}

void TCursorStack::Empilha(Qt::CursorShape cursor)
{
    // With Maximo 21, the bottom entry plus 20 pushes fill the array, so the 21st push throws.
    if (m_quantidade >= Maximo)
        throw ErroInterno(QStringLiteral("[TCursorStack.Empilha] erro interno: pilha de cursores cheia"));
    m_cursores[m_quantidade++] = cursor;
    mostra();
}

Qt::CursorShape TCursorStack::Desempilha()
{
    if (m_quantidade > 1)
        --m_quantidade;
    mostra();
    return Topo();
}

void TCursorStack::mostra()
{
    // The bottom entry means "no override": widgets show their own cursors.
    if (m_quantidade == 1) {
        if (m_sobreposto)
            QGuiApplication::restoreOverrideCursor();
        m_sobreposto = false;
        return;
    }
    if (m_sobreposto) {
        QGuiApplication::changeOverrideCursor(QCursor(Topo()));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(Topo()));
        m_sobreposto = true;
    }
}

} // namespace vex
