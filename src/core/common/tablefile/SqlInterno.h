#pragma once
// Small pieces shared by the table-file sources; not part of the module's
// interface. Only names checked by identificadorSimples or quoted by aspas
// ever reach SQL text.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

namespace vex::tabela_interno
{

// True for a plain SQL name: an ASCII letter or '_' followed by letters,
// digits and '_'. Such a name needs no quoting and cannot change a statement.
bool identificadorSimples(const QString& nome);

// The name as a quoted SQL identifier ("a""b").
QString aspas(const QString& nome);

// Prepares and runs sql on db with the named parameters; throws ErroBanco with
// contexto + ": " + the driver's text on failure. Returns the executed query.
QSqlQuery executa(
    const QSqlDatabase& db, const QString& sql, const QString& contexto, const QVariantMap& parametros = {});

// A private connection to one SQLite file, closed and removed on scope exit.
// Opened read-only when somenteLeitura; throws ErroBanco when it cannot open.
class ConexaoArquivo
{
public:
    ConexaoArquivo(const QString& arquivo, bool somenteLeitura);
    ~ConexaoArquivo();
    ConexaoArquivo(const ConexaoArquivo&) = delete;
    ConexaoArquivo& operator=(const ConexaoArquivo&) = delete;

    QSqlDatabase& db() { return m_db; }

private:
    QString m_nome;
    QSqlDatabase m_db;
};

} // namespace vex::tabela_interno
