// The table of vexcom's chapter screens.
#include "gui/company/PainelInstrucoes.h"
#include "gui/company/RegistroTelas.h"
#include "core/company/IPrincipal.h"

namespace vex {

const RegistroTelas& TelasVexCom()
{
    static const RegistroTelas telas = [] {
        RegistroTelas r;
        r.Registra(1, [](const ContextoTela& c) -> QWidget* { return new PainelInstrucoes(c.principal.AnoPesq()); });
        return r;
    }();
    return telas;
}

} // namespace vex
