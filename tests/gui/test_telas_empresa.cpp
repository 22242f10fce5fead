// The company's cadastral and economic chapter screens inside the real
// navigator: the names the check's rules report exist and take the focus,
// no caption is clipped at 1366x768, the address cascade, the head-office
// suffix lock of the main window, "S/N", the totals (item 033 following
// item 012), chapter F's self-production answer, the clipboard rule and the
// neighbourhood list's incremental search.
#include "AmbienteVexCom.h"
#include "Captura.h"
#include "core/company/Cadastro.h"
#include "core/company/CapitulosVexCom.h"
#include "gui/common/TSelectComboBox.h"
#include "gui/company/ComandosVexCom.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"
#include "gui/company/telas/TelasCadastrais.h"
#include "gui/company/telas/TelasEconomicas.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>

using namespace vex;

namespace
{

// The fixture builds a navigator directly on the test environment's dataset and main window.
// Helpers find controls on the current chapter screen and drive them the way a user would.
class TelasEmpresa : public vextest::AmbienteVexCom
{
protected:
    void TearDown() override
    {
        // The navigator is closed before destruction, unless a test already closed it, and then
        // the base environment is torn down.
        if (nav && !nav->Fechado())
            nav->FechaNavegador(true);
        nav.reset();
        AmbienteVexCom::TearDown();
    }
    // abre creates company 11222333, builds the navigator at the 1366x768 size and waits until it
    // is exposed. It then clears recorded messages, so anything shown while opening is not counted
    // against the tests.
    void abre()
    {
        ASSERT_EQ(CriaEmpresa(*dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
            QString());
        nav = std::make_unique<TmcFormVex>(*dm, principal, ui, janela);
        nav->CriaNavegador(QStringLiteral("11222333"));
        nav->resize(1366, 768);
        nav->show();
        nav->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(nav.get()));
        ui.limpa();
    }
    template <class T = QWidget> T* campo(const QString& nome)
    {
        // This returns null when no chapter screen is open, as well as when no child has that name
        // and type.
        return nav->TelaAtual() ? nav->TelaAtual()->findChild<T*>(nome) : nullptr;
    }
    // Types into a field as the user does: focus, keys, focus out.
    void digita(const QString& nome, const QString& texto, bool sai = true)
    {
        // Moving focus to the navigator's route widget makes the field lose focus, so its leave
        // handling runs. With sai false, focus stays on the field for further keys.
        auto* e = campo<QLineEdit>(nome);
        ASSERT_NE(e, nullptr) << qPrintable(nome);
        e->setFocus();
        QTest::keyClicks(e, texto);
        if (sai)
            nav->Roteiro()->setFocus();
    }
    void escolhe(const QString& nome, const QString& texto)
    {
        auto* cb = campo<QComboBox>(nome);
        ASSERT_NE(cb, nullptr) << qPrintable(nome);
        const int i = cb->findText(texto);
        ASSERT_GE(i, 0) << qPrintable(texto);
        // setCurrentIndex alone does not emit activated, because QComboBox emits activated only
        // for user choices. The test emits it so the screen's handler runs.
        cb->setCurrentIndex(i);
        emit cb->activated(i);
    }
    // These read the current text of a column in the company query and the cadastral query.
    QString emp(const char* c) { return dm->qryEmp.campo(QString::fromLatin1(c)).texto(); }
    QString cad(const char* c) { return dm->qryCad.campo(QString::fromLatin1(c)).texto(); }

    std::unique_ptr<TmcFormVex> nav;
};

// Labels that cannot show their whole text in the space they were given.
QStringList rotulosCortados(QWidget* tela)
{
    // rotulosCortados skips hidden, empty and picture labels. A wrapped label is clipped when its
    // height for its width exceeds its height. Any other label is clipped when its preferred width
    // exceeds its width. One pixel is tolerated, so a preferred width of 101 fits in 100 but 102
    // does not.
    QStringList r;
    for (QLabel* l : tela->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(tela) || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const bool cortado = l->wordWrap() ? l->heightForWidth(l->width()) > l->height() + 1
                                           : l->sizeHint().width() > l->width() + 1;
        if (cortado)
            r << l->text();
    }
    return r;
}

// Ctrl+V as a keyboard sends it (the text is the control character SYN).
void ctrlV(QWidget* w)
{
    // The ShortcutOverride event is sent first, as a real keyboard does. A widget that accepts it
    // then receives the KeyPress as an ordinary key instead of a shortcut.
    QKeyEvent sobrepoe(QEvent::ShortcutOverride, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(w, &sobrepoe);
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(w, &tecla);
}

} // namespace

// Each screen: the control names of the rules exist and take the focus,
// its captions are not clipped, and (with VEX_CAPTURA set) a picture is saved.
TEST_F(TelasEmpresa, EveryScreenHasTheRulesControlsAndUnclippedCaptions)
{
    // The state and municipality are filled in before any screen opens, so the address controls
    // start enabled.
    abre();
    // Address controls are enabled once a state and municipality are set.
    dm->qryCad.campo(QStringLiteral("SGLUFEMPALT")).defineTexto(QStringLiteral("SP"));
    dm->qryCad.campo(QStringLiteral("CODUFEMP")).defineTexto(QStringLiteral("35"));
    dm->qryCad.campo(QStringLiteral("NMUNEMPALT")).defineTexto(QStringLiteral("São Paulo"));
    dm->qryCad.campo(QStringLiteral("CODMUNEMP")).defineTexto(QStringLiteral("50308"));
    // Each collection-unit column copies the head-office column whose name has "UCALT" turned into
    // "EMPALT", then "UC" turned into "EMP". For example, SGLUFUCALT reads SGLUFEMPALT and CODUFUC
    // reads CODUFEMP.
    for (const char* c : { "SGLUFUCALT", "CODUFUC", "NMUNUCALT", "CODMUNUC" })
        dm->qryCad.campo(QString::fromLatin1(c))
            .defineTexto(dm->qryCad
                             .campo(QString::fromLatin1(c)
                                        .replace(QStringLiteral("UCALT"), QStringLiteral("EMPALT"))
                                        .replace(QStringLiteral("UC"), QStringLiteral("EMP")))
                             .texto());
    dm->qryCad.campo(QStringLiteral("SITE")).defineTexto(QStringLiteral("www.exemplo.com.br"));
    // V0237 set to 1 enables chapter F's answer boxes. V0105 "T" with V0098 "F" makes chapter H
    // show its grid. Both are set so those chapters' controls can take focus.
    dm->qryEmp.campo(QStringLiteral("V0237")).defineTexto(QStringLiteral("1"));
    dm->qryEmp.campo(QStringLiteral("V0105")).defineTexto(QStringLiteral("T"));
    dm->qryEmp.campo(QStringLiteral("V0098")).defineTexto(QStringLiteral("F"));

    struct Caso {
        int linha;
        QStringList nomes;
    };
    // Each case pairs a navigator line with the control names the check's rules report for that
    // chapter.
    const QList<Caso> casos = {
        { 3,
            { "dbc03ABAIRROEMPALT", "dbc03ACEPEMPALT", "dbc03ACOMPLEMPALT", "dbc03ADDDEMPALT",
                "dbc03ADDDRESP", "dbc03AEMAILRESP", "dbc03ANMUNEMPALT", "dbc03ANOMLOGEMPALT", "dbc03ANRESP",
                "dbc03ANUMLOGEMPALT", "dbc03ARAMALEMPALT", "dbc03ARAZAO", "dbc03ASGLUFEMPALT", "dbc03ASITE",
                "dbc03ATELEMPALT", "dbc03ATELRESP" } },
        { 4,
            { "dbc03BBAIRROUCALT", "dbc03BCEPUCALT", "dbc03bCEPUCALT", "dbc03BCOMPLUCALT", "dbc03BDDDUCALT",
                "dbc03BDVUCALT", "dbc03BNDISTRUC", "dbc03BNMUNUCALT", "dbc03BNOMLOGUCALT",
                "dbc03BNUMLOGUCALT", "dbc03BRAMALUCALT", "dbc03BSGLUFUCALT", "dbc03BTELUCALT",
                "dbc03BUCALT" } },
        { 5,
            { "dbc004DATANO", "dbc004DATMES", "dbc004MUDESTR", "dbc004OUTFORMASLIG", "dbc004RAIZLIG1",
                "dbc004RAIZLIG2", "dbc004RAIZLIG3", "dbc004SITCAD" } },
        { 7,
            { "dbc00AV0001", "dbc00AV0002", "dbc00AV0004", "dbc00AV0005", "dbc00AV0006", "dbc00AV0007",
                "dbc00AV0009", "dbc00AV0010", "dbc00AV0012" } },
        { 9,
            { "dbc0B1V0013", "dbc0B1V0014", "dbc0B1V0015", "dbc0B1V0016", "dbc0B1V0017", "dbc0B1V0018",
                "dbc0B1V0019", "dbc0B1V0020" } },
        { 10, { "dbc0B2V0022" } },
        { 11, { "dbc0B3V0032" } },
        { 13, { "dbc0C1V0033", "dbc0C1V0034", "dbc0C1V0035" } },
        { 14,
            { "dbc0C2V0040", "dbc0C2V0041", "dbc0C2V0043", "dbc0C2V0044", "dbc0C2V0045", "dbc0C2V0047",
                "dbc0C2V0048", "dbc0C2V0049" } },
        { 15, { "dbc0C3V0050", "dbc0C3V0051" } },
        { 16, { "dbc0C4V0053", "dbc0C4V0058" } },
        { 17,
            { "dbc0C5V0071", "dbc0C5V0073", "dbc0C5V0226", "dbc0C5V0227", "dbc0C5V0228", "dbc0C5V0229",
                "dbc0C5V0230", "dbc0C5V0231", "dbc0C5V070A", "dbc0C5V070B", "dbc0C5V070C" } },
        { 18, { "dbc00DV0074", "dbc00DV0075" } },
        { 20, { "dbc0E1V0080", "dbc0E1V0085", "dbc0E1V0090" } },
        { 21, { "dbc0E2V0095" } },
        { 22, { "dbc0E3V0210", "dbc0E3V210A" } },
        { 23, { "dbc00FV0237", "dbc00FV0237A", "dbc00FV0237E" } },
        { 25, { "dbc00HV0107", "dbc00HV0121", "dbc00HV0187" } },
        { 26, { "dbcObsOBSGERAL" } },
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(nav->AbreCapitulo(c.linha)) << c.linha;
        QWidget* tela = nav->TelaAtual();
        ASSERT_NE(tela, nullptr) << c.linha;
        QApplication::processEvents();
        for (const QString& nome : c.nomes) {
            QWidget* w = vextest::controleSemCaixa(tela, nome);
            ASSERT_NE(w, nullptr) << qPrintable(nome);
            // As the error list leads the navigator to it.
            EXPECT_TRUE(nav->FocaCampo(QStringLiteral("001"), nome)) << qPrintable(nome);
            EXPECT_TRUE(w->hasFocus()) << qPrintable(nome);
        }
        // No caption on the screen may be clipped, and the whole walk must show no message to the
        // user.
        EXPECT_EQ(rotulosCortados(tela), QStringList()) << "line " << c.linha;
        vextest::capturaTela(nav.get(), QStringLiteral("tela_%1").arg(c.linha));
    }
    EXPECT_EQ(ui.mensagens().join(QLatin1Char('\n')), QString());
}

// The economic captions that name a year show the survey year or the one
// before it; no screen of chapters A to F shows a year placeholder.
TEST_F(TelasEmpresa, YearCaptionsShowTheSurveyYear)
{
    abre();
    // The survey year must be after 2000, because chapter 14 also names the year before it.
    const int ano = principal.AnoPesq().toInt();
    ASSERT_GT(ano, 2000);
    auto rotulos = [this] {
        QStringList r;
        for (QLabel* l : nav->TelaAtual()->findChildren<QLabel*>())
            r << l->text();
        return r;
    };
    struct Caso {
        int linha;
        QString texto;
    };
    const QList<Caso> casos = {
        { 7, QStringLiteral("Em 31/12/%1").arg(ano) },
        { 14, QStringLiteral("Estoque em 31/12/%1").arg(ano - 1) },
        { 14, QStringLiteral("Estoque em 31/12/%1").arg(ano) },
        { 22, QStringLiteral("Ativo Imobilizado (saldo em 31/12/%1").arg(ano) },
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(nav->AbreCapitulo(c.linha));
        EXPECT_TRUE(rotulos().contains(c.texto)) << qPrintable(c.texto);
    }
    // Every economic screen is opened from the line its id maps to. The object name "tela" plus
    // the id confirms the right screen opened before its captions are searched for a leftover year
    // placeholder.
    for (const DefTelaEconomica& d : telasEconomicas()) {
        const int linha = vexcom::LinhaDoCodigo(QString::fromLatin1(d.id));
        ASSERT_TRUE(nav->AbreCapitulo(linha)) << d.id;
        ASSERT_EQ(nav->TelaAtual()->objectName(), QStringLiteral("tela") + QString::fromLatin1(d.id));
        for (const QString& t : rotulos())
            EXPECT_FALSE(t.contains(QLatin1String("{ANO"))) << d.id << ": " << qPrintable(t);
    }
}

// Changing the state clears municipality, district, neighbourhood and the
// street fields, on both address screens.
TEST_F(TelasEmpresa, ANewStateClearsTheAddressBelowIt)
{
    abre();
    struct Caso {
        int linha;
        QString id, uf, mun, dist, bairro, lograd, num, codMun, codBairro;
    };
    const QList<Caso> casos = {
        { 3, "03A", "SGLUFEMPALT", "NMUNEMPALT", "NDISTREMP", "BAIRROEMPALT", "NOMLOGEMPALT", "NUMLOGEMPALT",
            "CODMUNEMP", "CODBAIRROEMP" },
        { 4, "03B", "SGLUFUCALT", "NMUNUCALT", "NDISTRUC", "BAIRROUCALT", "NOMLOGUCALT", "NUMLOGUCALT",
            "CODMUNUC", "CODBAIRROUC" },
    };
    // The same steps run on the head-office screen (03A) and on the collection-unit screen (03B).
    // Control names are "dbc", the screen id and the column.
    for (const Caso& c : casos) {
        ASSERT_TRUE(nav->AbreCapitulo(c.linha));
        const QString p = QStringLiteral("dbc") + c.id;
        escolhe(p + c.uf, QStringLiteral("SP"));
        EXPECT_GE(campo<QComboBox>(p + c.mun)->findText(QStringLiteral("Campinas")), 0);
        escolhe(p + c.mun, QStringLiteral("São Paulo"));
        // Choosing the municipality stores its code, here 50308 for São Paulo, which makes the
        // district box usable.
        EXPECT_EQ(dm->qryCad.campo(c.codMun).texto(), QStringLiteral("50308"));
        // The capital lists its neighbourhoods per district.
        ASSERT_TRUE(campo(p + c.dist)->isEnabled());
        escolhe(p + c.dist, QStringLiteral("Bela Vista"));
        // The neighbourhood list is filled for the chosen district. BIXIGA must sit after index 0.
        auto* bairros = campo<TSelectComboBox>(QStringLiteral("cbxBairros"));
        ASSERT_NE(bairros, nullptr);
        const int bixiga = bairros->findText(QStringLiteral("BIXIGA"));
        ASSERT_GT(bixiga, 0);
        bairros->setCurrentIndex(bixiga);
        emit bairros->activated(bixiga);
        // Picking from the list stores both the neighbourhood name and its code, and hides the
        // free-text neighbourhood box.
        EXPECT_EQ(dm->qryCad.campo(c.bairro).texto(), QStringLiteral("BIXIGA"));
        EXPECT_EQ(dm->qryCad.campo(c.codBairro).texto(), QStringLiteral("3550308070000"));
        EXPECT_FALSE(campo(p + c.bairro)->isVisibleTo(nav->TelaAtual()))
            << "the list stands for the free text";
        digita(p + c.lograd, QStringLiteral("rua velha"));
        digita(p + c.num, QStringLiteral("12"));

        // Choosing another state sets all seven address columns below it to null. It also empties
        // the street box and the municipality box, and reloads the municipality list with the new
        // state's towns.
        escolhe(p + c.uf, QStringLiteral("MG"));
        for (const QString& f : { c.mun, c.dist, c.bairro, c.lograd, c.num, c.codMun, c.codBairro })
            EXPECT_TRUE(dm->qryCad.campo(f).nulo()) << qPrintable(f);
        EXPECT_EQ(campo<QLineEdit>(p + c.lograd)->text(), QString());
        EXPECT_EQ(campo<QComboBox>(p + c.mun)->currentText(), QString());
        EXPECT_GE(campo<QComboBox>(p + c.mun)->findText(QStringLiteral("Belo Horizonte")), 0)
            << "the municipality list follows the state";
    }
}

// The suffix lock of the real main window, with its note on the screen.
TEST_F(TelasEmpresa, AnInvalidHeadOfficeSuffixLocksTheMainWindow)
{
    abre();
    // The main window registers the program identity itself, which is why the system id is cleared
    // before it is built.
    ZeraSysIdParaTestes(); // the window registers the program identity itself
    TfrmVexInfC janelaReal(ui, pasta.pasta());
    janelaReal.DefineEstado(EstadoPrincipal::Aberto);
    ContextoTela ctx { *dm, janelaReal, ui, *nav, 3 };
    auto* tela = new TmdicCad03A(ctx);
    std::unique_ptr<QWidget> dono(tela);
    tela->show();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
    auto* sede = tela->findChild<QLineEdit*>(QStringLiteral("dbc03ASEDE"));
    ASSERT_NE(sede, nullptr);
    auto bloqueada = [&] {
        return janelaReal.Estado() == EstadoPrincipal::Bloqueado
            && !janelaReal.BarraFerramentas()->isEnabled()
            && !janelaReal.Menu(MenuPrincipal::Arquivo)->isEnabled()
            && !janelaReal.Menu(MenuPrincipal::Ferramentas)->isEnabled();
    };

    sede->setFocus();
    sede->selectAll();
    // Clearing the suffix and typing "00" locks the main window, with its toolbar and both menus
    // disabled, and shows the screen's lock notice. The check-digits column stays empty.
    QTest::keyClick(sede, Qt::Key_Backspace);
    QTest::keyClicks(sede, QStringLiteral("00"));
    EXPECT_TRUE(bloqueada());
    EXPECT_TRUE(tela->AvisoBloqueio()->isVisible());
    EXPECT_EQ(cad("DVCNPJ"), QString());

    // The fourth digit that would make "0000" is refused with an error. The box keeps "000" and
    // the lock stays.
    QTest::keyClicks(sede, QStringLiteral("00"));
    EXPECT_EQ(ui.mensagens(), QStringList { QStringLiteral("Erro!|Sufixo da Sede Inválido.") });
    EXPECT_EQ(sede->text(), QStringLiteral("000"));
    EXPECT_TRUE(bloqueada());

    ui.limpa();
    // A fourth digit making "0002" stores the suffix, computes 62 into the check-digits column,
    // unlocks the window and hides the notice.
    QTest::keyClicks(sede, QStringLiteral("2"));
    EXPECT_EQ(cad("SEDE"), QStringLiteral("0002"));
    EXPECT_EQ(cad("DVCNPJ"), QStringLiteral("62"));
    EXPECT_EQ(janelaReal.Estado(), EstadoPrincipal::Aberto);
    EXPECT_TRUE(janelaReal.Menu(MenuPrincipal::Arquivo)->isEnabled());
    EXPECT_FALSE(tela->AvisoBloqueio()->isVisible());
    EXPECT_EQ(ui.mensagens(), QStringList());

    // Leaving with fewer than four digits is refused and the lock stays.
    QTest::keyClick(sede, Qt::Key_Backspace);
    EXPECT_TRUE(bloqueada());
    tela->findChild<QLineEdit*>(QStringLiteral("dbc03ARAZAO"))->setFocus();
    EXPECT_EQ(ui.mensagens(),
        QStringList { QStringLiteral("Erro!|É obrigatório o preenchimento dos quatro dígitos.") });
    QApplication::processEvents();
    EXPECT_TRUE(sede->hasFocus());
    EXPECT_TRUE(bloqueada());
}

TEST_F(TelasEmpresa, AStreetNumberIsDigitsOrSN)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(3));
    // A state and municipality are chosen first, so the street-number box is enabled.
    escolhe(QStringLiteral("dbc03ASGLUFEMPALT"), QStringLiteral("SP"));
    escolhe(QStringLiteral("dbc03ANMUNEMPALT"), QStringLiteral("Campinas"));
    auto* num = campo<QLineEdit>(QStringLiteral("dbc03ANUMLOGEMPALT"));
    // A non-digit turns the whole box into "S/N", which is written to the table at once without
    // leaving the field. Typing digits afterwards replaces "S/N".
    digita(QStringLiteral("dbc03ANUMLOGEMPALT"), QStringLiteral("12x"), false);
    EXPECT_EQ(num->text(), QStringLiteral("S/N"));
    EXPECT_EQ(valor(QStringLiteral("select NUMLOGEMPALT from INFCADC")), QStringLiteral("S/N"))
        << "posted at once";
    QTest::keyClicks(num, QStringLiteral("45"));
    EXPECT_EQ(num->text(), QStringLiteral("45"));
    EXPECT_EQ(cad("NUMLOGEMPALT"), QStringLiteral("45"));
    EXPECT_EQ(ui.mensagens(), QStringList());
}

TEST_F(TelasEmpresa, AnEmptySiteAsksAndNoStoresNT)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(3));
    auto* site = campo<QLineEdit>(QStringLiteral("dbc03ASITE"));
    // Leaving the site box empty asks whether the company has a site. Yes leaves the column empty,
    // and No stores "N/T". Each leave asks once.
    site->setFocus();
    ui.respondeBotao(BotaoSim);
    nav->Roteiro()->setFocus();
    EXPECT_EQ(cad("SITE"), QString());
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(ui.mensagens().first().endsWith(
        QStringLiteral("O Endereço Virtual não foi informado. A empresa possui Endereço Virtual?")));
    site->setFocus();
    ui.respondeBotao(BotaoNao);
    nav->Roteiro()->setFocus();
    EXPECT_EQ(cad("SITE"), QStringLiteral("N/T"));
}

TEST_F(TelasEmpresa, TheCompanyNameTypedOnTheHeadOfficeShowsInTheHeader)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(3));
    auto* razao = campo<QLineEdit>(QStringLiteral("dbc03ARAZAO"));
    razao->setFocus();
    razao->selectAll();
    // The company name typed on the head-office screen reaches the navigator's header label once
    // focus leaves the box.
    QTest::keyClicks(razao, QStringLiteral("METALURGICA NOVA"));
    nav->Roteiro()->setFocus();
    EXPECT_EQ(
        nav->findChild<QLabel*>(QStringLiteral("lblRazao"))->text(), QStringLiteral("METALURGICA NOVA"));
}

TEST_F(TelasEmpresa, ClosingTheHeadOfficeCopiesItIntoTheCollectionUnitThatIsIt)
{
    abre();
    // The collection unit's suffix 0001 equals the head office's, so opening screen 03B copies the
    // head-office street into the collection unit.
    dm->qryCad.campo(QStringLiteral("UCALT")).defineTexto(QStringLiteral("0001"));
    dm->qryCad.campo(QStringLiteral("NOMLOGUCALT")).defineTexto(QStringLiteral("RUA ANTIGA"));
    ASSERT_TRUE(nav->AbreCapitulo(3));
    digita(QStringLiteral("dbc03ANOMLOGEMPALT"), QString()); // nothing typed: the group may be disabled
    dm->qryCad.campo(QStringLiteral("NOMLOGEMPALT")).defineTexto(QStringLiteral("RUA NOVA"));
    ASSERT_TRUE(nav->AbreCapitulo(4));
    EXPECT_EQ(cad("NOMLOGUCALT"), QStringLiteral("RUA NOVA"));
    EXPECT_EQ(campo<QLineEdit>(QStringLiteral("dbc03BNOMLOGUCALT"))->text(), QStringLiteral("RUA NOVA"));

    // The box of the collection unit copies and locks its address (a
    // collection unit of its own shows it unticked).
    dm->qryCad.campo(QStringLiteral("UCALT")).defineTexto(QStringLiteral("0009"));
    dm->qryCad.campo(QStringLiteral("NOMLOGUCALT")).defineTexto(QStringLiteral("OUTRA"));
    ASSERT_TRUE(nav->AbreCapitulo(5));
    ASSERT_TRUE(nav->AbreCapitulo(4));
    auto* copia = campo<QCheckBox>(QStringLiteral("chkcopend"));
    ASSERT_NE(copia, nullptr);
    copia->click();
    EXPECT_EQ(cad("UCALT"), QStringLiteral("0001"));
    EXPECT_EQ(cad("DVUCALT"), QStringLiteral("81"));
    EXPECT_EQ(cad("NOMLOGUCALT"), QStringLiteral("RUA NOVA"));
    EXPECT_FALSE(campo(QStringLiteral("dbc03BSGLUFUCALT"))->isEnabled());
    copia->click();
    EXPECT_TRUE(campo(QStringLiteral("dbc03BSGLUFUCALT"))->isEnabled());
}

// The box "same address as the head office" is not stored: rebuilt, chapter
// 03B ticks it (and locks the copied address) exactly when the stored
// collection unit is the head office with its address.
TEST_F(TelasEmpresa, TheSameAddressBoxShowsWhatIsStored)
{
    abre();
    // The head-office street and postal code are set, then the box is ticked on 03B, so the stored
    // collection unit starts as a copy of the head office.
    dm->qryCad.campo(QStringLiteral("NOMLOGEMPALT")).defineTexto(QStringLiteral("RUA NOVA"));
    dm->qryCad.campo(QStringLiteral("CEPEMPALT")).defineTexto(QStringLiteral("01310100"));
    ASSERT_TRUE(nav->AbreCapitulo(4));
    campo<QCheckBox>(QStringLiteral("chkcopend"))->click();
    ASSERT_EQ(cad("NOMLOGUCALT"), QStringLiteral("RUA NOVA"));

    struct Caso {
        const char* coluna; // a collection-unit column changed before the rebuild ("" none)
        bool marcada;
    };
    const Caso casos[] = { { "", true }, { "CEPUCALT", false }, { "UCALT", false } };
    // Changes build on each other. The first case changes nothing and the box stays ticked. The
    // second changes the collection unit's postal code. The third also changes its suffix. Both of
    // those unticked cases leave the address editable.
    for (const Caso& c : casos) {
        if (*c.coluna)
            dm->qryCad.campo(QString::fromLatin1(c.coluna)).defineTexto(QStringLiteral("0002"));
        ASSERT_TRUE(nav->AbreCapitulo(5));
        ASSERT_TRUE(nav->AbreCapitulo(4));
        auto* copia = campo<QCheckBox>(QStringLiteral("chkcopend"));
        EXPECT_EQ(copia->isChecked(), c.marcada) << c.coluna;
        EXPECT_EQ(campo(QStringLiteral("dbc03BNOMLOGUCALT"))->isEnabled(), !c.marcada) << c.coluna;
        EXPECT_EQ(campo(QStringLiteral("dbc03BUCALT"))->isEnabled(), !c.marcada) << c.coluna;
    }
    EXPECT_EQ(ui.mensagens(), QStringList());
}

// SITE keeps what is typed; only the informant's e-mail is lower-cased.
TEST_F(TelasEmpresa, OnlyTheEmailIsLowerCased)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(3));
    // The site is stored exactly as typed, while the informant's e-mail is stored in lower case.
    digita(QStringLiteral("dbc03ASITE"), QStringLiteral("www.Exemplo.COM.br/Loja"));
    digita(QStringLiteral("dbc03AEMAILRESP"), QStringLiteral("Fulano@Exemplo.COM"));
    EXPECT_EQ(cad("SITE"), QStringLiteral("www.Exemplo.COM.br/Loja"));
    EXPECT_EQ(cad("EMAILRESP"), QStringLiteral("fulano@exemplo.com"));
}

// Leaving the district, even without changing it, clears the neighbourhood
// and its code and reloads the list (the head-office rule).
TEST_F(TelasEmpresa, LeavingTheDistrictStartsTheNeighbourhoodOver)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(3));
    escolhe(QStringLiteral("dbc03ASGLUFEMPALT"), QStringLiteral("SP"));
    escolhe(QStringLiteral("dbc03ANMUNEMPALT"), QStringLiteral("São Paulo"));
    escolhe(QStringLiteral("dbc03ANDISTREMP"), QStringLiteral("Bela Vista"));
    auto* bairros = campo<TSelectComboBox>(QStringLiteral("cbxBairros"));
    const int bixiga = bairros->findText(QStringLiteral("BIXIGA"));
    ASSERT_GT(bixiga, 0);
    bairros->setCurrentIndex(bixiga);
    emit bairros->activated(bixiga);
    ASSERT_EQ(cad("BAIRROEMPALT"), QStringLiteral("BIXIGA"));

    // Focus enters the district and leaves without a change. The neighbourhood and its code become
    // null, the district keeps "Bela Vista" and the list no longer shows BIXIGA.
    campo(QStringLiteral("dbc03ANDISTREMP"))->setFocus();
    campo(QStringLiteral("dbc03ANOMLOGEMPALT"))->setFocus();
    EXPECT_TRUE(dm->qryCad.campo(QStringLiteral("BAIRROEMPALT")).nulo());
    EXPECT_TRUE(dm->qryCad.campo(QStringLiteral("CODBAIRROEMP")).nulo());
    EXPECT_EQ(cad("NDISTREMP"), QStringLiteral("Bela Vista"));
    EXPECT_NE(bairros->currentText(), QStringLiteral("BIXIGA"));
    EXPECT_EQ(ui.mensagens(), QStringList());
}

// Typing in chapter A updates its totals, item 033 and the C1 total at once.
TEST_F(TelasEmpresa, ChapterTotalsFollowEveryKeystroke)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(13));
    // Item 034 of C1 is 7, so the C1 total V0039 is item 033 plus 7.
    digita(QStringLiteral("dbc0C1V0034"), QStringLiteral("7"));
    ASSERT_TRUE(nav->AbreCapitulo(7));
    // Items 009 and 010 add up while typing, without leaving the field. 100 plus 50 shows 150 in
    // item 012, copies 150 to item 033 and gives 157 for V0039.
    digita(QStringLiteral("dbc00AV0009"), QStringLiteral("100"), false);
    digita(QStringLiteral("dbc00AV0010"), QStringLiteral("50"), false);
    EXPECT_EQ(campo<QLineEdit>(QStringLiteral("dbc00AV0012"))->text(), QStringLiteral("150"));
    EXPECT_EQ(emp("V0033"), QStringLiteral("150"));
    EXPECT_EQ(emp("V0039"), QStringLiteral("157"));
    // Items 001 and 002 give item 004 the same way: 3 plus 4 is 7.
    digita(QStringLiteral("dbc00AV0001"), QStringLiteral("3"), false);
    digita(QStringLiteral("dbc00AV0002"), QStringLiteral("4"));
    EXPECT_EQ(campo<QLineEdit>(QStringLiteral("dbc00AV0004"))->text(), QStringLiteral("7"));
    ASSERT_TRUE(nav->AbreCapitulo(13));
    EXPECT_EQ(campo<QLineEdit>(QStringLiteral("dbc0C1V0033"))->text(), QStringLiteral("150"));
    EXPECT_EQ(campo<QLineEdit>(QStringLiteral("dbc0C1V0039"))->text(), QStringLiteral("157"));
    // Switching chapters saves the record, so the table already holds item 033 when the test reads
    // it.
    EXPECT_EQ(valor(QStringLiteral("select V0033 from INFEMPC")).toDouble(), 150.0) << "saved on the switch";

    // Subtracted items of B1, and the display format of large totals.
    ASSERT_TRUE(nav->AbreCapitulo(9));
    // In B1, items 017 and 019A are subtracted from 014: 1000000 minus 1 minus 9 is 999990. The
    // value is stored without separators and shown as "999.990".
    digita(QStringLiteral("dbc0B1V0014"), QStringLiteral("1000000"), false);
    digita(QStringLiteral("dbc0B1V0017"), QStringLiteral("1"), false);
    digita(QStringLiteral("dbc0B1V0019A"), QStringLiteral("9"));
    EXPECT_EQ(emp("V0020"), QStringLiteral("999990"));
    EXPECT_EQ(campo<QLineEdit>(QStringLiteral("dbc0B1V0020"))->text(), QStringLiteral("999.990"));

    // C4's electricity reaches chapter F.
    ASSERT_TRUE(nav->AbreCapitulo(16));
    // Electricity typed in C4 item 054 appears in chapter F item 232 with a thousands separator,
    // as "1.000".
    digita(QStringLiteral("dbc0C4V0054"), QStringLiteral("1000"));
    ASSERT_TRUE(nav->AbreCapitulo(23));
    EXPECT_EQ(campo<QLineEdit>(QStringLiteral("dbc00FV0232"))->text(), QStringLiteral("1.000"));
    EXPECT_EQ(ui.mensagens(), QStringList());
}

TEST_F(TelasEmpresa, NumericItemsTakeOnlyDigits)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(7));
    // The letter between two digits is refused with one warning, leaving "12".
    digita(QStringLiteral("dbc00AV0009"), QStringLiteral("1a2"), false);
    EXPECT_EQ(campo<QLineEdit>(QStringLiteral("dbc00AV0009"))->text(), QStringLiteral("12"));
    EXPECT_EQ(ui.mensagens(), QStringList { QStringLiteral("Aviso!|Digite somente números.") });
    ui.limpa();
    ASSERT_TRUE(nav->AbreCapitulo(17));
    // Item 226 takes letters and spaces. The digit is refused with one warning, leaving "luz ".
    digita(QStringLiteral("dbc0C5V0226"), QStringLiteral("luz 1"), false);
    EXPECT_EQ(campo<QLineEdit>(QStringLiteral("dbc0C5V0226"))->text(), QStringLiteral("luz "));
    EXPECT_EQ(ui.mensagens(), QStringList { QStringLiteral("Aviso!|Digite somente letras.") });
}

TEST_F(TelasEmpresa, SelfProductionNoClosesAndZeroesItsInputs)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(23));
    auto* grupo = campo<QGroupBox>(QStringLiteral("dbc00FV0237"));
    ASSERT_NE(grupo, nullptr);
    // The answer group holds exactly two radio buttons: Yes first, then No.
    const QList<QRadioButton*> botoes = grupo->findChildren<QRadioButton*>();
    ASSERT_EQ(botoes.size(), 2);
    botoes[0]->click(); // "01 - Sim"
    EXPECT_EQ(emp("V0237"), QStringLiteral("1"));
    auto* caixaA = campo<QCheckBox>(QStringLiteral("dbc00FV0237A"));
    ASSERT_TRUE(caixaA->isEnabled());
    caixaA->click();
    campo<QCheckBox>(QStringLiteral("dbc00FV0237E"))->click();
    EXPECT_EQ(emp("V237A"), QStringLiteral("1"));
    // Answering No sets all five answer columns from V237A to V237E to zero. It also unticks and
    // disables the boxes and disables their caption.
    botoes[1]->click(); // "02 - Não"
    for (const char* c : { "V237A", "V237B", "V237C", "V237D", "V237E" })
        EXPECT_EQ(emp(c), QStringLiteral("0")) << c;
    for (const char* n : { "dbc00FV0237A", "dbc00FV0237E" }) {
        EXPECT_FALSE(campo(QString::fromLatin1(n))->isEnabled()) << n;
        EXPECT_FALSE(campo<QCheckBox>(QString::fromLatin1(n))->isChecked()) << n;
    }
    EXPECT_FALSE(campo(QStringLiteral("lblSeSim"))->isEnabled());
}

TEST_F(TelasEmpresa, ChapterHShowsNothingForACompanyWithoutUnitsOrSeveralUnits)
{
    abre();
    ASSERT_TRUE(nav->AbreCapitulo(25));
    // With the company's defaults, chapter H's grid is hidden.
    auto* h = qobject_cast<TmdicRegH*>(nav->TelaAtual());
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(h->Grade()->isVisibleTo(h));
    // V0105 "T" with V0098 "F", once the screen is reopened, shows the grid and enables it.
    dm->qryEmp.campo(QStringLiteral("V0105")).defineTexto(QStringLiteral("T"));
    dm->qryEmp.campo(QStringLiteral("V0098")).defineTexto(QStringLiteral("F"));
    ASSERT_TRUE(nav->AbreCapitulo(25));
    h = qobject_cast<TmdicRegH*>(nav->TelaAtual());
    EXPECT_TRUE(h->Grade()->isVisibleTo(h));
    EXPECT_TRUE(h->Grade()->isEnabled());
}

// Ctrl+C and Ctrl+V empty the clipboard first, so nothing is pasted;
// chapter F keeps it.
TEST_F(TelasEmpresa, CtrlVPastesNothingOnTheChapterScreens)
{
    abre();
    QClipboard* clip = QGuiApplication::clipboard();
    for (int linha : { 3, 7, 17, 26 }) {
        ASSERT_TRUE(nav->AbreCapitulo(linha));
        QWidget* alvo = linha == 26 ? campo(QStringLiteral("dbcObsOBSGERAL"))
            : linha == 3            ? campo(QStringLiteral("dbc03ARAZAO"))
                         : campo(linha == 7 ? QStringLiteral("dbc00AV0009") : QStringLiteral("dbc0C5V0059"));
        ASSERT_NE(alvo, nullptr) << linha;
        alvo->setFocus();
        clip->setText(QStringLiteral("123"));
        ctrlV(alvo);
        EXPECT_EQ(clip->text(), QString()) << linha;
        if (auto* e = qobject_cast<QLineEdit*>(alvo)) {
            EXPECT_EQ(e->text(), QString()) << linha;
        }
    }
    // Chapter F item 233 keeps the clipboard, so the same Ctrl+V pastes "123".
    ASSERT_TRUE(nav->AbreCapitulo(23));
    auto* e = campo<QLineEdit>(QStringLiteral("dbc00FV0233"));
    e->setFocus();
    clip->setText(QStringLiteral("123"));
    ctrlV(e);
    EXPECT_EQ(e->text(), QStringLiteral("123"));
    EXPECT_EQ(ui.mensagens(), QStringList());
}

TEST(SelectComboBox, IncrementalSearchCompletesToTheFirstMatchingItem)
{
    TSelectComboBox cb;
    // Index 0 is "OUTRO BAIRRO" and BIXIGA is index 2.
    cb.addItems({ QStringLiteral("OUTRO BAIRRO"), QStringLiteral("BELA VISTA"), QStringLiteral("BIXIGA"),
        QStringLiteral("BRÁS"), QStringLiteral("BUTANTÃ") });
    cb.show();
    QLineEdit* ed = cb.lineEdit();
    cb.setCurrentIndex(-1);
    ed->clear();
    // After "b" the first item starting with B, "BELA VISTA", is shown. Adding "i" moves to
    // BIXIGA, and the untyped remainder "XIGA" is left selected.
    QTest::keyClicks(&cb, QStringLiteral("bi"));
    EXPECT_EQ(ed->text(), QStringLiteral("BIXIGA"));
    EXPECT_EQ(ed->selectedText(), QStringLiteral("XIGA"));
    EXPECT_EQ(cb.currentIndex(), 2);

    ed->clear();
    // Matching ignores accents and case, so "bras" completes to "BRÁS".
    QTest::keyClicks(&cb, QStringLiteral("bras"));
    EXPECT_EQ(ed->text(), QStringLiteral("BRÁS")) << "accents ignored";

    ed->clear();
    // After "b" matches, the "z" has no matching item and is dropped, so the text never starts
    // with "BZ".
    QTest::keyClicks(&cb, QStringLiteral("bz"));
    EXPECT_EQ(ed->text().left(1), QStringLiteral("B")) << "no match: the key is dropped";
    EXPECT_NE(ed->text().left(2), QStringLiteral("BZ"));

    // With automatic search turned off, the box keeps exactly what was typed, in lower case.
    cb.DefineAutoSeek(false);
    ed->clear();
    QTest::keyClicks(&cb, QStringLiteral("bi"));
    EXPECT_EQ(ed->text(), QStringLiteral("bi"));
}
