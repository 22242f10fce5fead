#pragma once
// The 18-byte table that scrambles the two digests of a delivery package's
// trailer. It is a fixed, published value shared by every writer and reader
// of packages: not a secret and not an authentication of the sender (anyone
// who reads docs/formats/package.md can sign a package). Deployments may
// set it in vex.ini beside the programs:
//   [pacote]
//   chave=<36 hexadecimal digits>
#include <QByteArray>
#include <QString>

namespace vex
{

inline constexpr int TamanhoChavePacote = 18;

// The system's default table.
QByteArray chavePacotePadrao();

// The table from the [pacote] group of arquivoIni, or the default when the
// file or the value is absent. Raises ErroInterno when the value is present
// but is not 36 hexadecimal digits (a package signed with it would be
// refused by every reader).
QByteArray chavePacote(const QString& arquivoIni);

// chavePacote() of "vex.ini" in the folder of the running program.
QByteArray chavePacote();

} // namespace vex
