#pragma once
// How vexcom's chapter screens plug into its navigator: what a screen is
// built with (ContextoTela) and the registry over the 33-line outline, where
// a heading line (2, 6, 8, 12, 19) shows the screen of the line below it.
#include "gui/common/RegistroTelasBase.h"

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

using FabricaTela = FabricaTelaDe<ContextoTela>;

class RegistroTelas : public RegistroTelasDe<ContextoTela>
{
public:
    // The vexcom outline (vexcom::LinhasRoteiro lines, vexcom::LinhaDaTela).
    RegistroTelas();
};

// The screens of vexcom: line 1 shows the instructions panel; the chapter
// screens register here as they are written.
const RegistroTelas& TelasVexCom();

} // namespace vex
