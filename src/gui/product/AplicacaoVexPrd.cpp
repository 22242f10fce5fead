/*
 * Turns each command of the vexprd main window into work on the data module: opening a
 * questionnaire builds a TmFormPrd navigator and shows it maximized in the frame's MDI area, while
 * closing runs the justification clean-up, the check and the teardown in a fixed order. The error
 * list lives in a dock under that area. The navigator, its sub-window and the detail dialog are
 * held in QPointer fields, so each reads null once deleted, and every path tests them before use.
 * Executa is the single entry for commands and catches VexErro and std::exception, so no failure
 * leaves a slot.
 */
#include "gui/product/AplicacaoVexPrd.h"

#include "core/common/base/VexErro.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/common/entrega/GravacaoQuestionario.h"
#include "core/common/tablefile/Reparo.h"
#include "core/common/text/Formata.h"
#include "core/product/EntregaVexPrd.h"
#include "core/product/TdmForm.h"
#include "core/product/critica/TCriticaROZAVA.h"
#include "gui/common/FuncaoIndisponivel.h"
#include "gui/common/PainelListaErros.h"
#include "gui/common/TCursorStack.h"
#include "gui/common/TFrmAbreCnpj.h"
#include "gui/common/TFrmGravaCnpj.h"
#include "gui/common/TfrmEnviarQuestionario.h"
#include "gui/common/TfrmObterRecibo.h"
#include "gui/product/TFrmRozAva.h"
#include "gui/product/TmFormPrd.h"
#include "gui/product/TmdiJustUl.h"

#include <QDialog>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

// Caption while a questionnaire is open; Format fills the %s with the survey year from AnoPesq.
const QString kCaptionAberto = u"Vexoria de Produto - Módulo Informante %s"_s;

} // namespace

// Member order matters: m_copia and m_verificacao take references to m_cadastro and m_modelo,
// which are declared before them and so are already built. The panel is created without a parent;
// setWidget later makes the dock its parent.
AplicacaoVexPrd::AplicacaoVexPrd(TFrmRozAva& principal, TdmForm& dm, IInteracao& ui, QObject* pai,
    VerificacaoPendencias::FabricaCritica fabrica)
    : QObject(pai)
    , m_principal(principal)
    , m_dm(dm)
    , m_ui(ui)
    , m_cadastro(dm)
    , m_copia(dm, principal, ui, m_cadastro)
    , m_verificacao(dm, ui, m_modelo, std::move(fabrica))
    , m_painel(new PainelListaErros(m_modelo, QKeySequence(Qt::CTRL | Qt::Key_C)))
    , m_doca(new QDockWidget(&principal))
{
    // The error list docks under the frame's MDI area, its own title as the only title.
    m_doca->setObjectName(u"dockListaErros"_s);
    m_doca->setTitleBarWidget(new QWidget(m_doca));
    // No close, move or float: the list is shown and hidden only through defineListaVisivel, which
    // keeps m_visivel and the frame's menu state in step.
    m_doca->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_doca->setWidget(m_painel);
    principal.addDockWidget(Qt::BottomDockWidgetArea, m_doca);
    // Hidden until a check or the Exibir Lista de Erros command shows it.
    m_doca->hide();
    principal.DefineListaErros(m_doca);
    // Default answer to the registration dialog's previous-year question;
    // DefineImportacaoAnoAnterior can replace it.
    m_importacao = [this](const QString& raiz) { return m_copia.ImportarAnoAnterior(raiz); };

    connect(m_painel, &PainelListaErros::erroClicado, this, &AplicacaoVexPrd::ClicaErro);
    connect(m_painel, &PainelListaErros::detalhesPedidos, this, &AplicacaoVexPrd::MostraDetalhes);
    // Closing from the panel goes through defineListaVisivel, so m_visivel stays true to the dock;
    // ExibirListaErros toggles from m_visivel and would otherwise flip the wrong way.
    connect(m_painel, &PainelListaErros::fecharPedido, this, [this] { defineListaVisivel(false); });
    connect(m_painel, &PainelListaErros::imprimirPedido, this,
        [this] { AvisaFuncaoIndisponivel(m_ui, u"Imprimir Erros"_s); });
    connect(&principal, &TFrmRozAva::comandoPedido, this, &AplicacaoVexPrd::Executa);
    // When the frame closes with a questionnaire open, a refused close (a kept empty justification
    // or a screen that cannot save) makes the frame refuse its own close.
    connect(&principal, &TFrmRozAva::fechandoComQuestionario, this, [this] {
        if (!FecharQuestionario())
            m_principal.RecusaFechamento();
    });
}

AplicacaoVexPrd::~AplicacaoVexPrd() = default;

TmFormPrd* AplicacaoVexPrd::Navegador() const
{
    return m_navegador;
}

// Commands that replace data (restore, import) first close the open questionnaire and do nothing
// when the close is refused; commands without a case only show the not-available notice with their
// menu text.
void AplicacaoVexPrd::Executa(ComandoPrd c)
{
    try {
        switch (c) {
        case ComandoPrd::CadastrarCnpj:
            CadastrarCnpj();
            break;
        case ComandoPrd::AbrirQuestionario:
            AbrirQuestionario();
            break;
        case ComandoPrd::FecharQuestionario:
            FecharQuestionario();
            break;
        case ComandoPrd::VerificarPendencias:
            VerificarPendencias();
            break;
        case ComandoPrd::ExibirListaErros:
            ExibirListaErros();
            break;
        case ComandoPrd::RepararBanco:
            RepararBancoDados();
            break;
        case ComandoPrd::CopiaSeguranca:
            m_copia.CopiaSeguranca();
            break;
        case ComandoPrd::RestaurarDados:
            if (FecharQuestionario())
                m_copia.RestaurarDados();
            break;
        case ComandoPrd::ImportarQuestionarios:
            if (FecharQuestionario())
                m_copia.ImportarQuestionarios();
            break;
        case ComandoPrd::GravarEnvio:
        // Both recording commands share one path; the diskette command is hidden in the
        // definitions table, so it is never enabled.
        case ComandoPrd::GravarDisquete:
            GravarEnvio();
            break;
        case ComandoPrd::TransmitirInternet: {
            TfrmEnviarQuestionario janela(m_ui, m_principal.PastaPrograma(), &m_principal);
            janela.exec();
            break;
        }
        case ComandoPrd::ObterRecibo: {
            TfrmObterRecibo janela(m_ui, m_principal.PastaPrograma(), &m_principal);
            // The receipt request gets the survey code, the questionnaire type and the frame's
            // year before the dialog runs.
            janela.DefineDados(CodigoPesquisa, TipoQuestionario, m_principal.AnoPesq());
            janela.exec();
            break;
        }
        case ComandoPrd::ImprimirPreenchido:
            // The clean-up of the unit justifications comes first; the work is not here yet.
            if (limpaJustificativas())
                AvisaFuncaoIndisponivel(m_ui, QString::fromUtf8(DefinicaoPrd(c).texto));
            break;
        default:
            AvisaFuncaoIndisponivel(m_ui, QString::fromUtf8(DefinicaoPrd(c).texto));
            break;
        }
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    } catch (const std::exception& e) {
        m_ui.msgErro(QString::fromStdString(e.what()));
    }
}

// Only while nothing is open. The dialog lives in its own scope, so it is destroyed before the
// questionnaire opens; the company list is read again first so the frame's Abrir state reflects
// the new registration.
bool AplicacaoVexPrd::CadastrarCnpj()
{
    if (m_navegador)
        return false;
    QString raiz;
    {
        TfrmNovoCNPJ dialogo(m_cadastro, m_principal, m_ui, &m_principal);
        dialogo.DefinePerguntaImportacao(TfrmNovoCNPJ::PerguntaImportacao::DepoisDeCriar);
        dialogo.DefineImportacaoAnoAnterior(m_importacao);
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        raiz = dialogo.RaizCriada();
    }
    reabreListaEmpresas();
    return AbreQuestionario(raiz);
}

bool AplicacaoVexPrd::AbrirQuestionario()
{
    if (m_navegador)
        return false;
    QString raiz;
    {
        TFrmAbreCnpj dialogo(m_cadastro, m_principal, m_ui, ModoAbreCnpj::Abrir, &m_principal);
        // Deletions made inside the dialog update the frame's Abrir state at once.
        connect(&dialogo, &TFrmAbreCnpj::empresasAlteradas, &m_principal, &TFrmRozAva::AtualizaAbrir);
        // An accepted dialog with no selected root counts as a cancel.
        if (dialogo.Executa() != QDialog::Accepted || dialogo.RaizAberta().isEmpty())
            return false;
        raiz = dialogo.RaizAberta();
    }
    return AbreQuestionario(raiz);
}

bool AplicacaoVexPrd::AbreQuestionario(const QString& raiz)
{
    // Guards a second open, including the one reached through CadastrarCnpj.
    if (m_navegador)
        return false;
    // The wait cursor holds until return, covering the data module's open and the navigator's
    // build.
    CursorEspera espera;
    if (!m_dm.AbreQuestionario(raiz))
        return false;
    auto* navegador = new TmFormPrd(m_dm, m_principal, m_ui);
    navegador->DefineAjudaHtml(m_principal.ArquivoAjudaHtml());
    navegador->CriaNavegador();
    // Assigned after the build, so until then every guard still sees nothing open.
    m_navegador = navegador;
    // The navigator's own check request goes through Executa, so its failures are caught and shown
    // there.
    connect(
        navegador, &TmFormPrd::verificacaoPedida, this, [this] { Executa(ComandoPrd::VerificarPendencias); });
    // Without an MDI area the navigator shows as its own window; FecharQuestionario then deletes
    // it directly instead of a sub-window.
    if (QMdiArea* area = m_principal.Area()) {
        m_subjanela = area->addSubWindow(navegador, Qt::FramelessWindowHint);
        m_subjanela->showMaximized();
    } else {
        navegador->show();
    }
    // Showing it: the open state, the caption, no errors yet, the current position.
    m_principal.DefineEstado(EstadoPrd::Aberto);
    m_principal.DefineTituloJanela(Format(kCaptionAberto, { m_principal.AnoPesq() }));
    // The check object is told of the open before the list and its availability are reset.
    m_verificacao.aoAbrirQuestionario();
    limpaLista();
    // Selecting the navigator's current position shows that position's screen.
    navegador->SelecionaPosicao(navegador->Posicao());
    return true;
}

// No navigator, or a screen other than TmdiJustUl, counts as success; only the justification
// screen can refuse.
bool AplicacaoVexPrd::limpaJustificativas()
{
    if (!m_navegador)
        return true;
    if (auto* tela = qobject_cast<TmdiJustUl*>(m_navegador->Tela()))
        return tela->Limpa();
    return true;
}

bool AplicacaoVexPrd::FecharQuestionario()
{
    if (!m_navegador)
        return true;
    if (!limpaJustificativas())
        return false;
    // The screen goes first: a screen that cannot save its edits keeps the questionnaire open.
    if (!m_navegador->Fecha())
        return false;
    // The check runs without rebuilding the screen, since the navigator is about to go; its
    // outcome is then stored with the machine name.
    VerificarPendencias(false);
    m_verificacao.GravaFechamento(m_principal.NomeMaquina());
    // The detail dialog can be parented to the navigator's screen area, so it goes first.
    if (m_detalhes)
        delete m_detalhes.data();
    // Cleared before the delete, so every guard reads nothing open from here on.
    TmFormPrd* navegador = m_navegador;
    m_navegador = nullptr;
    // Deleting the sub-window also deletes the navigator inside it; a navigator shown on its own
    // is deleted directly.
    if (m_subjanela) {
        m_subjanela->hide();
        delete m_subjanela.data();
    } else {
        delete navegador;
    }
    // The datasets close only after the navigator that was built on the data module is gone.
    m_dm.FechaQuestionario();
    limpaLista();
    defineListaVisivel(false);
    m_principal.DefineTituloJanela(Format(constantesVexPrd::PadraoCaption, { m_principal.AnoPesq() }));
    m_principal.DefineEstado(EstadoPrd::Ocioso);
    // The company list is read again so Abrir reflects the questionnaires now stored.
    reabreListaEmpresas();
    return true;
}

// Without an active company row there is nothing to check, and the list is left as it is.
bool AplicacaoVexPrd::VerificarPendencias(bool reselecionaTela)
{
    if (!m_dm.qryCadEmp.ativo())
        return false;
    CursorEspera espera;
    m_painel->DefineTitulo(m_dm.qryCadEmp.campo(u"RAZAO"_s).texto());
    if (m_navegador)
        m_navegador->Roteiro()->setFocus();
    // Red while running and when errors are found; blue only when the run found none. The dock is
    // shown only while a navigator exists.
    m_painel->DefineCorLista(Qt::red);
    if (m_navegador)
        defineListaVisivel(true);
    const bool concluida = m_verificacao.Executa();
    const bool erros = m_verificacao.errosEncontrados();
    // The frame enables Exibir Lista de Erros only when this run listed errors.
    m_principal.DefineListaErrosDisponivel(erros);
    if (!erros)
        m_painel->DefineCorLista(Qt::blue);
    // Outline1Click(true) builds the current screen again after the check.
    if (m_navegador && reselecionaTela)
        m_navegador->Outline1Click(true);
    return concluida;
}

// A refused justification clean-up keeps the list as it is; otherwise the dock toggles.
void AplicacaoVexPrd::ExibirListaErros()
{
    if (!limpaJustificativas())
        return;
    defineListaVisivel(!m_visivel);
}

void AplicacaoVexPrd::defineListaVisivel(bool visivel)
{
    m_visivel = visivel;
    m_doca->setVisible(visivel);
    m_principal.DefineListaVisivel(visivel);
    // The resize is posted to the event loop so it applies after the dock is laid out; it sets the
    // dock's height to 123 pixels.
    if (visivel)
        QTimer::singleShot(0, m_doca, [this] { m_principal.resizeDocks({ m_doca }, { 123 }, Qt::Vertical); });
}

// Empties the model, turns off its no-error display and disables the frame's list command
// together.
void AplicacaoVexPrd::limpaLista()
{
    m_modelo.limpa();
    m_modelo.defineNenhumErroVisivel(false);
    m_principal.DefineListaErrosDisponivel(false);
}

// A failure to read the company table is shown, not thrown, so a close that reached this point
// still returns true.
void AplicacaoVexPrd::reabreListaEmpresas()
{
    try {
        m_principal.AtualizaAbrir(!m_cadastro.Empresas(OrigemEmpresas::Questionarios).isEmpty());
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    }
}

// Any open detail dialog closes first; a row outside the model, or no open questionnaire, ends
// there. The entry is copied into an ErroPrd with its formatted code, fields, unit suffix, check
// digit and product code, and the navigator moves to that error.
void AplicacaoVexPrd::ClicaErro(int linha)
{
    try {
        if (m_detalhes)
            delete m_detalhes.data();
        if (!m_navegador || linha < 0 || linha >= m_modelo.quantidade())
            return;
        const EntradaErro& entrada = m_modelo.entrada(linha);
        ErroPrd erro;
        erro.codigo = FormataCodigo(entrada.codigo);
        erro.legenda = entrada.legenda;
        // The icon number comes from the model's icon role, not from the entry.
        erro.icone = m_modelo.data(m_modelo.index(linha), ModeloListaErros::PapelIcone).toInt();
        erro.campos = m_modelo.campos(linha);
        erro.sufixo = entrada.ul;
        erro.dv = entrada.dvUl;
        erro.codProd = entrada.codProd;
        m_navegador->VaiParaErro(erro);
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    } catch (const std::exception& e) {
        m_ui.msgErro(QString::fromStdString(e.what()));
    }
}

void AplicacaoVexPrd::MostraDetalhes(int linha)
{
    if (m_detalhes)
        delete m_detalhes.data();
    if (linha < 0 || linha >= m_modelo.quantidade())
        return;
    const int codigo = m_modelo.entrada(linha).codigo;
    QString ajuda;
    try {
        // A temporary check object with no progress window is built only to look up the help text
        // for the code.
        ajuda = TCriticaROZAVA(0, m_ui, m_principal, TProgressCustomCritica::SemJanela {}).AjudaErro(codigo);
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
        return;
    }
    // Parented to the navigator's screen area when one is open, else to the frame;
    // WA_DeleteOnClose frees it on close, after which m_detalhes reads null.
    QWidget* dono = m_navegador ? m_navegador->AreaTela() : static_cast<QWidget*>(&m_principal);
    auto* janela = new QDialog(dono, Qt::Tool);
    janela->setObjectName(u"frmDetalheErro"_s);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowTitle(u" Informações detalhadas do Erro: "_s + FormataCodigo(codigo));
    auto* memo = new QPlainTextEdit(ajuda);
    memo->setObjectName(u"memDetalhe"_s);
    memo->setReadOnly(true);
    auto* layout = new QVBoxLayout(janela);
    layout->addWidget(memo);
    janela->resize(300, 500);
    janela->show();
    m_detalhes = janela;
}

void AplicacaoVexPrd::GravarEnvio()
{
    // The CNPJ is read before closing, since nothing is open afterwards; it is an empty string
    // when nothing was open.
    const QString aberta = m_navegador ? m_principal.CnpjAtual() : QString();
    // Closing runs the unit-justification clean-up and stores the check's outcome.
    if (!FecharQuestionario())
        return;
    EntregaVexPrd pesquisa(m_dm);
    GravacaoQuestionario gravacao(pesquisa, m_ui);
    TFrmGravaCnpj janela(gravacao, m_ui, m_principal.PastaPrograma(), &m_principal);
    // A false Carrega ends without showing the window.
    if (!janela.Carrega(aberta))
        return;
    connect(
        &janela, &TFrmGravaCnpj::copiaSegurancaPedida, this, [this] { Executa(ComandoPrd::CopiaSeguranca); });
    // The receipt print is not here yet.
    connect(&janela, &TFrmGravaCnpj::reciboPedido, this, [this](const QString&) {
        AvisaFuncaoIndisponivel(m_ui, QString::fromUtf8(DefinicaoPrd(ComandoPrd::ReciboDevolucao).texto));
    });
    janela.exec();
}

// Refused while a questionnaire is open; each listed dataset is closed before the repair so none
// holds the database open during it.
void AplicacaoVexPrd::RepararBancoDados()
{
    if (m_navegador)
        return;
    for (Dataset* ds : { &m_dm.qryCadEmp, &m_dm.qryCadUl, &m_dm.qryEcoUl, &m_dm.qryProdUl, &m_dm.qryProdUl2,
             &m_dm.qryJustUl, &m_dm.qryJustUlPrd, &m_dm.qryAux001, &m_dm.qryInfJustULPRD })
        ds->fecha();
    CursorEspera espera;
    ReparaBancoDados(m_dm.dbPrd(), TabelasQuestionarioPrd(), m_dm.pastaBanco(), m_ui);
}

} // namespace vex::prd
