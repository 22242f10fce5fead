#pragma once
// The clipboard rule of the chapter screens: a key press of C or V with Ctrl
// as the only modifier empties the clipboard before the key is handled, so
// Ctrl+V pastes nothing into a questionnaire field (the key is taken: no
// widget reads the clipboard while it is emptied); Ctrl+C then copies.
#include <QObject>

class QWidget;

namespace vex
{

class LimpaClipboard : public QObject
{
    Q_OBJECT
public:
    // Watches tela and every widget inside it at the time of the call; the
    // filter is a child of tela.
    static LimpaClipboard* Instala(QWidget* tela);
    // For a text field that takes no digits: a key press in campo empties a
    // clipboard whose text has a digit, so it cannot be pasted there.
    static void InstalaSemDigitos(QWidget* campo);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    explicit LimpaClipboard(QObject* pai)
        : QObject(pai)
    {
    }
};

} // namespace vex
