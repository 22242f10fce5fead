#pragma once
// For measuring start-up: with VEX_SAIR_AO_MOSTRAR=1 in the environment, the
// program prints "mostrada" on standard output once its main window has been
// exposed (painted) for the first time and then leaves its event loop.
// Without the variable nothing happens.
class QWidget;

namespace vex
{

// janela: the main window, before it is shown.
void SaiAoMostrar(QWidget& janela);

} // namespace vex
