// vexcom's prints with the real main window: the selection window's boxes,
// the preview with "Imprimir" and "Salvar PDF", the message without a
// printer, the receipt refused while errors remain, "Imprimir Erros" on the
// list's captions and the local-unit summary window.
#include "AmbienteVexCom.h"
#include "Captura.h"
#include "core/company/Cadastro.h"
#include "gui/common/JanelaVisualizacao.h"
#include "gui/common/PainelListaErros.h"
#include "gui/company/AplicacaoVexCom.h"
#include "gui/company/TFrmPrintCapPai.h"
#include "gui/company/TfrmResumoUl.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vex;
using rpt::Capitulo;

namespace
{

// This is the company root the fixture creates with suffix 0001 and check digits 81. The PDF check
// expects it formatted as 11.222.333/0001-81.
const QString kRaiz = QStringLiteral("11222333");
// This is the "caption|text" form that InteracaoGravada records for the no-printer error. Several
// tests expect it as the first message.
const QString kSemImpressora = QStringLiteral("Erro!|Não existe nenhuma impressora instalada no sistema.");

// The text of a PDF (pdftotext -layout), pages split by form feeds.
QString textoPdf(const QString& arquivo)
{
    // This needs pdftotext on the path. A failed start or a run longer than 30 s gives empty text,
    // which makes the later contains checks fail rather than hang.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), arquivo, QStringLiteral("-") });
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The fixture builds the real main window, data module and application over a fresh folder holding
// one company. It replaces the printer check, the printer dialog and the showing of modal windows
// with hooks driven by the fields below.
class Impressao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing the default database and the system id makes each test start from the same
        // state, whatever ran before.
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
        ASSERT_TRUE(pasta.ok());
        ASSERT_TRUE(saida.isValid());
        // This separate connection lets sql() change the data behind the program's back.
        db = pasta.abre(QStringLiteral("apoio-impressao"));
        janela = std::make_unique<TfrmVexInfC>(ui, pasta.pasta());
        dm = std::make_unique<TdmForm>(*janela, ui);
        // If cria fails, erroCriacao carries the reason into the failure message.
        ASSERT_TRUE(dm->cria(pasta.pasta())) << qPrintable(dm->erroCriacao());
        ASSERT_EQ(CriaEmpresa(*dm, kRaiz, QStringLiteral("0001"), QStringLiteral("81")), QString());
        // The application comes last because it takes the window, the data module and ui.
        app = std::make_unique<AplicacaoVexCom>(*janela, *dm, ui);
        janela->resize(1200, 800);
        janela->show();
        // Processing events lets the shown window settle before any command runs.
        QApplication::processEvents();
        ImpressaoVexCom& imp = app->impressao();
        // This reads comImpressora at each call, so a test can switch the printer on before
        // triggering a command.
        imp.impressoraInstalada = [this] { return comImpressora; };
        // This replaces the printer dialog. The printer writes to impressora.pdf in saida with the
        // test's copy count, and returning false stands for Cancel.
        imp.dialogoImpressora = [this](QPrinter& p) {
            p.setOutputFileName(arquivo(QStringLiteral("impressora.pdf")));
            p.setCopyCount(copias);
            return !cancelaDialogo;
        };
        // Every modal window is recorded by objectName in the order shown. When a test sets no
        // aoMostrar, the window counts as accepted.
        imp.mostraJanela = [this](QDialog& d) {
            janelas << d.objectName();
            return aoMostrar ? aoMostrar(d) : true;
        };
        // Messages from setup are dropped, so each test sees only its own.
        ui.limpa();
    }
    void TearDown() override
    {
        // The questionnaire is closed while the window and data module still exist. The resets
        // then run in the reverse order of construction.
        if (app)
            app->questionario().EncerraPrograma();
        app.reset();
        dm.reset();
        janela.reset();
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
    }

    TmcFormVex* abre() { return app->questionario().AbreNavegador(kRaiz); }
    void sql(const QString& s)
    {
        QSqlQuery q(db);
        // A failed ASSERT here only leaves this helper, but it still marks the test as failed.
        ASSERT_TRUE(q.exec(s)) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
    }
    QString arquivo(const QString& nome) const { return saida.filePath(nome); }

    // Saves the preview shown as PDF and returns its text.
    QString salvaVisualizacao(JanelaVisualizacao& v, const QString& nome)
    {
        // This queues the answer that SalvarPdf's file chooser will receive.
        ui.respondeArquivo(arquivo(nome));
        EXPECT_TRUE(v.SalvarPdf());
        return textoPdf(arquivo(nome));
    }

    vextest::PastaInstalada pasta;
    QTemporaryDir saida;
    QSqlDatabase db;
    InteracaoGravada ui;
    std::unique_ptr<TfrmVexInfC> janela;
    std::unique_ptr<TdmForm> dm;
    std::unique_ptr<AplicacaoVexCom> app;

    bool comImpressora = false;
    bool cancelaDialogo = false;
    int copias = 1;
    QStringList janelas; // objectName of every modal window shown
    std::function<bool(QDialog&)> aoMostrar;
};

TEST_F(Impressao, WithoutPrinterTheMessageComesAndThePreviewStillSavesThePdf)
{
    ASSERT_NE(abre(), nullptr);
    QString texto;
    int paginas = 0;
    bool imprimirHabilitado = true;
    // The hook runs while the preview is modal, so everything about it must be read inside the
    // callback.
    aoMostrar = [&](QDialog& d) {
        if (auto* v = qobject_cast<JanelaVisualizacao*>(&d)) {
            imprimirHabilitado = v->AcaoImprimir()->isEnabled();
            paginas = v->Paginas();
            v->resize(800, 1000);
            v->show();
            // Pages are numbered from 1. Captures are named with two digits, so page 3 becomes
            // "visualizacao-questionario-03".
            for (int p = 1; p <= paginas; ++p) {
                v->Visualizacao()->setCurrentPage(p);
                QApplication::processEvents();
                vextest::capturaTela(
                    v, QStringLiteral("visualizacao-questionario-%1").arg(p, 2, 10, QLatin1Char('0')));
            }
            texto = salvaVisualizacao(*v, QStringLiteral("q.pdf"));
        }
        return true;
    };
    janela->Acao(Comando::ImprimirPreenchido)->trigger();
    EXPECT_EQ(ui.mensagens().value(0), kSemImpressora);
    // The selection window comes first and the preview second. The missing printer stops neither.
    EXPECT_EQ(janelas, QStringList({ "FrmPrintCap", "JanelaVisualizacao" }));
    EXPECT_FALSE(imprimirHabilitado) << "no printer to send to";
    EXPECT_GE(paginas, 6);
    EXPECT_TRUE(texto.contains(QStringLiteral("KORVANUM - KORV")));
    EXPECT_TRUE(texto.contains(QStringLiteral("11.222.333/0001-81")));
    // pdftotext ends every page with a form feed, so the count of form feeds equals the preview's
    // page count.
    EXPECT_EQ(texto.count(QLatin1Char('\f')), paginas);
}

TEST_F(Impressao, PrinterDialogCopiesGoToImprimirAndCancelStops)
{
    comImpressora = true;
    cancelaDialogo = true;
    janela->Acao(Comando::ImprimirBranco)->trigger();
    // A cancelled printer dialog shows no window at all, so the dialog is asked before the
    // selection window.
    EXPECT_TRUE(janelas.isEmpty()) << "the printer dialog was cancelled";
    EXPECT_TRUE(ui.mensagens().isEmpty());

    cancelaDialogo = false;
    copias = 2;
    aoMostrar = [&](QDialog& d) {
        if (auto* v = qobject_cast<JanelaVisualizacao*>(&d)) {
            EXPECT_TRUE(v->AcaoImprimir()->isEnabled());
            v->AcaoImprimir()->trigger();
        }
        return true;
    };
    janela->Acao(Comando::ImprimirBranco)->trigger();
    EXPECT_EQ(janelas, QStringList({ "FrmPrintCap", "JanelaVisualizacao" }));
    EXPECT_TRUE(ui.mensagens().isEmpty()) << qPrintable(ui.mensagens().join('\n'));
    // Each copy was its own job on the printer, which now holds one copy per job.
    EXPECT_EQ(janela->Impressora().copyCount(), 1);
    const QString texto = textoPdf(arquivo(QStringLiteral("impressora.pdf")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PARTE III"))) << "the blank unit page";
    // The blank form prints no company root.
    EXPECT_FALSE(texto.contains(QStringLiteral("11222333")));
}

TEST_F(Impressao, SelectionBoxesExcludeEachOther)
{
    // V0105 'T' gives the company several units, and the two inful rows add units 0002 and 0003.
    // This lets the unit chapters and the unit list be enabled.
    sql(QStringLiteral("update infempc set v0105 = 'T' where empresa = '11222333'"));
    sql(QStringLiteral(
        "insert into inful (anopesq, empresa, ulalt, dvulalt) values ('2023', '11222333', '0002', '63')"));
    sql(QStringLiteral(
        "insert into inful (anopesq, empresa, ulalt, dvulalt) values ('2023', '11222333', '0003', '44')"));
    // The selection window is built directly, not through the command, so its boxes can be driven
    // without a modal loop.
    TFrmPrintCapPai s(dm->dbVexCom(), kRaiz, true);
    vextest::capturaTela(&s, QStringLiteral("selecao-impressao"));
    ASSERT_TRUE(s.Todos()->isChecked());
    ASSERT_TRUE(s.ImprimirUls()->isChecked());
    EXPECT_TRUE(s.Caixa(Capitulo::UlJust)->isEnabled());
    EXPECT_TRUE(s.Caixa(Capitulo::Justificativas)->isEnabled());

    s.Caixa(Capitulo::Complementares)->setChecked(true);
    EXPECT_FALSE(s.Todos()->isChecked());
    s.Caixa(Capitulo::C2)->setChecked(true);
    s.Caixa(Capitulo::Complementares)->setChecked(false);
    EXPECT_FALSE(s.Todos()->isChecked()) << "C2 is still ticked";
    s.Todos()->setChecked(true);
    EXPECT_FALSE(s.Caixa(Capitulo::C2)->isChecked());
    EXPECT_TRUE(s.Todos()->isChecked());

    s.Caixa(Capitulo::UlK)->setChecked(true);
    EXPECT_FALSE(s.ImprimirUls()->isChecked());
    s.Caixa(Capitulo::UlK)->setChecked(false);
    EXPECT_TRUE(s.ImprimirUls()->isChecked());
    s.Caixa(Capitulo::UlObs)->setChecked(true);
    s.ImprimirUls()->setChecked(true);
    EXPECT_FALSE(s.Caixa(Capitulo::UlObs)->isChecked());

    ASSERT_EQ(s.ListaUls()->count(), 2);
    EXPECT_EQ(s.ListaUls()->currentRow(), 0);
    s.MarcarTodas();
    // ulsMarcadas keeps the list's order.
    EXPECT_EQ(s.Selecao().ulsMarcadas, QStringList({ "0002", "0003" }));
    s.DesmarcarTodas();
    s.ListaUls()->item(1)->setCheckState(Qt::Checked);
    // The plan takes only the checked unit, 0003, after the others are unmarked.
    EXPECT_EQ(s.Plano().unidades, QStringList({ "0003" }));

    // Only "Complementares": the cadastral page alone, no unit pages.
    s.Caixa(Capitulo::Complementares)->setChecked(true);
    s.ImprimirUls()->setChecked(false);
    const rpt::PlanoQuestionario p = s.Plano();
    EXPECT_TRUE(p.cadastral);
    EXPECT_FALSE(p.ab || p.c || p.c5e1 || p.e2g || p.h || p.obs || p.just || p.paginasUl || p.justUl);
}

TEST_F(Impressao, SingleUnitCompanyAndBlankFormDisableTheirBoxes)
{
    // With V0105 'F' there is a single unit. The unit group and chapter H turn off, and the plan
    // drops them.
    sql(QStringLiteral("update infempc set v0105 = 'F' where empresa = '11222333'"));
    {
        TFrmPrintCapPai s(dm->dbVexCom(), kRaiz, true);
        EXPECT_FALSE(s.Grupo(rpt::GrupoCapitulo::Unidade)->isEnabled());
        EXPECT_FALSE(s.Caixa(Capitulo::H)->isEnabled());
        EXPECT_FALSE(s.ImprimirUls()->isChecked());
        const rpt::PlanoQuestionario p = s.Plano();
        EXPECT_FALSE(p.h || p.paginasUl || p.justUl);
        EXPECT_TRUE(p.ab && p.just);
    }
    {
        // The blank form has an empty root and false. Its unit group stays on, but justifications
        // do not. Its one unit page is a single empty string in unidades.
        TFrmPrintCapPai s(dm->dbVexCom(), QString(), false);
        EXPECT_TRUE(s.Grupo(rpt::GrupoCapitulo::Unidade)->isEnabled());
        EXPECT_FALSE(s.Caixa(Capitulo::Justificativas)->isEnabled());
        EXPECT_FALSE(s.Caixa(Capitulo::UlJust)->isEnabled());
        const rpt::PlanoQuestionario p = s.Plano();
        EXPECT_TRUE(p.h && p.paginasUl);
        EXPECT_FALSE(p.just || p.justUl);
        EXPECT_EQ(p.unidades, QStringList({ QString() })) << "one blank unit page";
    }
}

TEST_F(Impressao, ReceiptIsRefusedWhileErrorsRemain)
{
    ASSERT_NE(abre(), nullptr);
    // The command is hidden in the menu; the recording window asks for it.
    emit janela->comandoPedido(Comando::ReciboDevolucao);
    // The printer message comes before the pending-errors warning, so the printer is checked
    // first. The "\r" is the line break of the stored text.
    EXPECT_EQ(ui.mensagens(),
        QStringList({ kSemImpressora,
            QStringLiteral(
                "Aviso!|Existem pendências para o Cnpj: 11222333\rNão foi possível imprimir o recibo!!") }));
    // The refusal opens no preview.
    EXPECT_TRUE(janelas.isEmpty());
}

// The unit inserted here gives the unit list something to show after the receipt.
TEST_F(Impressao, ReceiptWithoutOpenQuestionnairePreviewsReceiptThenUnitList)
{
    sql(QStringLiteral(
        "insert into inful (anopesq, empresa, ulalt, dvulalt) values ('2023', '11222333', '0002', '63')"));
    QString texto;
    aoMostrar = [&](QDialog& d) {
        if (auto* v = qobject_cast<JanelaVisualizacao*>(&d)) {
            v->show();
            vextest::capturaTela(v, QStringLiteral("visualizacao-recibo"));
            ui.respondeArquivo(arquivo(QStringLiteral("recibo"))); // ".pdf" is added
            EXPECT_TRUE(v->SalvarPdf());
            texto = textoPdf(arquivo(QStringLiteral("recibo.pdf")));
        }
        return true;
    };
    app->impressao().ReciboDevolucao(kRaiz);
    EXPECT_EQ(janelas, QStringList({ "JanelaVisualizacao" }));
    // indexOf gives -1 when a title is missing. A missing list title makes recibo < lista fail,
    // and a missing receipt title fails recibo >= 0.
    const qsizetype recibo = texto.indexOf(QStringLiteral("RECIBO DE DEVOLUÇÃO")),
                    lista = texto.indexOf(QStringLiteral("UL'S PRODUTIVAS"));
    EXPECT_TRUE(recibo >= 0 && recibo < lista) << qPrintable(texto);
    EXPECT_TRUE(texto.contains(QStringLiteral("0002-63")));
}

TEST_F(Impressao, ImprimirErrosPrintsTheCaptionsTheListShows)
{
    ASSERT_NE(abre(), nullptr);
    // Checking pending errors fills the error list that the panel prints.
    janela->Acao(Comando::VerificarPendencias)->trigger();
    PainelListaErros* painel = app->erros().Painel();
    ASSERT_TRUE(painel->AcaoImprimir()->isEnabled());
    const QStringList legendas = app->erros().Modelo().legendas();
    // At least two captions are needed for the order check to show anything.
    ASSERT_GE(legendas.size(), 2);
    QString texto;
    aoMostrar = [&](QDialog& d) {
        if (auto* v = qobject_cast<JanelaVisualizacao*>(&d)) {
            v->show();
            vextest::capturaTela(v, QStringLiteral("visualizacao-erros"));
            texto = salvaVisualizacao(*v, QStringLiteral("erros.pdf"));
        }
        return true;
    };
    // Messages from the check are cleared, so the first message recorded comes from printing.
    ui.limpa();
    painel->AcaoImprimir()->trigger();
    EXPECT_EQ(ui.mensagens().value(0), kSemImpressora);
    ASSERT_EQ(janelas, QStringList({ "JanelaVisualizacao" }));
    EXPECT_TRUE(texto.contains(QStringLiteral("RELATÓRIO DE ERROS")));
    // Captions in list order (the start of each; long ones wrap).
    qsizetype antes = texto.indexOf(QStringLiteral("Descrição dos Erros"));
    for (const QString& l : legendas) {
        const qsizetype aqui = texto.indexOf(l.left(20).trimmed(), antes + 1);
        EXPECT_GT(aqui, antes) << qPrintable(l);
        antes = aqui;
    }
}

TEST_F(Impressao, SummaryWindowShowsTheGridCopiesAndWritesTheSpreadsheet)
{
    // The rows give one unit, 0002-63, with V0194 12 and V0195 3456.5, on a company with several
    // units.
    sql(QStringLiteral("update infempc set v0105 = 'T' where empresa = '11222333'"));
    sql(QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, v0194, v0195) "
                       "values ('2023', '11222333', '0002', '63', 12, 3456.5)"));
    sql(QStringLiteral("update infregc set v0107 = 2 where empresa = '11222333'"));
    ASSERT_NE(abre(), nullptr);
    // Without this permission, the summary command would not run.
    janela->DefineResumoPermitido(true);
    bool visualizou = false;
    aoMostrar = [&](QDialog& d) {
        // The preview here comes from btnImprime further down. It is only recorded.
        if (qobject_cast<JanelaVisualizacao*>(&d)) {
            visualizou = true;
            return true;
        }
        auto* r = qobject_cast<TfrmResumoUl*>(&d);
        EXPECT_NE(r, nullptr);
        if (!r)
            return false;
        r->show();
        vextest::capturaTela(r, QStringLiteral("resumo-uls"));
        QTableWidget* g = r->Grade();
        EXPECT_EQ(g->rowCount(), 3 + 3); // headers, the unit, totals, company
        EXPECT_EQ(g->item(0, 5)->text(), QStringLiteral("Pessoal"));
        EXPECT_TRUE(g->item(0, 5)->font().bold());
        EXPECT_EQ(g->item(3, 0)->text(), QStringLiteral("0002-63"));
        // V0195's 3456.5 appears as "3.456,50", with a dot for thousands and a comma for decimals.
        EXPECT_EQ(g->item(3, 6)->text(), QStringLiteral("3.456,50"));
        EXPECT_EQ(g->item(4, 0)->text(), QStringLiteral("TOTAL UL's"));
        EXPECT_EQ(g->item(5, 0)->text(), QStringLiteral("EMPRESA"));
        EXPECT_EQ(r->Rotulo("lblTotalUls")->text(), QStringLiteral("TOTAL DE UL´s: 3"));
        EXPECT_EQ(r->Rotulo("lblCNPJ")->text(), kRaiz);

        ui.limpa();
        r->Botao("btnClipboard")->click();
        EXPECT_EQ(ui.mensagens(),
            QStringList({ QStringLiteral("Informação!|Relatório enviado para a Área de Transferência.\r"
                                         "Pressione CTRL+V para colar.") }));
        const QString copiado = QApplication::clipboard()->text();
        // The copied text starts with a rule of 62 dashes, the year, and another rule.
        const QString tracos(62, QLatin1Char('-'));
        EXPECT_TRUE(copiado.startsWith(tracos + QStringLiteral("\n2023\n") + tracos))
            << qPrintable(copiado.left(80));
        EXPECT_TRUE(copiado.contains(QStringLiteral("0002-63\t")));

        // An empty answer is the cancelled chooser. CopiaExcel then returns false.
        ui.respondeArquivo(QString()); // cancelled: nothing written
        EXPECT_FALSE(r->CopiaExcel());
        ui.respondeArquivo(arquivo(QStringLiteral("resumo")));
        EXPECT_TRUE(r->CopiaExcel());
        EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("resumo.xlsx"))));

        r->Botao("btnImprime")->click();
        return true;
    };
    janela->Acao(Comando::ResumoUls)->trigger();
    // The summary window is shown first. Its print button then opens the preview from inside it.
    EXPECT_EQ(janelas, QStringList({ "frmResumoUl", "JanelaVisualizacao" }));
    EXPECT_TRUE(visualizou);
}

} // namespace
