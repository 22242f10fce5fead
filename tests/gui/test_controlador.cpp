// The questionnaire commands end to end: register and open through their
// modal dialogs, the navigator as the MDI area's only child, close, repair,
// and the main window's states through the adapter.
#include "AmbienteVexCom.h"
#include "Espera.h"
#include "gui/common/TFrmAbreCnpj.h"
#include "gui/common/TfrmNovoCNPJ.h"
#include "gui/company/AdaptadorJanelaVexInfC.h"
#include "gui/company/ControladorQuestionario.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

using namespace vex;

namespace
{

// Acts on the modal dialog of type T as soon as it is shown.
template <class T, class F> void quandoAbrir(F acao)
{
    // Delegates to vextest::quandoModal, so the action runs on the dialog of type T once it is
    // shown modally.
    vextest::quandoModal<T>(acao);
}

// Types a root, suffix and check digits that the dialog accepts (81, as in the IncUL test), then
// clicks OK.
void cadastra(TfrmNovoCNPJ& d)
{
    QTest::keyClicks(d.EditRaiz(), QStringLiteral("11222333"));
    QTest::keyClicks(d.EditSufixo(), QStringLiteral("0001"));
    QTest::keyClicks(d.EditDv(), QStringLiteral("81"));
    QTest::mouseClick(d.BotaoOk(), Qt::LeftButton);
}

// Fixture with a visible 900x600 MDI area that is passed in the last two arguments of the
// controller.
class Controlador : public vextest::AmbienteVexCom
{
protected:
    void SetUp() override
    {
        AmbienteVexCom::SetUp();
        area = std::make_unique<QMdiArea>();
        area->resize(900, 600);
        area->show();
        controlador
            = std::make_unique<ControladorQuestionario>(*dm, principal, ui, janela, area.get(), area.get());
    }
    void TearDown() override
    {
        // EncerraPrograma runs before anything is destroyed, and the controller is reset before
        // the area it uses.
        controlador->EncerraPrograma();
        controlador.reset();
        area.reset();
        AmbienteVexCom::TearDown();
    }
    // Delivers pending deferred deletes, so objects scheduled with deleteLater are really gone
    // before the checks.
    void descarta() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<QMdiArea> area;
    std::unique_ptr<ControladorQuestionario> controlador;
};

} // namespace

TEST_F(Controlador, RegisterCreatesTheCompanyAndOpensItsNavigatorThenCloseClearsMarcaErro)
{
    quandoAbrir<TfrmNovoCNPJ>(cadastra);
    ASSERT_TRUE(controlador->CadastrarCnpj());
    TmcFormVex* nav = controlador->Navegador();
    ASSERT_TRUE(nav);
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().first()->widget(), nav);
    EXPECT_TRUE(area->subWindowList().first()->isMaximized());
    EXPECT_EQ(principal.CnpjAtual(), QStringLiteral("11222333"));
    EXPECT_EQ(janela.eventos, QStringList { QStringLiteral("aberto") });
    EXPECT_EQ(nav->LinhaAtual(), 1);
    // While a questionnaire is open, its row carries marcaerro E.
    EXPECT_EQ(valor(QStringLiteral("select marcaerro from infcadc")), QStringLiteral("E"));
    // Only one questionnaire at a time.
    EXPECT_FALSE(controlador->CadastrarCnpj());
    EXPECT_FALSE(controlador->RepararBancoDados());

    // Closing removes the navigator and its subwindow, clears marcaerro and ends with the ocioso
    // event.
    EXPECT_TRUE(controlador->FecharQuestionario());
    descarta();
    EXPECT_FALSE(controlador->Navegador());
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("select coalesce(marcaerro, '') from infcadc")), QString());
    EXPECT_EQ(janela.eventos.last(), QStringLiteral("ocioso"));
}

TEST_F(Controlador, OpenListsTheCompaniesAndOpensTheChosenOne)
{
    quandoAbrir<TfrmNovoCNPJ>(cadastra);
    ASSERT_TRUE(controlador->CadastrarCnpj());
    ASSERT_TRUE(controlador->FecharQuestionario());
    descarta();
    // Gives the registered company a name so that the open dialog's second column can be checked.
    sql(QStringLiteral("update infcadc set razao = 'INDÚSTRIA ALFA'"));

    QStringList listadas;
    // Collects root|name for every listed row, then selects the first row and clicks OK.
    quandoAbrir<TFrmAbreCnpj>([&](TFrmAbreCnpj& d) {
        for (int i = 0; i < d.Lista()->topLevelItemCount(); ++i)
            listadas << d.Lista()->topLevelItem(i)->text(0) + QLatin1Char('|')
                    + d.Lista()->topLevelItem(i)->text(1);
        d.Lista()->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(d.BotaoOk(), Qt::LeftButton);
    });
    ASSERT_TRUE(controlador->AbrirQuestionario());
    EXPECT_EQ(listadas, QStringList { QStringLiteral("11222333|INDÚSTRIA ALFA") });
    ASSERT_TRUE(controlador->Navegador());
    EXPECT_EQ(controlador->Navegador()->findChild<QLabel*>(QStringLiteral("lblRazao"))->text(),
        QStringLiteral("INDÚSTRIA ALFA"));
}

TEST_F(Controlador, DeletingTheLastCompanyInTheOpenDialogEmptiesTheMainWindow)
{
    // Inserted straight into infcadc, so this company exists only in that table.
    sql(QStringLiteral(
        "insert into infcadc (anopesq, empresa, sede, dvcnpj) values ('2023','11222333','0001','81')"));
    // Deletes the only company, answering Yes, and then cancels the dialog.
    quandoAbrir<TFrmAbreCnpj>([this](TFrmAbreCnpj& d) {
        d.Lista()->topLevelItem(0)->setSelected(true);
        ui.respondeBotao(BotaoSim);
        QTest::mouseClick(d.BotaoExcluir(), Qt::LeftButton);
        QTest::mouseClick(d.BotaoCancelar(), Qt::LeftButton);
    });
    EXPECT_FALSE(controlador->AbrirQuestionario());
    // The only event is vazio: no company is left and nothing was opened.
    EXPECT_EQ(janela.eventos, QStringList { QStringLiteral("vazio") });
    EXPECT_FALSE(controlador->Navegador());
}

TEST_F(Controlador, RepairReopensTheCompanyList)
{
    sql(QStringLiteral(
        "insert into infcadc (anopesq, empresa, sede, dvcnpj) values ('2023','11222333','0001','81')"));
    // Repair succeeds with no questionnaire open and reports success through a single notice.
    EXPECT_TRUE(controlador->RepararBancoDados());
    EXPECT_EQ(ui.mensagens(),
        QStringList { vextest::aviso(QStringLiteral("Banco de dados reparado com sucesso!")) });
    EXPECT_TRUE(dm->qryAux001.ativo());
    // After repair the auxiliary dataset is active and the window receives the empresas event.
    EXPECT_EQ(janela.eventos, QStringList { QStringLiteral("empresas") });
}

// The navigator's state changes reach vexcom's main window through the adapter.
TEST_F(Controlador, TheMainWindowFollowsTheNavigator)
{
    // The window registers the program identity itself, so the recorded identity is reset before
    // it is built.
    ZeraSysIdParaTestes(); // the window registers the program identity itself
    TfrmVexInfC principalReal(ui, pasta.pasta());
    // The data module reads the open company from the window, as in vexcom.
    controlador.reset();
    // The data module is rebuilt over the real window, since it reads the open company from that
    // window.
    dm.reset();
    EsqueceDatabasePadrao();
    dm = std::make_unique<TdmForm>(principalReal, ui);
    ASSERT_TRUE(dm->cria(pasta.pasta()));
    controlador
        = std::make_unique<ControladorQuestionario>(*dm, principal, ui, janela, area.get(), area.get());
    AdaptadorJanelaVexInfC adaptador(principalReal);
    principalReal.AtualizaAbrir(false);
    principalReal.show();
    // A second controller, c, drives the real window through the adapter and places its navigator
    // in the window's own area.
    ControladorQuestionario c(*dm, principalReal, ui, adaptador, principalReal.Area(), &principalReal);
    const QString titulo = principalReal.windowTitle();

    quandoAbrir<TfrmNovoCNPJ>(cadastra);
    ASSERT_TRUE(c.CadastrarCnpj());
    EXPECT_EQ(principalReal.Estado(), EstadoPrincipal::Aberto);
    EXPECT_EQ(principalReal.CnpjAtual(), QStringLiteral("11222333"));
    EXPECT_TRUE(principalReal.Acao(Comando::FecharQuestionario)->isEnabled());
    EXPECT_FALSE(principalReal.Acao(Comando::CadastrarCnpj)->isEnabled());
    // Disabled because the company registered here has a single unit.
    EXPECT_FALSE(principalReal.Acao(Comando::ResumoUls)->isEnabled()); // single-unit company

    EXPECT_EQ(principalReal.CnpjAtual(), QStringLiteral("11222333"));
    EXPECT_EQ(
        c.Navegador()->findChild<QLabel*>(QStringLiteral("lblCnpj"))->text(), QStringLiteral("11222333"));
    sql(QStringLiteral("update infcadc set marcaerro = null"));
    // Marks errors as found just before closing. After the close, marcaerro is E again and the
    // flag is reset.
    principalReal.DefineErrosEncontrados(true); // a check found errors
    ASSERT_TRUE(c.FecharQuestionario());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(valor(QStringLiteral("select marcaerro from infcadc")), QStringLiteral("E"));
    EXPECT_EQ(principalReal.Estado(), EstadoPrincipal::Ocioso);
    EXPECT_TRUE(principalReal.CnpjAtual().isEmpty());
    EXPECT_FALSE(principalReal.ErrosEncontrados());
    EXPECT_TRUE(principalReal.Acao(Comando::AbrirQuestionario)->isEnabled());
    EXPECT_FALSE(principalReal.Acao(Comando::FecharQuestionario)->isEnabled());
    // Closing restores the title the window had before the questionnaire was opened.
    EXPECT_EQ(principalReal.windowTitle(), titulo);
    EXPECT_EQ(principalReal.windowTitle(), QStringLiteral("Vexoria 2023 - Empresa (Completo)"));
}
