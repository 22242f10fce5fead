// vexcom as the user has it: the real main window with its commands, the
// data module, the questionnaire and error-list controllers and the real
// chapter screens. What only shows with all of them together: chapter G's
// clicks and the last check's result, leaving the program with an emptied
// justification, F1 where the window's "Ajuda Geral" also listens, commands
// whose work has not landed, and (with the real message boxes) a switch the
// head-office suffix refuses and closing the window while it is locked.
#include "AmbienteVexCom.h"
#include "Espera.h"
#include "core/company/Cadastro.h"
#include "core/company/CopiaVexCom.h"
#include "gui/common/InteracaoQt.h"
#include "gui/common/PainelListaErros.h"
#include "gui/common/TFrmAbreCnpj.h"
#include "gui/common/TFrmGravaCnpj.h"
#include "gui/common/TfrmNovoCNPJ.h"
#include "gui/company/AplicacaoVexCom.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"
#include "gui/company/TmdicJust.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>

using namespace vex;

namespace
{

// The program's objects in the order main() makes them, over a fresh
// installed folder holding the company 11222333. Subclasses choose the
// interaction channel (the recording one by default).
class JanelaVexCom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
        ASSERT_TRUE(pasta.ok());
        db = pasta.abre(QStringLiteral("apoio-janela"));
        janela = std::make_unique<TfrmVexInfC>(interacao(), pasta.pasta());
        dm = std::make_unique<TdmForm>(*janela, interacao());
        ASSERT_TRUE(dm->cria(pasta.pasta())) << qPrintable(dm->erroCriacao());
        ASSERT_EQ(CriaEmpresa(*dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
            QString());
        app = std::make_unique<AplicacaoVexCom>(*janela, *dm, interacao());
        janela->resize(1200, 800);
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        QApplication::processEvents(); // the start-up notice
    }
    void TearDown() override
    {
        if (app)
            app->questionario().EncerraPrograma();
        app.reset();
        dm.reset();
        janela.reset();
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
    }
    virtual IInteracao& interacao() { return ui; }

    // Opens the company's questionnaire as "Abrir Questionário" does.
    TmcFormVex* abre()
    {
        TmcFormVex* nav = app->questionario().AbreNavegador(QStringLiteral("11222333"));
        EXPECT_NE(nav, nullptr);
        return nav;
    }
    QString valor(const QString& s)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(s)) << qPrintable(q.lastError().text());
        return q.next() ? q.value(0).toString() : QStringLiteral("<nenhuma>");
    }
    void sql(const QString& s)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(s)) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
    }
    bool habilitado(Comando c) const { return janela->Acao(c)->isEnabled(); }

    vextest::PastaInstalada pasta;
    QSqlDatabase db;
    InteracaoGravada ui;
    std::unique_ptr<TfrmVexInfC> janela;
    std::unique_ptr<TdmForm> dm;
    std::unique_ptr<AplicacaoVexCom> app;
};

// Catches what the desktop would open.
class AbridorUrl : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> abertas;
public slots:
    void abre(const QUrl& url) { abertas << url; }
};

} // namespace

// Switching between one and several units in chapter G leaves the last
// check's result alone: its error list, the flag that closing turns into
// MARCAERRO "E", and a lock of the window. Only the summary follows V0105.
TEST_F(JanelaVexCom, ChapterGClicksKeepTheLastChecksResult)
{
    TmcFormVex* nav = abre();
    ASSERT_NE(nav, nullptr);
    janela->Acao(Comando::VerificarPendencias)->trigger();
    ASSERT_TRUE(janela->ErrosEncontrados());
    ASSERT_TRUE(habilitado(Comando::ExibirListaErros));
    ASSERT_FALSE(habilitado(Comando::ResumoUls));

    ASSERT_TRUE(nav->AbreCapitulo(24));
    auto* varias = nav->TelaAtual()->findChild<QCheckBox*>(QStringLiteral("dbc00GV0105"));
    auto* unica = nav->TelaAtual()->findChild<QCheckBox*>(QStringLiteral("dbc00GV0098"));
    ASSERT_TRUE(varias && unica);
    varias->click();
    ASSERT_EQ(valor(QStringLiteral("select v0105 from infempc")), QStringLiteral("T"));
    EXPECT_TRUE(habilitado(Comando::ResumoUls)) << "the summary follows V0105";
    EXPECT_TRUE(janela->ErrosEncontrados());
    EXPECT_TRUE(habilitado(Comando::ExibirListaErros));
    EXPECT_GT(app->erros().Modelo().quantidade(), 0);

    // While the window is locked, a click keeps it locked.
    janela->Bloqueia(false);
    ASSERT_TRUE(unica->isEnabled());
    unica->click();
    ASSERT_EQ(valor(QStringLiteral("select v0098 || v0105 from infempc")), QStringLiteral("TF"));
    EXPECT_EQ(janela->Estado(), EstadoPrincipal::Bloqueado);
    janela->Desbloqueia();
    EXPECT_FALSE(habilitado(Comando::ResumoUls));
    EXPECT_TRUE(janela->ErrosEncontrados());
    EXPECT_TRUE(habilitado(Comando::ExibirListaErros));

    janela->Acao(Comando::FecharQuestionario)->trigger();
    ASSERT_EQ(app->questionario().Navegador(), nullptr);
    EXPECT_EQ(valor(QStringLiteral("select marcaerro from infcadc")), QStringLiteral("E"));
}

// Leaving the program asks about an emptied justification as "Fechar
// Questionário" does; "Não" keeps the program and the user on the text.
TEST_F(JanelaVexCom, EndingTheProgramAsksAboutAnEmptiedJustification)
{
    sql(QStringLiteral("insert into infjust (anopesq, empresa, coderro, justerro, justerro2) values "
                       "('2023', '11222333', '034', 'Salários pagos pela controladora.', ' 034: Legenda.')"));
    TmcFormVex* nav = abre();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->AbreCapitulo(33));
    auto* tela = qobject_cast<TmdicJust*>(nav->TelaAtual());
    ASSERT_NE(tela, nullptr);
    tela->Texto()->clear();
    ui.limpa();

    EXPECT_FALSE(janela->close());
    const QString pergunta = QStringLiteral("Confirmação!|Confirma a exclusão da justificativa 034?");
    EXPECT_EQ(ui.mensagens(), QStringList { pergunta });
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(app->questionario().Navegador(), nav);
    EXPECT_EQ(nav->TelaAtual(), tela);
    EXPECT_TRUE(tela->Texto()->hasFocus());
    EXPECT_EQ(janela->Estado(), EstadoPrincipal::Aberto);

    // "Sim" deletes the row and the program ends.
    ui.limpa();
    ui.respondeBotao(BotaoSim);
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(ui.mensagens(), QStringList { pergunta });
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infjust")), QStringLiteral("0"));
    EXPECT_EQ(app->questionario().Navegador(), nullptr);
}

// F1 in the error list opens the error's details and F1 on the outline the
// HTML help, although "Ajuda Geral" holds F1 for the whole program.
TEST_F(JanelaVexCom, F1InTheErrorListAndOnTheOutlineIsTheirOwn)
{
    AbridorUrl abridor;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &abridor, "abre");
    TmcFormVex* nav = abre();
    ASSERT_NE(nav, nullptr);
    janela->Acao(Comando::VerificarPendencias)->trigger();
    QListView* lista = app->erros().Painel()->Lista();
    ASSERT_GT(lista->model()->rowCount(), 0);
    lista->setFocus();
    lista->setCurrentIndex(lista->model()->index(0, 0));
    ui.limpa();
    QTest::keyClick(lista, Qt::Key_F1);
    ASSERT_NE(app->erros().JanelaDetalhes(), nullptr);
    const QString codigo = app->erros().Modelo().data(app->erros().Modelo().index(0)).toString().mid(1, 3);
    EXPECT_EQ(app->erros().JanelaDetalhes()->windowTitle(),
        QStringLiteral(" Informações detalhadas do Erro: ") + codigo);

    nav->Roteiro()->setFocus();
    QTest::keyClick(nav->Roteiro(), Qt::Key_F1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(abridor.abertas, QList<QUrl> { QUrl(janela->ArquivoAjudaHtml()) });
    // "Ajuda Geral" (help.pdf, missing here) was not asked for.
    EXPECT_EQ(ui.mensagens(), QStringList());

    // Elsewhere F1 is still "Ajuda Geral".
    nav->TelaAtual()->setFocus();
    QTest::keyClick(janela.get(), Qt::Key_F1);
    EXPECT_EQ(ui.mensagens(),
        QStringList { QStringLiteral("Erro!|O arquivo especificado não foi encontrado:\rhelp.pdf") });
}

namespace
{

// Chooses the only company listed and goes forward.
void escolheEAvanca(TFrmAbreCnpj& d)
{
    ASSERT_GE(d.Lista()->topLevelItemCount(), 1);
    d.Lista()->setCurrentItem(d.Lista()->topLevelItem(0));
    d.Avanca();
}

} // namespace

// "Cópia de Segurança" (from the menu and from the recording window's
// button) and "Restaurar Dados": their dialogs, the archive and the restore.
TEST_F(JanelaVexCom, BackupAndRestoreCommandsRunEndToEnd)
{
    QTemporaryDir destino;
    const QString arquivo = QDir(destino.path()).filePath("BkpVEXInfC23_11222333.dat");
    ui.limpa();
    ui.respondePasta(destino.path());
    vextest::quandoModal<TFrmAbreCnpj>([](TFrmAbreCnpj& d) {
        EXPECT_EQ(d.windowTitle(), "Gravação de Cópia de Segurança");
        EXPECT_EQ(d.Prompt()->text(), "Selecione o CNPJ que deseja salvar:");
        escolheEAvanca(d);
    });
    janela->Acao(Comando::CopiaSeguranca)->trigger();
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << qPrintable(ui.mensagens().join('\n'));
    EXPECT_EQ(ui.mensagens(), QStringList { "Informação!|Copia de segurança concluída com sucesso." });

    sql("update infcadc set razao = 'MUDOU'");
    ui.limpa();
    ui.respondeArquivo(arquivo);
    ui.respondeBotao(BotaoSim);
    vextest::quandoModal<TFrmAbreCnpj>([](TFrmAbreCnpj& d) {
        EXPECT_EQ(d.windowTitle(), "Restauração de Cópia de Segurança");
        EXPECT_EQ(d.BotaoAvancar()->text(), "Restaurar");
        escolheEAvanca(d);
    });
    janela->Acao(Comando::RestaurarDados)->trigger();
    EXPECT_EQ(ui.mensagens().last(), "Informação!|Cópia de segurança foi restaurada com sucesso.");
    EXPECT_NE(valor("select razao from infcadc"), "MUDOU");
    EXPECT_TRUE(habilitado(Comando::CopiaSeguranca));

    // The recording window's backup button runs the same command over it.
    ASSERT_TRUE(QFile::remove(arquivo));
    ui.limpa();
    ui.respondePasta(destino.path());
    vextest::quandoModal<TFrmGravaCnpj>([](TFrmGravaCnpj& g) {
        vextest::quandoModal<TFrmAbreCnpj>(escolheEAvanca);
        emit g.copiaSegurancaPedida();
        static_cast<QDialog&>(g).done(QDialog::Rejected);
    });
    janela->Acao(Comando::GravarEnvio)->trigger();
    EXPECT_TRUE(QFileInfo::exists(arquivo)) << qPrintable(ui.mensagens().join('\n'));
}

// "Sim" to the previous-year question of the registration imports the
// company from last year's backup.
TEST_F(JanelaVexCom, RegistrationYesImportsLastYear)
{
    QTemporaryDir destino;
    ASSERT_EQ(CriaEmpresa(*dm, QStringLiteral("11444777"), QStringLiteral("0001"), QStringLiteral("61")),
        QString());
    sql("update infcadc set anopesq = '2022', razao = 'DO ANO PASSADO' where empresa = '11444777'");
    sql("update infempc set anopesq = '2022' where empresa = '11444777'");
    sql("update infregc set anopesq = '2022' where empresa = '11444777'");
    {
        TBackup_VEXCOM copia(*dm, ui);
        copia.Empresas = QStringList { "11444777" };
        ui.respondePasta(destino.path());
        ASSERT_TRUE(copia.Executa());
        sql("delete from infcadc where empresa = '11444777'");
        sql("delete from infempc where empresa = '11444777'");
        sql("delete from infregc where empresa = '11444777'");
        sql("delete from inful where empresa = '11444777'");
        sql("delete from t_cadul where empresa = '11444777'");
        ui.respondeArquivo(copia.Arquivo());
    }
    ui.limpa();
    ui.respondeBotao(BotaoSim); // recover last year's data
    vextest::quandoModal<TfrmNovoCNPJ>([](TfrmNovoCNPJ& d) {
        QTest::keyClicks(d.EditRaiz(), QStringLiteral("11444777"));
        QTest::keyClicks(d.EditSufixo(), QStringLiteral("0001"));
        QTest::keyClicks(d.EditDv(), QStringLiteral("61"));
        vextest::quandoModal<TFrmAbreCnpj>(escolheEAvanca);
        d.Confirma();
    });
    janela->Acao(Comando::CadastrarCnpj)->trigger();
    EXPECT_EQ(valor("select razao || '|' || anopesq from infcadc where empresa = '11444777'"),
        "DO ANO PASSADO|2023");
    EXPECT_TRUE(ui.mensagens().contains("Informação!|Importação foi realizada com sucesso."))
        << qPrintable(ui.mensagens().join('\n'));
    app->questionario().FecharQuestionario();
}

namespace
{

// The same, with the message boxes the program really shows.
class JanelaComCaixas : public JanelaVexCom
{
protected:
    void SetUp() override
    {
        caixas = std::make_unique<vextest::RespondeCaixas>();
        JanelaVexCom::SetUp();
        qt.DefineJanela(janela.get());
        caixas->reativa = janela.get();
        ASSERT_TRUE(vextest::esperaQue([&] { return !caixas->vistas.isEmpty(); }, "the start-up notice"));
        caixas->limpa();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    void TearDown() override
    {
        JanelaVexCom::TearDown();
        caixas.reset();
    }
    IInteracao& interacao() override { return qt; }

    InteracaoQt qt;
    std::unique_ptr<vextest::RespondeCaixas> caixas;
};

} // namespace

// An invalid head-office suffix refuses the outline click (its box takes the
// click) and keeps the focus: the outline then shows the chapter still shown,
// also once the suffix is valid. Closing the locked window shows its warning
// alone: the box taking the focus is no leaving of the suffix field.
TEST_F(JanelaComCaixas, TheOutlineShowsTheScreenShownAndTheLockedWindowShowsOneBox)
{
    TmcFormVex* nav = abre();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->AbreCapitulo(3));
    auto* sede = nav->TelaAtual()->findChild<QLineEdit*>(QStringLiteral("dbc03ASEDE"));
    ASSERT_NE(sede, nullptr);
    ASSERT_TRUE(vextest::esperaQue([&] { return sede->hasFocus(); }, "the suffix field focused"));
    sede->selectAll();
    QTest::keyClick(sede, Qt::Key_Backspace);
    QTest::keyClicks(sede, QStringLiteral("00"));
    ASSERT_EQ(janela->Estado(), EstadoPrincipal::Bloqueado);
    ASSERT_EQ(caixas->vistas, QStringList());

    // The press moves the focus out of the field; its error box takes the
    // release, so no click reaches the outline and the chapter stays.
    QTreeWidget* roteiro = nav->Roteiro();
    roteiro->expandAll();
    QTreeWidgetItem* outro = nav->ItemDaLinha(4);
    QTest::mousePress(roteiro->viewport(), Qt::LeftButton, {}, roteiro->visualItemRect(outro).center());
    QTest::mouseRelease(nav->findChild<QLabel*>(QStringLiteral("lblCnpj")), Qt::LeftButton);
    ASSERT_TRUE(vextest::esperaQue([&] { return sede->hasFocus(); }, "the focus back on the suffix"));
    EXPECT_EQ(caixas->vistas,
        QStringList { QStringLiteral("Erro!|É obrigatório o preenchimento dos quatro dígitos.") });
    EXPECT_EQ(nav->LinhaAtual(), 3);
    EXPECT_EQ(roteiro->currentItem(), nav->ItemDaLinha(3));

    QTest::keyClicks(sede, QStringLiteral("02"));
    ASSERT_EQ(janela->Estado(), EstadoPrincipal::Aberto);
    EXPECT_EQ(roteiro->currentItem(), nav->ItemDaLinha(3));
    // The full suffix moves on to the next field.
    ASSERT_TRUE(vextest::esperaQue([&] { return !sede->hasFocus(); }, "the focus past the full suffix"));

    // Back on the suffix, locked again: the window refuses to close with one box.
    sede->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(sede, Qt::Key_End);
    QTest::keyClick(sede, Qt::Key_Backspace);
    ASSERT_EQ(janela->Estado(), EstadoPrincipal::Bloqueado);
    caixas->limpa();
    EXPECT_FALSE(janela->close());
    ASSERT_TRUE(vextest::esperaQue([&] { return sede->hasFocus(); }, "the focus back on the suffix"));
    EXPECT_EQ(caixas->vistas,
        QStringList { QStringLiteral("Aviso!|Sistema não pode ser fechado por que há uma operação pendente, "
                                     "em\n\nDADOS CADASTRAIS DA SEDE DA EMPRESA") });
    EXPECT_EQ(caixas->maximoAbertas, 1);
    EXPECT_TRUE(janela->isVisible());

    QTest::keyClicks(sede, QStringLiteral("2"));
    EXPECT_EQ(janela->Estado(), EstadoPrincipal::Aberto);
}

#include "test_janela_vexcom.moc"
