#pragma once
// Opening the store. Every connection to a VEX database file goes through
// abreConexao, which sets durability (rollback journal, synchronous=FULL) and
// registers Unicode-aware upper(), lower() and LIKE, so "São Paulo" and
// "SÃO PAULO" compare as the system expects (SQLite folds only ASCII).
#include <QSqlDatabase>
#include <QString>

struct sqlite3;

namespace vex
{

// Opens (creating when missing, unless somenteExistente) the SQLite file as a
// named Qt connection. Throws ErroBanco with the driver's text on failure.
// A connection of the same name is replaced.
QSqlDatabase abreConexao(const QString& arquivo, const QString& nomeConexao, bool somenteExistente = false);

// Closes and removes a named connection (no-op when it does not exist).
void fechaConexao(const QString& nomeConexao);

// The native SQLite handle of an open QSQLITE connection; nullptr for any
// other driver (callers then fall back to plain Qt statements).
sqlite3* handleSqlite(const QSqlDatabase& db);

// Unicode LIKE as the store evaluates it: '%' any run, '_' one character,
// case folded; escape (when not null) quotes the next character.
bool comparaLike(const QString& padrao, const QString& texto, QChar escape = QChar());

} // namespace vex
