/*
 * Finds the storage under a folder: QStorageInfo gives the mount's root and device, and the Linux
 * sysfs block tree tells whether that device is removable.
 */
#include "core/common/entrega/UnidadeDestino.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace vex
{

namespace
{

// Reads /sys/class/block/<device>/removable, or that of the partition's disk.
bool dispositivoRemovivel(const QString& dispositivo)
{
    // Resolves links such as /dev/disk/by-label entries to the real node; a device that is no file
    // keeps its own text.
    const QString real = QFileInfo(dispositivo).canonicalFilePath();
    const QString nome = QFileInfo(real.isEmpty() ? dispositivo : real).fileName();
    if (nome.isEmpty())
        return false;
    QString bloco = QFileInfo(QStringLiteral("/sys/class/block/") + nome).canonicalFilePath();
    if (bloco.isEmpty())
        return false;
    // A partition's sysfs directory (sdb1) sits inside its disk's (sdb), and only the disk holds
    // the removable flag.
    if (QFileInfo::exists(bloco + QStringLiteral("/partition")))
        bloco = QFileInfo(bloco).path();
    QFile f(bloco + QStringLiteral("/removable"));
    return f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1";
}

} // namespace

UnidadeDestino unidadeDoSistema(const QString& pasta)
{
    UnidadeDestino r;
    const QStorageInfo disco(pasta);
    // An invalid storage leaves raiz empty and removivel false.
    if (!disco.isValid())
        return r;
    r.raiz = disco.rootPath();
    r.removivel = dispositivoRemovivel(QString::fromLocal8Bit(disco.device()));
    return r;
}

bool raizComArquivos(const QString& raiz)
{
    // Hidden entries are not listed because QDir::Hidden is absent.
    return !QDir(raiz).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace vex
