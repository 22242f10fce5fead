#pragma once
// Saving a screen's dataset without leaving edit state.
#include "core/common/base/Interacao.h"
#include "core/common/db/DatasetBase.h"

namespace vex
{

// In edit or insert state: posts and re-enters edit state, true. When that
// fails shows the error box "Não foi possível efetuar a gravação de: <name>
// ... com a seguinte mensagem: ... <error>" and returns false. In any other
// state returns false and does nothing. Never throws.
bool GravaEContinua(DatasetBase& ds, IInteracao& ui);

} // namespace vex
