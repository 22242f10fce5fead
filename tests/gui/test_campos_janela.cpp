// The questionnaire's data fields inside vexcom's real main window (frame,
// MDI area, navigator, 1366x768): every edit of a single-line field reaches
// its dataset field and the totals, also through the context menu; pastes of
// formatted numbers; the largest values shown whole; Ctrl+V in a memo.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/company/Cadastro.h"
#include "core/company/CapitulosVexCom.h"
#include "core/company/TdmForm.h"
#include "gui/common/LimiteDigitos.h"
#include "gui/common/TClipBoardKORV.h"
#include "gui/company/AplicacaoVexCom.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"
#include "gui/company/telas/DefinicoesEco.h"
#include "support/PastaInstalada.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace vex;

namespace
{

class CamposNaJanela : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
        RegisterSysId(QStringLiteral("#PC"));
        ASSERT_TRUE(pasta.ok());
        db = pasta.abre(QStringLiteral("apoio-campos"));
        janela = std::make_unique<TfrmVexInfC>(ui, pasta.pasta());
        dm = std::make_unique<TdmForm>(*janela, ui);
        ASSERT_TRUE(dm->cria(pasta.pasta())) << qPrintable(dm->erroCriacao());
        app = std::make_unique<AplicacaoVexCom>(*janela, *dm, ui);
        janela->resize(1366, 768);
        janela->show();
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    void TearDown() override
    {
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
        app->questionario().EncerraPrograma();
        app.reset();
        dm.reset();
        janela.reset();
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
    }

    void abre()
    {
        if (valor(QStringLiteral("select count(*) from infcadc")) == QLatin1String("0")) {
            ASSERT_EQ(
                CriaEmpresa(*dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
                QString());
        }
        nav = app->questionario().AbreNavegador(QStringLiteral("11222333"));
        ASSERT_NE(nav, nullptr);
        QApplication::processEvents();
        ui.limpa();
    }
    void capitulo(int linha)
    {
        ASSERT_TRUE(nav->AbreCapitulo(linha)) << linha;
        QApplication::processEvents();
    }
    template <class T = QLineEdit> T* campo(const QString& nome)
    {
        return nav && nav->TelaAtual() ? nav->TelaAtual()->findChild<T*>(nome) : nullptr;
    }
    // Runs an entry of the field's context menu as the user does: the field
    // has the focus, the menu pops up over it, the entry is clicked.
    void menu(QWidget* w, const QString& entrada)
    {
        ASSERT_NE(w, nullptr);
        w->setFocus();
        emit w->customContextMenuRequested(QPoint(4, 4));
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(m, nullptr) << "no context menu";
        QAction* acao = nullptr;
        for (QAction* a : m->actions())
            if (a->text() == entrada)
                acao = a;
        ASSERT_NE(acao, nullptr) << qPrintable(entrada);
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(acao).center());
        QApplication::processEvents();
        // The offscreen platform leaves no window active when a pop-up closes.
        janela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    void sai() { nav->Roteiro()->setFocus(); }
    void sql(const QString& s)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(s)) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
    }
    QString emp(const char* c) { return dm->qryEmp.campo(QString::fromLatin1(c)).texto(); }
    QString valor(const QString& s)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(s)) << qPrintable(q.lastError().text());
        return q.next() ? q.value(0).toString() : QStringLiteral("<nenhuma>");
    }

    vextest::PastaInstalada pasta;
    QSqlDatabase db;
    InteracaoGravada ui;
    std::unique_ptr<TfrmVexInfC> janela;
    std::unique_ptr<TdmForm> dm;
    std::unique_ptr<AplicacaoVexCom> app;
    TmcFormVex* nav = nullptr;
};

// The part of e where its text is drawn (frame, style margins and the
// edit's own 2-pixel margins taken off).
int larguraDoTexto(QLineEdit* e)
{
    QStyleOptionFrame op;
    op.initFrom(e);
    op.rect = e->rect();
    op.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &op, e) : 0;
    op.midLineWidth = 0;
    op.state |= QStyle::State_Sunken;
    op.features = QStyleOptionFrame::None;
    const QRect area = e->style()->subElementRect(QStyle::SE_LineEditContents, &op, e);
    return area.width() - e->textMargins().left() - e->textMargins().right() - 2 * 2;
}

} // namespace

// "Colar", "Excluir", "Recortar" and "Desfazer" of the context menu change a
// numeric item as typing does: the field and the chapter's total follow at
// once, leaving the field keeps the value, and so does reopening the
// questionnaire.
TEST_F(CamposNaJanela, ContextMenuEditsReachTheFieldAndTheTotals)
{
    abre();
    capitulo(9); // B1: 014 + 015 + 016 - 017 ... = 020
    QClipboard* clip = QGuiApplication::clipboard();
    auto* v14 = campo(QStringLiteral("dbc0B1V0014"));
    auto* v15 = campo(QStringLiteral("dbc0B1V0015"));
    ASSERT_NE(v14, nullptr);
    ASSERT_NE(v15, nullptr);

    struct Passo {
        QLineEdit* campo;
        QString entrada;
        QString area; // clipboard text before the entry ("" leaves it)
        QString v14, v15, v20; // stored afterwards
    };
    const Passo passos[] = {
        { v14, QStringLiteral("Colar"), QStringLiteral("1234"), "1234", "", "1234" },
        { v15, QStringLiteral("Colar"), QStringLiteral("500"), "1234", "500", "1734" },
        { v14, QStringLiteral("Excluir"), {}, "", "500", "500" },
        { v14, QStringLiteral("Desfazer"), {}, "1234", "500", "1734" },
        { v15, QStringLiteral("Recortar"), {}, "1234", "", "1234" },
        { v14, QStringLiteral("Colar"), {}, "500", "", "500" }, // what "Recortar" took
    };
    for (const Passo& p : passos) {
        if (!p.area.isEmpty())
            clip->setText(p.area);
        menu(p.campo, p.entrada);
        const QString quando = p.campo->objectName() + QLatin1Char(' ') + p.entrada;
        EXPECT_EQ(emp("V0014"), p.v14) << qPrintable(quando);
        EXPECT_EQ(emp("V0015"), p.v15) << qPrintable(quando);
        EXPECT_EQ(emp("V0020"), p.v20) << qPrintable(quando);
        sai();
        EXPECT_EQ(emp("V0014"), p.v14) << "after leaving, " << qPrintable(quando);
    }
    EXPECT_EQ(campo(QStringLiteral("dbc0B1V0020"))->text(), QStringLiteral("500"));
    EXPECT_EQ(ui.mensagens(), QStringList());

    ASSERT_TRUE(app->questionario().FecharQuestionario());
    EXPECT_EQ(
        valor(QStringLiteral("select v0014 || '/' || coalesce(v0015, '-') || '/' || v0020 from infempc"))
            .remove(QStringLiteral(".0")),
        QStringLiteral("500/-/500"));
    abre();
    capitulo(9);
    EXPECT_EQ(campo(QStringLiteral("dbc0B1V0014"))->text(), QStringLiteral("500"));
    EXPECT_EQ(campo(QStringLiteral("dbc0B1V0020"))->text(), QStringLiteral("500"));
}

// A read-only total gets nothing from "Colar" or "Excluir".
TEST_F(CamposNaJanela, ContextMenuLeavesTotalsAlone)
{
    abre();
    capitulo(9);
    QLineEdit* v14 = campo(QStringLiteral("dbc0B1V0014"));
    v14->setFocus();
    QTest::keyClicks(v14, QStringLiteral("70"));
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    QLineEdit* total = campo(QStringLiteral("dbc0B1V0020"));
    for (const QString& entrada : { QStringLiteral("Colar"), QStringLiteral("Excluir") }) {
        menu(total, entrada);
        EXPECT_EQ(emp("V0020"), QStringLiteral("70")) << qPrintable(entrada);
        EXPECT_EQ(total->text(), QStringLiteral("70")) << qPrintable(entrada);
    }
}

// A paste into a digits-only field drops the separators of a formatted
// number before the field's length counts; a letter still ends the paste
// with the digits-only warning.
TEST_F(CamposNaJanela, PastingAFormattedNumberKeepsItsDigits)
{
    abre();
    struct Caso {
        int linha;
        const char* nome;
        const char* coluna;
        QString colado, guardado;
        QStringList mensagens;
    };
    const Caso casos[] = {
        { 3, "dbc03ACEPEMPALT", "CEPEMPALT", "01310-100", "01310100", {} },
        { 5, "dbc004RAIZLIG1", "RAIZLIG1", "11.222.333/0001-81", "11222333", {} },
        { 9, "dbc0B1V0014", "V0014", "1.234.567.890", "1234567890", {} },
        { 9, "dbc0B1V0015", "V0015", "12a34", "12", { QStringLiteral("Aviso!|Digite somente números.") } },
    };
    for (const Caso& c : casos) {
        capitulo(c.linha);
        ui.limpa();
        QGuiApplication::clipboard()->setText(c.colado);
        menu(campo(QString::fromLatin1(c.nome)), QStringLiteral("Colar"));
        sai();
        const DatasetBase& ds = c.linha == 9 ? static_cast<DatasetBase&>(dm->qryEmp) : dm->qryCad;
        EXPECT_EQ(ds.campo(QString::fromLatin1(c.coluna)).texto(), c.guardado) << c.nome;
        EXPECT_EQ(ui.mensagens(), c.mensagens) << c.nome;
    }
}

// At 1366x768 every value field of the economic chapters shows its largest
// value whole, and so do the totals over them: nothing cut, nothing wider
// than its edit, no edit beyond the visible width of the screen.
TEST_F(CamposNaJanela, TheLargestValuesShowWhole)
{
    // A company of several units with one productive unit: chapters H and K show.
    sql(QStringLiteral("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, uful, ulunica, ulunicaold, "
                       "ulnovanova) values ('11222333','0002','11','0','1','35','0','0','0')"));
    abre();
    sql(QStringLiteral("update infempc set v0105 = 'T', v0098 = 'F'"));
    dm->qryEmp.cancela();
    dm->qryEmp.atualiza();
    dm->qryEmp.edita();
    QList<int> linhas;
    for (const DefTelaEconomica& d : telasEconomicas())
        linhas << vexcom::LinhaDoCodigo(QString::fromLatin1(d.id));
    linhas << 25 << 30; // chapter H, the unit's chapter K
    capitulo(27);
    for (int linha : linhas) {
        capitulo(linha);
        QWidget* tela = nav->TelaAtual();
        QList<QLineEdit*> valores;
        for (QLineEdit* e : tela->findChildren<QLineEdit*>())
            if (e->isVisibleTo(tela) && (e->alignment() & Qt::AlignRight))
                valores << e;
        ASSERT_FALSE(valores.isEmpty()) << linha;
        for (QLineEdit* e : std::as_const(valores)) {
            auto* limite = qobject_cast<const LimiteDigitos*>(e->validator());
            if (e->isReadOnly() || !e->isEnabled() || !limite)
                continue;
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QString(limite->maximo(), QLatin1Char('9')));
        }
        sai();
        QApplication::processEvents();
        QScrollArea* area = nullptr;
        for (QWidget* w = tela->parentWidget(); w && !area; w = w->parentWidget())
            area = qobject_cast<QScrollArea*>(w);
        ASSERT_NE(area, nullptr);
        const DatasetBase& ds = linha == 25 ? static_cast<DatasetBase&>(dm->qryReg)
            : linha == 30                   ? static_cast<DatasetBase&>(dm->qryUL)
                                            : dm->qryEmp;
        for (QLineEdit* e : std::as_const(valores)) {
            const QString nome = e->objectName();
            const QString coluna = e->property(PropriedadeCampo).toString();
            if (!coluna.isEmpty()) {
                EXPECT_EQ(e->text(), ds.campo(coluna).textoExibicao()) << qPrintable(nome);
            }
            EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), larguraDoTexto(e))
                << qPrintable(nome) << " \"" << qPrintable(e->text()) << '"';
            const int direita = e->mapTo(area->viewport(), QPoint(e->width(), 0)).x();
            EXPECT_LE(direita, area->viewport()->width()) << qPrintable(nome);
        }
    }
    // The largest money answer and a total over several of them, as typed.
    EXPECT_EQ(dm->qryUL.campo(QStringLiteral("V0195")).textoExibicao(), QStringLiteral("999.999.999.999"));
    EXPECT_EQ(emp("V0020"), QStringLiteral("-999999999999"));
    EXPECT_EQ(ui.mensagens(), QStringList());
}

// Ctrl+V in a memo with the clipboard rule installed: whatever the
// clipboard holds (text copied by the program's own "Copiar", text from
// elsewhere, nothing), the memo gets nothing, the program goes on and the
// screen's answers stay; the clipboard ends empty.
TEST_F(CamposNaJanela, CtrlVInAMemoPastesNothingAndLosesNothing)
{
    abre();
    for (int linha : { 26, 7 }) {
        capitulo(linha);
        if (linha == 7) {
            // Chapter A has no memo: the general remarks again, after another screen.
            capitulo(26);
        }
        auto* memo = campo<QPlainTextEdit>(QStringLiteral("dbcObsOBSGERAL"));
        ASSERT_NE(memo, nullptr);
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("Obra em andamento"));
        ASSERT_EQ(dm->qryReg.campo(QStringLiteral("OBSGERAL")).texto(), QStringLiteral("Obra em andamento"));

        menu(memo, QStringLiteral("Copiar"));
        ASSERT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Obra em andamento"));
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Obra em andamento"));

        QGuiApplication::clipboard()->setText(QStringLiteral(" e mais"));
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Obra em andamento"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(dm->qryReg.campo(QStringLiteral("OBSGERAL")).texto(), QStringLiteral("Obra em andamento"));
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
    }
    EXPECT_EQ(ui.mensagens(), QStringList());
}
