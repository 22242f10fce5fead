/*
 * Schedules a single screen grab: when VEX_CAPTURA_TELA names a file, a timer tied to contexto
 * saves the primary screen there after VEX_CAPTURA_ESPERA ms, or 1500 if that value is unset or
 * not a number, then may exit.
 */
#include "CapturaTela.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace vex
{

void AgendaCapturaTela(QObject& contexto)
{
    const QString arquivo = qEnvironmentVariable("VEX_CAPTURA_TELA");
    if (arquivo.isEmpty())
        return;
    bool ok = false;
    int espera = qEnvironmentVariableIntValue("VEX_CAPTURA_ESPERA", &ok);
    if (!ok)
        espera = 1500;
    QTimer::singleShot(espera, &contexto, [arquivo] {
        if (QScreen* tela = QGuiApplication::primaryScreen())
            tela->grabWindow(0).save(arquivo);
        if (qEnvironmentVariableIntValue("VEX_CAPTURA_SAIR") == 1)
            std::exit(0);
    });
}

} // namespace vex
