#pragma once
// How chapter screens plug into the questionnaire navigator: one table from
// outline line to the function that builds that line's screen. A heading line
// (2, 6, 8, 12, 19) shows the screen registered for the line below it.
#include <QHash>
#include <functional>

class QWidget;

namespace vex
{

class IInteracao;
class IPrincipal;
class TdmForm;
class TmcFormVex;

// What the screens of one open questionnaire share besides its data; the
// navigator keeps it for as long as it lives.
struct EstadoTelas {
    // Whether chapter G may show its alert: false while a consistency check
    // runs (the check reopens the screen on show, which may be chapter G).
    bool alertaCapituloG = true;
};

// What a screen is built with. linha is the line whose screen is built
// (after the heading rule), not necessarily the one clicked.
struct ContextoTela {
    TdmForm& dm;
    IPrincipal& principal;
    IInteracao& ui;
    TmcFormVex& navegador;
    int linha;
    // The navigator's shared state; nullptr (a screen built on its own): the defaults.
    EstadoTelas* estado = nullptr;
};

// Builds the screen widget (unparented; the navigator takes it over). May
// return nullptr when the screen cannot be built (after telling the user).
using FabricaTela = std::function<QWidget*(const ContextoTela& contexto)>;

// Optional interface of a screen widget, found by dynamic_cast.
class ITelaCapitulo
{
public:
    virtual ~ITelaCapitulo() = default;
    // The field that gets the focus when the screen opens; nullptr: the first
    // focusable control in tab order.
    virtual QWidget* PrimeiroCampo() { return nullptr; }
    // Called right before the screen is taken down: finish pending edits.
    virtual void AoFechar() { }
    // True while the screen holds an unfinished justification: closing the
    // questionnaire then stops (the screen has put the focus on it).
    virtual bool JustificativaPendente() { return false; }
};

class RegistroTelas
{
public:
    // Registers the screen of linha (1..33, ErroInterno otherwise),
    // replacing an earlier one.
    void Registra(int linha, FabricaTela fabrica);

    // The factory that builds what linha shows (heading lines give the line
    // below); an empty function when that line has no screen.
    FabricaTela Fabrica(int linha) const;
    bool Possui(int linha) const { return bool(Fabrica(linha)); }

private:
    QHash<int, FabricaTela> m_fabricas;
};

// The screens of vexcom: line 1 shows the instructions panel; the chapter
// screens register here as they are written.
const RegistroTelas& TelasVexCom();

} // namespace vex
