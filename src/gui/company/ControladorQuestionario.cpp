/*
 * Runs the main window's questionnaire commands around one navigator at a time. The register and
 * open dialogs each yield a company root, and AbreNavegador builds that root's navigator, shows it
 * maximized and frameless in the MDI area (or as a window of its own when there is no area) and
 * stores it in m_navegador. The navigator's fechado signal clears that pointer and the sub-window,
 * so every command that tests m_navegador sees the closed state. The repair closes the company
 * list and the questionnaire datasets first, then reopens the list and reports the company state
 * through IJanelaPrincipal.
 */
#include "gui/company/ControladorQuestionario.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/tablefile/Reparo.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/SessaoQuestionario.h"
#include "core/company/TdmForm.h"
#include "gui/common/TFormBase.h"
#include "gui/common/TFrmAbreCnpj.h"
#include "gui/company/IJanelaPrincipal.h"
#include "gui/company/TmcFormVex.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

namespace vex
{

ControladorQuestionario::ControladorQuestionario(TdmForm& dm, IPrincipal& principal, IInteracao& ui,
    IJanelaPrincipal& janela, QMdiArea* area, QWidget* janelaDialogos, QObject* pai)
    : QObject(pai)
    , m_dm(dm)
    , m_cadastro(dm)
    , m_principal(principal)
    , m_ui(ui)
    , m_janela(janela)
    , m_area(area)
    , m_janelaDialogos(janelaDialogos)
    , m_telas(&TelasVexCom())
{
}

ControladorQuestionario::~ControladorQuestionario() = default;

bool ControladorQuestionario::CadastrarCnpj()
{
    // Only one navigator may exist: with one open, the command does nothing and reports false.
    if (m_navegador)
        return false;
    QString raiz;
    {
        TfrmNovoCNPJ* dialogo
            = CriaForm<TfrmNovoCNPJ>(m_cadastro, m_principal, m_ui, m_janelaDialogos.data());
        // The unique_ptr deletes the dialog both on the cancel return and at the end of the block,
        // so the dialog is gone before the navigator is created.
        std::unique_ptr<TfrmNovoCNPJ> dono(dialogo);
        dialogo->DefineImportacaoAnoAnterior(m_importacao);
        if (dialogo->exec() != QDialog::Accepted)
            return false;
        raiz = dialogo->RaizCriada();
    }
    // A failed creation counts as not opened; AbreNavegador has already shown the error.
    return AbreNavegador(raiz) != nullptr;
}

bool ControladorQuestionario::AbrirQuestionario()
{
    if (m_navegador)
        return false;
    QString raiz;
    {
        std::unique_ptr<TFrmAbreCnpj> dialogo(CriaForm<TFrmAbreCnpj>(
            m_cadastro, m_principal, m_ui, ModoAbreCnpj::Abrir, m_janelaDialogos.data()));
        // Deletions made inside the dialog update the main window's state at once, even if the
        // dialog is cancelled afterwards.
        connect(dialogo.get(), &TFrmAbreCnpj::empresasAlteradas, this,
            [this](bool haEmpresa) { m_janela.AtualizaEmpresas(haEmpresa); });
        // An accepted dialog with an empty root is handled like a cancel.
        if (dialogo->Executa() != QDialog::Accepted || dialogo->RaizAberta().isEmpty())
            return false;
        raiz = dialogo->RaizAberta();
    }
    return AbreNavegador(raiz) != nullptr;
}

TmcFormVex* ControladorQuestionario::AbreNavegador(const QString& raiz)
{
    if (m_navegador)
        return nullptr;
    CursorEspera espera;
    auto* navegador = new TmcFormVex(m_dm, m_principal, m_ui, m_janela, *m_telas);
    navegador->DefineAjudaHtml(m_ajudaHtml);
    try {
        navegador->CriaNavegador(raiz);
    } catch (const VexErro& e) {
        // The half-built navigator is deleted before m_navegador is set, so the controller stays
        // in the no-questionnaire state.
        delete navegador;
        m_ui.msgErro(e.texto());
        return nullptr;
    }
    m_navegador = navegador;
    connect(navegador, &TmcFormVex::fechado, this, [this] {
        // hide() removes the frame at once, while deleteLater leaves the deletion to the event
        // loop, after the navigator's own signal code has returned.
        if (m_subjanela) {
            m_subjanela->hide();
            m_subjanela->deleteLater();
        }
        m_subjanela = nullptr;
        m_navegador = nullptr;
        emit navegadorFechado();
    });
    if (m_area) {
        // The sub-window is deleted with its close, and maximized so the navigator fills the area.
        m_subjanela = m_area->addSubWindow(navegador, Qt::FramelessWindowHint);
        m_subjanela->setAttribute(Qt::WA_DeleteOnClose);
        m_subjanela->showMaximized();
    } else {
        // Without an MDI area, the navigator is a window of its own and is deleted when closed.
        navegador->setAttribute(Qt::WA_DeleteOnClose);
        navegador->show();
    }
    emit navegadorAberto(navegador);
    return navegador;
}

bool ControladorQuestionario::FecharQuestionario()
{
    // With nothing open, the goal of the command is already met.
    if (!m_navegador)
        return true;
    return m_navegador->FechaNavegador();
}

bool ControladorQuestionario::EncerraPrograma()
{
    // Unlike the close command, this passes true to FechaNavegador.
    return !m_navegador || m_navegador->FechaNavegador(true);
}

void ControladorQuestionario::reabreListaEmpresas()
{
    try {
        m_dm.qryAux001.fecha();
        m_dm.qryAux001.abre();
        m_janela.AtualizaEmpresas(!m_dm.qryAux001.vazio());
    } catch (const VexErro& e) {
        // The query is closed again after a failure, and the main window state is left unchanged.
        m_dm.qryAux001.fecha();
        m_ui.msgErro(e.texto());
    }
}

bool ControladorQuestionario::RepararBancoDados()
{
    // Refused while a questionnaire is open, because its datasets must be closed for the repair.
    if (m_navegador)
        return false;
    bool ok = false;
    {
        CursorEspera espera;
        m_dm.qryAux001.fecha();
        for (Dataset* ds : SessaoQuestionario::Datasets(m_dm))
            ds->fecha();
        try {
            ok = ReparaBancoDados(m_dm.dbVexCom(), vexcom::TabelasQuestionario(), m_dm.pastaBanco(), m_ui);
        } catch (const VexErro& e) {
            m_ui.msgErro(e.texto());
        }
    }
    // The list is reopened even after a failed repair, so the main window follows what the tables
    // now hold.
    reabreListaEmpresas();
    return ok;
}

} // namespace vex
