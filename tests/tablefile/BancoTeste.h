#pragma once
// Fixture of the table-file tests: a store in a temporary folder with a small
// INFCADC (primary key, two indexes, text, float, integer and NULL values,
// accents, "€" and line breaks), and helpers to read any SQLite file back.
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>

#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << (v.isNull() ? std::string("NULL") : ('"' + v.toString().toStdString() + '"')) << ':'
        << v.typeName();
}

namespace vextest
{

using Linhas = QList<QVariantList>;

class BancoTeste : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString pasta() const { return m_tmp.path(); }
    QString arquivo(const QString& nome) const { return m_tmp.filePath(nome); }

    // Runs a statement on the store; fails the test on error.
    void executa(const QString& sql, const QVariantMap& parametros = {});
    // Rows of a query on the store.
    Linhas consulta(const QString& sql, const QVariantMap& parametros = {});
    // Rows of a query on another SQLite file (opened on its own connection).
    Linhas consultaArquivo(const QString& arquivo, const QString& sql);

    // Creates INFCADC with three companies' rows (see BancoTeste.cpp).
    void criaInfCadc();

    QTemporaryDir m_tmp;
    QSqlDatabase m_db;
    QString m_conexao;
};

} // namespace vextest
