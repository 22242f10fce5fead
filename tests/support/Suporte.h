#pragma once
// Helpers shared by the test areas.
#include <QString>

namespace vextest
{

// Root of the source tree (data/, docs/): $VEX_SOURCE_DIR or the configured path.
QString pastaFonte();

// Folder of the built programs (vexctl, vexcom): $VEX_BIN_DIR or the configured build/bin.
QString pastaBinarios();

// A file under data/ of the source tree.
QString arquivoDados(const QString& relativo);

} // namespace vextest
