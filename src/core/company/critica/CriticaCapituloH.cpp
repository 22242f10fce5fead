// Chapter H: for every state, units or personnel need salaries, and salaries
// need units. Five regional groups, each guarded by its first state's code
// and taking one progress step.
#include "core/common/critica/LinhaRegra.h"
#include "core/common/text/Formata.h"
#include "core/company/critica/LeituraValores.h"
#include "core/company/critica/RegioesCapituloH.h"
#include "core/company/critica/TCriticaVEXCom.h"

namespace vex
{

using namespace Qt::StringLiterals;
using regras::Num;

void TCriticaVEXCom::CriticaCapituloH(DatasetBase& Reg)
{
    RegistradorErros& r = reg();
    regras::GaranteAberto(Reg);
    for (const RegiaoH& regiao : RegioesCapituloH()) {
        if (!ExisteErro(regiao.primeiroCodigo))
            continue;
        for (int k = 0; k < regiao.estados.size(); ++k) {
            const int codigo = regiao.primeiroCodigo + k;
            const int itemN = regiao.itemN + k;
            const int itemS = regiao.itemS + k;
            const double n = Num(Reg, regras::ColunaItem(itemN));
            const double p = Num(Reg, regras::ColunaItem(regiao.itemP + k));
            const bool temSalarios = regras::TemValor(Reg, regras::ColunaItem(itemS));
            const QString focoN = u"dbc00H"_s + regras::ColunaItem(itemN);
            const QString focoS = u"dbc00H"_s + regras::ColunaItem(itemS);
            RegistraLinha(r, codigo,
                { ekCorrija, (n > 0 || p > 0) && !temSalarios,
                    Format(TituloErro(codigo), { QString::number(itemS) }), { focoS } });
            RegistraLinha(r, codigo,
                { ekCorrija, temSalarios && n == 0, Format(TituloErro(codigo), { QString::number(itemN) }),
                    { focoN, focoS } });
        }
        Avanca();
    }
}

} // namespace vex
