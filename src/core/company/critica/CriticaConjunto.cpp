// The company as a whole and its totals against its local units and
// chapter H. The units are summed in one walk before the rules, which then
// read like their table. Numbers without a value count as 0.
#include "core/common/critica/LinhaRegra.h"
#include "core/common/db/Dataset.h"
#include "core/common/text/Formata.h"
#include "core/company/critica/CatalogoUnidadesLocais.h"
#include "core/company/critica/LeituraRegras.h"
#include "core/company/critica/LeituraValores.h"
#include "core/company/critica/RegioesCapituloH.h"
#include "core/company/critica/TCriticaVEXCom.h"

#include <cmath>

namespace vex
{

using namespace Qt::StringLiterals;
using regras::Num;
using regras::Txt;

namespace
{

// What the company rules need from its local units.
struct TotaisUL {
    // Number of unit rows walked. The "todas" flags start true, so with zero rows they stay true,
    // which is why rules 140, 141 and 162 also require quantidade > 0.
    int quantidade = 0;
    bool todasNaoProdutivas = true; // every DSC_TIPO_UL "5"
    bool todasParalisadas = true; // every SITCADUL "3" or "4"
    bool algumaEmOperacao = false; // some SITCADUL "1"
    bool algumaComercial = false; // some DSC_TIPO_UL "2"
    bool algumaIndustrial = false; // some DSC_TIPO_UL "1"
    // Items 194 to 204 inclusive, eleven columns. Values that cancel each other out to a sum of 0
    // also count as no data.
    bool todasSemDadosK = true; // every unit's V0194..V0204 sum to 0
    int naoIndustriais = 0; // DSC_TIPO_UL "2", "3" or "4"
    int produtivas = 0; // DSC_TIPO_UL "1" to "4"
    double pessoal = 0; // V0194
    double salarios = 0; // V0195
    double receitas = 0; // V0197 + V0198
    double receitaIndustriais = 0; // V0197 of units of type "1"
    double materiasPrimas = 0; // V0201
    double outrosCustosIndustriais = 0; // V0202
    double custos = 0; // V0201 + V0202 + V0203
    double aquisicoes = 0; // V0204
};

// Walks every row of UL from the first to eof, folding each into one TotaisUL. An empty dataset
// gives the defaults, with quantidade 0. The caller's row is restored afterwards through the
// bookmark, but only when a non-null bookmark was obtained.
TotaisUL SomaUL(DatasetBase& UL)
{
    TotaisUL t;
    regras::GaranteAberto(UL);
    const QVariant marca = UL.marcador();
    auto v = [&](const char* campo) { return Num(UL, QString::fromLatin1(campo)); };
    for (UL.primeiro(); !UL.eof(); UL.proximo()) {
        const QString tipo = Txt(UL, u"DSC_TIPO_UL"_s);
        const QString situacao = Txt(UL, u"SITCADUL"_s);
        ++t.quantidade;
        t.todasNaoProdutivas = t.todasNaoProdutivas && tipo == u"5"_s;
        t.todasParalisadas = t.todasParalisadas && (situacao == u"3"_s || situacao == u"4"_s);
        t.algumaEmOperacao = t.algumaEmOperacao || situacao == u"1"_s;
        t.algumaComercial = t.algumaComercial || tipo == u"2"_s;
        t.algumaIndustrial = t.algumaIndustrial || tipo == u"1"_s;
        // Type "1" is counted as industrial, type "5" as non-productive. Types "2" to "4" are
        // counted both as non-industrial and as productive.
        if (tipo == u"2"_s || tipo == u"3"_s || tipo == u"4"_s)
            ++t.naoIndustriais;
        if (tipo == u"1"_s || tipo == u"2"_s || tipo == u"3"_s || tipo == u"4"_s)
            ++t.produtivas;
        double dadosK = 0;
        for (int item = 194; item <= 204; ++item)
            dadosK += Num(UL, regras::ColunaItem(item));
        t.todasSemDadosK = t.todasSemDadosK && dadosK == 0;
        t.pessoal += v("V0194");
        t.salarios += v("V0195");
        // receitas adds V0197 and V0198 of every unit, while receitaIndustriais takes only V0197
        // and only from type "1" units. Rule 181 compares the latter with the company's V0020.
        t.receitas += v("V0197") + v("V0198");
        if (tipo == u"1"_s)
            t.receitaIndustriais += v("V0197");
        t.materiasPrimas += v("V0201");
        t.outrosCustosIndustriais += v("V0202");
        t.custos += v("V0201") + v("V0202") + v("V0203");
        t.aquisicoes += v("V0204");
    }
    if (!marca.isNull())
        UL.vaiParaMarcador(marca);
    return t;
}

// The CNAE of the head office's row in the local-unit register, read through
// the register query reopened for the company (unit SEDE, check digits
// DVCNPJ); the query's parameters and state are put back afterwards.
QString CnaeRegistroSede(DatasetBase& TCadUl, const DatasetBase& Cad)
{
    // A dataset that is not a Dataset has no parameters to set, so the CNAE is read from whatever
    // row it currently holds.
    auto* registro = dynamic_cast<Dataset*>(&TCadUl);
    try {
        if (!registro) {
            regras::GaranteAberto(TCadUl);
            return Txt(TCadUl, u"CNAE"_s);
        }
        // The open state and the three parameter values are saved first so the query can be put
        // back exactly as the caller left it.
        const bool aberto = registro->ativo();
        const QStringList nomes { u"pemp"_s, u"pul"_s, u"pdvul"_s };
        QVariantList antes;
        for (const QString& n : nomes)
            antes << registro->parametro(n);
        // The query is closed before its parameters change and reopened so that it selects the row
        // for EMPRESA, SEDE and DVCNPJ.
        registro->fecha();
        registro->defineParametro(nomes.at(0), Txt(Cad, u"EMPRESA"_s));
        registro->defineParametro(nomes.at(1), Txt(Cad, u"SEDE"_s));
        registro->defineParametro(nomes.at(2), Txt(Cad, u"DVCNPJ"_s));
        registro->abre();
        const QString cnae = Txt(*registro, u"CNAE"_s);
        registro->fecha();
        // The old parameters are restored while the query is closed, and it is reopened only if it
        // was open on entry.
        for (int i = 0; i < nomes.size(); ++i)
            registro->defineParametro(nomes.at(i), antes.at(i));
        if (aberto)
            registro->abre();
        return cnae;
    } catch (const std::exception&) {
        // The register is no reference table: unreadable, it gives no CNAE.
        return {};
    }
}

} // namespace

void TCriticaVEXCom::CriticaConjunto(
    DatasetBase& Cad, DatasetBase& UL, DatasetBase& Emp, DatasetBase& Reg, DatasetBase& TCadUl)
{
    // UL is opened inside SomaUL, and TCadUl is touched only when a rule asks for the head
    // office's CNAE.
    regras::GaranteAberto(Cad);
    regras::GaranteAberto(Emp);
    regras::GaranteAberto(Reg);
    // Plain references, not a structured binding: the rules' lambdas capture
    // them, which C++20 allows but clang 14 does not.
    const AtalhosRegras atalhos = Atalhos(Emp);
    // v reads a field of Emp as a number and t as text. Each regra call receives a code and a
    // lambda returning rows of kind, condition, message and focus fields, and an empty list
    // reports nothing.
    const auto& v = atalhos.v;
    const auto& t = atalhos.t;
    const auto& titulo = atalhos.titulo;
    const auto& formatado = atalhos.formatado;
    const auto& regra = atalhos.regra;

    // Both sums are taken once, before any rule, so every lambda reads the same totals.
    const TotaisUL ul = SomaUL(UL);
    const TotaisH h = SomaCapituloH(Reg);
    const QString sitcad = Txt(Cad, u"SITCAD"_s);
    const QString outFormasLig = Txt(Cad, u"OUTFORMASLIG"_s);
    const QString simples = t("V0013");
    // V0105 is read here as a boolean, while rules 162 and 163 compare its text with "T", 162
    // after uppercasing and 163 as stored.
    const bool variasUL = Emp.campo(u"V0105"_s).comoBooleano();
    bool cnaeLido = false;
    QString cnaeSede;
    // The register is queried at most once and only on demand: by 149 when Emp has no CNAE, and by
    // 179 only after its other conditions hold, thanks to short-circuit evaluation.
    auto cnaeDaSede = [&] {
        if (!cnaeLido) {
            cnaeSede = CnaeRegistroSede(TCadUl, Cad);
            cnaeLido = true;
        }
        return cnaeSede;
    };

    // Calculated profit: revenues less costs; its tolerance band depends on the gross revenue.
    const double receitas = v("V0020") + v("V0032");
    const double custos = v("V0039") + (v("V0040") + v("V0042") - v("V0046")) + (v("V0043") - v("V0047"))
        + (v("V0044") - v("V0048")) + (v("V0041") + v("V0045") - v("V0049")) + v("V0058") + v("V0073");
    const double lucro = receitas - custos;
    const double receitaBruta = v("V0014") + v("V0015") + v("V0016") + v("V0032");
    // Tolerance band: above 78000 of gross revenue, the computed result must fall within 0.8 to
    // 1.2 times the stated one. Otherwise, within the wider 0.7 to 1.3.
    const double baixo = receitaBruta > 78000 ? 0.8 : 0.7;
    const double alto = receitaBruta > 78000 ? 1.2 : 1.3;
    const double consumoMateriasPrimas = v("V0040") + v("V0042") - v("V0046");
    const double custoRevenda = v("V0041") + v("V0045") - v("V0049");
    // A stated result counts when positive or stored as exactly 0.
    auto informado = [&](const char* campo) { return v(campo) > 0 || t(campo) == u"0"_s; };

    // Fires when every existing unit is non-productive (type "5") although V0105 declares several
    // units.
    regra(140, [&]() -> LinhasRegra {
        return { { ekCorrija, ul.quantidade > 0 && ul.todasNaoProdutivas && variasUL, titulo(140),
            { u"dbcULIDSC_TIPO_UL"_s } } };
    });
    regra(141, [&]() -> LinhasRegra {
        return { { ekCorrija, ul.quantidade > 0 && sitcad == u"01"_s && ul.todasParalisadas, titulo(141),
            { u"dbcULISITCADUL"_s } } };
    });
    regra(142, [&]() -> LinhasRegra {
        return { { ekCorrija, variasUL && (sitcad == u"03"_s || sitcad == u"04"_s) && ul.algumaEmOperacao,
            titulo(142), { u"dbcULISITCADUL"_s } } };
    });
    // Structural change "06" or another form of link "01" to "03" requires a general remark in
    // Reg.
    regra(17, [&]() -> LinhasRegra {
        const bool mudanca = Txt(Cad, u"MUDESTR"_s) == u"06"_s || outFormasLig == u"01"_s
            || outFormasLig == u"02"_s || outFormasLig == u"03"_s;
        return { { ekJustifique, mudanca && Txt(Reg, u"OBSGERAL"_s).isEmpty(), titulo(17),
            { u"dbc004MUDESTR"_s } } };
    });
    const double salariosA = v("V0009") + v("V0010");
    regra(143, [&]() -> LinhasRegra {
        return { { ekCorrija, salariosA != 0 && simples == u"F"_s && (v("V0034") == 0 || v("V0035") == 0),
            titulo(143), { u"dbc0C1V0034"_s } } };
    });
    regra(144, [&]() -> LinhasRegra {
        return { { ekJustifique, salariosA != 0 && v("V0035") == 0 && simples == u"T"_s, titulo(144),
            { u"dbc0C1V0035"_s } } };
    });
    regra(145, [&]() -> LinhasRegra {
        return { { ekConfirme, !t("V0034").isEmpty() && v("V0034") != 0 && simples == u"T"_s, titulo(145),
            { u"dbc0C1V0034"_s } } };
    });
    regra(146, [&]() -> LinhasRegra {
        return { { ekJustifique, (v("V0210") == 0 || v("V210A") == 0) && simples == u"F"_s, titulo(146),
            { u"dbc0E3V0210"_s, u"dbc0E3V210A"_s } } };
    });
    // The three rows are mutually exclusive: both conditions, only the first, or only the second.
    // So at most one message is reported.
    regra(147, [&]() -> LinhasRegra {
        const double imobilizado = v("V210A");
        const bool maiorQueTotal = imobilizado != 0 && imobilizado >= v("V0210");
        const bool menorQueAquisicoes = imobilizado != 0 && v("V0080") > imobilizado;
        return {
            { ekJustifique, maiorQueTotal && menorQueAquisicoes,
                u"Empresa com Ativo Imobilizado maior ou igual ao Ativo Total e menor que o total das "
                u"Aquisições. Corrija "
                u"ou justifique."_s,
                { u"dbc0E3V210A"_s, u"dbc0E3V0210"_s, u"dbc0E1V0080"_s } },
            { ekJustifique, maiorQueTotal && !menorQueAquisicoes,
                u"Empresa com Ativo Imobilizado maior ou igual ao Ativo Total"_s,
                { u"dbc0E3V210A"_s, u"dbc0E3V0210"_s } },
            { ekJustifique, menorQueAquisicoes && !maiorQueTotal,
                u"Empresa com Ativo Imobilizado menor que o total das Aquisições"_s,
                { u"dbc0E3V210A"_s, u"dbc0E1V0080"_s } },
        };
    });
    regra(148, [&]() -> LinhasRegra {
        return { { ekJustifique, sitcad == u"01"_s && v("V0009") == 0 && v("V0056") == 0, titulo(148),
            { u"dbc00AV0009"_s } } };
    });
    // Applies only to an active company with V0040 at 0. The CNAE comes from Emp, falling back to
    // the head office's register. For example, a CNAE starting "07" matches a prefix and reports
    // nothing, while an empty CNAE never matches and fires.
    regra(149, [&]() -> LinhasRegra {
        if (sitcad != u"01"_s || v("V0040") != 0)
            return {};
        QString cnae = t("CNAE");
        if (cnae.isEmpty())
            cnae = cnaeDaSede();
        bool extrativa = false;
        for (const char* prefixo : { "05", "06", "07", "08", "09", "33" })
            extrativa = extrativa || cnae.startsWith(QLatin1String(prefixo));
        return { { ekJustifique, !extrativa, titulo(149), { u"dbc0C2V0040"_s } } };
    });
    regra(150, [&]() -> LinhasRegra {
        return { { ekJustifique,
            sitcad == u"01"_s && v("V0053") == 0 && v("V0054") == 0 && v("V0055") == 0 && v("V0056") == 0
                && v("V0057") == 0,
            titulo(150), { u"dbc0C4V0053"_s } } };
    });
    regra(151, [&]() -> LinhasRegra {
        return { { ekJustifique, v("V0015") != 0 && custoRevenda == 0, titulo(151), { u"dbc0C2V0041"_s } } };
    });
    regra(152, [&]() -> LinhasRegra {
        return { { ekJustifique, v("V0041") + v("V0045") + v("V0049") != 0 && v("V0015") <= custoRevenda,
            titulo(152), { u"dbc0C2V0041"_s } } };
    });
    regra(153, [&]() -> LinhasRegra {
        return { { ekJustifique, v("V0032") > 1.2 * v("V0020"), formatado(153, { v("V0032"), v("V0020") }),
            { u"dbc0B3V0032"_s, u"dbc0B1V0020"_s } } };
    });
    regra(154, [&]() -> LinhasRegra {
        return { { ekJustifique, custoRevenda < 0, titulo(154), { u"dbc0C2V0041"_s } } };
    });
    // Example: gross revenue 100000 gives the band 0.8 to 1.2. With a stated profit of 100 and a
    // computed profit of 120, the strict test 120 < 120 fails, so the rule fires.
    regra(155, [&]() -> LinhasRegra {
        const double lucroInformado = v("V0074");
        return { { ekJustifique,
            lucro >= 0 && informado("V0074")
                && !(baixo * lucroInformado < lucro && lucro < alto * lucroInformado),
            formatado(155, { lucro, lucroInformado }), { u"dbc00DV0074"_s } } };
    });
    // The loss is stated as a positive V0075 and mirrored against a negative profit. For example,
    // with V0075 50 and gross revenue 50000, the profit must lie strictly between -65 and -35.
    regra(156, [&]() -> LinhasRegra {
        const double prejuizoInformado = v("V0075");
        return { { ekJustifique,
            lucro <= 0 && informado("V0075")
                && !(-alto * prejuizoInformado < lucro && lucro < -baixo * prejuizoInformado),
            formatado(156, { lucro, prejuizoInformado }), { u"dbc00DV0075"_s } } };
    });
    regra(157, [&]() -> LinhasRegra {
        const double todasReceitas = v("V0014") + v("V0015") + v("V0016") + v("V0032");
        return { { ekJustifique, v("V0074") > todasReceitas, formatado(157, { v("V0074"), todasReceitas }),
            { u"dbc00DV0074"_s } } };
    });
    regra(158, [&]() -> LinhasRegra {
        const double todosCustos
            = v("V0039") + v("V0058") + v("V0073") + consumoMateriasPrimas + custoRevenda;
        return { { ekJustifique, v("V0075") != 0 && v("V0075") > todosCustos,
            formatado(158, { v("V0075"), todosCustos }), { u"dbc00DV0075"_s } } };
    });
    // 159 and 160 catch a sign mismatch: a computed profit with only a loss stated, or the
    // reverse.
    regra(159, [&]() -> LinhasRegra {
        return { { ekJustifique, receitas > custos && v("V0074") == 0 && v("V0075") != 0,
            formatado(159, { lucro, v("V0075") }), { u"dbc00DV0075"_s } } };
    });
    regra(160, [&]() -> LinhasRegra {
        return { { ekJustifique, receitas < custos && v("V0075") == 0 && v("V0074") != 0,
            formatado(160, { lucro, v("V0074") }), { u"dbc00DV0074"_s } } };
    });
    // Total staff and salaries are the units plus chapter H. The rule fires when V0002 or V0010 is
    // 0 and V0001 or V0009 equals either the full total or the units-only total.
    regra(161, [&]() -> LinhasRegra {
        const double pessoal = ul.pessoal + h.P;
        const double salarios = ul.salarios + h.S;
        const bool soLigadoPessoal
            = v("V0002") == 0 && pessoal > 0 && (v("V0001") == pessoal || v("V0001") == ul.pessoal);
        const bool soLigadoSalarios
            = v("V0010") == 0 && salarios > 0 && (v("V0009") == salarios || v("V0009") == ul.salarios);
        return { { ekJustifique, variasUL && ul.naoIndustriais > 0 && (soLigadoPessoal || soLigadoSalarios),
            titulo(161), { u"dbc00AV0002"_s } } };
    });
    regra(162, [&]() -> LinhasRegra {
        return { { ekCorrija, t("V0105").toUpper() == u"T"_s && ul.quantidade > 0 && ul.todasSemDadosK,
            titulo(162), { u"dbcULKV0194"_s } } };
    });
    regra(163, [&]() -> LinhasRegra {
        return { { ekCorrija, t("V0105") == u"T"_s && ul.quantidade == 0, titulo(163),
            { u"dbc00GV0105"_s } } };
    });
    // The units-against-company sums (167 to 173) judge units that exist: a
    // company without unit rows gets 163, and 165/166 still weigh A4 and A12
    // against chapter H.
    const bool comUnidades = variasUL && ul.quantidade > 0;
    // Applies whenever V0105 declares several units, even with no unit rows, in which case only
    // chapter H makes up the sum.
    regra(165, [&]() -> LinhasRegra {
        const double soma = ul.pessoal + h.P;
        return { { ekCorrija, variasUL && v("V0004") != soma, formatado(165, { v("V0004"), soma }),
            { u"dbc00AV0004"_s } } };
    });
    regra(166, [&]() -> LinhasRegra {
        const double soma = ul.salarios + h.S;
        return { { ekCorrija, variasUL && v("V0012") != soma, formatado(166, { v("V0012"), soma }),
            { u"dbc00AV0012"_s } } };
    });
    regra(167, [&]() -> LinhasRegra {
        return { { ekCorrija, comUnidades && ul.receitas > v("V0020"),
            formatado(167, { ul.receitas, v("V0020") }), { u"dbc0B1V0020"_s } } };
    });
    regra(168, [&]() -> LinhasRegra {
        return { { ekJustifique, comUnidades && ul.outrosCustosIndustriais > v("V0058"),
            formatado(168, { ul.outrosCustosIndustriais, v("V0058") }), { u"dbc0C4V0058"_s } } };
    });
    // The company's cost base is built from its net cost groups less the V0067 to V0072 and V0033
    // deductions before being compared with the units' V0201 to V0203.
    regra(169, [&]() -> LinhasRegra {
        const double empresa = v("V0058") + (v("V0073") - v("V0067") - v("V0068") - v("V0069") - v("V0072"))
            + consumoMateriasPrimas + custoRevenda + (v("V0039") - v("V0033"));
        return { { ekConfirme, comUnidades && ul.custos > empresa, formatado(169, { ul.custos, empresa }),
            { u"dbc0C1V0033"_s } } };
    });
    regra(170, [&]() -> LinhasRegra {
        const double empresa = v("V0080") + v("V0085") + v("V0090");
        return { { ekCorrija, comUnidades && ul.aquisicoes > empresa,
            formatado(170, { ul.aquisicoes, empresa }), { u"dbcULKV0204"_s } } };
    });
    // A zero gross revenue returns no rows, which avoids the division. Example: V0020 1000, V0014
    // 300 and a gross revenue of 600 contribute 500 to a. Rounding applies only to the message,
    // and the comparison uses the unrounded values.
    regra(171, [&]() -> LinhasRegra {
        const double bruta = v("V0014") + v("V0015") + v("V0016");
        if (bruta == 0)
            return {};
        const double a = v("V0020") * v("V0014") / bruta + v("V0047") + v("V0048") - v("V0043") - v("V0044")
            + v("V0085") - v("V0081");
        const double b = consumoMateriasPrimas + v("V0058");
        return { { ekJustifique, a < b, formatado(171, { std::round(a), std::round(b) }),
            { u"dbc0B1V0015"_s } } };
    });
    regra(172, [&]() -> LinhasRegra {
        return { { ekJustifique, comUnidades && ul.materiasPrimas < consumoMateriasPrimas,
            formatado(172, { ul.materiasPrimas, consumoMateriasPrimas }), { u"dbcULKV0201"_s } } };
    });
    regra(173, [&]() -> LinhasRegra {
        return { { ekJustifique, comUnidades && ul.outrosCustosIndustriais < v("V0058"),
            formatado(173, { ul.outrosCustosIndustriais, v("V0058") }), { u"dbcULKV0202"_s } } };
    });
    regra(174, [&]() -> LinhasRegra {
        return { { ekJustifique,
            sitcad == u"01"_s && outFormasLig != u"02"_s && v("V0001") == 0 && v("V0002") == 0, titulo(174),
            { u"dbc00AV0001"_s, u"dbc00AV0002"_s } } };
    });
    regra(175, [&]() -> LinhasRegra {
        return { { ekJustifique, sitcad == u"04"_s && v("V0004") != 0, titulo(175), { u"dbc00AV0004"_s } } };
    });
    regra(177, [&]() -> LinhasRegra {
        return { { ekJustifique, v("V0012") > v("V0020"), titulo(177),
            { u"dbc00AV0012"_s, u"dbc0B1V0020"_s } } };
    });
    // Gross sales less V0017 are checked against kLimiteSimplesNacional only for a company stored
    // as "T" in V0013.
    regra(178, [&]() -> LinhasRegra {
        return { { ekJustifique,
            simples == u"T"_s && v("V0014") + v("V0015") + v("V0016") - v("V0017") > kLimiteSimplesNacional,
            titulo(178),
            { u"dbc0B1V0013"_s, u"dbc0B1V0014"_s, u"dbc0B1V0015"_s, u"dbc0B1V0016"_s, u"dbc0B1V0017"_s } } };
    });
    regra(179, [&]() -> LinhasRegra {
        const bool revendaMenor = v("V0015") != 0 && v("V0014") >= v("V0015");
        return { { ekConfirme, ul.algumaComercial && revendaMenor && cnaeDaSede().startsWith(u"14"_s),
            titulo(179), { u"dbc0B1V0015"_s } } };
    });
    regra(180, [&]() -> LinhasRegra {
        return { { ekJustifique, ul.algumaComercial && v("V0015") != 0 && v("V0014") < v("V0015"),
            titulo(180), { u"dbc0B1V0014"_s, u"dbc0B1V0015"_s } } };
    });
    // Compares V0020 with the industrial units' V0197 by exact equality, and only when V0015 or
    // V0016 adds something.
    regra(181, [&]() -> LinhasRegra {
        return { { ekCorrija, v("V0015") + v("V0016") > 0 && v("V0020") == ul.receitaIndustriais, titulo(181),
            { u"dbc0B1V0015"_s, u"dbc0B1V0016"_s, u"dbc0B1V0020"_s } } };
    });
    // The declared count V0106 must equal the productive units (types "1" to "4") plus chapter H's
    // N.
    regra(182, [&]() -> LinhasRegra {
        return { { ekCorrija, variasUL && v("V0106") != ul.produtivas + h.N, titulo(182),
            { u"dbc00GV0106"_s } } };
    });
    regra(183, [&]() -> LinhasRegra {
        return { { ekJustifique,
            sitcad == u"01"_s && outFormasLig != u"02"_s && v("V0001") == 0 && v("V0005") == 0, titulo(183),
            { u"dbc00AV0001"_s, u"dbc00AV0005"_s, u"dbc004SITCAD"_s } } };
    });
    // With several units declared but no unit rows, this also fires, because algumaIndustrial
    // starts false.
    regra(187, [&]() -> LinhasRegra {
        return { { ekJustifique, variasUL && !ul.algumaIndustrial, titulo(187), { u"dbc00GV0106"_s } } };
    });
}

} // namespace vex
