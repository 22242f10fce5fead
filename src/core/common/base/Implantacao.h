#pragma once
// Deployment settings read from vex.ini beside the programs. Only what varies
// between deployments lives there (the agency portal's host and public site,
// the transmitter's file name); the survey year, version and the system's
// other file names stay constants of each program.
#include <QString>
#include <QUrl>

namespace vex
{

struct Implantacao {
    QString hostPortal; // [portal] host: the survey portal, e.g. "pesquisas.korv.gov.br"
    QString sitePortal; // [portal] site: the agency's public site shown in the about box
    // [transmissor] arquivo: the agency's transmitter, a plain file name
    // looked up beside the programs ("Sendora.Transmissor.exe" by default).
    QString arquivoTransmissor;
};

// Reads pasta/vex.ini; missing file or keys give the defaults. A host that is
// not a plain host name (optionally with ":port") is ignored for the default,
// and so is a transmitter name that is not a plain file name (letters,
// digits, blanks, '.', '_' and '-'; no folder, so it cannot name a program
// elsewhere).
Implantacao LeImplantacao(const QString& pasta);

// https URL of caminho (beginning with "/") on the portal host.
QUrl UrlPortal(const Implantacao& implantacao, const QString& caminho);

} // namespace vex
