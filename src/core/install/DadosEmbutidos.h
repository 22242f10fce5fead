#pragma once
// The sample data shipped inside the programs (Qt resources of vex_install):
// one CSV per reference/layout table and the phrase lists of the
// justification check, so an installed vexctl needs no source tree.
#include <QString>
#include <QStringList>

namespace vex::dadosEmbutidos
{

// Resource folder with <TABLE>.csv files (UTF-8).
QString pastaReferencia();

// Resource folder with srcjcomum.dat and srcjust.dat (Windows-1252).
QString pastaFrases();

// Names of the phrase lists the installation copies into <D>/db/.
inline const QStringList& arquivosFrases()
{
    static const QStringList nomes { QStringLiteral("srcjcomum.dat"), QStringLiteral("srcjust.dat") };
    return nomes;
}

} // namespace vex::dadosEmbutidos
