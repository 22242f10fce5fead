#pragma once
// What the unit chapters I, J, K and the remarks share: whether they show
// anything for the open company, and the screen header with the unit.
#include "gui/company/RegistroTelas.h"

#include <QString>

class QWidget;

namespace vex
{

// True when the unit chapters have a unit to show: INFUL has rows of the
// company, V0098 is not true and (unless comLista is false) the unit list is
// not empty. Moves qryUL to the navigator's current unit when it is.
bool PreparaUnidade(const ContextoTela& ctx, bool comLista = true);

// "UL: " + the current unit's order number, for the screen header.
QString CabecalhoUnidade(const ContextoTela& ctx);

// The screen shown when the unit chapters have nothing to show: the chapter
// title and a line saying why.
QWidget* TelaUnidadeVazia(const QString& titulo);

} // namespace vex
