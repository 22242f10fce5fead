// The CNAE look-up (incremental positioning, "Consultar" with the typed text
// as a bound value, the chosen code) and the local-unit inclusion dialog.
#include "AmbienteVexCom.h"
#include "Espera.h"
#include "gui/company/TfrmCnae.h"
#include "gui/company/TfrmIncUL.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace vex;

namespace
{

// Fixture holding a look-up dialog built over the data module. TearDown destroys the dialog before
// the environment's own teardown, because the dialog uses dm and ui.
class Cnae : public vextest::AmbienteVexCom
{
protected:
    void SetUp() override
    {
        AmbienteVexCom::SetUp();
        dialogo = std::make_unique<TfrmCnae>(*dm, ui);
    }
    void TearDown() override
    {
        dialogo.reset();
        AmbienteVexCom::TearDown();
    }
    // Walks the dialog's dataset from the first row to eof and collects the CNAE column. The
    // cursor is left at eof.
    QStringList codigos()
    {
        QStringList r;
        for (dialogo->Lista().primeiro(); !dialogo->Lista().eof(); dialogo->Lista().proximo())
            r << dialogo->Lista().campo(QStringLiteral("CNAE")).texto();
        return r;
    }
    std::unique_ptr<TfrmCnae> dialogo;
};

} // namespace

TEST_F(Cnae, TypingPositionsTheListOnTheFirstMatchingCode)
{
    // The full list size, taken before any filter. At least six rows are required so that
    // narrowing is observable.
    const int total = dialogo->Lista().quantidade();
    ASSERT_GT(total, 5);
    // Typing only moves the position: the dataset stands on 0710 and the grid's current row
    // matches the dataset position, with nothing filtered yet.
    QTest::keyClicks(dialogo->Edit(), QStringLiteral("07"));
    EXPECT_EQ(dialogo->Lista().campo(QStringLiteral("CNAE")).texto(), QStringLiteral("0710"));
    EXPECT_EQ(dialogo->Grade()->currentIndex().row(), dialogo->Lista().posicao());
    EXPECT_EQ(dialogo->CnaeAtual(), QStringLiteral("07103"));
    EXPECT_EQ(dialogo->DescricaoAtual(), QStringLiteral("Extração de minério de ferro"));

    // Consultar narrows the list; clearing the text brings the whole list back.
    QTest::mouseClick(dialogo->BotaoConsultar(), Qt::LeftButton);
    // Consultar with the typed "07" keeps fewer rows than the full list.
    EXPECT_LT(dialogo->Lista().quantidade(), total);
    dialogo->Edit()->selectAll();
    // Erasing the whole text restores every row, both in the dataset and in the grid's model.
    QTest::keyClick(dialogo->Edit(), Qt::Key_Backspace);
    EXPECT_EQ(dialogo->Lista().quantidade(), total);
    EXPECT_EQ(dialogo->Grade()->model()->rowCount(), total);
}

TEST_F(Cnae, ConsultarFiltersByCodeOrByDescriptionWithoutRegardToCase)
{
    // Padded, lower-case text; every row it keeps must still contain MINÉRIO once upper-cased.
    dialogo->Edit()->setText(QStringLiteral("  minério "));
    dialogo->Consulta();
    const QStringList porDescricao = codigos();
    ASSERT_FALSE(porDescricao.isEmpty());
    EXPECT_TRUE(porDescricao.contains(QStringLiteral("0710")));
    for (dialogo->Lista().primeiro(); !dialogo->Lista().eof(); dialogo->Lista().proximo())
        EXPECT_TRUE(dialogo->Lista()
                        .campo(QStringLiteral("DSCCNAE"))
                        .texto()
                        .toUpper()
                        .contains(QStringLiteral("MINÉRIO")));

    // A numeric text filters by code: every code kept contains 071.
    dialogo->Edit()->setText(QStringLiteral("071"));
    dialogo->Consulta();
    for (const QString& c : codigos())
        EXPECT_TRUE(c.contains(QStringLiteral("071"))) << qPrintable(c);

    // The text is a value, never SQL.
    dialogo->Edit()->setText(QStringLiteral("x' or '1'='1"));
    // A text with quotes yields no message, keeps the dataset active and matches zero rows.
    dialogo->Consulta();
    EXPECT_TRUE(ui.mensagens().isEmpty());
    EXPECT_TRUE(dialogo->Lista().ativo());
    EXPECT_EQ(dialogo->Lista().quantidade(), 0);
}

TEST_F(Cnae, PesquisaCnaeReturnsTheChosenCodeAndClosesTheList)
{
    // The fixture's dialog is dropped so that PesquisaCnae builds its own. qryCnae is closed and
    // given its text so the end can check that the look-up leaves both as they were.
    dialogo.reset();
    dm->qryCnae.fecha();
    dm->qryCnae.defineSql(QStringLiteral("select * from Cnae order by Cnae")); // the data module's own text
    // Runs when the modal look-up is shown: it types 0721 and presses OK.
    vextest::quandoModal<TfrmCnae>([](TfrmCnae& d) {
        QTest::keyClicks(d.Edit(), QStringLiteral("0721"));
        QTest::mouseClick(d.BotaoOk(), Qt::LeftButton);
    });
    QString cnae, descricao;
    EXPECT_EQ(TfrmCnae::PesquisaCnae(*dm, ui, cnae, descricao), QDialog::Accepted);
    EXPECT_EQ(cnae, QStringLiteral("07219"));
    EXPECT_EQ(descricao, QStringLiteral("Extração de minério de alumínio"));
    EXPECT_FALSE(dm->qryCnae.ativo());
    EXPECT_EQ(dm->qryCnae.sql(), QStringLiteral("select * from Cnae order by Cnae"));
}

TEST_F(Cnae, AMissingTableAbandonsTheLookUp)
{
    dialogo.reset();
    dm->qryCnae.fecha();
    // Renaming the table makes opening fail. The look-up returns Rejected, records a single error
    // and leaves cnae empty.
    sql(QStringLiteral("alter table cnae rename to cnae_fora"));
    QString cnae, descricao;
    EXPECT_EQ(TfrmCnae::PesquisaCnae(*dm, ui, cnae, descricao), QDialog::Rejected);
    EXPECT_EQ(
        ui.mensagens(), QStringList { vextest::erro(QStringLiteral("Erro na Abertura da tabela CNAE")) });
    EXPECT_TRUE(cnae.isEmpty());
}

TEST(IncUL, OkNeedsAValidCnpjAndFullPartsAdvance)
{
    InteracaoGravada ui;
    // The root comes from the constructor and cannot be edited; only the suffix and check digits
    // are typed.
    TfrmIncUL d(QStringLiteral("11222333"), ui);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Inclusão de Unidade Local"));
    EXPECT_TRUE(d.EditRaiz()->isReadOnly());
    EXPECT_EQ(d.EditRaiz()->text(), QStringLiteral("11222333"));

    d.EditSufixo()->setFocus();
    QTest::keyClicks(d.EditSufixo(), QStringLiteral("0001"));
    // Four suffix digits move the focus on to the check digits.
    EXPECT_EQ(QApplication::focusWidget(), d.EditDv());
    // With 80 as check digits, leaving the field reports an invalid CNPJ and sends the focus back
    // to the suffix.
    QTest::keyClicks(d.EditDv(), QStringLiteral("80"));
    // Leaving the check digits (toward OK) checked the CNPJ.
    EXPECT_EQ(ui.mensagens(), QStringList { vextest::erro(QStringLiteral("CNPJ inválido")) });
    EXPECT_EQ(QApplication::focusWidget(), d.EditSufixo());
    ui.limpa();
    // Confirma with the same digits repeats the error and keeps the dialog open.
    d.Confirma();
    EXPECT_EQ(ui.mensagens(), QStringList { vextest::erro(QStringLiteral("CNPJ inválido")) });
    EXPECT_TRUE(d.isVisible());

    d.EditDv()->setText(QStringLiteral("81"));
    ui.limpa();
    // With 81 the OK click accepts without any message, and Sufixo plus Dv give the six digits
    // typed.
    QTest::mouseClick(d.BotaoOk(), Qt::LeftButton);
    EXPECT_TRUE(ui.mensagens().isEmpty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Sufixo() + d.Dv(), QStringLiteral("000181"));
}
