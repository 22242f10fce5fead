#pragma once
// A key that a widget handles itself although a shortcut of its window uses
// it: F1 on the error list (the error's details) and on the outline (the
// HTML help), while the main window's "Ajuda Geral" holds F1. Qt first asks
// the focus widget (ShortcutOverride) and triggers the shortcut only when the
// widget does not claim the key.
class QEvent;

namespace vex
{

// True when e is the ShortcutOverride or the KeyPress of tecla without
// modifiers. A ShortcutOverride is accepted (claimed): the key press then
// comes to the widget instead of triggering the shortcut. An event filter
// returns true for both and acts on the KeyPress.
bool TeclaPropria(QEvent* e, int tecla);

} // namespace vex
