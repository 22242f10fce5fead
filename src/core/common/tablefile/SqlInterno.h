#pragma once
// Small pieces shared by the table-file sources; not part of the module's
// interface. Only names checked by identificadorSimples or quoted by
// citaIdentificador ever reach SQL text.
#include <QSqlDatabase>
#include <QString>

namespace vex::tabela_interno
{

// True for a plain SQL name: an ASCII letter or '_' followed by letters,
// digits and '_'. Such a name needs no quoting and cannot change a statement.
bool identificadorSimples(const QString& nome);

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
