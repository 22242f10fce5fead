#pragma once
// Staging tables ("G" + name, "BkpRst" + name) are table files in the db
// folder, ATTACHed to the store's connection while an operation uses them.
// SQLite finds an unqualified table name in the attached schemas after main,
// so "delete from GINFCADC where empresa <> :p" runs as written.
#include <QSqlDatabase>
#include <QString>

namespace vex
{

// Attaches the table file arquivoDat (its name found without regard to case)
// to db and returns the schema alias used: "tf_" + the file's base name in
// upper case with anything but letters, digits and '_' made '_', plus "_2",
// "_3"... when taken. The path is bound as a parameter, never put in SQL.
// Throws VexErro when the file does not exist, ErroBanco when SQLite refuses
// it (not a database, too many attached, inside a transaction).
QString anexa(const QSqlDatabase& db, const QString& arquivoDat);

// Detaches the schema alias from db. Throws ErroBanco on failure (a query on
// the staging table still active, a transaction open) and ErroInterno when
// alias is not a plain SQL name.
void desanexa(const QSqlDatabase& db, const QString& alias);

// Attaches a table file for one scope and detaches it on exit, whatever way
// the scope is left. REQUIRES: queries on the staging table are finished (or
// destroyed) before the guard is.
class TabelaAnexada
{
public:
    // Attaches as anexa does; throws as anexa does.
    TabelaAnexada(const QSqlDatabase& db, const QString& arquivoDat);
    // Detaches unless already done; a failure here is ignored.
    ~TabelaAnexada();
    TabelaAnexada(const TabelaAnexada&) = delete;
    TabelaAnexada& operator=(const TabelaAnexada&) = delete;

    // The schema alias, for statements that qualify names explicitly.
    const QString& alias() const { return m_alias; }

    // Detaches now, reporting a failure (ErroBanco) instead of ignoring it.
    void desanexa();

private:
    QSqlDatabase m_db;
    QString m_alias;
};

} // namespace vex
