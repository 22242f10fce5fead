#include "core/common/db/Conexao.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <sqlite3.h>

namespace vex
{
namespace
{

// Reads an SQL argument as UTF-8 text. sqlite3_value_text is called before sqlite3_value_bytes so
// the byte count is that of the converted text. A null pointer (SQL NULL or a failed conversion)
// gives an empty string.
QString textoArg(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, because the UTF-8 buffer u is destroyed when this
// returns.
void resultadoTexto(sqlite3_context* ctx, const QString& s)
{
    const QByteArray u = s.toUtf8();
    sqlite3_result_text(ctx, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// SQL upper(x) with Qt's Unicode case mapping. NULL stays NULL, as with SQLite's own function, and
// any other value is read as text first, so 12 gives '12'.
void fnUpper(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    resultadoTexto(ctx, textoArg(argv[0]).toUpper());
}

// lower(x) with the same NULL and text handling as fnUpper.
void fnLower(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    resultadoTexto(ctx, textoArg(argv[0]).toLower());
}

// like(pattern, text [, escape]) as SQLite calls it for "text LIKE pattern".
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // Either operand NULL makes the whole LIKE NULL rather than false.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar esc;
    if (argc == 3) {
        const QString e = textoArg(argv[2]);
        // size() counts UTF-16 code units, so an escape outside the Basic Multilingual Plane is
        // refused along with an empty or longer one.
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        esc = e.at(0);
    }
    // argv[0] is the pattern and argv[1] the text, which is the order comparaLike takes them in.
    sqlite3_result_int(ctx, comparaLike(textoArg(argv[0]), textoArg(argv[1]), esc) ? 1 : 0);
}

// Works like handleSqlite, but a connection without a native SQLite handle raises ErroInterno,
// since the set-up below cannot run on another driver.
sqlite3* handleDe(QSqlDatabase& db)
{
    sqlite3* h = handleSqlite(db);
    if (!h)
        throw ErroInterno(QStringLiteral("[abreConexao] erro interno: conexão não é SQLite"));
    return h;
}

} // namespace

// QSQLITE's driver handle is a QVariant holding a sqlite3*. The type-name check refuses any other
// driver's handle, whose bytes would mean something else.
sqlite3* handleSqlite(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// Both sides are case folded first, so 'SÃO' matches 'são%'. Trace of 's%o' against 'são': 's'
// matches, then '%' records estrelaP=1 and estrelaT=1. 'o' fails on 'ã', so matching restarts
// after the '%' with the text one character further (ti=2). 'o' then matches 'o', and the text is
// used up with pi=3 equal to the pattern length, so the result is true.
bool comparaLike(const QString& padrao, const QString& texto, QChar escape)
{
    const QString p = padrao.toCaseFolded();
    const QString t = texto.toCaseFolded();
    // Iterative wildcard match with back-tracking to the last '%'.
    qsizetype pi = 0, ti = 0, estrelaP = -1, estrelaT = 0;
    while (ti < t.size()) {
        if (pi < p.size()) {
            const QChar c = p.at(pi);
            // An escape followed by a character matches that character literally. An escape at the
            // very end of the pattern falls through and is compared as an ordinary character.
            if (!escape.isNull() && c == escape && pi + 1 < p.size()) {
                if (p.at(pi + 1) == t.at(ti)) {
                    pi += 2;
                    ++ti;
                    continue;
                }
            } else if (c == QLatin1Char('%')) {
                estrelaP = pi++;
                estrelaT = ti;
                continue;
            } else if (c == QLatin1Char('_') || c == t.at(ti)) {
                ++pi;
                ++ti;
                continue;
            }
        }
        // No '%' has been seen yet, so a mismatch is final.
        if (estrelaP < 0)
            return false;
        // Lets the last '%' absorb one more text character, then tries the rest of the pattern
        // again from just after it.
        pi = estrelaP + 1;
        ti = ++estrelaT;
    }
    // The text is exhausted, so only trailing '%' may remain, each matching an empty run; 'ab%%'
    // matches 'ab'.
    while (pi < p.size() && p.at(pi) == QLatin1Char('%'))
        ++pi;
    return pi == p.size();
}

namespace
{

// Replaces SQLite's ASCII-only upper(), lower() and LIKE on an open connection.
void registraFuncoesUnicode(QSqlDatabase& db)
{
    sqlite3* h = handleDe(db);
    // Innocuous: pure functions of their arguments, usable also by the
    // schema of a file that is not trusted (see defensiva).
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // SQLITE_OK is 0, so or-ing the codes leaves 0 only when all four registrations succeed;
    // errmsg then reports the connection's latest error. like is registered with two arguments and
    // with three, the latter for LIKE ... ESCAPE.
    int rc = sqlite3_create_function_v2(h, "upper", 1, flags, nullptr, fnUpper, nullptr, nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "lower", 1, flags, nullptr, fnLower, nullptr, nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "like", 2, flags, nullptr, fnLike, nullptr, nullptr, nullptr);
    rc |= sqlite3_create_function_v2(h, "like", 3, flags, nullptr, fnLike, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw ErroBanco(QString::fromUtf8(sqlite3_errmsg(h)));
}

// Every connection may read or attach a file from outside (a table file of a
// backup or a package), so none trusts a schema: its views and triggers run
// no function that is not innocuous and no virtual table (trusted_schema
// off), and SQL cannot corrupt the file on purpose (defensive mode).
void defensiva(QSqlDatabase& db)
{
    // Both settings apply to this connection only, so every new connection must repeat them.
    sqlite3* h = handleDe(db);
    if (sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK
        || sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK)
        throw ErroBanco(QString::fromUtf8(sqlite3_errmsg(h)));
}

} // namespace

QSqlDatabase abreConexao(const QString& arquivo, const QString& nomeConexao, const OpcoesConexao& opcoes)
{
    // Closing first lets addDatabase reuse the name without a duplicate-connection warning, and
    // drops any earlier connection of that name even when this open fails.
    fechaConexao(nomeConexao);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeConexao);
    db.setDatabaseName(arquivo);
    if (opcoes.somenteLeitura)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // The local copy must be released before removeDatabase, or Qt would still count the
    // connection as in use.
    const auto desiste = [&] {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomeConexao);
    };
    // Checked before open, because open would otherwise create a new, empty file.
    if (opcoes.somenteExistente && !QFileInfo::exists(arquivo)) {
        desiste();
        throw ErroConexao(
            QStringLiteral("Banco de dados não encontrado: %1").arg(QDir::toNativeSeparators(arquivo)), {},
            false);
    }
    if (!db.open()) {
        const QString erro = db.lastError().text();
        desiste();
        throw ErroConexao(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                              .arg(QDir::toNativeSeparators(arquivo), erro),
            erro, false);
    }
    try {
        defensiva(db);
        // The journal settings read the schema: a damaged one fails here.
        for (const char* pragma :
            { "PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", "PRAGMA busy_timeout=5000" })
            executaComando(db, QString::fromLatin1(pragma));
        registraFuncoesUnicode(db);
    } catch (const ErroBanco& e) {
        throw ErroConexao(e.texto(), e.texto(), true);
    }
    return db;
}

void fechaConexao(const QString& nomeConexao)
{
    if (!QSqlDatabase::contains(nomeConexao))
        return;
    {
        // The inner scope destroys this copy before removeDatabase, which Qt needs in order to
        // remove the connection cleanly. Passing false avoids reopening a closed connection just
        // to close it.
        QSqlDatabase db = QSqlDatabase::database(nomeConexao, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(nomeConexao);
}

} // namespace vex
