#pragma once
// The program's default database and one-line statements on it. Each program
// registers its connection once, right after connecting it; from then on any
// routine can run a statement without knowing the connection's name.
// Values are always bound as named parameters (":pemp"), never formatted in.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vex
{

class Dataset;

// Sets the default database. A second registration in the same run throws
// ErroInterno with the system's "Apenas um database podera ser registrado..." text.
void RegistraDatabase(const QSqlDatabase& db);

// The registered database, or an invalid QSqlDatabase when none is.
QSqlDatabase DatabasePadrao();

// Forgets the registration (tests and vexctl commands that switch folders only).
void EsqueceDatabasePadrao();

// Throws ErroInterno ("Erro interno: \r\n  O database esta aberto...") when db is open.
void VerificaFechado(const QSqlDatabase& db);

// Runs a query on the default database; true when it yields a row, and
// *primeiro gets the first column of the first row as text (empty without
// rows or for NULL; a float through FloatToStr). A failing statement throws ErroBanco with the driver's text.
bool ExisteSQL(const QString& sql, QString* primeiro = nullptr, const QVariantMap& parametros = {});

// Executes a statement on the default database; true when at least one row
// was affected. Throws ErroBanco on failure.
bool ExecutaSQL(const QString& sql, const QVariantMap& parametros = {});

// True when the connection's main schema holds a table (not a view) named
// tabela without regard to case. ErroBanco with the driver's text on failure.
bool existeTabela(const QSqlDatabase& db, const QString& tabela);

// Closes the dataset, replaces its SQL text and opens it; true when it has rows.
// Parameters of the new text keep values set under the same names before.
bool AbreSQL(Dataset& ds, const QString& sql);

// Closes the dataset, replaces its SQL text and executes it as a statement;
// true when at least one row was affected. ErroBanco on failure.
bool ExecutaSQLEm(Dataset& ds, const QString& sql);

// Closes the dataset, sets its parameters 0 to n (inclusive) to valores[0..n]
// in order and opens it. ErroInterno when valores or the parameters are fewer.
void AbreComParametros(Dataset& ds, const QStringList& valores, int n);

} // namespace vex
