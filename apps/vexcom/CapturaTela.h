#pragma once
// Screenshots for the documentation and for checking the look under Xvfb:
// with VEX_CAPTURA_TELA=<file.png> the program saves the whole screen
// VEX_CAPTURA_ESPERA milliseconds (default 1500) after start and, when
// VEX_CAPTURA_SAIR=1, ends. Without the variable nothing happens.
class QObject;

namespace vex
{

// contexto: the object whose life bounds the timer (the application).
void AgendaCapturaTela(QObject& contexto);

} // namespace vex
