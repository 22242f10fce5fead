/*
 * Implements the data-field context menu. Each entry goes through comTexto to the matching
 * QLineEdit, QPlainTextEdit or QTextEdit call, so the widget's own editing operations do the work.
 * somenteLeitura screens out read-only fields. The paste also needs the field to be bound and runs
 * its characters through the field's TFiltroTecla. Instala links a widget's context-menu request
 * to a fresh menu from MenuContexto, whose actions reach the field through a guarded pointer.
 */
#include "gui/common/TClipBoardKORV.h"

#include "gui/common/TFiltroTecla.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace vex
{

namespace
{

// Runs one of two lambdas for the two kinds of text-edit control.
template <class Linha, class Memo> void comTexto(QWidget* campo, Linha linha, Memo memo)
{
    // Checked in this order; a widget that is none of the three reaches neither lambda.
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        linha(e);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(campo))
        memo(m);
    else if (auto* t = qobject_cast<QTextEdit*>(campo))
        memo(t);
}

// Bound means the PropriedadeCampo property holds a non-empty string; an absent property converts
// to an empty string and counts as unbound.
bool ehLigado(const QWidget* campo)
{
    return !campo->property(PropriedadeCampo).toString().isEmpty();
}

// Only shows its text: the entries that change it do nothing there.
bool somenteLeitura(const QWidget* campo)
{
    if (auto* e = qobject_cast<const QLineEdit*>(campo))
        return e->isReadOnly();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(campo))
        return m->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(campo))
        return t->isReadOnly();
    // Any other widget counts as read-only, so the editing entries skip it.
    return true;
}

} // namespace

// The entries act as the user's own edits (undo, cut, delete, insert), so
// the form binder hears them and "Desfazer" can take them back.

void TClipBoardKORV::UndoEdit(QWidget* campo)
{
    if (somenteLeitura(campo))
        return;
    comTexto(
        campo, [](QLineEdit* e) { e->undo(); }, [](auto* m) { m->undo(); });
}

void TClipBoardKORV::CutAll(QWidget* campo)
{
    if (somenteLeitura(campo))
        return CopyAll(campo);
    comTexto(
        campo,
        [](QLineEdit* e) {
            e->selectAll();
            e->cut();
        },
        [](auto* m) {
            m->selectAll();
            m->cut();
        });
}

void TClipBoardKORV::CopyAll(QWidget* campo)
{
    comTexto(
        campo,
        [](QLineEdit* e) {
            e->selectAll();
            e->copy();
        },
        [](auto* m) {
            m->selectAll();
            m->copy();
        });
}

void TClipBoardKORV::ClearEdit(QWidget* campo)
{
    if (somenteLeitura(campo))
        return;
    comTexto(
        campo,
        [](QLineEdit* e) {
            e->selectAll();
            e->del();
        },
        [](auto* m) {
            m->selectAll();
            m->textCursor().removeSelectedText();
        });
}

void TClipBoardKORV::SelectAllEdit(QWidget* campo)
{
    comTexto(
        campo, [](QLineEdit* e) { e->selectAll(); }, [](auto* m) { m->selectAll(); });
}

void TClipBoardKORV::ColaFiltrado(QWidget* campo)
{
    // The whole text is selected first, even when the paste is then abandoned, so the insert below
    // replaces everything.
    SelectAllEdit(campo);
    QString texto = QApplication::clipboard()->text();
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    if (texto.isEmpty() || !campo || !ehLigado(campo) || somenteLeitura(campo))
        return;

    const TFiltroTecla* filtro = TFiltroTecla::De(campo);
    if (filtro)
        texto = filtro->PreparaColagem(texto);
    QString resultado;
    for (QChar c : texto) {
        if (filtro)
            c = filtro->Filtra(c);
        // E.g. if the filter refuses 'a', pasting "12a4" inserts "12".
        if (c.isNull())
            break; // the text ends at the first refused character
        resultado += c;
    }
    // Replaces the selected (whole) text; the field's own limit applies after.
    comTexto(
        campo, [&](QLineEdit* e) { e->insert(resultado); },
        [&](auto* m) {
            const QVariant maximo = campo->property(PropriedadeTamanhoMaximo);
            // The memo's limit is applied by truncation, e.g. vexTamanhoMaximo 10 and a
            // 25-character paste insert only 10 characters.
            m->insertPlainText(resultado.left(maximo.isValid() ? maximo.toInt() : 500));
        });
}

QMenu* TClipBoardKORV::MenuContexto(QWidget* campo, QWidget* pai)
{
    auto* menu = new QMenu(pai);
    using Operacao = void (TClipBoardKORV::*)(QWidget*);
    const struct {
        const char* texto;
        Operacao operacao;
    } entradas[] = {
        { "Desfazer", &TClipBoardKORV::UndoEdit },
        { "Recortar", &TClipBoardKORV::CutAll },
        { "Copiar", &TClipBoardKORV::CopyAll },
        { "Colar", &TClipBoardKORV::ColaFiltrado },
        { "Excluir", &TClipBoardKORV::ClearEdit },
        { "Selecionar Tudo", &TClipBoardKORV::SelectAllEdit },
    };
    for (const auto& e : entradas) {
        // Each entry holds its own QPointer, so if the field is destroyed while the menu is open,
        // choosing the action does nothing.
        QPointer<QWidget> alvo = campo;
        const Operacao op = e.operacao;
        // The connection uses this object as context, so it is dropped when the TClipBoardKORV is
        // destroyed.
        menu->addAction(QString::fromUtf8(e.texto), this, [this, alvo, op] {
            if (alvo)
                (this->*op)(alvo);
        });
    }
    return menu;
}

void TClipBoardKORV::Instala(QWidget* campo)
{
    campo->setContextMenuPolicy(Qt::CustomContextMenu);
    // Each request builds a new menu parented to the field; WA_DeleteOnClose frees it once it
    // closes.
    connect(campo, &QWidget::customContextMenuRequested, this, [this, campo](const QPoint& pos) {
        QMenu* menu = MenuContexto(campo, campo);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(campo->mapToGlobal(pos));
    });
}

} // namespace vex
