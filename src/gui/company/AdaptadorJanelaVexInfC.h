#pragma once
// IJanelaPrincipal over vexcom's main window: how the navigator's state
// changes reach TfrmVexInfC's commands, flags and caption.
#include "gui/company/IJanelaPrincipal.h"

namespace vex
{

class TfrmVexInfC;

class AdaptadorJanelaVexInfC : public IJanelaPrincipal
{
public:
    // janela must outlive the adapter.
    explicit AdaptadorJanelaVexInfC(TfrmVexInfC& janela)
        : m_janela(janela)
    {
    }

    void EntraEstadoAberto(bool resumoPermitido) override;
    void DefineResumoPermitido(bool permitido) override;
    void VoltaEstadoOcioso() override;
    void AtualizaEmpresas(bool haEmpresa) override;
    bool ErrosEncontrados() const override;
    void DefineErrosEncontrados(bool erros) override;

private:
    TfrmVexInfC& m_janela;
};

} // namespace vex
