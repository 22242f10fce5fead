#pragma once
// The questionnaire commands of vexcom's main window, in one place:
//   "Cadastrar CNPJ"          -> CadastrarCnpj()
//   "Abrir Questionário"      -> AbrirQuestionario()
//   "Fechar Questionário"     -> FecharQuestionario()
//   "Reparar Banco de Dados"  -> RepararBancoDados()
//   the program ends          -> EncerraPrograma()
// It runs the register dialogs, creates the navigator (TmcFormVex) as the
// only child of the given MDI area and reports state changes through
// IJanelaPrincipal. The main window connects its command signal to these
// methods; nothing here refers to the window class itself.
//
// Wiring in vexcom (after the data module was created):
//   AdaptadorJanelaVexInfC adaptador(principal);
//   ControladorQuestionario q(dm, principal, ui, adaptador, principal.Area(), &principal);
//   q.DefineAjudaHtml(principal.ArquivoAjudaHtml());
//   connect(&principal, &TfrmVexInfC::comandoPedido, ...) -> the four commands;
//   connect(&principal, &TfrmVexInfC::fechandoComQuestionario, ...) -> EncerraPrograma(),
//     and RecusaFechamento() when it returns false.
#include "core/company/CadastroVexCom.h"
#include "gui/common/TfrmNovoCNPJ.h"
#include "gui/company/RegistroTelas.h"

#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace vex
{

class IJanelaPrincipal;
class TmcFormVex;

class ControladorQuestionario : public QObject
{
    Q_OBJECT
public:
    // Every reference must outlive the controller. area: where the navigator
    // lives; janelaDialogos: the parent of the dialogs (the main window).
    ControladorQuestionario(TdmForm& dm, IPrincipal& principal, IInteracao& ui, IJanelaPrincipal& janela,
        QMdiArea* area, QWidget* janelaDialogos, QObject* pai = nullptr);
    ~ControladorQuestionario() override;

    // The screen table the navigators use (TelasVexCom() by default).
    void DefineTelas(const RegistroTelas& telas) { m_telas = &telas; }
    // file:// URL of the HTML help that F1 on the outline opens.
    void DefineAjudaHtml(const QString& url) { m_ajudaHtml = url; }
    // The previous-year import offered by the registration dialog.
    void DefineImportacaoAnoAnterior(TfrmNovoCNPJ::ImportacaoAnoAnterior f) { m_importacao = std::move(f); }

    // "Cadastrar CNPJ": the registration dialog; on OK the new company's
    // navigator. True when a navigator was opened.
    bool CadastrarCnpj();
    // "Abrir Questionário": the selection dialog in open mode (deletions in it
    // update the main window's state); on OK the chosen company's navigator.
    bool AbrirQuestionario();
    // "Fechar Questionário": closes the navigator (see TmcFormVex::FechaNavegador).
    // True when no questionnaire is open afterwards.
    bool FecharQuestionario();
    // "Reparar Banco de Dados" (refused while a questionnaire is open): closes
    // the company list and the questionnaire datasets, repairs the six
    // questionnaire tables and reopens the company list. Returns the repair's result.
    bool RepararBancoDados();
    // The program is ending: closes an open navigator, saving what can be
    // saved. False when the questionnaire stays open because the user chose
    // to keep an unfinished justification (the program must not end then).
    bool EncerraPrograma();

    // Creates, shows and returns the navigator of raiz (the company's rows
    // must exist); nullptr when its creation failed (the user was told).
    TmcFormVex* AbreNavegador(const QString& raiz);

    // The open navigator, nullptr when none.
    TmcFormVex* Navegador() const { return m_navegador; }

signals:
    void navegadorAberto(vex::TmcFormVex* navegador);
    void navegadorFechado();

private:
    void reabreListaEmpresas();

    TdmForm& m_dm;
    CadastroVexCom m_cadastro;
    IPrincipal& m_principal;
    IInteracao& m_ui;
    IJanelaPrincipal& m_janela;
    QPointer<QMdiArea> m_area;
    QPointer<QWidget> m_janelaDialogos;
    const RegistroTelas* m_telas;
    QString m_ajudaHtml;
    TfrmNovoCNPJ::ImportacaoAnoAnterior m_importacao;
    QPointer<TmcFormVex> m_navegador;
    QPointer<QMdiSubWindow> m_subjanela;
};

} // namespace vex
