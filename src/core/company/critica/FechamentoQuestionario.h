#pragma once
// Saving the open questionnaire when it is closed: MARCAERRO records whether
// the last check since opening left errors. Shared by the main window's
// "Fechar Questionário", the navigator's closing and vexctl.
#include "core/common/base/Interacao.h"

namespace vex
{

class TdmForm;

// With errosEncontrados: MARCAERRO of the company row := "E". Otherwise the
// company, economic, chapter-H and justification rows are saved (and the
// local-unit row being edited of a several-unit company), then MARCAERRO is
// cleared. Finally the company row is saved. A failed save shows the save
// routine's box; returns false when any save failed. Never throws.
bool GravaMarcaErro(TdmForm& dm, IInteracao& ui, bool errosEncontrados);

} // namespace vex
