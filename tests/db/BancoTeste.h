#pragma once
// Fixture: a fresh SQLite file in a temporary folder, opened through
// abreConexao and registered as the default database for the test.
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class BancoTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db = vex::abreConexao(arquivo(), nomeConexao());
        vex::EsqueceDatabasePadrao();
        vex::RegistraDatabase(m_db);
    }

    void TearDown() override
    {
        vex::EsqueceDatabasePadrao();
        m_db = QSqlDatabase();
        vex::fechaConexao(nomeConexao());
        vex::fechaConexao(nomeConexao() + QStringLiteral("_2"));
    }

    QString arquivo() const { return m_dir.filePath(QStringLiteral("vex.db")); }
    static QString nomeConexao() { return QStringLiteral("teste_db"); }

    // Runs statements separated by ';' (no ';' inside literals), failing the test on error.
    void sql(const QString& script)
    {
        for (const QString& s : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (s.trimmed().isEmpty())
                continue;
            QSqlQuery q(m_db);
            ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
        }
    }

    // First column of the first row of a query (null when no row).
    QVariant valor(const QString& consulta)
    {
        QSqlQuery q(m_db);
        if (!q.exec(consulta) || !q.next())
            return {};
        return q.value(0);
    }

    // A second, independent connection to the same file (sees only committed data).
    QSqlDatabase outraConexao() { return vex::abreConexao(arquivo(), nomeConexao() + QStringLiteral("_2")); }

    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};
