/*
 * Runs the dataset's SQL on a Qt connection and maps its result onto the rows and fields of
 * DatasetBase. On SQLite, preparaAbertura decides editability: it finds the update table, appends
 * its rowid as a hidden last column and asks descreveConsulta which table column each result
 * column comes from. carregaLinhas then reads every row into memory. gravaLinha and apagaLinha
 * write through INSERT, UPDATE and DELETE by rowid and reread the written row. The prepared SELECT
 * of the last open is kept in Preparada and reused when only parameter values change, as long as
 * VersoesEsquema shows the schema unchanged.
 */
#include "core/common/db/Dataset.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/MetadadosSqlite.h"
#include "core/common/db/SqlTexto.h"
#include "core/common/db/uDBUtils.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>
#include <vector>

namespace vex
{
namespace
{

// Types a column from the value type the driver reports. Anything not numeric, boolean or a byte
// array, dates included, becomes Texto.
TipoCampo tipoDoDriver(const QMetaType& t)
{
    switch (t.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TipoCampo::Inteiro;
    case QMetaType::Double:
    case QMetaType::Float:
        return TipoCampo::Float;
    case QMetaType::Bool:
        return TipoCampo::Booleano;
    case QMetaType::QByteArray:
        return TipoCampo::Blob;
    default:
        return TipoCampo::Texto;
    }
}

// The SQLite statement behind a query; nullptr when there is none (another
// driver, or the statement was finalized when its connection closed).
sqlite3_stmt* instrucaoSqlite(const QSqlQuery& q)
{
    const QSqlResult* r = q.result();
    const QVariant h = r ? r->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(h.constData());
}

// The schema version of every database of the connection (main, temp and
// the attached ones, by name). A prepared statement whose columns could have
// changed must not be executed again: Qt's driver keeps the old column count.
// The reads stay open while the object lives, so a statement run meanwhile
// sees the same schema, and the connection takes its read lock only once.
class VersoesEsquema
{
public:
    explicit VersoesEsquema(sqlite3* h)
    {
        // sqlite3_db_name returns null past the last database, which ends the loop; index 0 is
        // main and 1 is temp.
        for (int i = 0; const char* nome = sqlite3_db_name(h, i); ++i) {
            const QByteArray n(nome);
            const QByteArray sql = "PRAGMA \"" + QByteArray(n).replace('"', "\"\"") + "\".schema_version";
            sqlite3_stmt* st = nullptr;
            // -1 stands for a version that could not be read. It still enters the text, so a later
            // comparison sees any difference.
            int versao = -1;
            if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) == SQLITE_OK
                && sqlite3_step(st) == SQLITE_ROW)
                versao = sqlite3_column_int(st, 0);
            // The statement is kept unfinalized after its row so its read stays open. A failed
            // prepare leaves a null pointer, which sqlite3_finalize ignores.
            m_abertas.push_back(st);
            // Builds text such as "main:12;temp:0;".
            m_texto += n + ':' + QByteArray::number(versao) + ';';
        }
    }
    ~VersoesEsquema()
    {
        for (sqlite3_stmt* st : m_abertas)
            sqlite3_finalize(st);
    }
    // Copying would finalize the same statements twice.
    VersoesEsquema(const VersoesEsquema&) = delete;
    VersoesEsquema& operator=(const VersoesEsquema&) = delete;

    const QByteArray& texto() const { return m_texto; }

private:
    QByteArray m_texto;
    std::vector<sqlite3_stmt*> m_abertas;
};

} // namespace

struct Dataset::Preparada {
    QString texto; // the SELECT as run
    // tabela, temRowid, origens and colunas hold the state preparaAbertura computed. They are
    // copied back into the members on reuse.
    QString tabela;
    bool temRowid = false;
    QStringList origens;
    QList<Coluna> colunas;
    QList<int> tipoPeloValor; // columns with no declared type: typed by the driver on each open
    QList<int> parametros; // per "?", the index into m_nomesParam
    QByteArray esquema; // VersoesEsquema when it was prepared
    QSqlQuery consulta; // prepared; empty while an open reads its rows
};

Dataset::Dataset(const QString& nome, QObject* parent)
    : DatasetBase(nome, parent)
{
}

Dataset::~Dataset() = default;

void Dataset::defineConexao(const QString& nomeConexao)
{
    m_conexao = nomeConexao;
    // Each of these settings changes how the SELECT is analysed, so the kept statement is dropped
    // and the next open prepares again.
    m_preparada.reset();
}

void Dataset::defineTabelaAtualizacao(const QString& tabela)
{
    m_tabelaAtualizacao = tabela;
    m_preparada.reset();
}

void Dataset::defineSomenteLeitura(bool s)
{
    m_somenteLeitura = s;
    m_preparada.reset();
}

QSqlDatabase Dataset::banco() const
{
    // An empty name means the default database. Passing false reports a closed connection rather
    // than reopening it.
    QSqlDatabase db = m_conexao.isEmpty() ? DatabasePadrao() : QSqlDatabase::database(m_conexao, false);
    // erroInterno throws, so callers always get a valid, open connection.
    if (!db.isValid() || !db.isOpen())
        erroInterno(m_conexao.isEmpty() ? QStringLiteral("nenhum banco de dados padrão registrado")
                                        : QStringLiteral("conexão '%1' não está aberta").arg(m_conexao));
    return db;
}

void Dataset::defineSql(const QString& sql)
{
    // Closes first, because parameter names and rows both depend on the text.
    fecha();
    const SqlParametrizado p = analisaParametros(sql);
    QVariantList valores;
    QList<bool> definido;
    // Values carry over by case-insensitive name; if the old list has two spellings of the name,
    // the later one wins. For example, :pEmp set to 5 and a new text with :PEMP keeps 5 and counts
    // it as set.
    for (const QString& n : p.nomes) {
        int antigo = -1;
        for (int i = 0; i < m_nomesParam.size(); ++i)
            if (m_nomesParam.at(i).compare(n, Qt::CaseInsensitive) == 0)
                antigo = i;
        valores.append(antigo >= 0 ? m_valoresParam.at(antigo) : QVariant());
        definido.append(antigo >= 0 && m_definido.at(antigo));
    }
    // Setting the same text again keeps the prepared statement.
    if (sql != m_sql)
        m_preparada.reset();
    m_sql = sql;
    m_nomesParam = p.nomes;
    m_valoresParam = valores;
    m_definido = definido;
}

QVariant Dataset::parametro(const QString& nome) const
{
    // One leading ':' is dropped, so ':pemp' and 'pemp' find the same parameter.
    const QString n = nome.startsWith(QLatin1Char(':')) ? nome.mid(1) : nome;
    for (int i = 0; i < m_nomesParam.size(); ++i)
        if (m_nomesParam.at(i).compare(n, Qt::CaseInsensitive) == 0)
            return m_valoresParam.at(i);
    // erroInterno throws, so no value is returned on this path.
    erroInterno(QStringLiteral("parâmetro '%1' não existe").arg(nome));
}

void Dataset::defineParametro(const QString& nome, const QVariant& valor)
{
    const QString n = nome.startsWith(QLatin1Char(':')) ? nome.mid(1) : nome;
    for (int i = 0; i < m_nomesParam.size(); ++i)
        if (m_nomesParam.at(i).compare(n, Qt::CaseInsensitive) == 0) {
            defineParametro(i, valor);
            return;
        }
    erroInterno(QStringLiteral("parâmetro '%1' não existe").arg(nome));
}

void Dataset::defineParametro(int indice, const QVariant& valor)
{
    if (indice < 0 || indice >= m_nomesParam.size())
        erroInterno(QStringLiteral("parâmetro %1 não existe").arg(indice));
    m_valoresParam[indice] = valor;
    m_definido[indice] = true;
}

// Finds, for each '?' of the positional text in order, the parameter to bind. p.ocorrencias gives
// the index of its name in p.nomes, which is looked up in m_nomesParam exactly first and then
// ignoring case. A name used twice yields its index twice: 'a = :x or b = :x' gives [i, i]. A
// parameter never given a value is an error, even when NULL would do.
QList<int> Dataset::indicesParametros(const SqlParametrizado& p) const
{
    QList<int> r;
    r.reserve(p.ocorrencias.size());
    for (int idx : p.ocorrencias) {
        const int meu = int(m_nomesParam.indexOf(p.nomes.at(idx)));
        int i = meu;
        if (i < 0)
            for (int k = 0; k < m_nomesParam.size(); ++k)
                if (m_nomesParam.at(k).compare(p.nomes.at(idx), Qt::CaseInsensitive) == 0)
                    i = k;
        if (i < 0 || !m_definido.at(i))
            erroInterno(QStringLiteral("parâmetro '%1' sem valor").arg(p.nomes.at(idx)));
        r.append(i);
    }
    return r;
}

QSqlQuery Dataset::executaSelect(const QString& texto, QList<int>* parametros)
{
    const SqlParametrizado p = analisaParametros(texto);
    QSqlQuery q(banco());
    // Forward-only, because rows are read once into memory and Qt need not keep them.
    q.setForwardOnly(true);
    if (!q.prepare(p.textoPosicional))
        throw ErroBanco(q.lastError().text());
    const QList<int> indices = indicesParametros(p);
    for (int i : indices)
        q.addBindValue(m_valoresParam.at(i));
    if (!q.exec())
        throw ErroBanco(q.lastError().text());
    if (parametros)
        *parametros = indices;
    return q;
}

bool Dataset::reexecutaPreparada()
{
    if (!m_preparada)
        return false;
    Preparada& p = *m_preparada;
    const QSqlDatabase db = banco();
    sqlite3* h = handleSqlite(db);
    // Reuse needs three things: a native handle, a statement not finalized by a closed connection,
    // and the same driver object. A connection reopened under the same name has a different driver
    // object.
    bool ok = h && instrucaoSqlite(p.consulta) && p.consulta.driver() == db.driver();
    // The VersoesEsquema lives until the function returns, so the exec below runs inside the same
    // read that confirmed the schema.
    std::optional<VersoesEsquema> esquema;
    if (ok)
        esquema.emplace(h);
    ok = ok && esquema->texto() == p.esquema;
    for (int k = 0; ok && k < p.parametros.size(); ++k)
        p.consulta.bindValue(k, m_valoresParam.at(p.parametros.at(k)));
    ok = ok && p.consulta.exec();
    if (!ok) {
        // Any failure drops the statement, and the caller falls back to a full prepare.
        m_preparada.reset();
        return false;
    }
    // The query moves into m_consulta for carregaLinhas. p.consulta is then reassigned so the
    // moved-from object is a plain empty query.
    m_consulta = std::move(p.consulta);
    p.consulta = QSqlQuery();
    return true;
}

QList<DatasetBase::Coluna> Dataset::preparaAbertura()
{
    QSqlDatabase db = banco();
    // On the reuse path the columns are those learnt at preparation. Columns without a declared
    // type are the exception: they are retyped from this run's record, since the driver's type for
    // them can differ between runs.
    if (reexecutaPreparada()) {
        const Preparada& p = *m_preparada;
        m_textoAberto = p.texto;
        m_tabela = p.tabela;
        m_temRowid = p.temRowid;
        m_origens = p.origens;
        if (p.tipoPeloValor.isEmpty())
            return p.colunas;
        QList<Coluna> cols = p.colunas;
        const QSqlRecord rec = m_consulta->record();
        for (int i : p.tipoPeloValor)
            cols[i].tipo = tipoDoDriver(rec.field(i).metaType());
        return cols;
    }
    // On the full path the dataset starts read-only and becomes editable only when every step
    // below succeeds.
    m_tabela.clear();
    m_temRowid = false;
    m_origens.clear();

    QString texto = m_sql;
    QString tabelaMeta; // the update table's name as SQLite reports it
    std::optional<QList<ColunaSqlite>> meta;
    const bool sqlite = handleSqlite(db) != nullptr;
    // Editing needs SQLite's column metadata and is skipped for a read-only dataset. Aggregated
    // queries, complex sources and a missing FROM stay read-only.
    if (sqlite && !m_somenteLeitura) {
        const SelectAnalisado a = analisaSelect(m_sql);
        if (a.ehSelect && !a.agrupado && !a.fonteComplexa && a.posicaoFrom >= 0) {
            int idx = -1;
            // A named update table must appear exactly once in the FROM, compared ignoring case.
            // Without a name, only a single-table query is editable.
            if (!m_tabelaAtualizacao.isEmpty()) {
                for (int i = 0; i < a.tabelas.size(); ++i)
                    if (a.tabelas.at(i).compare(m_tabelaAtualizacao, Qt::CaseInsensitive) == 0) {
                        if (idx >= 0)
                            erroInterno(
                                QStringLiteral("tabela de atualização %1 aparece mais de uma vez na consulta")
                                    .arg(m_tabelaAtualizacao));
                        idx = i;
                    }
                if (idx < 0)
                    erroInterno(QStringLiteral("tabela de atualização %1 não está na consulta")
                                    .arg(m_tabelaAtualizacao));
            } else if (a.tabelas.size() == 1) {
                idx = 0;
            }
            if (idx >= 0) {
                QString comRowid = m_sql;
                // The rowid is inserted where FROM starts, which makes it the last result column.
                // It is qualified the way the query writes the table, so a join stays unambiguous.
                comRowid.insert(a.posicaoFrom, QStringLiteral(", %1.rowid ").arg(a.qualificadores.at(idx)));
                try {
                    // Describing the text with the added column fails for a table without rowid or
                    // a view. In that case the original text is used unchanged.
                    meta = descreveConsulta(db, analisaParametros(comRowid).textoPosicional);
                    texto = comRowid;
                    // m_tabela keeps the SQL's spelling for writing, while tabelaMeta is the name
                    // SQLite reports, used to match the metadata.
                    m_tabela = a.escritos.at(idx);
                    tabelaMeta = a.tabelas.at(idx);
                    m_temRowid = true;
                } catch (const ErroBanco&) {
                    // A table without rowid (or a view): read-only.
                }
            }
        }
    }
    // A read-only SQLite query is still described, to get its declared types and widths.
    if (sqlite && !meta)
        meta = descreveConsulta(db, analisaParametros(texto).textoPosicional);

    QList<int> parametros;
    m_consulta = executaSelect(texto, &parametros);
    m_textoAberto = texto;
    const QSqlRecord rec = m_consulta->record();
    // The rowid column is not counted as a data column.
    const int n = rec.count() - (m_temRowid ? 1 : 0);
    QList<Coluna> cols;
    cols.reserve(n);
    QList<int> tipoPeloValor;
    bool algumaGravavel = false;
    for (int i = 0; i < n; ++i) {
        Coluna c;
        c.nome = rec.fieldName(i);
        QString origem;
        std::optional<TipoCampo> t;
        // meta can be shorter than the record, or absent on another driver; such columns are typed
        // by the driver.
        if (meta && i < meta->size()) {
            const ColunaSqlite& m = meta->at(i);
            t = tipoDeclarado(m.tipoDeclarado, &c.largura);
            // A column is writable only when it comes straight from a column of the update table.
            // Expressions and columns of other joined tables stay read-only.
            if (m_temRowid && !m.origem.isEmpty() && m.tabela.compare(tabelaMeta, Qt::CaseInsensitive) == 0)
                origem = m.origem;
        }
        c.tipo = t ? *t : tipoDoDriver(rec.field(i).metaType());
        // Recorded so that a reuse retypes these columns on each run.
        if (!t)
            tipoPeloValor.append(i);
        c.somenteLeitura = origem.isEmpty();
        algumaGravavel = algumaGravavel || !origem.isEmpty();
        m_origens.append(origem);
        cols.append(c);
    }
    if (!algumaGravavel)
        m_tabela.clear(); // e.g. select count(*) from T: nothing to write
    // A statement is kept only when it was described and is a native SQLite statement. Otherwise
    // any earlier one is dropped, so a stale statement is never reused.
    if (sqlite3* h = meta && instrucaoSqlite(*m_consulta) ? handleSqlite(db) : nullptr) {
        auto p = std::make_unique<Preparada>();
        p->texto = texto;
        p->tabela = m_tabela;
        p->temRowid = m_temRowid;
        p->origens = m_origens;
        p->colunas = cols;
        p->tipoPeloValor = tipoPeloValor;
        p->parametros = parametros;
        p->esquema = VersoesEsquema(h).texto(); // read while the SELECT's own read is open
        m_preparada = std::move(p);
    } else {
        m_preparada.reset();
    }
    return cols;
}

void Dataset::carregaLinhas()
{
    // m_consulta is present right after an open. A reload through recarrega has none, so it tries
    // the kept statement and falls back to preparing m_textoAberto again.
    if (!m_consulta && !reexecutaPreparada())
        m_consulta = executaSelect(m_textoAberto);
    QSqlQuery& q = *m_consulta;
    const int n = colunasDados();
    const int total = colunasTotal();
    std::vector<Linha> ls;
    qint64 seq = 0;
    while (q.next()) {
        Linha l;
        l.valores.reserve(total);
        // Only data columns are read here; calculated values are added later by DatasetBase.
        for (int i = 0; i < n; ++i)
            l.valores.append(q.value(i));
        // Without a rowid the id is the row's position (0, 1, 2 …), so a bookmark after a reload
        // finds the same position rather than the same record.
        l.id = m_temRowid ? q.value(n).toLongLong() : seq;
        ++seq;
        ls.push_back(std::move(l));
    }
    // The error is read before the query is moved away.
    const QSqlError erro = q.lastError();
    if (m_preparada && !erro.isValid()) {
        // finish resets the statement, ending its read, while keeping it prepared for the next
        // reexecutaPreparada.
        q.finish(); // reset, still prepared
        m_preparada->consulta = std::move(q);
    } else {
        m_preparada.reset();
    }
    m_consulta.reset();
    // Thrown only after m_consulta is cleared, so the next load executes afresh; the old rows are
    // left as they were.
    if (erro.isValid())
        throw ErroBanco(erro.text());
    linhas() = std::move(ls);
}

void Dataset::aoFechar()
{
    // m_preparada survives closing, so reopening with the same text reuses it.
    m_consulta.reset();
    m_tabela.clear();
    m_temRowid = false;
}

void Dataset::gravaLinha(Linha& l, const std::vector<bool>& alterados, bool inserindo)
{
    if (m_tabela.isEmpty())
        erroInterno(QStringLiteral("conjunto de dados somente para leitura"));
    QStringList cols;
    QVariantList vals;
    // Only changed columns that map to a table column are written. When two result columns map to
    // the same table column, the later one's value is used.
    for (int i = 0; i < m_origens.size(); ++i) {
        if (!alterados[size_t(i)] || m_origens.at(i).isEmpty())
            continue;
        const int j = int(cols.indexOf(m_origens.at(i)));
        if (j >= 0) {
            vals[j] = l.valores.at(i);
        } else {
            cols.append(m_origens.at(i));
            vals.append(l.valores.at(i));
        }
    }
    QSqlQuery q(banco());
    if (inserindo) {
        QString sql;
        if (cols.isEmpty()) {
            // With nothing assigned, the table's defaults fill the new row.
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_tabela);
        } else {
            QStringList citadas, marcas;
            for (const QString& c : cols) {
                citadas.append(citaIdentificador(c));
                marcas.append(QStringLiteral("?"));
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(m_tabela, citadas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
        }
        if (!q.prepare(sql))
            throw ErroBanco(q.lastError().text());
        for (const QVariant& v : vals)
            q.addBindValue(v);
        if (!q.exec())
            throw ErroBanco(q.lastError().text());
        // With SQLite, lastInsertId is the new row's rowid, which becomes the row's id for later
        // updates and deletes.
        l.id = q.lastInsertId().toLongLong();
    } else {
        // With nothing changed, no statement runs and nothing is reread.
        if (cols.isEmpty())
            return;
        QStringList sets;
        for (const QString& c : cols)
            sets.append(citaIdentificador(c) + QStringLiteral(" = ?"));
        if (!q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                           .arg(m_tabela, sets.join(QStringLiteral(", ")))))
            throw ErroBanco(q.lastError().text());
        for (const QVariant& v : vals)
            q.addBindValue(v);
        // The rowid is bound last, to match the '?' after WHERE.
        q.addBindValue(l.id);
        if (!q.exec())
            throw ErroBanco(q.lastError().text());
        // No row with that rowid remained in the table.
        if (q.numRowsAffected() == 0)
            throw ErroBanco(
                QStringLiteral("O registro não foi encontrado na tabela %1: foi excluído por outro processo.")
                    .arg(m_tabela));
    }
    // Rereads so the stored row shows what the table now holds.
    releLinha(l);
}

void Dataset::releLinha(Linha& l)
{
    // Defaults, triggers and type affinity of the table show in the row.
    QStringList distintas;
    // Each table column is selected once, even when several result columns map to it.
    for (const QString& o : m_origens)
        if (!o.isEmpty() && !distintas.contains(o))
            distintas.append(o);
    if (distintas.isEmpty())
        return;
    QStringList citadas;
    for (const QString& c : distintas)
        citadas.append(citaIdentificador(c));
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                       .arg(citadas.join(QLatin1Char(',')), m_tabela)))
        throw ErroBanco(q.lastError().text());
    q.addBindValue(l.id);
    if (!q.exec())
        throw ErroBanco(q.lastError().text());
    // If the row is not found, the values stay as written.
    if (!q.next())
        return;
    // Each result column takes the value of its table column, found by that column's position in
    // distintas.
    for (int i = 0; i < m_origens.size(); ++i)
        if (!m_origens.at(i).isEmpty())
            l.valores[i] = q.value(int(distintas.indexOf(m_origens.at(i))));
}

void Dataset::apagaLinha(const Linha& l)
{
    if (m_tabela.isEmpty())
        erroInterno(QStringLiteral("conjunto de dados somente para leitura"));
    QSqlQuery q(banco());
    // Deletes by the row's id, which is its rowid: m_tabela is only non-empty when the rowid
    // column was added.
    if (!q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_tabela)))
        throw ErroBanco(q.lastError().text());
    q.addBindValue(l.id);
    if (!q.exec())
        throw ErroBanco(q.lastError().text());
}

int Dataset::executa()
{
    // executaSelect prepares and runs any statement, not only a SELECT, with the current
    // parameters; numRowsAffected then reports the change count.
    QSqlQuery q = executaSelect(m_sql);
    return q.numRowsAffected();
}

} // namespace vex
