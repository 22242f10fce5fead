/*
 * Builds the company program's main window. The constructor registers the program identity, sets
 * the Brazilian Portuguese locale and the research year, creates the menus, tool bar and actions,
 * and applies the starting state. Every action ends in Executa, which opens the command's
 * document, runs a window-local command or emits comandoPedido for outside handlers. m_estado and
 * m_condicoes feed aplicaEstado, which each setter reruns, so command availability follows the
 * latest change. closeEvent refuses to close while locked and, while a questionnaire is open, lets
 * a handler of fechandoComQuestionario keep the window.
 */
#include "gui/company/TfrmVexInfC.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"
#include "core/common/text/SysId.h"
#include "gui/common/IconesVex.h"
#include "gui/common/TCursorStack.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>

namespace vex
{

// The notice shown by mostraAvisoInicial; "\r" separates its paragraphs in the message box.
const QString AvisoInicial = QStringLiteral(
    "   A Vexoria - Empresa, VEX-Empresa, tem por objetivo identificar as características estruturais "
    "básicas do "
    "segmento empresarial da atividade industrial no País e suas transformações no tempo, através de "
    "levantamentos "
    "anuais. \r   O caráter obrigatório e confidencial atribuído às informações solicitadas pelo KORV consta "
    "do "
    "Decreto nº 73.177 de 20 de novembro de 1973, que regulamenta a Lei nº 5.534 de 14 de novembro de 1968, "
    "modificada pela Lei nº 5.878 de 11 de  maio de 1973.  Destinadas exclusivamente a fins estatísticos, as "
    "informações coletadas são mantidas em códigos (que inviabilizam a identificação da procedência), não "
    "podem ser "
    "objeto de certidão e nem têm eficácia jurídica como meio de prova.\r\rOBSERVAÇÃO:  As informações devem "
    "referir-se as de competência do ano civil e os valores devem ser informados em real não utilizando "
    "centavos. ");

namespace
{

// The warning of a locked close; closeEvent appends CapituloSede when the head-office chapter is
// the one open.
const QString MensagemBloqueio
    = QStringLiteral("Sistema não pode ser fechado por que há uma operação pendente, em\r\n\r\n");
const QString CapituloSede = QStringLiteral("DADOS CADASTRAIS DA SEDE DA EMPRESA");

// Registers the company program's identity; a window created again in the
// same process (tests) finds it registered already.
void registraIdentidade()
{
    // The catch rethrows only when the id is still not registered. A failure for an
    // already-registered id is swallowed, and any other failure propagates out of the constructor.
    const QString& id = vexcom::IdPrograma;
    try {
        RegisterSysId(id);
    } catch (const VexErro&) {
        if (!IsSysId(id))
            throw;
    }
}

// Several commands share a glyph: both receipt commands use Recibo and the five help documents use
// Ajuda. The return after the switch covers values outside the listed enumerators.
Glifo glifoDe(Comando c)
{
    switch (c) {
    case Comando::CadastrarCnpj:
        return Glifo::Novo;
    case Comando::AbrirQuestionario:
        return Glifo::Abrir;
    case Comando::FecharQuestionario:
        return Glifo::Fechar;
    case Comando::ConfigurarImpressora:
        return Glifo::Impressora;
    case Comando::ImprimirBranco:
        return Glifo::ImprimirBranco;
    case Comando::ImprimirPreenchido:
        return Glifo::ImprimirPreenchido;
    case Comando::VerificarPendencias:
        return Glifo::Verificar;
    case Comando::ExibirListaErros:
        return Glifo::Lista;
    case Comando::GravarEnvio:
        return Glifo::Gravar;
    case Comando::GravarDisquete:
        return Glifo::Disquete;
    case Comando::TransmitirInternet:
        return Glifo::Transmitir;
    case Comando::PesquisarEmpresa:
        return Glifo::Pesquisar;
    case Comando::ObterRecibo:
    case Comando::ReciboDevolucao:
        return Glifo::Recibo;
    case Comando::Sair:
        return Glifo::Sair;
    case Comando::ResumoUls:
        return Glifo::Resumo;
    case Comando::Calculadora:
        return Glifo::Calculadora;
    case Comando::CopiaSeguranca:
        return Glifo::Copia;
    case Comando::RestaurarDados:
        return Glifo::Restaurar;
    case Comando::RepararBanco:
        return Glifo::Reparar;
    case Comando::ImportarAnoAnterior:
        return Glifo::Importar;
    case Comando::ImportarQuestionarios:
        return Glifo::ImportarArquivo;
    case Comando::AjudaGeral:
    case Comando::ManualImportacao:
    case Comando::LayoutCsv:
    case Comando::AlteracoesLayout:
    case Comando::Faq:
        return Glifo::Ajuda;
    case Comando::Sobre:
        return Glifo::Sobre;
    }
    return Glifo::Ajuda;
}

} // namespace

TfrmVexInfC::TfrmVexInfC(IInteracao& ui, const QString& pastaPrograma, QWidget* pai)
    : JanelaPrincipal(ui, pastaPrograma, pai)
{
    // The wait cursor is held for the whole constructor.
    CursorEspera espera;
    setObjectName(QStringLiteral("frmVexInfC"));
    registraIdentidade();
    // Set before anything below formats text.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Must come before the title, the help path and the logo, which all read AnoPesq.
    DefineAnoPesq(vexcom::AnoPesquisa);

    criaComandos();
    // Passes only the first four characters of the version string.
    criaStatus(vexcom::Versao.left(4), vexcom::DataVersao);

    DefineTituloJanela(Format(constantesVexCom::PadraoTitulo, { AnoPesq() }));
    DefineTipoPesquisa(QStringLiteral("C"));
    // The name uses the last two digits of the year: for a year "2023", right(2) is "23", giving
    // "HelpVexCom2023.HTM" in the program folder.
    m_ajudaHtml = QUrl::fromLocalFile(
        QDir(PastaPrograma())
            .filePath(QStringLiteral("HelpVexCom20") + AnoPesq().right(2) + QStringLiteral(".HTM")))
                      .toString();

    DefineFundo(LadrilhoFundo());
    DefineLogo(LogoVex(QStringLiteral("Vexoria"), QStringLiteral("Empresa (Completo) - ") + AnoPesq()), 0);
    resize(1024, 700);
    // Must come last: it uses m_barra and m_menus, which criaComandos has just created.
    aplicaEstado();
}

void TfrmVexInfC::criaComandos()
{
    QMenuBar* barraMenu = menuBar();
    m_menus[MenuPrincipal::Arquivo] = barraMenu->addMenu(QStringLiteral("&Arquivo"));
    m_menus[MenuPrincipal::Relatorio] = barraMenu->addMenu(QStringLiteral("Relatório"));
    m_menus[MenuPrincipal::Ferramentas] = barraMenu->addMenu(QStringLiteral("&Ferramentas"));
    m_menus[MenuPrincipal::Ajuda] = barraMenu->addMenu(QStringLiteral("&Ajuda"));
    // Object names come from the titles without the '&': "&Arquivo" gives "mnuArquivo" and
    // "Relatório" gives "mnuRelatório".
    for (QMenu* m : std::as_const(m_menus))
        m->setObjectName(QStringLiteral("mnu") + m->title().remove(QLatin1Char('&')));

    // Creates one action per command definition, with its icon from glifoDe; triggering any action
    // calls Executa with its command.
    m_acoes.cria(
        this, DefinicoesComandos(), [](Comando c) { return IconeVex(glifoDe(c)); },
        [this](Comando c) { Executa(c); });

    auto acao = [this](Comando c) { return m_acoes.acao(c); };
    QMenu* arquivo = m_menus[MenuPrincipal::Arquivo];
    arquivo->addActions({ acao(Comando::CadastrarCnpj), acao(Comando::AbrirQuestionario),
        acao(Comando::FecharQuestionario) });
    arquivo->addSeparator();
    arquivo->addAction(acao(Comando::ConfigurarImpressora));
    QMenu* imprimir = arquivo->addMenu(IconeVex(Glifo::ImprimirPreenchido), QStringLiteral("&Imprimir"));
    imprimir->setObjectName(QStringLiteral("mnuImprimir"));
    m_menus[MenuPrincipal::Imprimir] = imprimir;
    imprimir->addActions({ acao(Comando::ImprimirBranco), acao(Comando::ImprimirPreenchido) });
    arquivo->addSeparator();
    arquivo->addActions({ acao(Comando::VerificarPendencias), acao(Comando::ExibirListaErros) });
    arquivo->addSeparator();
    arquivo->addActions({ acao(Comando::ReciboDevolucao), acao(Comando::GravarEnvio),
        acao(Comando::TransmitirInternet), acao(Comando::PesquisarEmpresa), acao(Comando::ObterRecibo) });
    arquivo->addSeparator();
    arquivo->addAction(acao(Comando::Sair));

    m_menus[MenuPrincipal::Relatorio]->addAction(acao(Comando::ResumoUls));

    m_menus[MenuPrincipal::Ferramentas]->addActions({ acao(Comando::Calculadora),
        acao(Comando::CopiaSeguranca), acao(Comando::RestaurarDados), acao(Comando::RepararBanco),
        acao(Comando::ImportarAnoAnterior), acao(Comando::ImportarQuestionarios) });

    QMenu* ajuda = m_menus[MenuPrincipal::Ajuda];
    ajuda->addAction(acao(Comando::AjudaGeral));
    QMenu* importacao = ajuda->addMenu(QStringLiteral("Importação de Questionário"));
    importacao->setObjectName(QStringLiteral("mnuImportacaoQuestionario"));
    m_menus[MenuPrincipal::ImportacaoAjuda] = importacao;
    importacao->addActions({ acao(Comando::ManualImportacao), acao(Comando::LayoutCsv),
        acao(Comando::AlteracoesLayout), acao(Comando::Faq) });
    ajuda->addSeparator();
    ajuda->addAction(acao(Comando::Sobre));

    m_barra = addToolBar(QStringLiteral("Ferramentas"));
    m_barra->setObjectName(QStringLiteral("tlbPrincipal"));
    m_barra->setMovable(false);
    m_barra->setIconSize(QSize(28, 28));
    // The tool bar's set of commands is not the same as the menus' set: GravarDisquete appears
    // only here, and the two receipt commands appear only in the menu.
    const QList<QList<Comando>> grupos = {
        { Comando::CadastrarCnpj, Comando::AbrirQuestionario, Comando::FecharQuestionario },
        { Comando::ConfigurarImpressora, Comando::ImprimirBranco, Comando::ImprimirPreenchido },
        { Comando::VerificarPendencias, Comando::ExibirListaErros },
        { Comando::GravarEnvio, Comando::GravarDisquete, Comando::TransmitirInternet,
            Comando::PesquisarEmpresa },
        { Comando::ResumoUls },
        { Comando::Calculadora, Comando::CopiaSeguranca, Comando::RestaurarDados, Comando::RepararBanco,
            Comando::ImportarAnoAnterior },
        { Comando::AjudaGeral, Comando::Sair },
    };
    for (const QList<Comando>& grupo : grupos) {
        // A separator goes only between groups; the first group finds the bar still empty and gets
        // none.
        if (!m_barra->actions().isEmpty())
            m_barra->addSeparator();
        for (Comando c : grupo)
            m_barra->addAction(acao(c));
    }
}

void TfrmVexInfC::DefineEstado(EstadoPrincipal estado)
{
    m_estado = estado;
    aplicaEstado();
}

// Switches only between Vazio and Ocioso; an open or locked questionnaire keeps its state.
void TfrmVexInfC::AtualizaAbrir(bool haEmpresaCadastrada)
{
    if (m_estado == EstadoPrincipal::Vazio || m_estado == EstadoPrincipal::Ocioso)
        DefineEstado(haEmpresaCadastrada ? EstadoPrincipal::Ocioso : EstadoPrincipal::Vazio);
}

void TfrmVexInfC::Bloqueia(bool capituloSede)
{
    // Kept for closeEvent, which adds the chapter caption to the warning.
    m_capituloSede = capituloSede;
    DefineEstado(EstadoPrincipal::Bloqueado);
}

void TfrmVexInfC::Desbloqueia()
{
    // The flag is cleared in every state, but the window returns to Aberto only from Bloqueado.
    m_capituloSede = false;
    if (m_estado == EstadoPrincipal::Bloqueado)
        DefineEstado(EstadoPrincipal::Aberto);
}

void TfrmVexInfC::FalhaModuloDados(const QString& texto)
{
    // Commands are disabled before the box appears, so they are already off while it is shown.
    DesabilitaComandosBanco();
    m_ui.mensagem(QCoreApplication::applicationName(), texto, Icone::Erro, BotaoOk);
}

void TfrmVexInfC::DesabilitaComandosBanco()
{
    // Nothing in the code shown sets it back to true.
    m_condicoes.bancoDisponivel = false;
    aplicaEstado();
}

void TfrmVexInfC::DefineResumoPermitido(bool permitido)
{
    m_condicoes.resumoPermitido = permitido;
    aplicaEstado();
}

void TfrmVexInfC::DefineListaErrosDisponivel(bool disponivel)
{
    m_condicoes.listaErrosDisponivel = disponivel;
    aplicaEstado();
}

void TfrmVexInfC::aplicaEstado()
{
    // Each action is first switched by ComandoHabilitado. A lock then also disables the whole tool
    // bar, the Arquivo and Ferramentas menus and the error list. The Relatório and Ajuda menus
    // stay enabled, though their actions follow ComandoHabilitado. m_listaErros is a QPointer, so
    // a deleted view reads as null here.
    m_acoes.aplica([this](Comando c) { return ComandoHabilitado(c, m_estado, m_condicoes); });
    const bool bloqueado = m_estado == EstadoPrincipal::Bloqueado;
    m_barra->setEnabled(!bloqueado);
    m_menus[MenuPrincipal::Arquivo]->setEnabled(!bloqueado);
    m_menus[MenuPrincipal::Ferramentas]->setEnabled(!bloqueado);
    if (m_listaErros)
        m_listaErros->setEnabled(!bloqueado);
}

void TfrmVexInfC::Executa(Comando c)
{
    // Any command that has a document opens it and skips the switch entirely.
    if (const QString documento = m_acoes.documento(c); !documento.isEmpty()) {
        AbreDocumento(documento);
        return;
    }
    switch (c) {
    case Comando::ConfigurarImpressora:
        configuraImpressora();
        break;
    case Comando::Calculadora:
        abreCalculadora();
        break;
    case Comando::PesquisarEmpresa:
        abrePortal(constantesVexCom::CaminhoPesquisaEmpresa);
        break;
    case Comando::Sobre:
        mostraSobre(QStringLiteral("Vexoria (Modelo Completo)"), QStringLiteral("VEX"), vexcom::Versao,
            vexcom::DataVersao);
        break;
    case Comando::Sair:
        close();
        break;
    case Comando::GravarDisquete:
        break; // kept hidden; does nothing
    default:
        // Every other command goes to the outside handlers connected to comandoPedido.
        emit comandoPedido(c);
        break;
    }
}

void TfrmVexInfC::mostraAvisoInicial()
{
    m_ui.msgInformacao(AvisoInicial);
}

bool TfrmVexInfC::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !m_avisoMostrado) {
        // Queued: the box must not open inside the activation itself.
        m_avisoMostrado = true;
        QMetaObject::invokeMethod(this, &TfrmVexInfC::mostraAvisoInicial, Qt::QueuedConnection);
    }
    return JanelaPrincipal::event(e);
}

void TfrmVexInfC::closeEvent(QCloseEvent* e)
{
    if (m_estado == EstadoPrincipal::Bloqueado) {
        // The close is refused and the warning names the head-office chapter only when Bloqueia
        // was called with capituloSede true.
        m_ui.msgAviso(MensagemBloqueio + (m_capituloSede ? CapituloSede : QString()));
        e->ignore();
        return;
    }
    if (m_estado == EstadoPrincipal::Aberto) {
        // The flag is reset before emitting. With a direct connection, a handler that calls
        // RecusaFechamento sets it before the check just below. Vazio and Ocioso close at once.
        m_fechamentoRecusado = false;
        emit fechandoComQuestionario();
        if (m_fechamentoRecusado) {
            e->ignore();
            return;
        }
    }
    e->accept();
}

} // namespace vex
