#include "gui/common/formulario/LimpaClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QWidget>

namespace vex
{

namespace
{

class SemDigitos : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        static const QRegularExpression digito(QStringLiteral("[0-9]"));
        if (evento->type() == QEvent::KeyPress) {
            QClipboard* clip = QGuiApplication::clipboard();
            if (clip && clip->text().contains(digito))
                clip->clear();
        }
        return false;
    }
};

} // namespace

LimpaClipboard* LimpaClipboard::Instala(QWidget* tela)
{
    auto* f = new LimpaClipboard(tela);
    tela->installEventFilter(f);
    for (QWidget* w : tela->findChildren<QWidget*>())
        w->installEventFilter(f);
    return f;
}

void LimpaClipboard::InstalaSemDigitos(QWidget* campo)
{
    if (campo)
        campo->installEventFilter(new SemDigitos(campo));
}

bool LimpaClipboard::eventFilter(QObject*, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const auto mods = tecla->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::ControlModifier || (tecla->key() != Qt::Key_C && tecla->key() != Qt::Key_V))
        return false;
    // Emptied before the key is handled. Ctrl+V never reaches the widget: it
    // would paste nothing anyway, and a widget must not read the clipboard
    // while it is being emptied (on X11 the emptying is answered by events
    // that can free the data a paste is reading). Ctrl+C goes on and copies.
    QGuiApplication::clipboard()->clear();
    return tecla->key() == Qt::Key_V;
}

} // namespace vex
