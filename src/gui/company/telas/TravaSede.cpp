/*
 * Picks how the head-office lock reaches principal's window: the program's main window is tried
 * before any other ITravaSede, and each lambda keeps only a raw pointer, so principal must outlive
 * it.
 */
#include "gui/company/telas/TravaSede.h"

#include "gui/company/TfrmVexInfC.h"

namespace vex
{

std::function<void(bool)> TravaSedeDe(IPrincipal& principal)
{
    if (auto* janela = dynamic_cast<TfrmVexInfC*>(&principal))
        return [janela](bool b) {
            if (b)
                janela->Bloqueia(true);
            else
                janela->Desbloqueia();
        };
    if (auto* trava = dynamic_cast<ITravaSede*>(&principal))
        return [trava](bool b) {
            if (b)
                trava->Bloqueia(true);
            else
                trava->Desbloqueia();
        };
    return [](bool) {};
}

} // namespace vex
