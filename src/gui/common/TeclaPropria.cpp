/*
 * Recognises an unmodified press of one key in key-press or shortcut-override events, and accepts
 * the override so the widget keeps the key.
 */
#include "gui/common/TeclaPropria.h"

#include <QKeyEvent>

namespace vex
{

bool TeclaPropria(QEvent* e, int tecla)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != tecla || k->modifiers() != Qt::NoModifier)
        return false;
    if (e->type() == QEvent::ShortcutOverride)
        e->accept();
    return true;
}

} // namespace vex
