#pragma once
// Process-wide stack of mouse cursors. Long operations push the hourglass and
// pop it when done, so nested operations restore whatever was shown before.
// The bottom entry is the default cursor and is never popped.
#include <Qt>
#include <array>

namespace vex
{

class TCursorStack
{
public:
    static constexpr int Maximo = 21;

    // The one stack of the process, holding only the default cursor at first.
    static TCursorStack& Instancia();

    // Pushes cursor and shows it. Throws ErroInterno when the stack is full.
    void Empilha(Qt::CursorShape cursor);

    // Pops the top entry unless it is the last one, shows the new top and
    // returns it.
    Qt::CursorShape Desempilha();

    Qt::CursorShape Topo() const { return m_cursores[m_quantidade - 1]; }
    int Quantidade() const { return m_quantidade; }

private:
    TCursorStack();
    void mostra();

    std::array<Qt::CursorShape, Maximo> m_cursores {};
    int m_quantidade = 1;
    bool m_sobreposto = false; // an override cursor of ours is installed
};

// Shows the hourglass for the lifetime of the object, on every exit path.
class CursorEspera
{
public:
    CursorEspera() { TCursorStack::Instancia().Empilha(Qt::WaitCursor); }
    ~CursorEspera() { TCursorStack::Instancia().Desempilha(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

} // namespace vex
