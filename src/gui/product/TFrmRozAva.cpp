/*
 * Builds the main window: it registers the program identity, sets the locale, year and survey
 * type, then builds the menus and tool bar, with one shared action per command. Each action's
 * enabled state comes from ComandoHabilitadoPrd applied to the current state and conditions.
 * aplicaEstado recomputes it whenever DefineEstado, FalhaModuloDados or DefineListaErrosDisponivel
 * changes either one. Executa opens a command's document when it has one, runs a few commands
 * itself and emits comandoPedido for the rest. The first activation queues the notice. Closing
 * while a questionnaire is open lets the handlers of fechandoComQuestionario refuse.
 */
#include "gui/product/TFrmRozAva.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"
#include "core/common/text/SysId.h"
#include "gui/common/IconesVex.h"
#include "gui/common/TCursorStack.h"
#include "gui/product/TFrmInicial.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <QSysInfo>
#include <QToolBar>
#include <QUrl>

namespace vex::prd
{

namespace
{

// Registers the product program's identity; a window created again in the
// same process (tests) finds it registered already.
void registraIdentidade()
{
    // The catch rethrows only when the identity is still not registered. A repeated registration
    // in the same process is tolerated, while any other failure propagates.
    try {
        RegisterSysId(IdPrograma);
    } catch (const VexErro&) {
        if (!IsSysId(IdPrograma))
            throw;
    }
}

Glifo glifoDe(ComandoPrd c)
{
    using C = ComandoPrd;
    // Gives each command its icon. Some glyphs are shared: ConsultarProdutos and PesquisarEmpresa
    // both use Pesquisar, and the three help commands all use Ajuda.
    switch (c) {
    case C::CadastrarCnpj:
        return Glifo::Novo;
    case C::AbrirQuestionario:
        return Glifo::Abrir;
    case C::FecharQuestionario:
        return Glifo::Fechar;
    case C::ConfigurarImpressora:
        return Glifo::Impressora;
    case C::ImprimirBranco:
        return Glifo::ImprimirBranco;
    case C::ImprimirPreenchido:
        return Glifo::ImprimirPreenchido;
    case C::VerificarPendencias:
        return Glifo::Verificar;
    case C::ExibirListaErros:
        return Glifo::Lista;
    case C::ConsultarProdutos:
        return Glifo::Pesquisar;
    case C::GravarEnvio:
        return Glifo::Gravar;
    case C::GravarDisquete:
        return Glifo::Disquete;
    case C::TransmitirInternet:
        return Glifo::Transmitir;
    case C::PesquisarEmpresa:
        return Glifo::Pesquisar;
    case C::ObterRecibo:
    case C::ReciboDevolucao:
        return Glifo::Recibo;
    case C::Sair:
        return Glifo::Sair;
    case C::ResumoUls:
        return Glifo::Resumo;
    case C::Calculadora:
        return Glifo::Calculadora;
    case C::CopiaSeguranca:
        return Glifo::Copia;
    case C::RestaurarDados:
        return Glifo::Restaurar;
    case C::RepararBanco:
        return Glifo::Reparar;
    case C::ImportarQuestionarios:
        return Glifo::ImportarArquivo;
    case C::AjudaGeral:
    case C::InformacaoImportante:
    case C::ManualImportacao:
        return Glifo::Ajuda;
    case C::Sobre:
        return Glifo::Sobre;
    }
    // Reached only by a value outside the listed cases, which falls back to the help glyph.
    return Glifo::Ajuda;
}

} // namespace

TFrmRozAva::TFrmRozAva(IInteracao& ui, const QString& pastaPrograma, QWidget* pai)
    : JanelaPrincipal(ui, pastaPrograma, pai)
{
    // Lives until the constructor returns, so it spans all the set-up below.
    CursorEspera espera;
    setObjectName(QStringLiteral("FrmRozAva"));
    registraIdentidade();
    // pt-BR formats for the whole program: "R$ ", "." thousands, "," decimals, "dd/mm/yyyy".
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The year and survey type are set before anything reads AnoPesq(). The titles, the help file
    // name and the logo below all depend on it.
    DefineAnoPesq(AnoPesquisa);
    DefineTipoPesquisa(prd::TipoPesquisa);
    // Names longer than 60 characters are cut to their first 60; shorter ones are kept whole.
    m_nomeMaquina = QSysInfo::machineHostName().left(60);

    // The actions must exist before aplicaEstado runs at the end, because it enables or disables
    // every one of them.
    criaComandos();
    criaStatus(Versao, DataVersao);

    m_tituloPesquisa = Format(constantesVexPrd::PadraoTitulo, { AnoPesq() });
    DefineTituloJanela(Format(constantesVexPrd::PadraoCaption, { AnoPesq() }));
    // Built from "HelpVexProd20" plus the year's last two digits: year "2023" gives
    // "HelpVexProd2023.HTM" in the program folder, returned as a file URL.
    m_ajudaHtml = QUrl::fromLocalFile(
        QDir(PastaPrograma())
            .filePath(QStringLiteral("HelpVexProd20") + AnoPesq().right(2) + QStringLiteral(".HTM")))
                      .toString();

    DefineFundo(LadrilhoFundo());
    DefineLogo(LogoVex(QStringLiteral("Vexoria"), QStringLiteral("Produto - ") + AnoPesq()), 0);
    resize(1024, 700);
    // Applies the initial state (Ocioso, default conditions) to every action.
    aplicaEstado();
}

void TFrmRozAva::criaComandos()
{
    QMenuBar* barraMenu = menuBar();
    m_menus[MenuPrd::Arquivo] = barraMenu->addMenu(QStringLiteral("&Arquivo"));
    m_menus[MenuPrd::Relatorio] = barraMenu->addMenu(QStringLiteral("Relatório"));
    m_menus[MenuPrd::Ferramentas] = barraMenu->addMenu(QStringLiteral("&Ferramentas"));
    m_menus[MenuPrd::Ajuda] = barraMenu->addMenu(QStringLiteral("&Ajuda"));
    // Object names come from the titles with the mnemonic ampersand removed: "&Arquivo" becomes
    // "mnuArquivo".
    for (QMenu* m : std::as_const(m_menus))
        m->setObjectName(QStringLiteral("mnu") + m->title().remove(QLatin1Char('&')));

    // Creates one action per command definition, with its icon from glifoDe and its trigger routed
    // to Executa. The menus and the tool bar share these actions, so both follow the same enabled
    // state.
    m_acoes.cria(
        this, DefinicoesComandosPrd(), [](ComandoPrd c) { return IconeVex(glifoDe(c)); },
        [this](ComandoPrd c) { Executa(c); });

    using C = ComandoPrd;
    auto acao = [this](C c) { return m_acoes.acao(c); };
    QMenu* arquivo = m_menus[MenuPrd::Arquivo];
    arquivo->addActions({ acao(C::CadastrarCnpj), acao(C::AbrirQuestionario), acao(C::FecharQuestionario) });
    arquivo->addSeparator();
    arquivo->addAction(acao(C::ConfigurarImpressora));
    // Stored in m_menus so that Menu(MenuPrd::Imprimir) finds the submenu as well.
    QMenu* imprimir = arquivo->addMenu(IconeVex(Glifo::ImprimirPreenchido), QStringLiteral("&Imprimir"));
    imprimir->setObjectName(QStringLiteral("mnuImprimir"));
    m_menus[MenuPrd::Imprimir] = imprimir;
    imprimir->addActions({ acao(C::ImprimirBranco), acao(C::ImprimirPreenchido) });
    arquivo->addSeparator();
    arquivo->addActions(
        { acao(C::VerificarPendencias), acao(C::ExibirListaErros), acao(C::ConsultarProdutos) });
    arquivo->addSeparator();
    arquivo->addActions({ acao(C::ReciboDevolucao), acao(C::GravarEnvio), acao(C::GravarDisquete),
        acao(C::TransmitirInternet), acao(C::PesquisarEmpresa), acao(C::ObterRecibo) });
    arquivo->addSeparator();
    arquivo->addAction(acao(C::Sair));

    m_menus[MenuPrd::Relatorio]->addAction(acao(C::ResumoUls));
    m_menus[MenuPrd::Ferramentas]->addActions({ acao(C::Calculadora), acao(C::CopiaSeguranca),
        acao(C::RestaurarDados), acao(C::RepararBanco), acao(C::ImportarQuestionarios) });
    QMenu* ajuda = m_menus[MenuPrd::Ajuda];
    ajuda->addActions({ acao(C::AjudaGeral), acao(C::InformacaoImportante), acao(C::ManualImportacao) });
    ajuda->addSeparator();
    ajuda->addAction(acao(C::Sobre));

    m_barra = addToolBar(QStringLiteral("Ferramentas"));
    m_barra->setObjectName(QStringLiteral("tlbPrincipal"));
    m_barra->setMovable(false);
    m_barra->setIconSize(QSize(28, 28));
    // The tool bar shows a subset of the commands. ReciboDevolucao, ObterRecibo,
    // ImportarQuestionarios, InformacaoImportante, ManualImportacao and Sobre are reachable from
    // the menus only.
    const QList<QList<C>> grupos = {
        { C::CadastrarCnpj, C::AbrirQuestionario, C::FecharQuestionario },
        { C::ConfigurarImpressora, C::ImprimirBranco, C::ImprimirPreenchido },
        { C::VerificarPendencias, C::ExibirListaErros, C::ConsultarProdutos },
        { C::GravarEnvio, C::GravarDisquete, C::TransmitirInternet, C::PesquisarEmpresa },
        { C::ResumoUls },
        { C::Calculadora, C::CopiaSeguranca, C::RestaurarDados, C::RepararBanco },
        { C::AjudaGeral, C::Sair },
    };
    for (const QList<C>& grupo : grupos) {
        // Every group is non-empty, so the bar is empty only before the first group; each later
        // group gets a separator in front.
        if (!m_barra->actions().isEmpty())
            m_barra->addSeparator();
        for (C c : grupo)
            m_barra->addAction(acao(c));
    }
}

void TFrmRozAva::DefineEstado(EstadoPrd estado)
{
    m_estado = estado;
    aplicaEstado();
}

void TFrmRozAva::AtualizaAbrir(bool haQuestionario)
{
    // While a questionnaire is open the state is kept. Otherwise it becomes Ocioso when one exists
    // and Vazio when none does.
    if (m_estado != EstadoPrd::Aberto)
        DefineEstado(haQuestionario ? EstadoPrd::Ocioso : EstadoPrd::Vazio);
}

void TFrmRozAva::FalhaModuloDados(const QString& texto)
{
    // The condition is recorded and applied before the message, so the database commands are
    // already disabled while the box is up.
    m_condicoes.bancoDisponivel = false;
    aplicaEstado();
    m_ui.mensagem(QCoreApplication::applicationName(), texto, Icone::Erro, BotaoOk);
}

void TFrmRozAva::DefineListaErrosDisponivel(bool disponivel)
{
    m_condicoes.listaErrosDisponivel = disponivel;
    aplicaEstado();
}

void TFrmRozAva::DefineListaVisivel(bool visivel)
{
    QAction* acao = Acao(ComandoPrd::ExibirListaErros);
    const QString dica
        = visivel ? QStringLiteral("Ocultar Lista de Erros") : QStringLiteral("Exibir Lista de Erros");
    // When visible, the text becomes "Ocultar Lista de Erros" with no mnemonic. When hidden, the
    // text keeps the "&Erros" mnemonic, while the tool tip and status tip carry none.
    acao->setText(visivel ? dica : QStringLiteral("Exibir Lista de &Erros"));
    acao->setToolTip(dica);
    acao->setStatusTip(dica);
}

void TFrmRozAva::aplicaEstado()
{
    m_acoes.aplica([this](ComandoPrd c) { return ComandoHabilitadoPrd(c, m_estado, m_condicoes); });
}

void TFrmRozAva::Executa(ComandoPrd c)
{
    // A command that has a document opens it and nothing else runs. The switch is reached only
    // when documento is empty.
    if (const QString documento = m_acoes.documento(c); !documento.isEmpty()) {
        AbreDocumento(documento);
        return;
    }
    switch (c) {
    case ComandoPrd::ConfigurarImpressora:
        configuraImpressora();
        break;
    case ComandoPrd::Calculadora:
        abreCalculadora();
        break;
    case ComandoPrd::PesquisarEmpresa:
        abrePortal(constantesVexPrd::CaminhoPesquisaEmpresa);
        break;
    case ComandoPrd::InformacaoImportante:
        MostraInformacaoImportante();
        break;
    case ComandoPrd::Sobre:
        mostraSobre(QStringLiteral("Vexoria - Produto"), QStringLiteral("VEX"), Versao, DataVersao);
        break;
    case ComandoPrd::Sair:
        close();
        break;
    default:
        // Every command not handled above is left to the signal's receivers; with no receiver
        // connected, nothing happens.
        emit comandoPedido(c);
        break;
    }
}

void TFrmRozAva::MostraInformacaoImportante()
{
    TFrmInicial aviso(PastaPrograma(), AnoPesq(), this);
    aviso.exec();
}

bool TFrmRozAva::event(QEvent* e)
{
    // The flag is set before queuing, so later activations, including the one after the notice
    // closes, do not show it again.
    if (e->type() == QEvent::WindowActivate && !m_avisoMostrado) {
        // Queued: the notice must not open inside the activation itself.
        m_avisoMostrado = true;
        QMetaObject::invokeMethod(this, &TFrmRozAva::MostraInformacaoImportante, Qt::QueuedConnection);
    }
    return JanelaPrincipal::event(e);
}

void TFrmRozAva::closeEvent(QCloseEvent* e)
{
    // Only an open questionnaire asks. The flag is reset, then the signal is emitted; handlers
    // connected directly run now and may call RecusaFechamento before the check below.
    if (m_estado == EstadoPrd::Aberto) {
        m_fechamentoRecusado = false;
        emit fechandoComQuestionario();
        if (m_fechamentoRecusado) {
            e->ignore();
            return;
        }
    }
    // In any other state the window closes at once.
    e->accept();
}

} // namespace vex::prd
