// The table of vexcom's chapter screens.
#include "core/common/base/IPrincipal.h"
#include "core/company/CapitulosVexCom.h"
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
    // The static is built on the first call only, and later calls return the same registry.
    static const RegistroTelas telas = [] {
        RegistroTelas r;
        r.Registra(
            1, [](const ContextoTela& c) -> QWidget* { return new PainelInstrucoes(c.principal.AnoPesq()); });
        r.Registra(3, CriaTela<TmdicCad03A>);
        r.Registra(4, CriaTela<TmdicCad03B>);
        r.Registra(5, CriaTela<TmdicCad004>);
        // Chapters A to F (lines 7 to 23): one row each of the economic table.
        for (const DefTelaEconomica& d : telasEconomicas())
            r.Registra(vexcom::LinhaDoCodigo(QString::fromLatin1(d.id)),
                [&d](const ContextoTela& c) { return criaTelaEconomica(c, d); });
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
