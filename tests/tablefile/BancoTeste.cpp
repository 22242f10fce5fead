/*
 * Implements the table-file fixture. SetUp opens vex.db in the temporary folder on a connection
 * named after the test, and TearDown releases the handle and closes that connection. The helpers
 * run statements or collect result rows as lists of QVariant, either on the store or on a
 * separately opened SQLite file.
 */
#include "BancoTeste.h"

#include "core/common/db/Conexao.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vextest
{
namespace
{

Linhas le(QSqlQuery& q)
{
    Linhas r;
    while (q.next()) {
        QVariantList linha;
        // Each row holds every column of the current record, so a three-column query gives rows of
        // three values.
        for (int i = 0; i < q.record().count(); ++i)
            linha << q.value(i);
        r << linha;
    }
    return r;
}

} // namespace

void BancoTeste::SetUp()
{
    ASSERT_TRUE(m_tmp.isValid());
    // Prefixing the current test's name keeps each test's connection name distinct in Qt's
    // named-connection registry.
    m_conexao = QStringLiteral("h6_")
        + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_db = vex::abreConexao(arquivo(QStringLiteral("vex.db")), m_conexao);
}

void BancoTeste::TearDown()
{
    // Releasing m_db first means no handle to the connection is held when fechaConexao runs.
    m_db = QSqlDatabase();
    vex::fechaConexao(m_conexao);
}

void BancoTeste::executa(const QString& sql, const QVariantMap& parametros)
{
    QSqlQuery q(m_db);
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        q.bindValue(it.key(), it.value());
    // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
    // after a failed statement.
    ASSERT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

Linhas BancoTeste::consulta(const QString& sql, const QVariantMap& parametros)
{
    QSqlQuery q(m_db);
    // EXPECT is used here so the method can still return; a failed query gives an empty Linhas.
    EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        q.bindValue(it.key(), it.value());
    EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return le(q);
}

Linhas BancoTeste::consultaArquivo(const QString& arquivo, const QString& sql)
{
    const QString nome = m_conexao + QStringLiteral("_arquivo");
    Linhas r;
    {
        QSqlDatabase db = vex::abreConexao(arquivo, nome, true);
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        r = le(q);
    }
    vex::fechaConexao(nome);
    return r;
}

void BancoTeste::criaInfCadc()
{
    executa(QStringLiteral(
        "CREATE TABLE INFCADC (EMPRESA VARCHAR(8) NOT NULL, ANOPESQ VARCHAR(4), "
        "RAZAO VARCHAR(55), VALOR FLOAT, QTD INTEGER, OBS VARCHAR(200), PRIMARY KEY (EMPRESA))"));
    executa(QStringLiteral("CREATE INDEX INFCADC_RAZAO ON INFCADC (RAZAO)"));
    executa(QStringLiteral("CREATE UNIQUE INDEX IDX_ANO ON INFCADC (ANOPESQ, EMPRESA)"));
    const QString ins = QStringLiteral("INSERT INTO INFCADC VALUES (:e, :a, :r, :v, :q, :o)");
    executa(ins,
        { { ":e", "11111111" }, { ":a", "2023" }, { ":r", QStringLiteral("Indústria São João Ltda") },
            { ":v", 1234.5 }, { ":q", 7 }, { ":o", QStringLiteral("linha 1\r\nlinha 2") } });
    // Binding null QVariants stores NULL in VALOR, QTD and OBS. Across the three rows the table
    // holds CRLF, a tab, accents, characters outside Latin-1, a negative real and zero.
    executa(ins,
        { { ":e", "22222222" }, { ":a", "2023" }, { ":r", QStringLiteral("Ação € “aspas” → seta") },
            { ":v", QVariant() }, { ":q", QVariant() }, { ":o", QVariant() } });
    executa(ins,
        { { ":e", "33333333" }, { ":a", "2023" }, { ":r", QStringLiteral("Outra") }, { ":v", -0.25 },
            { ":q", 0 }, { ":o", QStringLiteral("com\ttab") } });
}

} // namespace vextest
