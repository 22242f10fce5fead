/*
 * Supplies the 18-byte table for delivery packages: either a built-in default or the value of
 * [pacote]/chave in an INI file. The file-less overload reads vex.ini beside the running program,
 * or in the current folder when no application object exists. An absent file or an empty value
 * falls back to the default, and a value that is present but malformed raises ErroInterno.
 */
#include "core/common/archive/ChavePacote.h"

#include "core/common/base/VexErro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace vex
{

QByteArray chavePacotePadrao()
{
    static const unsigned char tabela[TamanhoChavePacote] = {
        0x3A,
        0x91,
        0x5C,
        0x07,
        0xE2,
        0x6D,
        0xB8,
        0x14,
        0xF3,
        0x29,
        0x8E,
        0x45,
        0xD0,
        0x7B,
        0x16,
        0xA9,
        0x62,
        0xCF,
    };
    return QByteArray(reinterpret_cast<const char*>(tabela), TamanhoChavePacote);
}

QByteArray chavePacote(const QString& arquivoIni)
{
    if (!QFileInfo(arquivoIni).isFile())
        return chavePacotePadrao();
    QSettings ini(arquivoIni, QSettings::IniFormat);
    const QString valor = ini.value(QStringLiteral("pacote/chave")).toString().trimmed();
    if (valor.isEmpty())
        return chavePacotePadrao();
    // Exactly 36 hexadecimal digits decode to TamanhoChavePacote bytes, so fromHex cannot return a
    // short or odd-length table.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{36}$"));
    if (!hex.match(valor).hasMatch())
        throw ErroInterno(QStringLiteral("[chavePacote] erro interno: chave inválida em %1").arg(arquivoIni));
    return QByteArray::fromHex(valor.toLatin1());
}

QByteArray chavePacote()
{
    const QString pasta
        = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return chavePacote(QDir(pasta).filePath(QStringLiteral("vex.ini")));
}

} // namespace vex
