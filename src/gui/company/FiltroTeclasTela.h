#pragma once
// Keys of a chapter screen: Enter moves to the next control (multi-line text
// fields keep their Enter), and the mouse wheel never changes a data-bound
// drop-down list: while it has the focus the wheel is dropped, otherwise the
// wheel scrolls the page around it.
#include <QObject>

class QWidget;

namespace vex
{

class FiltroTeclasTela : public QObject
{
    Q_OBJECT
public:
    explicit FiltroTeclasTela(QObject* pai = nullptr)
        : QObject(pai)
    {
    }

    // Watches tela and every widget inside it.
    void Instala(QWidget* tela);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
};

} // namespace vex
