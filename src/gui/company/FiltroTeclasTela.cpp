/*
 * An event filter for a chapter screen. Instala hooks the screen and every widget it holds at that
 * moment; widgets added later are not watched. eventFilter turns an unmodified Enter into a Tab
 * sent to the same widget, and swallows the wheel on drop-down lists that carry the field
 * property, passing it to the enclosing scroll area's viewport when the list lacks focus.
 */
#include "gui/company/FiltroTeclasTela.h"

#include "gui/common/TClipBoardKORV.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>

namespace vex
{

namespace
{

bool multiLinha(const QObject* o)
{
    return qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o);
}

// The scroll area a widget sits in (not one of its own internals).
QAbstractScrollArea* areaEnvolvente(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p))
            return area;
    return nullptr;
}

} // namespace

void FiltroTeclasTela::Instala(QWidget* tela)
{
    tela->installEventFilter(this);
    for (QWidget* w : tela->findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool FiltroTeclasTela::eventFilter(QObject* alvo, QEvent* evento)
{
    auto* widget = qobject_cast<QWidget*>(alvo);
    if (!widget)
        return false;
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // Enter with Ctrl, Shift or Alt passes through; the keypad flag alone is masked out, so
        // keypad Enter acts like Return.
        if (!enter || (tecla->modifiers() & ~Qt::KeypadModifier) || multiLinha(alvo))
            return false;
        // The viewport of a memo forwards to the memo itself, which kept its Enter above.
        if (multiLinha(widget->parent()))
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // The synthetic Tab goes through the widget's own handling, so focus moves as with a real
        // Tab; returning true drops the Enter.
        QCoreApplication::sendEvent(widget, &tab);
        return true;
    }
    if (evento->type() == QEvent::Wheel) {
        auto* lista = qobject_cast<QComboBox*>(alvo);
        // Combos without a field name keep normal wheel behaviour.
        if (!lista || lista->property(PropriedadeCampo).toString().isEmpty())
            return false;
        // A focused bound combo just loses the wheel; an unfocused one hands it to the page, so
        // the page scrolls instead of the value changing.
        if (!lista->hasFocus())
            if (QAbstractScrollArea* area = areaEnvolvente(lista))
                QCoreApplication::sendEvent(area->viewport(), evento);
        return true;
    }
    return false;
}

} // namespace vex
