// The company-selection dialog: its four modes, the buttons that follow the
// selection, double click only when opening, opening and deleting.
#include "AmbienteVexCom.h"
#include "core/company/Cadastro.h"
#include "gui/common/TFrmAbreCnpj.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace vex;

namespace
{

// Fixture that seeds infcadc with two companies of survey year 2023, roots 11222333 and 11444777.
// The tests pick them out by root through item().
class AbreCnpj : public vextest::AmbienteVexCom
{
protected:
    void SetUp() override
    {
        AmbienteVexCom::SetUp();
        // The two rows differ in root, check digits and company name. The mode test expects every
        // mode to list exactly these two.
        sql(QStringLiteral(
            "insert into infcadc (anopesq, empresa, sede, dvcnpj, razao) values "
            "('2023','11222333','0001','81','INDÚSTRIA ALFA'), ('2023','11444777','0001','61','BETA S/A')"));
    }
    // Each dialog is built over the fixture's cadastro, principal and recorded ui, in the mode
    // given. The caller owns it through the unique_ptr, so a dialog made inside a loop is
    // destroyed at the end of each iteration.
    std::unique_ptr<TFrmAbreCnpj> dialogo(ModoAbreCnpj modo)
    {
        auto d = std::make_unique<TFrmAbreCnpj>(*cadastro, principal, ui, modo);
        return d;
    }
    static QTreeWidgetItem* item(TFrmAbreCnpj& d, const QString& raiz)
    {
        // Matches the root exactly in column 0 and returns null when no row holds it. Callers
        // dereference the result, so they assume the root is listed.
        const auto itens = d.Lista()->findItems(raiz, Qt::MatchExactly, 0);
        return itens.isEmpty() ? nullptr : itens.first();
    }
    static void duploClique(TFrmAbreCnpj& d, QTreeWidgetItem* i)
    {
        // The point is the centre of the item's visual rectangle, which only makes sense once the
        // list has been laid out. This is why the tests call show() before double-clicking.
        const QPoint ponto = d.Lista()->visualItemRect(i).center();
        // A plain click comes first so that the item under the point is current before the double
        // click. Both events go to the viewport, because a Qt item view receives its mouse input
        // there rather than on the tree itself.
        QTest::mouseClick(d.Lista()->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(d.Lista()->viewport(), Qt::LeftButton, {}, ponto);
    }
};

} // namespace

TEST_F(AbreCnpj, EachModeHasItsCaptionPromptAndButtons)
{
    // The import mode lists the rows of BkpRstInfCadC, as the filtering test at the end shows.
    // Copying infcadc gives that table the same two rows, so the count of 2 checked below holds in
    // every mode.
    sql(QStringLiteral("create table BkpRstInfCadC as select * from infcadc"));
    struct Caso {
        ModoAbreCnpj modo;
        QString titulo, prompt, avancar;
    };
    // Abrir has no forward caption ({}), because it shows OK and Excluir instead of the forward
    // button.
    const Caso casos[] = {
        { ModoAbreCnpj::Abrir, QStringLiteral("Abrir Questionário"),
            QStringLiteral("Selecione o CNPJ que deseja abrir:"), {} },
        { ModoAbreCnpj::Backup, QStringLiteral("Gravação da cópia de segurança"),
            QStringLiteral("Selecione a empresa a ser copiada e clique no botão Avançar"),
            QStringLiteral("Avançar") },
        { ModoAbreCnpj::Restaurar, QStringLiteral("Restauração da cópia de segurança"),
            QStringLiteral("Selecione a empresa a ser restaurada e clique no botão Restaurar"),
            QStringLiteral("Restaurar") },
        { ModoAbreCnpj::Importar, QStringLiteral("Importação dos dados de 2022"),
            QStringLiteral("Selecione as empresas a serem importadas e clique no botão Importar"),
            QStringLiteral("Importar") },
    };
    for (const Caso& c : casos) {
        auto d = dialogo(c.modo);
        ASSERT_TRUE(d->Carrega());
        // Shown first because isVisible() on a button stays false while its window is hidden.
        // Without this, every visibility check would compare against false.
        d->show();
        // Opening is the only mode with OK and Excluir. The other three share one forward button
        // whose caption changes with the mode.
        const bool abrir = c.modo == ModoAbreCnpj::Abrir;
        EXPECT_EQ(d->windowTitle(), c.titulo);
        EXPECT_EQ(d->Prompt()->text(), c.prompt);
        EXPECT_EQ(d->BotaoOk()->isVisible(), abrir) << qPrintable(c.titulo);
        EXPECT_EQ(d->BotaoExcluir()->isVisible(), abrir) << qPrintable(c.titulo);
        EXPECT_EQ(d->BotaoAvancar()->isVisible(), !abrir) << qPrintable(c.titulo);
        EXPECT_TRUE(d->BotaoCancelar()->isVisible());
        EXPECT_EQ(d->BotaoCancelar()->text(), QStringLiteral("&Cancelar"));
        if (abrir) {
            EXPECT_EQ(d->BotaoOk()->text(), QStringLiteral("&OK"));
            EXPECT_EQ(d->BotaoExcluir()->text(), QStringLiteral("&Excluir"));
        } else {
            EXPECT_EQ(d->BotaoAvancar()->text(), c.avancar);
        }
        EXPECT_EQ(d->Lista()->headerItem()->text(0), QStringLiteral("Empresa"));
        EXPECT_EQ(d->Lista()->headerItem()->text(1), QStringLiteral("Razão Social"));
        EXPECT_EQ(d->Lista()->topLevelItemCount(), 2) << qPrintable(c.titulo);
        EXPECT_EQ(d->Lista()->selectionMode(), QAbstractItemView::SingleSelection);
        // The list is the dialog's own: the data module's questionnaire dataset is left alone.
        EXPECT_EQ(dm->qryCad.sql(), QStringLiteral("select * from INFCADC where empresa = :pemp"));
        // The data module's dataset is left closed as well as keeping its SQL text, so Carrega
        // fills the list without opening it.
        EXPECT_FALSE(dm->qryCad.ativo());
    }
}

TEST_F(AbreCnpj, ButtonsAreEnabledExactlyWhileACompanyIsSelected)
{
    // Abrir and Backup cover both button sets. The enabled state of all three buttons is checked
    // in each mode, even for the buttons that mode hides.
    for (ModoAbreCnpj modo : { ModoAbreCnpj::Abrir, ModoAbreCnpj::Backup }) {
        auto d = dialogo(modo);
        ASSERT_TRUE(d->Carrega());
        for (QPushButton* b : { d->BotaoOk(), d->BotaoExcluir(), d->BotaoAvancar() })
            EXPECT_FALSE(b->isEnabled());
        // A selection made in code, without any click, is enough to enable the buttons.
        item(*d, QStringLiteral("11444777"))->setSelected(true);
        for (QPushButton* b : { d->BotaoOk(), d->BotaoExcluir(), d->BotaoAvancar() })
            EXPECT_TRUE(b->isEnabled());
        // With the selection cleared the buttons go back off. Cancelar stays enabled whether or
        // not a row is selected.
        d->Lista()->clearSelection();
        for (QPushButton* b : { d->BotaoOk(), d->BotaoExcluir(), d->BotaoAvancar() })
            EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(d->BotaoCancelar()->isEnabled());
    }
}

TEST_F(AbreCnpj, DoubleClickOpensOnlyInOpenMode)
{
    // empnova is cleared on both rows so that the write made on opening can be seen, and so that
    // the row not opened can be checked to stay null.
    sql(QStringLiteral("update infcadc set empnova = null"));
    auto backup = dialogo(ModoAbreCnpj::Backup);
    ASSERT_TRUE(backup->Carrega());
    backup->show();
    // In Backup mode the double click neither closes nor confirms the dialog, and no company
    // becomes current.
    duploClique(*backup, item(*backup, QStringLiteral("11222333")));
    EXPECT_TRUE(backup->isVisible());
    EXPECT_FALSE(backup->Confirmado());
    EXPECT_TRUE(principal.CnpjAtual().isEmpty());

    auto abrir = dialogo(ModoAbreCnpj::Abrir);
    ASSERT_TRUE(abrir->Carrega());
    abrir->show();
    // In Abrir mode the same gesture accepts and hides the dialog and records the root in
    // RaizAberta.
    duploClique(*abrir, item(*abrir, QStringLiteral("11222333")));
    EXPECT_FALSE(abrir->isVisible());
    EXPECT_EQ(abrir->result(), QDialog::Accepted);
    EXPECT_EQ(abrir->RaizAberta(), QStringLiteral("11222333"));
    // The caller opens the chosen company (SessaoQuestionario).
    EXPECT_TRUE(principal.CnpjAtual().isEmpty());
    // The new-company mark is fixed on opening: no register unit -> "1".
    EXPECT_EQ(
        valor(QStringLiteral("select empnova from infcadc where empresa = '11222333'")), QStringLiteral("1"));
    // Only the opened company gets the mark. coalesce turns the other row's null into 'nulo', so a
    // null and an empty string can be told apart.
    EXPECT_EQ(
        valor(QStringLiteral("select coalesce(empnova, 'nulo') from infcadc where empresa = '11444777'")),
        QStringLiteral("nulo"));
    EXPECT_EQ(dm->qryCad.sql(), QStringLiteral("select * from INFCADC where empresa = :pemp"));
}

TEST_F(AbreCnpj, DeletingRemovesTheQuestionnaireAndTheTypedUnitsOnly)
{
    // The second company is recreated through CriaEmpresa so that it also has its related rows;
    // its infempc row is counted below. An empty QString from CriaEmpresa means no error.
    sql(QStringLiteral("delete from infcadc where empresa = '11444777'"));
    ASSERT_EQ(CriaEmpresa(*dm, QStringLiteral("11444777"), QStringLiteral("0001"), QStringLiteral("61")),
        QString());
    // Two units of tipoul '1' that differ only in ulnovanova: '0' for 0002 and '1' for 0003. After
    // deletion only 0002 is left, so the delete takes the unit marked '1' and keeps the other.
    sql(QStringLiteral(
        "insert into t_cadul (empresa, ul, dvul, tipoul, uful, ulunica, ulnovanova) values "
        "('11444777','0002','11','1','35','0','0'), ('11444777','0003','11','1','35','0','1')"));
    auto d = dialogo(ModoAbreCnpj::Abrir);
    ASSERT_TRUE(d->Carrega());
    // Records each emission of empresasAlteradas; the first argument of each emission is read as a
    // bool below.
    QSignalSpy alteradas(d.get(), &TFrmAbreCnpj::empresasAlteradas);

    item(*d, QStringLiteral("11444777"))->setSelected(true);
    // Answering No to the confirmation deletes nothing, keeps both rows in the list and emits
    // nothing.
    ui.respondeBotao(BotaoNao);
    QTest::mouseClick(d->BotaoExcluir(), Qt::LeftButton);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infempc where empresa = '11444777'")),
        QStringLiteral("1"));
    EXPECT_EQ(d->Lista()->topLevelItemCount(), 2);
    EXPECT_TRUE(alteradas.isEmpty());

    // Clears the recorded messages so the next check sees only the Yes round.
    ui.limpa();
    ui.respondeBotao(BotaoSim);
    QTest::mouseClick(d->BotaoExcluir(), Qt::LeftButton);
    // Exactly two messages, in this order: the confirmation question, then the notice that the
    // CNPJ was deleted.
    EXPECT_EQ(ui.mensagens(),
        (QStringList { QStringLiteral("Confirmação!|Confirma a exclusão do questionário?"),
            QStringLiteral("Aviso!|CNPJ excluído") }));
    for (const char* t : { "infcadc", "infempc", "infregc" })
        EXPECT_EQ(
            valor(QStringLiteral("select count(*) from %1 where empresa = '11444777'").arg(QLatin1String(t))),
            QStringLiteral("0"))
            << t;
    EXPECT_EQ(valor(QStringLiteral("select group_concat(ul) from t_cadul where empresa = '11444777'")),
        QStringLiteral("0002"));
    // With one row left and nothing selected, OK and Excluir are disabled again.
    EXPECT_EQ(d->Lista()->topLevelItemCount(), 1);
    EXPECT_FALSE(d->BotaoOk()->isEnabled());
    EXPECT_FALSE(d->BotaoExcluir()->isEnabled());
    ASSERT_EQ(alteradas.size(), 1);
    // true: companies still remain after this deletion.
    EXPECT_TRUE(alteradas.at(0).at(0).toBool());

    // The last company gone: the main window learns there is none left.
    item(*d, QStringLiteral("11222333"))->setSelected(true);
    ui.respondeBotao(BotaoSim);
    // Calls Exclui directly; it goes through the same confirmation as the button, answered Yes
    // here.
    d->Exclui();
    ASSERT_EQ(alteradas.size(), 2);
    // The second emission carries false because no company is left, which ExisteEmpresa confirms.
    EXPECT_FALSE(alteradas.at(1).at(0).toBool());
    EXPECT_FALSE(ExisteEmpresa());
}

TEST_F(AbreCnpj, ForwardConfirmsTheSelectedCompanyForTheCaller)
{
    auto d = dialogo(ModoAbreCnpj::Backup);
    ASSERT_TRUE(d->Carrega());
    item(*d, QStringLiteral("11444777"))->setSelected(true);
    // Avançar confirms and records the selection; under single selection, RaizesSelecionadas holds
    // one root.
    QTest::mouseClick(d->BotaoAvancar(), Qt::LeftButton);
    EXPECT_TRUE(d->Confirmado());
    EXPECT_FALSE(d->Cancelado());
    EXPECT_EQ(d->RaizesSelecionadas(), QStringList { QStringLiteral("11444777") });
    // The caller reads the chosen company itself.
    EXPECT_FALSE(dm->qryCad.ativo());
    EXPECT_EQ(dm->qryCad.sql(), QStringLiteral("select * from INFCADC where empresa = :pemp"));

    auto c = dialogo(ModoAbreCnpj::Backup);
    ASSERT_TRUE(c->Carrega());
    // Cancelar sets Cancelado and not Confirmado, even with no row selected.
    QTest::mouseClick(c->BotaoCancelar(), Qt::LeftButton);
    EXPECT_TRUE(c->Cancelado());
    EXPECT_FALSE(c->Confirmado());
}

TEST_F(AbreCnpj, TheImportListCanBeFilteredByTheRootBeingRegistered)
{
    // The backup holds only 11222333 and infcadc is emptied, so the import list can only come from
    // the backup table.
    sql(QStringLiteral("create table BkpRstInfCadC as select * from infcadc where empresa = '11222333'"));
    sql(QStringLiteral("delete from infcadc"));

    auto presente = dialogo(ModoAbreCnpj::Importar);
    // The root is set before Carrega, which uses it to filter the listed rows.
    presente->DefineRaizImportacao(QStringLiteral("11222333"));
    ASSERT_TRUE(presente->Carrega());
    ASSERT_EQ(presente->Lista()->topLevelItemCount(), 1);
    EXPECT_EQ(presente->Lista()->topLevelItem(0)->text(1), QStringLiteral("INDÚSTRIA ALFA"));
    // RaizImportacao follows the selection, not the value given to DefineRaizImportacao. It stays
    // empty until the row is selected.
    EXPECT_TRUE(presente->RaizImportacao().isEmpty());
    presente->Lista()->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(presente->RaizImportacao(), QStringLiteral("11222333"));

    auto ausente = dialogo(ModoAbreCnpj::Importar);
    ausente->DefineRaizImportacao(QStringLiteral("11444777"));
    // A root absent from the backup makes Carrega return false. The dialog then marks itself
    // cancelled and shows a single information message.
    EXPECT_FALSE(ausente->Carrega());
    EXPECT_TRUE(ausente->Cancelado());
    EXPECT_EQ(ui.mensagens(),
        QStringList { QStringLiteral("Informação!|Empresa não consta da cópia de segurança!!") });
}
