/*
 * Tests attaching an exported table file to the store through anexa and desanexa, and through the
 * TabelaAnexada guard that detaches on scope exit. Before each test the fixture creates INFCADC
 * and exports it as GInfCadc.dat into the temporary folder. schemas lists the connection's
 * databases, so a result of only "main" shows that nothing was left attached.
 */
#include "BancoTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/VerificaTabela.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

using namespace vex;
using namespace vextest;

namespace
{

class AnexoTabela : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        criaInfCadc();
        exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"));
    }
    Linhas schemas()
    {
        return consulta(QStringLiteral("SELECT name FROM pragma_database_list ORDER BY seq"));
    }
};

} // namespace

TEST_F(AnexoTabela, StagingTableAnswersToItsBareNameInTheSystemsStatements)
{
    {
        // While the guard lives, the unqualified name GINFCADC reaches the attached table, because
        // main has no table of that name.
        TabelaAnexada anexo(m_db, arquivo("GInfCadc.dat"));
        EXPECT_EQ(anexo.alias(), QStringLiteral("tf_GINFCADC"));
        // Leaves only company 22222222 in the file, so INFCADC ends with the one row whose VALOR
        // is NULL.
        executa(QStringLiteral("delete from GINFCADC where empresa <> :p"), { { ":p", "22222222" } });
        executa(QStringLiteral("delete from INFCADC"));
        executa(QStringLiteral("insert into INFCADC select * from GINFCADC"));
    }
    EXPECT_EQ(schemas(), (Linhas { { "main" } }));
    const Linhas vivas = consulta(QStringLiteral("SELECT EMPRESA, RAZAO, VALOR IS NULL FROM INFCADC"));
    EXPECT_EQ(vivas, (Linhas { { "22222222", QStringLiteral("Ação € “aspas” → seta"), 1 } }));
    // The deletion went to the file itself, which is still a sound table file.
    EXPECT_EQ(consultaArquivo(arquivo("GInfCadc.dat"), "SELECT count(*) FROM GINFCADC"), (Linhas { { 1 } }));
    QString motivo;
    EXPECT_TRUE(verificaTabela(arquivo("GInfCadc.dat"), &motivo)) << motivo.toStdString();
}

TEST_F(AnexoTabela, FindsTheFileWithoutRegardToCaseAndKeepsAliasesApart)
{
    // The file was written as GInfCadc.dat, and both other spellings find it. Attaching the same
    // file a second time gives the second alias the suffix _2.
    const QString a = anexa(m_db, arquivo("GINFCADC.DAT"));
    const QString b = anexa(m_db, arquivo("ginfcadc.dat"));
    EXPECT_EQ(a, QStringLiteral("tf_GINFCADC"));
    EXPECT_EQ(b, QStringLiteral("tf_GINFCADC_2"));
    EXPECT_EQ(consulta(QStringLiteral("SELECT count(*) FROM tf_GINFCADC_2.GINFCADC")), (Linhas { { 3 } }));
    desanexa(m_db, b);
    desanexa(m_db, a);
    EXPECT_EQ(schemas(), (Linhas { { "main" } }));
}

TEST_F(AnexoTabela, FileNameTextNeverReachesTheStatement)
{
    // Upper-cased, this name's quote, spaces, semicolons, dashes and apostrophe each become "_",
    // giving the alias shown below.
    const QString estranho = QStringLiteral("x\" AS y; DROP TABLE INFCADC; --'.dat");
    ASSERT_TRUE(QFile::copy(arquivo("GInfCadc.dat"), arquivo(estranho)));
    {
        TabelaAnexada anexo(m_db, arquivo(estranho));
        EXPECT_EQ(anexo.alias(), QStringLiteral("tf_X__AS_Y__DROP_TABLE_INFCADC_____"));
        EXPECT_EQ(consulta(QStringLiteral("SELECT count(*) FROM GINFCADC")), (Linhas { { 3 } }));
    }
    // INFCADC still has three rows, so nothing from the file name ran as SQL.
    EXPECT_EQ(consulta(QStringLiteral("SELECT count(*) FROM INFCADC")), (Linhas { { 3 } }));
    EXPECT_THROW(desanexa(m_db, QStringLiteral("main; DROP TABLE INFCADC")), ErroInterno);
}

TEST_F(AnexoTabela, RefusesMissingAndForeignFilesWithoutLeavingASchemaBehind)
{
    // No GInfEmpc.dat exists yet, so the first attach throws. The 4096 bytes of 'x' then make a
    // file that is not a SQLite database.
    EXPECT_THROW(anexa(m_db, arquivo("GInfEmpc.dat")), VexErro);
    QFile texto(arquivo("GInfEmpc.dat"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write(QByteArray(4096, 'x'));
    texto.close();
    EXPECT_THROW(anexa(m_db, texto.fileName()), ErroBanco);
    EXPECT_EQ(schemas(), (Linhas { { "main" } }));
}

TEST_F(AnexoTabela, GuardDetachesWhenTheScopeIsLeftByAnException)
{
    try {
        // The guard's destructor runs during stack unwinding, so by the catch the file is already
        // detached.
        TabelaAnexada anexo(m_db, arquivo("GInfCadc.dat"));
        throw VexErro(QStringLiteral("falha no meio da operação"));
    } catch (const VexErro&) {
    }
    EXPECT_EQ(schemas(), (Linhas { { "main" } }));
}

// A table file from outside is attached without trust in its schema: a view
// or trigger in it cannot call the program's functions (only innocuous ones,
// as the store's own upper() and like), and SQL cannot switch the connection
// into writing the schema by hand.
TEST_F(AnexoTabela, AnOutsideSchemaRunsNothingButInnocuousFunctions)
{
    // A function of the program with an effect: not innocuous.
    static int chamadas = 0;
    // A side-effecting function registered on the store's own sqlite3 handle with only
    // SQLITE_UTF8, that is, without SQLITE_INNOCUOUS. Each call increments chamadas.
    ASSERT_EQ(sqlite3_create_function_v2(
                  handleSqlite(m_db), "marca", 0, SQLITE_UTF8, nullptr,
                  [](sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_int(ctx, ++chamadas); },
                  nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The outside file is made with a plain connection, as anyone could.
    {
        // A separate connection named "fora" adds two views to the exported file: ESPIA calls
        // marca(), and LIMPA calls only upper and LIKE.
        QSqlDatabase fora = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fora"));
        fora.setDatabaseName(arquivo("GInfCadc.dat"));
        ASSERT_TRUE(fora.open());
        QSqlQuery q(fora);
        ASSERT_TRUE(q.exec(
            QStringLiteral("CREATE VIEW ESPIA AS SELECT marca() AS M, upper(RAZAO) AS R FROM GINFCADC")))
            << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE VIEW LIMPA AS SELECT upper(RAZAO) AS R FROM GINFCADC "
                                          "WHERE RAZAO LIKE 'outra'")));
        fora.close();
    }
    // removeDatabase runs after the block, once no QSqlDatabase of "fora" is alive.
    QSqlDatabase::removeDatabase(QStringLiteral("fora"));

    {
        TabelaAnexada anexo(m_db, arquivo("GInfCadc.dat"));
        QSqlQuery q(m_db);
        // SQLite refuses marca() when it is reached through the attached view, and chamadas stays
        // 0. LIMPA runs, and its LIKE matches "Outra" regardless of case.
        EXPECT_FALSE(q.exec(QStringLiteral("SELECT M FROM ESPIA")));
        EXPECT_TRUE(q.lastError().text().contains(QStringLiteral("unsafe use of marca()")))
            << q.lastError().text().toStdString();
        EXPECT_EQ(chamadas, 0);
        EXPECT_EQ(consulta(QStringLiteral("SELECT R FROM LIMPA")), (Linhas { { QStringLiteral("OUTRA") } }));
        // Called by the program's own statement, the function works.
        EXPECT_EQ(consulta(QStringLiteral("SELECT marca()")), (Linhas { { 1 } }));
    }
    // Defensive mode: the pragma is taken, but the schema still cannot be written by hand.
    executa(QStringLiteral("PRAGMA writable_schema = ON"));
    QSqlQuery q(m_db);
    EXPECT_FALSE(q.exec(QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE TABLE X (Y)' "
                                       "WHERE name = 'INFCADC'")));
    EXPECT_TRUE(q.lastError().text().contains(QStringLiteral("may not be modified")))
        << q.lastError().text().toStdString();
    // Switched back off before reading trusted_schema, which is 0 on this connection.
    executa(QStringLiteral("PRAGMA writable_schema = OFF"));
    EXPECT_EQ(consulta(QStringLiteral("PRAGMA trusted_schema")), (Linhas { { 0 } }));
}
