#include "Suporte.h"

#include <QDir>

namespace vextest
{

QString pastaFonte()
{
    const QByteArray env = qgetenv("VEX_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(VEX_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

QString pastaBinarios()
{
    const QByteArray env = qgetenv("VEX_BIN_DIR");
    return env.isEmpty() ? QStringLiteral(VEX_BIN_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

QString arquivoDados(const QString& relativo)
{
    return QDir(pastaFonte()).filePath(QStringLiteral("data/") + relativo);
}

} // namespace vextest
