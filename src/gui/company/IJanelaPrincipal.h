#pragma once
// What the questionnaire navigator and its controller ask of the main window:
// the open and idle states, the errors-found flag of the last check and the
// window caption. The main window (or an adapter over it) implements it, so
// the navigator never depends on the window class itself.

namespace vex
{

class IJanelaPrincipal
{
public:
    virtual ~IJanelaPrincipal() = default;

    // A questionnaire is shown: the "open" state of the commands (summary menu
    // entry only when resumoPermitido, i.e. V0105 is "T"); the error list is
    // cleared and the errors-found flag reset.
    virtual void EntraEstadoAberto(bool resumoPermitido) = 0;

    // Chapter G switched the company between one and several units: the
    // summary's menu entry and button follow V0105 ("T": permitido). Nothing
    // else changes: the last check's result, the error list and a lock stay.
    virtual void DefineResumoPermitido(bool permitido) = 0;

    // The questionnaire was closed: back to the idle state (check, close,
    // filled print, summary and the error-list commands off; the error list
    // cleared and hidden) and the window caption restored to the program's
    // title.
    virtual void VoltaEstadoOcioso() = 0;

    // The company list changed while no questionnaire is open: "empty" when
    // haEmpresa is false (open, backup and delivery off), else "idle".
    virtual void AtualizaEmpresas(bool haEmpresa) = 0;

    // Whether the last consistency check since opening reported errors.
    virtual bool ErrosEncontrados() const = 0;
    virtual void DefineErrosEncontrados(bool erros) = 0;
};

} // namespace vex
