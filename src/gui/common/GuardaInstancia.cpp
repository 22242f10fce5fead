#include "gui/common/GuardaInstancia.h"

#include <QDir>
#include <QStandardPaths>

namespace vex
{

QString PastaGuardas()
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty() || !QDir().mkpath(pasta)) {
        const QString usuario = qEnvironmentVariable("USER", QStringLiteral("usuario"));
        pasta = QDir::tempPath() + QStringLiteral("/vex-") + usuario;
        QDir().mkpath(pasta);
        QFile::setPermissions(
            pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return pasta;
}

std::unique_ptr<QLockFile> TentaGuarda(const QString& nome, const QString& pasta)
{
    auto trava = std::make_unique<QLockFile>(QDir(pasta).filePath(nome + QStringLiteral(".lock")));
    // Staleness by age would let a second copy in while a long session runs:
    // only a dead holder (its process gone) frees the guard.
    trava->setStaleLockTime(0);
    if (!trava->tryLock(0))
        return nullptr;
    return trava;
}

std::unique_ptr<QLockFile> GuardaInstancia(
    const QString& nome, const QString& mensagem, IInteracao& ui, const QString& pasta)
{
    auto trava = TentaGuarda(nome, pasta);
    if (!trava)
        ui.msgErroCritico(mensagem);
    return trava;
}

} // namespace vex
