#pragma once
// Where a delivery package goes: the storage holding the chosen folder, as
// the recording needs it (is it a removable device, and what is its root).
// The recording takes the look-up as a function so tests can describe any
// device.
#include <QString>
#include <functional>

namespace vex
{

struct UnidadeDestino {
    bool removivel = false; // mounted from a removable device (memory stick, card, floppy)
    QString raiz; // the mount's root folder
};

using ConsultaUnidade = std::function<UnidadeDestino(const QString& pasta)>;

// The storage of pasta as the system sees it: the mount's root, and whether
// its block device (or the disk of its partition) says it is removable.
// Anything that cannot be read counts as not removable.
UnidadeDestino unidadeDoSistema(const QString& pasta);

// True when the root of a removable mount already holds entries (hidden ones
// aside): the recording then asks before writing there.
bool raizComArquivos(const QString& raiz);

} // namespace vex
