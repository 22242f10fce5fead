#pragma once
// The silent end of an operation the user cancelled in its progress window
// (the archive and package readers, the product check's steps).
#include "core/common/base/VexErro.h"

namespace vex
{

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
