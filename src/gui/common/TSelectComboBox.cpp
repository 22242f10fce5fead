/*
 * Replaces Qt's completion with the incremental search BuscaIncremental. Each printable key or
 * Backspace goes to that search together with the edit's text, selection, cursor and all item
 * texts, and its result sets the current item, the text and the selection. AplicaLista reloads the
 * items without signals.
 */
#include "gui/common/TSelectComboBox.h"

#include "core/common/valida/Bairros.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace vex
{

TSelectComboBox::TSelectComboBox(QWidget* pai)
    : QComboBox(pai)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Our own search replaces Qt's completer.
    setCompleter(nullptr);
}

void TSelectComboBox::AplicaLista(const ListaBairros& lista)
{
    // Blocking signals keeps the clear and refill from sending index or text change notifications
    // to listeners.
    const QSignalBlocker bloqueio(this);
    clear();
    addItems(lista.itens);
    switch (lista.texto) {
    case ListaBairros::Texto::Selecionar:
        setCurrentIndex(lista.indice);
        break;
    case ListaBairros::Texto::Limpar:
        setCurrentIndex(-1);
        setEditText(QString());
        break;
    case ListaBairros::Texto::Manter:
        break;
    }
}

void TSelectComboBox::keyPressEvent(QKeyEvent* e)
{
    QLineEdit* ed = lineEdit();
    const QString txt = e->text();
    // Keys with Ctrl, Alt or Meta, keys without exactly one character of text, AutoSeek off or no
    // line edit all get the standard handling.
    if (!m_autoSeek || !ed || (e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        || txt.size() != 1) {
        QComboBox::keyPressEvent(e);
        return;
    }
    QChar tecla = txt.at(0);
    // Backspace's text is a control character, so it is mapped to TeclaRetrocesso before the
    // printable check would send it to the standard handling.
    if (e->key() == Qt::Key_Backspace)
        tecla = TeclaRetrocesso;
    else if (!tecla.isPrint()) {
        QComboBox::keyPressEvent(e);
        return;
    }
    EstadoEdicao estado;
    estado.texto = ed->text();
    // Without a selection, the selection starts at the cursor with size zero.
    estado.selInicio = ed->hasSelectedText() ? ed->selectionStart() : ed->cursorPosition();
    estado.selTamanho = ed->hasSelectedText() ? ed->selectedText().size() : 0;
    estado.cursor = ed->cursorPosition();
    QStringList itens;
    for (int i = 0; i < count(); ++i)
        itens << itemText(i);
    const ResultadoBusca r = BuscaIncremental(itens, estado, tecla);
    if (!r.consumida) {
        QComboBox::keyPressEvent(e);
        return;
    }
    e->accept();
    if (r.bipe) {
        QApplication::beep();
        return;
    }
    if (r.indice >= 0)
        setCurrentIndex(r.indice);
    else
        setCurrentIndex(-1);
    ed->setText(r.texto);
    ed->setSelection(r.selInicio, r.selTamanho);
    if (r.selTamanho == 0)
        ed->setCursorPosition(r.selInicio);
    emit buscou(r.indice);
}

} // namespace vex
