#pragma once
// Loading reference and layout tables from CSV files: one file per table
// (file name = table name, any case, ".csv"), a header row of column names,
// then the rows. Every file is checked in full before anything is written; a
// malformed file refuses the whole load with "<arquivo>, linha <n>: <motivo>".
// Table and column names come from the schema, never from the file.
#include "core/install/Esquema.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace vex
{

enum class CodificacaoCsv { Utf8, Cp1252 };

// One checked file, ready to be written: the table, the columns in file order
// and the typed values (null for empty fields).
struct ArquivoReferencia {
    QString arquivo; // file name as found
    const esquema::DefinicaoTabela* tabela = nullptr;
    QList<const esquema::Campo*> colunas;
    QList<QVariantList> linhas;
};

struct PreparoCarga {
    QList<ArquivoReferencia> arquivos; // sorted by table name
    QString erro; // "<arquivo>, linha <n>: <motivo>", empty when all files are sound
    bool ok() const { return erro.isEmpty(); }
};

// Reads and checks one file's bytes against the schema; only tables of the
// reference and layout sets are accepted.
PreparoCarga preparaArquivo(const QString& nomeArquivo, const QByteArray& bytes, CodificacaoCsv cod);

// Reads and checks every *.csv of the folder (other files are ignored). A
// folder that does not exist or holds no CSV yields an empty, sound result.
PreparoCarga preparaPasta(const QString& pasta, CodificacaoCsv cod);

// Replaces the rows of each prepared table. Runs inside the caller's
// transaction; the tables must exist. Throws ErroBanco on a database failure.
void gravaCarga(QSqlDatabase& db, const QList<ArquivoReferencia>& arquivos);

struct ResultadoCarga {
    QString erro; // refusal or database failure; nothing was written
    QList<QPair<QString, int>> tabelas; // table name, rows loaded
    bool ok() const { return erro.isEmpty(); }
};

// The whole load in one transaction: prepares the folder, refuses an empty
// folder, a table missing from the store or any malformed file, and writes
// nothing unless everything is sound.
ResultadoCarga carregaReferencias(QSqlDatabase& db, const QString& pasta, CodificacaoCsv cod);

} // namespace vex
