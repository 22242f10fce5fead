/*
 * Chapter H's five regional groups, built once on first call, and the sums of their three columns.
 * SomaCapituloH walks every state of every group and reads the N, P and S items at the group's
 * first item plus the state's index.
 */
#include "core/company/critica/RegioesCapituloH.h"

#include "core/company/critica/LeituraValores.h"

namespace vex
{

using namespace Qt::StringLiterals;

const QList<RegiaoH>& RegioesCapituloH()
{
    // Each group's items run in consecutive blocks. The North's seven states use 107 to 113 for N,
    // 114 to 120 for P and 121 to 127 for S, and 128 starts the Northeast. Codes follow the same
    // way: 80 plus seven states gives 87 for the next group.
    static const QList<RegiaoH> regioes {
        { 80, 107, 114, 121,
            { { u"RO"_s, u"em Rondônia"_s }, { u"AC"_s, u"no Acre"_s }, { u"AM"_s, u"no Amazonas"_s },
                { u"RR"_s, u"em Roraima"_s }, { u"PA"_s, u"no Pará"_s }, { u"AP"_s, u"no Amapá"_s },
                { u"TO"_s, u"no Tocantins"_s } } },
        { 87, 128, 137, 146,
            { { u"MA"_s, u"no Maranhão"_s }, { u"PI"_s, u"no Piauí"_s }, { u"CE"_s, u"no Ceará"_s },
                { u"RN"_s, u"no Rio Grande do Norte"_s }, { u"PB"_s, u"na Paraíba"_s },
                { u"PE"_s, u"em Pernambuco"_s }, { u"AL"_s, u"em Alagoas"_s }, { u"SE"_s, u"em Sergipe"_s },
                { u"BA"_s, u"na Bahia"_s } } },
        { 96, 155, 159, 163,
            { { u"MG"_s, u"em Minas Gerais"_s }, { u"ES"_s, u"no Espírito Santo"_s },
                { u"RJ"_s, u"no Rio de Janeiro"_s }, { u"SP"_s, u"em São Paulo"_s } } },
        { 100, 167, 170, 173,
            { { u"PR"_s, u"no Paraná"_s }, { u"SC"_s, u"em Santa Catarina"_s },
                { u"RS"_s, u"no Rio Grande do Sul"_s } } },
        { 103, 176, 180, 184,
            { { u"MS"_s, u"em Mato Grosso do Sul"_s }, { u"MT"_s, u"em Mato Grosso"_s },
                { u"GO"_s, u"em Goiás"_s }, { u"DF"_s, u"no Distrito Federal"_s } } },
    };
    return regioes;
}

TotaisH SomaCapituloH(const DatasetBase& Reg)
{
    TotaisH t;
    for (const RegiaoH& r : RegioesCapituloH()) {
        for (int k = 0; k < r.estados.size(); ++k) {
            // The state at index k reads item base + k. "AC" (k = 1 in the first group) reads
            // V0108, V0115 and V0122.
            t.N += Reg.campo(regras::ColunaItem(r.itemN + k)).comoFloat();
            t.P += Reg.campo(regras::ColunaItem(r.itemP + k)).comoFloat();
            t.S += Reg.campo(regras::ColunaItem(r.itemS + k)).comoFloat();
        }
    }
    return t;
}

} // namespace vex
