/*
 * Checks the free helpers that run SQL on the default database the fixture registers, ExisteSQL
 * and ExecutaSQL, and the registry of that default. It also checks the helpers that replace a
 * Dataset's text or parameters, and TDatasetGroup, which holds SQL datasets and posts, resumes and
 * refreshes them together. Each test starts with an empty INFCADC table. Parameters are given as
 * name/value pairs, matched without regard to case or a leading colon. Database failures surface
 * as ErroBanco and misuse as ErroInterno.
 */
#include "BancoTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Dataset.h"
#include "core/common/db/TDatasetGroup.h"
#include "core/common/db/TabelaMemoria.h"

using namespace vex;

namespace
{

class UDBUtilsTeste : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        sql(QStringLiteral(
            "CREATE TABLE INFCADC (ANOPESQ VARCHAR(4), EMPRESA VARCHAR(8), RAZAO VARCHAR(55))"));
    }
};

TEST_F(UDBUtilsTeste, ExisteSqlOnAnEmptyTableIsFalseWithAnEmptyFirstValue)
{
    // primeiro starts with a value so the test shows that an empty result resets it to an empty
    // string instead of leaving it untouched.
    QString primeiro = QStringLiteral("sujo");
    EXPECT_FALSE(ExisteSQL(QStringLiteral("select 'a' from INFCADC"), &primeiro));
    EXPECT_EQ(primeiro, QString());

    sql(QStringLiteral("INSERT INTO INFCADC VALUES ('2023','11111111','D''Ávila')"));
    EXPECT_TRUE(ExisteSQL(QStringLiteral("select 'a' from INFCADC"), &primeiro));
    EXPECT_EQ(primeiro, QStringLiteral("a"));
    EXPECT_TRUE(ExisteSQL(QStringLiteral("select empresa from INFCADC where razao = :pRazao"), &primeiro,
        { { QStringLiteral(":PRAZAO"), QStringLiteral("D'Ávila") } }));
    EXPECT_EQ(primeiro, QStringLiteral("11111111"));
    // The first value comes back as display text, so 1234.5 reads '1234,5' with a comma as decimal
    // separator.
    EXPECT_TRUE(ExisteSQL(QStringLiteral("select 1234.5"), &primeiro));
    EXPECT_EQ(primeiro, QStringLiteral("1234,5"));
    EXPECT_THROW(ExisteSQL(QStringLiteral("select x from nada")), ErroBanco);
    // A named parameter with no value supplied is a misuse, so the error is ErroInterno, not a
    // database error.
    EXPECT_THROW(ExisteSQL(QStringLiteral("select 1 from INFCADC where empresa = :pemp")), ErroInterno)
        << "a parameter without value";
}

TEST_F(UDBUtilsTeste, ExecutaSqlTellsWhetherRowsWereAffected)
{
    // false only means no row was affected; a statement that fails throws ErroBanco, as the last
    // line shows.
    EXPECT_FALSE(ExecutaSQL(QStringLiteral("update INFCADC set razao = 'x' where empresa = '0'")));
    sql(QStringLiteral("INSERT INTO INFCADC VALUES ('2023','11111111','A')"));
    EXPECT_TRUE(ExecutaSQL(QStringLiteral("update INFCADC set razao = :r where empresa = :e"),
        { { QStringLiteral("r"), QStringLiteral("B") },
            { QStringLiteral("E"), QStringLiteral("11111111") } }));
    EXPECT_EQ(valor(QStringLiteral("select razao from INFCADC")).toString(), QStringLiteral("B"));
    EXPECT_THROW(ExecutaSQL(QStringLiteral("update nada set a = 1")), ErroBanco);
}

TEST_F(UDBUtilsTeste, RegistryAcceptsOneDatabaseAndChecksClosedOnes)
{
    // The fixture has already registered m_db as the default, so registering it a second time must
    // fail with exactly the text below.
    EXPECT_EQ(DatabasePadrao().connectionName(), nomeConexao());
    try {
        RegistraDatabase(m_db);
        FAIL() << "second registration accepted";
    } catch (const ErroInterno& e) {
        EXPECT_EQ(e.texto(),
            QStringLiteral("Erro interno: \r\n  Apenas um database podera ser registrado como default para "
                           "cada aplicativo\r\n"
                           "  Verifique:\r\n    1- Voce esta registrando mais de um database default ?\r\n"
                           "    2- Voce esta registrando novamente o mesmo database ?\r\n\r\nem caso "
                           "positivo, corrija !\r\n\r\n"));
    }
    try {
        VerificaFechado(m_db);
        FAIL() << "an open database passed";
    } catch (const ErroInterno& e) {
        EXPECT_EQ(e.texto(),
            QStringLiteral("Erro interno: \r\n  O database esta aberto.\r\n  Corrija caso ja tenha terminado "
                           "de debugar seu codigo.\r\n"));
    }
    // A default-constructed, invalid database counts as closed and passes.
    EXPECT_NO_THROW(VerificaFechado(QSqlDatabase()));
    // Once the default is forgotten, helpers that rely on it throw ErroInterno instead of running
    // anything.
    EsqueceDatabasePadrao();
    EXPECT_FALSE(DatabasePadrao().isValid());
    EXPECT_THROW(ExisteSQL(QStringLiteral("select 1")), ErroInterno);
}

TEST_F(UDBUtilsTeste, DatasetRoutinesReplaceTextAndParameters)
{
    sql(QStringLiteral("INSERT INTO INFCADC VALUES ('2023','11111111','A');"
                       "INSERT INTO INFCADC VALUES ('2023','22222222','B')"));
    Dataset ds(QStringLiteral("qryCad"));
    // AbreSQL replaces the dataset's text and opens it, returning whether rows came back; an empty
    // result still leaves the dataset open.
    EXPECT_TRUE(AbreSQL(ds, QStringLiteral("Select * from InfCadC")));
    EXPECT_EQ(ds.quantidade(), 2);
    EXPECT_FALSE(AbreSQL(ds, QStringLiteral("Select * from InfCadC where empresa = '0'")));
    EXPECT_TRUE(ds.ativo());

    ds.defineSql(QStringLiteral("Select * from InfCadC Where empresa =:pemp "));
    // AbreComParametros binds the given values to the parameters of the current text. With the
    // single :pemp, an empty list throws ErroInterno, and so does the two-value call.
    AbreComParametros(ds, { QStringLiteral("22222222") }, 0);
    EXPECT_EQ(ds.campo(QStringLiteral("RAZAO")).texto(), QStringLiteral("B"));
    EXPECT_THROW(AbreComParametros(ds, {}, 0), ErroInterno);
    EXPECT_THROW(AbreComParametros(ds, { QStringLiteral("1"), QStringLiteral("2") }, 1), ErroInterno);

    // ExecutaSQLEm reports whether rows were affected. After the delete that removed a row, the
    // dataset is no longer active.
    EXPECT_FALSE(ExecutaSQLEm(ds, QStringLiteral("delete from InfCadC where empresa = '0'")));
    EXPECT_TRUE(ExecutaSQLEm(ds, QStringLiteral("delete from InfCadC where empresa = '11111111'")));
    EXPECT_FALSE(ds.ativo());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from INFCADC")).toInt(), 1);
}

TEST_F(UDBUtilsTeste, DatasetGroupTakesOnlySqlDatasets)
{
    TDatasetGroup grupo;
    TabelaMemoria mem(QStringLiteral("memCadUL"));
    QObject outro;
    // A memory table, a plain QObject and a null pointer are each refused with the same 'Dataset
    // incompativel' text, and none of them is kept.
    for (QObject* o : { static_cast<QObject*>(&mem), &outro, static_cast<QObject*>(nullptr) }) {
        try {
            grupo.Adiciona(o);
            FAIL() << "accepted an incompatible object";
        } catch (const ErroInterno& e) {
            EXPECT_EQ(e.texto(), QStringLiteral("Dataset incompativel"));
        }
    }
    EXPECT_EQ(grupo.quantidade(), 0);
}

TEST_F(UDBUtilsTeste, DatasetGroupPostsResumesEditAndRefreshesTogether)
{
    sql(QStringLiteral("INSERT INTO INFCADC VALUES ('2023','11111111','A')"));
    Dataset reg(QStringLiteral("qryReg")), ul(QStringLiteral("qryUL")), parado(QStringLiteral("qryParado"));
    // Three datasets share the same table: one will be edited, one will insert, and one stays
    // browsing.
    for (Dataset* d : { &reg, &ul, &parado }) {
        d->defineSql(QStringLiteral("select * from INFCADC"));
        d->abre();
    }
    TDatasetGroup grupo;
    grupo.Adiciona(&reg);
    grupo.Adiciona(&ul);
    grupo.Adiciona(&parado);
    reg.edita();
    reg.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("Reg"));
    ul.acrescenta();
    ul.campo(QStringLiteral("EMPRESA")).defineTexto(QStringLiteral("22222222"));

    // GravaTodos posts every pending change, leaving both changed datasets browsing with the edit
    // and the new row written to the table.
    grupo.GravaTodos();
    EXPECT_EQ(reg.estado(), EstadoDataset::Navegacao);
    EXPECT_EQ(ul.estado(), EstadoDataset::Navegacao);
    EXPECT_EQ(valor(QStringLiteral("select razao from INFCADC where empresa='11111111'")).toString(),
        QStringLiteral("Reg"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from INFCADC")).toInt(), 2);

    // RetomaEdicao returns to edit state only the datasets that were editing before the post. The
    // one that was inserting and the idle one stay browsing.
    grupo.RetomaEdicao();
    EXPECT_EQ(reg.estado(), EstadoDataset::Edicao) << "was editing";
    EXPECT_EQ(ul.estado(), EstadoDataset::Navegacao) << "was inserting, not editing";
    EXPECT_EQ(parado.estado(), EstadoDataset::Navegacao);

    // AtualizaTodos re-reads every dataset, so the idle one now sees both rows; Limpa then empties
    // the group.
    grupo.AtualizaTodos();
    EXPECT_EQ(parado.quantidade(), 2);
    grupo.Limpa();
    EXPECT_EQ(grupo.quantidade(), 0);
}

} // namespace
