/*
 * Finds the source and build trees from environment variables, with compiled-in defaults. It also
 * installs a substitute transmitter script into a folder and reads back the argument files its
 * runs leave there.
 */
#include "Suporte.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace vextest
{

QString pastaFonte()
{
    // An unset or empty VEX_SOURCE_DIR falls back to the compiled default. A set value is decoded
    // with the local 8-bit encoding.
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

QString instalaTransmissor(const QString& pasta, const QString& nome)
{
    const QString origem
        = QDir(pastaFonte()).filePath(QStringLiteral("tests/support/transmissor-substituto.sh"));
    const QString destino = QDir(pasta).filePath(nome);
    // Removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(destino);
    if (!QFile::copy(origem, destino))
        return {};
    QFile::setPermissions(destino, QFile::permissions(destino) | QFile::ExeOwner | QFile::ExeUser);
    return destino;
}

QList<QStringList> chamadasTransmissor(const QString& pasta, int quantidade)
{
    const QDir dir(pasta);
    const QStringList filtro { QStringLiteral("chamada-*.txt") };
    // Polls every 10 ms until quantidade files exist or 10000 ms pass. It then reads whatever is
    // there, so fewer lists than asked may come back.
    QDeadlineTimer prazo(10000);
    while (dir.entryList(filtro, QDir::Files).size() < quantidade && !prazo.hasExpired())
        QThread::msleep(10);
    QList<QStringList> r;
    for (const QString& f : dir.entryList(filtro, QDir::Files, QDir::Name)) {
        QFile arquivo(dir.filePath(f));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        QString texto = QString::fromUtf8(arquivo.readAll());
        // Only one trailing newline is dropped, so "a\nb\n" splits into a and b with no empty last
        // argument.
        if (texto.endsWith(QLatin1Char('\n')))
            texto.chop(1);
        r.append(texto.split(QLatin1Char('\n')));
    }
    return r;
}

} // namespace vextest
