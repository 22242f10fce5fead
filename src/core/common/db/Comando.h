#pragma once
// The one way the core runs a statement on a connection: prepared, with the
// values bound to its named parameters, failing with the driver's text.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

namespace vex
{

// Prepares sql on db, binds valores to its ":nome" parameters (keys with or
// without ':', in any case; a name used twice takes the same value) and
// executes it. Returns the executed query, forward-only, before its first row.
// Throws ErroBanco when the database refuses the statement: the driver's text,
// or contexto + ": " + that text when contexto is given. Throws ErroInterno
// "[<rotina>] erro interno: parâmetro '<nome>' sem valor" when valores lacks a
// parameter of sql.
QSqlQuery executaComando(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores = {},
    const QString& contexto = {}, const QString& rotina = QStringLiteral("executaComando"));

} // namespace vex
