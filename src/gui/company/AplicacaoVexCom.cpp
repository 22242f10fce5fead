/*
 * Builds the vexcom controllers over the main window, data module and interaction, and wires them
 * with signals. The window's comandoPedido goes to executa, which hands each command to the
 * questionnaire, error, copy or print part, or runs a delivery dialog. The adapter is declared
 * before the controllers that take it, so it is already built when they receive it. The error
 * panel sits in a bottom dock that the error controller shows and hides. A status-bar panel
 * follows the stores of whichever navigator is open.
 */
#include "gui/company/AplicacaoVexCom.h"

#include "core/company/EntregaVexCom.h"
#include "gui/common/FuncaoIndisponivel.h"
#include "gui/common/PainelGravacao.h"
#include "gui/common/TFrmGravaCnpj.h"
#include "gui/common/TfrmEnviarQuestionario.h"
#include "gui/common/TfrmObterRecibo.h"
#include "gui/company/ImportacaoQuestVexCom.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"

#include <QAction>
#include <QDockWidget>
#include <QStatusBar>
#include <QTimer>

namespace vex
{

AplicacaoVexCom::AplicacaoVexCom(TfrmVexInfC& principal, TdmForm& dm, IInteracao& ui, QObject* pai)
    : QObject(pai)
    , m_principal(principal)
    , m_dm(dm)
    , m_ui(ui)
    , m_adaptador(principal)
    , m_questionario(dm, principal, ui, m_adaptador, principal.Area(), &principal)
    , m_erros(dm, ui, m_adaptador)
    , m_copia(dm, principal, ui, m_adaptador, &principal)
    , m_impressao(principal, dm, ui, m_adaptador, m_questionario, m_erros)
{
    // "Sim" to the previous-year question of the registration imports.
    m_questionario.DefineImportacaoAnoAnterior(
        [this](const QString& raiz) { return m_copia.ImportarAnoAnterior(raiz); });
    // A previous-year import from the menu ends by asking for the questionnaire dialog.
    // ControladorCopia emits that request only when no company root was passed.
    connect(&m_copia, &ControladorCopia::abrirQuestionarioPedido, this,
        [this] { m_questionario.AbrirQuestionario(); });
    // The error list docks under the frame's MDI area, its own title as the only title.
    auto* doca = new QDockWidget(&principal);
    doca->setObjectName(QStringLiteral("dockListaErros"));
    // An empty widget as the title bar hides the dock's own title and buttons. With no features,
    // the user cannot move, float or close the dock.
    doca->setTitleBarWidget(new QWidget(doca));
    doca->setFeatures(QDockWidget::NoDockWidgetFeatures);
    doca->setWidget(m_erros.Painel());
    principal.addDockWidget(Qt::BottomDockWidgetArea, doca);
    doca->hide();
    // The controller toggles the whole dock rather than the bare panel. The window also gets the
    // dock so it can hide it on going idle.
    m_erros.DefineRecipiente(doca);
    principal.DefineListaErros(doca);
    connect(&m_questionario, &ControladorQuestionario::navegadorAberto, &m_erros,
        [this](TmcFormVex* navegador) { m_erros.DefineNavegador(navegador); });
    // When the answers were last stored, beside the hint and version panels.
    auto* gravacao = new PainelGravacao(principal.statusBar());
    principal.statusBar()->addPermanentWidget(gravacao);
    connect(&m_questionario, &ControladorQuestionario::navegadorAberto, gravacao,
        [gravacao](TmcFormVex* navegador) {
            gravacao->Limpa();
            // Each newly opened navigator gets its own connection, with the panel as context. The
            // panel is cleared first, so no earlier store time is shown for the new company.
            connect(navegador, &TmcFormVex::respostasGravadas, gravacao, &PainelGravacao::MostraGravacao);
        });
    connect(&m_questionario, &ControladorQuestionario::navegadorFechado, gravacao, &PainelGravacao::Limpa);
    connect(&m_erros, &ControladorErros::listaDisponivel, &principal,
        [&principal](bool disponivel) { principal.DefineListaErrosDisponivel(disponivel); });
    connect(&m_erros, &ControladorErros::listaVisivel, &principal, [&principal, doca](bool visivel) {
        QAction* acao = principal.Acao(Comando::ExibirListaErros);
        const QString dica
            = visivel ? QStringLiteral("Ocultar Lista de Erros") : QStringLiteral("Exibir Lista de Erros");
        // Only the "show" wording keeps its accelerator. While the list is visible, the menu text
        // is the plain "hide" wording.
        acao->setText(visivel ? dica : QStringLiteral("Exibir Lista de &Erros"));
        acao->setToolTip(dica);
        acao->setStatusTip(dica);
        // The list's height once the frame has laid the dock out.
        if (visivel)
            QTimer::singleShot(
                0, doca, [&principal, doca] { principal.resizeDocks({ doca }, { 123 }, Qt::Vertical); });
    });
    connect(
        m_erros.Painel(), &PainelListaErros::imprimirPedido, &m_impressao, &ImpressaoVexCom::ImprimirErros);
    m_questionario.DefineAjudaHtml(principal.ArquivoAjudaHtml());
    connect(&principal, &TfrmVexInfC::comandoPedido, this, &AplicacaoVexCom::executa);
    connect(&principal, &TfrmVexInfC::fechandoComQuestionario, this, [this, &principal] {
        // When EncerraPrograma answers false, the window is told to refuse its close.
        if (!m_questionario.EncerraPrograma())
            principal.RecusaFechamento();
    });
}

AplicacaoVexCom::~AplicacaoVexCom() = default;

void AplicacaoVexCom::executa(Comando c)
{
    switch (c) {
    case Comando::CadastrarCnpj:
        m_questionario.CadastrarCnpj();
        break;
    case Comando::AbrirQuestionario:
        m_questionario.AbrirQuestionario();
        break;
    case Comando::FecharQuestionario:
        m_questionario.FecharQuestionario();
        break;
    case Comando::RepararBanco:
        m_questionario.RepararBancoDados();
        break;
    case Comando::VerificarPendencias:
        m_erros.VerificarPendencias();
        break;
    case Comando::ExibirListaErros:
        m_erros.ExibirListaErros();
        break;
    case Comando::GravarEnvio:
        gravarEnvio();
        break;
    case Comando::CopiaSeguranca:
        m_copia.CopiaSeguranca();
        break;
    case Comando::RestaurarDados:
        // Restore and import run only once the questionnaire is closed. If closing is refused, the
        // command does nothing.
        if (m_questionario.FecharQuestionario())
            m_copia.RestaurarDados();
        break;
    case Comando::ImportarAnoAnterior:
        if (m_questionario.FecharQuestionario())
            m_copia.ImportarAnoAnterior();
        break;
    case Comando::ImportarQuestionarios:
        ImportaQuestionariosVexCom(m_dm, m_ui, m_adaptador, &m_principal);
        break;
    case Comando::TransmitirInternet: {
        // Runs as a modal dialog on the stack: exec blocks until the dialog closes, and it is
        // destroyed at the end of this case block.
        TfrmEnviarQuestionario janela(m_ui, m_principal.PastaPrograma(), &m_principal);
        janela.exec();
        break;
    }
    case Comando::ImprimirBranco:
    case Comando::ImprimirPreenchido:
        m_impressao.ImprimirQuestionario(c == Comando::ImprimirPreenchido);
        break;
    case Comando::ReciboDevolucao:
        m_impressao.ReciboDevolucao();
        break;
    case Comando::ResumoUls:
        m_impressao.ResumoUls();
        break;
    case Comando::ObterRecibo: {
        TfrmObterRecibo janela(m_ui, m_principal.PastaPrograma(), &m_principal);
        janela.DefineDados(vexcom::CodigoPesquisa, vexcom::TipoPesquisa, m_principal.AnoPesq());
        janela.exec();
        break;
    }
    // Any command without a case here ends in this notice, which carries its menu text.
    default:
        // The work of this command has not landed yet: say so rather than do nothing.
        AvisaFuncaoIndisponivel(m_ui, QString::fromUtf8(Definicao(c).texto));
        break;
    }
}

void AplicacaoVexCom::gravarEnvio()
{
    // The CNPJ is read before closing, because afterwards no navigator is left to tell which
    // company was open. With none open, the recording window gets an empty string.
    const QString aberta = m_questionario.Navegador() ? m_principal.CnpjAtual() : QString();
    if (!m_questionario.FecharQuestionario())
        return;
    EntregaVexCom pesquisa(m_dm);
    GravacaoQuestionario gravacao(pesquisa, m_ui);
    TFrmGravaCnpj janela(gravacao, m_ui, m_principal.PastaPrograma(), &m_principal);
    // When Carrega fails, the command ends before the window is shown.
    if (!janela.Carrega(aberta))
        return;
    connect(
        &janela, &TFrmGravaCnpj::copiaSegurancaPedida, this, [this] { executa(Comando::CopiaSeguranca); });
    connect(&janela, &TFrmGravaCnpj::reciboPedido, this,
        [this](const QString& raiz) { m_impressao.ReciboDevolucao(raiz); });
    janela.exec();
    // The errors-found flag is reset after every recording run, however the window was closed.
    m_adaptador.DefineErrosEncontrados(false);
}

} // namespace vex
