#include "core/common/archive/GravacaoAoLado.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace vex
{

GravacaoAoLado::GravacaoAoLado(const QString& alvo)
    : m_alvo(alvo)
    , m_temp(QFileInfo(alvo).path() + QStringLiteral("/.") + QFileInfo(alvo).fileName()
          + QStringLiteral(".XXXXXX"))
{
    m_temp.setAutoRemove(true);
}

bool GravacaoAoLado::abre()
{
    return m_temp.open();
}

bool GravacaoAoLado::confirma()
{
    if (!m_temp.flush())
        return false;
    // The usual permissions of a new file, not the private ones of a
    // temporary file.
    m_temp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
        | QFile::ReadGroup | QFile::ReadOther);
    // rename(2) replaces the target atomically; QFile::rename would refuse
    // an existing target.
    if (std::rename(QFile::encodeName(m_temp.fileName()).constData(), QFile::encodeName(m_alvo).constData())
        != 0)
        return false;
    m_temp.setAutoRemove(false);
    return true;
}

} // namespace vex
