// vexcom's main window: the commands each state allows, the failed data
// module, the run-wide values, the start-up notice, refusing to close while
// locked and the commands the window runs itself.
#include "Espera.h"
#include "core/common/base/InteracaoGravada.h"
#include "gui/common/TraducoesQt.h"
#include "gui/company/TfrmVexInfC.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPageSetupDialog>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <gtest/gtest.h>

using vex::Comando;
using vex::EstadoPrincipal;

namespace
{

// Tests the main window TfrmVexInfC, built over a temporary folder and a recorded interaction,
// mostly by reading which of its QActions are enabled, visible or on the toolbar after each change
// of state. A test sets a state with DefineEstado, Bloqueia or FalhaModuloDados and compares the
// whole set of enabled commands from habilitados() with an expected set, so an extra enabled
// command fails as surely as a missing one. Messages the window shows are read back from ui, and
// the requests it hands to its caller are caught by QSignalSpy on comandoPedido and
// fechandoComQuestionario. ajudas and uniao build the expected sets, and two tests change PATH for
// the calculator lookup.
class Principal : public ::testing::Test
{
protected:
    QTemporaryDir pasta;
    vex::InteracaoGravada ui;
    // Declared after pasta and ui so both exist when the window is built from them and are
    // destroyed only after it.
    std::unique_ptr<vex::TfrmVexInfC> janela = std::make_unique<vex::TfrmVexInfC>(ui, pasta.path());

    // Walks every command in DefinicoesComandos and keeps those whose action is enabled, hidden
    // entries included.
    QSet<Comando> habilitados() const
    {
        QSet<Comando> r;
        for (const vex::DefinicaoComando& d : vex::DefinicoesComandos())
            if (janela->Acao(d.comando)->isEnabled())
                r.insert(d.comando);
        return r;
    }
};

// The help commands, expected enabled in every state these tests visit, the locked one and the one
// without a database included.
const QSet<Comando> ajudas = { Comando::AjudaGeral, Comando::ManualImportacao, Comando::LayoutCsv,
    Comando::AlteracoesLayout, Comando::Faq };

// a is taken by value, so unite changes only the copy and the result can initialize a const set
// from two literals.
QSet<Comando> uniao(QSet<Comando> a, const QSet<Comando>& b)
{
    return a.unite(b);
}

} // namespace

TEST_F(Principal, CadaEstadoHabilitaSeusComandos)
{
    // Ocioso: a company can be registered or opened and the database tools run, while nothing that
    // needs an open questionnaire is on.
    const QSet<Comando> ocioso
        = uniao({ Comando::CadastrarCnpj, Comando::AbrirQuestionario, Comando::ConfigurarImpressora,
                    Comando::ImprimirBranco, Comando::GravarEnvio, Comando::TransmitirInternet,
                    Comando::PesquisarEmpresa, Comando::ObterRecibo, Comando::Sair, Comando::Calculadora,
                    Comando::CopiaSeguranca, Comando::RestaurarDados, Comando::RepararBanco,
                    Comando::ImportarAnoAnterior, Comando::ImportarQuestionarios, Comando::Sobre },
            ajudas);
    // Vazio is Ocioso without opening, backup and GravarEnvio.
    QSet<Comando> vazio = ocioso;
    vazio -= { Comando::AbrirQuestionario, Comando::CopiaSeguranca, Comando::GravarEnvio };
    // Aberto trades registering, the database tools and the imports for closing, checking pending
    // items and printing the filled questionnaire; ResumoUls and ExibirListaErros stay off until
    // their own flags are set.
    const QSet<Comando> aberto = uniao(
        { Comando::FecharQuestionario, Comando::VerificarPendencias, Comando::ImprimirPreenchido,
            Comando::GravarEnvio, Comando::Calculadora, Comando::Sair, Comando::ConfigurarImpressora,
            Comando::TransmitirInternet, Comando::PesquisarEmpresa, Comando::ObterRecibo, Comando::Sobre },
        ajudas);
    // Bloqueado leaves only Sobre and help.
    const QSet<Comando> bloqueado = uniao({ Comando::Sobre }, ajudas);

    const struct {
        EstadoPrincipal estado;
        QSet<Comando> esperado;
    } casos[] = { { EstadoPrincipal::Vazio, vazio }, { EstadoPrincipal::Ocioso, ocioso },
        { EstadoPrincipal::Aberto, aberto }, { EstadoPrincipal::Bloqueado, bloqueado } };
    // States are applied one after another to the same window, so each must set its commands fully
    // rather than adjust those of the previous state.
    for (const auto& caso : casos) {
        janela->DefineEstado(caso.estado);
        EXPECT_EQ(habilitados(), caso.esperado) << "estado " << int(caso.estado);
    }
}

TEST_F(Principal, AberturaEFechamentoDoQuestionarioTrocamOsComandos)
{
    janela->DefineEstado(EstadoPrincipal::Aberto);
    // Each of these, on in Ocioso, must be off once a questionnaire is open.
    for (Comando c : { Comando::CadastrarCnpj, Comando::AbrirQuestionario, Comando::CopiaSeguranca,
             Comando::RestaurarDados, Comando::ImportarAnoAnterior, Comando::ImportarQuestionarios,
             Comando::RepararBanco, Comando::ImprimirBranco })
        EXPECT_FALSE(janela->Acao(c)->isEnabled()) << janela->Acao(c)->objectName().toStdString();

    // The summary needs V0105 "T"; the error list needs a check run.
    EXPECT_FALSE(janela->Acao(Comando::ResumoUls)->isEnabled());
    EXPECT_FALSE(janela->Acao(Comando::ExibirListaErros)->isEnabled());
    // Each flag enables only its own action.
    janela->DefineResumoPermitido(true);
    janela->DefineListaErrosDisponivel(true);
    EXPECT_TRUE(janela->Acao(Comando::ResumoUls)->isEnabled());
    EXPECT_TRUE(janela->Acao(Comando::ExibirListaErros)->isEnabled());

    // Companies still registered: the company list refresh keeps the open state.
    janela->AtualizaAbrir(false);
    EXPECT_EQ(janela->Estado(), EstadoPrincipal::Aberto);

    // Returning to Ocioso drops both flags, and the check command with them.
    janela->DefineEstado(EstadoPrincipal::Ocioso);
    EXPECT_FALSE(janela->Acao(Comando::ResumoUls)->isEnabled());
    EXPECT_FALSE(janela->Acao(Comando::VerificarPendencias)->isEnabled());
    // In Ocioso, AtualizaAbrir(false) falls back to Vazio, and AtualizaAbrir(true) turns opening
    // back on.
    janela->AtualizaAbrir(false);
    EXPECT_EQ(janela->Estado(), EstadoPrincipal::Vazio);
    EXPECT_FALSE(janela->Acao(Comando::AbrirQuestionario)->isEnabled());
    janela->AtualizaAbrir(true);
    EXPECT_TRUE(janela->Acao(Comando::AbrirQuestionario)->isEnabled());
}

TEST_F(Principal, BloqueioDesabilitaBarraMenusArquivoEFerramentasEListaDeErros)
{
    QWidget lista;
    // The widget registered here is disabled and re-enabled together with the lock.
    janela->DefineListaErros(&lista);
    janela->DefineEstado(EstadoPrincipal::Aberto);
    // Locking disables the toolbar and the Arquivo and Ferramentas menus while Ajuda stays usable.
    janela->Bloqueia(true);
    EXPECT_FALSE(janela->BarraFerramentas()->isEnabled());
    EXPECT_FALSE(janela->Menu(vex::MenuPrincipal::Arquivo)->isEnabled());
    EXPECT_FALSE(janela->Menu(vex::MenuPrincipal::Ferramentas)->isEnabled());
    EXPECT_TRUE(janela->Menu(vex::MenuPrincipal::Ajuda)->isEnabled());
    EXPECT_FALSE(lista.isEnabled());

    // Desbloqueia restores the state held before the lock, Aberto here, with its commands.
    janela->Desbloqueia();
    EXPECT_EQ(janela->Estado(), EstadoPrincipal::Aberto);
    EXPECT_TRUE(janela->BarraFerramentas()->isEnabled());
    EXPECT_TRUE(janela->Menu(vex::MenuPrincipal::Arquivo)->isEnabled());
    EXPECT_TRUE(lista.isEnabled());
    EXPECT_TRUE(janela->Acao(Comando::FecharQuestionario)->isEnabled());
}

TEST_F(Principal, FalhaDoModuloDeDadosDesabilitaTodoComandoQuePrecisaDoBanco)
{
    // The failure text is shown exactly as passed, titled with the application name and with the
    // error icon.
    janela->FalhaModuloDados(QStringLiteral("[chkIntegrity] erro interno: instalação da X incompleta"));
    EXPECT_EQ(ui.mensagens(),
        QStringList { QCoreApplication::applicationName()
            + QStringLiteral("|[chkIntegrity] erro interno: instalação da X incompleta") });
    EXPECT_EQ(ui.registros().first().icone, vex::Icone::Erro);

    // Only commands that need no database may stay on.
    const QSet<Comando> semBanco
        = uniao({ Comando::ConfigurarImpressora, Comando::ImprimirBranco, Comando::PesquisarEmpresa,
                    Comando::Sair, Comando::Calculadora, Comando::Sobre },
            ajudas);
    // Whatever state the window passes through afterwards.
    for (EstadoPrincipal e : { EstadoPrincipal::Ocioso, EstadoPrincipal::Vazio, EstadoPrincipal::Ocioso }) {
        // Ocioso is visited on both sides of Vazio and AtualizaAbrir(true) is called each time,
        // showing that neither a change of state nor a refresh brings the database commands back.
        janela->DefineEstado(e);
        janela->AtualizaAbrir(true);
        EXPECT_EQ(habilitados(), semBanco) << "estado " << int(e);
    }
    EXPECT_FALSE(janela->BancoDisponivel());
}

TEST_F(Principal, EntradasOcultasNuncaAparecem)
{
    // These two entries stay hidden and disabled in the three working states, whatever each state
    // enables.
    for (EstadoPrincipal e : { EstadoPrincipal::Vazio, EstadoPrincipal::Ocioso, EstadoPrincipal::Aberto }) {
        janela->DefineEstado(e);
        for (Comando c : { Comando::ReciboDevolucao, Comando::GravarDisquete }) {
            EXPECT_FALSE(janela->Acao(c)->isVisible());
            EXPECT_FALSE(janela->Acao(c)->isEnabled());
        }
    }
}

TEST_F(Principal, ValoresDaExecucaoBarraDeEstadoEAtalhos)
{
    // The run-wide values are read through the IPrincipal interface the window implements.
    vex::IPrincipal& p = *janela;
    EXPECT_EQ(p.AnoPesq(), QStringLiteral("2023"));
    EXPECT_EQ(p.TipoPesquisa(), QStringLiteral("C"));
    EXPECT_TRUE(p.CnpjAtual().isEmpty());
    EXPECT_EQ(p.TituloJanela(), QStringLiteral("Vexoria 2023 - Empresa (Completo)"));
    EXPECT_EQ(janela->windowTitle(), p.TituloJanela());
    // Setting the title through the interface changes the real window title at once.
    p.DefineTituloJanela(QStringLiteral("Vexoria 2023 - Empresa (Completo) - 11222333"));
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Vexoria 2023 - Empresa (Completo) - 11222333"));
    // Help is given as a file URL ending in the HTML help file, and the database folder is 'db'
    // under the temporary folder.
    EXPECT_TRUE(janela->ArquivoAjudaHtml().startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(janela->ArquivoAjudaHtml().endsWith(QStringLiteral("/HelpVexCom2023.HTM")));
    EXPECT_EQ(janela->PastaBanco(), QDir(pasta.path()).filePath(QStringLiteral("db")));

    // Panel 0 is 600 wide and starts with 'Pronto...'; panel 1 is 200 wide, centred and bold,
    // holding the version text.
    EXPECT_EQ(janela->PainelStatus(0)->text(), QStringLiteral("Pronto..."));
    EXPECT_EQ(janela->PainelStatus(0)->width(), 600);
    EXPECT_EQ(janela->PainelStatus(1)->text(), QStringLiteral("Versão 1.02 - 12/11/2024"));
    EXPECT_EQ(janela->PainelStatus(1)->width(), 200);
    EXPECT_TRUE(janela->PainelStatus(1)->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(janela->PainelStatus(1)->font().bold());

    // Hints of the control under the mouse go to panel 0.
    QStatusTipEvent dica(janela->Acao(Comando::CadastrarCnpj)->statusTip());
    // A status tip event carrying CadastrarCnpj's tip puts it in panel 0, and an empty tip brings
    // back 'Pronto...'.
    QCoreApplication::sendEvent(janela.get(), &dica);
    EXPECT_EQ(janela->PainelStatus(0)->text(), QStringLiteral("Cadastrar  CNPJ "));
    QStatusTipEvent nenhuma { QString() };
    QCoreApplication::sendEvent(janela.get(), &nenhuma);
    EXPECT_EQ(janela->PainelStatus(0)->text(), QStringLiteral("Pronto..."));

    // RepararBanco answers Ctrl+T and general help F1.
    EXPECT_EQ(janela->Acao(Comando::RepararBanco)->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_EQ(janela->Acao(Comando::AjudaGeral)->shortcut(), QKeySequence(Qt::Key_F1));
    // Entries without a button carry no hint.
    EXPECT_TRUE(janela->Acao(Comando::ObterRecibo)->statusTip().isEmpty());
    // ObterRecibo has neither a tip nor a toolbar button, while RepararBanco has a button.
    EXPECT_FALSE(janela->BarraFerramentas()->actions().contains(janela->Acao(Comando::ObterRecibo)));
    EXPECT_TRUE(janela->BarraFerramentas()->actions().contains(janela->Acao(Comando::RepararBanco)));
}

TEST_F(Principal, AvisoInicialApareceUmaVezPorExecucao)
{
    // Three activations, each followed by processEvents so anything queued by it is shown before
    // the next one.
    for (int i = 0; i < 3; ++i) {
        QEvent ativa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(janela.get(), &ativa);
        QCoreApplication::processEvents();
    }
    // Exactly one message: later activations in the same run show nothing.
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_EQ(ui.mensagens().first(), QStringLiteral("Informação!|") + vex::AvisoInicial);
    // The notice is checked only at its start, at two paragraph breaks made of '\r' and at its
    // end.
    EXPECT_TRUE(vex::AvisoInicial.startsWith(QStringLiteral("   A Vexoria - Empresa, VEX-Empresa, tem")));
    EXPECT_TRUE(vex::AvisoInicial.contains(QStringLiteral("levantamentos anuais. \r   O caráter")));
    EXPECT_TRUE(vex::AvisoInicial.contains(QStringLiteral("meio de prova.\r\rOBSERVAÇÃO:  As informações")));
    EXPECT_TRUE(vex::AvisoInicial.endsWith(QStringLiteral("não utilizando centavos. ")));
}

TEST_F(Principal, SaidaRecusadaEnquantoBloqueado)
{
    // The spy counts the request to close the open questionnaire, which must not come while
    // closing is refused.
    QSignalSpy fechando(janela.get(), &vex::TfrmVexInfC::fechandoComQuestionario);
    // Shown and in Aberto, as when a questionnaire is in use.
    janela->show();
    janela->DefineEstado(EstadoPrincipal::Aberto);

    const QString inicio
        = QStringLiteral("Sistema não pode ser fechado por que há uma operação pendente, em\r\n\r\n");
    // While locked, closing is refused and the warning names the pending section.
    janela->Bloqueia(true);
    EXPECT_FALSE(janela->close());
    // Bloqueia(false) does not unlock: closing is still refused, now with only the first part of
    // the warning.
    janela->Bloqueia(false);
    EXPECT_FALSE(janela->close());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(ui.mensagens(),
        (QStringList {
            QStringLiteral("Aviso!|") + inicio + QStringLiteral("DADOS CADASTRAIS DA SEDE DA EMPRESA"),
            QStringLiteral("Aviso!|") + inicio }));
    EXPECT_EQ(fechando.count(), 0);

    // Unlocked: the open questionnaire is closed first, then the window goes.
    janela->Desbloqueia();
    // After Desbloqueia, close() succeeds and the questionnaire-closing signal is emitted once.
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(fechando.count(), 1);
}

TEST_F(Principal, ComandosDeOutrasPartesSaoAnunciados)
{
    // Each triggered command that the window hands on is announced by comandoPedido with the
    // Comando as its first argument.
    QSignalSpy pedidos(janela.get(), &vex::TfrmVexInfC::comandoPedido);
    janela->DefineEstado(EstadoPrincipal::Ocioso);
    const Comando comandos[] = { Comando::CadastrarCnpj, Comando::AbrirQuestionario, Comando::RepararBanco,
        Comando::CopiaSeguranca, Comando::ImprimirBranco };
    // Triggered in order, so the spy's records can be matched index by index.
    for (Comando c : comandos)
        janela->Acao(c)->trigger();
    ASSERT_EQ(pedidos.count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pedidos.at(i).at(0).value<Comando>(), comandos[i]);
    // A disabled command does nothing.
    janela->Acao(Comando::FecharQuestionario)->trigger();
    // FecharQuestionario is off in Ocioso, and QAction::trigger does nothing on a disabled action,
    // so no sixth request appears.
    EXPECT_EQ(pedidos.count(), 5);
}

TEST_F(Principal, DocumentoAusenteGanhaCaixaDeErroComSeuNome)
{
    // Opening a document that is not installed ends in an error box naming the file after a '\r'.
    janela->Acao(Comando::LayoutCsv)->trigger();
    EXPECT_EQ(ui.mensagens(),
        QStringList { QStringLiteral("Erro!|O arquivo especificado não foi encontrado:\r"
                                     "ModelodePreenchimento_VEX-Completo e UL 2023.xlsx") });
}

TEST_F(Principal, SemCalculadoraNoPathMensagemSimples)
{
    // PATH is pointed at an empty folder so the lookup cannot find a calculator, and it is
    // restored straight after the trigger, before any assertion can end the test.
    const QByteArray pathAntigo = qgetenv("PATH");
    QTemporaryDir vazio;
    qputenv("PATH", vazio.path().toLocal8Bit());
    janela->Acao(Comando::Calculadora)->trigger();
    qputenv("PATH", pathAntigo);

    // Exactly one record, titled with the application name, with the plain text and no icon.
    ASSERT_EQ(ui.registros().size(), 1);
    EXPECT_EQ(ui.registros().first().titulo, QCoreApplication::applicationName());
    EXPECT_EQ(ui.registros().first().texto, QStringLiteral("Não foi encontrada a calculadora do sistema."));
    EXPECT_EQ(ui.registros().first().icone, vex::Icone::Nenhum);
}

// With Qt's own translations installed (as the programs do at start-up), the
// standard dialogs speak Portuguese: the printer set-up of "Configurar
// Impressora" among them.
TEST_F(Principal, QtsStandardDialogsSpeakPortuguese)
{
    // The translator is owned here; when the pointer deletes it at the end of the test,
    // QTranslator's destructor removes it from the application.
    std::unique_ptr<QTranslator> traducao(vex::InstalaTraducoesQt(*qApp));
    ASSERT_NE(traducao, nullptr) << "Qt's pt_BR translations are missing (qt6-translations-l10n)";
    QStringList textos;
    // Registered before the trigger: when the page set-up dialog runs modally, every label, group
    // title and button text is collected and the dialog is rejected so the trigger can return.
    vextest::quandoModal<QPageSetupDialog>([&textos](QPageSetupDialog& d) {
        for (QLabel* l : d.findChildren<QLabel*>())
            textos << l->text();
        for (QGroupBox* g : d.findChildren<QGroupBox*>())
            textos << g->title();
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            textos << b->text();
        d.reject();
    });
    janela->Acao(Comando::ConfigurarImpressora)->trigger();
    // Mnemonic ampersands and trailing colons are stripped, so a label such as '&Papel:' compares
    // as 'Papel'.
    for (QString& t : textos) {
        t.remove(QLatin1Char('&'));
        if (t.endsWith(QLatin1Char(':')))
            t.chop(1);
    }
    // Each Portuguese word must be present and its English counterpart absent.
    for (const char* pt : { "Papel", "Orientação", "Retrato", "Paisagem", "Cancelar" })
        EXPECT_TRUE(textos.contains(QString::fromUtf8(pt))) << pt << " in " << qPrintable(textos.join('|'));
    for (const char* en : { "Paper", "Orientation", "Portrait", "Landscape", "Cancel" })
        EXPECT_FALSE(textos.contains(QString::fromUtf8(en))) << en;
}

TEST(Calculadora, EncontraACalculadoraDaAreaDeTrabalhoNoPath)
{
    const QByteArray pathAntigo = qgetenv("PATH");
    QTemporaryDir pasta;
    // An empty shell script in a temporary folder, readable, writable and executable by its owner,
    // is the only program PATH can offer.
    QFile programa(pasta.filePath(QStringLiteral("galculator")));
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.write("#!/bin/sh\n");
    programa.close();
    programa.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // PATH holds only that folder during the lookup and is restored before the comparison, which
    // expects the script's full path.
    qputenv("PATH", pasta.path().toLocal8Bit());
    const QString achada = vex::LocalizaCalculadora();
    qputenv("PATH", pathAntigo);
    EXPECT_EQ(achada, programa.fileName());
}
