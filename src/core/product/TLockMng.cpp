/*
 * Keeps one flag per lower-cased name in m_locks, so "Snap" and "snap" are the same lock. TryLock
 * creates a missing entry and sets its flag, Unlock clears it and Locked reads it. Entries are
 * never removed, so Register throws for any name already used.
 */
#include "core/product/TLockMng.h"

#include "core/common/base/VexErro.h"

namespace vex::prd
{

bool TLockMng::TryLock(const QString& name)
{
    const QString chave = name.toLower();
    if (!m_locks.contains(chave))
        Register(chave);
    TLocker& l = m_locks[chave];
    if (l.locked)
        return false;
    l.locked = true;
    return true;
}

void TLockMng::Register(const QString& name)
{
    const QString chave = name.toLower();
    if (m_locks.contains(chave))
        throw ErroInterno(QStringLiteral("[erro interno] Locker name ja existente"));
    m_locks.insert(chave, TLocker { chave, false });
}

void TLockMng::Unlock(const QString& name)
{
    const auto it = m_locks.find(name.toLower());
    if (it == m_locks.end())
        throw ErroInterno(QStringLiteral("Locker inexistente"));
    it->locked = false;
}

bool TLockMng::Locked(const QString& name) const
{
    const auto it = m_locks.constFind(name.toLower());
    return it != m_locks.constEnd() && it->locked;
}

} // namespace vex::prd
