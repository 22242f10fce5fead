#pragma once
// What SQLite knows about a statement's result columns before it runs:
// declared types (VARCHAR(55), DOUBLE) and the table column each result
// column comes from. Live datasets use it for field types, widths and for
// knowing which columns a post may write.
#include "core/common/db/Campo.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace vex
{

struct ColunaSqlite {
    QString nome; // result column name
    QString tipoDeclarado; // declared type of the source column; empty for expressions
    QString tabela; // source table (not the alias); empty for expressions
    QString origem; // source column name; empty for expressions
};

// Prepares sql (positional "?" parameters, left unbound) on the connection
// without running it. nullopt when the connection is not SQLite; ErroBanco
// with SQLite's text when the statement does not compile.
std::optional<QList<ColunaSqlite>> descreveConsulta(const QSqlDatabase& db, const QString& sql);

// Field type and width of a declared column type, by SQLite's affinity rules:
// "...INT..." integer, "CHAR/CLOB/TEXT" text (width from "(n)"), "BLOB" blob,
// "BOOL" boolean, anything else float. nullopt for an empty declaration.
std::optional<TipoCampo> tipoDeclarado(const QString& declarado, int* largura);

} // namespace vex
