/*
 * Forwards each IJanelaPrincipal call to TfrmVexInfC. Entering the open state and going back to
 * idle both clear the error flags before setting the state, and going idle also withdraws the
 * summary permission, hides the error list and rebuilds the caption from the survey year.
 */
#include "gui/company/AdaptadorJanelaVexInfC.h"

#include "core/common/text/Formata.h"
#include "gui/company/TfrmVexInfC.h"

namespace vex
{

void AdaptadorJanelaVexInfC::EntraEstadoAberto(bool resumoPermitido)
{
    // Each opened questionnaire starts unchecked, so both error flags begin false and the
    // error-list command stays off until a check runs.
    m_janela.DefineErrosEncontrados(false);
    m_janela.DefineListaErrosDisponivel(false);
    m_janela.DefineResumoPermitido(resumoPermitido);
    m_janela.DefineEstado(EstadoPrincipal::Aberto);
}

void AdaptadorJanelaVexInfC::DefineResumoPermitido(bool permitido)
{
    m_janela.DefineResumoPermitido(permitido);
}

void AdaptadorJanelaVexInfC::VoltaEstadoOcioso()
{
    m_janela.DefineErrosEncontrados(false);
    m_janela.DefineListaErrosDisponivel(false);
    m_janela.DefineResumoPermitido(false);
    if (QWidget* lista = m_janela.ListaErros())
        lista->hide();
    // Back from "open" (or "locked"): AtualizaAbrir only moves between empty and idle.
    m_janela.DefineEstado(EstadoPrincipal::Ocioso);
    // A maximized child changes the frame's caption behind IPrincipal's back.
    m_janela.DefineTituloJanela(Format(constantesVexCom::PadraoTitulo, { m_janela.AnoPesq() }));
    m_janela.setWindowTitle(m_janela.TituloJanela());
}

void AdaptadorJanelaVexInfC::AtualizaEmpresas(bool haEmpresa)
{
    m_janela.AtualizaAbrir(haEmpresa);
}

bool AdaptadorJanelaVexInfC::ErrosEncontrados() const
{
    return m_janela.ErrosEncontrados();
}

void AdaptadorJanelaVexInfC::DefineErrosEncontrados(bool erros)
{
    m_janela.DefineErrosEncontrados(erros);
}

} // namespace vex
