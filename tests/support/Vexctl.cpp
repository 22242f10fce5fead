#include "Vexctl.h"

#include "Suporte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

namespace vextest
{

QString programaVexctl()
{
    return QDir(pastaBinarios()).filePath(QStringLiteral("vexctl"));
}

ExecucaoVexctl rodaVexctl(const QStringList& args)
{
    QProcess p;
    p.start(programaVexctl(), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
        QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()) };
}

} // namespace vextest
