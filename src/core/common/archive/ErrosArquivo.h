#pragma once
// Exceptions of the delivery formats. Each carries the component's own text
// ("The archive file appears to be corrupted", "[E002] Arquivo corrompido: ...")
// so callers and tests can show or compare it word for word.
#include "core/common/base/VexErro.h"

namespace vex
{

// A failure of TZLBArchive; texto() is one of the archive's English messages.
class ErroZlbArchive : public VexErro
{
public:
    using VexErro::VexErro;
};

// A failure of TPacker; texto() is one of the "[Ennn] ..." messages or
// "Indice fora de faixa".
class ErroPacker : public VexErro
{
public:
    using VexErro::VexErro;
};

// A silent abort: the user pressed cancel in a progress handler. Callers end
// the operation without showing anything; texto() is
// "Operação cancelada pelo usuário".
class OperacaoCancelada : public VexErro
{
public:
    OperacaoCancelada()
        : VexErro(QStringLiteral("Operação cancelada pelo usuário"))
    {
    }
};

} // namespace vex
