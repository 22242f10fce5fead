#include "gui/common/SaidaAoMostrar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace vex
{

namespace
{

// Watches the native window: the first exposure paints the window's contents.
class Vigia : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Expose && static_cast<QWindow*>(alvo)->isExposed()) {
            alvo->removeEventFilter(this);
            // After the exposure's own painting, on the loop's next pass.
            QTimer::singleShot(0, qApp, [] {
                std::printf("mostrada\n");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

} // namespace

void SaiAoMostrar(QWidget& janela)
{
    if (qEnvironmentVariableIntValue("VEX_SAIR_AO_MOSTRAR") != 1)
        return;
    janela.winId(); // creates the native window to watch
    janela.windowHandle()->installEventFilter(new Vigia(&janela));
}

} // namespace vex
