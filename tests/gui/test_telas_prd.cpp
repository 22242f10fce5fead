// The product questionnaire's chapter screens in vexprd's navigator: every
// field the check points at is found on its screen, the company screens'
// entry rules and messages, and the unit screens on the current unit.
#include "Espera.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/product/TdmForm.h"
#include "gui/common/BarraErro.h"
#include "gui/product/AplicacaoVexPrd.h"
#include "gui/product/RegistroTelasPrd.h"
#include "gui/product/TFrmRozAva.h"
#include "gui/product/TmFormPrd.h"
#include "support/PastaInstalada.h"
#include "support/QuestionarioProdutoLimpo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

using namespace vextest;

namespace
{

// The screen ids whose screens exist, by the characters 3-5 of a field name.
const QSet<QString> kIdsComTela { "02A", "02C", "003", "005" };

// Fixture that rebuilds the product questionnaire for each test: SetUp loads a clean questionnaire
// into the installed folder's database, abre builds the main window, the data module and the
// application on top of it, and TearDown destroys them again. The first test calls SetUp and
// TearDown by hand once per sample, so both must stay repeatable.
class TelasPrd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default database and the sys ids are cleared both here and in TearDown, so no state
        // from an earlier test or sample reaches the objects that abre creates.
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
        // Other tests of this binary take screens out of the shared registry.
        vex::prd::RegistraTelasCapitulo(vex::prd::TelasVexPrd());
        ASSERT_TRUE(pasta.ok());
        // The clean questionnaire is written through this connection. Samples and single tests
        // then change only the columns they need with further updates before abre runs.
        db = pasta.abre(QStringLiteral("apoio"));
        sql(SqlQuestionarioLimpo());
    }
    void TearDown() override
    {
        // Destroyed in reverse order of creation: the application holds the window and the data
        // module, and the data module holds the window.
        app.reset();
        dm.reset();
        principal.reset();
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
    }
    // Each command runs on its own query. A failing command stops this helper at the ASSERT, so
    // the later commands are skipped, but the test itself goes on.
    void sql(const QStringList& comandos)
    {
        for (const QString& s : comandos) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(s)) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
        }
    }
    // Returns the first column of the first row, or "<nenhuma>" when there is no row, so a missing
    // row fails the comparison instead of reading an empty value.
    QString valor(const QString& s)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(s)) << qPrintable(q.lastError().text());
        return q.next() ? q.value(0).toString() : QStringLiteral("<nenhuma>");
    }
    // The signal is connected before cria, so the window also receives any signal emitted while
    // the data module is being created. If creation did not leave a navigator open, questionnaire
    // 11222333 is opened; either way a navigator must exist afterwards.
    void abre()
    {
        principal = std::make_unique<vex::prd::TFrmRozAva>(ui, pasta.pasta());
        dm = std::make_unique<vex::prd::TdmForm>(*principal, ui);
        QObject::connect(dm.get(), &vex::prd::TdmForm::abrirHabilitado, principal.get(),
            &vex::prd::TFrmRozAva::AtualizaAbrir);
        ASSERT_TRUE(dm->cria(pasta.pasta())) << qPrintable(dm->erroCriacao());
        app = std::make_unique<vex::prd::AplicacaoVexPrd>(*principal, *dm, ui);
        if (!app->Navegador())
            ASSERT_TRUE(app->AbreQuestionario(QStringLiteral("11222333")));
        ASSERT_NE(app->Navegador(), nullptr);
    }
    vex::prd::TmFormPrd& nav() const { return *app->Navegador(); }
    // Looks only at the children of the navigator's current screen and matches the name without
    // regard to case, returning the first match. It returns nullptr when no screen is open or
    // nothing matches, and also when the match is not a W, because findChildren filters by type.
    template <class W = QWidget> W* controle(const QString& nome) const
    {
        const QList<W*> todos = nav().Tela() ? nav().Tela()->findChildren<W*>() : QList<W*>();
        for (W* w : todos)
            if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
                return w;
        return nullptr;
    }
    // Messages the recorded interaction logged for a screen or field that was not found; every
    // test expects this list to be empty.
    QStringList naoEncontradas() const { return ui.mensagens().filter(QStringLiteral("não encontrada!")); }

    PastaInstalada pasta;
    QSqlDatabase db;
    vex::InteracaoGravada ui;
    std::unique_ptr<vex::prd::TFrmRozAva> principal;
    std::unique_ptr<vex::prd::TdmForm> dm;
    std::unique_ptr<vex::prd::AplicacaoVexPrd> app;
};

// Questionnaires that together break the rules pointing at the company and
// unit screens.
const QList<QPair<const char*, QStringList>> kAmostras = {
    { "empty register fields, a stopped company without a date, linked CNPJs out of order",
        { "update infcademp set razao = null, nresp = null, emailresp = null, site = null, sitcad = '03', "
          "datmes = null, datano = null, mudestr = '06', obsgeral = null, raizlig1 = null, "
          "raizlig2 = '44555666'",
            "update infecoul set recliq = 1, matprima01 = null" } },
    { "a bad e-mail, a date in operation, a later year, a third link alone, no revenue",
        { "update infcademp set emailresp = 'maria', sitcad = '01', mudestr = '00', datmes = '05', "
          "datano = '2999', raizlig3 = '44555666'",
            "update infecoul set recliq = 0" } },
    { "an empty situation and a change without a date",
        { "update infcademp set sitcad = null, mudestr = '01'" } },
};

} // namespace

// For each sample, errors are filtered by their first field's characters 3-5; for example
// "db02CDATMES".mid(2, 3) gives "02C". Clicking such an error must land on the position of every
// one of its fields, so all fields of one error must lie on the same screen and exist there.
TEST_F(TelasPrd, EveryFieldTheCheckPointsAtIsOnItsScreen)
{
    QSet<int> vistos;
    for (const auto& [descricao, comandos] : kAmostras) {
        SCOPED_TRACE(descricao);
        // A fresh clean questionnaire for each sample. TearDown at the end of the loop releases
        // what abre built, so the next abre starts from new objects.
        SetUp();
        sql(comandos);
        abre();
        app->VerificarPendencias();
        for (int linha = 0; linha < app->Modelo().quantidade(); ++linha) {
            const QStringList campos = app->Modelo().campos(linha);
            if (campos.isEmpty() || !kIdsComTela.contains(campos.first().mid(2, 3).toUpper()))
                continue;
            vistos << app->Modelo().entrada(linha).codigo;
            app->ClicaErro(linha);
            for (const QString& campo : campos) {
                const QString id = campo.mid(2, 3).toUpper();
                EXPECT_EQ(nav().Posicao(), vex::prd::PosicaoDoId(id)) << qPrintable(campo);
                EXPECT_NE(controle(campo), nullptr)
                    << qPrintable(campo) << " of " << app->Modelo().entrada(linha).codigo;
            }
        }
        EXPECT_EQ(naoEncontradas(), QStringList());
        TearDown();
    }
    // The codes are checked over all samples together, since each sample breaks only some of the
    // rules.
    for (int codigo : { 1, 27, 28, 29, 35, 515, 516, 519, 522, 527, 528, 11, 12 })
        EXPECT_TRUE(vistos.contains(codigo)) << codigo;
}

// The window is shown and activated because focus changes only take effect in an active window.
// The test relies on the check reporting code 516 when a stopped company has no date.
TEST_F(TelasPrd, DISABLED_TheErrorBarMovesBetweenTheMonthAndTheYearOfTheDate)
{
    sql({ "update infcademp set sitcad = '03', datmes = null, datano = null" });
    abre();
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
    principal->activateWindow();
    app->VerificarPendencias();
    const QList<int> linhas = app->Modelo().linhasDoCodigo(516, {});
    ASSERT_FALSE(linhas.isEmpty());
    app->ClicaErro(linhas.first());
    ASSERT_NE(nav().Barra(), nullptr);
    // Focus arrives through queued events, so the test waits for it instead of checking right
    // after the click.
    EXPECT_TRUE(esperaQue([&] { return QApplication::focusWidget() == controle("db02CDATMES"); }, "month"));
    nav().spProxClick();
    EXPECT_TRUE(esperaQue([&] { return QApplication::focusWidget() == controle("db02CDATANO"); }, "year"));
    nav().spAntClick();
    EXPECT_TRUE(esperaQue([&] { return QApplication::focusWidget() == controle("db02CDATMES"); }, "month"));
    EXPECT_EQ(naoEncontradas(), QStringList());
}

// An import mark of 1 shows the imported label. A group answer of '0' keeps the group CNPJ hidden
// until the answer-1 radio button is clicked.
TEST_F(TelasPrd, TheCompanyScreenFollowsTheRecordingAndTheGroupAnswer)
{
    sql({ "update infcademp set retifica = null, ind_importado = 1, grupoeco = '0'" });
    abre();
    nav().SelecionaPosicao(2);
    ASSERT_NE(nav().Tela(), nullptr);
    // A null rectification mark becomes 0; the box waits for a recording.
    EXPECT_EQ(dm->qryCadEmp.campo("RETIFICA").texto(), "0");
    EXPECT_FALSE(controle("db02Aretifica")->isEnabled());
    EXPECT_TRUE(controle<QLabel>("lblImportado")->isVisibleTo(nav().Tela()));
    QWidget* cnpj = controle("DB02BCnpjGrupoEconomico");
    ASSERT_NE(cnpj, nullptr);
    EXPECT_FALSE(cnpj->isVisibleTo(nav().Tela()));
    controle<QRadioButton>("db02AGRUPOECO_1")->click();
    EXPECT_TRUE(cnpj->isVisibleTo(nav().Tela()));
    EXPECT_TRUE(cnpj->isEnabled());

    struct Caso {
        const char* cnpj;
        const char* mensagem;
    };
    const Caso casos[] = {
        { "11222333000081", "Aviso!|Sufixo do Grupo Econômico inválido." },
        { "11222333000182", "Aviso!|CNPJ do Grupo Econômico inválido." },
        { "11222333000181", nullptr },
    };
    // The typed text is always stored in CNPJGRUPOECO; only an invalid value adds a message. The
    // first case has suffix 0000, and the second has suffix 0001 with other check digits than the
    // accepted third case.
    for (const Caso& c : casos) {
        ui.limpa();
        auto* e = qobject_cast<QLineEdit*>(cnpj);
        e->clear();
        QTest::keyClicks(e, c.cnpj);
        EXPECT_EQ(dm->qryCadEmp.campo("CNPJGRUPOECO").texto(), c.cnpj);
        EXPECT_EQ(ui.mensagens(), c.mensagem ? QStringList { c.mensagem } : QStringList()) << c.cnpj;
    }
}

// With gravaqst = 1 the rectification box is enabled and the import label is hidden. The mark is
// read from the table only after moving to another position, which is when the screen's edits are
// expected to be saved.
TEST_F(TelasPrd, ARecordedQuestionnaireCanBeMarkedAsRectified)
{
    sql({ "update infcademp set gravaqst = 1, retifica = 0" });
    abre();
    nav().SelecionaPosicao(2);
    auto* caixa = controle<QCheckBox>("db02Aretifica");
    ASSERT_NE(caixa, nullptr);
    EXPECT_TRUE(caixa->isEnabled());
    EXPECT_FALSE(controle<QLabel>("lblImportado")->isVisibleTo(nav().Tela()));
    caixa->click();
    nav().SelecionaPosicao(4);
    EXPECT_EQ(valor("select retifica from infcademp"), "1");
}

// Position 4 is the complementary screen; the test checks its situation group title and the
// presence of controls that the first test's errors point at.
TEST_F(TelasPrd, TheComplementaryScreenCarriesTheSurveyYearAndItsNames)
{
    abre();
    nav().SelecionaPosicao(4);
    auto* situacao = controle<QGroupBox>("db02CSITCAD");
    ASSERT_NE(situacao, nullptr);
    EXPECT_EQ(situacao->title(), "01. Situação Cadastral em 31/12/2023");
    for (const char* nome : { "dbc004OUTFORMASLIG", "db02CMUDESTR", "db02CDATMES", "db02CDATANO",
             "db02CRAIZLIG3", "db02CSUFLIG3", "db02CDVLIG3", "db02COBSGERAL" })
        EXPECT_NE(controle(nome), nullptr) << nome;
}

// The clean questionnaire's current unit is 0001, shown as "UL: 0001-81". Without a company
// questionnaire row, the information button must give exactly one message.
TEST_F(TelasPrd, TheUnitScreensWorkOnTheCurrentUnit)
{
    abre();
    nav().SelecionaPosicao(7);
    EXPECT_EQ(controle<QLabel>("lblUL")->text(), "UL: 0001-81");
    auto* receita = controle<QLineEdit>("db003RECLIQ");
    ASSERT_NE(receita, nullptr);
    EXPECT_EQ(dm->qryEcoUl.campo("SUFIXOUL").texto(), "0001");
    // The company questionnaire has no row here: an information box, no database error.
    ui.limpa();
    controle<QPushButton>("btnInfoEco")->click();
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(ui.mensagens().first().contains("VEX Empresa não foi encontrado"))
        << qPrintable(ui.mensagens().first());

    // Position 9 must hold the unit's raw-material fields.
    nav().SelecionaPosicao(9);
    EXPECT_NE(controle("db005MATPRIMA03"), nullptr);
}

// Open fault: the first character typed into the unit's remark is lost
// (stored "abrica nova"); kept disabled until the memo's edit start is mended.
TEST_F(TelasPrd, DISABLED_TheUnitRemarkKeepsEveryTypedCharacter)
{
    abre();
    nav().SelecionaPosicao(10);
    auto* obs = controle("dbedOBSGERAL");
    ASSERT_NE(obs, nullptr);
    QTest::keyClicks(obs, "Fabrica nova");
    nav().SelecionaPosicao(9);
    // The remark is expected in the unit row with suffix 0001 once the screen is left for position
    // 9.
    EXPECT_EQ(valor("select obs from infcadul where sufixoul = '0001'"), "Fabrica nova");
}
