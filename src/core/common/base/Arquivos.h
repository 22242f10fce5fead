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

// Forces what was written to caminho (a file, or a folder's entries after a
// rename in it) to the disk, so it survives a power cut. True on success;
// false when it cannot be opened or the system refuses. A no-op (true) where
// the platform has no such call.
bool gravaEmDisco(const QString& caminho);

} // namespace vex
