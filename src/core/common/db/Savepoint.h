#pragma once
// A nestable all-or-nothing scope (SQL SAVEPOINT): inside a caller's
// transaction it undoes only its own statements; outside one it behaves as
// a transaction of its own. Rolled back on destruction unless confirma()
// was called. Register operations wrap their statements in one.
#include <QSqlDatabase>
#include <QString>

namespace vex
{

class Savepoint
{
public:
    // SAVEPOINT with a name unique in the process. ErroBanco on failure.
    explicit Savepoint(const QSqlDatabase& db);
    // ROLLBACK TO + RELEASE when not confirmed (errors swallowed).
    ~Savepoint();
    // RELEASE: the statements become part of the enclosing transaction (or
    // are committed when there is none). ErroBanco on failure.
    void confirma();
    // Undoes the statements since the savepoint and ends it now.
    void desfaz();

    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

private:
    QSqlDatabase m_db;
    QString m_nome;
    bool m_aberto = false;
};

} // namespace vex
