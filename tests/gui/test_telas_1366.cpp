// vexcom's window at 1366x768, the smallest screen respondents use:
// display-only boxes look read-only, the detail window leaves the entry it
// explains in view and the error list's rows have room for accented capitals. With VEX_CAPTURA set the screens are
// saved to look at.
#include "AmbienteVexCom.h"
#include "Captura.h"
#include "ProgramaVexCom.h"
#include "core/company/Cadastro.h"
#include "gui/common/PainelListaErros.h"

#include <QLineEdit>
#include <QListView>

using namespace vex;

namespace
{

// The fixture builds the whole program in an installed folder and creates company 11222333 with
// suffix 0001 and check digits 81. It shows the main window and opens the questionnaire navigator
// for that company.
class Telas1366 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default database and the system id are reset both before and after each test, so no
        // test sees state left by another.
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
        ASSERT_TRUE(pasta.ok());
        programa = std::make_unique<vextest::ProgramaVexCom>(ui, pasta.pasta());
        ASSERT_TRUE(programa->criado());
        ASSERT_EQ(CriaEmpresa(
                      programa->dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
            QString());
        ASSERT_TRUE(programa->mostra());
        // AbreNavegador may return null, and every test works through this pointer, so setup stops
        // here if it is missing.
        nav = programa->app->questionario().AbreNavegador(QStringLiteral("11222333"));
        ASSERT_NE(nav, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The program is destroyed first, then the same globals that SetUp cleared are cleared
        // again.
        programa.reset();
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
    }

    vextest::PastaInstalada pasta;
    InteracaoGravada ui;
    std::unique_ptr<vextest::ProgramaVexCom> programa;
    TmcFormVex* nav = nullptr;
};

} // namespace

TEST_F(Telas1366, ChapterC2sComputedBoxesLookReadOnly)
{
    ASSERT_TRUE(nav->AbreCapitulo(14));
    QApplication::processEvents();
    vextest::capturaTela(&programa->janela, QStringLiteral("i23_c2_1366"));
    auto* editavel = nav->TelaAtual()->findChild<QLineEdit*>(QStringLiteral("dbc0C2V0040"));
    ASSERT_NE(editavel, nullptr);
    for (const QString& nome : { QStringLiteral("edtConsumo"), QStringLiteral("edtCustoMerc") }) {
        auto* caixa = nav->TelaAtual()->findChild<QLineEdit*>(nome);
        ASSERT_NE(caixa, nullptr) << qPrintable(nome);
        EXPECT_TRUE(caixa->isReadOnly());
        EXPECT_NE(caixa->palette().color(QPalette::Base), editavel->palette().color(QPalette::Base))
            << qPrintable(nome);
    }
}

// The test uses the error list produced by VerificarPendencias, taking row 2, or the last row when
// fewer exist.
TEST_F(Telas1366, TheDetailWindowLeavesItsEntryInViewAndRowsFitAccentedCapitals)
{
    ControladorErros& erros = programa->app->erros();
    ASSERT_TRUE(erros.VerificarPendencias());
    QApplication::processEvents();
    QListView* lista = erros.Painel()->Lista();
    ASSERT_GT(lista->model()->rowCount(), 0);
    // Each row must be at least two pixels taller than the bounding box of "ÚÃ", so accents on
    // capitals are not cut.
    const int linha = qMin(2, lista->model()->rowCount() - 1);
    const QModelIndex i = lista->model()->index(linha, 0);
    lista->scrollTo(i);

    const QFontMetrics fm(lista->font());
    EXPECT_GE(lista->visualRect(i).height(), fm.boundingRect(QStringLiteral("ÚÃ")).height() + 2);

    // After the detail window opens, its frame must not cover the row it explains.
    erros.MostraDetalhes(linha);
    QWidget* detalhes = erros.JanelaDetalhes();
    ASSERT_NE(detalhes, nullptr);
    QApplication::processEvents();
    // visualRect is in the list viewport's coordinates, so its corner is mapped to the screen
    // before comparing with the detail window's frame geometry.
    const QRect entrada(
        lista->viewport()->mapToGlobal(lista->visualRect(i).topLeft()), lista->visualRect(i).size());
    EXPECT_FALSE(detalhes->frameGeometry().intersects(entrada))
        << detalhes->frameGeometry().top() << " " << entrada.top();
    vextest::capturaTela(&programa->janela, QStringLiteral("i23_lista_1366"));
    vextest::capturaTela(detalhes, QStringLiteral("i23_detalhes_1366"));
}
