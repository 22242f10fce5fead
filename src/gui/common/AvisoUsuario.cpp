/*
 * Shows the user-warning box through IInteracao and, for a Yes/No question, decides which widget
 * gets the focus afterwards.
 */
#include "gui/common/AvisoUsuario.h"

#include <QApplication>
#include <QPointer>
#include <QTreeView>
#include <QWidget>

namespace vex
{

bool AvisoUsuario(IInteracao& ui, const QString& texto, const QString& tipo, QWidget* edit)
{
    if (tipo == QLatin1String("SN")) {
        if (!edit)
            return false;
        // Taken before the box opens because the dialog moves the focus; QPointer becomes null if
        // that widget is destroyed while the box is open.
        QPointer<QWidget> anterior = QApplication::focusWidget();
        if (ui.mensagem(titulos::AvisoUsuario, texto, Icone::Pergunta, BotaoSim | BotaoNao) == BotaoSim) {
            edit->setFocus();
            return true;
        }
        if (anterior) {
            if (qobject_cast<QTreeView*>(anterior.data())) {
                // Toggling enabled off and on is the reset applied only when the previous focus
                // holder is a QTreeView.
                anterior->setEnabled(false);
                anterior->setEnabled(true);
            }
            anterior->setFocus();
        }
        return false;
    }
    if (tipo == QLatin1String("OK")) {
        ui.mensagem(titulos::AvisoUsuario, texto, Icone::Informacao, BotaoOk);
        return true;
    }
    return true;
}

} // namespace vex
