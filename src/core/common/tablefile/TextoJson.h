#pragma once
// The JSON text of a table, carried beside its table file in delivery
// packages and backups. One line, Windows-1252:
//   { "GInfCadc":[{"EMPRESA":"12345678","RAZAO":"X"}, {...}] }
// An empty table gives { "T":[{}] }. Values are the fields' text forms in
// double quotes; '\' and '"' are escaped with '\', and every character below
// 0x20 (line breaks of remarks fields, tabs) is written \u00xx in lower-case
// hex, so the text stays one line and valid JSON. docs/formats/json-text.md.
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace vex
{

// The JSON text of table tabela of db, in the table's column order and row
// order. tabela is used as written both in the statement (SQLite finds it
// without regard to case, in main or in an attached staging schema) and as
// the name inside the text. Numbers: FloatToStr for reals ("1234,5"),
// decimal digits for integers; NULL gives "". Characters outside
// Windows-1252 become '?'. REQUIRES: tabela is a plain SQL name.
// Throws ErroBanco when the table cannot be read.
QByteArray textoJson(const QSqlDatabase& db, const QString& tabela);

// Writes textoJson(db, tabela) to <pasta>/<tabela>.json, replacing any
// spelling of that name whole. Throws as textoJson does, VexErro when the
// file cannot be written.
void gravaJson(const QSqlDatabase& db, const QString& tabela, const QString& pasta);

// gravaJson for the table tabela held in the table file arquivoDados, read
// through a read-only connection of its own: the same text as gravaJson of
// that file attached, and callable from a worker thread. Throws ErroBanco
// when the file cannot be opened or read, VexErro when the text cannot be
// written.
void gravaJsonDoArquivo(const QString& arquivoDados, const QString& tabela, const QString& pasta);

} // namespace vex
