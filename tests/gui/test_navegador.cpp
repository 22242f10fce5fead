// The questionnaire navigator: the outline, showing, switching chapters
// (heading lines, the busy flag, saving on every switch), the keys and the
// context menu of a chapter screen, the way in from the error list, and
// closing with MARCAERRO.
#include "AmbienteVexCom.h"
#include "core/common/base/VexErro.h"
#include "core/company/Cadastro.h"
#include "core/company/CapitulosVexCom.h"
#include "gui/common/PainelInstrucoes.h"
#include "gui/common/TClipBoardKORV.h"
#include "gui/company/PainelCapitulo.h"
#include "gui/company/TmcFormVex.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace vex;

namespace
{

// Catches what the desktop would open.
class AbridorUrl : public QObject
{
    Q_OBJECT
public:
    // Holds the URLs handed to abre, in the order they arrived.
    QList<QUrl> abertas;
public slots:
    // Declared as a slot because QDesktopServices::setUrlHandler calls it by the name "abre".
    void abre(const QUrl& url) { abertas << url; }
};

// A chapter screen for the tests: two data fields of the head-office
// chapter, a plain edit, a memo and two drop-down lists (one bound).
QWidget* telaTeste(const QString& prefixo)
{
    // Builds the widgets in the order they are added to the layout, so RAZAO comes before FANTASIA
    // in the focus chain that the Enter test walks.
    auto* tela = new QWidget;
    auto* l = new QVBoxLayout(tela);
    // Names each control and adds it to the layout. It sets the PropriedadeCampo property only
    // when a column is given, so "edtLivre" stays bound to nothing. For example, prefix "dbc03A"
    // with column "RAZAO" gives a control named "dbc03ARAZAO" bound to RAZAO.
    auto campo = [&](QWidget* w, const QString& nome, const QString& coluna) {
        w->setObjectName(nome);
        if (!coluna.isEmpty())
            w->setProperty(PropriedadeCampo, coluna);
        l->addWidget(w);
    };
    campo(new QLineEdit, prefixo + QStringLiteral("RAZAO"), QStringLiteral("RAZAO"));
    campo(new QLineEdit, prefixo + QStringLiteral("FANTASIA"), QStringLiteral("FANTASIA"));
    campo(new QLineEdit, QStringLiteral("edtLivre"), QString());
    campo(new QPlainTextEdit, prefixo + QStringLiteral("OBS"), QStringLiteral("OBS"));
    // Makes two drop-down lists. Only one whose name starts with "dbc" is bound, to column UF.
    // With the prefix that SetUp passes, the list named prefix+"UF" is bound and "cbLivre" is not.
    // With any other prefix, neither list would be bound.
    for (const QString& nome : { prefixo + QStringLiteral("UF"), QStringLiteral("cbLivre") }) {
        auto* c = new QComboBox;
        c->addItems({ QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM") });
        // Starts both lists on index 1 ("AL"), so a wheel step in either direction moves the index
        // away from 1 and the wheel test can see it.
        c->setCurrentIndex(1);
        campo(c, nome, nome.startsWith(QLatin1String("dbc")) ? QStringLiteral("UF") : QString());
    }
    return tela;
}

// A screen that tells when it is taken down and may hold an unfinished justification.
class TelaJustificativa : public QWidget, public ITelaCapitulo
{
public:
    // Keeps a reference to the caller's counter, so that counter must outlive the screen. The
    // screen's own field is the second line edit, not the first one in the layout.
    explicit TelaJustificativa(int& fechamentos)
        : m_fechamentos(fechamentos)
    {
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QLineEdit);
        texto = new QLineEdit;
        l->addWidget(texto);
    }
    // Deliberately returns the second edit, so the focus check can tell the navigator uses this
    // answer rather than the layout's first child.
    QWidget* PrimeiroCampo() override { return texto; }
    // Counts every takedown, so a test can check that a screen is finished exactly once.
    void AoFechar() override { ++m_fechamentos; }
    // The test flips this flag to make FechaNavegador refuse to close.
    bool JustificativaPendente() override { return pendente; }

    QLineEdit* texto;
    bool pendente = false;

private:
    int& m_fechamentos;
};

class Navegador : public vextest::AmbienteVexCom
{
protected:
    void SetUp() override
    {
        AmbienteVexCom::SetUp();
        telas.Registra(1, [](const ContextoTela& c) { return new PainelInstrucoes(c.principal.AnoPesq()); });
        for (int linha : { 3, 7, 9, 13, 20, 28, 29 }) {
            telas.Registra(linha, [this](const ContextoTela& c) {
                construidas << c.linha;
                if (aoConstruir)
                    aoConstruir(c);
                return telaTeste(QStringLiteral("dbc%1").arg(vexcom::LinhaDoRoteiro(c.linha).codigo));
            });
        }
    }
    // Forces a close of any navigator still open so its datasets are closed. The navigator is
    // destroyed before the base TearDown runs, so it never outlives the environment.
    void TearDown() override
    {
        if (nav && !nav->Fechado())
            nav->FechaNavegador(true);
        nav.reset();
        AmbienteVexCom::TearDown();
    }
    // Registers 11222333 and opens its navigator, shown and active.
    void abre(const QString& raiz = QStringLiteral("11222333"), const QString& sede = QStringLiteral("0001"),
        const QString& dv = QStringLiteral("81"))
    {
        // CriaEmpresa returns an empty string on success. An ASSERT inside this void helper
        // returns only from the helper, not from the test that called it.
        ASSERT_EQ(CriaEmpresa(*dm, raiz, sede, dv), QString());
        // Builds the navigator from the shared data module, main state, UI stub, window and the
        // screen registry filled in SetUp.
        nav = std::make_unique<TmcFormVex>(*dm, principal, ui, janela, telas);
        nav->CriaNavegador(raiz);
        nav->resize(1000, 700);
        nav->show();
        // Waits until the window is active, because the focus checks that follow read
        // QApplication::focusWidget, which needs an active window.
        nav->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(nav.get()));
    }
    // Expands the whole outline and scrolls to the item so it has a visible, non-empty rectangle.
    // It then clicks the centre of that rectangle in viewport coordinates, as a user would.
    void clica(int linha)
    {
        nav->Roteiro()->expandAll();
        QTreeWidgetItem* item = nav->ItemDaLinha(linha);
        nav->Roteiro()->scrollToItem(item);
        QTest::mouseClick(
            nav->Roteiro()->viewport(), Qt::LeftButton, {}, nav->Roteiro()->visualItemRect(item).center());
    }
    // Searches only the descendants of the current screen, and returns null when no screen is
    // shown (for example after closing).
    template <class T> T* campo(const QString& nome)
    {
        return nav->TelaAtual() ? nav->TelaAtual()->findChild<T*>(nome) : nullptr;
    }

    // Screen factories keyed by questionnaire line; SetUp fills it and each test may add more
    // before abre.
    RegistroTelas telas;
    // Lines whose test screen was built, in build order; tests clear it to count builds.
    QList<int> construidas;
    // Optional hook called while a test screen is being built.
    std::function<void(const ContextoTela&)> aoConstruir;
    std::unique_ptr<TmcFormVex> nav;
};

// Walks the tree depth first and lists each parent before its children. That makes entry k the
// text of line k+1, which the first test relies on.
QStringList textosEmOrdem(QTreeWidget* arvore)
{
    QStringList r;
    std::function<void(QTreeWidgetItem*)> visita = [&](QTreeWidgetItem* i) {
        r << i->text(0);
        for (int k = 0; k < i->childCount(); ++k)
            visita(i->child(k));
    };
    for (int k = 0; k < arvore->topLevelItemCount(); ++k)
        visita(arvore->topLevelItem(k));
    return r;
}

} // namespace

TEST_F(Navegador, TheOutlineHoldsTheQuestionnaireLinesAndTheirCodes)
{
    abre();
    const QStringList textos = textosEmOrdem(nav->Roteiro());
    // The outline has 33 entries, one for each line from 1 to 33.
    ASSERT_EQ(textos.size(), 33);
    EXPECT_EQ(textos.at(0), QStringLiteral("Informações Gerais do Sistema"));
    EXPECT_EQ(textos.at(14),
        QStringLiteral("C3 - Procedência das Matérias-primas, Materiais Auxiliares e Componentes"));
    EXPECT_EQ(textos.at(24),
        QStringLiteral("H - Dados Regionalizados de Unidades Locais Auxiliares ou Administrativas"));
    EXPECT_EQ(textos.at(32), QStringLiteral("Justificativas"));
    // Checks that ItemDaLinha(n) is the n-th entry in outline order.
    for (int linha = 1; linha <= 33; ++linha)
        EXPECT_EQ(nav->ItemDaLinha(linha)->text(0), textos.at(linha - 1)) << linha;
    // Chapters sit under their part, sub-chapters under their chapter.
    const QList<std::pair<int, int>> pais { { 3, 2 }, { 5, 2 }, { 7, 6 }, { 9, 8 }, { 17, 12 }, { 22, 19 },
        { 25, 6 }, { 28, 27 }, { 32, 27 } };
    for (auto [filho, pai] : pais)
        EXPECT_EQ(nav->ItemDaLinha(filho)->parent(), nav->ItemDaLinha(pai)) << filho;
    for (int topo : { 1, 2, 6, 26, 27, 33 })
        EXPECT_EQ(nav->ItemDaLinha(topo)->parent(), nullptr) << topo;

    const QStringList& codigos = vexcom::CodigosCapitulos();
    ASSERT_EQ(codigos.size(), 30);
    EXPECT_EQ(codigos.at(0), QString());
    EXPECT_EQ(codigos.at(2), QStringLiteral("03A"));
    EXPECT_EQ(codigos.at(29), QStringLiteral("ULK"));
    const QList<std::pair<QString, int>> linhas { { QStringLiteral("03A"), 3 }, { QStringLiteral("004"), 5 },
        { QStringLiteral("0C3"), 15 }, { QStringLiteral("00H"), 25 }, { QStringLiteral("ULI"), 28 },
        { QStringLiteral("XYZ"), 0 }, { QString(), 0 } };
    for (const auto& [codigo, linha] : linhas)
        EXPECT_EQ(vexcom::LinhaDoCodigo(codigo), linha) << qPrintable(codigo);
}

TEST_F(Navegador, ACompanyWithoutQuestionnaireRowsIsNeverOpened)
{
    // No CriaEmpresa call comes first, so the company has no questionnaire rows. Opening throws
    // ErroInterno and leaves no current CNPJ, no active dataset and no inserted row.
    TmcFormVex vazio(*dm, principal, ui, janela, telas);
    EXPECT_THROW(vazio.CriaNavegador(QStringLiteral("11222333")), ErroInterno);
    EXPECT_TRUE(principal.CnpjAtual().isEmpty());
    EXPECT_FALSE(dm->qryCad.ativo());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadc")), QStringLiteral("0"));
}

TEST_F(Navegador, ShowingOpensTheInstructionsCollapsesTheOutlineAndEntersTheOpenState)
{
    abre();
    EXPECT_EQ(nav->LinhaAtual(), 1);
    ASSERT_TRUE(qobject_cast<PainelInstrucoes*>(nav->TelaAtual()));
    QStringList textos;
    for (QLabel* l : nav->TelaAtual()->findChildren<QLabel*>())
        textos << l->text();
    for (const QString& t : { QStringLiteral("Instruções de Preenchimento"),
             QStringLiteral("1. Selecione, seqüencialmente, cada capítulo para preenchimento"),
             QStringLiteral("4. Caso haja dúvidas no preenchimento de cada capítulo, consulte o Ajuda."),
             QStringLiteral("Arquivo / Imprimir / Questionário Preenchido...") })
        EXPECT_TRUE(textos.contains(t)) << qPrintable(t);
    for (int k = 0; k < nav->Roteiro()->topLevelItemCount(); ++k)
        EXPECT_FALSE(nav->Roteiro()->topLevelItem(k)->isExpanded()) << k;
    // Showing the navigator sends exactly one event, "aberto", to the window.
    EXPECT_EQ(janela.eventos, QStringList { QStringLiteral("aberto") });
    EXPECT_EQ(nav->findChild<QLabel*>(QStringLiteral("lblCnpj"))->text(), QStringLiteral("11222333"));
    EXPECT_EQ(principal.CnpjAtual(), QStringLiteral("11222333"));
    // All three questionnaire datasets are already in edit once the navigator is open.
    EXPECT_TRUE(dm->qryCad.emEdicao());
    EXPECT_TRUE(dm->qryEmp.emEdicao());
    EXPECT_TRUE(dm->qryReg.emEdicao());
}

TEST_F(Navegador, ASeveralUnitCompanyOffersTheSummary)
{
    // Two extra units make a several-unit company, and the window gets "aberto+resumo" instead of
    // "aberto".
    unidade(QStringLiteral("0002"), QStringLiteral("1"), QStringLiteral("35"));
    unidade(QStringLiteral("0003"), QStringLiteral("1"), QStringLiteral("35"));
    abre();
    EXPECT_EQ(janela.eventos, QStringList { QStringLiteral("aberto+resumo") });
}

TEST_F(Navegador, HeadingLinesOpenTheScreenOfTheLineBelow)
{
    abre();
    for (auto [cabecalho, tela] : { std::pair { 2, 3 }, { 6, 7 }, { 8, 9 }, { 12, 13 }, { 19, 20 } }) {
        // Clears the list on each pass so the check sees exactly one screen built per click.
        construidas.clear();
        clica(cabecalho);
        EXPECT_EQ(construidas, QList<int> { tela }) << cabecalho;
        EXPECT_EQ(nav->LinhaAtual(), tela);
    }
    // Without a screen of its own a line shows its title only, under the same rule.
    clica(14);
    ASSERT_TRUE(qobject_cast<PainelCapitulo*>(nav->TelaAtual()));
    EXPECT_EQ(campo<QLabel>(QStringLiteral("lblTitulo"))->text(), QStringLiteral("C2 - Compras e Estoques"));
    EXPECT_EQ(campo<QLabel>(QStringLiteral("lblParte"))->text(),
        QStringLiteral("II - Informações Econômicas da Empresa"));
    EXPECT_TRUE(nav->TelaAtual()->findChildren<QLineEdit*>().isEmpty());
}

TEST_F(Navegador, ASwitchAskedForWhileAnotherRunsDoesNothing)
{
    abre();
    QList<bool> resultados;
    aoConstruir = [&](const ContextoTela& c) {
        if (c.linha == 3) {
            EXPECT_TRUE(nav->Ocupado());
            resultados << nav->AbreCapitulo(7);
        }
    };
    EXPECT_TRUE(nav->AbreCapitulo(3));
    EXPECT_EQ(resultados, QList<bool> { false });
    EXPECT_EQ(construidas, QList<int> { 3 });
    EXPECT_EQ(nav->LinhaAtual(), 3);
    EXPECT_FALSE(nav->Ocupado());
    EXPECT_TRUE(nav->AbreCapitulo(7));
}

TEST_F(Navegador, EverySwitchSavesTheQuestionnaireAndKeepsEditing)
{
    abre();
    // Edits all three datasets before a switch, to show that one switch writes every one of them
    // to the tables.
    dm->qryCad.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("INDÚSTRIA NOVA"));
    dm->qryEmp.campo(QStringLiteral("V0001")).defineFloat(123);
    dm->qryReg.campo(QStringLiteral("OBSGERAL")).defineTexto(QStringLiteral("nota"));
    clica(4);
    EXPECT_EQ(valor(QStringLiteral("select razao from infcadc")), QStringLiteral("INDÚSTRIA NOVA"));
    EXPECT_EQ(valor(QStringLiteral("select cast(v0001 as integer) from infempc")), QStringLiteral("123"));
    EXPECT_EQ(valor(QStringLiteral("select obsgeral from infregc")), QStringLiteral("nota"));
    // After saving, the datasets are back in edit and no message was shown.
    EXPECT_TRUE(dm->qryCad.emEdicao());
    EXPECT_TRUE(dm->qryEmp.emEdicao());
    EXPECT_TRUE(dm->qryReg.emEdicao());
    EXPECT_TRUE(ui.mensagens().isEmpty());
}

TEST_F(Navegador, LeavingADataFieldSavesTheAnswersAndKeepsEditing)
{
    abre();
    nav->AbreCapitulo(3);
    // The spy is created after the switch, so saves made while opening the chapter are not
    // counted.
    QSignalSpy gravacoes(nav.get(), &TmcFormVex::respostasGravadas);
    ASSERT_EQ(QApplication::focusWidget(), campo<QLineEdit>(QStringLiteral("dbc03ARAZAO")));
    dm->qryCad.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("INDÚSTRIA NOVA"));
    // Moving focus from the bound RAZAO field to an unbound edit saves at once and emits
    // respostasGravadas with true.
    campo<QLineEdit>(QStringLiteral("edtLivre"))->setFocus();
    EXPECT_EQ(valor(QStringLiteral("select razao from infcadc")), QStringLiteral("INDÚSTRIA NOVA"));
    EXPECT_TRUE(dm->qryCad.emEdicao());
    ASSERT_EQ(gravacoes.size(), 1);
    EXPECT_TRUE(gravacoes.first().first().toBool());

    // Leaving a control bound to nothing saves nothing.
    dm->qryCad.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("OUTRA"));
    // Focus now leaves edtLivre, which is bound to nothing, so the changed RAZAO is neither
    // written nor signalled.
    campo<QComboBox>(QStringLiteral("cbLivre"))->setFocus();
    EXPECT_EQ(valor(QStringLiteral("select razao from infcadc")), QStringLiteral("INDÚSTRIA NOVA"));
    EXPECT_EQ(gravacoes.size(), 1);
    EXPECT_TRUE(ui.mensagens().isEmpty());
}

TEST_F(Navegador, DataFieldsGetTheClipboardMenuThatPutsTheDatasetsInEdit)
{
    abre();
    nav->AbreCapitulo(3);
    auto* dado = campo<QLineEdit>(QStringLiteral("dbc03ARAZAO"));
    auto* livre = campo<QLineEdit>(QStringLiteral("edtLivre"));
    ASSERT_TRUE(dado && livre);
    // Only bound controls, the line edit and the memo, get the custom menu; edtLivre keeps its
    // default policy.
    EXPECT_EQ(dado->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(campo<QPlainTextEdit>(QStringLiteral("dbc03AOBS"))->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_NE(livre->contextMenuPolicy(), Qt::CustomContextMenu);

    // Posts both datasets first, so the test can show that asking for the menu puts them back in
    // edit.
    dm->qryCad.posta();
    dm->qryEmp.posta();
    ASSERT_FALSE(dm->qryCad.emEdicao());
    emit dado->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(dm->qryCad.emEdicao());
    EXPECT_TRUE(dm->qryEmp.emEdicao());
    // The menu is found as a child of the field. Its six clipboard entries are checked in order,
    // and it is closed so it does not stay open past the test.
    QMenu* menu = dado->findChild<QMenu*>();
    ASSERT_TRUE(menu);
    QStringList entradas;
    for (QAction* a : menu->actions())
        entradas << a->text();
    EXPECT_EQ(entradas,
        (QStringList { QStringLiteral("Desfazer"), QStringLiteral("Recortar"), QStringLiteral("Copiar"),
            QStringLiteral("Colar"), QStringLiteral("Excluir"), QStringLiteral("Selecionar Tudo") }));
    menu->close();
}

TEST_F(Navegador, EnterMovesToTheNextFieldExceptInAMemo)
{
    abre();
    nav->AbreCapitulo(3);
    auto* razao = campo<QLineEdit>(QStringLiteral("dbc03ARAZAO"));
    EXPECT_EQ(QApplication::focusWidget(), razao); // the chapter's first field
    // Enter in a line edit moves focus to the next field in the chain.
    QTest::keyClick(razao, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), campo<QLineEdit>(QStringLiteral("dbc03AFANTASIA")));

    auto* memo = campo<QPlainTextEdit>(QStringLiteral("dbc03AOBS"));
    memo->setFocus();
    // In a memo, Enter stays a line break: typing "a", Enter, "b" gives "a\nb" and focus stays on
    // the memo.
    QTest::keyClicks(memo, QStringLiteral("a"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("b"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(QApplication::focusWidget(), memo);
}

TEST_F(Navegador, TheWheelNeverChangesABoundDropDownList)
{
    abre();
    nav->AbreCapitulo(3);
    auto roda = [](QComboBox* c) {
        c->setFocus();
        // Sends one notch down (angle delta -120) straight to the focused list, with no real mouse
        // involved.
        QWheelEvent e(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &e);
        return c->currentIndex();
    };
    // The bound list stays on index 1, while the unbound one moves.
    EXPECT_EQ(roda(campo<QComboBox>(QStringLiteral("dbc03AUF"))), 1);
    EXPECT_NE(roda(campo<QComboBox>(QStringLiteral("cbLivre"))), 1); // a plain list still scrolls
}

TEST_F(Navegador, F1OnTheOutlineOpensTheHtmlHelp)
{
    abre();
    AbridorUrl abridor;
    // Sends file: URLs to abridor.abre instead of the desktop. The handler is removed before the
    // checks, so it never points at this stack object after the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &abridor, "abre");
    nav->DefineAjudaHtml(QStringLiteral("file:///opt/vex/HelpVexCom2023.HTM"));
    QTest::keyClick(nav->Roteiro(), Qt::Key_F1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(abridor.abertas, QList<QUrl> { QUrl(QStringLiteral("file:///opt/vex/HelpVexCom2023.HTM")) });
}

TEST_F(Navegador, AnErrorFromTheListOpensItsChapterAndFocusesItsField)
{
    abre();
    QStringList barras;
    // Records each error code the bar factory is asked for and returns a label, so the test can
    // see when the bar is built.
    nav->DefineFabricaBarraErro([&](const ErroSelecionado& e, TmcFormVex&) {
        barras << e.codigo;
        return new QLabel(QStringLiteral("Erro: ") + e.codigo);
    });
    ErroSelecionado erro { QStringLiteral("045"), QStringLiteral("Razão social não preenchida"),
        { QStringLiteral("dbc03AFANTASIA"), QStringLiteral("dbc03ARAZAO") }, 1 };
    EXPECT_TRUE(nav->AbreCapituloDoErro(erro));
    EXPECT_EQ(nav->LinhaAtual(), 3);
    EXPECT_EQ(nav->Roteiro()->currentItem(), nav->ItemDaLinha(3));
    EXPECT_EQ(QApplication::focusWidget(), campo<QLineEdit>(QStringLiteral("dbc03ARAZAO")));
    EXPECT_EQ(barras, QStringList { QStringLiteral("045") });
    EXPECT_TRUE(nav->BarraErro());

    // A field that the screen does not have brings up the "não encontrada" error message, but the
    // chapter still opens and the bar stays.
    erro.campos = { QStringLiteral("dbc03AXYZ") };
    erro.campo = 0;
    EXPECT_TRUE(nav->AbreCapituloDoErro(erro));
    EXPECT_EQ(ui.mensagens(),
        QStringList { vextest::erro(QStringLiteral("Erro: 045 -  Variável: dbc03AXYZ não encontrada!")) });
    EXPECT_TRUE(nav->BarraErro()); // the bar stays

    // A plain switch takes the bar down.
    nav->AbreCapitulo(4);
    // Runs pending deferred deletions so the check sees the bar after any deleteLater has taken
    // effect.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(nav->BarraErro());
}

TEST_F(Navegador, UnitChaptersShowTheUnitOfTheErrorThenStayOnIt)
{
    unidade(QStringLiteral("0002"), QStringLiteral("1"), QStringLiteral("35"));
    unidade(QStringLiteral("0003"), QStringLiteral("1"), QStringLiteral("35"));
    abre();
    ASSERT_EQ(dm->qryUL.quantidade(), 2);
    ErroSelecionado erro { QStringLiteral("110"), QStringLiteral("0003-Pessoal ocupado não informado"),
        { QStringLiteral("dbcULIRAZAO") }, 0 };
    ASSERT_TRUE(nav->AbreCapituloDoErro(erro));
    EXPECT_EQ(nav->LinhaAtual(), 28);
    // The navigator and both unit datasets are now on unit 0003, and the unit dataset is in edit.
    EXPECT_EQ(nav->UlAtual(), QStringLiteral("0003"));
    EXPECT_EQ(dm->qryUL.campo(QStringLiteral("ULALT")).texto(), QStringLiteral("0003"));
    EXPECT_EQ(dm->qryCadUl.campo(QStringLiteral("UL")).texto(), QStringLiteral("0003"));
    EXPECT_TRUE(dm->qryUL.emEdicao());

    nav->AbreCapitulo(1);
    nav->AbreCapitulo(29);
    EXPECT_EQ(dm->qryUL.campo(QStringLiteral("ULALT")).texto(), QStringLiteral("0003"));
}

TEST_F(Navegador, ClosingWritesMarcaErroFromTheLastCheck)
{
    struct Caso {
        bool errosEncontrados;
        QString marca;
    };
    // Runs once with no errors found, which should leave MARCAERRO empty, and once with errors
    // found, which should store "E".
    for (const Caso& c : { Caso { false, QString() }, Caso { true, QStringLiteral("E") } }) {
        // Empties the tables so abre can register the same company again on the second pass.
        sql(QStringLiteral("delete from infcadc"));
        sql(QStringLiteral("delete from infempc"));
        sql(QStringLiteral("delete from infregc"));
        janela.eventos.clear();
        abre();
        // The stored mark is "E" right after opening, so the closing value must come from the last
        // check.
        ASSERT_EQ(valor(QStringLiteral("select marcaerro from infcadc")), QStringLiteral("E"));
        // A check ran after opening (or none did: the flag was reset when the navigator was shown).
        janela.DefineErrosEncontrados(c.errosEncontrados);
        QSignalSpy fechado(nav.get(), &TmcFormVex::fechado);
        nav->AbreCapitulo(3);

        ASSERT_TRUE(nav->FechaNavegador());
        EXPECT_EQ(valor(QStringLiteral("select coalesce(marcaerro, '') from infcadc")), c.marca);
        EXPECT_TRUE(nav->Fechado());
        EXPECT_EQ(fechado.size(), 1);
        EXPECT_EQ(janela.eventos.last(), QStringLiteral("ocioso"));
        EXPECT_TRUE(principal.CnpjAtual().isEmpty());
        for (Dataset* ds : { &dm->qryCad, &dm->qryEmp, &dm->qryReg, &dm->qryUL, &dm->qryCadUl })
            EXPECT_FALSE(ds->ativo()) << qPrintable(ds->objectName());
        EXPECT_FALSE(nav->TelaAtual());
        // After closing there is no current screen, and any switch is refused.
        EXPECT_FALSE(nav->AbreCapitulo(4)); // nothing more to show
        // Destroys the closed navigator so the next pass builds a fresh one.
        nav.reset();
    }
}

TEST_F(Navegador, AScreenFinishesOnceWhenTakenDownAndAnUnfinishedJustificationStopsTheClose)
{
    int fechamentos = 0;
    TelaJustificativa* tela = nullptr;
    telas.Registra(33, [&](const ContextoTela&) { return tela = new TelaJustificativa(fechamentos); });
    abre();
    nav->AbreCapitulo(33);
    EXPECT_EQ(QApplication::focusWidget(), tela->texto); // the screen's own first field
    nav->AbreCapitulo(1);
    EXPECT_EQ(fechamentos, 1);

    nav->AbreCapitulo(33);
    tela->pendente = true;
    // A pending justification makes the close fail and leaves the screen up without calling
    // AoFechar. Once it is cleared, the close succeeds and finishes the screen a second time.
    EXPECT_FALSE(nav->FechaNavegador());
    EXPECT_FALSE(nav->Fechado());
    EXPECT_EQ(fechamentos, 1);
    tela->pendente = false;
    EXPECT_TRUE(nav->FechaNavegador());
    EXPECT_EQ(fechamentos, 2);
}

TEST_F(Navegador, ClosingSavesPendingEdits)
{
    unidade(QStringLiteral("0002"), QStringLiteral("1"), QStringLiteral("35"));
    unidade(QStringLiteral("0003"), QStringLiteral("1"), QStringLiteral("35"));
    abre();
    dm->qryEmp.campo(QStringLiteral("V0001")).defineFloat(77);
    dm->qryCad.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("GAMA LTDA"));
    // After opening, the unit dataset is on unit 0002, so the street name is checked in that
    // unit's row.
    dm->qryUL.campo(QStringLiteral("NOMLOGULALT")).defineTexto(QStringLiteral("RUA UM"));
    ASSERT_TRUE(nav->FechaNavegador());
    EXPECT_EQ(valor(QStringLiteral("select cast(v0001 as integer) from infempc")), QStringLiteral("77"));
    EXPECT_EQ(valor(QStringLiteral("select razao from infcadc")), QStringLiteral("GAMA LTDA"));
    EXPECT_EQ(valor(QStringLiteral("select nomlogulalt from inful where ulalt = '0002'")),
        QStringLiteral("RUA UM"));
}

TEST_F(Navegador, AFailedSaveKeepsTheQuestionnaireOpenUntilTheProgramEnds)
{
    abre();
    // The trigger aborts every update of infempc, so saving the changed V0001 fails.
    sql(QStringLiteral(
        "create trigger recusa before update on infempc begin select raise(abort, 'disco cheio'); end"));
    dm->qryEmp.campo(QStringLiteral("V0001")).defineFloat(5);
    // A failed save shows one "Erro!" message and keeps the questionnaire open: the dataset stays
    // active and the CNPJ stays current.
    EXPECT_FALSE(nav->FechaNavegador());
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(
        ui.mensagens().first().startsWith(QStringLiteral("Erro!|Não foi possível efetuar a gravação de:")));
    EXPECT_FALSE(nav->Fechado());
    EXPECT_TRUE(dm->qryEmp.ativo());
    EXPECT_EQ(principal.CnpjAtual(), QStringLiteral("11222333"));

    // The forced close succeeds despite the failed save and closes the datasets.
    EXPECT_TRUE(nav->FechaNavegador(true));
    EXPECT_TRUE(nav->Fechado());
    EXPECT_FALSE(dm->qryEmp.ativo());
}

#include "test_navegador.moc"
