#pragma once
// The "Aviso ao Usuário" box of the chapter screens.
#include "core/common/base/Interacao.h"

class QWidget;

namespace vex
{

// tipo "SN": Yes/No question; without an edit returns false at once; Yes puts
// the focus on edit and returns true; No gives the focus back to the control
// that had it (an outline tree is disabled and re-enabled to reset it) and
// returns false. tipo "OK": information box, true. Any other tipo: true, no box.
bool AvisoUsuario(IInteracao& ui, const QString& texto, const QString& tipo, QWidget* edit);

} // namespace vex
