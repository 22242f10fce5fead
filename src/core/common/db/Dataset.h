#pragma once
// The live query: SQL text with named parameters (":pemp") run on a named Qt
// connection (the registered default database unless told otherwise). A
// SELECT over one table is editable: posts write by rowid. A join is read-only
// unless defineTabelaAtualizacao names the table its writes go to; only that
// table's columns can then be assigned. A Dataset can also execute a
// statement that returns no rows (executa).
#include "core/common/db/DatasetBase.h"

#include <QSqlQuery>
#include <QStringList>

#include <memory>
#include <optional>

namespace vex
{

struct SqlParametrizado;

class Dataset : public DatasetBase
{
    Q_OBJECT
public:
    // nome is the dataset's name in messages ("qryCad").
    explicit Dataset(const QString& nome, QObject* parent = nullptr);
    ~Dataset() override;

    // The connection by name; empty (the default) = the registered default database.
    void defineConexao(const QString& nomeConexao);
    // The connection the dataset runs on; ErroInterno when none is open.
    QSqlDatabase banco() const;

    const QString& sql() const { return m_sql; }
    // Replaces the SQL text (closing the dataset). Parameters are read from
    // the text; a parameter keeps its value when the new text has the same name.
    void defineSql(const QString& sql);

    // Parameter names in order of first appearance, as written.
    QStringList parametros() const { return m_nomesParam; }
    // Value of a parameter (name with or without ':', any case); ErroInterno when unknown.
    QVariant parametro(const QString& nome) const;
    void defineParametro(const QString& nome, const QVariant& valor);
    // The same by position (0-based).
    void defineParametro(int indice, const QVariant& valor);

    // For a join: the table posts write to (its rows are identified by rowid).
    void defineTabelaAtualizacao(const QString& tabela);
    // Refuses edits even on a single-table SELECT.
    void defineSomenteLeitura(bool s);
    // The table posts write to while open; empty when read-only.
    const QString& tabelaAtualizacao() const { return m_tabela; }

    // Open, and its SELECT maps onto one table (see tabelaAtualizacao).
    bool editavel() const override { return ativo() && !m_tabela.isEmpty(); }

    // Runs the SQL as a statement with the current parameters (the dataset's
    // rows are untouched); returns the rows affected. ErroBanco on failure.
    int executa();

protected:
    QList<Coluna> preparaAbertura() override;
    void carregaLinhas() override;
    void aoFechar() override;
    void gravaLinha(Linha& l, const std::vector<bool>& alterados, bool inserindo) override;
    void apagaLinha(const Linha& l) override;

private:
    struct Preparada;

    // Prepares and runs texto with the current parameter values; parametros
    // receives, per "?", the index of the parameter bound to it.
    QSqlQuery executaSelect(const QString& texto, QList<int>* parametros = nullptr);
    QList<int> indicesParametros(const SqlParametrizado& p) const;
    // Runs the statement kept from the last open with the current parameter
    // values; false (and nothing kept) when it cannot be reused.
    bool reexecutaPreparada();
    void releLinha(Linha& l);

    QString m_conexao;
    QString m_sql;
    QStringList m_nomesParam;
    QVariantList m_valoresParam;
    QList<bool> m_definido;
    QString m_tabelaAtualizacao;
    bool m_somenteLeitura = false;

    // While open:
    QString m_textoAberto; // the SELECT as run (with the rowid column added)
    QString m_tabela; // table as written in the SQL, empty = read-only
    bool m_temRowid = false; // last result column is the update table's rowid
    QStringList m_origens; // per data column, the table column it writes to (empty: none)
    std::optional<QSqlQuery> m_consulta; // executed, rows not read yet

    // The SELECT of the last open, still prepared, with what was learnt of its
    // columns: an open that only changes parameter values neither parses nor
    // describes it again. Dropped when the text or the settings change.
    std::unique_ptr<Preparada> m_preparada;
};

} // namespace vex
