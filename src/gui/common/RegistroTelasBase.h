#pragma once
// How chapter screens plug into a questionnaire navigator, in either
// program: one table from outline line to the function that builds that
// line's screen. A heading line shows the screen of the line its program's
// rule gives (the line below it). Contexto is what the program's screens are
// built with.
#include "core/common/base/VexErro.h"

#include <QHash>
#include <functional>

class QWidget;

namespace vex
{

// Optional interface of a screen widget, found by dynamic_cast.
class ITelaCapitulo
{
public:
    virtual ~ITelaCapitulo() = default;
    // The field that gets the focus when the screen opens; nullptr: the first
    // focusable control in tab order.
    virtual QWidget* PrimeiroCampo() { return nullptr; }
    // Asked before the screen is taken down: false keeps it (it has told
    // the user why, e.g. unsaved changes it cannot post).
    virtual bool PodeFechar() { return true; }
    // Called right before the screen is taken down: finish pending edits.
    virtual void AoFechar() { }
    // True while the screen holds an unfinished justification: closing the
    // questionnaire then stops (the screen has put the focus on it).
    virtual bool JustificativaPendente() { return false; }
};

// Builds the screen widget (unparented; the navigator takes it over). May
// return nullptr when the screen cannot be built (after telling the user).
template <typename Contexto> using FabricaTelaDe = std::function<QWidget*(const Contexto& contexto)>;

template <typename Contexto> class RegistroTelasDe
{
public:
    using FabricaTela = FabricaTelaDe<Contexto>;

    // linhas: the outline's number of lines; telaDaLinha: the line whose
    // screen a line shows (itself, or the line below a heading).
    RegistroTelasDe(int linhas, std::function<int(int)> telaDaLinha)
        : m_linhas(linhas)
        , m_telaDaLinha(std::move(telaDaLinha))
    {
    }

    // Registers the screen of linha (1..linhas, ErroInterno otherwise),
    // replacing an earlier one.
    void Registra(int linha, FabricaTela fabrica)
    {
        if (linha < 1 || linha > m_linhas)
            throw ErroInterno(
                QStringLiteral("[RegistroTelas] erro interno: linha %1 fora do roteiro").arg(linha));
        m_fabricas.insert(linha, std::move(fabrica));
    }

    // The factory that builds what linha shows (heading lines give their
    // screen's line); an empty function when that line has no screen.
    FabricaTela Fabrica(int linha) const { return m_fabricas.value(m_telaDaLinha(linha)); }
    bool Possui(int linha) const { return bool(Fabrica(linha)); }

private:
    int m_linhas;
    std::function<int(int)> m_telaDaLinha;
    QHash<int, FabricaTela> m_fabricas;
};

} // namespace vex
