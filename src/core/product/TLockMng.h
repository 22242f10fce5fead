#pragma once
// Named locks of one thread, to keep an operation from re-entering itself
// (the data module's snapshot of its datasets). Names are compared in lower
// case.
#include <QMap>
#include <QString>

namespace vex::prd
{

struct TLocker {
    QString name; // lower case
    bool locked = false;
};

class TLockMng
{
public:
    // Takes the lock, registering the name first when it is new: true when it
    // was free (it is now held), false when it was already held.
    bool TryLock(const QString& name);
    // Adds a free lock. ErroInterno "[erro interno] Locker name ja existente"
    // when the name is registered.
    void Register(const QString& name);
    // Frees the lock. ErroInterno "Locker inexistente" when the name is unknown.
    void Unlock(const QString& name);
    // Whether the lock is held (false for an unknown name).
    bool Locked(const QString& name) const;

private:
    QMap<QString, TLocker> m_locks; // sorted by lower-case name
};

} // namespace vex::prd
