// The user's side of the check: the error-list panel after a run (order,
// icons, "Nenhum Erro Encontrado!", Copiar), going from an error to its
// field, the error bar (enabling, Anterior/Próximo, Confirma?, Justifique and
// its dialog), the detail window and the two "Justificativas" screens.
#include "AmbienteVexCom.h"
#include "core/common/critica/ResumoPendencias.h"
#include "core/company/Cadastro.h"
#include "core/company/CapitulosVexCom.h"
#include "core/company/critica/TCriticaVEXComINF.h"
#include "gui/common/BarraErro.h"
#include "gui/common/CabecalhoPendencias.h"
#include "gui/common/PainelListaErros.h"
#include "gui/common/TfrmJust.h"
#include "gui/company/AplicacaoVexCom.h"
#include "gui/company/ControladorErros.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"
#include "gui/company/TmdicJust.h"
#include "gui/company/telas/TmdicEcoG.h"

#include <QMenu>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace vex;

namespace
{

// A screen with a line edit per control name of its chapter code (one hidden).
QWidget* telaFixture(const QString& codigo, const QStringList& colunas, const QString& oculta = {})
{
    // Builds a bare screen for the tests: one line edit per column, named "dbc" + chapter code +
    // column, so codigo "03A" and column "RAZAO" give "dbc03ARAZAO", the same name the error
    // entries carry. The widget is created without a parent, so whoever takes it from the factory
    // owns it.
    auto* tela = new QWidget;
    auto* l = new QVBoxLayout(tela);
    for (const QString& c : colunas) {
        auto* e = new QLineEdit;
        e->setObjectName(QStringLiteral("dbc") + codigo + c);
        l->addWidget(e);
        // Hiding the edit explicitly, before its parent is ever shown, keeps it hidden once the
        // screen appears, which is what the hidden-control test relies on.
        if (c == oculta)
            e->setVisible(false);
    }
    return tela;
}

// Fixture for the list tests: it uses the data module, the recorded interaction (ui), the window
// state (janela) and principal from the base environment, and adds a screen registry, a navigator
// and the error controller.
class ListaErros : public vextest::AmbienteVexCom
{
protected:
    void SetUp() override
    {
        AmbienteVexCom::SetUp();
        // Screen ids map to chapter codes here: 3 to "03A", 4 to "03B", 7 to "00A" and 14 to
        // "0C2". So an error on "dbc03ARAZAO" is expected to land on screen 3, and one on
        // "dbc00AV0012" on screen 7.
        telas.Registra(3, [](const ContextoTela&) {
            return telaFixture(QStringLiteral("03A"),
                { QStringLiteral("RAZAO"), QStringLiteral("NOMLOGEMPALT"), QStringLiteral("NUMLOGEMPALT"),
                    QStringLiteral("CEPEMPALT") });
        });
        telas.Registra(4, [](const ContextoTela&) {
            return telaFixture(QStringLiteral("03B"), { QStringLiteral("UCALT") });
        });
        telas.Registra(7, [](const ContextoTela&) {
            return telaFixture(QStringLiteral("00A"), { QStringLiteral("V0012") });
        });
        telas.Registra(14, [](const ContextoTela&) {
            return telaFixture(QStringLiteral("0C2"), { QStringLiteral("V0040"), QStringLiteral("V0041") });
        });
        // Ids 32 and 33 get the real justification screens, per unit and per company, which the
        // TelasJustificativas tests open.
        telas.Registra(32, CriaTmdicJustUL);
        telas.Registra(33, CriaTmdicJust);
        // The controller exists before any navigator; abre() hands it the navigator later, and
        // some tests replace it with a controller whose check has no rules.
        erros = std::make_unique<ControladorErros>(*dm, ui, janela);
    }
    void TearDown() override
    {
        // The controller was given the raw navigator pointer in abre(), so it is destroyed first,
        // while the navigator it points to still exists.
        erros.reset();
        // A test may leave the questionnaire open; it is closed before the navigator is destroyed,
        // and skipped when the test already closed it.
        if (nav && !nav->Fechado())
            nav->FechaNavegador(true);
        nav.reset();
        AmbienteVexCom::TearDown();
    }
    // Creates the company, opens its questionnaire in a shown, active navigator and links it to
    // the controller. Being a void helper, a failed ASSERT here returns only from abre, and the
    // calling test goes on.
    void abre()
    {
        // CriaEmpresa returns an empty text on success, so any returned text is the failure
        // message.
        ASSERT_EQ(CriaEmpresa(*dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
            QString());
        nav = std::make_unique<TmcFormVex>(*dm, principal, ui, janela, telas);
        nav->CriaNavegador(QStringLiteral("11222333"));
        erros->DefineNavegador(nav.get());
        nav->resize(1000, 700);
        nav->show();
        nav->activateWindow();
        // Focus checks through QApplication::focusWidget need the navigator to be the active
        // window; this waits until it is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(nav.get()));
    }
    // Captions of every model row, read with the display role, in model order.
    QStringList legendas() const
    {
        QStringList r;
        const auto& m = erros->Modelo();
        for (int i = 0; i < m.rowCount(); ++i)
            r << m.data(m.index(i)).toString();
        return r;
    }
    // First list row of the code, -1 when not listed.
    int linhaDe(int codigo) const
    {
        // A code can have several rows (one per field caption), so the first of them is taken.
        const QList<int> l = erros->Modelo().linhasDoCodigo(codigo);
        return l.isEmpty() ? -1 : l.first();
    }
    // Clicks a list row as a user would: the row is scrolled into view first, because visualRect
    // of a row outside the viewport would put the click outside the list.
    void clicaLinha(int linha)
    {
        QListView* v = erros->Painel()->Lista();
        const QModelIndex i = v->model()->index(linha, 0);
        v->scrollTo(i);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    }

    // The tip the list shows on row linha (the mark of a resolved entry).
    QString dica(int linha) const
    {
        QListView* v = erros->Painel()->Lista();
        return v->model()->data(v->model()->index(linha, 0), Qt::ToolTipRole).toString();
    }

    // Registry the navigator builds its screens from; tests may re-register an id, which affects
    // only screens built after that.
    RegistroTelas telas;
    std::unique_ptr<TmcFormVex> nav;
    std::unique_ptr<ControladorErros> erros;
};

// Object name of the application's focused widget, or an empty name when nothing has focus.
QString focado()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

TEST_F(ListaErros, AfterARunTheListIsSortedByCaptionWithAnIconPerKind)
{
    abre();
    // The spy is set up before the run so that it catches the listaDisponivel signal the run
    // sends.
    QSignalSpy disponivel(erros.get(), &ControladorErros::listaDisponivel);
    ASSERT_TRUE(erros->VerificarPendencias());

    // Code order, and within one code the captions in alphabetical order
    // without regard to accents or case ("Município" before "Nome", "Número"
    // after it).
    const QStringList l = legendas();
    const QStringList esperadas {
        QStringLiteral(" 001: Sede da Empresa - Campo \"Bairro/Distrito\"  requerido."),
        QStringLiteral(" 001: Sede da Empresa - Campo \"DDD\"   requerido."),
        QStringLiteral(" 001: Sede da Empresa - Campo \"Município\"  requerido."),
        QStringLiteral(" 001: Sede da Empresa - Campo \"Nome do Logradouro\" requerido."),
        QStringLiteral(" 001: Sede da Empresa - Campo \"Número do Logradouro\"  requerido."),
        QStringLiteral(" 001: Sede da Empresa - Campo \"Telefone\"  requerido."),
        QStringLiteral(" 001: Sede da Empresa - Campo \"Tipo do Logradouro\" requerido."),
        QStringLiteral(" 001: Sede da Empresa - Campo \"UF\"  requerido."),
        QStringLiteral(" 007: Sede da Empresa - Campo \"DDD do Informante\"  requerido."),
        QStringLiteral(" 007: Sede da Empresa - Campo \"Nome do Informante\"  requerido."),
        QStringLiteral(" 007: Sede da Empresa - Campo \"Telefone do Informante\"  requerido."),
        QStringLiteral(" 008: Sede da Empresa - Endereço virtual da empresa não informado, registre N/T caso "
                       "não tenha."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"Bairro/Distrito\"  requerido."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"DDD\"  requerido."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"DV\"  requerido."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"Município\"  requerido."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"Nome do Logradouro\"  requerido."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"Número do Logradouro\"  requerido."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"Sufixo\"  requerido."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"Telefone\"  requerido."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"Tipo do Logradouro\"  requerido."),
        QStringLiteral(" 009: Unidade de Coleta - Campo \"UF\"  requerido."),
        QStringLiteral(" 011: Dados Cadastrais Complementares - Campo \"Situação Cadastral\" requerido."),
        QStringLiteral(" 020: Preenchimento obrigatório do Código CNAE de Empresa Nova.."),
        QStringLiteral(" 021: Sede da Empresa - Razão Social da Empresa requerida. Corrija."),
        QStringLiteral(" 034: Capítulo A item 12 - Total de Salários requerido. Corrija ou justifique."),
        QStringLiteral(" 039: Capítulo B - Opção pelo Sistema Simples Nacional sem preenchimento."),
        QStringLiteral(" 040: Capítulo B1 item14 - Empresa sem Receita Bruta de Vendas de Produtos e "
                       "Serviços Industriais. Corrija.."),
        QStringLiteral(
            " 044: Capítulo B2 - Soma dos itens (B2.22 + B2.23 + B2.24) deve ser igual a 100%. Corrija."),
        QStringLiteral(
            " 058: Capítulo D - Lucro e Prejuízo sem informação ou com dupla informação. Corrija."),
        QStringLiteral(" 071: Pergunta sobre autoprodução de insumos energéticos sem informação. Corrija.."),
    };
    EXPECT_EQ(l, esperadas);
    // The view shows the model's rows in the model's order.
    QAbstractItemModel* vista = erros->Painel()->Lista()->model();
    // Same row count first, so the per-row comparison below cannot read past the end of either
    // list.
    ASSERT_EQ(vista->rowCount(), l.size());
    for (int i = 0; i < l.size(); ++i)
        EXPECT_EQ(vista->index(i, 0).data().toString(), l.at(i));

    // Each kind shows its own picture: 034 is to be justified, the others to be corrected.
    const int corrige = linhaDe(21), justifica = linhaDe(34);
    ASSERT_GE(corrige, 0);
    ASSERT_GE(justifica, 0);
    // Icons are compared as 16-pixel images, since QIcon objects themselves cannot be compared for
    // equal pictures.
    auto imagem = [&](int linha) {
        return vista->index(linha, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    EXPECT_EQ(imagem(corrige), IconeErro(19).pixmap(16).toImage());
    EXPECT_EQ(imagem(justifica), IconeErro(18).pixmap(16).toImage());
    // Each pair of the four icon indices is compared once (a < b gives six pairs), so every kind,
    // including 23 for the empty list, has a picture of its own.
    const QList<int> indices { 18, 19, 21, 23 };
    for (int a : indices)
        for (int b : indices)
            if (a < b) {
                EXPECT_NE(IconeErro(a).pixmap(16).toImage(), IconeErro(b).pixmap(16).toImage())
                    << a << " " << b;
            }

    EXPECT_TRUE(erros->ListaVisivel());
    EXPECT_TRUE(janela.erros);
    ASSERT_FALSE(disponivel.isEmpty());
    // The signal's first argument is true when the run found errors.
    EXPECT_TRUE(disponivel.last().first().toBool());
    // A list with errors is drawn in red text.
    EXPECT_EQ(erros->Painel()->Lista()->palette().color(QPalette::Text), QColor(Qt::red));
}

// The company check with every rule switched off: a run that finds nothing.
class CriticaSemRegras : public TCriticaVEXComINF
{
public:
    CriticaSemRegras(IInteracao& ui, IPrincipal& p)
        : TCriticaVEXComINF(0, ui, p)
    {
        while (QtdErros() > 0)
            RemoveErro(Erros().first().Codigo);
    }
};

TEST_F(ListaErros, ARunWithoutErrorsSaysSoInBlueAndRecordsNoErrors)
{
    // Builds the controller with a factory that returns the rules-free check, so the run below
    // finds nothing.
    erros = std::make_unique<ControladorErros>(*dm, ui, janela, nullptr, nullptr,
        [](IInteracao& u, IPrincipal& p) { return std::make_unique<CriticaSemRegras>(u, p); });
    abre();
    // Set beforehand so that the run is seen to clear the window's error mark, not merely leave it
    // unset.
    janela.erros = true;
    QSignalSpy disponivel(erros.get(), &ControladorErros::listaDisponivel);
    ASSERT_TRUE(erros->VerificarPendencias());
    ASSERT_EQ(legendas(), QStringList { QStringLiteral("Nenhum Erro Encontrado!") });
    QAbstractItemModel* vista = erros->Painel()->Lista()->model();
    // Index 23 is the picture of the "no error" row.
    EXPECT_EQ(vista->index(0, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
        IconeErro(23).pixmap(16).toImage());
    EXPECT_EQ(erros->Painel()->Lista()->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_FALSE(janela.erros);
    ASSERT_FALSE(disponivel.isEmpty());
    EXPECT_FALSE(disponivel.last().first().toBool());
    EXPECT_TRUE(erros->ListaVisivel());
    // The line leads nowhere.
    const int antes = nav->LinhaAtual();
    // Clicking the single "no error" row moves to no screen and builds no error bar.
    clicaLinha(0);
    EXPECT_EQ(nav->LinhaAtual(), antes);
    EXPECT_EQ(nav->BarraErro(), nullptr);
}

// Chapter G's alert is for the user: the check's own reopening of the screen
// shows none, while screens opened before or after the check (and the one
// the check built, once the check is over) show it again.
class AlertaCapituloG : public ListaErros
{
protected:
    // Swaps in the rules-free controller so that a run produces no list entries, and registers the
    // real chapter G screen under id 24.
    void SetUp() override
    {
        ListaErros::SetUp();
        erros = std::make_unique<ControladorErros>(*dm, ui, janela, nullptr, nullptr,
            [](IInteracao& u, IPrincipal& p) { return std::make_unique<CriticaSemRegras>(u, p); });
        telas.Registra(24, CriaTmdicEcoG);
    }
    // The text chapter G shows in its alert; empty when it shows none.
    QString alerta() const
    {
        // The cast gives null when the current screen is not chapter G, and isVisibleTo asks about
        // the alert relative to the screen, whatever the screen's own visibility.
        auto* g = qobject_cast<TmdicEcoG*>(nav->TelaAtual());
        return g && g->Alerta()->isVisibleTo(g) ? g->Alerta()->toPlainText() : QString();
    }
};

TEST_F(AlertaCapituloG, TheCheckReopensChapterGWithoutItsAlert)
{
    abre();
    // Several units answered while the register lists none: the alert of the single-unit register.
    dm->qryEmp.campo(QStringLiteral("V0098")).defineTexto(QStringLiteral("F"));
    dm->qryEmp.campo(QStringLiteral("V0105")).defineTexto(QStringLiteral("T"));
    ASSERT_TRUE(nav->AbreCapitulo(24));
    const QString antes = alerta();
    // The opening by the user must show an alert, otherwise the next two checks would compare
    // empty texts.
    EXPECT_FALSE(antes.isEmpty());
    ASSERT_TRUE(erros->VerificarPendencias());
    EXPECT_EQ(alerta(), QString()) << "reopened by the check";
    ASSERT_TRUE(nav->AbreCapitulo(24));
    EXPECT_EQ(alerta(), antes) << "opened again by the user";
}

TEST_F(AlertaCapituloG, TheScreenTheCheckReopenedAlertsOnTheNextClick)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(24));
    // Here the screen opens without an alert, so any alert seen later comes from the click after
    // the check.
    ASSERT_EQ(alerta(), QString());
    ASSERT_TRUE(erros->VerificarPendencias());
    // The "several units" box of chapter G, found by its control name.
    auto* varias = nav->TelaAtual()->findChild<QCheckBox*>(QStringLiteral("dbc00GV0105"));
    ASSERT_NE(varias, nullptr);
    varias->click();
    // Clicking the box on the screen the check rebuilt brings up the alert; the message is printed
    // when the check fails.
    EXPECT_TRUE(alerta().startsWith(QStringLiteral("Preencha o Capítulo H"))) << qPrintable(alerta());
}

TEST_F(ListaErros, ShowingAnEmptyListSaysNoErrorAndClicksOnItDoNothing)
{
    abre();
    // Shown before any run, the list holds only the "no error" row.
    erros->ExibirListaErros();
    EXPECT_TRUE(erros->ListaVisivel());
    ASSERT_EQ(legendas(), QStringList { QStringLiteral("Nenhum Erro Encontrado!") });
    const QModelIndex i = erros->Painel()->Lista()->model()->index(0, 0);
    // PapelIcone exposes the icon index; 23 is the one used for an empty run.
    EXPECT_EQ(i.data(ModeloListaErros::PapelIcone).toInt(), 23);
    const int antes = nav->LinhaAtual();
    clicaLinha(0);
    EXPECT_EQ(nav->LinhaAtual(), antes);
    EXPECT_EQ(nav->BarraErro(), nullptr);
    // A second call toggles the list off again.
    erros->ExibirListaErros();
    EXPECT_FALSE(erros->ListaVisivel());
}

TEST_F(ListaErros, ClickingAnErrorOpensItsScreenAndFocusesItsControl)
{
    abre();
    // Before any check a click does nothing.
    erros->ExibirListaErros();
    // Without a run the list has only the "no error" row, so this click opens nothing.
    clicaLinha(0);
    EXPECT_EQ(nav->BarraErro(), nullptr);

    ASSERT_TRUE(erros->VerificarPendencias());
    // Clears the messages the run recorded, so only those of the click are checked.
    ui.limpa();
    clicaLinha(linhaDe(21));
    EXPECT_EQ(nav->LinhaAtual(), 3);
    EXPECT_EQ(focado(), QStringLiteral("dbc03ARAZAO"));
    EXPECT_TRUE(ui.mensagens().isEmpty()) << qPrintable(ui.mensagens().join('\n'));
    auto* barra = qobject_cast<BarraErro*>(nav->BarraErro());
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->Rotulo()->text(), QStringLiteral("Erro:021"));
    // A correct-kind entry with one field leaves the bar no navigation and no action to offer.
    EXPECT_EQ(barra->height(), 30);
    // A correct-kind error with one field: every button off.
    for (QPushButton* b : { barra->Anterior(), barra->Proximo(), barra->Justifique(), barra->Confirma() })
        EXPECT_FALSE(b->isEnabled()) << qPrintable(b->text());

    // A control the screen lacks, and a field whose screen id is unknown.
    telas.Registra(7,
        [](const ContextoTela&) { return telaFixture(QStringLiteral("00A"), { QStringLiteral("V0011") }); });
    // The click opens screen 7, which is now built from the new factory, so "dbc00AV0012" is not
    // on it and its absence is reported as an error message.
    clicaLinha(linhaDe(34));
    EXPECT_EQ(nav->LinhaAtual(), 7);
    EXPECT_EQ(ui.mensagens(),
        QStringList { vextest::erro(QStringLiteral("Erro: 034 -  Variável: dbc00AV0012 não encontrada!")) });

    ui.limpa();
    // A fixture entry whose first field has chapter code "XYZ", which no registered screen uses;
    // adiciona appends it, so its row is quantidade() - 1.
    erros->Modelo().adiciona(QStringLiteral(" 199: Fixture."), ekCorrija, 199, {},
        { QStringLiteral("dbcXYZCAMPO"), QStringLiteral("dbc03ARAZAO") });
    // VaiParaErro returns false when the entry's screen cannot be found, and the navigator stays
    // on screen 7.
    EXPECT_FALSE(erros->VaiParaErro(erros->Modelo().quantidade() - 1));
    EXPECT_EQ(ui.mensagens(),
        QStringList { vextest::erro(QStringLiteral("Formulário dbcXYZCAMPO  não encontrado.")) });
    EXPECT_EQ(nav->LinhaAtual(), 7);
}

TEST_F(ListaErros, AnteriorAndProximoWalkTheFieldsOfTheErrorAcrossScreens)
{
    abre();
    ASSERT_TRUE(erros->VerificarPendencias());
    // Three fields: two on screen "03A", the second in upper case, and one on "03B".
    erros->Modelo().adiciona(QStringLiteral(" 198: Fixture."), ekCorrija, 198, {},
        { QStringLiteral("dbc03ARAZAO"), QStringLiteral("DBC03ACEPEMPALT"), QStringLiteral("dbc03BUCALT") });
    // Going to the entry puts the bar on its first field, so "Anterior" starts off and "Próximo"
    // on.
    ASSERT_TRUE(erros->VaiParaErro(erros->Modelo().quantidade() - 1));
    auto* barra = qobject_cast<BarraErro*>(nav->BarraErro());
    ASSERT_NE(barra, nullptr);
    EXPECT_FALSE(barra->Anterior()->isEnabled());
    EXPECT_TRUE(barra->Proximo()->isEnabled());
    QWidget* tela = nav->TelaAtual();

    QTest::mouseClick(barra->Proximo(), Qt::LeftButton);
    EXPECT_EQ(nav->TelaAtual(), tela); // same screen: only the focus moves
    EXPECT_EQ(focado(), QStringLiteral("dbc03ACEPEMPALT")); // names match without regard to case
    EXPECT_TRUE(barra->Anterior()->isEnabled());
    EXPECT_TRUE(barra->Proximo()->isEnabled());

    QTest::mouseClick(barra->Proximo(), Qt::LeftButton);
    EXPECT_EQ(nav->LinhaAtual(), 4);
    EXPECT_EQ(focado(), QStringLiteral("dbc03BUCALT"));
    // The bar is fetched again after the screen change instead of reusing the earlier pointer.
    barra = qobject_cast<BarraErro*>(nav->BarraErro());
    ASSERT_NE(barra, nullptr);
    EXPECT_TRUE(barra->Anterior()->isEnabled());
    EXPECT_FALSE(barra->Proximo()->isEnabled());
    // CampoAtual is zero-based: 2 is the third and last field, and a further Proximo keeps it
    // there.
    erros->Proximo(); // clamped at the last field
    EXPECT_EQ(erros->CampoAtual(), 2);

    QTest::mouseClick(barra->Anterior(), Qt::LeftButton);
    // Going back from "03B" to the second field reopens screen 3.
    EXPECT_EQ(nav->LinhaAtual(), 3);
    EXPECT_EQ(focado(), QStringLiteral("dbc03ACEPEMPALT"));
    EXPECT_TRUE(ui.mensagens().isEmpty()) << qPrintable(ui.mensagens().join('\n'));
}

TEST_F(ListaErros, AHiddenControlIsNotFocusedAndNothingIsReported)
{
    // Screen 3 is given a second control, "SITE", that stays hidden.
    telas.Registra(3, [](const ContextoTela&) {
        return telaFixture(QStringLiteral("03A"), { QStringLiteral("RAZAO"), QStringLiteral("SITE") },
            QStringLiteral("SITE"));
    });
    abre();
    ASSERT_TRUE(erros->VerificarPendencias());
    erros->Modelo().adiciona(QStringLiteral(" 197: Fixture."), ekCorrija, 197, {},
        { QStringLiteral("dbc03ARAZAO"), QStringLiteral("dbc03ASITE") });
    ASSERT_TRUE(erros->VaiParaErro(erros->Modelo().quantidade() - 1));
    ui.limpa();
    // Moving to the hidden "dbc03ASITE" leaves the focus on "dbc03ARAZAO" and records no message.
    erros->Proximo();
    EXPECT_EQ(focado(), QStringLiteral("dbc03ARAZAO"));
    EXPECT_TRUE(ui.mensagens().isEmpty());
}

TEST_F(ListaErros, ConfirmaStoresTheConfirmationAndTheErrorIsGoneAtTheNextCheck)
{
    abre();
    // The edited row, as a screen leaves it (the check posts it first).
    dm->qryEmp.campo(QStringLiteral("V0040")).defineTexto(QStringLiteral("500"));
    dm->qryEmp.campo(QStringLiteral("V0041")).defineTexto(QStringLiteral("500"));
    ASSERT_TRUE(erros->VerificarPendencias());
    // With V0040 and V0041 both 500, the run lists error 050, a confirm-kind entry on screen 14.
    const int linha = linhaDe(50);
    ASSERT_GE(linha, 0) << qPrintable(legendas().join('\n'));
    const QString legenda = legendas().at(linha);
    clicaLinha(linha);
    EXPECT_EQ(nav->LinhaAtual(), 14);
    EXPECT_EQ(focado(), QStringLiteral("dbc0C2V0040"));
    auto* barra = qobject_cast<BarraErro*>(nav->BarraErro());
    ASSERT_NE(barra, nullptr);
    // A confirm-kind entry enables "Confirma?" and not "Justifique".
    EXPECT_TRUE(barra->Confirma()->isEnabled());
    EXPECT_FALSE(barra->Justifique()->isEnabled());

    // "No" stores nothing and leaves the button on.
    ui.limpa();
    // The recorded interaction does not answer yes until respondeBotao is set, so this first
    // question counts as "No".
    QTest::mouseClick(barra->Confirma(), Qt::LeftButton);
    EXPECT_EQ(ui.mensagens(), QStringList { QStringLiteral("Confirmação!|Confirmação do erro: 050") });
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infjust")), QStringLiteral("0"));
    EXPECT_TRUE(barra->Confirma()->isEnabled());

    // From here on, questions are answered "Sim", so the click stores the confirmation and turns
    // the button off.
    ui.respondeBotao(BotaoSim);
    QTest::mouseClick(barra->Confirma(), Qt::LeftButton);
    EXPECT_FALSE(barra->Confirma()->isEnabled());
    // The stored row carries the code, the automatic confirmation text and, in justerro2, the
    // entry's caption.
    EXPECT_EQ(
        valor(QStringLiteral(
            "select coderro || '|' || justerro || '|' || justerro2 from infjust where empresa = '11222333'")),
        QStringLiteral("050|Confirmação automática do erro :050|") + legenda);
    // Marked at once in the list, its caption unchanged.
    EXPECT_EQ(dica(linha), QStringLiteral("Confirmada nesta sessão"));
    EXPECT_EQ(legendas().at(linha), legenda);
    // The header summary adds the resolved entry to its counts.
    EXPECT_TRUE(erros->Painel()->Cabecalho()->Resumo()->text().endsWith(
        QStringLiteral("; 1 resolvida nesta sessão")));

    // A new run no longer lists 050.
    ASSERT_TRUE(erros->VerificarPendencias());
    EXPECT_EQ(linhaDe(50), -1);
}

TEST_F(ListaErros, TheHeaderCountsTheEntriesByKindAndTheFilterShowsOneKind)
{
    abre();
    dm->qryEmp.campo(QStringLiteral("V0040")).defineTexto(QStringLiteral("500"));
    dm->qryEmp.campo(QStringLiteral("V0041")).defineTexto(QStringLiteral("500"));
    ASSERT_TRUE(erros->VerificarPendencias());
    const ModeloListaErros& m = erros->Modelo();
    ContagemPendencias esperada;
    // Expected counts from the model itself: any entry that is neither correct nor justify kind
    // counts as one to confirm.
    for (const EntradaErro& e : m.entradas())
        ++(e.tipo == ekCorrija           ? esperada.corrigir
                : e.tipo == ekJustifique ? esperada.justificar
                                         : esperada.confirmar);
    // Both groups must be present, or the filter check below would prove nothing.
    ASSERT_GT(esperada.justificar, 0);
    ASSERT_GT(esperada.corrigir + esperada.confirmar, 0);
    CabecalhoPendencias* cabecalho = erros->Painel()->Cabecalho();
    EXPECT_EQ(cabecalho->Resumo()->text(), TextoPendencias(esperada));
    // The summary starts with the total number of entries followed by a space.
    EXPECT_TRUE(cabecalho->Resumo()->text().startsWith(QString::number(m.quantidade()) + QLatin1Char(' ')));

    QComboBox* filtro = cabecalho->Filtro();
    // Selects the "A justificar" filter by its text, so the test does not depend on the combo's
    // item order.
    filtro->setCurrentIndex(filtro->findText(QStringLiteral("A justificar")));
    QListView* v = erros->Painel()->Lista();
    int visiveis = 0;
    // Each row the filter leaves shown must be justify kind, and the number shown must equal the
    // justify count.
    for (int i = 0; i < m.quantidade(); ++i)
        if (!v->isRowHidden(i)) {
            ++visiveis;
            EXPECT_EQ(m.entrada(i).tipo, ekJustifique) << qPrintable(m.entrada(i).legenda);
        }
    EXPECT_EQ(visiveis, esperada.justificar);
    EXPECT_EQ(cabecalho->Resumo()->text(), TextoPendencias(esperada))
        << "the counts do not follow the filter";

    // A new check keeps the chosen kind; "Todas" shows every row again.
    ASSERT_TRUE(erros->VerificarPendencias());
    // After the new run the filter still hides the first entry exactly when that entry is not
    // justify kind.
    EXPECT_EQ(
        v->isRowHidden(linhaDe(m.entradas().first().codigo)), m.entradas().first().tipo != ekJustifique);
    filtro->setCurrentIndex(filtro->findText(QStringLiteral("Todas")));
    for (int i = 0; i < m.quantidade(); ++i)
        EXPECT_FALSE(v->isRowHidden(i));
}

TEST_F(ListaErros, JustifiqueChecksTheTextStoresItOnceAndHidesTheError)
{
    // Writes the list of refused phrases into the database folder before the questionnaire is
    // opened, one line per phrase, with CRLF endings.
    QFile lista(pasta.pastaBanco() + QStringLiteral("/srcjust.dat"));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lista.write("sem comentarios\r\n");
    lista.close();
    abre();
    ASSERT_TRUE(erros->VerificarPendencias());
    const int linha = linhaDe(34);
    ASSERT_GE(linha, 0);
    const QString legenda = legendas().at(linha);
    clicaLinha(linha);
    // Error 034 leads to "dbc00AV0012" on screen 7 and enables only "Justifique".
    EXPECT_EQ(focado(), QStringLiteral("dbc00AV0012"));
    auto* barra = qobject_cast<BarraErro*>(nav->BarraErro());
    ASSERT_NE(barra, nullptr);
    EXPECT_TRUE(barra->Justifique()->isEnabled());
    EXPECT_FALSE(barra->Confirma()->isEnabled());

    QTest::mouseClick(barra->Justifique(), Qt::LeftButton);
    // The controller keeps the dialog it opened, so the test reaches the memo and the "Fechar"
    // button through it.
    TfrmJust* dlg = erros->DialogoJustificativa();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Justificativa do Erro: 034"));

    // An empty memo asks; "No" keeps the dialog.
    ui.limpa();
    // With the memo empty, "Fechar" asks for confirmation; the unanswered question counts as "No"
    // and the dialog stays open.
    QTest::mouseClick(dlg->Fechar(), Qt::LeftButton);
    EXPECT_EQ(ui.mensagens(),
        QStringList { QStringLiteral("Confirmação!|O Erro: 034 não foi justificado. Confirma?") });
    EXPECT_TRUE(dlg->isVisible());

    // Too short, then a phrase of the list (case and full stop do not matter): refused, the dialog stays.
    for (const QString& texto : { QStringLiteral("abc"), QStringLiteral("Sem comentários.") }) {
        ui.limpa();
        dlg->Memo()->setPlainText(texto);
        QTest::mouseClick(dlg->Fechar(), Qt::LeftButton);
        EXPECT_EQ(ui.mensagens(),
            QStringList { vextest::aviso(QStringLiteral("A justificativa informada é inválida!!")) })
            << qPrintable(texto);
        EXPECT_TRUE(dlg->isVisible()) << qPrintable(texto);
    }
    // No refused attempt stored anything.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infjust")), QStringLiteral("0"));

    // The memo takes 200 characters at most.
    dlg->Memo()->setPlainText(QString(250, QLatin1Char('x')));
    EXPECT_EQ(dlg->Memo()->toPlainText().size(), 200);
    dlg->Memo()->setPlainText(QStringLiteral("Salários pagos por empresa ligada."));
    QTest::mouseClick(dlg->Fechar(), Qt::LeftButton);
    EXPECT_TRUE(dlg->Gravada());
    // Lets queued events run before the stored row and the list's mark are checked.
    QApplication::processEvents();
    EXPECT_EQ(valor(QStringLiteral("select coderro || '|' || justerro || '|' || justerro2 from infjust")),
        QStringLiteral("034|Salários pagos por empresa ligada.|") + legenda);
    EXPECT_EQ(dica(linha), QStringLiteral("Justificada nesta sessão"));

    // A second justification is refused; no dialog opens.
    ui.limpa();
    QTest::mouseClick(barra->Justifique(), Qt::LeftButton);
    // section(...,1) drops the title before the first bar and compares the message text alone.
    EXPECT_EQ(ui.mensagens().value(0).section(QLatin1Char('|'), 1),
        QStringLiteral("Já existe Justificativa para o Erro: 034"));
    // Either no dialog exists any more or the old one stays hidden; both mean no dialog was shown
    // for the second attempt.
    EXPECT_TRUE(erros->DialogoJustificativa() == nullptr || !erros->DialogoJustificativa()->isVisible());

    ASSERT_TRUE(erros->VerificarPendencias());
    EXPECT_EQ(linhaDe(34), -1);
}

// A store that refuses the row keeps the dialog open with the typed text;
// once the store takes rows again, "Fechar" stores that text.
TEST_F(ListaErros, AFailedStoreKeepsTheJustificationDialogWithItsText)
{
    abre();
    ASSERT_TRUE(erros->VerificarPendencias());
    ASSERT_TRUE(erros->VaiParaErro(linhaDe(34)));
    auto* barra = qobject_cast<BarraErro*>(nav->BarraErro());
    ASSERT_NE(barra, nullptr);
    QTest::mouseClick(barra->Justifique(), Qt::LeftButton);
    TfrmJust* dlg = erros->DialogoJustificativa();
    ASSERT_NE(dlg, nullptr);
    // A trigger that aborts every insert into infjust stands for a store that fails.
    sql(QStringLiteral(
        "create trigger recusa before insert on infjust begin select raise(abort, 'disco cheio'); "
        "end"));
    const QString texto = QStringLiteral("Salários pagos por empresa ligada.");
    dlg->Memo()->setPlainText(texto);
    ui.limpa();
    QTest::mouseClick(dlg->Fechar(), Qt::LeftButton);
    // The failure is reported as an error message, the dialog stays open with the typed text, and
    // the memo gets the focus back.
    EXPECT_EQ(ui.mensagens(), QStringList { vextest::erro(QStringLiteral("Erro na Tabela InfJust")) });
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->Gravada());
    EXPECT_EQ(dlg->Memo()->toPlainText(), texto);
    EXPECT_EQ(dlg->focusWidget(), dlg->Memo());

    // Once the trigger is dropped, the same "Fechar" stores the kept text.
    sql(QStringLiteral("drop trigger recusa"));
    QTest::mouseClick(dlg->Fechar(), Qt::LeftButton);
    EXPECT_TRUE(dlg->Gravada());
    EXPECT_EQ(valor(QStringLiteral("select justerro from infjust where coderro = '034'")), texto);
}

// A field the error leads to is scrolled into view, whether reached from the
// list or with "Próximo >>>" and "<<< Anterior", on its screen or another.
TEST_F(ListaErros, TheFieldOfAnErrorIsScrolledIntoView)
{
    QStringList colunas;
    // Sixty fields, CAMPO00 to CAMPO59, the number padded to two digits (5 gives "05"), so that
    // fields at the ends of a screen are out of view.
    for (int i = 0; i < 60; ++i)
        colunas << QStringLiteral("CAMPO%1").arg(i, 2, 10, QLatin1Char('0'));
    // The column list is copied into each factory, since the registry holds the factory longer
    // than this local list lives.
    telas.Registra(3, [colunas](const ContextoTela&) { return telaFixture(QStringLiteral("03A"), colunas); });
    telas.Registra(4, [colunas](const ContextoTela&) { return telaFixture(QStringLiteral("03B"), colunas); });
    abre();
    ASSERT_TRUE(erros->VerificarPendencias());
    // Fields in the order 59, 00 (both on screen "03A") and 58 (on "03B"), so each move jumps
    // between the two ends of a screen or to another screen.
    erros->Modelo().adiciona(QStringLiteral(" 196: Fixture."), ekCorrija, 196, {},
        { QStringLiteral("dbc03ACAMPO59"), QStringLiteral("dbc03ACAMPO00"),
            QStringLiteral("dbc03BCAMPO58") });
    auto* area = nav->findChild<QScrollArea*>(QStringLiteral("sbCapitulo"));
    ASSERT_NE(area, nullptr);
    // The focused field lies whole inside the visible part of the chapter area.
    auto focadoNaVista = [&](const QString& nome) -> ::testing::AssertionResult {
        // The navigator's own focus: the list is a window of its own here.
        QWidget* w = nav->focusWidget();
        if (!w || w->objectName() != nome)
            return ::testing::AssertionFailure()
                << "focus on " << qPrintable(w ? w->objectName() : QString()) << ", not " << qPrintable(nome);
        // Lets pending scrolling and layout run before the geometry is read.
        QApplication::processEvents();
        // The field's rectangle in viewport coordinates must lie wholly inside the viewport's
        // rectangle.
        const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        if (!area->viewport()->rect().contains(r))
            return ::testing::AssertionFailure() << qPrintable(nome) << " at y " << r.top() << " outside the "
                                                 << area->viewport()->height() << " pixels shown";
        return ::testing::AssertionSuccess();
    };

    ASSERT_TRUE(erros->VaiParaErro(erros->Modelo().quantidade() - 1));
    ASSERT_EQ(nav->LinhaAtual(), 3);
    EXPECT_TRUE(focadoNaVista(QStringLiteral("dbc03ACAMPO59")));
    erros->Proximo();
    EXPECT_TRUE(focadoNaVista(QStringLiteral("dbc03ACAMPO00")));
    erros->Proximo();
    ASSERT_EQ(nav->LinhaAtual(), 4);
    EXPECT_TRUE(focadoNaVista(QStringLiteral("dbc03BCAMPO58")));
    // From the third field (58 on screen 4), two steps back reach field 59 and reopen screen 3;
    // the next Proximo then goes to 00 and Anterior back to 59, both on one screen.
    erros->Anterior();
    erros->Anterior();
    ASSERT_EQ(nav->LinhaAtual(), 3);
    erros->Proximo();
    EXPECT_TRUE(focadoNaVista(QStringLiteral("dbc03ACAMPO00")));
    erros->Anterior();
    EXPECT_TRUE(focadoNaVista(QStringLiteral("dbc03ACAMPO59")));
}

TEST_F(ListaErros, CopiarPutsTheCaptionsOnTheClipboardAndSelecionarTudoSelectsWithoutGoing)
{
    abre();
    ASSERT_TRUE(erros->VerificarPendencias());
    const QStringList l = legendas();
    PainelListaErros* p = erros->Painel();
    QListView* v = p->Lista();
    const int antes = nav->LinhaAtual();

    // Selecting every row must neither change the screen nor build an error bar.
    p->SelecionarTudo();
    EXPECT_EQ(v->selectionModel()->selectedRows().size(), l.size());
    EXPECT_EQ(nav->LinhaAtual(), antes);
    EXPECT_EQ(nav->BarraErro(), nullptr);
    p->Copiar();
    // Every caption is followed by CRLF, the last one too.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    // Two rows selected (copied in list order), then none: the current row.
    v->clearSelection();
    // Row 2 is selected before row 0, yet the copy lists row 0 first.
    v->selectionModel()->select(v->model()->index(2, 0), QItemSelectionModel::Select);
    v->selectionModel()->select(v->model()->index(0, 0), QItemSelectionModel::Select);
    p->Copiar();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        l.at(0) + QStringLiteral("\r\n") + l.at(2) + QStringLiteral("\r\n"));
    v->clearSelection();
    // NoUpdate makes row 1 current without selecting it; with nothing selected, the copy text is
    // the current row.
    v->selectionModel()->setCurrentIndex(v->model()->index(1, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(p->TextoCopia(), l.at(1) + QStringLiteral("\r\n"));

    const QStringList menu { p->Menu()->actions().at(0)->text(), p->Menu()->actions().at(1)->text(),
        p->Menu()->actions().at(2)->text() };
    EXPECT_EQ(menu,
        (QStringList {
            QStringLiteral("Imprimir Erros"), QStringLiteral("Copiar"), QStringLiteral("Selecionar tudo") }));
}

TEST_F(ListaErros, F1ShowsTheHelpOfTheErrorInOneDetailWindow)
{
    abre();
    ASSERT_TRUE(erros->VerificarPendencias());
    QListView* v = erros->Painel()->Lista();
    // F1 is pressed on the row of error 021, set as the current index.
    v->setCurrentIndex(v->model()->index(linhaDe(21), 0));
    QTest::keyClick(v, Qt::Key_F1);
    QWidget* janela1 = erros->JanelaDetalhes();
    ASSERT_NE(janela1, nullptr);
    EXPECT_EQ(janela1->windowTitle(), QStringLiteral(" Informações detalhadas do Erro: 021"));
    EXPECT_EQ(janela1->size(), QSize(500, 300));
    auto* memo = janela1->findChild<QPlainTextEdit*>(QStringLiteral("memDetalhe"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    // The expected help comes from a separate instance of the company check, asked for the help of
    // error 21.
    const QString ajuda = TCriticaVEXComINF(0, ui, principal).AjudaErro(21);
    EXPECT_FALSE(ajuda.isEmpty());
    EXPECT_EQ(memo->toPlainText(), ajuda);

    // QPointer becomes null once the first window is destroyed.
    QPointer<QWidget> primeira(janela1);
    // Showing the details of another error replaces the first window; the events processed next
    // let its deletion happen.
    erros->MostraDetalhes(linhaDe(34));
    QApplication::processEvents();
    EXPECT_TRUE(primeira.isNull());
    EXPECT_EQ(erros->JanelaDetalhes()->windowTitle(), QStringLiteral(" Informações detalhadas do Erro: 034"));
}

class TelasJustificativas : public ListaErros
{
protected:
    // Inserts a justification row directly. With a unit the ulalt column and the :u placeholder
    // are added; without one, infjust gets "insert into infjust (anopesq, empresa, coderro,
    // justerro, justerro2) values (..., :c, :t, :l)", and justerro2 holds a caption such as " 034:
    // Legenda de 034.".
    void grava(const QString& tabela, const QString& ul, const QString& codigo, const QString& texto)
    {
        QSqlQuery q(db);
        const bool porUL = !ul.isEmpty();
        q.prepare(QStringLiteral("insert into %1 (anopesq, empresa, %2coderro, justerro, justerro2) values "
                                 "('2023', '11222333', %3:c, :t, :l)")
                      .arg(tabela, porUL ? QStringLiteral("ulalt, ") : QString(),
                          porUL ? QStringLiteral(":u, ") : QString()));
        if (porUL)
            q.bindValue(QStringLiteral(":u"), ul);
        q.bindValue(QStringLiteral(":c"), codigo);
        q.bindValue(QStringLiteral(":t"), texto);
        q.bindValue(QStringLiteral(":l"),
            QStringLiteral(" ") + codigo + QStringLiteral(": Legenda de ") + codigo + QStringLiteral("."));
        // A fatal failure here returns only from grava, so the test goes on.
        ASSERT_TRUE(q.exec()) << qPrintable(q.lastError().text());
    }
    // Current screen as a justification screen, or null when it is another screen.
    TmdicJust* tela() const { return qobject_cast<TmdicJust*>(nav->TelaAtual()); }
};

TEST_F(TelasJustificativas, TheCompanyScreenEditsSavesOnLeavingAndOffersEmptiedTextsForDeletion)
{
    abre();
    grava(QStringLiteral("infjust"), {}, QStringLiteral("005"),
        QStringLiteral("Confirmação automática do erro :005"));
    grava(QStringLiteral("infjust"), {}, QStringLiteral("034"),
        QStringLiteral("Salários pagos pela controladora."));
    ASSERT_TRUE(nav->AbreCapitulo(33));
    TmdicJust* t = tela();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Lista()->topLevelItemCount(), 2);
    EXPECT_EQ(
        t->Lista()->topLevelItem(1)->text(1), QStringLiteral(" Legenda de 034.")); // from the sixth character
    // The first row, 005, is selected on opening, so the label, help and "Apagar" tip all refer to
    // it.
    EXPECT_EQ(t->Rotulo()->text(), QStringLiteral("Justificativa para o Erro 005"));
    EXPECT_EQ(t->Ajuda()->toPlainText(), TCriticaVEXComINF(0, ui, principal).AjudaErro(5));
    EXPECT_EQ(t->Apagar()->toolTip(), QStringLiteral("Apaga a Justificativa do Erro 005"));

    // Editing and choosing another row saves the text.
    t->Texto()->setPlainText(QStringLiteral("Confirmado pela diretoria."));
    // Changing the current row saves the edited text of the row being left and loads the text of
    // the new row.
    t->Lista()->setCurrentItem(t->Lista()->topLevelItem(1));
    EXPECT_EQ(valor(QStringLiteral("select justerro from infjust where coderro = '005'")),
        QStringLiteral("Confirmado pela diretoria."));
    EXPECT_EQ(t->Texto()->toPlainText(), QStringLiteral("Salários pagos pela controladora."));

    // An emptied text: leaving asks; "No" keeps the user on the screen with the memo focused.
    t->Texto()->clear();
    ui.limpa();
    // Switching to screen 3 asks before deleting the emptied row; the unanswered question counts
    // as "No", so AbreCapitulo returns false and both rows remain.
    EXPECT_FALSE(nav->AbreCapitulo(3));
    EXPECT_EQ(ui.mensagens(),
        QStringList { QStringLiteral("Confirmação!|Confirma a exclusão da justificativa 034?") });
    EXPECT_EQ(nav->LinhaAtual(), 33);
    EXPECT_EQ(nav->TelaAtual(), t);
    EXPECT_EQ(focado(), QStringLiteral("memJust"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infjust")), QStringLiteral("2"));
    // Closing the questionnaire stops the same way.
    EXPECT_FALSE(nav->FechaNavegador());

    // "Yes" deletes the emptied row and the switch goes on.
    ui.respondeBotao(BotaoSim);
    // With "Sim" the emptied 034 row is deleted and the switch to screen 3 goes on, leaving only
    // 005.
    EXPECT_TRUE(nav->AbreCapitulo(3));
    EXPECT_EQ(valor(QStringLiteral("select group_concat(coderro) from infjust")), QStringLiteral("005"));
}

TEST_F(TelasJustificativas, ApagarDeletesTheRowAndTheLastOneLeavesTheScreenEmpty)
{
    abre();
    grava(QStringLiteral("infjust"), {}, QStringLiteral("034"), QStringLiteral("Texto qualquer."));
    ASSERT_TRUE(nav->AbreCapitulo(33));
    TmdicJust* t = tela();
    ASSERT_NE(t, nullptr);
    ui.limpa();
    // The question goes unanswered, which counts as "No", so the row is kept.
    QTest::mouseClick(t->Apagar(), Qt::LeftButton); // "No": kept
    EXPECT_EQ(ui.mensagens(),
        QStringList { QStringLiteral("Confirmação!|Confirma a exclusão da justificativa 034?") });
    EXPECT_EQ(t->Lista()->topLevelItemCount(), 1);
    ui.respondeBotao(BotaoSim);
    QTest::mouseClick(t->Apagar(), Qt::LeftButton);
    // After the last row is deleted, the memo is disabled and cleared along with the help.
    EXPECT_EQ(t->Lista()->topLevelItemCount(), 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infjust")), QStringLiteral("0"));
    EXPECT_FALSE(t->Texto()->isEnabled());
    EXPECT_TRUE(t->Texto()->toPlainText().isEmpty());
    EXPECT_TRUE(t->Ajuda()->toPlainText().isEmpty());
}

TEST_F(TelasJustificativas, TheUnitScreenShowsAndSavesTheRowsOfTheOpenUnitOnly)
{
    abre();
    // Two rows with the same error code for units 0001 and 0002.
    grava(QStringLiteral("infjustul"), QStringLiteral("0001"), QStringLiteral("110"),
        QStringLiteral("Unidade um."));
    grava(QStringLiteral("infjustul"), QStringLiteral("0002"), QStringLiteral("110"),
        QStringLiteral("Unidade dois."));
    // With 0002 as the open unit, the screen lists only that unit's row.
    nav->DefineUlAtual(QStringLiteral("0002"));
    ASSERT_TRUE(nav->AbreCapitulo(32));
    TmdicJust* t = tela();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Lista()->topLevelItemCount(), 1);
    EXPECT_EQ(t->Texto()->toPlainText(), QStringLiteral("Unidade dois."));
    // The unit screen shows the error's title from the check, not the stored caption.
    EXPECT_EQ(t->Lista()->topLevelItem(0)->text(1), TCriticaVEXComINF(0, ui, principal).TituloErro(110));
    t->Texto()->setPlainText(QStringLiteral("Unidade dois, revisada."));
    // Leaving the screen saves the revised text for unit 0002 and leaves unit 0001's row as it
    // was.
    ASSERT_TRUE(nav->AbreCapitulo(3));
    EXPECT_EQ(valor(QStringLiteral("select group_concat(ulalt || ':' || justerro, '/') from "
                                   "(select * from infjustul order by ulalt)")),
        QStringLiteral("0001:Unidade um./0002:Unidade dois, revisada."));
}

// The two commands of vexcom's main window, wired by AplicacaoVexCom.
class ComandosDaLista : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
        RegisterSysId(QStringLiteral("#PC"));
        ASSERT_TRUE(pasta.ok());
        db = pasta.abre(QStringLiteral("apoio-comandos"));
        janela = std::make_unique<TfrmVexInfC>(ui, pasta.pasta());
        dm = std::make_unique<TdmForm>(*janela, ui);
        // dm->cria must succeed before the company can be created; erroCriacao says why it failed.
        ASSERT_TRUE(dm->cria(pasta.pasta())) << qPrintable(dm->erroCriacao());
        ASSERT_EQ(CriaEmpresa(*dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
            QString());
        app = std::make_unique<AplicacaoVexCom>(*janela, *dm, ui);
        janela->resize(1100, 800);
        janela->show();
    }
    void TearDown() override
    {
        // Ends the program through the questionnaire before the objects are destroyed in the
        // reverse of their construction order.
        app->questionario().EncerraPrograma();
        app.reset();
        dm.reset();
        janela.reset();
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
    }
    QString valor(const QString& s)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(s)) << qPrintable(q.lastError().text());
        // "<nenhuma>" stands for no row, so a missing row is not mistaken for an empty value.
        return q.next() ? q.value(0).toString() : QStringLiteral("<nenhuma>");
    }

    vextest::PastaInstalada pasta;
    QSqlDatabase db;
    InteracaoGravada ui;
    std::unique_ptr<TfrmVexInfC> janela;
    std::unique_ptr<TdmForm> dm;
    std::unique_ptr<AplicacaoVexCom> app;
};

TEST_F(ComandosDaLista, CheckShowsTheListTogglesItsCommandAndClosingMarksTheErrors)
{
    ASSERT_NE(app->questionario().AbreNavegador(QStringLiteral("11222333")), nullptr);
    QAction* exibir = janela->Acao(Comando::ExibirListaErros);
    // The show/hide command stays off until a check has run.
    EXPECT_FALSE(exibir->isEnabled()); // no check yet
    QWidget* doca = janela->ListaErros();
    ASSERT_NE(doca, nullptr);
    EXPECT_FALSE(doca->isVisible());

    // Running the check through its command shows the dock, marks errors found and turns the
    // toggle command on with its "hide" text.
    janela->Acao(Comando::VerificarPendencias)->trigger();
    EXPECT_TRUE(doca->isVisible());
    EXPECT_TRUE(janela->ErrosEncontrados());
    EXPECT_TRUE(exibir->isEnabled());
    EXPECT_EQ(exibir->text(), QStringLiteral("Ocultar Lista de Erros"));
    EXPECT_EQ(exibir->toolTip(), QStringLiteral("Ocultar Lista de Erros"));
    EXPECT_GT(app->erros().Modelo().quantidade(), 0);
    // Several rounds of event processing let the dock's layout settle before its height is
    // checked.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_NEAR(doca->height(), 123, 2);

    // The command switches between hiding and showing, and its text and tip follow the state.
    exibir->trigger();
    EXPECT_FALSE(doca->isVisible());
    EXPECT_EQ(exibir->text(), QStringLiteral("Exibir Lista de &Erros"));
    EXPECT_EQ(exibir->toolTip(), QStringLiteral("Exibir Lista de Erros"));
    exibir->trigger();
    EXPECT_TRUE(doca->isVisible());
    // Clicking the title hides the list.
    QTest::mouseClick(app->erros().Painel()->Titulo(), Qt::LeftButton);
    EXPECT_FALSE(doca->isVisible());

    // Closing the questionnaire records the error mark "E" in infcadc, empties the list and turns
    // the show/hide command off again.
    janela->Acao(Comando::FecharQuestionario)->trigger();
    EXPECT_EQ(valor(QStringLiteral("select marcaerro from infcadc")), QStringLiteral("E"));
    EXPECT_FALSE(doca->isVisible());
    EXPECT_EQ(app->erros().Modelo().quantidade(), 0);
    EXPECT_FALSE(exibir->isEnabled());
}

} // namespace
