#pragma once
// Placing a top-level window beside what it explains instead of over it.
#include <QRect>

class QWidget;

namespace vex
{

// When janela (a top-level window, with its title bar) would cover area
// (global coordinates), moves it up to end just above area, or below area
// when the screen has no room above; always kept on janela's screen.
void AfastaDe(QWidget* janela, const QRect& area);

} // namespace vex
