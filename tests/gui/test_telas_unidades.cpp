// The local-unit screens and chapter G inside the real navigator: including
// and deleting units from the list, chapter I's unit type, chapter G's
// single/several switch in both directions and a forced failure of it, and
// the control names the check's rules report for these screens.
#include "AmbienteVexCom.h"
#include "Captura.h"
#include "Espera.h"
#include "core/company/Cadastro.h"
#include "core/company/telas/EnderecoCadastro.h"
#include "gui/company/TfrmIncUL.h"
#include "gui/company/TmcFormVex.h"
#include "gui/company/telas/TmdicEcoG.h"
#include "gui/company/telas/TmdicUL.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>

using namespace vex;

namespace
{

class TelasUnidades : public vextest::AmbienteVexCom
{
protected:
    void TearDown() override
    {
        if (nav && !nav->Fechado())
            nav->FechaNavegador(true);
        nav.reset();
        AmbienteVexCom::TearDown();
    }
    void abre()
    {
        // CriaEmpresa is compared with an empty QString, so any text it returns fails the test and
        // is printed in the failure message.
        ASSERT_EQ(CriaEmpresa(*dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
            QString());
        // The navigator is created only after CriaEmpresa, and tests seed their units with unidade
        // before calling abre, so the screens open over rows that already exist.
        nav = std::make_unique<TmcFormVex>(*dm, principal, ui, janela);
        nav->CriaNavegador(QStringLiteral("11222333"));
        // This is the size ScreensLookFinishedAt1366x768 checks the chapter widths against, so
        // every screenshot taken through grava is at that size too.
        nav->resize(1366, 768);
        nav->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(nav.get()));
        // Clearing here drops whatever opening the navigator produced, so each later check of
        // ui.mensagens() sees only what the test itself caused.
        ui.limpa();
    }
    template <class T = QWidget> T* campo(const QString& nome)
    {
        // The search is limited to the current chapter screen, so a control with the same name on
        // a screen opened earlier is not found; with no screen open, or no such name, it returns
        // nullptr, which the ASSERT_NE checks after it rely on.
        return nav->TelaAtual() ? nav->TelaAtual()->findChild<T*>(nome) : nullptr;
    }
    void grava(const QString& arquivo) { vextest::capturaTela(nav.get(), arquivo); }

    std::unique_ptr<TmcFormVex> nav;
};

// Answers the inclusion dialog once it is shown.
void respondeInclusao(const QString& sufixo, const QString& dv)
{
    // The answer is registered before the click that opens the dialog; the inclusion test calls
    // this before pressing BotaoIncluir. It then types the suffix and check digits and presses OK.
    vextest::quandoModal<TfrmIncUL>([sufixo, dv](TfrmIncUL& d) {
        d.EditSufixo()->setText(sufixo);
        d.EditDv()->setText(dv);
        d.BotaoOk()->click();
    });
}

} // namespace

TEST_F(TelasUnidades, TheListIncludesAndDeletesUnitsButKeepsTheRegistersOwn)
{
    // 0001 matches the suffix CriaEmpresa is given in abre, and it is the unit the list later
    // refuses to delete.
    unidade(QStringLiteral("0001"), QStringLiteral("1"), QStringLiteral("35"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"));
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(27));
    auto* lista = qobject_cast<TmdicUL*>(nav->TelaAtual());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Grade()->model()->rowCount(), 2);
    EXPECT_TRUE(lista->BotaoIncluir()->isEnabled());
    EXPECT_TRUE(lista->BotaoExcluir()->isEnabled());
    grava(QStringLiteral("h13_lista_ul"));

    // The check digits are worked out from root 11222333 and suffix 0007, so the dialog receives a
    // valid number for the new unit.
    const QString dv = DigitosCnpj(QStringLiteral("11222333"), QStringLiteral("0007"));
    respondeInclusao(QStringLiteral("0007"), dv);
    QTest::mouseClick(lista->BotaoIncluir(), Qt::LeftButton);
    EXPECT_EQ(lista->Grade()->model()->rowCount(), 3);
    // The two columns are concatenated: "10" means ulnovanova is 1 and tipoul is 0 for the unit
    // that was just added.
    EXPECT_EQ(valor("select ulnovanova || tipoul from t_cadul where ul = '0007'"), "10");
    EXPECT_EQ(valor("select dvulalt from inful where ulalt = '0007'"), dv);
    EXPECT_EQ(nav->UlAtual(), "0007");
    // Row 2 is the third row, the one that appeared after the inclusion, so the grid moves its
    // current row onto the new unit.
    EXPECT_EQ(lista->Grade()->currentIndex().row(), 2) << "the new unit is the current one";

    // The register's own unit stays.
    lista->Grade()->selectRow(0);
    // The Yes answer is queued before the click because the confirmation is asked during it; the
    // refusal then follows as a second message.
    ui.respondeBotao(BotaoSim);
    QTest::mouseClick(lista->BotaoExcluir(), Qt::LeftButton);
    EXPECT_EQ(ui.mensagens(),
        (QStringList { QStringLiteral("Confirmação!|Confirma a exclusão da UL: 0001 ? "),
            QStringLiteral("Erro!|Esta UL não pode ser excluída do Cadastro!") }));
    // The refused deletion leaves all three rows in place.
    EXPECT_EQ(lista->Grade()->model()->rowCount(), 3);

    ui.limpa();
    // Row 2 is 0007, the unit added above, and its deletion asks only for confirmation.
    lista->Grade()->selectRow(2);
    ui.respondeBotao(BotaoSim);
    QTest::mouseClick(lista->BotaoExcluir(), Qt::LeftButton);
    EXPECT_EQ(
        ui.mensagens(), QStringList { QStringLiteral("Confirmação!|Confirma a exclusão da UL: 0007 ? ") });
    EXPECT_EQ(lista->Grade()->model()->rowCount(), 2);
    EXPECT_EQ(valor("select count(*) from t_cadul where ul = '0007'"), "0");
    // Deleting 0007 removes it from both t_cadul and inful.
    EXPECT_EQ(valor("select count(*) from inful where ulalt = '0007'"), "0");
}

TEST_F(TelasUnidades, ChapterITypeSwitchesTheUnitBetweenProductiveAndNot)
{
    unidade(QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("35"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"));
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(27));
    // Selecting row 1 on the list before chapter 28 opens is what makes 0002 the unit shown, as
    // the ULALT check below confirms.
    qobject_cast<TmdicUL*>(nav->TelaAtual())->Grade()->selectRow(1);
    ASSERT_TRUE(nav->AbreCapitulo(28));
    ASSERT_NE(campo(QStringLiteral("dbcULINOMLOGULALT")), nullptr);
    EXPECT_EQ(dm->qryUL.campo(QStringLiteral("ULALT")).texto(), "0002");
    grava(QStringLiteral("h13_capitulo_i"));

    // Both surveys are installed: the change is confirmed first.
    ui.respondeBotao(BotaoSim);
    // Choosing the _0 option stores 1 in both tipoul and dsc_tipo_ul, as the two queries after the
    // confirmation show.
    campo<QRadioButton>(QStringLiteral("dbcULIDSC_TIPO_UL_0"))->click();
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(
        ui.mensagens().first().contains(QStringLiteral("\"Produtiva Industrial\".\r\nCaso afirmativo, esta "
                                                       "UL será incluída na Vex Produto.")));
    EXPECT_EQ(valor("select tipoul from t_cadul where ul = '0002'"), "1");
    EXPECT_EQ(valor("select dsc_tipo_ul from inful where ulalt = '0002'"), "1");

    // "No" puts the stored type back on the screen and changes nothing.
    ui.limpa();
    ui.respondeBotao(BotaoNao);
    // With No queued, the click produces exactly one question, and the screen goes back to the
    // stored _0 option.
    campo<QRadioButton>(QStringLiteral("dbcULIDSC_TIPO_UL_4"))->click();
    EXPECT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(campo<QRadioButton>(QStringLiteral("dbcULIDSC_TIPO_UL_0"))->isChecked());
    EXPECT_FALSE(campo<QRadioButton>(QStringLiteral("dbcULIDSC_TIPO_UL_4"))->isChecked());
    // The store is read only after moving to chapter 29, so a change that was still pending on the
    // screen would also have had its chance to be written.
    ASSERT_TRUE(nav->AbreCapitulo(29));
    EXPECT_EQ(valor("select tipoul from t_cadul where ul = '0002'"), "1");
    EXPECT_EQ(valor("select dsc_tipo_ul from inful where ulalt = '0002'"), "1");
}

TEST_F(TelasUnidades, ChapterIStateChangeClearsTheAddressBelowIt)
{
    unidade(QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("35"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"));
    abre();
    sql(QStringLiteral(
        "update inful set sglufulalt = 'SP', nmunulalt = 'SAO PAULO', nomlogulalt = 'PAULISTA', "
        "numlogulalt = '100', cepulalt = '01310100' where ulalt = '0001'"));
    dm->qryUL.cancela();
    dm->qryUL.atualiza();
    nav->DefineUlAtual(QStringLiteral("0001"));
    ASSERT_TRUE(nav->AbreCapitulo(28));
    auto* uf = campo<QComboBox>(QStringLiteral("dbcULISGLUFULALT"));
    ASSERT_NE(uf, nullptr);
    EXPECT_EQ(uf->currentText(), "SP");
    // findText returns -1 when the state is missing from the combo; MG must be in the list for the
    // change to happen.
    const int mg = uf->findText(QStringLiteral("MG"));
    uf->setCurrentIndex(mg);
    // setCurrentIndex by itself does not emit activated, so the signal is emitted by hand to run
    // the screen's own state-change handler.
    emit uf->activated(mg);
    EXPECT_EQ(dm->qryUL.campo(QStringLiteral("SGLUFULALT")).texto(), "MG");
    // The state code follows the chosen state: picking MG stores 31 in CODUFUL.
    EXPECT_EQ(dm->qryUL.campo(QStringLiteral("CODUFUL")).texto(), "31");
    for (const char* c : { "NMUNULALT", "NOMLOGULALT", "NUMLOGULALT", "CEPULALT" })
        EXPECT_TRUE(dm->qryUL.campo(QString::fromLatin1(c)).texto().isEmpty()) << c;
    EXPECT_TRUE(campo<QLineEdit>(QStringLiteral("dbcULINOMLOGULALT"))->text().isEmpty());
    // The street field stays disabled because the state change also cleared the municipality.
    EXPECT_FALSE(campo(QStringLiteral("dbcULINOMLOGULALT"))->isEnabled()) << "no municipality yet";
}

TEST_F(TelasUnidades, ChapterGSwitchesBothWays)
{
    abre();
    sql(QStringLiteral("update infregc set v0121 = 5000"));
    dm->qryReg.cancela();
    dm->qryReg.atualiza();
    dm->qryReg.edita();
    ASSERT_TRUE(nav->AbreCapitulo(24));
    auto* v98 = campo<QCheckBox>(QStringLiteral("dbc00GV0098"));
    auto* v105 = campo<QCheckBox>(QStringLiteral("dbc00GV0105"));
    ASSERT_NE(v98, nullptr);
    ASSERT_NE(v105, nullptr);
    // The company starts as a single unit: v0098 is ticked, its field v0099 is open and v0106 is
    // closed.
    EXPECT_TRUE(v98->isChecked());
    EXPECT_TRUE(campo(QStringLiteral("dbc00GV0099"))->isEnabled());
    EXPECT_FALSE(campo(QStringLiteral("dbc00GV0106"))->isEnabled());
    grava(QStringLiteral("h13_capitulo_g"));

    // Typing text into v0099 lets the switch show that it also clears that field: the query below
    // turns its null into "-".
    QTest::keyClicks(campo(QStringLiteral("dbc00GV0099")), QStringLiteral("PARAFUSOS"));
    // Events are cleared just before the click, so the check below counts only what the switch
    // emits.
    janela.eventos.clear();
    v105->click();
    EXPECT_TRUE(ui.mensagens().isEmpty()) << "no register units: no question";
    // The summary entry of the main window follows the answer at once, and only it.
    EXPECT_EQ(janela.eventos, QStringList { QStringLiteral("resumo") });
    // "FT-" means v0098 is false, v0105 is true and v0099 is null.
    EXPECT_EQ(valor("select v0098 || v0105 || coalesce(v0099, '-') from infempc"), "FT-");
    EXPECT_FALSE(v98->isChecked());
    EXPECT_TRUE(v105->isChecked());
    EXPECT_FALSE(campo(QStringLiteral("dbc00GV0099"))->isEnabled());
    EXPECT_TRUE(campo<QLineEdit>(QStringLiteral("dbc00GV0099"))->text().isEmpty());
    EXPECT_TRUE(campo(QStringLiteral("dbc00GV0106"))->isEnabled());
    auto* alerta = qobject_cast<TmdicEcoG*>(nav->TelaAtual())->Alerta();
    EXPECT_TRUE(alerta->isVisibleTo(nav->TelaAtual()));
    // When the company has several units, the alert tells the user to fill chapter H.
    EXPECT_TRUE(alerta->toPlainText().startsWith(QStringLiteral("Preencha o Capítulo H")));

    ASSERT_TRUE(v98->isEnabled());
    v98->click();
    // Only the last event is read here; switching back to a single unit ends with "sem resumo".
    EXPECT_EQ(janela.eventos.value(janela.eventos.size() - 1), QStringLiteral("sem resumo"));
    EXPECT_EQ(valor("select v0098 || v0105 || coalesce(v0106, '-') from infempc"), "TF-");
    // Switching back to a single unit also sets the register's v0121 to null, the value given to
    // it at the start of the test.
    EXPECT_EQ(valor("select coalesce(v0121, '-') from infregc"), "-");
    EXPECT_TRUE(v98->isChecked());
    EXPECT_FALSE(v105->isChecked());
    EXPECT_TRUE(campo(QStringLiteral("dbc00GV0099"))->isEnabled());
    // The company query is still in edit mode after both switches, so the screen can go on being
    // edited.
    EXPECT_TRUE(dm->qryEmp.emEdicao());
    EXPECT_TRUE(ui.mensagens().isEmpty()) << qPrintable(ui.mensagens().join('\n'));
}

TEST_F(TelasUnidades, AFailedChapterGSwitchLeavesTheScreenAndTheStoreAsTheyWere)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(24));
    // The first switch, to several units, runs before the trigger exists and succeeds, leaving
    // "FT" as the stored state.
    campo<QCheckBox>(QStringLiteral("dbc00GV0105"))->click();
    ASSERT_EQ(valor("select v0098 || v0105 from infempc"), "FT");
    sql(QStringLiteral(
        "create trigger falha before update on infregc begin select raise(abort, 'falha forçada'); end"));
    ui.limpa();
    auto* v98 = campo<QCheckBox>(QStringLiteral("dbc00GV0098"));
    v98->click();
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(ui.mensagens().first().startsWith(
        QStringLiteral("Erro!|Não foi possivel concluir a alteração com a seguinte mensagem:\r\n")));
    EXPECT_EQ(valor("select v0098 || v0105 from infempc"), "FT");
    // No t_cadul row of the company keeps anything in ulunica after the failed switch.
    EXPECT_EQ(valor("select group_concat(ulunica, '') from t_cadul where empresa = '11222333'"), "");
    // The click ticked the box on screen, and after the failure it shows the stored value again.
    EXPECT_FALSE(v98->isChecked()) << "the box shows what is stored";
    EXPECT_TRUE(campo<QCheckBox>(QStringLiteral("dbc00GV0105"))->isChecked());
    // v0106 stays open, as it does for a company with several units.
    EXPECT_TRUE(campo(QStringLiteral("dbc00GV0106"))->isEnabled());
    EXPECT_TRUE(dm->qryEmp.emEdicao());
}

TEST_F(TelasUnidades, EveryFieldTheUnitRulesReportExistsAndTakesTheFocus)
{
    unidade(QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("35"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"));
    abre();
    // This update has no where clause, so both units get the same state and municipality.
    sql(QStringLiteral("update inful set sglufulalt = 'SP', nmunulalt = 'SAO PAULO', codmunul = '50308', "
                       "coduful = '35'"));
    dm->qryUL.cancela();
    dm->qryUL.atualiza();
    // The names exactly as the rules report them.
    const struct {
        int linha;
        QStringList nomes;
    } telas[] = {
        { 28,
            { "DBCULIDESC_LOG", "DBCULICEPULALT", "DBCULICEPUlALT", "DBCULIDDDULALT", "DBCULITELULALT",
                "DBCULIRAMALULALT", "DBCULINDISTRUL", "dbcULIBAIRROULALT", "dbcULICNAE", "dbcULIDvCnae",
                "dbcULICOMPLULALT", "dbcULIDATANOUL", "dbcULIDATMESUL", "dbcULIDSC_TIPO_UL",
                "dbcULINMUNULALT", "dbcULINOMLOGULALT", "dbcULINUMLOGULALT", "dbcULIOUTRASSIT",
                "dbcULIRAIZLIGUL", "dbcULISGLUFULALT", "dbcULISITCADUL" } },
        { 29, { "dbcULJV0188", "dbcULJV0189", "dbcULJV0190", "dbcULJV0191", "dbcULJV0192", "dbcULJV0193" } },
        { 30,
            { "dbcULKV0194", "dbcULKV0195", "dbcULKV0196", "dbcULKV0198", "dbcULKV0201", "dbcULKV0202",
                "dbcULKV0203", "dbcULKV0204" } },
        { 24,
            { "dbc00GV0098", "dbc00GV0099", "dbc00GV0100", "dbc00GV0101", "dbc00GV0102", "dbc00GV0103",
                "dbc00GV0104", "dbc00GV0105", "dbc00gCNAE", "dbc00GCNAE", "dbc00GDVCNAE", "Dbc00gDvCnae",
                "dbc00gDATIVEMP" } },
    };
    for (const auto& t : telas) {
        ASSERT_TRUE(nav->AbreCapitulo(t.linha));
        QWidget* tela = nav->TelaAtual();
        for (const QString& nome : t.nomes) {
            SCOPED_TRACE(nome.toStdString());
            QWidget* w = vextest::controleSemCaixa(tela, nome);
            ASSERT_NE(w, nullptr);
            // Fields closed by the answers are opened as the error list would need them.
            QWidget* alvo = w->focusProxy() && !w->isVisibleTo(tela) ? w->focusProxy() : w;
            alvo->setEnabled(true);
            alvo->setVisible(true);
            // As the error list leads the navigator to it.
            EXPECT_TRUE(nav->FocaCampo(QStringLiteral("001"), nome));
            // Focus changes are delivered through the event loop, so pending events are processed
            // before focusWidget is read.
            QApplication::processEvents();
            QWidget* foco = QApplication::focusWidget();
            // Focus counts as reached if it lands on the target, on a child of it such as a
            // combo's editor, or on its focus proxy.
            EXPECT_TRUE(foco && (foco == alvo || alvo->isAncestorOf(foco) || alvo->focusProxy() == foco));
        }
    }
}

TEST_F(TelasUnidades, AKeyInATextFieldWithoutDigitsEmptiesAClipboardHoldingDigits)
{
    unidade(QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("35"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"));
    abre();
    const struct {
        int linha;
        const char* semDigitos;
        const char* outro;
    } casos[] = {
        { 24, "dbc00gDATIVEMP", "dbc00GV0099" },
        { 28, "dbcULIDSCATIVUL", "dbcULINOMLOGULALT" },
    };
    QClipboard* clip = QGuiApplication::clipboard();
    // sendEvent delivers the key straight to the widget, so the field does not need focus for its
    // key handling to run.
    const auto tecla = [](QWidget* w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(w, &e);
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.semDigitos);
        ASSERT_TRUE(nav->AbreCapitulo(c.linha));
        QWidget* tela = nav->TelaAtual();
        QWidget* campo = tela->findChild<QWidget*>(QString::fromLatin1(c.semDigitos));
        QWidget* outro = tela->findChild<QWidget*>(QString::fromLatin1(c.outro));
        ASSERT_NE(campo, nullptr);
        ASSERT_NE(outro, nullptr);

        // Text that contains a digit is left alone when the key goes to the field that accepts
        // digits.
        clip->setText(QStringLiteral("Rua 7"));
        tecla(outro);
        EXPECT_EQ(clip->text(), QStringLiteral("Rua 7"));
        // Text with no digits is kept even when the key goes to the field without digits.
        clip->setText(QStringLiteral("Comércio varejista"));
        tecla(campo);
        EXPECT_EQ(clip->text(), QStringLiteral("Comércio varejista"));
        // The same digit-bearing text is emptied only when the key goes to the field without
        // digits.
        clip->setText(QStringLiteral("Rua 7"));
        tecla(campo);
        EXPECT_EQ(clip->text(), QString());
    }
}

TEST_F(TelasUnidades, ScreensLookFinishedAt1366x768)
{
    unidade(QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("35"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"));
    abre();
    for (const auto& [linha, nome] :
        { std::pair { 27, "lista" }, std::pair { 28, "ul_i" }, std::pair { 29, "ul_j" },
            std::pair { 30, "ul_k" }, std::pair { 31, "ul_obs" }, std::pair { 24, "g" } }) {
        ASSERT_TRUE(nav->AbreCapitulo(linha));
        // Pending layout events are processed before capturing, so the screenshots and the width
        // check see the final layout.
        QApplication::processEvents();
        grava(QStringLiteral("h13_tela_%1").arg(QString::fromLatin1(nome)));
        vextest::capturaTela(
            nav->TelaAtual(), QStringLiteral("h13_inteira_%1").arg(QString::fromLatin1(nome)));
        // The screen's own width fits the panel: no horizontal scrolling.
        auto* area = nav->TelaAtual()->parentWidget() ? nav->findChild<QScrollArea*>() : nullptr;
        ASSERT_NE(area, nullptr);
        // If the screen's minimum width is no larger than the viewport, the panel never needs a
        // horizontal scroll bar; for example, a 1300-pixel minimum fits inside a 1320-pixel
        // viewport.
        EXPECT_LE(nav->TelaAtual()->minimumSizeHint().width(), area->viewport()->width()) << nome;
    }
}

TEST_F(TelasUnidades, ASingleUnitCompanySeesNoUnitChaptersAndCannotInclude)
{
    abre();
    // "TF" means v0098 is true and v0105 is false, the single-unit state a new company starts in.
    ASSERT_EQ(valor("select v0098 || v0105 from infempc"), "TF");
    for (int linha : { 28, 29, 30, 31 }) {
        ASSERT_TRUE(nav->AbreCapitulo(linha));
        // Each of chapters 28 to 31 opens the placeholder screen instead of a unit form.
        EXPECT_EQ(nav->TelaAtual()->objectName(), "telaUnidadeVazia") << linha;
    }
    ASSERT_TRUE(nav->AbreCapitulo(27));
    auto* lista = qobject_cast<TmdicUL*>(nav->TelaAtual());
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(lista->BotaoIncluir()->isEnabled());
    EXPECT_FALSE(lista->BotaoExcluir()->isEnabled());
}

TEST_F(TelasUnidades, AUnitAddedDuringTheSurveyIsMarkedNewAndGivesTheRegisterItsStateOnClosing)
{
    unidade(QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("35"));
    // Only unit 0002 is seeded with the extra "1", and only 0002 shows chkULNova; 0001 keeps it
    // hidden.
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"), QStringLiteral("1"));
    abre();
    nav->DefineUlAtual(QStringLiteral("0002"));
    ASSERT_TRUE(nav->AbreCapitulo(28));
    auto* nova = campo<QCheckBox>(QStringLiteral("chkULNova"));
    ASSERT_NE(nova, nullptr);
    EXPECT_TRUE(nova->isVisibleTo(nav->TelaAtual()));
    auto* uf = campo<QComboBox>(QStringLiteral("dbcULISGLUFULALT"));
    const int rj = uf->findText(QStringLiteral("RJ"));
    uf->setCurrentIndex(rj);
    emit uf->activated(rj);
    QTest::keyClicks(campo(QStringLiteral("dbcULICNAE")), QStringLiteral("1011"));
    QTest::keyClicks(campo(QStringLiteral("dbcULIDvCnae")), QStringLiteral("2"));
    ASSERT_TRUE(nav->AbreCapitulo(29));
    // Leaving for chapter 29 stores the edits. RJ gives 33, and the CNAE is stored as the four
    // typed digits followed by the check digit: 1011 and 2 give 10112.
    EXPECT_EQ(valor("select uful || '/' || cnae from t_cadul where ul = '0002'"), "33/10112");

    nav->DefineUlAtual(QStringLiteral("0001"));
    ASSERT_TRUE(nav->AbreCapitulo(28));
    EXPECT_FALSE(campo<QCheckBox>(QStringLiteral("chkULNova"))->isVisibleTo(nav->TelaAtual()));
}

TEST_F(TelasUnidades, ADoubleClickOpensChapterIOfThatUnitAndTheListRemembersIt)
{
    unidade(QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("35"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"));
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(27));
    QTableView* grade = qobject_cast<TmdicUL*>(nav->TelaAtual())->Grade();
    const QRect linha = grade->visualRect(grade->model()->index(1, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, linha.center());
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, linha.center());
    // The chapter change is polled until it happens rather than read right after the double-click.
    ASSERT_TRUE(vextest::esperaIgual([&] { return nav->LinhaAtual(); }, 28));
    EXPECT_EQ(dm->qryUL.campo(QStringLiteral("ULALT")).texto(), "0002");
    EXPECT_NE(nav->TelaAtual()->findChild<QLabel*>(QStringLiteral("lblTitulo")), nullptr);

    ASSERT_TRUE(nav->AbreCapitulo(27));
    grade = qobject_cast<TmdicUL*>(nav->TelaAtual())->Grade();
    // The grid is fetched again because chapter 27 was opened anew, and it comes back on row 1.
    EXPECT_EQ(grade->currentIndex().row(), 1) << "the list comes back on the unit it was left on";
}

// Chapter I's neighbourhood behaves as the head office's: typed where the
// municipality has no list, the list where it has one (a stored name outside
// it shows in the free text under "OUTRO BAIRRO"), and leaving the district
// starts the neighbourhood over.
TEST_F(TelasUnidades, ChapterINeighbourhoodIsTypedWhereTheMunicipalityHasNoList)
{
    unidade(QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("35"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"));
    abre();
    struct Caso {
        const char* uf;
        const char* coduf;
        const char* municipio;
        const char* codmunic;
        bool lista;
    };
    const Caso casos[] = {
        { "SP", "35", "Campinas", "09502", false },
        { "MG", "31", "Belo Horizonte", "06200", true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.municipio);
        // Each case gives unit 0001 a neighbourhood name with no code, so it cannot match any
        // entry of a municipality's list.
        sql(QStringLiteral("update inful set sglufulalt = '%1', coduful = '%2', nmunulalt = '%3', "
                           "codmunul = '%4', bairroulalt = 'BAIRRO DE FORA', codbairroul = null "
                           "where ulalt = '0001'")
                .arg(QString::fromLatin1(c.uf), QString::fromLatin1(c.coduf),
                    QString::fromLatin1(c.municipio), QString::fromLatin1(c.codmunic)));
        dm->qryUL.cancela();
        dm->qryUL.atualiza();
        nav->DefineUlAtual(QStringLiteral("0001"));
        ASSERT_TRUE(nav->AbreCapitulo(28));
        QWidget* tela = nav->TelaAtual();
        auto* livre = campo<QLineEdit>(QStringLiteral("dbcULIBAIRROULALT"));
        auto* lista = campo<QComboBox>(QStringLiteral("cbxBairros"));
        ASSERT_NE(livre, nullptr);
        ASSERT_NE(lista, nullptr);
        EXPECT_TRUE(livre->isVisibleTo(tela));
        EXPECT_TRUE(livre->isEnabled());
        // The stored name shows in the free text in both cases; the list is visible only for the
        // municipality that has one.
        EXPECT_EQ(livre->text(), QStringLiteral("BAIRRO DE FORA"));
        EXPECT_EQ(lista->isVisibleTo(tela), c.lista);
        if (c.lista) {
            EXPECT_EQ(lista->currentText(), QStringLiteral("OUTRO BAIRRO"));
        }

        livre->setFocus();
        // selectAll makes the typing replace the stored name, and the field stores it in upper
        // case, so "jardim novo" becomes "JARDIM NOVO".
        livre->selectAll();
        QTest::keyClicks(livre, QStringLiteral("jardim novo"));
        EXPECT_EQ(dm->qryUL.campo(QStringLiteral("BAIRROULALT")).texto(), QStringLiteral("JARDIM NOVO"));

        if (c.lista) {
            const int item = lista->findText(QStringLiteral("BURITIS"));
            // findText returns -1 when the item is missing; requiring more than 0 also rules out
            // the list's first entry.
            ASSERT_GT(item, 0);
            lista->setCurrentIndex(item);
            emit lista->activated(item);
            EXPECT_EQ(dm->qryUL.campo(QStringLiteral("BAIRROULALT")).texto(), QStringLiteral("BURITIS"));
            EXPECT_FALSE(dm->qryUL.campo(QStringLiteral("CODBAIRROUL")).texto().isEmpty());
            EXPECT_FALSE(livre->isVisibleTo(tela)) << "the list stands for the free text";
        }
        // Leaving the district, even unchanged, clears the neighbourhood.
        QWidget* distrito = campo(QStringLiteral("dbcULINDISTRUL"));
        // The district is enabled by hand and then given focus before focus moves away, since the
        // clearing happens when the district is left.
        distrito->setEnabled(true);
        distrito->setFocus();
        campo(QStringLiteral("dbcULINOMLOGULALT"))->setFocus();
        EXPECT_TRUE(dm->qryUL.campo(QStringLiteral("BAIRROULALT")).texto().isEmpty());
        EXPECT_TRUE(dm->qryUL.campo(QStringLiteral("CODBAIRROUL")).texto().isEmpty());
        EXPECT_TRUE(livre->text().isEmpty());
        ASSERT_TRUE(nav->AbreCapitulo(27));
    }
    // Neither case raised any message.
    EXPECT_EQ(ui.mensagens(), QStringList());
}

// Chapter I's captions as the system writes them, and the "%" after the
// shares of chapters G and J.
TEST_F(TelasUnidades, ChapterICaptionsAndTheSharesPercentSign)
{
    unidade(QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("35"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("31"));
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(28));
    QStringList textos;
    for (QLabel* l : nav->TelaAtual()->findChildren<QLabel*>())
        textos << l->text();
    // The grouped captions must be present, and the separate captions listed next must be absent.
    for (const char* t : { "UF/Municipio", "DDD/Telefone/Ramal", "13 . Data de Ocorrência",
             "15. CNPJ de Ligação da Unidade", "12 . Situação Cadastral" })
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    for (const char* t : { "UF", "Município", "DDD", "Telefone", "Ramal", "13 . Data de Ocorrência - Mês",
             "15. CNPJ de Ligação da Unidade - Raiz" })
        EXPECT_FALSE(textos.contains(QString::fromUtf8(t))) << t;
    auto* situacao = campo<QComboBox>(QStringLiteral("dbcULISITCADUL"));
    ASSERT_NE(situacao, nullptr);
    QStringList itens;
    for (int i = 0; i < situacao->count(); ++i)
        itens << situacao->itemText(i);
    // The situation combo holds these four items in this exact order.
    EXPECT_EQ(itens,
        (QStringList { QStringLiteral("01 - Em Operação"), QStringLiteral("02 - Em Implantação"),
            QStringLiteral("03 - Paralisada"), QStringLiteral("04 - Extinta") }));

    for (const auto& [linha, nomes] :
        { std::pair { 24, QStringList { "dbc00GV0102", "dbc00GV0103", "dbc00GV0104" } },
            std::pair { 29, QStringList { "dbcULJV0191", "dbcULJV0192", "dbcULJV0193" } } }) {
        ASSERT_TRUE(nav->AbreCapitulo(linha));
        for (const QString& nome : nomes) {
            QWidget* e = campo(nome);
            ASSERT_NE(e, nullptr) << qPrintable(nome);
            // The sign sits right after the edit, in the same box.
            const QList<QLabel*> vizinhos
                = e->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
            const bool porcento = std::any_of(vizinhos.begin(), vizinhos.end(), [e](QLabel* l) {
                // The label must read exactly "%", be visible in the window, and sit to the right
                // of the edit.
                return l->text() == QLatin1String("%") && l->isVisibleTo(e->window()) && l->x() > e->x();
            });
            EXPECT_TRUE(porcento) << qPrintable(nome);
        }
    }
}
