#pragma once
// The definition of one table as SQLite keeps it: the CREATE TABLE statement
// and the CREATE INDEX statements, exactly as stored in sqlite_master. Table
// files carry it in their .idx text; exporting renames it for the copy.
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vex
{

struct EsquemaTabela {
    QString nome; // the table's name as stored
    QString criacao; // its CREATE TABLE statement, without a final ';'
    QStringList indices; // its CREATE INDEX statements, in creation order
    QStringList nomesIndices; // the index names, parallel to indices

    // Every statement: the table first, then its indexes.
    QStringList comandos() const;
};

// Reads the table's definition from schema ("main" or an attached alias) of
// db, finding the table without regard to case. Indexes SQLite makes for
// PRIMARY KEY/UNIQUE (no statement of their own) come with the table.
// Throws ErroBanco when the table does not exist or the schema cannot be read.
EsquemaTabela leEsquema(
    const QSqlDatabase& db, const QString& tabela, const QString& schema = QStringLiteral("main"));

// The same definition for a copy named novoNome: the table's name in every
// statement is replaced, and each index name has the old table name replaced
// by the new one (or, when it does not contain it, gets the new name and "_"
// in front), so "INFCADC_EMPRESA" of INFCADC becomes "GINFCADC_EMPRESA".
// REQUIRES: novoNome is a plain SQL name (letters, digits, '_').
EsquemaTabela renomeiaEsquema(const EsquemaTabela& esquema, const QString& novoNome);

// The same statement with the object created in schema: "CREATE TABLE x (...)"
// becomes "CREATE TABLE "schema".x (...)". SQLite stores the statement
// without the schema, so the copy's sqlite_master reads as the original.
QString qualificaComando(const QString& comando, const QString& schema);

// The .idx text: every statement followed by ";" and a line feed, UTF-8.
QByteArray textoIdx(const QStringList& comandos);

// The statements of an .idx text, without their final ';' and surrounding
// blanks. A statement may span lines (string literals and comments are
// honoured); an unterminated tail counts as one statement more.
QStringList leTextoIdx(const QByteArray& texto);

} // namespace vex
