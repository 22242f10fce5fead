/*
 * Builds a one-line label for the running machine from its first usable IPv4 address, its host
 * name and the logged-on user. The lookups return empty strings when they find nothing, and only
 * MontaIdentificacaoMaquina turns a blank part into "Desconhecido".
 */
#include "core/common/maquina/IdentificacaoMaquina.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

namespace vex
{
namespace
{

QString enderecoIp()
{
    // Interfaces are taken in the order Qt lists them, so a machine with several adapters reports
    // only the first match.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entrada : interface.addressEntries()) {
            const QHostAddress ip = entrada.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback())
                return ip.toString();
        }
    }
    return QString();
}

QString usuario()
{
    for (const char* variavel : { "USER", "USERNAME", "LOGNAME" }) {
        // A variable holding only blanks is skipped, so USER="  " falls through to USERNAME.
        const QString valor = qEnvironmentVariable(variavel).trimmed();
        if (!valor.isEmpty())
            return valor;
    }
    return QString();
}

} // namespace

QString MontaIdentificacaoMaquina(const QString& ip, const QString& computador, const QString& usuario)
{
    const auto ouDesconhecido
        = [](const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("Desconhecido") : s; };
    return QStringLiteral("%1 (%2) - %3")
        .arg(ouDesconhecido(ip), ouDesconhecido(computador), ouDesconhecido(usuario));
}

QString IdentificacaoMaquina()
{
    return MontaIdentificacaoMaquina(enderecoIp(), QSysInfo::machineHostName(), usuario());
}

} // namespace vex
