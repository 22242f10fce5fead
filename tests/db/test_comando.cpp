/*
 * Tests executaComando on the BancoTeste store, using a table whose UL column is unique. Named
 * parameters must bind whatever their case and whether or not the key has a leading colon, and
 * must not be substituted inside string literals. A driver failure, whether at prepare or at
 * execute, is thrown as ErroBanco carrying the driver's text, prefixed by the caller's context and
 * ": " when one is given. A parameter missing from the map throws ErroInterno, tagged with the
 * caller's name, and the statement is not run.
 */
#include "BancoTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"

using namespace vex;

namespace
{

class ComandoTeste : public BancoTeste
{
protected:
    void SetUp() override
    {
        // The base SetUp opens and registers m_db, which sql() needs, so it has to run before the
        // table is created.
        BancoTeste::SetUp();
        // The UNIQUE constraint on UL gives a failure that can only appear at execution: a second
        // row with UL '0001'.
        sql(QStringLiteral("CREATE TABLE T_CADUL (EMPRESA VARCHAR(8), UL VARCHAR(4) UNIQUE)"));
    }
    // The driver's own text for a statement that fails on m_db.
    QString causa(const QString& s)
    {
        // Runs the failing statement straight on the driver, so the expected text comes from
        // SQLite itself and is not written out in the test.
        QSqlQuery q(m_db);
        EXPECT_FALSE(q.exec(s));
        return q.lastError().text();
    }
};

TEST_F(ComandoTeste, ValuesAreBoundByNameWhateverTheSpelling)
{
    // The keys ":PEMP" and "UL" still reach :pEmp and :ul. The quote-laden value is bound, so it
    // is stored as plain text.
    executaComando(m_db, QStringLiteral("INSERT INTO T_CADUL VALUES (:pEmp, :ul)"),
        { { QStringLiteral(":PEMP"), QStringLiteral("1' or '1'='1") },
            { QStringLiteral("UL"), QStringLiteral("0001") } });
    // :pemp appears twice in different spellings, and one map entry fills both; the where clause
    // matches the stored text only by equality.
    QSqlQuery q = executaComando(m_db,
        QStringLiteral("select ':pemp' || ul from T_CADUL where empresa = :pemp and :PEmp <> ''"),
        { { QStringLiteral("pemp"), QStringLiteral("1' or '1'='1") } });
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral(":pemp0001")) << "a name inside a literal is text";
    // A single row comes back, so the bound quotes did not widen the where clause.
    EXPECT_FALSE(q.next());
}

TEST_F(ComandoTeste, AFailureCarriesTheDriversTextAfterTheCallersContext)
{
    sql(QStringLiteral("INSERT INTO T_CADUL VALUES ('1', '0001')"));
    const QString duplicada = QStringLiteral("INSERT INTO T_CADUL VALUES ('2', '0001')");
    const QString semTabela = QStringLiteral("select * from NADA");
    struct Caso {
        const char* nome;
        QString sql;
        QString contexto;
        QString esperado;
    };
    // NADA does not exist, so that statement fails when prepared; the duplicate prepares fine and
    // fails when executed.
    const Caso casos[] = {
        { "refused when prepared", semTabela, {}, causa(semTabela) },
        { "refused when executed", duplicada, {}, causa(duplicada) },
        { "with the caller's context", duplicada, QStringLiteral("Erro ao gravar a tabela T_CadUL"),
            QStringLiteral("Erro ao gravar a tabela T_CadUL: ") + causa(duplicada) },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            executaComando(m_db, c.sql, {}, c.contexto);
            ADD_FAILURE() << "no error";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.texto(), c.esperado);
        }
    }
    // The count is still 1, so none of the failing inserts added a row.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from T_CADUL")).toInt(), 1);
}

TEST_F(ComandoTeste, AParameterWithoutValueIsAFaultOfTheCallerAndRunsNothing)
{
    const QString sql = QStringLiteral("INSERT INTO T_CADUL VALUES (:pemp, :pul)");
    const QVariantMap so { { QStringLiteral("pemp"), QStringLiteral("1") } };
    try {
        executaComando(m_db, sql, so);
        ADD_FAILURE() << "no error";
    } catch (const ErroInterno& e) {
        // Without a fifth argument the tag is "executaComando"; passing one replaces it.
        EXPECT_EQ(e.texto(), QStringLiteral("[executaComando] erro interno: parâmetro 'pul' sem valor"));
    }
    try {
        executaComando(m_db, sql, so, {}, QStringLiteral("ExecutaSQL"));
        ADD_FAILURE() << "no error";
    } catch (const ErroInterno& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("[ExecutaSQL] erro interno: parâmetro 'pul' sem valor"));
    }
    // No row was written, because the missing value is detected before execution.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from T_CADUL")).toInt(), 0);
}

} // namespace
