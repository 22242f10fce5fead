// The form builder over a memory table: names and field properties, the
// editor kinds bound both ways (display text out of focus, edit text in it),
// check box, radio group and list values, entry rules and full-field advance.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/TabelaMemoria.h"
#include "gui/common/TClipBoardKORV.h"
#include "gui/common/formulario/FormularioDados.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vex;

namespace
{

// An in-memory table with one record left in edit mode, bound to a form whose controls get the
// name prefix dbc0X1 and whose messages are gathered in ui.
class Formulario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // V0001 is shown with grouping (#,##0) but edited as plain digits (0); the tests rely on
        // the two formats being different.
        tabela.adicionaCampo(QStringLiteral("V0001"), TipoCampo::Float)
            .defineFormatoExibicao(QStringLiteral("#,##0"));
        tabela.campo(QStringLiteral("V0001")).defineFormatoEdicao(QStringLiteral("0"));
        tabela.adicionaCampo(QStringLiteral("NOME"), TipoCampo::Texto, 10);
        tabela.adicionaCampo(QStringLiteral("MARCA"), TipoCampo::Texto, 1);
        tabela.adicionaCampo(QStringLiteral("SIT"), TipoCampo::Texto, 2);
        tabela.adicionaCampo(QStringLiteral("CEP"), TipoCampo::Texto, 8);
        // Opening, appending, posting and then editing leaves one record in edit mode, ready for
        // the controls to write into.
        tabela.abre();
        tabela.acrescenta();
        tabela.posta();
        tabela.edita();
        layout = new QVBoxLayout(&tela);
        form = std::make_unique<FormularioDados>(&tela, QStringLiteral("dbc0X1"), tabela, ui);
    }
    // Builds the control for d and adds it to the layout so that it is shown in the window.
    QWidget* cria(const DefControle& d)
    {
        QWidget* w = form->Cria(d);
        layout->addWidget(w);
        return w;
    }
    // Focus and key tests need an active window; the test stops if activation fails.
    void mostra()
    {
        tela.show();
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    }

    TabelaMemoria tabela { QStringLiteral("memTeste") };
    InteracaoGravada ui;
    QWidget tela;
    QVBoxLayout* layout = nullptr;
    std::unique_ptr<FormularioDados> form;
};

TEST_F(Formulario, ANumberShowsItsDisplayTextAndEditsItsEditText)
{
    // Width 12 together with regra::Digitos limits the number to 12 digits.
    auto* e = qobject_cast<QLineEdit*>(cria({ "V0001", "", TipoControle::Numero, 12, regra::Digitos }));
    auto* outro = qobject_cast<QLineEdit*>(cria({ "NOME", "", TipoControle::Texto, 10, regra::Maiusculas }));
    ASSERT_NE(e, nullptr);
    // The object name is the prefix plus the field: dbc0X1 + V0001.
    EXPECT_EQ(e->objectName(), QStringLiteral("dbc0X1V0001"));
    EXPECT_EQ(e->property(PropriedadeCampo).toString(), QStringLiteral("V0001"));
    mostra();
    QSignalSpy mudou(form.get(), &FormularioDados::mudou);
    QSignalSpy saiu(form.get(), &FormularioDados::saiu);
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("12345"));
    EXPECT_EQ(tabela.campo(QStringLiteral("V0001")).comoFloat(), 12345.0) << "written at every key";
    // One mudou per key typed: 5 keys give 5 signals.
    EXPECT_EQ(mudou.count(), 5);
    outro->setFocus();
    // Losing focus switches to the display text: 12345 under #,##0 shows as 12.345.
    EXPECT_EQ(e->text(), QStringLiteral("12.345"));
    EXPECT_EQ(saiu.count(), 1);
    e->setFocus();
    // Regaining focus shows the edit format again, without separators.
    EXPECT_EQ(e->text(), QStringLiteral("12345"));
    // At most 12 digits are taken; the separators shown afterwards do not count.
    e->end(false);
    QTest::keyClicks(e, QStringLiteral("67890123"));
    // The 5 digits already there plus the 8 typed would make 13; the 12-digit limit drops the last
    // one, the final 3.
    EXPECT_EQ(e->text(), QStringLiteral("123456789012"));
    outro->setFocus();
    EXPECT_EQ(e->text(), QStringLiteral("123.456.789.012"));
    e->setFocus();

    // A change made by code shows at once; an emptied edit stores NULL.
    tabela.campo(QStringLiteral("V0001")).defineFloat(7);
    // A change made by code shows even while the control has focus, in edit format.
    EXPECT_EQ(e->text(), QStringLiteral("7"));
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    // Backspace over the whole selection empties the edit, and the field becomes NULL rather than
    // zero.
    EXPECT_TRUE(tabela.campo(QStringLiteral("V0001")).nulo());

    // Upper case typed in; a refused key shows the warning.
    QTest::keyClicks(outro, QStringLiteral("abc"));
    EXPECT_EQ(tabela.campo(QStringLiteral("NOME")).texto(), QStringLiteral("ABC"));
    // x is refused by the digit rule and raises exactly one warning; the lower-case abc typed into
    // NOME was turned into upper case without any message.
    QTest::keyClicks(e, QStringLiteral("x"));
    EXPECT_EQ(ui.mensagens(), QStringList { QStringLiteral("Aviso!|Digite somente números.") });
}

TEST_F(Formulario, ChoicesStoreTheirValues)
{
    // The last string holds the values; for the check box, "1|0" gives the checked and then the
    // unchecked value, as the clicks show.
    auto* caixa
        = qobject_cast<QCheckBox*>(cria({ "MARCA", "Marca", TipoControle::Caixa, 0, 0, "", nullptr, "1|0" }));
    // Radio items are "caption=value" pairs separated by |.
    auto* grupo = qobject_cast<QGroupBox*>(
        cria({ "SIT", "Situação", TipoControle::Radio, 0, 0, "", nullptr, "01 - Um=01|02 - Dois=02" }));
    auto* lista = qobject_cast<QComboBox*>(
        cria({ "NOME", "", TipoControle::Lista, 4, 0, "", "LISTA", "|Norte=N|Sul=S" }));
    ASSERT_TRUE(caixa && grupo && lista);
    EXPECT_EQ(lista->objectName(), QStringLiteral("dbc0X1LISTA"));

    caixa->click();
    EXPECT_EQ(tabela.campo(QStringLiteral("MARCA")).texto(), QStringLiteral("1"));
    caixa->click();
    EXPECT_EQ(tabela.campo(QStringLiteral("MARCA")).texto(), QStringLiteral("0"));

    const auto botoes = grupo->findChildren<QRadioButton*>();
    ASSERT_EQ(botoes.size(), 2);
    botoes[1]->click();
    EXPECT_EQ(tabela.campo(QStringLiteral("SIT")).texto(), QStringLiteral("02"));
    // Clearing the field unchecks every button in the group.
    tabela.campo(QStringLiteral("SIT")).limpa();
    EXPECT_FALSE(botoes[0]->isChecked());
    EXPECT_FALSE(botoes[1]->isChecked()) << "no answer: nothing selected";

    lista->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the test emits it itself to run the form's
    // handling of a user choice.
    emit lista->activated(2);
    EXPECT_EQ(tabela.campo(QStringLiteral("NOME")).texto(), QStringLiteral("S"));
    tabela.campo(QStringLiteral("NOME")).defineTexto(QStringLiteral("N"));
    // Writing N into the field selects the item whose value is N, showing its caption Norte.
    EXPECT_EQ(lista->currentText(), QStringLiteral("Norte"));
}

TEST_F(Formulario, AFullFieldMovesToTheNextControl)
{
    auto* cep = qobject_cast<QLineEdit*>(
        cria({ "CEP", "", TipoControle::Texto, 8, regra::Digitos | regra::Avanca }));
    auto* nome = cria({ "NOME", "", TipoControle::Texto, 10 });
    mostra();
    cep->setFocus();
    // Seven digits leave the field one short, so focus must stay on it.
    QTest::keyClicks(cep, QStringLiteral("0100100"));
    // The focus change may be queued; processing events lets it happen before the check.
    QApplication::processEvents();
    EXPECT_TRUE(cep->hasFocus());
    QTest::keyClicks(cep, QStringLiteral("0"));
    QApplication::processEvents();
    EXPECT_TRUE(nome->hasFocus());
    EXPECT_EQ(tabela.campo(QStringLiteral("CEP")).texto(), QStringLiteral("01001000"));
}

} // namespace
