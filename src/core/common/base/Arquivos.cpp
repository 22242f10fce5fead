/*
 * Finds files whose names differ only in case, and forces written files to disk.
 */
#include "core/common/base/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vex
{

QString localizaSemCaixa(const QString& pasta, const QString& nome)
{
    const QDir dir(pasta);
    if (nome.isEmpty() || !dir.exists())
        return {};
    const QString exato = dir.filePath(nome);
    // The exact path is checked first, so the exact spelling wins over other case variants.
    if (QFileInfo::exists(exato))
        return exato;
    const QStringList entradas
        = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entradas)
        if (e.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

bool existeSemCaixa(const QString& pasta, const QString& nome)
{
    return !localizaSemCaixa(pasta, nome).isEmpty();
}

bool gravaEmDisco(const QString& caminho)
{
#ifdef Q_OS_UNIX
    // O_CLOEXEC keeps the descriptor out of child processes. A read-only descriptor is enough for
    // fsync, on a folder too.
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#else
    // Elsewhere nothing is flushed; the result only says whether the path exists.
    return QFileInfo::exists(caminho);
#endif
}

} // namespace vex
