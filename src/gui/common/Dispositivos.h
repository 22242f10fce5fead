#pragma once
// Printer and drive checks.
#include <QString>

namespace vex
{

// True when a printer is installed (a default one, or at least one known).
bool ImpressoraInstalada();

// True when the storage holding caminho can be read (mounted, ready, with a
// size); beeps when it is not ready.
bool DiscoPronto(const QString& caminho);

} // namespace vex
