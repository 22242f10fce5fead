// The rules of chapters A to H, one row per case: the changes made to a
// questionnaire that breaks no rule, the code looked at and that code's
// captions, word for word (trailing blanks and doubled full stops included).
#include "QuestionarioEconomico.h"

#include "core/company/critica/CatalogoEconomico.h"

using namespace vextest;

namespace
{

// Fixture that runs the economic rules row by row. Each row starts from the questionnaire that the
// clean test shows to report nothing, so a row names only the fields it changes, and every code it
// lists comes from those changes.
class RegrasEconomicas : public QuestionarioEconomico
{
protected:
    // Each CasoRegra is read as name, cad changes, emp changes, reg changes, the code looked at,
    // that code's captions and the full list of codes reported. All rows of one test run inside a
    // single gtest case.
    void roda(const QList<CasoRegra>& casos)
    {
        for (const CasoRegra& c : casos) {
            // Adds the row name to every failure raised in this iteration, so a failing row can be
            // told apart from the other rows of the same test.
            SCOPED_TRACE(c.nome);
            // A fresh defineEco call is made for every row. A row such as 'pessoal de 31/12 igual
            // a 1 não conta', which expects no codes at all, only passes if the changes made by
            // earlier rows are gone.
            defineEco(c.cad, c.emp, c.reg);
            // The list that verifica returns is ignored here; captions and codes are read back
            // afterwards through ordenadas and codigosListados.
            verifica();
            QStringList esperado = c.esperado;
            // Sorting a copy lets a row write its captions in any order, so ordenadas must return
            // its captions sorted for the equality to hold. Duplicates survive the sort, which the
            // chapter G row that expects each caption twice relies on.
            std::sort(esperado.begin(), esperado.end());
            // Compared word for word, with the leading blank, the three-digit code, any doubled
            // blanks and any doubled full stops.
            EXPECT_EQ(ordenadas(c.codigo), esperado);
            // Holds every entry reported, not just the row's code. A list such as { 31, 31, 48,
            // 77, 78, 148 } fixes both the repeat of 031 and every side effect of the change, and
            // rows write these lists in ascending order.
            EXPECT_EQ(codigosListados(), c.codigos);
        }
    }
};

// Captions shared by several rows. Like every caption in this file, each starts with a blank
// before the code. The two 068 texts differ only by the trailing 'DV não confere.' sentence.
const QString k31
    = " 031: Capítulo A item 05 - Número médio do Pessoal Ligado à Produção requerido. Corrija.";
const QString k65 = " 065: Capítulo G item 099 - Produto / Serviço requerido.";
const QString k65Item102 = " 065: Capítulo G item 102 - Participações percentuais requerido.";
const QString k68 = " 068: Capítulo G - Código CNAE inválido.";
const QString k68Dv = " 068: Capítulo G - Código CNAE inválido. DV não confere.";

} // namespace

// The base case that every row of roda relies on: with no changes, no code is reported and no
// message box is raised.
TEST_F(RegrasEconomicas, ACleanQuestionnaireListsNothing)
{
    defineEco({}, {});
    EXPECT_EQ(verifica(), QStringList());
    // qPrintable prints any unexpected messages, one per line, when the check fails.
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));
}

// An empty field counts as 0 for 031, as the first row's name says. The cad value OUTFORMASLIG of
// 02 silences 034 for an empty V0012 and reports 17 and 18 instead. With V0005 at 0, 035 stays
// silent however large V0009 is, so a zero average staff never produces a division.
TEST_F(RegrasEconomicas, ChapterA)
{
    // Worked with the help formula of 035, SMM = (A9/13)/A5 over 1320. V0009 = 85800 gives
    // 85800/13 = 6600, and a caption of 0,50 means 660 a head, which fits a base A5 of 10. The 037
    // row agrees: V0001 = 120 gives 120/12 = 10. For 036, 3432000/13 = 264000, and 40,00 × 1320 =
    // 52800 a head gives an A6 of 5, matching 60/12 = 5 in the 038 row.
    roda({
        { "salários sem pessoal médio (NULL conta 0)", {}, { { "V0005", "" } }, {}, 31, { k31 }, { 31 } },
        { "pessoal médio sem salários", {}, { { "V0009", "0" } }, {}, 31,
            { " 031: Capítulo A item 09 - Salários do Pessoal Ligado à Produção requerido. Corrija." },
            { 31, 48, 77, 148 } },
        { "salários não ligados sem pessoal", {}, { { "V0006", "" } }, {}, 31,
            { " 031: Capítulo A item 06 - Número médio do Pessoal não Ligado à Produção requerido. "
              "Corrija." },
            { 31 } },
        { "pessoal não ligado sem salários", {}, { { "V0010", "" } }, {}, 31,
            { " 031: Capítulo A item 10 - Salários do Pessoal não Ligado à Produção requerido. Corrija." },
            { 31, 78 } },
        { "retiradas sem não assalariados", {}, { { "V0011", "5000" } }, {}, 31,
            { " 031: Capítulo A item 07 - Número médio Pessoal Não-Assalariado requerido. Corrija." },
            { 31 } },
        { "total de salários vazio", {}, { { "V0012", "" } }, {}, 34,
            { " 034: Capítulo A item 12 - Total de Salários requerido. Corrija ou justifique." },
            { 34, 47 } },
        { "total de salários vazio com ligação 02", { { "OUTFORMASLIG", "02" } }, { { "V0012", "" } }, {}, 34,
            {}, { 17, 18, 47 } },
        { "salário médio abaixo de 0,8 SM", {}, { { "V0009", "85800" } }, {}, 35,
            { " 035: Capítulo A - Salário Médio Mensal, em núm. de Sal. Mín., do número médio no ano, do "
              "pessoal lig. à "
              "prod. é  0,50 salários. Corrija ou justifique." },
            { 35, 77 } },
        { "sem pessoal médio, nada por maior que seja o salário", {},
            { { "V0005", "0" }, { "V0009", "99999999" } }, {}, 35, {}, { 31, 48, 77 } },
        { "salário médio acima de 30 SM", {}, { { "V0010", "3432000" } }, {}, 36,
            { " 036: Capítulo A - Salário Médio Mensal, em núm. de Sal. Mín., do número médio no ano, do "
              "pessoal não lig. "
              "à prod. é  40,00 salários. Corrija ou justifique." },
            { 36, 48, 78 } },
        { "média = pessoal de 31/12 dividido por 12", {}, { { "V0001", "120" } }, {}, 37,
            { " 037: Capítulo A item 5 - Nº médio pessoal lig. à produção igual ao nº de pessoal de 31/12 "
              "dividido por "
              "12. Corrija." },
            { 37, 77 } },
        { "pessoal de 31/12 igual a 1 não conta", {}, { { "V0001", "1" }, { "V0005", "1" } }, {}, 37, {},
            {} },
        { "média não ligada = 31/12 dividido por 12", {}, { { "V0002", "60" } }, {}, 38,
            { " 038: Capítulo A item 6 - Nº médio pessoal não lig. à produção igual ao nº de pessoal de "
              "31/12 dividido "
              "por 12. Corrija." },
            { 38, 78 } },
        { "salário médio de 31/12 abaixo do mínimo", {}, { { "V0009", "85800" } }, {}, 77,
            { " 077: Capítulo A - Salário Médio Mensal do pessoal ligado à produção em 31/12 é 0,50 salários "
              "mínimos.. "
              "Corrija ou justifique." },
            { 35, 77 } },
        { "pessoal em 31/12 sem salários: 0,00", {}, { { "V0009", "" } }, {}, 77,
            { " 077: Capítulo A - Salário Médio Mensal do pessoal ligado à produção em 31/12 é 0,00 salários "
              "mínimos.. "
              "Corrija ou justifique." },
            { 31, 48, 77, 148 } },
        { "sem pessoal em 31/12", {}, { { "V0001", "" }, { "V0009", "" } }, {}, 77, {}, { 31, 48, 148 } },
        { "salário médio não ligado de 31/12", {}, { { "V0010", "0" } }, {}, 78,
            { " 078: Capítulo A - Salário Médio Mensal do pessoal não ligado à produção em 31/12 é 0,00 "
              "salários "
              "mínimos.. Corrija ou justifique." },
            { 31, 78 } },
    });
}

// The V0013 value T removes 042, 043 (for an empty PIS/Pasep) and 047, and lists 145 instead. It
// still reports 043 when V0019 is 0. An all-blank B2 fails 044 like a sum of 90.
TEST_F(RegrasEconomicas, ChaptersBAndC)
{
    // Previdência of 25740 at 5,00% of A12 and FGTS of 102960 at 20,00% of A9 + A10 both come back
    // to 514800. For 074 against 075, one detail line of 1000 is 5% of 20000 and three lines make
    // 15%. Both are below 30%, but filling all three lines moves the report from 074 to 075. That
    // is why one row looks at code 74, expects no captions for it, and lists { 75 }.
    roda({
        { "opção pelo Simples em branco (só espaços)", {}, { { "V0013", " " } }, {}, 39,
            { " 039: Capítulo B - Opção pelo Sistema Simples Nacional sem preenchimento." }, { 39 } },
        { "sem receita industrial e com revenda", {}, { { "V0014", "" }, { "V0015", "10" } }, {}, 40,
            { " 040: Capítulo B1 item14 - Empresa sem Receita Bruta de Vendas de Produtos e Serviços "
              "Industriais. "
              "Corrija.." },
            { 40, 151, 171 } },
        { "sem receita alguma", {}, { { "V0014", "0" } }, {}, 40,
            { " 040: Capítulo B1 item14 - Empresa sem Receita Bruta de Vendas de Produtos e Serviços "
              "Industriais. "
              "Corrija.." },
            { 40 } },
        { "sem receita alguma com ligação 03", { { "OUTFORMASLIG", "03" } }, { { "V0014", "0" } }, {}, 40, {},
            { 17, 18 } },
        { "sem ICMS", {}, { { "V0018", "" } }, {}, 42,
            { " 042: Capítulo B1- Receita Bruta sem ICMS em Empresas não optante do Simples Nacional. "
              "Corrija ou "
              "justifique." },
            { 42 } },
        { "optante sem ICMS", {}, { { "V0018", "" }, { "V0013", "T" } }, {}, 42, {}, { 145 } },
        { "não optante sem PIS/Pasep", {}, { { "V0019A", "" } }, {}, 43,
            { " 043: Capítulo B1 item 19/19A - Empresa sem  Demais impostos / Contribuições e/ou PIS/Pasep. "
              "Corrija ou "
              "justifique." },
            { 43 } },
        { "optante sem PIS/Pasep", {}, { { "V0019A", "" }, { "V0013", "T" } }, {}, 43, {}, { 145 } },
        { "optante sem demais impostos", {}, { { "V0019", "0" }, { "V0013", "T" } }, {}, 43,
            { " 043: Capítulo B1 item 19/19A - Empresa sem  Demais impostos / Contribuições e/ou PIS/Pasep. "
              "Corrija ou "
              "justifique." },
            { 43, 145 } },
        { "destinos somam 90", {}, { { "V0022", "90" } }, {}, 44,
            { " 044: Capítulo B2 - Soma dos itens (B2.22 + B2.23 + B2.24) deve ser igual a 100%. "
              "Corrija." },
            { 44 } },
        { "B2 todo em branco", {}, { { "V0022", "" }, { "V0023", "" }, { "V0024", "" } }, {}, 44,
            { " 044: Capítulo B2 - Soma dos itens (B2.22 + B2.23 + B2.24) deve ser igual a 100%. "
              "Corrija." },
            { 44 } },
        { "previdência a 5% de A12", {}, { { "V0034", "25740" } }, {}, 47,
            { " 047: Capítulo C1 item 34 - Contr. Previdência Social  equivale a 5,00% do total dos Salários "
              "e Retiradas "
              "(A12). Corrija ou justifique." },
            { 47 } },
        { "previdência baixa em optante", {}, { { "V0034", "25740" }, { "V0013", "T" } }, {}, 47, {},
            { 145 } },
        { "FGTS a 20% dos salários", {}, { { "V0035", "102960" } }, {}, 48,
            { " 048: Capítulo C1 item 35 - FGTS  equivale a 20,00% dos Salários (A9 + A10). Corrija ou "
              "justifique." },
            { 48 } },
        { "FGTS sem salários", {}, { { "V0009", "" }, { "V0010", "" } }, {}, 48,
            { " 048: Capítulo C1 item 35 - FGTS  equivale a 0,00% dos Salários (A9 + A10). Corrija ou "
              "justifique." },
            { 31, 31, 48, 77, 78, 148 } },
        { "consumo de matéria-prima negativo", {}, { { "V0046", "250000" } }, {}, 49,
            { " 049: Capítulo C2 - Valor do Consumo de Matéria-prima é R$ -40.000,00. Corrija ou "
              "justifique." },
            { 49, 155, 159 } },
        { "compras iguais", {}, { { "V0041", "200000" } }, {}, 50,
            { " 050: Capítulo C2 - Compras de Matérias-primas e Merc. adquiridas para revenda com valores "
              "iguais . "
              "Corrija ou Confirme." },
            { 50, 152, 156 } },
        { "estoque inicial de revenda = demais", {}, { { "V0045", "20000" } }, {}, 51,
            { " 051: Capítulo C2 - Est. Inicial de Merc. adquiridas para revenda  igual à soma dos demais "
              "Estoques "
              "Iniciais. Corrija ou Confirme." },
            { 51, 152 } },
        { "estoque final de revenda = demais", {}, { { "V0049", "20000" } }, {}, 52,
            { " 052: Capítulo C2 - Est. Final de Merc. adquiridas para revenda igual à soma dos demais "
              "Estoques Finais. "
              "Corrija ou Confirme." },
            { 52, 154 } },
        { "procedência soma 110", {}, { { "V0051", "10" } }, {}, 53,
            { " 053: Capítulo C3 - Soma dos itens (C3.50 + C3.51) deve ser igual a 100%. Corrija." },
            { 53 } },
        { "procedência sem compras", {}, { { "V0040", "" } }, {}, 55,
            { " 055: Capítulo C3 - Porcentagem da procedência das matérias-primas sem compras (C2.40). "
              "Corrija." },
            { 49, 55, 149, 155, 159 } },
        { "sem demais custos", {}, { { "V0073", "" } }, {}, 57,
            { " 057: Capítulo C5 item 73 - Empresa em operação sem Demais Custos e Despesas. Corrija ou "
              "justifique." },
            { 57, 74, 156 } },
        { "paralisada sem demais custos", { { "SITCAD", "03" } }, { { "V0073", "" } }, {}, 57, {},
            { 12, 12, 74, 156 } },
        { "item 71 discrepante sem detalhe", {}, { { "V0071", "30000000" }, { "V0073", "40000000" } }, {}, 69,
            { " 069: Capítulo C5 item 71- Valor Discrepante para os demais custos e despesas. Corrija." },
            { 69, 74, 156 } },
        { "linha 2 com descrição e sem valor", {}, { { "V0227", " ALUGUEL " } }, {}, 69,
            { " 069: Capítulo C5 item 71 - Custos/Despesas discriminados sem valor ou valor sem descrição na "
              "linha 2. "
              "Corrija ." },
            { 69 } },
        { "linha 3 com valor e sem descrição", {}, { { "V0231", "10" } }, {}, 69,
            { " 069: Capítulo C5 item 71 - Custos/Despesas discriminados sem valor ou valor sem descrição na "
              "linha 3. "
              "Corrija ." },
            { 69 } },
        { "detalhe maior que o item 71", {}, { { "V0226", "X" }, { "V0229", "6000" } }, {}, 70,
            { " 070: Capítulo C5 item 71 - Valor Discriminado para demais custos e despesas maior que valor "
              "total dos "
              "demais custos e despesas no ano. Corrija." },
            { 70 } },
        { "detalhe abaixo de 30% sem usar as três linhas", {},
            { { "V0071", "20000" }, { "V0226", "A" }, { "V0229", "1000" } }, {}, 74,
            { " 074: Capítulo C5 item 71 - Valor Discriminado para demais custos e despesas é inferior a 30% "
              "do valor do "
              "campo 071, e não foram utilizadas todas as linhas disponíveis para detalhamento. "
              "Corrija.." },
            { 74 } },
        { "... com as três linhas: 75 e não 74", {},
            { { "V0071", "20000" }, { "V0226", "A" }, { "V0229", "1000" }, { "V0227", "B" },
                { "V0230", "1000" }, { "V0228", "C" }, { "V0231", "1000" } },
            {}, 74, {}, { 75 } },
        { "detalhe abaixo de 30% com as três linhas", {},
            { { "V0071", "20000" }, { "V0226", "A" }, { "V0229", "1000" }, { "V0227", "B" },
                { "V0230", "1000" }, { "V0228", "C" }, { "V0231", "1000" } },
            {}, 75,
            { " 075: Capítulo C5 item 71 - Valor Discriminado para demais custos e despesas é inferior a 30% "
              "do valor do "
              "campo 071. Corrija ou justifique.. Corrija ou justifique." },
            { 75 } },
        { "estoques iniciais dez vezes os finais", {}, { { "V0043", "200000" } }, {}, 107,
            { " 107: Capítulo C2 itens (43 + 44) - O estoque de produtos acabados e em elaboração em "
              "31/12/2022 é mais "
              "de dez vezes maior que o estoque de produtos acabados e em elaboração em 31/12/2023. Corrija "
              "ou "
              "justifique." },
            { 107, 156 } },
        { "estoques finais dez vezes os iniciais", {}, { { "V0047", "200000" } }, {}, 108,
            { " 108: Capítulo C2 itens (47 + 48) - O estoque de produtos acabados e em elaboração em "
              "31/12/2023 é mais "
              "de dez vezes maior que o estoque de produtos acabados e em elaboração em 31/12/2022. Corrija "
              "ou "
              "justifique." },
            { 108, 155, 159 } },
    });
}

// 058 fires both when V0074 and V0075 are both filled and when both are empty. 065 checks each
// product against its share (99/102, 100/103, 101/104) and the sum of 102 to 104. V0098 set to F,
// or SITCAD at 03, silences 065 altogether. 068 reports a code missing from the table and a DV
// that does not match as two entries. It says nothing when both CNAE and DVCNAE are empty.
TEST_F(RegrasEconomicas, ChaptersDToG)
{
    // In the 063 row the caption's sum equals the new V0233 alone, so items 234 to 236 add nothing
    // in the base, and the base C4 item 53 is 20000. V0103 = 10 pushes the share total to 110, so
    // the base total is 100. With 90 and 10 in items 102 and 104, the total stays at 100 and only
    // the missing product 101 is reported.
    roda({
        { "lucro e prejuízo", {}, { { "V0074", "10" } }, {}, 58,
            { " 058: Capítulo D - Lucro e Prejuízo sem informação ou com dupla informação. Corrija." },
            { 58 } },
        { "nem lucro nem prejuízo (NULL)", {}, { { "V0074", "" }, { "V0075", "" } }, {}, 58,
            { " 058: Capítulo D - Lucro e Prejuízo sem informação ou com dupla informação. Corrija." },
            { 58 } },
        { "combustíveis diferem de C4.53", {}, { { "V0233", "15000" } }, {}, 63,
            { " 063: Capítulo F - Soma dos itens 233 a 236 (R$ 15.000,00) difere do valor registrado no "
              "capítulo C4 item "
              "53 (R$ 20.000,00)." },
            { 63 } },
        { "uma e várias unidades marcadas", {}, { { "V0105", "T" } }, {}, 64,
            { " 064: Capítulo G - Locais de atuação da empresa não informado (G98/G105). Corrija." },
            { 64, 67, 163, 165, 166, 187 } },
        { "nenhuma marcada", {}, { { "V0098", "" }, { "V0105", "" } }, {}, 64,
            { " 064: Capítulo G - Locais de atuação da empresa não informado (G98/G105). Corrija." },
            { 64 } },
        { "capítulo G todo em branco: as duas mensagens duas vezes", {}, { { "V0099", "" }, { "V0102", "" } },
            {}, 65, { k65, k65, k65Item102, k65Item102 }, { 65, 65, 65, 65 } },
        { "produto sem participação: total 0", {}, { { "V0102", "0" } }, {}, 65,
            { k65Item102,
                " 065: Capítulo G - Total da Soma (G102 + G103 + G104) fora do intervalo de 0 a 100." },
            { 65, 65 } },
        { "participação sem produto", {}, { { "V0099", " " } }, {}, 65, { k65 }, { 65 } },
        { "segundo produto sem participação", {}, { { "V0100", "PORCAS" } }, {}, 65,
            { " 065: Capítulo G item 103 - Participações percentuais requerido." }, { 65 } },
        { "participação sem segundo produto; total 110", {}, { { "V0103", "10" } }, {}, 65,
            { " 065: Capítulo G item 100 - Produto / Serviço requerido.",
                " 065: Capítulo G - Total da Soma (G102 + G103 + G104) fora do intervalo de 0 a 100." },
            { 65, 65 } },
        { "terceiro produto sem participação", {}, { { "V0101", "ARRUELAS" } }, {}, 65,
            { " 065: Capítulo G item 104 - Participações percentuais requerido." }, { 65 } },
        { "participação sem terceiro produto", {}, { { "V0102", "90" }, { "V0104", "10" } }, {}, 65,
            { " 065: Capítulo G item 101 - Produto / Serviço requerido." }, { 65 } },
        { "empresa de várias unidades", {}, { { "V0098", "F" }, { "V0099", "" }, { "V0102", "" } }, {}, 65,
            {}, { 64 } },
        { "empresa paralisada", { { "SITCAD", "03" } }, { { "V0099", "" }, { "V0102", "" } }, {}, 65, {},
            { 12, 12 } },
        { "sem aquisições", {}, { { "V0080", "" } }, {}, 66,
            { " 066: Capítulo E1- Empresa em operação sem informação de aquisições no ano para o ativo "
              "imobilizado.. "
              "Corrija ou Confirme." },
            { 66 } },
        { "várias unidades sem número", {}, { { "V0098", "F" }, { "V0105", "T" } }, {}, 67,
            { " 067: Capítulo G item 106 - Número de unidades locais requerido." },
            { 67, 163, 165, 166, 187 } },
        { "CNAE fora da tabela com DV", {}, { { "CNAE", "9999" } }, {}, 68, { k68, k68Dv }, { 68, 68 } },
        { "CNAE fora da tabela sem DV", {}, { { "CNAE", "9999" }, { "DVCNAE", "" } }, {}, 68, { k68 },
            { 68 } },
        { "DV que não confere", {}, { { "DVCNAE", "5" } }, {}, 68, { k68Dv }, { 68 } },
        { "CNAE e DV vazios", {}, { { "CNAE", "" }, { "DVCNAE", "" } }, {}, 68, {}, {} },
        { "autoprodução sem tipo", {}, { { "V0237", "1" } }, {}, 79,
            { " 079: Capítulo F item 237 - Autoprodução de insumos energéticos sem especificação de tipo. "
              "Corrija.." },
            { 79 } },
        { "autoprodução com tipo", {}, { { "V0237", "1" }, { "V237C", "5" } }, {}, 79, {}, {} },
        { "autoprodução sem resposta", {}, { { "V0237", "" } }, {}, 71,
            { " 071: Pergunta sobre autoprodução de insumos energéticos sem informação. Corrija.." },
            { 71 } },
    });
}

// Chapter H changes go through the fourth argument, reg, and each state has its own code. Units
// without salaries ask for the salary item (080, item 121). Salaries without units ask for the
// units item (099, item 158). A salary of 0 counts as answered, as the last row shows.
TEST_F(RegrasEconomicas, ChapterHStateByState)
{
    // The Bahia row and the zero-salary row fill every related item and so expect no code at all.
    roda({
        { "Rondônia com unidades e sem salários", {}, {}, { { "V0107", "1" } }, 80,
            { " 080: Capítulo H item 121 requerido." }, { 80 } },
        { "São Paulo com salários e sem unidades", {}, {}, { { "V0166", "1000" } }, 99,
            { " 099: Capítulo H item 158 requerido." }, { 99 } },
        { "Distrito Federal com pessoal e sem salários", {}, {}, { { "V0183", "3" } }, 106,
            { " 106: Capítulo H item 187 requerido." }, { 106 } },
        { "Bahia completa", {}, {}, { { "V0136", "1" }, { "V0145", "2" }, { "V0154", "100" } }, 95, {}, {} },
        { "salário zero informado conta como valor", {}, {}, { { "V0167", "1" }, { "V0173", "0" } }, 100, {},
            {} },
    });
}

// Checks where each reported entry sends the user: its kind and the exact list of fields it points
// at.
TEST_F(RegrasEconomicas, FocusTargetsAndKinds)
{
    // One run with changes from chapters B, C and H, so that 040, 042, 050 and 099 are each
    // reported once.
    defineEco({}, { { "V0014", "0" }, { "V0015", "10" }, { "V0041", "200000" }, { "V0018", "" } },
        { { "V0166", "1000" } });
    verifica();
    // One expected entry: the code, its TipoErro and the field names, in order.
    struct Alvo {
        int codigo;
        vex::TipoErro tipo;
        QStringList campos;
    };
    // The 040 entry also points at V0016, which was not changed. The 099 entry points at both item
    // 158, which is missing, and item 166, which was filled.
    const QList<Alvo> alvos {
        { 40, vex::ekCorrija, { "dbc0B1V0014", "dbc0B1V0015", "dbc0B1V0016" } },
        { 42, vex::ekJustifique, { "dbc0B1V0018" } },
        { 50, vex::ekConfirme, { "dbc0C2V0040" } },
        { 99, vex::ekCorrija, { "dbc00HV0158", "dbc00HV0166" } },
    };
    for (const Alvo& a : alvos) {
        const QList<int> linhas = m_lista.linhasDoCodigo(a.codigo);
        // ASSERT_EQ ends the test when the count is wrong, so first() below is never reached on an
        // empty list, and a second entry cannot hide behind the first.
        ASSERT_EQ(linhas.size(), 1) << a.codigo;
        EXPECT_EQ(m_lista.entrada(linhas.first()).tipo, a.tipo) << a.codigo;
        EXPECT_EQ(m_lista.campos(linhas.first()), a.campos) << a.codigo;
    }
}

// Reads the rule catalogue directly: titles, help texts and the order in which codes are stored.
TEST_F(RegrasEconomicas, CatalogueTitlesAndHelpTexts)
{
    // The constructor arguments match the rest of the suite's fixture objects. The object is used
    // here only for catalogue lookups.
    vex::TCriticaVEXComINF c(0, m_ui, m_principal);
    // Titles have no leading code and no final full stop. Placeholders %s are filled when the
    // caption is built, for example 063's two R$ values and chapter H's item number (121 for 080,
    // 187 for 106).
    const QMap<int, QString> titulos {
        { 31, "Capítulo A item 05 - Número médio do Pessoal Ligado à Produção requerido. Corrija" },
        { 63,
            "Capítulo F - Soma dos itens 233 a 236 (R$ %s) difere do valor registrado no capítulo C4 item 53 "
            "(R$ %s)" },
        { 80, "Capítulo H item %s requerido" },
        { 106, "Capítulo H item %s requerido" },
    };
    for (auto it = titulos.begin(); it != titulos.end(); ++it)
        EXPECT_EQ(c.TituloErro(it.key()), it.value()) << it.key();
    // Codes in the 31 to 108 range that are absent from the catalogue, such as 32, 33 and 41, are
    // skipped. Every code present must have a help text and a PorUL of 0.
    for (int codigo = 31; codigo <= 108; ++codigo) {
        if (!c.ExisteErro(codigo))
            continue;
        EXPECT_FALSE(c.AjudaErro(codigo).isEmpty()) << codigo;
        EXPECT_EQ(c.Erros().at(c.IndiceErro(codigo)).PorUL, 0) << codigo;
    }
    // Every code this file's rows look at, written out one by one. The 080 to 106 block follows as
    // a range because chapter H uses every code in it.
    for (int codigo : { 31, 34, 35, 36, 37, 38, 39, 40, 42, 43, 44, 47, 48, 49, 50, 51, 52, 53, 55, 57, 58,
             63, 64, 65, 66, 67, 68, 69, 70, 71, 74, 75, 77, 78, 79, 107, 108 })
        EXPECT_TRUE(c.ExisteErro(codigo)) << codigo;
    for (int codigo = 80; codigo <= 106; ++codigo)
        EXPECT_TRUE(c.ExisteErro(codigo)) << codigo;
    // 74, 75, 107 and 108 complete the catalogue after the rest of it.
    EXPECT_GT(c.IndiceErro(74), c.IndiceErro(106));
    // Code 181 is also stored before 108, so the late codes come after codes beyond this file's
    // range too.
    EXPECT_GT(c.IndiceErro(108), c.IndiceErro(181));

    // Chapter H help texts follow one pattern with the state's name swapped in: Rondônia for 080,
    // Acre for 081 and Distrito Federal for 106.
    EXPECT_EQ(c.AjudaErro(80),
        QStringLiteral("A empresa informou que tem Unidade(s) Administrativa(s) e/ou Pessoal "
                       "Ocupado em Rondônia porém não registrou as despesas com salários "
                       "referente a esta UF ou, existindo salários, não registrou o número de "
                       "unidade(s) local(is)."));
    EXPECT_TRUE(c.AjudaErro(81).contains(QStringLiteral("Pessoal Ocupado no Acre porém")));
    EXPECT_TRUE(c.AjudaErro(106).contains(QStringLiteral("Pessoal Ocupado no Distrito Federal porém")));
    // The help texts keep their \n\r breaks and doubled blanks, so they must be matched exactly.
    // The formula here is the one the worked numbers of the chapter A rows use.
    EXPECT_EQ(c.AjudaErro(35),
        QStringLiteral(
            "O salário médio mensal (SMM) é calculado ao dividir o salário mensal (SM) pelo número "
            "médio do pessoal ocupado  ligado à produção (A5). O salário médio (SM) é obtido pela "
            "divisão do salário do pessoal ocupado ligado à produção (A9) por 13. Por fim, o salário "
            "médio mensal em número de salários mínimos (SMMmin) é obtido dividindo o salário médio "
            "mensal pelo salário mínimo médio do ano de 2023 (R$ 1320,00).  Reveja também o "
            "preenchimento do capítulo A (itens 01, 05 e 09). Caso as informações estejam corretas, "
            "clicar no botão “JUSTIFIQUE”, e o sistema abrirá um campo específico para que seja "
            "feita a justificativa.\n\rEm termos dos quesitos:\n\rSMM = SM/A5, onde SM = A9/13\n\r "
            "Por fim:\n\rSMMmin = SMM/1320"));
    EXPECT_TRUE(c.AjudaErro(36).contains(QStringLiteral("(itens 02, 06 e 10).")));
    EXPECT_TRUE(c.AjudaErro(36).endsWith(
        QStringLiteral("SMM = SM/A6, onde SM = A10/13\n\r Por fim:\n\rSMMmin = SMM/1320")));
    // The 077 text uses A1, the staff at 31/12, where 035 uses the average A5. The 078 text
    // checked below swaps in A2 and A10 the same way.
    EXPECT_EQ(c.AjudaErro(77),
        QStringLiteral(
            "Este erro ocorre quando o salário médio mensal do pessoal ligado à produção industrial é "
            "menor que o salário mínimo vigente no ano de referência da pesquisa ou mais que trinta "
            "vezes superior a ele. O cálculo é feito considerando o número de pessoal ocupado em "
            "31/12 (campo A1), conforme a seguir: \n\r(A9/13)/A1 < 1320.00 \n\rou \n\r(A9/13)/A1 > "
            "30 * 1320.00.\n\r Confira o preenchimento dos campos A01 e A09 e, conforme o caso, "
            "corrija ou justifique. "));
    EXPECT_TRUE(c.AjudaErro(78).contains(QStringLiteral("(A10/13)/A2 > 30 * 1320.00.")));
    // 36 and 78 are the texts of 35 and 77 with only the item codes changed.
    EXPECT_EQ(c.AjudaErro(36),
        QStringLiteral(
            "O salário médio mensal (SMM) é calculado ao dividir o salário mensal (SM) pelo número "
            "médio do pessoal ocupado  ligado à produção (A6). O salário médio (SM) é obtido pela "
            "divisão do salário do pessoal ocupado ligado à produção (A10) por 13. Por fim, o salário "
            "médio mensal em número de salários mínimos (SMMmin) é obtido dividindo o salário médio "
            "mensal pelo salário mínimo médio do ano de 2023 (R$ 1320,00).  Reveja também o "
            "preenchimento do capítulo A (itens 02, 06 e 10). Caso as informações estejam corretas, "
            "clicar no botão “JUSTIFIQUE”, e o sistema abrirá um campo específico para que seja "
            "feita a justificativa.\n\rEm termos dos quesitos:\n\rSMM = SM/A6, onde SM = A10/13\n\r "
            "Por fim:\n\rSMMmin = SMM/1320"));
    EXPECT_EQ(c.AjudaErro(78),
        QStringLiteral(
            "Este erro ocorre quando o salário médio mensal do pessoal ligado à produção industrial é "
            "menor que o salário mínimo vigente no ano de referência da pesquisa ou mais que trinta "
            "vezes superior a ele. O cálculo é feito considerando o número de pessoal ocupado em "
            "31/12 (campo A2), conforme a seguir: \n\r(A10/13)/A2 < 1320.00 \n\rou \n\r(A10/13)/A2 > "
            "30 * 1320.00.\n\r Confira o preenchimento dos campos A02 e A10 e, conforme o caso, "
            "corrija ou justifique. "));
    // Checked in full because 066 asks the user to confirm rather than correct.
    EXPECT_EQ(c.AjudaErro(66),
        QStringLiteral("Informe para cada item deste capítulo os valores das aquisições "
                       "realizadas no ano. Caso não tenha efetuado nenhuma aquisição para o "
                       "ativo imobilizado no ano, confirme."));
}

TEST_F(RegrasEconomicas, AnUnreadableUnitRegisterDoesNotEndTheRun)
{
    // The local-unit register is no reference table: unreadable, the rules
    // that consult it (149 here, with no CNAE of its own) go on without it.
    defineEco({}, { { "V0040", "" }, { "V0050", "" }, { "CNAE", "" }, { "DVCNAE", "" } });
    // The questionnaire is opened, and the pending-list object is told about it, before the table
    // is dropped. Only the run in Executa meets the missing register.
    m_dm->AbreQuestionario(true);
    m_pendencias->aoAbrirQuestionario();
    // sql runs the statement on the fixture's database, removing the local-unit register.
    sql("drop table t_cadul");
    m_pendencias->Executa();
    // No message box is raised for the missing register, unlike the CNAE table in the next test.
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));
    // 149 is still reported with its full caption, so the run carried on past the rules that read
    // the register.
    EXPECT_EQ(legendasDoCodigo(149),
        QStringList { " 149: Empresa em operação sem informações de Compras de Matérias-primas. Corrija ou "
                      "justifique." });
}

// Unlike the unit register, a missing CNAE table stops the run at the rule that reads it.
TEST_F(RegrasEconomicas, AnUnreadableCnaeTableEndsTheRunAtRule68)
{
    // An empty V0053 makes 063 fire once. Its caption is the proof that the rules ahead of 068
    // ran.
    defineEco({}, { { "V0053", "" } });
    m_dm->AbreQuestionario(true);
    m_pendencias->aoAbrirQuestionario();
    // Dropped after opening, so that opening itself reads the questionnaire normally.
    sql("drop table cnae");
    // Clears the messages collected so far, leaving the CNAE error as the only one to expect.
    m_ui.limpa();
    m_pendencias->Executa();
    // Exactly one message is raised, naming the CNAE table.
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Erro!|Erro na Abertura da tabela CNAE" });
    // Exactly one 063 entry shows the rules ahead of 068 ran once and their results were kept.
    EXPECT_EQ(legendasDoCodigo(63).size(), 1) << "rules before 68 reported";
    EXPECT_EQ(legendasDoCodigo(150), QStringList()) << "no rule after 68 ran";
    // The run is still flagged as having found errors, carried by the entries listed before it
    // stopped.
    EXPECT_TRUE(m_pendencias->errosEncontrados());
}
