#pragma once
// Exceptions of the delivery formats. Each carries the component's own text
// ("The archive file appears to be corrupted", "[E002] Arquivo corrompido: ...")
// so callers and tests can show or compare it word for word. A cancel in a
// progress handler raises OperacaoCancelada.
#include "core/common/base/OperacaoCancelada.h"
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

} // namespace vex
