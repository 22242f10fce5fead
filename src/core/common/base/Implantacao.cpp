/*
 * Reads the deployment settings from vex.ini, starting from built-in defaults and replacing each
 * of the three values only when its key passes its own check. It also builds https portal URLs
 * from the host.
 */
#include "core/common/base/Implantacao.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>

namespace vex
{

namespace
{
const QString HostPadrao = QStringLiteral("pesquisas.korv.gov.br");
const QString SitePadrao = QStringLiteral("https://www.korv.gov.br");
const QString TransmissorPadrao = QStringLiteral("Sendora.Transmissor.exe");

bool hostValido(const QString& host)
{
    // The host is dot-separated labels, each starting with a letter or digit and at most 63
    // characters long, then an optional port of one to five digits. "a.b:8443" passes; "a/b" and
    // "-a" fail.
    static const QRegularExpression re(QStringLiteral(
        "^[A-Za-z0-9](?:[A-Za-z0-9-]{0,62})(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,62}))*(?::[0-9]{1,5})?$"));
    return re.match(host).hasMatch();
}

bool nomeArquivoSimples(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._ -]{1,255}$"));
    // The pattern allows no slash or backslash, so the name cannot hold a folder. "." and ".."
    // match the pattern and are refused separately.
    return re.match(nome).hasMatch() && nome != QLatin1String(".") && nome != QLatin1String("..");
}
} // namespace

Implantacao LeImplantacao(const QString& pasta)
{
    Implantacao r { HostPadrao, SitePadrao, TransmissorPadrao };
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("vex.ini"));
    if (!QFileInfo::exists(arquivo))
        return r;
    QSettings ini(arquivo, QSettings::IniFormat);
    const QString host = ini.value(QStringLiteral("portal/host")).toString().trimmed();
    if (hostValido(host))
        r.hostPortal = host;
    const QUrl site(ini.value(QStringLiteral("portal/site")).toString().trimmed(), QUrl::StrictMode);
    // The site needs a strict parse, an http or https scheme and a host; otherwise the default
    // stays.
    if (site.isValid() && (site.scheme() == QLatin1String("https") || site.scheme() == QLatin1String("http"))
        && !site.host().isEmpty())
        r.sitePortal = site.toString();
    const QString transmissor = ini.value(QStringLiteral("transmissor/arquivo")).toString().trimmed();
    if (nomeArquivoSimples(transmissor))
        r.arquivoTransmissor = transmissor;
    return r;
}

QUrl UrlPortal(const Implantacao& implantacao, const QString& caminho)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // The host may carry the ":port" that hostValido allows; it is split at the first ':' into
    // host and port.
    const int doisPontos = implantacao.hostPortal.indexOf(QLatin1Char(':'));
    if (doisPontos >= 0) {
        url.setHost(implantacao.hostPortal.left(doisPontos));
        url.setPort(implantacao.hostPortal.mid(doisPontos + 1).toInt());
    } else {
        url.setHost(implantacao.hostPortal);
    }
    url.setPath(caminho);
    return url;
}

} // namespace vex
