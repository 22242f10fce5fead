// The CNPJ registration dialog: digits-only typing with its messages, the
// search of the root, the check digits, OK's refusals and the creation of
// the company's rows through the dialog.
#include "AmbienteVexCom.h"
#include "core/company/CapituloH.h"
#include "gui/common/TfrmNovoCNPJ.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace vex;
using vextest::aviso;
using vextest::erro;

namespace
{

// Drives the CNPJ registration dialog TfrmNovoCNPJ through key events, pastes and direct calls to
// Confirma, then checks its status text, OK button, focus, recorded messages and the database rows
// it writes. Each test gets a newly built, shown and active dialog over the environment inherited
// from AmbienteVexCom, whose cadastro, principal, ui, sql, valor and unidade the tests use.
// digitaCnpj types the three parts so every typing rule and search runs, while preenche sets them
// silently to reach states that typing would refuse. Messages are compared as the whole list
// ui.mensagens() holds, so the step under test is usually preceded by ui.limpa(). Pergunta is the
// exact confirmation text OK shows before a company is created.
const QString Pergunta
    = QStringLiteral("Confirmação!|Caso tenha arquivado o questionário do ano de 2022 poderá "
                     "recuperar as informações cadastrais. Deseja recuperar?");

class NovoCnpj : public vextest::AmbienteVexCom
{
protected:
    // The base set-up must come first because the dialog is constructed from its cadastro,
    // principal and ui; the dialog is then shown and activated so focus changes and key events
    // reach its edits.
    void SetUp() override
    {
        AmbienteVexCom::SetUp();
        dialogo = std::make_unique<TfrmNovoCNPJ>(*cadastro, principal, ui);
        dialogo->show();
        dialogo->activateWindow();
        // Asserting here ends the test if the window never becomes active, since the focus checks
        // compare against QApplication::focusWidget().
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    }
    // The dialog is destroyed before the base tear-down, so it never outlives the objects it was
    // constructed with.
    void TearDown() override
    {
        dialogo.reset();
        AmbienteVexCom::TearDown();
    }
    // Sets the three parts without running the typing rules.
    void preenche(const QString& raiz, const QString& sufixo, const QString& dv)
    {
        // Each edit gets its own QSignalBlocker for one iteration, so setText emits no change
        // signal: no filtering, root search or check-digit validation runs and no message is
        // recorded. Tests use this to put, for example, a three-digit suffix straight into the
        // field.
        for (auto [e, t] : { std::pair { dialogo->EditRaiz(), raiz }, { dialogo->EditSufixo(), sufixo },
                 { dialogo->EditDv(), dv } }) {
            QSignalBlocker b(e);
            e->setText(t);
        }
    }
    // Types each part in order through key events, as a user would: the root first, since
    // completing it runs the search and moves focus on to the suffix.
    void digitaCnpj(const QString& raiz, const QString& sufixo, const QString& dv)
    {
        QTest::keyClicks(dialogo->EditRaiz(), raiz);
        QTest::keyClicks(dialogo->EditSufixo(), sufixo);
        QTest::keyClicks(dialogo->EditDv(), dv);
    }

    // Rebuilt for every test by SetUp and released by TearDown.
    std::unique_ptr<TfrmNovoCNPJ> dialogo;
};

} // namespace

TEST_F(NovoCnpj, EachPartTakesOnlyDigitsAndNamesItselfWhenRefusing)
{
    // One row per part: the edit's accessor, what is typed, the text that should remain and the
    // error each refused character raises.
    struct Caso {
        const char* nome;
        // A pointer to the const accessor, called through ->* on the dialog so one loop body
        // serves all three edits.
        QLineEdit* (TfrmNovoCNPJ::*edit)() const;
        QString digitado;
        QString texto;
        QString mensagem;
    };
    // In the root row '12a3 ' keeps '123', refusing 'a' and the space; the dv row refuses both of
    // its characters and leaves the edit empty.
    const Caso casos[] = {
        { "raiz", &TfrmNovoCNPJ::EditRaiz, QStringLiteral("12a3 "), QStringLiteral("123"),
            QStringLiteral("Raiz deve ser numérica!") },
        { "sufixo", &TfrmNovoCNPJ::EditSufixo, QStringLiteral("0.1"), QStringLiteral("01"),
            QStringLiteral("Sufixo deve ser numérico!") },
        { "dv", &TfrmNovoCNPJ::EditDv, QStringLiteral("x-"), QString(),
            QStringLiteral("Dv deve ser numérico!") },
    };
    for (const Caso& c : casos) {
        // Cleared per case so the message list holds only this part's refusals.
        ui.limpa();
        QLineEdit* e = (dialogo.get()->*c.edit)();
        // Starts from an empty edit so the expected text is only what this case typed.
        e->clear();
        QTest::keyClicks(e, c.digitado);
        EXPECT_EQ(e->text(), c.texto) << c.nome;
        // One message per refused character: for the root, 5 typed minus 3 kept gives 2 identical
        // errors.
        const int refusals = c.digitado.size() - c.texto.size();
        QStringList esperadas;
        for (int i = 0; i < refusals; ++i)
            esperadas << erro(c.mensagem);
        EXPECT_EQ(ui.mensagens(), esperadas) << c.nome;
    }
    // Backspace is a key of its own, not a refused character.
    ui.limpa();
    // The root still holds '123' from the first case, so Backspace leaves '12' and records
    // nothing.
    QTest::keyClick(dialogo->EditRaiz(), Qt::Key_Backspace);
    EXPECT_EQ(dialogo->EditRaiz()->text(), QStringLiteral("12"));
    EXPECT_TRUE(ui.mensagens().isEmpty());
    // A paste is cleaned of whatever is not a digit.
    dialogo->EditRaiz()->clear();
    // insert() adds the text in one step with no key events, yet the separators are still dropped.
    dialogo->EditRaiz()->insert(QStringLiteral("11.22"));
    EXPECT_EQ(dialogo->EditRaiz()->text(), QStringLiteral("1122"));
}

TEST_F(NovoCnpj, ANewRootIsSearchedAndLetsTheRestBeTyped)
{
    // A fresh dialog waits for the root with OK disabled.
    EXPECT_EQ(dialogo->Status()->text(), QStringLiteral("Aguardando CNPJ..."));
    EXPECT_FALSE(dialogo->BotaoOk()->isEnabled());
    // Eight digits complete the root; with no matching row the status becomes 'Nada Feito', OK is
    // enabled and focus jumps to the suffix on its own.
    QTest::keyClicks(dialogo->EditRaiz(), QStringLiteral("11222333"));
    EXPECT_EQ(dialogo->Status()->text(), QStringLiteral("Nada Feito"));
    EXPECT_TRUE(dialogo->BotaoOk()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), dialogo->EditSufixo());
}

// A formatted CNPJ pasted into a part loses its separators before the part's
// length counts, so the part keeps its first digits.
TEST_F(NovoCnpj, APastedFormattedCnpjKeepsTheDigitsOfEachPart)
{
    // Each row pastes from the clipboard into one part; for the suffix '/0001-81' cleans to
    // '000181' and the four-digit part keeps '0001'.
    const struct {
        QLineEdit* (TfrmNovoCNPJ::*edit)() const;
        QString colado, texto;
    } casos[] = {
        { &TfrmNovoCNPJ::EditRaiz, QStringLiteral("11.222.333/0001-81"), QStringLiteral("11222333") },
        { &TfrmNovoCNPJ::EditSufixo, QStringLiteral("/0001-81"), QStringLiteral("0001") },
        { &TfrmNovoCNPJ::EditDv, QStringLiteral("-81"), QStringLiteral("81") },
    };
    for (const auto& c : casos) {
        QLineEdit* e = (dialogo.get()->*c.edit)();
        QGuiApplication::clipboard()->setText(c.colado);
        // Focus goes to the edit before paste(), as when a user pastes into it.
        e->setFocus();
        e->paste();
        EXPECT_EQ(e->text(), c.texto) << qPrintable(c.colado);
    }
    // Once the third part is pasted all fourteen digits are present, so the whole CNPJ is checked
    // and reported as 'Nada feito!', unlike the root-only 'Nada Feito' of the search.
    EXPECT_EQ(dialogo->Status()->text(), QStringLiteral("Nada feito!")) << "the whole CNPJ was checked";
    EXPECT_TRUE(dialogo->BotaoOk()->isEnabled());
    // Separators dropped from a paste record no refusal, unlike typed ones.
    EXPECT_EQ(ui.mensagens(), QStringList());
}

TEST_F(NovoCnpj, AnExistingRootDisablesTheRestOfTheRegistration)
{
    // A row for the same root in infcadc makes the root search find an existing questionnaire.
    sql(QStringLiteral(
        "insert into infcadc (anopesq, empresa, sede, dvcnpj) values ('2023','11222333','0001','81')"));
    // Completing the root now locks the suffix, check digits and OK instead of moving on.
    QTest::keyClicks(dialogo->EditRaiz(), QStringLiteral("11222333"));
    EXPECT_EQ(dialogo->Status()->text(), QStringLiteral("Questionário já existe!"));
    EXPECT_FALSE(dialogo->EditSufixo()->isEnabled());
    EXPECT_FALSE(dialogo->EditDv()->isEnabled());
    EXPECT_FALSE(dialogo->BotaoOk()->isEnabled());

    // Another root starts over.
    QTest::keyClick(dialogo->EditRaiz(), Qt::Key_Backspace);
    // Backspace leaves seven digits, which no longer match that row, so the edits come back and
    // the status returns to waiting.
    EXPECT_TRUE(dialogo->EditSufixo()->isEnabled());
    EXPECT_EQ(dialogo->Status()->text(), QStringLiteral("Aguardando CNPJ..."));
}

TEST_F(NovoCnpj, FullCheckDigitsValidateTheCnpj)
{
    // Check digits 80 do not match 11222333/0001, so typing the last digit raises one error and
    // the status shows the same text.
    digitaCnpj(QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("80"));
    EXPECT_EQ(ui.mensagens(), QStringList { erro(QStringLiteral("CNPJ inválido")) });
    EXPECT_EQ(dialogo->Status()->text(), QStringLiteral("CNPJ inválido"));
    EXPECT_FALSE(dialogo->BotaoOk()->isEnabled());

    ui.limpa();
    // Replacing the last digit makes 81, which the other tests also accept; no message follows and
    // OK is enabled.
    QTest::keyClick(dialogo->EditDv(), Qt::Key_Backspace);
    QTest::keyClicks(dialogo->EditDv(), QStringLiteral("1"));
    EXPECT_TRUE(ui.mensagens().isEmpty());
    EXPECT_EQ(dialogo->Status()->text(), QStringLiteral("Nada feito!"));
    EXPECT_TRUE(dialogo->BotaoOk()->isEnabled());
}

TEST_F(NovoCnpj, CheckDigitsNeedTheOtherPartsComplete)
{
    // With only four root digits, typing the two check digits yields exactly one warning.
    QTest::keyClicks(dialogo->EditRaiz(), QStringLiteral("1122"));
    QTest::keyClicks(dialogo->EditDv(), QStringLiteral("81"));
    EXPECT_EQ(ui.mensagens(), QStringList { aviso(QStringLiteral("CNPJ Incompleto!!")) });

    // Entering the check digits checks the order number first.
    struct Caso {
        QString sufixo;
        QString mensagem;
    };
    // Each case starts with a full root and a suffix set silently, then moves focus from the root
    // into the check digits, since entering that edit is what runs the suffix check. Two digits
    // raise the four-digit warning and '0000' the invalid-suffix warning, and in both focus is
    // sent back to the suffix; '0001' passes silently and focus stays in the check digits.
    for (const Caso& c :
        { Caso { QStringLiteral("00"),
              QStringLiteral("É obrigatório o preenchimento dos quatro dígitos para o sufixo da sede.") },
            Caso { QStringLiteral("0000"), QStringLiteral("Sufixo da sede inválido!!") },
            Caso { QStringLiteral("0001"), QString() } }) {
        ui.limpa();
        preenche(QStringLiteral("11222333"), c.sufixo, QString());
        // Focusing the root first makes the check-digit edit gain focus anew even if it already
        // had it.
        dialogo->EditRaiz()->setFocus(Qt::TabFocusReason);
        dialogo->EditDv()->setFocus(Qt::TabFocusReason);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(ui.mensagens().isEmpty()) << qPrintable(c.sufixo);
            EXPECT_EQ(QApplication::focusWidget(), dialogo->EditDv());
        } else {
            EXPECT_EQ(ui.mensagens(), QStringList { aviso(c.mensagem) }) << qPrintable(c.sufixo);
            EXPECT_EQ(QApplication::focusWidget(), dialogo->EditSufixo());
        }
    }
}

TEST_F(NovoCnpj, EnterAdvancesOnlyFromAFullPart)
{
    // Enter in a three-digit suffix keeps focus there; as the list is later checked to hold a
    // single warning, this step records nothing.
    QTest::keyClicks(dialogo->EditRaiz(), QStringLiteral("11222333"));
    QTest::keyClicks(dialogo->EditSufixo(), QStringLiteral("000"));
    QTest::keyClick(dialogo->EditSufixo(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialogo->EditSufixo());
    // The fourth digit makes '0000', full but invalid: Enter now warns and still keeps focus.
    QTest::keyClicks(dialogo->EditSufixo(), QStringLiteral("0"));
    QTest::keyClick(dialogo->EditSufixo(), Qt::Key_Return);
    EXPECT_EQ(ui.mensagens(), QStringList { aviso(QStringLiteral("Sufixo da sede inválido!")) });
    EXPECT_EQ(QApplication::focusWidget(), dialogo->EditSufixo());

    // '0001' is set silently so the next Enter tests only the advance.
    preenche(QStringLiteral("11222333"), QStringLiteral("0001"), QString());
    QTest::keyClick(dialogo->EditSufixo(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialogo->EditDv());

    // Enter in full check digits presses OK: the company is created.
    QTest::keyClicks(dialogo->EditDv(), QStringLiteral("81"));
    QTest::keyClick(dialogo->EditDv(), Qt::Key_Return);
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    // The stored sede and dvcnpj concatenate to '000181', the suffix and check digits entered
    // here.
    EXPECT_EQ(valor(QStringLiteral("select sede || dvcnpj from infcadc where empresa = '11222333'")),
        QStringLiteral("000181"));
}

TEST_F(NovoCnpj, OkRefusesAnIncompleteOrInvalidCnpjAndStaysOpen)
{
    struct Caso {
        QString raiz, sufixo, dv, mensagem;
    };
    // Each case has one defect and goes straight to Confirma with the texts set silently, so only
    // OK's own checks speak: a three-digit suffix or seven-digit root is incomplete, '0000' is an
    // invalid suffix and 18 fails the check digits.
    const Caso casos[] = {
        { QStringLiteral("11222333"), QStringLiteral("001"), QStringLiteral("81"),
            QStringLiteral("CNPJ Incompleto!!") },
        { QStringLiteral("1122233"), QStringLiteral("0001"), QStringLiteral("81"),
            QStringLiteral("CNPJ Incompleto!!") },
        { QStringLiteral("11222333"), QStringLiteral("0000"), QStringLiteral("81"),
            QStringLiteral("Sufixo da sede inválido!!!") },
        { QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("18"),
            QStringLiteral("CNPJ Inválido!!") },
        { QStringLiteral("00000000"), QStringLiteral("0000"), QStringLiteral("00"),
            QStringLiteral("Sufixo da sede inválido!!!") },
    };
    // The all-zero entry yields only the suffix warning.
    for (const Caso& c : casos) {
        ui.limpa();
        preenche(c.raiz, c.sufixo, c.dv);
        dialogo->Confirma();
        EXPECT_EQ(ui.mensagens(), QStringList { aviso(c.mensagem) }) << qPrintable(c.raiz + c.sufixo + c.dv);
        // A refusal leaves the dialog open for correction.
        EXPECT_TRUE(dialogo->isVisible());
    }
    // No refused case may write a row or set the current company.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadc")), QStringLiteral("0"));
    EXPECT_TRUE(principal.CnpjAtual().isEmpty());
}

TEST_F(NovoCnpj, OkAsksForLastYearThenCreatesTheRowsAndOpensTheCompany)
{
    // Three units are registered before OK: one with '1' and '35', two with '2' and '33'.
    unidade(QStringLiteral("0002"), QStringLiteral("1"), QStringLiteral("35"));
    unidade(QStringLiteral("0003"), QStringLiteral("2"), QStringLiteral("33"));
    unidade(QStringLiteral("0004"), QStringLiteral("2"), QStringLiteral("33"));
    digitaCnpj(QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81"));
    ui.limpa();
    ui.respondeBotao(BotaoSim); // no import yet: "Sim" says so, then goes on as "Não"
    // Clicking the button goes through the same question and creation as Confirma.
    QTest::mouseClick(dialogo->BotaoOk(), Qt::LeftButton);

    EXPECT_EQ(ui.mensagens(),
        (QStringList { Pergunta,
            QStringLiteral(
                "Informação!|A função \"Importar dados do ano anterior\" ainda não está disponível "
                "nesta versão do programa.") }));
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(dialogo->RaizCriada(), QStringLiteral("11222333"));
    // The caller opens the created company (SessaoQuestionario).
    EXPECT_TRUE(principal.CnpjAtual().isEmpty());
    // infcadc gets the research year, suffix '0001' and check digits '81', followed by the empnova
    // and marcaerro values '0' and 'E'.
    EXPECT_EQ(valor(QStringLiteral("select anopesq||sede||dvcnpj||empnova||marcaerro from infcadc")),
        QStringLiteral("2023000181"
                       "0E"));
    // v0106 is cast to an integer so the three infempc fields compare as one fixed string.
    EXPECT_EQ(valor(QStringLiteral("select v0098||v0105||cast(v0106 as integer) from infempc")),
        QStringLiteral("FT3"));
    // Only unit 0002, the one added with '1', appears in inful.
    EXPECT_EQ(valor(QStringLiteral("select group_concat(ulalt, ',') from inful")), QStringLiteral("0002"));
    // The infregc column that TrzFldUF names for '33' holds 2, the two units added with '33'.
    EXPECT_EQ(
        valor(QStringLiteral("select cast(%1 as integer) from infregc").arg(TrzFldUF(QStringLiteral("33")))),
        QStringLiteral("2"));
    // After creation the shared qryCad query is left selecting by company through :pemp.
    EXPECT_EQ(dm->qryCad.sql(), QStringLiteral("select * from INFCADC where empresa = :pemp"));
}

TEST_F(NovoCnpj, ARestoredCompanyIsNotCreatedAgain)
{
    QStringList importadas;
    // The import callback records the root it gets, writes its own infcadc row named RESTAURADA
    // and reports success with true.
    dialogo->DefineImportacaoAnoAnterior([&](const QString& raiz) {
        importadas << raiz;
        sql(QStringLiteral("insert into infcadc (anopesq, empresa, sede, dvcnpj, razao) values ('2023', "
                           "'%1', '0001', '81', 'RESTAURADA')")
                .arg(raiz));
        return true;
    });
    digitaCnpj(QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81"));
    ui.respondeBotao(BotaoSim);
    // With 'Sim' answered the import runs once; since it succeeded, creation is skipped: infcadc
    // keeps just the restored row and infempc stays empty.
    dialogo->Confirma();
    EXPECT_EQ(importadas, QStringList { QStringLiteral("11222333") });
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(valor(QStringLiteral("select count(*) || razao from infcadc")), QStringLiteral("1RESTAURADA"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infempc")), QStringLiteral("0"));

    // "Não" never runs the import.
    importadas.clear();
    // A second dialog, never shown, gets its own callback; it is typed through its own edits
    // because digitaCnpj acts on the fixture's dialog.
    TfrmNovoCNPJ outro(*cadastro, principal, ui);
    outro.DefineImportacaoAnoAnterior([&](const QString& raiz) {
        importadas << raiz;
        return true;
    });
    QTest::keyClicks(outro.EditRaiz(), QStringLiteral("11444777"));
    QTest::keyClicks(outro.EditSufixo(), QStringLiteral("0001"));
    QTest::keyClicks(outro.EditDv(), QStringLiteral("61"));
    // 'Não' skips the callback and creates the company normally, giving one infempc row.
    ui.respondeBotao(BotaoNao);
    outro.Confirma();
    EXPECT_TRUE(importadas.isEmpty());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infempc where empresa = '11444777'")),
        QStringLiteral("1"));
}

TEST_F(NovoCnpj, AFailedCreationIsReportedAndKeepsTheDialogOpen)
{
    unidade(QStringLiteral("0002"), QStringLiteral("2"),
        QStringLiteral("99")); // a state chapter H has no field for
    unidade(QStringLiteral("0003"), QStringLiteral("1"), QStringLiteral("35"));
    // A valid CNPJ gets past every check, so the failure comes from creating the rows for the unit
    // with '99'.
    digitaCnpj(QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81"));
    ui.limpa();
    dialogo->Confirma();
    // Two messages are expected, the failure report being the second, a fixed text followed by the
    // error.
    ASSERT_EQ(ui.mensagens().size(), 2);
    EXPECT_TRUE(ui.mensagens().at(1).startsWith(
        erro(QStringLiteral("Não foi possível criar uma nova empresa.\r\nErro: "))));
    // Failure neither accepts nor closes the dialog, and infcadc ends with no row from the
    // attempt.
    EXPECT_NE(dialogo->result(), QDialog::Accepted);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(principal.CnpjAtual().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadc")), QStringLiteral("0"));
}
