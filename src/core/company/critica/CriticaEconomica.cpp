// Rules of chapters A to G of the company's economic data, in table order.
// Numbers without a value count as 0; texts are trimmed. Ratios are only
// taken over a non-zero divisor, so no rule meets an infinite value.
#include "core/common/critica/LinhaRegra.h"
#include "core/common/text/Formata.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/critica/LeituraRegras.h"
#include "core/company/critica/LeituraValores.h"
#include "core/company/critica/TCriticaVEXCom.h"

namespace vex
{

using namespace Qt::StringLiterals;
using regras::Num;
using regras::Txt;

// Each regra call pairs a rule code with a lambda that builds its rows: kind (ekCorrija,
// ekJustifique or ekConfirme), condition, message and focus fields. Helpers and precomputed values
// are declared before the calls and captured by reference.
void TCriticaVEXCom::CriticaEconomica(DatasetBase& Cad, DatasetBase& Emp)
{
    // Both datasets go through regras::GaranteAberto before any field of either is read.
    regras::GaranteAberto(Cad);
    regras::GaranteAberto(Emp);
    // Plain references, not a structured binding: the rules' lambdas capture
    // them, which C++20 allows but clang 14 does not.
    const AtalhosRegras atalhos = Atalhos(Emp);
    const auto& v = atalhos.v;
    const auto& t = atalhos.t;
    const auto& titulo = atalhos.titulo;
    const auto& formatado = atalhos.formatado;
    const auto& regra = atalhos.regra;

    // sitcad and outFormasLig come from Cad, while v and t read the Emp fields; both are plain
    // texts compared with codes such as "01", "02" and "03".
    const QString sitcad = Txt(Cad, u"SITCAD"_s);
    const QString outFormasLig = Txt(Cad, u"OUTFORMASLIG"_s);
    // Read once and tested as "T", "F" or blank by rules 39, 42, 43 and 47.
    const QString simples = t("V0013");
    const double sm = vexcom::SM;
    // Mean monthly salary in minimum wages: (salaries / 13) / personnel / SM.
    auto salarioMedio
        = [&](double salarios, double pessoal) { return pessoal != 0 ? salarios / 13 / pessoal / sm : 0.0; };
    // Accepted ratios run from 0.8 to 30 inclusive. A zero ratio from salarioMedio falls outside,
    // so callers guard against zero personnel first.
    auto foraDaFaixa = [](double razao) { return razao < 0.8 || razao > 30; };
    // Average personnel equal to the personnel at 31 December divided by 12.
    auto mediaPorDoze = [](double em3112, double media) {
        // Flags when em3112 / 12 lies strictly between media - 1 and media + 1, skipping values 0
        // and 1. E.g. em3112 = 120, media = 10: 10 is within (9, 11), so the rule fires; em3112 =
        // 132 gives 11, which is not below 11, so it does not.
        return em3112 != 0 && em3112 != 1 && media != 0 && media != 1 && media - 1 < em3112 / 12
            && em3112 / 12 < media + 1;
    };

    // Each row flags the missing partner of a count and its salaries; only V0011 requires V0007,
    // not the reverse.
    regra(31, [&]() -> LinhasRegra {
        return {
            { ekCorrija, v("V0009") > 0 && v("V0005") == 0, titulo(31), { u"dbc00AV0005"_s } },
            { ekCorrija, v("V0005") > 0 && v("V0009") == 0,
                u"Capítulo A item 09 - Salários do Pessoal Ligado à Produção requerido. Corrija"_s,
                { u"dbc00AV0009"_s } },
            { ekCorrija, v("V0010") > 0 && v("V0006") == 0,
                u"Capítulo A item 06 - Número médio do Pessoal não Ligado à Produção requerido. Corrija"_s,
                { u"dbc00AV0006"_s } },
            { ekCorrija, v("V0006") > 0 && v("V0010") == 0,
                u"Capítulo A item 10 - Salários do Pessoal não Ligado à Produção requerido. Corrija"_s,
                { u"dbc00AV0010"_s } },
            { ekCorrija, v("V0011") > 0 && v("V0007") == 0,
                u"Capítulo A item 07 - Número médio Pessoal Não-Assalariado requerido. Corrija"_s,
                { u"dbc00AV0007"_s } },
        };
    });
    // Item V0012 may be zero only when outFormasLig is "02".
    regra(34, [&]() -> LinhasRegra {
        return { { ekJustifique, v("V0012") == 0 && outFormasLig != u"02"_s, titulo(34),
            { u"dbc00AV0012"_s } } };
    });
    // Both V0005 and V0009 must be non-zero, so an empty chapter raises nothing even though
    // salarioMedio would return 0.
    regra(35, [&]() -> LinhasRegra {
        const double razao = salarioMedio(v("V0009"), v("V0005"));
        return { { ekJustifique, v("V0005") != 0 && foraDaFaixa(razao) && v("V0009") != 0,
            formatado(35, { razao }), { u"dbc00AV0009"_s } } };
    });
    regra(36, [&]() -> LinhasRegra {
        const double razao = salarioMedio(v("V0010"), v("V0006"));
        return { { ekJustifique, v("V0006") != 0 && foraDaFaixa(razao) && v("V0010") != 0,
            formatado(36, { razao }), { u"dbc00AV0010"_s } } };
    });
    regra(37, [&]() -> LinhasRegra {
        return { { ekCorrija, mediaPorDoze(v("V0001"), v("V0005")), titulo(37), { u"dbc00AV0001"_s } } };
    });
    regra(38, [&]() -> LinhasRegra {
        return { { ekCorrija, mediaPorDoze(v("V0002"), v("V0006")), titulo(38), { u"dbc00AV0002"_s } } };
    });
    // A blank Simples option is always an error, whatever the other values.
    regra(39, [&]() -> LinhasRegra {
        return { { ekCorrija, simples.isEmpty(),
            u"Capítulo B - Opção pelo Sistema Simples Nacional sem preenchimento"_s, { u"dbc0B1V0013"_s } } };
    });
    // The second row requires !outrasReceitas, so at most one row fires. The second is also
    // skipped when outFormasLig is "03".
    regra(40, [&]() -> LinhasRegra {
        const bool outrasReceitas = v("V0014") == 0 && v("V0015") + v("V0016") != 0;
        return {
            { ekCorrija, outrasReceitas, titulo(40),
                { u"dbc0B1V0014"_s, u"dbc0B1V0015"_s, u"dbc0B1V0016"_s } },
            { ekCorrija, !outrasReceitas && v("V0014") == 0 && outFormasLig != u"03"_s, titulo(40),
                { u"dbc0B1V0014"_s } },
        };
    });
    // Computed once, before rules 42 and 43, which capture it by reference.
    const double receitaBruta = v("V0014") + v("V0015") + v("V0016");
    regra(42, [&]() -> LinhasRegra {
        return { { ekJustifique, simples == u"F"_s && receitaBruta != 0 && v("V0018") == 0, titulo(42),
            { u"dbc0B1V0018"_s } } };
    });
    // With "T" only V0019 is needed; with "F" both V0019 and V0019A must be non-zero.
    regra(43, [&]() -> LinhasRegra {
        const bool semImpostos = (simples == u"T"_s && v("V0019") == 0)
            || (simples == u"F"_s && (v("V0019") == 0 || v("V0019A") == 0));
        return { { ekJustifique, receitaBruta != 0 && semImpostos, titulo(43), { u"dbc0B1V0019"_s } } };
    });
    // The three shares must add up to exactly 100, e.g. 50 + 30 + 20.
    regra(44, [&]() -> LinhasRegra {
        return { { ekCorrija, v("V0022") + v("V0023") + v("V0024") != 100, titulo(44),
            { u"dbc0B2V0022"_s } } };
    });
    // V0034 must stay between 6 % and 30 % of V0012. E.g. a12 = 1000 and V0034 = 50: 50 < 60, so
    // it fires and shows 5. With a12 = 0 any non-zero V0034 fires, and the percentage shown is 0.
    regra(47, [&]() -> LinhasRegra {
        const double a12 = v("V0012");
        const double percentual = a12 != 0 ? v("V0034") * 100 / a12 : 0;
        return { { ekJustifique, simples == u"F"_s && (v("V0034") < 0.06 * a12 || v("V0034") > 0.30 * a12),
            formatado(47, { percentual }), { u"dbc0C1V0034"_s } } };
    });
    // Same pattern with a 6 % to 16 % band over both salary items. When salaries and V0035 are
    // both 0, neither bound is crossed.
    regra(48, [&]() -> LinhasRegra {
        const double salarios = v("V0009") + v("V0010");
        const double percentual = salarios != 0 ? v("V0035") * 100 / salarios : 0;
        return { { ekJustifique, v("V0035") < 0.06 * salarios || v("V0035") > 0.16 * salarios,
            formatado(48, { percentual }), { u"dbc0C1V0035"_s } } };
    });
    // E.g. V0040 = 100, V0042 = 0, V0046 = 150 gives consumo = -50, which fires. All three being
    // zero is exempt.
    regra(49, [&]() -> LinhasRegra {
        const double consumo = v("V0040") + v("V0042") - v("V0046");
        return { { ekJustifique, consumo <= 0 && v("V0040") + v("V0042") + v("V0046") != 0,
            formatado(49, { consumo }), { u"dbc0C2V0040"_s } } };
    });
    // Rules 50 to 52 ask for confirmation when a positive total equals exactly its components.
    regra(50, [&]() -> LinhasRegra {
        return { { ekConfirme, v("V0041") > 0 && v("V0041") == v("V0040"), titulo(50),
            { u"dbc0C2V0040"_s } } };
    });
    regra(51, [&]() -> LinhasRegra {
        return { { ekConfirme, v("V0045") > 0 && v("V0045") == v("V0042") + v("V0043") + v("V0044"),
            titulo(51), { u"dbc0C2V0045"_s } } };
    });
    regra(52, [&]() -> LinhasRegra {
        return { { ekConfirme, v("V0049") > 0 && v("V0049") == v("V0046") + v("V0047") + v("V0048"),
            titulo(52), { u"dbc0C2V0049"_s } } };
    });
    // Rules 53 and 55 together tie V0050 + V0051 to V0040: 100 when V0040 is filled, 0 when it is
    // not.
    regra(53, [&]() -> LinhasRegra {
        return { { ekCorrija, v("V0040") != 0 && v("V0050") + v("V0051") != 100, titulo(53),
            { u"dbc0C3V0050"_s, u"dbc0C3V0051"_s } } };
    });
    regra(55, [&]() -> LinhasRegra {
        return { { ekCorrija, v("V0040") == 0 && v("V0050") + v("V0051") != 0, titulo(55),
            { u"dbc0C2V0040"_s, u"dbc0C3V0050"_s, u"dbc0C3V0051"_s } } };
    });
    regra(57, [&]() -> LinhasRegra {
        return { { ekJustifique, sitcad == u"01"_s && v("V0073") == 0, titulo(57), { u"dbc0C5V0073"_s } } };
    });
    // Exactly one of V0074 and V0075 must be positive. Both positive or both zero raises the same
    // message.
    regra(58, [&]() -> LinhasRegra {
        return {
            { ekCorrija, v("V0074") > 0 && v("V0075") > 0, titulo(58), { u"dbc00DV0074"_s } },
            { ekCorrija, v("V0074") == 0 && v("V0075") == 0, titulo(58), { u"dbc00DV0074"_s } },
        };
    });
    // The four fuel items must sum to V0053. Both numbers are formatted with the pattern for the
    // message.
    regra(63, [&]() -> LinhasRegra {
        const double combustiveis = v("V0233") + v("V0234") + v("V0235") + v("V0236");
        const QString formato = u"###,###,###.00"_s;
        return { { ekCorrija, combustiveis != v("V0053"),
            formatado(63, { FormatFloat(formato, combustiveis), FormatFloat(formato, v("V0053")) }),
            { u"dbc0C4V0053"_s } } };
    });
    // Fires when V0098 and V0105 hold the same value and that value is blank, "T" or "F".
    regra(64, [&]() -> LinhasRegra {
        const QString uma = t("V0098");
        const QString varias = t("V0105");
        const bool ambas = uma == varias && (uma.isEmpty() || uma == u"T"_s || uma == u"F"_s);
        return { { ekCorrija, ambas, titulo(64), { u"dbc00GV0098"_s } } };
    });
    // Code 65 applies only to a company with one local unit, in operation.
    regra(65, [&]() -> LinhasRegra {
        // An empty list means no row of this rule is registered.
        if (t("V0098") != u"T"_s || sitcad != u"01"_s)
            return {};
        // p1 to p3 are the product texts (items 99 to 101) and s1 to s3 the matching shares (items
        // 102 to 104).
        const QString p1 = t("V0099"), p2 = t("V0100"), p3 = t("V0101");
        const double s1 = v("V0102"), s2 = v("V0103"), s3 = v("V0104");
        // The share fields are tested with t so that a blank field is told apart from one holding
        // 0.
        const bool tudoVazio = p1.isEmpty() && t("V0102").isEmpty() && p2.isEmpty() && t("V0103").isEmpty()
            && p3.isEmpty() && t("V0104").isEmpty();
        const QString item102 = u"Capítulo G item 102 - Participações percentuais requerido"_s;
        // The last row needs a total above 0 and at most 100, unless no product is named and the
        // total is 0. E.g. 60 + 30 + 20 = 110 fires.
        const double total = s1 + s2 + s3;
        return {
            { ekCorrija, tudoVazio, titulo(65), { u"dbc00GV0099"_s } },
            { ekCorrija, tudoVazio, item102, { u"dbc00GV0102"_s } },
            { ekCorrija, !p1.isEmpty() && s1 == 0, item102, { u"dbc00GV0102"_s } },
            { ekCorrija, p1.isEmpty() && s1 >= 0, titulo(65), { u"dbc00GV0099"_s } },
            { ekCorrija, p1.isEmpty() && s1 == 0, item102, { u"dbc00GV0102"_s } },
            { ekCorrija, !p2.isEmpty() && s2 == 0,
                u"Capítulo G item 103 - Participações percentuais requerido"_s, { u"dbc00GV0103"_s } },
            { ekCorrija, p2.isEmpty() && s2 > 0, u"Capítulo G item 100 - Produto / Serviço requerido"_s,
                { u"dbc00GV0100"_s } },
            { ekCorrija, !p3.isEmpty() && s3 == 0,
                u"Capítulo G item 104 - Participações percentuais requerido"_s, { u"dbc00GV0104"_s } },
            { ekCorrija, p3.isEmpty() && s3 > 0, u"Capítulo G item 101 - Produto / Serviço requerido"_s,
                { u"dbc00GV0101"_s } },
            { ekCorrija,
                (total <= 0 || total > 100) && !(p1.isEmpty() && p2.isEmpty() && p3.isEmpty() && total == 0),
                u"Capítulo G - Total da Soma (G102 + G103 + G104) fora do intervalo de 0 a 100"_s,
                { u"dbc00GV0102"_s } },
        };
    });
    regra(66, [&]() -> LinhasRegra {
        return { { ekConfirme,
            v("V0080") + v("V0085") + v("V0090") == 0 && (sitcad == u"1"_s || sitcad == u"01"_s), titulo(66),
            { u"dbc0E1V0080"_s, u"dbc0E1V0085"_s, u"dbc0E1V0090"_s } } };
    });
    regra(67, [&]() -> LinhasRegra {
        return { { ekCorrija, t("V0105") == u"T"_s && v("V0106") == 0, titulo(67), { u"dbc00GV0106"_s } } };
    });
    // The first four characters of the look-up result must equal CNAE and the fifth must equal
    // DVCNAE. E.g. a result "12345" checks "1234" and "5".
    regra(68, [&]() -> LinhasRegra {
        const QString cnae = t("CNAE");
        const QString comDv = ConsultaCnae(cnae);
        return {
            { ekCorrija, comDv.left(4) != cnae, titulo(68), { u"dbc00GCNAE"_s } },
            { ekCorrija, comDv.mid(4, 1) != t("DVCNAE"), titulo(68) + u". DV não confere"_s,
                { u"dbc00GDVCNAE"_s } },
        };
    });
    // The first row fires when other costs V0071 are at least half of total V0073, exceed
    // 25000000, and no detail line has a value or a description.
    regra(69, [&]() -> LinhasRegra {
        const double outros = v("V0071");
        const double total = v("V0073");
        const bool semDescricao = t("V0226").isEmpty() && t("V0227").isEmpty() && t("V0228").isEmpty();
        // A detail line needs both its description and its value.
        auto linhaIncompleta = [&](const char* descricao, const char* valor) {
            // E.g. description filled with value 0, or value 500 with no description, both fire.
            return (!t(descricao).isEmpty() && v(valor) == 0) || (t(descricao).isEmpty() && v(valor) != 0);
        };
        // %1 takes the detail line number, 1 to 3, in the rows below.
        const QString linha
            = u"Capítulo C5 item 71 - Custos/Despesas discriminados sem valor ou valor sem descrição na "
              u"linha %1. Corrija "_s;
        return {
            { ekCorrija,
                total != 0 && outros / total >= 0.5 && v("V0229") + v("V0230") + v("V0231") == 0
                    && outros > 25000000 && semDescricao,
                titulo(69), { u"dbc0C5V0071"_s } },
            { ekCorrija, linhaIncompleta("V0226", "V0229"), linha.arg(1), { u"dbc0C5V0226"_s } },
            { ekCorrija, linhaIncompleta("V0227", "V0230"), linha.arg(2), { u"dbc0C5V0227"_s } },
            { ekCorrija, linhaIncompleta("V0228", "V0231"), linha.arg(3), { u"dbc0C5V0228"_s } },
        };
    });
    // The three detail values may not exceed item 71.
    regra(70, [&]() -> LinhasRegra {
        return { { ekCorrija, v("V0071") < v("V0229") + v("V0230") + v("V0231"), titulo(70),
            { u"dbc0C5V0071"_s } } };
    });
    // Rules 77 and 78 repeat 35 and 36 over the personnel at 31 December. Salaries are not tested
    // here, so zero salaries with staff give ratio 0 and fire.
    regra(77, [&]() -> LinhasRegra {
        const double razao = salarioMedio(v("V0009"), v("V0001"));
        return { { ekJustifique, v("V0001") != 0 && foraDaFaixa(razao), formatado(77, { razao }),
            { u"dbc00AV0009"_s } } };
    });
    regra(78, [&]() -> LinhasRegra {
        const double razao = salarioMedio(v("V0010"), v("V0002"));
        return { { ekJustifique, v("V0002") != 0 && foraDaFaixa(razao), formatado(78, { razao }),
            { u"dbc00AV0010"_s } } };
    });
    // Answer "1" in V0237 requires at least one of the five sub-items to be non-zero.
    regra(79, [&]() -> LinhasRegra {
        return { { ekCorrija,
            t("V0237") == u"1"_s && v("V237A") == 0 && v("V237B") == 0 && v("V237C") == 0 && v("V237D") == 0
                && v("V237E") == 0,
            titulo(79),
            { u"dbc00FV0237A"_s, u"dbc00FV0237B"_s, u"dbc00FV0237C"_s, u"dbc00FV0237D"_s,
                u"dbc00FV0237E"_s } } };
    });
    // Fires while V0237 is blank; it is registered after 79.
    regra(71, [&]() -> LinhasRegra {
        return { { ekCorrija, t("V0237").isEmpty(), titulo(71), { u"dbc00FV0237"_s } } };
    });
    // 74 and 75 split one situation: the detail lines cover less than 30 % of item 71.
    const double detalhado = v("V0229") + v("V0230") + v("V0231");
    // E.g. V0073 = 1000, V0071 = 400 > 300, detail 100 < 120: rule 74 fires if any detail value is
    // 0, and rule 75 fires if all three are non-zero.
    const bool poucoDetalhado = v("V0071") > 0.3 * v("V0073") && detalhado < 0.3 * v("V0071");
    const QStringList camposDetalhe { u"dbc0C5V0229"_s, u"dbc0C5V0230"_s, u"dbc0C5V0231"_s,
        u"dbc0C5V0071"_s };
    regra(74, [&]() -> LinhasRegra {
        return { { ekCorrija, poucoDetalhado && (v("V0229") == 0 || v("V0230") == 0 || v("V0231") == 0),
            titulo(74), camposDetalhe } };
    });
    regra(75, [&]() -> LinhasRegra {
        return { { ekJustifique, poucoDetalhado && v("V0229") != 0 && v("V0230") != 0 && v("V0231") != 0,
            titulo(75), camposDetalhe } };
    });
    // Rules 107 and 108 fire when either stock pair exceeds ten times the other. E.g. 1100 against
    // 100 fires 107.
    const QStringList camposEstoques { u"dbc0C2V0043"_s, u"dbc0C2V0044"_s, u"dbc0C2V0047"_s,
        u"dbc0C2V0048"_s };
    regra(107, [&]() -> LinhasRegra {
        return { { ekJustifique, v("V0043") + v("V0044") > 10 * (v("V0047") + v("V0048")), titulo(107),
            camposEstoques } };
    });
    regra(108, [&]() -> LinhasRegra {
        return { { ekJustifique, v("V0047") + v("V0048") > 10 * (v("V0043") + v("V0044")), titulo(108),
            camposEstoques } };
    });
}

} // namespace vex
