/*
 * Intercepts key presses on its own field and runs the typed character through Filtra. An
 * unchanged character passes through and a refused one is swallowed. A changed character is
 * swallowed and resent to the field as a new key event carrying the replacement text. De finds the
 * filter among the field's direct children by its fixed object name.
 */
#include "gui/common/TFiltroTecla.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vex
{

TFiltroTecla::TFiltroTecla(QWidget* campo, Funcao funcao)
    : QObject(campo)
    , m_campo(campo)
    , m_funcao(std::move(funcao))
{
    setObjectName(QStringLiteral("vexFiltroTecla"));
    campo->installEventFilter(this);
}

TFiltroTecla* TFiltroTecla::De(const QWidget* campo)
{
    return campo
        ? campo->findChild<TFiltroTecla*>(QStringLiteral("vexFiltroTecla"), Qt::FindDirectChildrenOnly)
        : nullptr;
}

bool TFiltroTecla::eventFilter(QObject* alvo, QEvent* evento)
{
    if (m_reenviando || alvo != m_campo || evento->type() != QEvent::KeyPress)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Shortcuts (Ctrl+C, Alt+letter) are not typing, whatever text the event carries.
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString texto = tecla->text();
    if (texto.size() != 1 || !texto.at(0).isPrint())
        return false; // navigation and control keys pass untouched
    const QChar filtrado = Filtra(texto.at(0));
    if (filtrado == texto.at(0))
        return false;
    if (!filtrado.isNull()) {
        QKeyEvent trocada(QEvent::KeyPress, tecla->key(), tecla->modifiers(), QString(filtrado));
        // The flag stops the resent event from being filtered a second time by this same filter.
        m_reenviando = true;
        QCoreApplication::sendEvent(m_campo, &trocada);
        m_reenviando = false;
    }
    return true;
}

} // namespace vex
