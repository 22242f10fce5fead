// The table of vexcom's chapter screens.
#include "core/common/base/IPrincipal.h"
#include "gui/common/PainelInstrucoes.h"
#include "gui/company/RegistroTelas.h"
#include "gui/company/TmdicJust.h"
#include "gui/company/telas/TelasCadastrais.h"
#include "gui/company/telas/TelasEconomicas.h"
#include "gui/company/telas/TmdicEcoG.h"
#include "gui/company/telas/TmdicObsUL.h"
#include "gui/company/telas/TmdicUL.h"
#include "gui/company/telas/TmdicULI.h"
#include "gui/company/telas/TmdicULJ.h"
#include "gui/company/telas/TmdicULK.h"

namespace vex
{

const RegistroTelas& TelasVexCom()
{
    static const RegistroTelas telas = [] {
        RegistroTelas r;
        r.Registra(
            1, [](const ContextoTela& c) -> QWidget* { return new PainelInstrucoes(c.principal.AnoPesq()); });
        r.Registra(3, CriaTela<TmdicCad03A>);
        r.Registra(4, CriaTela<TmdicCad03B>);
        r.Registra(5, CriaTela<TmdicCad004>);
        r.Registra(7, CriaTela<TmdicEcoA>);
        r.Registra(9, CriaTela<TmdicEcoB1>);
        r.Registra(10, CriaTela<TmdicEcoB2>);
        r.Registra(11, CriaTela<TmdicEcoB3>);
        r.Registra(13, CriaTela<TmdicEcoC1>);
        r.Registra(14, CriaTela<TmdicEcoC2>);
        r.Registra(15, CriaTela<TmdicEcoC3>);
        r.Registra(16, CriaTela<TmdicEcoC4>);
        r.Registra(17, CriaTela<TmdicEcoC5>);
        r.Registra(18, CriaTela<TmdicEcoD>);
        r.Registra(20, CriaTela<TmdicEcoE1>);
        r.Registra(21, CriaTela<TmdicEcoE2>);
        r.Registra(22, CriaTela<TmdicEcoE3>);
        r.Registra(23, CriaTela<TmdicEcoF>);
        r.Registra(24, CriaTmdicEcoG);
        r.Registra(25, CriaTela<TmdicRegH>);
        r.Registra(26, CriaTela<TmdicObs>);
        r.Registra(27, CriaTmdicUL);
        r.Registra(28, CriaTmdicULI);
        r.Registra(29, CriaTmdicULJ);
        r.Registra(30, CriaTmdicULK);
        r.Registra(31, CriaTmdicObsUL);
        r.Registra(32, CriaTmdicJustUL);
        r.Registra(33, CriaTmdicJust);
        return r;
    }();
    return telas;
}

} // namespace vex
