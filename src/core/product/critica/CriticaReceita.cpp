// Revenue against the company questionnaire: each unit's net revenue
// (RECLIQ) measured against what the company declared in its own survey,
// the whole company's (V0020) for a single-unit company and the unit's
// (V0197 of its INFUL row) otherwise. All three are confirmable.
#include "core/common/db/uDBUtils.h"
#include "core/common/text/Formata.h"
#include "core/product/critica/ExecucaoPRD.h"

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

// What the revenue rules read of one unit.
struct Receita {
    double V0015 = 0, V0016 = 0, V0020 = 0, V0197 = 0, RECLIQ = 0;
    QString V0098, V0105, ULUNICA;
    // RECLIQ outside [0.95 x v, 1.05 x v].
    bool foraDaFaixa(double v) const { return 0.95 * v > RECLIQ || 1.05 * v < RECLIQ; }
};

struct RegraReceita {
    int codigo;
    std::function<bool(const Receita&)> condicao;
    double Receita::*comparado; // the company-survey value the message shows
};

// clang-format off
const QList<RegraReceita>& tabela()
{
    static const QList<RegraReceita> regras = {
        {31, [](const Receita& r) { return r.V0015 + r.V0016 != 0 && r.V0098 == u"T"_s && r.V0020 != 0 && r.RECLIQ != 0 && r.ULUNICA == u"1"_s && r.V0020 <= r.RECLIQ; }, &Receita::V0020},
        {32, [](const Receita& r) { return r.V0015 + r.V0016 == 0 && r.V0098 == u"T"_s && r.V0020 != 0 && r.RECLIQ != 0 && r.ULUNICA == u"1"_s && r.foraDaFaixa(r.V0020); }, &Receita::V0020},
        {33, [](const Receita& r) { return r.V0105 == u"T"_s && r.V0197 != 0 && r.RECLIQ != 0 && r.ULUNICA == u"0"_s && r.foraDaFaixa(r.V0197); }, &Receita::V0197},
    };
    return regras;
}
// clang-format on

void reabre(Dataset& ds, const QVariantMap& parametros)
{
    ds.fecha();
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        ds.defineParametro(it.key(), it.value());
    ds.abre();
}

} // namespace

void RegrasReceita(ExecucaoPRD& x, Dataset& EcoUl, Dataset& InfUL, Dataset& TCadUlPorUl, Dataset& InfEmpC)
{
    // Without the company survey's tables there is nothing to compare with.
    const QSqlDatabase db = InfEmpC.banco();
    if (!existeTabela(db, u"INFEMPC"_s) || !existeTabela(db, u"INFUL"_s))
        return;
    for (const RegraReceita& r : tabela()) {
        x.regras.insert(r.codigo, [&x, &r, &EcoUl, &InfUL, &TCadUlPorUl, &InfEmpC] {
            x.percorreUnidades([&](const QString& id) {
                const QString sufixo = x.ds.qryCadUl.campo(u"SUFIXOUL"_s).texto();
                reabre(InfEmpC, { { u"pemp"_s, x.empresa }, { u"pano"_s, x.ano } });
                if (InfEmpC.vazio())
                    return;
                reabre(EcoUl, { { u"pemp"_s, x.empresa }, { u"psuf"_s, sufixo } });
                reabre(TCadUlPorUl, { { u"pEmp"_s, x.empresa }, { u"pUL"_s, sufixo } });
                Receita v;
                v.V0015 = InfEmpC.campo(u"V0015"_s).comoFloat();
                v.V0016 = InfEmpC.campo(u"V0016"_s).comoFloat();
                v.V0020 = InfEmpC.campo(u"V0020"_s).comoFloat();
                v.V0098 = InfEmpC.campo(u"V0098"_s).texto().trimmed();
                v.V0105 = InfEmpC.campo(u"V0105"_s).texto().trimmed();
                v.RECLIQ = EcoUl.campo(u"RECLIQ"_s).comoFloat();
                v.ULUNICA = TCadUlPorUl.campo(u"ULUNICA"_s).texto().trimmed();
                if (r.codigo == 33) {
                    reabre(
                        InfUL, { { u"pemp"_s, x.empresa }, { u"pano"_s, x.ano }, { u"pulalt"_s, sufixo } });
                    v.V0197 = InfUL.campo(u"V0197"_s).comoFloat();
                }
                const QString mensagem = x.titulo(r.codigo,
                    { id, FormatFloat(u"#,##0.00"_s, v.RECLIQ), FormatFloat(u"#,##0.00"_s, v.*r.comparado) });
                x.reporta(Tipo::F, r.codigo, r.condicao(v), mensagem, { u"db003RECLIQ"_s });
            });
        });
    }
}

} // namespace vex::prd
