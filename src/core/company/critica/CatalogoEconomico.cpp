// Catalogue rows of the rules of chapters A to H.
#include "core/company/critica/CatalogoEconomico.h"

#include "core/company/ConstantesVexCom.h"
#include "core/company/critica/RegioesCapituloH.h"

namespace vex
{

using namespace Qt::StringLiterals;

namespace
{

// The minimum wage figure comes from vexcom::SM and is turned into text once, when this file's
// globals are set up. Both salary help builders use it, so every help text shows the same number.
// Callers append the cents themselves: the mean-salary help adds ",00" and the 31/12 help adds
// ".00".
const QString kSM = QString::number(vexcom::SM);
// This is the line break used inside the help texts: a newline followed by a carriage return.
// AjudaSalarioMedio3112 also writes the same two characters directly into one of its literals.
const QString kLinha = u"\n\r"_s;

// Help text of the mean salary over the year's average personnel (35, 36).
// Both codes speak of the personnel "ligado à produção"; only the items differ.
QString AjudaSalarioMedioAnual(
    const QString& ano, const QString& media, const QString& salarios, const QString& itens)
{
    // Both the prose and the formula parts of the text reuse this one phrase, so the two personnel
    // groups are always worded the same way.
    const QString ligacao = u"ligado à produção"_s;
    // The explanation is built as prose first, then as formulas separated by kLinha. The year
    // appears only once, in the phrase about the average minimum wage. Tracing code 35 (media
    // "A5", salarios "A9", itens "01, 05 e 09"), the text ends with "SMM = SM/A5, onde SM =
    // A9/13", then "SMMmin = SMM/" followed by kSM. Code 36 gives the same text with A6, A10 and
    // "02, 06 e 10".
    return u"O salário médio mensal (SMM) é calculado ao dividir o salário mensal (SM) pelo número médio do "
           u"pessoal "
           u"ocupado  "_s
        + ligacao + u" ("_s + media
        + u"). O salário médio (SM) é obtido pela divisão do salário do pessoal ocupado "_s + ligacao
        + u" ("_s + salarios
        + u") por 13. Por fim, o salário médio mensal em número de salários mínimos (SMMmin) é obtido "
          u"dividindo o "
          u"salário médio mensal pelo salário mínimo médio do ano de "_s
        + ano + u" (R$ "_s + kSM + u",00). "_s + u" Reveja também o preenchimento do capítulo A (itens "_s
        + itens + u")."_s + u" Caso as informações estejam corretas, clicar no botão “JUSTIFIQUE”,"_s
        + u" e o sistema abrirá um campo específico para que seja feita a justificativa."_s + kLinha
        + u"Em termos dos quesitos:"_s + kLinha + u"SMM = SM/"_s + media + u", onde SM = "_s + salarios
        + u"/13"_s + kLinha + u" Por fim:"_s + kLinha + u"SMMmin = SMM/"_s + kSM;
}

// Help text of the mean salary over the personnel at 31 December (77, 78).
// Both codes speak of the personnel "ligado à produção"; only the items differ.
QString AjudaSalarioMedio3112(const QString& pessoal, const QString& salarios, const QString& campos)
{
    // This phrase is repeated here rather than shared with AjudaSalarioMedioAnual. Changing one
    // function does not change the other.
    const QString ligacao = u"ligado à produção"_s;
    // The bounds are only written out as text; this function compares nothing. For code 77
    // (pessoal "A1", salarios "A9") the formula part reads "(A9/13)/A1 < " + kSM + ".00", then
    // "ou", then "(A9/13)/A1 > 30 * " + kSM + ".00.", and finally asks the user to check fields
    // "A01 e A09".
    return u"Este erro ocorre quando o salário médio mensal do pessoal "_s + ligacao
        + u" industrial é menor que o salário mínimo vigente no ano de referência da pesquisa ou mais que "
          u"trinta "
          u"vezes superior a ele. O cálculo é feito considerando o número de pessoal ocupado em 31/12 (campo "_s
        + pessoal + u"), conforme a seguir: \n\r("_s + salarios + u"/13)/"_s + pessoal + u" < "_s + kSM
        + u".00 "_s + kLinha + u"ou "_s + kLinha + u"("_s + salarios + u"/13)/"_s + pessoal + u" > 30 * "_s
        + kSM + u".00."_s + kLinha + u" Confira o preenchimento dos campos "_s + campos
        + u" e, conforme o caso, corrija ou justifique. "_s;
}

// Builds the help text of one chapter H row. noEstado is inserted right after "Pessoal Ocupado "
// and before " porém", so the caller's phrase must read naturally in that position. The caller
// passes each state's noNome.
QString AjudaCapituloH(const QString& noEstado)
{
    // The surrounding sentence is fixed. Only the state phrase changes from one chapter H code to
    // the next.
    return u"A empresa informou que tem Unidade(s) Administrativa(s) e/ou Pessoal Ocupado "_s + noEstado
        + u" porém não registrou as despesas com salários referente a esta UF ou, existindo salários, não "
          u"registrou "
          u"o número de unidade(s) local(is)."_s;
}

} // namespace

// Builds the fixed rows of chapters A to G, then appends one chapter H row per state of each
// region. The rows keep the order in which they are written and appended, not numeric order; for
// example, code 71 comes after 79. ano reaches only the help texts of codes 35 and 36, through
// AjudaSalarioMedioAnual.
TArrRecErro CatalogoEconomico(const QString& ano)
{
    // Each row is {code, title, help, 0}. Some titles carry format placeholders such as %f, %%, %n
    // and %s, which are left unfilled here. Codes 35/36 and 77/78 get their help from the shared
    // builders above, so each pair differs only in the item names passed in.
    TArrRecErro c {
        { 31, u"Capítulo A item 05 - Número médio do Pessoal Ligado à Produção requerido. Corrija"_s,
            u"Capítulo A. Número médio do pessoal (itens 05, 06 e 07) e salários (itens 09, 10 e 11) devem "
            u"ser "
            u"informados juntos: havendo salários, informe o número médio do pessoal correspondente e, "
            u"havendo pessoal "
            u"assalariado, informe os seus salários. Corrija."_s,
            0 },
        { 34, u"Capítulo A item 12 - Total de Salários requerido"_s,
            u"Capítulo A. O total de salários, retiradas e outras remunerações (item 12) não foi informado. "
            u"Informe o "
            u"valor ou, se a empresa não teve despesas com salários no ano, justifique. Corrija ou justifique."_s,
            0 },
        { 35,
            u"Capítulo A - Salário Médio Mensal, em núm. de Sal. Mín., do número médio no ano, do pessoal "
            u"lig. à prod. é  "
            u"%f salários"_s,
            AjudaSalarioMedioAnual(ano, u"A5"_s, u"A9"_s, u"01, 05 e 09"_s), 0 },
        { 36,
            u"Capítulo A - Salário Médio Mensal, em núm. de Sal. Mín., do número médio no ano, do pessoal "
            u"não lig. à "
            u"prod. é  %f salários"_s,
            AjudaSalarioMedioAnual(ano, u"A6"_s, u"A10"_s, u"02, 06 e 10"_s), 0 },
        { 37,
            u"Capítulo A item 5 - Nº médio pessoal lig. à produção igual ao nº de pessoal de 31/12 dividido "
            u"por 12. "
            u"Corrija"_s,
            u"Capítulo A. O número médio do pessoal ligado à produção (item 05) parece ter sido calculado "
            u"dividindo o "
            u"pessoal em 31/12 (item 01) por 12. O número médio é a soma do pessoal ocupado em cada mês "
            u"dividida pelo "
            u"número de meses. Corrija."_s,
            0 },
        { 38,
            u"Capítulo A item 6 - Nº médio pessoal não lig. à produção igual ao nº de pessoal de 31/12 "
            u"dividido por 12. "
            u"Corrija"_s,
            u"Capítulo A. O número médio do pessoal não ligado à produção (item 06) parece ter sido "
            u"calculado dividindo "
            u"o pessoal em 31/12 (item 02) por 12. O número médio é a soma do pessoal ocupado em cada mês "
            u"dividida pelo "
            u"número de meses. Corrija."_s,
            0 },
        { 39, u"Capítulo B - Opção pelo Sistema Simples Nacional sem preenchimento"_s,
            u"Capítulo B. Informe se a empresa é optante (B01) ou não optante (B02) do Sistema Simples "
            u"Nacional. "
            u"Corrija."_s,
            0 },
        { 40,
            u"Capítulo B1 item14 - Empresa sem Receita Bruta de Vendas de Produtos e Serviços Industriais. Corrija."_s,
            u"Capítulo B1. A empresa não informou receita bruta de vendas de produtos e serviços industriais "
            u"(item 14), "
            u"mas informou outras receitas (itens 15 e 16) ou não declarou outra forma de ligação que o "
            u"dispense. "
            u"Corrija."_s,
            0 },
        { 42, u"Capítulo B1- Receita Bruta sem ICMS em Empresas não optante do Simples Nacional"_s,
            u"Capítulo B1. A empresa não optante do Simples Nacional informou receita bruta (itens 14 a 16) "
            u"sem o ICMS "
            u"correspondente (item 18). Corrija ou justifique."_s,
            0 },
        { 43, u"Capítulo B1 item 19/19A - Empresa sem  Demais impostos / Contribuições e/ou PIS/Pasep"_s,
            u"Capítulo B1. A empresa informou receita bruta (itens 14 a 16) sem os demais impostos e "
            u"contribuições "
            u"(item 19) ou, não sendo optante do Simples Nacional, sem o PIS/Pasep (item 19A). Corrija ou justifique."_s,
            0 },
        { 44, u"Capítulo B2 - Soma dos itens (B2.22 + B2.23 + B2.24) deve ser igual a 100%. Corrija"_s,
            u"Capítulo B2. Os percentuais das vendas por destino (itens 22, 23 e 24) devem somar exatamente "
            u"100%. "
            u"Corrija."_s,
            0 },
        { 47,
            u"Capítulo C1 item 34 - Contr. Previdência Social  equivale a %f%% do total dos Salários e Retiradas (A12)"_s,
            u"A informação sobre contribuições para previdência social (C1.34) supera o limite  de 30% ou é "
            u"menor que "
            u"6% do total dos salários, retiradas e outras remunerações (A12). Corrija ou justifique."_s,
            0 },
        { 48, u"Capítulo C1 item 35 - FGTS  equivale a %f%% dos Salários (A9 + A10)"_s,
            u"A informação sobre FGTS (C1.35) supera o limite de 16% ou menor que 6% dos salários, retiradas "
            u"e outras "
            u"remunerações (A9 + A10). Corrija ou justifique."_s,
            0 },
        { 49, u"Capítulo C2 - Valor do Consumo de Matéria-prima é R$ %n"_s,
            u"Capítulo C2. O consumo de matérias-primas (compras C2.40 mais estoque inicial C2.42 menos "
            u"estoque final "
            u"C2.46) é igual a zero ou negativo. Confira as compras e os estoques. Corrija ou justifique."_s,
            0 },
        { 50,
            u"Capítulo C2 - Compras de Matérias-primas e Merc. adquiridas para revenda com valores iguais "_s,
            u"Capítulo C2. As compras de matérias-primas (C2.40) e as de mercadorias adquiridas para revenda "
            u"(C2.41) "
            u"têm o mesmo valor. Confira os valores. Corrija ou confirme."_s,
            0 },
        { 51,
            u"Capítulo C2 - Est. Inicial de Merc. adquiridas para revenda  igual à soma dos demais Estoques Iniciais"_s,
            u"Capítulo C2. O estoque inicial de mercadorias adquiridas para revenda (C2.45) é igual à soma "
            u"dos demais "
            u"estoques iniciais (C2.42 + C2.43 + C2.44). Confira os valores. Corrija ou confirme."_s,
            0 },
        { 52,
            u"Capítulo C2 - Est. Final de Merc. adquiridas para revenda igual à soma dos demais Estoques Finais"_s,
            u"Capítulo C2. O estoque final de mercadorias adquiridas para revenda (C2.49) é igual à soma dos "
            u"demais "
            u"estoques finais (C2.46 + C2.47 + C2.48). Confira os valores. Corrija ou confirme."_s,
            0 },
        { 53, u"Capítulo C3 - Soma dos itens (C3.50 + C3.51) deve ser igual a 100%. Corrija"_s,
            u"Capítulo C3. Havendo compras de matérias-primas (C2.40), os percentuais de procedência "
            u"nacional (C3.50) "
            u"e estrangeira (C3.51) devem somar exatamente 100%. Corrija."_s,
            0 },
        { 55, u"Capítulo C3 - Porcentagem da procedência das matérias-primas sem compras (C2.40). Corrija"_s,
            u"Capítulo C3. Foram informados percentuais de procedência das matérias-primas (C3.50, C3.51) "
            u"sem compras "
            u"de matérias-primas (C2.40). Corrija."_s,
            0 },
        { 57, u"Capítulo C5 item 73 - Empresa em operação sem Demais Custos e Despesas"_s,
            u"Capítulo C5. A empresa está em operação e não informou o total dos demais custos e despesas "
            u"(item 73). "
            u"Corrija ou justifique."_s,
            0 },
        { 58, u"Capítulo D - Lucro e Prejuízo sem informação ou com dupla informação. Corrija"_s,
            u"Capítulo D. Informe o lucro (item 74) ou o prejuízo (item 75) do ano, nunca os dois e nunca "
            u"nenhum. "
            u"Corrija."_s,
            0 },
        { 63,
            u"Capítulo F - Soma dos itens 233 a 236 (R$ %s) difere do valor registrado no capítulo C4 item 53 (R$ %s)"_s,
            u"Capítulo F. A soma dos combustíveis discriminados (itens 233 a 236) deve ser igual ao consumo "
            u"de "
            u"combustíveis informado no capítulo C4 (item 53). Corrija."_s,
            0 },
        { 64, u"Capítulo G - Locais de atuação da empresa não informado (G98/G105). Corrija"_s,
            u"Capítulo G. Marque uma, e somente uma, das opções: uma única unidade local (G98) ou mais de "
            u"uma unidade "
            u"local (G105). Corrija."_s,
            0 },
        { 65, u"Capítulo G item 099 - Produto / Serviço requerido"_s,
            u"Capítulo G. A empresa com uma única unidade local em operação deve informar os principais "
            u"produtos ou "
            u"serviços (itens 099 a 101) com as suas participações percentuais nas vendas (itens 102 a 104), "
            u"que "
            u"somam no máximo 100%. Corrija."_s,
            0 },
        { 66,
            u"Capítulo E1- Empresa em operação sem informação de aquisições no ano para o ativo imobilizado."_s,
            u"Informe para cada item deste capítulo os valores das aquisições realizadas no ano. Caso não "
            u"tenha "
            u"efetuado nenhuma aquisição para o ativo imobilizado no ano, confirme."_s,
            0 },
        { 67, u"Capítulo G item 106 - Número de unidades locais requerido"_s,
            u"Capítulo G. A empresa com mais de uma unidade local (G105) deve informar o número de unidades "
            u"locais "
            u"(item 106). Corrija."_s,
            0 },
        { 68, u"Capítulo G - Código CNAE inválido"_s,
            u"Capítulo G. O código CNAE informado não existe na tabela de classificação ou o seu dígito "
            u"verificador não "
            u"confere. Corrija."_s,
            0 },
        { 69, u"Capítulo C5 item 71- Valor Discrepante para os demais custos e despesas. Corrija"_s,
            u"Capítulo C5. Os outros custos e despesas (item 71) representam 50% ou mais do total dos demais "
            u"custos e "
            u"despesas (item 73). Nesse caso descreva, nas linhas de detalhamento do item 71, os principais "
            u"componentes desse valor com os respectivos valores; cada linha usada deve ter descrição e "
            u"valor. "
            u"Corrija."_s,
            0 },
        { 70,
            u"Capítulo C5 item 71 - Valor Discriminado para demais custos e despesas maior que valor total "
            u"dos demais "
            u"custos e despesas no ano. Corrija"_s,
            u"Capítulo C5. A soma dos valores discriminados nas linhas de detalhamento do item 71 é maior "
            u"que o valor "
            u"do próprio item 71. Corrija."_s,
            0 },
        { 77,
            u"Capítulo A - Salário Médio Mensal do pessoal ligado à produção em 31/12 é %f salários mínimos."_s,
            AjudaSalarioMedio3112(u"A1"_s, u"A9"_s, u"A01 e A09"_s), 0 },
        { 78,
            u"Capítulo A - Salário Médio Mensal do pessoal não ligado à produção em 31/12 é %f salários mínimos."_s,
            AjudaSalarioMedio3112(u"A2"_s, u"A10"_s, u"A02 e A10"_s), 0 },
        { 79,
            u"Capítulo F item 237 - Autoprodução de insumos energéticos sem especificação de tipo. Corrija."_s,
            u"Capítulo F. A empresa declarou autoprodução de insumos energéticos (item 237) sem indicar os "
            u"tipos "
            u"produzidos. Corrija."_s,
            0 },
        { 71, u"Pergunta sobre autoprodução de insumos energéticos sem informação. Corrija."_s,
            u"Capítulo F. Responda se a empresa produziu insumos energéticos para consumo próprio (item "
            u"237). "
            u"Corrija."_s,
            0 },
    };
    // Every chapter H row shares this title. Its %s is left for later, so the title itself does
    // not say which state the row belongs to; only the help text does.
    const QString titulo = u"Capítulo H item %s requerido"_s;
    // Codes are numbered consecutively within each region, starting at primeiroCodigo. For
    // example, a region with primeiroCodigo 80 and three states would add codes 80, 81 and 82, in
    // the order of r.estados. The regions are taken in the order RegioesCapituloH returns them.
    for (const RegiaoH& r : RegioesCapituloH())
        for (int k = 0; k < r.estados.size(); ++k)
            c.append({ r.primeiroCodigo + k, titulo, AjudaCapituloH(r.estados.at(k).noNome), 0 });
    // The fixed rows come first, followed by the chapter H rows.
    return c;
}

// Holds codes 74, 75, 107 and 108. Only the titles of 107 and 108 depend on ano.
TArrRecErro CatalogoEconomicoComp(const QString& ano)
{
    // The year before ano is computed from its integer value; for example, "2023" gives "2022". If
    // ano is not a number, QString::toInt returns 0, and the text becomes "-1".
    const QString anterior = QString::number(ano.toInt() - 1);
    // Codes 107 and 108 mirror each other. 107's title says the stock at 31/12 of the previous
    // year is more than ten times the stock at 31/12 of ano; 108 swaps the two years. Both help
    // texts describe the same C2.43 + C2.44 against C2.47 + C2.48 comparison, each in its own
    // direction.
    return {
        { 74,
            u"Capítulo C5 item 71 - Valor Discriminado para demais custos e despesas é inferior a 30% do "
            u"valor do campo "
            u"071, e não foram utilizadas todas as linhas disponíveis para detalhamento. Corrija."_s,
            u"Capítulo C5. Os outros custos e despesas (item 71) passam de 30% do total (item 73) e o valor "
            u"discriminado nas linhas de detalhamento é inferior a 30% do item 71. Use todas as linhas "
            u"disponíveis "
            u"para descrever os principais componentes. Corrija."_s,
            0 },
        { 75,
            u"Capítulo C5 item 71 - Valor Discriminado para demais custos e despesas é inferior a 30% do "
            u"valor do campo "
            u"071. Corrija ou justifique."_s,
            u"Capítulo C5. Os outros custos e despesas (item 71) passam de 30% do total (item 73) e, mesmo "
            u"com as três "
            u"linhas de detalhamento usadas, o valor discriminado é inferior a 30% do item 71. Corrija ou "
            u"justifique."_s,
            0 },
        { 107,
            u"Capítulo C2 itens (43 + 44) - O estoque de produtos acabados e em elaboração em 31/12/"_s
                + anterior
                + u" é mais de dez vezes maior que o estoque de produtos acabados e em elaboração em 31/12/"_s
                + ano,
            u"O valor dos estoques iniciais de produtos acabados e em elaboração (C2.43 + C2.44) é mais de "
            u"dez vezes "
            u"maior que o valor dos estoques finais de produtos acabados e em elaboração (C2.47 + C2.48).  "
            u"Desta forma, "
            u"confira se o preenchimento dos campos estão corretos. Corrija ou justifique."_s,
            0 },
        { 108,
            u"Capítulo C2 itens (47 + 48) - O estoque de produtos acabados e em elaboração em 31/12/"_s + ano
                + u" é mais de dez vezes maior que o estoque de produtos acabados e em elaboração em 31/12/"_s
                + anterior,
            u"O valor dos estoques finais de produtos acabados e em elaboração (C2.47 + C2.48) é mais de dez "
            u"vezes "
            u"maior que o valor dos estoques iniciais de produtos acabados e em elaboração (C2.43 + C2.44).  "
            u"Desta "
            u"forma, confira se o preenchimento dos campos estão corretos. Corrija ou justifique."_s,
            0 },
    };
}

} // namespace vex
