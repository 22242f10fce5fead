#pragma once
// File names the system spells in mixed case ("srcjcomum.dat", "GInfCadc.dat",
// archive entries) must be found on case-sensitive file systems too.
#include <QString>

namespace vex
{

// Path of the entry of pasta whose name equals nome without regard to case;
// the exact spelling wins when several match. Empty when none exists.
QString localizaSemCaixa(const QString& pasta, const QString& nome);

// True when localizaSemCaixa finds the file.
bool existeSemCaixa(const QString& pasta, const QString& nome);

} // namespace vex
