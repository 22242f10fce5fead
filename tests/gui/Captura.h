#pragma once
// Screenshots of widget tests, to look at screens by eye, only when asked
// for: VEX_CAPTURA names the folder they go to, created for its owner alone
// when missing. Without it nothing is written.
#include <QDir>
#include <QFile>
#include <QString>
#include <QWidget>

namespace vextest
{

// Saves w as <VEX_CAPTURA>/<nome>.png; does nothing when VEX_CAPTURA is unset.
inline void capturaTela(QWidget* w, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("VEX_CAPTURA");
    if (pasta.isEmpty() || !w)
        return;
    if (!QDir(pasta).exists()) {
        if (!QDir().mkpath(pasta))
            return;
        QFile::setPermissions(
            pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    w->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
}

} // namespace vextest
