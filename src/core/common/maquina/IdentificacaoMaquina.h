#pragma once
// The machine identification the questionnaire import writes into the rows it
// stores. A module of its own because it is the core's only use of Qt Network:
// only the code that stamps rows links it.
#include <QString>

namespace vex
{

// "%s (%s) - %s" with the machine's IP address (first non-loopback IPv4 that is
// up), its host name and the logged-on user (USER, USERNAME or LOGNAME); each
// part that cannot be obtained is "Desconhecido".
QString IdentificacaoMaquina();

// The composition used by IdentificacaoMaquina; an empty part becomes "Desconhecido".
QString MontaIdentificacaoMaquina(const QString& ip, const QString& computador, const QString& usuario);

} // namespace vex
