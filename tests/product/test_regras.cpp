// The product check's rules, one table of cases per rule group: each case is
// a small change to the clean questionnaire, with the codes it must list and
// those it must not (the boundaries on the other side of each condition).
#include "QuestionarioProduto.h"

using namespace vextest;

namespace
{

// Fixture that runs tables of CasoRegra, one table per rule group.
class Regras : public QuestionarioProduto
{
protected:
    // For each case: restores the clean questionnaire, runs the case's commands, then runs the
    // check. The check must finish, every expected code must be listed and no absent code may
    // appear. A failure prints all captions from that run.
    void roda(const QList<CasoRegra>& casos)
    {
        for (const CasoRegra& c : casos) {
            SCOPED_TRACE(c.nome);
            reinicia();
            // Commands run in order, so a later command can overwrite what an earlier one set.
            sql(c.comandos);
            const QStringList legendas = verifica();
            EXPECT_TRUE(m_concluida);
            for (int e : c.esperados)
                EXPECT_TRUE(codigos().contains(e))
                    << "falta " << e << ": " << legendas.join('\n').toStdString();
            for (int a : c.ausentes)
                EXPECT_FALSE(codigos().contains(a))
                    << "sobra " << a << ": " << legendas.join('\n').toStdString();
        }
    }
};

// Line n (1..) of unit 0001 for the unit tables: a coded gum line worth v.
QString linhaGoma(int n, double v, const QString& cod = QStringLiteral("1093.2100"))
{
    // The code is the first five characters of cod plus n padded to four digits: n = 3 with
    // "1093.2100" gives "1093.0003". Both quantities are 1 + n, and the value is v.
    return QStringLiteral(
        "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, "
        "unidmedalt, qtdeprod, qtdevend, totprodvend) values ('2023', '11222333', '0001', '81', "
        "'%1', 'Produto %2', 't', 't', %3, %4, %5)")
        .arg(cod.left(5) + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')))
        .arg(n)
        .arg(1 + n)
        .arg(1 + n)
        .arg(v);
}

// Replaces every line of the unit with quantas lines whose values add up to total. The first line
// gets total − (quantas − 1) and each other line gets 1. For example, 19 lines for 699 gives 681 +
// 18 × 1 = 699. With comCodigo9, the codes become 9999.0001, 9999.0002, and so on.
QStringList linhas(int quantas, double total, bool comCodigo9 = false)
{
    QStringList r { "delete from infprodul" };
    for (int i = 1; i <= quantas; ++i)
        r << linhaGoma(
            i, i == 1 ? total - (quantas - 1) : 1, comCodigo9 ? QStringLiteral("9999.0000") : "1093.2100");
    return r;
}

} // namespace

// The unedited fixture data raises no code. The list still shows one row, which carries the
// no-error text.
TEST_F(Regras, CleanQuestionnaireListsNothing)
{
    verifica();
    EXPECT_TRUE(m_concluida);
    EXPECT_TRUE(m_lista.vazio()) << m_lista.legendas().join('\n').toStdString();
    EXPECT_FALSE(m_pendencias->errosEncontrados());
    EXPECT_EQ(m_lista.quantidade(), 0);
    EXPECT_EQ(m_lista.rowCount(), 1); // the single "Nenhum Erro Encontrado!" line
    EXPECT_EQ(m_lista.data(m_lista.index(0)).toString(), vex::kNenhumErroEncontrado);
}

// Each case pairs a condition with its neighbours on the other side. Situation 04 dated 2022
// raises 517, but dated 2023 it raises nothing. A year of 2024 or "20a3" raises 523. Link fields
// holding only blanks count as no link, so they raise neither 527 nor 528. A register unit with
// tipoul '1' and no questionnaire row raises 507, but with tipoul '0' it does not.
TEST_F(Regras, CompanyRules)
{
    // clang-format off
    roda({
        {"no unit row", {"delete from infcadul"}, {0}, {}},
        {"no company name", {"update infcademp set razao = '  '"}, {1}, {}},
        {"respondent's telephone missing", {"update infcademp set telresp = null"}, {27}, {28}},
        {"no e-mail", {"update infcademp set emailresp = null"}, {28}, {35}},
        {"bad e-mail", {"update infcademp set emailresp = 'maria@'"}, {35}, {28}},
        {"no web address", {"update infcademp set site = ''"}, {29}, {}},
        {"no situation", {"update infcademp set sitcad = null"}, {515}, {516, 519}},
        {"paralysed without date", {"update infcademp set sitcad = '03'"}, {516}, {517}},
        {"extinct in an earlier year", {"update infcademp set sitcad = '04', datmes = '05', datano = '2022'"}, {517}, {516, 523}},
        {"extinct in the survey year", {"update infcademp set sitcad = '04', datmes = '05', datano = '2023'"}, {}, {516, 517, 523}},
        {"structural change without date", {"update infcademp set mudestr = '02', raizlig1 = '22333444', suflig1 = '0001', dvlig1 = '81'"}, {518}, {520, 529}},
        {"in operation, no change, with a date", {"update infcademp set datmes = '03'"}, {519}, {516, 518}},
        {"change without linked CNPJ", {"update infcademp set outformaslig = '01', obsgeral = 'grupo'"}, {520}, {522, 529}},
        {"change 06 without remarks", {"update infcademp set mudestr = '06', datmes = '01', datano = '2023', raizlig1 = '22333444', suflig1 = '0001', dvlig1 = '81'"}, {522}, {520}},
        {"occurrence year after the survey year", {"update infcademp set sitcad = '02', datmes = '01', datano = '2024'"}, {523}, {517}},
        {"occurrence year that is no number", {"update infcademp set sitcad = '02', datmes = '01', datano = '20a3'"}, {523}, {}},
        {"invalid linked CNPJ 2", {"update infcademp set mudestr = '01', datmes = '01', datano = '2023', raizlig1 = '22333444', suflig1 = '0001', dvlig1 = '81', raizlig2 = '22333444', suflig2 = '0001', dvlig2 = '82'"}, {525}, {524, 526, 527}},
        {"link 2 without link 1", {"update infcademp set mudestr = '01', datmes = '01', datano = '2023', raizlig2 = '22333444', suflig2 = '0001', dvlig2 = '81'"}, {527}, {525}},
        // Blanks an import leaves in an empty link are no link.
        {"blank link 2 without link 1", {"update infcademp set raizlig2 = '   ', suflig2 = ' ', dvlig2 = ' '"}, {}, {527, 528, 529}},
        {"link 3 without link 2", {"update infcademp set mudestr = '01', datmes = '01', datano = '2023', raizlig1 = '22333444', suflig1 = '0001', dvlig1 = '81', raizlig3 = '22333444', suflig3 = '0002', dvlig3 = '62'"}, {528}, {527}},
        {"blank link 3", {"update infcademp set raizlig3 = '  '"}, {}, {528, 529}},
        {"linked CNPJ without change", {"update infcademp set raizlig1 = '22333444', suflig1 = '0001', dvlig1 = '81'"}, {529}, {520}},
        {"register unit without questionnaire row", {"insert into t_cadul (empresa, ul, dvul, tipoul, ulunica) values ('11222333', '0002', '62', '1', '0')"}, {507}, {0}},
        {"non-productive register unit", {"insert into t_cadul (empresa, ul, dvul, tipoul, ulunica) values ('11222333', '0002', '62', '0', '0')"}, {}, {507}},
    });
    // clang-format on
}

TEST_F(Regras, LinkedCnpjEqualToTheQuestionnairesIsListedOncePerLink)
{
    // All three links repeat the questionnaire's own CNPJ 11222333-0001-81.
    sql("update infcademp set mudestr = '01', datmes = '01', datano = '2023', raizlig1 = '11222333', suflig1 "
        "= "
        "'0001', dvlig1 = '81', raizlig2 = '11222333', suflig2 = '0001', dvlig2 = '81', raizlig3 = "
        "'11222333', "
        "suflig3 = '0001', dvlig3 = '81'");
    verifica();
    // One 521 entry per link, each naming its link number in order.
    EXPECT_EQ(legendasDoCodigo(521),
        (QStringList { " 521: CNPJ de Ligação 01 idêntico ao CNPJ do questionário.",
            " 521: CNPJ de Ligação 02 idêntico ao CNPJ do questionário.",
            " 521: CNPJ de Ligação 03 idêntico ao CNPJ do questionário." }));
    // The third entry points at link 3's three fields.
    EXPECT_EQ(m_lista.campos(m_lista.linhasDoCodigo(521).at(2)),
        (QStringList { "db02CRAIZLIG3", "db02CSUFLIG3", "db02CDVLIG3" }));
}

TEST_F(Regras, IncompleteUnitsAreListedOnce)
{
    unidade("0002", "62");
    unidade("0003", "43");
    // Both added units lose their situation.
    sql("update infcadul set sitcadul = null where sufixoul in ('0002', '0003')");
    verifica();
    // 507 appears once for the two incomplete units, while code 6 is listed per unit.
    EXPECT_EQ(vezes(507), 1);
    EXPECT_EQ(vezes(6), 2); // the unit rule lists each unit
}

// Against recliq 1000, a total of 699 over 19 lines is 69.9% and raises 16. With 20 lines rule 16
// is not applied, and 700 is exactly 70%, which is not below. For 506, four lines with only one
// coded (the rest renamed with a leading 9) raise it, while two coded lines do not.
TEST_F(Regras, UnitRules)
{
    // TOTVENDANO against RECLIQ (1000) with fewer than 20 lines: below 70% is listed.
    auto receita = [](double total) {
        // Sets revenue to 1000 and the declared total to the given value, which also equals the
        // sum of the lines that linhas builds.
        return QStringLiteral("update infecoul set recliq = 1000, totvendano = %1").arg(total);
    };
    // clang-format off
    roda({
        {"16: 699 with 19 lines", linhas(19, 699) << receita(699), {16}, {10, 11, 12}},
        {"16: 699 with 20 lines", linhas(20, 699) << receita(699), {}, {16}},
        {"16: 700 with 19 lines", linhas(19, 700) << receita(700), {}, {16}},
        {"506: one line coded of four", linhas(4, 400) << receita(400) << "update infprodul set codprod = '9' || substr(codprod, 2) where codprod <> '1093.0001'", {506}, {30}},
        {"506: two coded of four", linhas(4, 400) << receita(400) << "update infprodul set codprod = '9' || substr(codprod, 2) where codprod not in ('1093.0001', '1093.0002')", {}, {506}},
        {"30: only 9 lines", linhas(2, 400, true) << receita(400) << "update infprodul set codprod = '9999.000' || substr(nproduto, 9)", {30, 506}, {}},
        {"30: a line of another activity", {"update infprodul set codprod = '2222.2010' where codprod = '1093.2040'", "update infprodul set codprod = '3101.2010' where codprod = '1093.2100'"}, {30}, {506}},
        {"30: the register's activity", {"update infprodul set codprod = '2222.2010' where codprod = '1093.2040'", "update infprodul set codprod = '3101.2010' where codprod = '1093.2100'", "update t_cadul set cnae = '31012'"}, {}, {30}},
        {"2: invalid altered CNPJ", {"update infcadul set empresaalt = '11222333', sufixoulalt = '0001', dvulalt = '82'"}, {2}, {3, 4}},
        {"3: altered equal to the unit's", {"update infcadul set empresaalt = '11222333', sufixoulalt = '0001', dvulalt = '81'"}, {3}, {2, 4}},
        {"4: altered CNPJ", {"update infcadul set empresaalt = '22333444', sufixoulalt = '0001', dvulalt = '81'"}, {4}, {2, 3}},
        {"5: no municipality", {"update infcadul set nmunul = ' '"}, {5}, {}},
        {"5: no municipality in situation 05", {"update infcadul set nmunul = null, sitcadul = '05'", "update infecoul set recliq = 0, totvendano = 0", "delete from infprodul"}, {}, {5, 7, 8}},
        {"6: no situation", {"update infcadul set sitcadul = null"}, {6}, {5, 7}},
        {"7: active without lines", {"delete from infprodul", "update infecoul set recliq = 0, totvendano = 0"}, {7}, {10, 506}},
        {"8: situation 07 with revenue", {"update infcadul set sitcadul = '07'"}, {8}, {7}},
        {"10: total differs from the lines", {"update infecoul set totvendano = 3899999"}, {10}, {}},
        {"11: revenue without sales", {"update infecoul set totvendano = 0", "update infprodul set totprodvend = 0"}, {11}, {12}},
        {"12: sales above revenue", {"update infecoul set recliq = 3800000"}, {12}, {11}},
        {"20: nine lines above half of sales without raw materials", {"update infecoul set matprima01 = null", "update infprodul set codprod = '9093.2100' where codprod = '1093.2100'"}, {20}, {}},
        {"20: nine lines below half", {"update infecoul set matprima01 = null", "update infprodul set codprod = '9093.2040' where codprod = '1093.2040'"}, {}, {20}},
    });
    // clang-format on
}

// Captions name the unit as order number plus check digits, such as 0002-62.
TEST_F(Regras, UnitCaptionsNameTheUnitByItsOrderNumberAndCheckDigits)
{
    unidade("0002", "62");
    sql("update infcadul set empresaalt = '22333444', sufixoulalt = '0001', dvulalt = '81' where sufixoul = "
        "'0002'");
    // The declared total is 3899999, one below the lines' sum of 3900000, which is the figure that
    // 010's caption quotes.
    sql("update infecoul set totvendano = 3899999 where sufixoul = '0001'");
    verifica();
    EXPECT_EQ(legendasDoCodigo(4),
        QStringList {
            " 004: UL: 0002-62 - Alteração do CNPJ sem esclarecimento. Favor retificar ou justificar." });
    EXPECT_EQ(legendasDoCodigo(10),
        QStringList { " 010: UL: 0001-81 - Soma da coluna vendas incompatível com total (soma das linhas =  "
                      "3900000,00) -- Soma automática ." });
    // The entry for code 4 carries unit 0002, check digits 62 and the justify type.
    const int i = m_lista.linhasDoCodigo(4).constFirst();
    EXPECT_EQ(m_lista.entrada(i).ul, "0002");
    EXPECT_EQ(m_lista.entrada(i).dvUl, "62");
    EXPECT_EQ(m_lista.entrada(i).tipo, vex::ekJustifique);
}

TEST_F(Regras, RevenueAgainstTheCompanyQuestionnaire)
{
    // Builds the company's INFEMPC row. The single quotes are applied here, so v0098 and v0105 are
    // passed bare, such as "T".
    auto empresa = [](double v15, double v16, double v20, const char* v0098 = "T", const char* v0105 = "F") {
        return QStringLiteral(
            "insert into infempc (anopesq, empresa, v0015, v0016, v0020, v0098, v0105) values "
            "('2023', '11222333', %1, %2, %3, '%4', '%5')")
            .arg(v15)
            .arg(v16)
            .arg(v20)
            .arg(QLatin1String(v0098), QLatin1String(v0105));
    };
    auto receita
        = [](double r) { return QStringLiteral("update infecoul set recliq = %1, totvendano = %1").arg(r); };
    // Leaves 1093.2100 as the only line. vendas sets it to the revenue, so the total, the sum and
    // recliq all agree.
    const QString umaLinha = "delete from infprodul where codprod = '1093.2040'";
    auto vendas = [](double r) { return QStringLiteral("update infprodul set totprodvend = %1").arg(r); };
    QList<CasoRegra> casos;
    // Against the company's 1000, 949 and 1051 are more than 5% off and raise 32. In the next
    // loop, 950 and 1050 sit exactly on the 5% edge and do not.
    for (double r : { 949.0, 1051.0 })
        casos.append(
            { "32 outside 5%", { empresa(0, 0, 1000), receita(r), umaLinha, vendas(r) }, { 32 }, { 31 } });
    for (double r : { 950.0, 1050.0 })
        casos.append(
            { "32 at the edge", { empresa(0, 0, 1000), receita(r), umaLinha, vendas(r) }, {}, { 32 } });
    // With v0015 nonzero, a revenue equal to the company's 1000 raises 31, but 999 does not.
    casos.append({ "31 with resale revenue", { empresa(100, 0, 1000), receita(1000), umaLinha, vendas(1000) },
        { 31 }, { 32 } });
    casos.append({ "31 below the company's revenue",
        { empresa(100, 0, 1000), receita(999), umaLinha, vendas(999) }, {}, { 31 } });
    // Setting ulunica to '0' makes the company one of several units, which leaves 32 out.
    casos.append({ "several units: 32 is not for them",
        { empresa(0, 0, 1000), receita(900), umaLinha, vendas(900), "update t_cadul set ulunica = '0'" }, {},
        { 31, 32, 33 } });
    // With v0098 F and v0105 T, the unit's 900 is compared with its inful row's v0197 of 1000 and
    // raises 33.
    casos.append({ "33: the unit against its company-survey row",
        { empresa(0, 0, 1000, "F", "T"), receita(900), umaLinha, vendas(900),
            "update t_cadul set ulunica = '0'",
            "insert into inful (anopesq, empresa, ulalt, dvulalt, v0197) values ('2023', '11222333', '0001', "
            "'81', 1000)" },
        { 33 }, { 31, 32 } });
    casos.append({ "none without the company's INFEMPC row", { receita(900), umaLinha, vendas(900) }, {},
        { 31, 32, 33 } });
    roda(casos);

    // Runs 949 against 1000 again to check the caption's currency format.
    reinicia();
    sql({ empresa(0, 0, 1000), receita(949), umaLinha, vendas(949) });
    verifica();
    EXPECT_EQ(legendasDoCodigo(32),
        QStringList { " 032: UL: 0001-81 - A receita líquida declarada na VEX Produto (R$ 949,00) diverge da "
                      "receita líquida declarada na VEX Empresa (R$ 1.000,00). Confirme ou Retifique.." });
}

// Rule cases for a single line. Names give the boundary: QP 1001 against QV 100 raises 500, and
// 1000 does not. QP 9 raises 501, and 10 does not. A value of 101 above the price of 1 raises 503,
// and 100 does not. QP 1.4 raises 36, and 1.5 does not.
TEST_F(Regras, ProductLineRules)
{
    // One line of unit 0001 replaced by the values given (the other line stays clean).
    auto uma = [](const QString& atribuicoes) {
        // Removes 1093.2040 and sets revenue and total to the line sum before the assignments
        // change the remaining line, 1093.2100.
        return QStringList { "delete from infprodul where codprod = '1093.2040'",
            "update infecoul set totvendano = (select sum(totprodvend) from infprodul), recliq = (select "
            "sum(totprodvend) from infprodul)",
            "update infprodul set " + atribuicoes };
    };
    auto eUma
        = [&uma](const QString& atribuicoes, const QString& depois) {
              // Runs the extra command after the assignments, then sets revenue and total to the
              // line sum once more.
              return uma(atribuicoes)
                  << depois
                  << "update infecoul set totvendano = (select sum(totprodvend) from infprodul), "
                     "recliq = (select sum(totprodvend) from infprodul)";
          };
    // Sets 1093.2100's reference average price to 1, so with QV 1 a value of 101 lies above it.
    const QString preco1 = "update infprecomedio set valprecomedio = 1 where codprod = '1093.2100'";
    // clang-format off
    roda({
        {"500 at QP 1001", uma("qtdeprod = 1001, qtdevend = 100, totprodvend = 2540000"), {500}, {501}},
        {"500 not at QP 1000", uma("qtdeprod = 1000, qtdevend = 100, totprodvend = 2540000"), {}, {500}},
        {"501 at QP 9", uma("qtdeprod = 9, qtdevend = 100, totprodvend = 2540000"), {501}, {500}},
        {"501 not at QP 10", uma("qtdeprod = 10, qtdevend = 100, totprodvend = 2540000"), {}, {501}},
        {"503 at V 101 (QV 1, price 1)", eUma("qtdeprod = 2, qtdevend = 1, totprodvend = 101", preco1), {503}, {504}},
        {"503 not at V 100", eUma("qtdeprod = 2, qtdevend = 1, totprodvend = 100", preco1), {}, {503, 504}},
        {"503 not with another unit", eUma("qtdeprod = 2, qtdevend = 1, totprodvend = 101, unidmedalt = 'kg'", preco1), {505}, {503, 504}},
        {"504 far below the price", uma("qtdeprod = 200, qtdevend = 100, totprodvend = 25000"), {504}, {503}},
        {"504 not with another unit", uma("qtdeprod = 200000, qtdevend = 100000, totprodvend = 25000, unidmedalt = 'kg'"), {505}, {503, 504}},
        {"21, 22 and 36 at V = QV = 1", uma("qtdeprod = 2, qtdevend = 1, totprodvend = 1"), {21, 22, 36}, {}},
        {"36 at QP 1.4", uma("qtdeprod = 1.4, qtdevend = 1.4, totprodvend = 35000"), {36}, {21, 22}},
        {"36 not at QP 1.5 (halves to even)", uma("qtdeprod = 1.5, qtdevend = 1.5, totprodvend = 35000"), {}, {36}},
        {"36 not for a unit nenhuma", uma("qtdeprod = 1, qtdevend = 1, totprodvend = 35000, codprod = '2949.2090', unidmed = 'nenhuma', unidmedalt = 'nenhuma'"), {23}, {36}},
        {"34, 512 and 24: a 9 line with outra and an empty NCM mask", uma("codprod = '9093.2100', unidmedalt = 'outra', codncm = '    .  .'"), {24, 34, 512}, {25, 26, 505}},
        {"24 not with an NCM", uma("codprod = '9093.2100', unidmedalt = 'outra', codncm = '1704.10.00'"), {34, 512}, {24}},
        {"18 and 508 for a service", uma("codprod = '2539.9010', unidmed = 'nenhuma', unidmedalt = 'nenhuma', qtdeprod = null, qtdevend = null, totprodvend = null"), {18, 508}, {17, 513, 514}},
        {"17, 513, 514 and 508 for an empty product line", uma("qtdeprod = 0, qtdevend = 0, totprodvend = 0"), {17, 508, 513, 514}, {18}},
        {"medicine of unit nenhuma without quantities", uma("codprod = '2121.2010', unidmed = 'nenhuma', unidmedalt = 'nenhuma', qtdeprod = 0, qtdevend = 0, totprodvend = 0"), {18, 508}, {17, 513, 514}},
        {"13: sales without quantity sold", uma("qtdevend = 0"), {13, 509}, {14}},
        {"14: quantity sold without sales", uma("totprodvend = 0"), {14, 509, 22}, {13}},
        {"15: sales without production", uma("qtdeprod = 0"), {15, 513}, {}},
        {"23: unit nenhuma with quantities", uma("unidmedalt = 'nenhuma'"), {23}, {}},
        {"25: no unit chosen", uma("unidmedalt = null"), {25}, {26, 505}},
        {"26: a unit not admitted", uma("unidmedalt = 'l'"), {26}, {25, 505}},
        {"505: another admitted unit", uma("unidmedalt = 'kg', qtdeprod = 120000, qtdevend = 100000"), {505}, {26}},
        {"502: value of production too large", uma("qtdeprod = 1000000000000, qtdevend = 1, totprodvend = 1000"), {502, 500}, {}},
    });
    // clang-format on
}

TEST_F(Regras, EqualValuesOfProductionGiveOneEntryPerUnit)
{
    // Three lines of the same value, 250000, with totals set to their sum of 750000.
    sql("delete from infprodul");
    for (const char* cod : { "1093.2100", "1093.2020", "1093.2040" })
        linha(cod,
            { { "nproduto", "Doce" }, { "unidmed", "t" }, { "unidmedalt", "t" }, { "qtdeprod", 20 },
                { "qtdevend", 10 }, { "totprodvend", 250000 } });
    sql("update infecoul set totvendano = 750000, recliq = 750000");
    verifica();
    // Three equal values still give a single 511 entry for the unit.
    EXPECT_EQ(legendasDoCodigo(511),
        QStringList { " 511: UL: 0001-81 - Mais de um produto com o mesmo valor de produção.." });
    // Two equal lines are enough; a service line is never compared.
    reinicia();
    // Raises 1093.2100 to 1300000, equal to 1093.2040's clean value, which makes a pair of equal
    // values.
    sql("update infprodul set qtdeprod = 50, qtdevend = 40, totprodvend = 1300000 where codprod = "
        "'1093.2100'");
    sql("update infecoul set totvendano = 2600000, recliq = 2600000");
    verifica();
    EXPECT_EQ(vezes(511), 1);
}

TEST_F(Regras, LineCaptionsCarryUnitAndProduct)
{
    // QP 1001 against QV 100 raises 500. The total below is 2540000 + 1300000, so it still matches
    // the sum of the lines.
    sql("update infprodul set qtdeprod = 1001, qtdevend = 100, totprodvend = 2540000 where codprod = "
        "'1093.2100'");
    sql("update infecoul set totvendano = 3840000");
    verifica();
    ASSERT_EQ(vezes(500), 1);
    const vex::EntradaErro& e = m_lista.entrada(m_lista.linhasDoCodigo(500).constFirst());
    EXPECT_EQ(e.legenda,
        " 500: UL: 0001-81 - Disparidade entre Quantidade Vendida e Quantidade Produzida para o "
        "produto/serviço "
        "1093.2100 . Favor retificar ou justificar.");
    EXPECT_EQ(e.codProd, "1093.2100");
    EXPECT_EQ(e.ul, "0001");
    // The entry points at the product grid as its only field.
    EXPECT_EQ(m_lista.campos(m_lista.linhasDoCodigo(500).constFirst()), QStringList { "db004Grid01" });
}
