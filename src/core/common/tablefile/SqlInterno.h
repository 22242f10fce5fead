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

// A private connection to one table file, opened through abreConexao and
// closed and removed on scope exit; read-only when somenteLeitura. Throws
// ErroBanco "Não foi possível abrir a tabela <arquivo>: <causa>" when the file
// cannot be opened, and contexto + ": " + the driver's text when the file
// opens but its schema cannot be read (the text the operation's first
// statement would have given).
class ConexaoArquivo
{
public:
    ConexaoArquivo(const QString& arquivo, bool somenteLeitura, const QString& contexto);
    ~ConexaoArquivo();
    ConexaoArquivo(const ConexaoArquivo&) = delete;
    ConexaoArquivo& operator=(const ConexaoArquivo&) = delete;

    QSqlDatabase& db() { return m_db; }

private:
    QString m_nome;
    QSqlDatabase m_db;
};

} // namespace vex::tabela_interno
