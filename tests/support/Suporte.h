#pragma once
// Helpers shared by the test areas.
#include <QList>
#include <QString>
#include <QStringList>

namespace vextest
{

// Root of the source tree (data/, docs/): $VEX_SOURCE_DIR or the configured path.
QString pastaFonte();

// Folder of the built programs (vexctl, vexcom): $VEX_BIN_DIR or the configured build/bin.
QString pastaBinarios();

// A file under data/ of the source tree.
QString arquivoDados(const QString& relativo);

// Copies the substitute transmitter (support/transmissor-substituto.sh: each
// start leaves "chamada-<pid>.txt" beside it with its arguments, one per
// line) into pasta as nome, executable. Returns its path; empty on failure.
QString instalaTransmissor(
    const QString& pasta, const QString& nome = QStringLiteral("Sendora.Transmissor.exe"));

// The argument lists of the substitute's starts in pasta, once quantidade of
// them have arrived or ten seconds passed (the transmitter is not waited for,
// so its files come a moment after the start). Ordered by file name.
QList<QStringList> chamadasTransmissor(const QString& pasta, int quantidade);

} // namespace vextest
