/*
 * Reads result-column metadata from SQLite by preparing a statement without stepping it, and maps
 * declared column types to field types. descreveConsulta works on the raw SQLite handle behind a
 * QSqlDatabase and returns nullopt when there is none. tipoDeclarado needs no connection and only
 * parses the declaration text.
 */
#include "core/common/db/MetadadosSqlite.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace vex
{
namespace
{

QString texto(const char* p)
{
    return p ? QString::fromUtf8(p) : QString();
}

} // namespace

std::optional<QList<ColunaSqlite>> descreveConsulta(const QSqlDatabase& db, const QString& sql)
{
    sqlite3* h = handleSqlite(db);
    if (!h)
        return std::nullopt;
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    // The message is read from the handle before finalizing. Finalizing a null statement is a
    // no-op in SQLite.
    if (sqlite3_prepare_v2(h, u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK) {
        const QString erro = QString::fromUtf8(sqlite3_errmsg(h));
        sqlite3_finalize(st);
        throw ErroBanco(erro);
    }
    QList<ColunaSqlite> r;
    // An empty or comment-only sql compiles to a null statement, which gives an empty list rather
    // than nullopt.
    const int n = st ? sqlite3_column_count(st) : 0;
    r.reserve(n);
    for (int i = 0; i < n; ++i)
        r.append({ texto(sqlite3_column_name(st, i)), texto(sqlite3_column_decltype(st, i)),
            texto(sqlite3_column_table_name(st, i)), texto(sqlite3_column_origin_name(st, i)) });
    sqlite3_finalize(st);
    return r;
}

std::optional<TipoCampo> tipoDeclarado(const QString& declarado, int* largura)
{
    if (largura)
        *largura = 0;
    const QString d = declarado.trimmed().toUpper();
    if (d.isEmpty())
        return std::nullopt;
    // Order decides overlapping names: BOOL is tested before INT, and INT before CHAR, so
    // "CHARINT" is Inteiro. "VARCHAR(55)" gives Texto with width 55, DATE and TIME types are text
    // too, and "DOUBLE" or "NUMERIC" fall through to Float.
    if (d.contains(QLatin1String("BOOL")))
        return TipoCampo::Booleano;
    if (d.contains(QLatin1String("INT")))
        return TipoCampo::Inteiro;
    if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("CLOB"))
        || d.contains(QLatin1String("TEXT")) || d.contains(QLatin1String("DATE"))
        || d.contains(QLatin1String("TIME"))) {
        static const QRegularExpression re(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
        const auto m = re.match(d);
        if (m.hasMatch() && largura)
            *largura = m.captured(1).toInt();
        return TipoCampo::Texto;
    }
    if (d.contains(QLatin1String("BLOB")))
        return TipoCampo::Blob;
    return TipoCampo::Float;
}

} // namespace vex
