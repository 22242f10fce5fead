#pragma once
// A database transaction for a scope: begun on construction, rolled back on
// destruction unless confirma() was called. Several statements of one
// operation either all reach the file or none does.
#include <QSqlDatabase>

namespace vex
{

class Transacao
{
public:
    // Begins a transaction on db. ErroBanco when it cannot (e.g. one is
    // already open on the connection: use Savepoint for nesting).
    explicit Transacao(const QSqlDatabase& db);
    // Rolls back when not confirmed (errors while rolling back are swallowed).
    ~Transacao();
    // Commits. ErroBanco on failure (the transaction is then rolled back by the destructor).
    void confirma();
    // Rolls back now.
    void desfaz();

    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

private:
    QSqlDatabase m_db;
    bool m_aberta = false;
};

} // namespace vex
