#pragma once
// Writing a table of the store as a table file: <pasta>/<Nome>.dat, a SQLite
// database holding only the table <NOME> (same columns, declared types,
// constraints and indexes) and <pasta>/<Nome>.idx with its statements.
// The copy is made through ATTACH + INSERT ... SELECT, never by copying the
// live database file, so it is consistent while the program runs.
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace vex
{

// Exports every row of table tabela of db's main schema as the table file
// nome in pasta (e.g. INFCADC as "GInfCadc": GInfCadc.dat with table
// GINFCADC, indexes renamed, and GInfCadc.idx). An existing pair of the name,
// in any spelling, is replaced whole, both files or neither; on failure it is
// left as it was and no temporary file remains.
// REQUIRES: no transaction open on db; nome is a plain SQL name.
// Throws ErroBanco (missing table or column, SQLite failure), VexErro (files).
void exportaTabela(const QSqlDatabase& db, const QString& tabela, const QString& pasta, const QString& nome);

// The same, copying only the rows whose EMPRESA equals one of empresas (bound
// as parameters). An empty list copies no row: every row is asked for only by
// exportaTabela. ErroBanco also when the table has no EMPRESA column. For
// staging (a package or backup made from the file moments later): the file is
// not forced to disk.
void exportaTabelaDasEmpresas(const QSqlDatabase& db, const QString& tabela, const QString& pasta,
    const QString& nome, const QVariantList& empresas);

// Creates the table file nome in pasta with tabela's definition and no rows,
// for an operation that fills it through anexa and INSERT ... SELECT.
// Same requirements and failures as exportaTabela.
void criaTabelaVazia(
    const QSqlDatabase& db, const QString& tabela, const QString& pasta, const QString& nome);

} // namespace vex
