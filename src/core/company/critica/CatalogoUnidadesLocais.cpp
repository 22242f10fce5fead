// Catalogue rows of the local-unit rules and of the company against its units.
#include "core/company/critica/CatalogoUnidadesLocais.h"

#include "core/common/text/Formata.h"

namespace vex
{

using namespace Qt::StringLiterals;

namespace
{

// Help texts of codes 122 to 124: the minimum economic data of a unit in operation.
QString AjudaItensFundamentais(const QString& tipo, const QString& itens)
{
    // Shared by codes 122 to 124. tipo is inserted after "do tipo ", and itens after "do capítulo
    // K: ", followed by " Corrija ou justifique.". For example, code 123 produces "A Unidade Local
    // é do tipo produtiva comercial e encontra-se em operação..." followed by its list of items
    // 194, 195, 198 and 203. itens must therefore end with its own full stop.
    return u"A Unidade Local é do tipo "_s + tipo
        + u" e encontra-se em operação. Assim, espera-se como informação mínima o preenchimento dos "
          u"seguintes itens "
          u"do capítulo K: "_s
        + itens + u" Corrija ou justifique."_s;
}

} // namespace

// Unlike the company-level catalogues, every row here ends in 1. Each title starts with "UL : %s -
// ", leaving the unit's identifier unfilled. ano appears only in code 115: with ano "2023", the
// title ends "maior que 2023" and the help names 2023 twice, once as the survey year and once in
// "31/12/2023".
TArrRecErro CatalogoUL(const QString& ano)
{
    // Codes 111 and 186 have the same title but different help texts. The first covers the format
    // of DDD and phone, the second covers a DDD that does not belong to the state and can be
    // justified. The code, not the title, tells them apart. Codes 113 and 116 differ mainly by an
    // extra space in the title.
    return {
        { 110, u"UL : %s - Campo \"Nome do Logradouro\" "_s,
            u"Parte III, Capítulo I. Quando o endereço da unidade local for preenchido, são obrigatórios a "
            u"UF, o "
            u"município, o tipo, o nome e o número do logradouro (S/N quando não houver número), o "
            u"bairro/distrito e o "
            u"CEP com 8 dígitos de uma das faixas da UF informada; o complemento só pode ser informado com o "
            u"nome do "
            u"logradouro. Corrija."_s,
            1 },
        { 111, u"UL : %s - Campo \"DDD\" não é válido para a UF informada "_s,
            u"Parte III, Capítulo I. O DDD e o telefone da unidade local devem ser informados juntos: o DDD "
            u"com 2 "
            u"dígitos e o telefone com 8 ou 9 dígitos. O ramal só pode ser informado junto com o telefone. Corrija."_s,
            1 },
        { 112, u"UL : %s - Campo \"Situação Cadastral\" requerido"_s,
            u"Parte III, Capítulo I. A situação cadastral da unidade local é de preenchimento obrigatório. Corrija."_s,
            1 },
        { 113, u"UL : %s - Campo \"Mês da Data da Ocorrência\" requerido"_s,
            u"Parte III, Capítulo I. Para unidade local paralisada ou extinta, o mês e o ano da data da "
            u"ocorrência são "
            u"de preenchimento obrigatório. Corrija."_s,
            1 },
        { 114, u"UL : %s - UL em operação sem Mudança Estrutural com data. Corrija"_s,
            u"Parte III, Capítulo I. Unidade local em operação e sem outra situação não deve informar a data "
            u"da "
            u"ocorrência. Corrija."_s,
            1 },
        { 115, u"UL : %s - Campo \"Ano da Ocorrência\" maior que "_s + ano,
            u"Parte III, Capítulo I. A atual pesquisa refere-se ao ano de "_s + ano
                + u". Ocorrências posteriores a 31/12/"_s + ano
                + u" não devem constar deste questionário. Corrija."_s,
            1 },
        { 116, u"UL : %s - Campo \"Mês da Data da Ocorrência\"  requerido"_s,
            u"Parte III, Capítulo I. Quando houver outra situação da unidade local (códigos 1 ou 3), o mês e "
            u"o ano da "
            u"data da ocorrência são de preenchimento obrigatório. Corrija."_s,
            1 },
        { 117, u"UL : %s - Campo \"CNPJ de Ligação\" requerido "_s,
            u"Parte III, Capítulo I. Quando houver outra situação da unidade local (códigos 1 ou 3), o CNPJ "
            u"de ligação "
            u"(raiz, sufixo e dígitos) é de preenchimento obrigatório. Corrija."_s,
            1 },
        { 118, u"UL : %s - Campo \"CNPJ de Ligação\" informado inválido. Corrija"_s,
            u"Parte III, Capítulo I. O CNPJ de ligação informado não é válido: confira a raiz, o sufixo e os "
            u"dígitos "
            u"verificadores. Corrija."_s,
            1 },
        { 119, u"UL : %s - CNPJ de Ligação igual ao CNPJ informado da UL. Corrija"_s,
            u"Parte III, Capítulo I. O CNPJ de ligação deve ser o de outra empresa, diferente do CNPJ da "
            u"própria "
            u"unidade local. Corrija."_s,
            1 },
        { 120, u"UL : %s - Campo \"Tipo de Unidade Local\"  requerido"_s,
            u"Parte III, Capítulo I. O tipo da unidade local (campo 16) é de preenchimento obrigatório. Corrija."_s,
            1 },
        { 121, u"UL : %s - Capítulo J item 188 - Produto / Serviço requerido"_s,
            u"Parte III, Capítulo J. A unidade local industrial em operação deve informar os principais "
            u"produtos ou "
            u"serviços (itens 188 a 190) com as suas participações percentuais (itens 191 a 193), cuja soma "
            u"fica "
            u"entre 0 e 100. Corrija."_s,
            1 },
        { 122,
            u"UL : %s - UL Industrial com valor igual a branco, zero ou 1 em algum dos itens fundamentais "
            u"(K194, K195, "
            u"K197 ou K196, K201, K202, K203)"_s,
            AjudaItensFundamentais(u"produtiva industrial"_s,
                u"pessoal ocupado (item 194), salários, retiradas e outras remunerações (item 195) e valor "
                u"das "
                u"transferências efetuadas (item 196) e/ou receita líquida de venda de produtos e serviços "
                u"industriais "
                u"(item 197); consumo de matérias-primas (item 201) e/ou outros custos de operação "
                u"industrial (item "
                u"202); e outros custos e despesas (item 203)."_s),
            1 },
        { 123,
            u"UL : %s - UL Comercial com valor igual a branco, zero ou 1 em algum dos itens fundamentais "
            u"(K194, K195, "
            u"K198, K203)"_s,
            AjudaItensFundamentais(u"produtiva comercial"_s,
                u"pessoal ocupado (item 194), salários, retiradas e outras remunerações (item 195), "
                u"receita líquida de revenda de mercadorias (item 198) e outros custos e despesas "
                u"(item 203)."_s),
            1 },
        { 124,
            u"UL : %s - UL do tipo 3 ou 4 com valor igual a branco, zero ou 1 em algum dos itens "
            u"fundamentais (K194, "
            u"K195, K203)"_s,
            AjudaItensFundamentais(u"3 ou 4 (outras atividades produtivas)"_s,
                u"pessoal ocupado (item 194), salários, retiradas e outras remunerações (item 195) e "
                u"outros custos e despesas (item 203)."_s),
            1 },
        { 125, u"UL : %s - Confirmação da UL industrial. Corrija."_s,
            u"Parte III, Capítulo K. A unidade local declarada não industrial tem receita de revenda de "
            u"mercadorias "
            u"(item 198) menor que as transferências e a receita industrial (itens 196 + 197), o que indica "
            u"uma "
            u"unidade industrial. Corrija o tipo da unidade ou os valores."_s,
            1 },
        { 126, u"UL : %s - Confirmação da UL não industrial"_s,
            u"Parte III, Capítulo K. A unidade local declarada industrial tem receita de revenda de "
            u"mercadorias (item "
            u"198) maior que as transferências e a receita industrial (itens 196 + 197), o que indica uma "
            u"unidade não "
            u"industrial. Corrija ou confirme."_s,
            1 },
        { 127, u"UL : %s - Prejuízo Operacional na Unidade Local produtiva Industrial é  %m"_s,
            u"Parte III, Capítulo K. As receitas da unidade local industrial (itens 196 + 197 + 198 + 200 - "
            u"199) são "
            u"menores que os seus custos (itens 195 + 201 + 202 + 203). Confira os valores. Corrija ou confirme."_s,
            1 },
        { 128, u"UL : %s - Informações Econômicas na UL não produtiva. Corrija"_s,
            u"Parte III. A unidade local não produtiva (auxiliar ou administrativa) não deve ter produtos "
            u"(capítulo J) "
            u"nem dados econômicos (capítulo K); ela é informada no capítulo H. Corrija."_s,
            1 },
        { 129, u"UL : %s - Preenchimento obrigatório dos Dados Cadastrais de Unidade Local Nova. Corrija"_s,
            u"Parte III, Capítulo I. Para a unidade local nova são obrigatórios o endereço completo "
            u"(logradouro, número, "
            u"bairro, CEP, UF e município) e o código CNAE ou a descrição da atividade. Corrija."_s,
            1 },
        { 130, u"UL : %s - Código CNAE inválido"_s,
            u"Parte III, Capítulo I. O código CNAE da unidade local não existe na tabela de classificação ou "
            u"o seu "
            u"dígito verificador não confere. Corrija."_s,
            1 },
        { 131, u"UL : %s - Distrito  do Município da Unidade  Local"_s,
            u"Parte III, Capítulo I. Para unidade local localizada nos municípios de São Paulo, Brasília ou "
            u"Goiânia, o "
            u"distrito do município é de preenchimento obrigatório. Corrija."_s,
            1 },
        { 132, u"UL : %s - CEP do Endereço da Unidade Local inexistente na tabela de CEP"_s,
            u"O código do CEP da Unidade Local é inexistente na tabela de CEP utilizada pelo KORV.\nCaso a "
            u"informação "
            u"esteja correta, e o CEP informado constar na tabela dos Correios, clicar no botão "
            u"\"JUSTIFIQUE\", e o "
            u"sistema abrirá um campo específico para que seja feita a justificativa."_s,
            1 },
        { 133, u"UL : %s - CEP do Endereço da Unidade Local divergente com o Nome do Município"_s,
            u"O código do CEP da Unidade Local é incompatível com o município informado, segundo a tabela de "
            u"CEP "
            u"utilizada pelo KORV.\nCaso a informação esteja correta, e o CEP informado constar na tabela "
            u"dos "
            u"Correios, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja "
            u"feita a "
            u"justificativa."_s,
            1 },
        { 186, u"UL : %s - Campo \"DDD\" não é válido para a UF informada "_s,
            u"Parte III, Capítulo I. O DDD informado não pertence à UF da unidade local. Caso a informação "
            u"esteja "
            u"correta, clicar no botão \"JUSTIFIQUE\" e fazer a justificativa. Corrija ou justifique."_s,
            1 },
    };
}

// Returns the rules that compare the company with its units. All rows end in 0. ano appears only
// in code 165, in both title and help. Code 178's title appends kLimiteSimplesNacional, formatted
// by FormatFloat with the pattern shown there. Placeholders such as %n, %m and %1.0f are left
// unfilled.
TArrRecErro CatalogoConjunto(const QString& ano)
{
    // Code 161's help is built from three literals joined together. The last two add, each after
    // "\n", a definition of personnel linked and not linked to industrial production. Code 165's
    // title has two %1.0f placeholders, one for the company total (A4) and one for the sum over
    // the units.
    return {
        { 140, u"Empresa com todas as Unidades Locais não Produtivas. Corrija"_s,
            u"A empresa declarou mais de uma unidade local (G105), mas todas as unidades da Parte III são "
            u"não "
            u"produtivas (tipo 5). Unidades auxiliares ou administrativas são informadas no capítulo H. Corrija."_s,
            0 },
        { 141, u"Empresa em operação e todas as Unidades Locais paralisadas ou extintas. Corrija"_s,
            u"A empresa está em operação, mas todas as suas unidades locais estão paralisadas ou extintas. "
            u"Corrija a "
            u"situação da empresa ou a das unidades."_s,
            0 },
        { 142, u"Empresa paralisada ou extinta com pelo menos uma Unidade Local em operação. Corrija"_s,
            u"A empresa está paralisada ou extinta, mas pelo menos uma das suas unidades locais está em "
            u"operação. "
            u"Corrija a situação da empresa ou a das unidades."_s,
            0 },
        { 143, u"Empresa não optante do Simples Nacional sem informação de Contribuição e FGTS. Corrija"_s,
            u"A empresa não optante do Simples Nacional pagou salários (A9 + A10) e deve informar as "
            u"contribuições "
            u"para a previdência social (C1.34) e o FGTS (C1.35). Corrija."_s,
            0 },
        { 144, u"Empresa optante do SIMPLES NACIONAL sem FGTS"_s,
            u"A empresa optante do Simples Nacional pagou salários (A9 + A10) sem informar o FGTS (C1.35). "
            u"Corrija ou "
            u"justifique."_s,
            0 },
        { 145,
            u"Empresa optante do Simples Nacional com informação de Contribuição para Previdência Social"_s,
            u"A empresa optante do Simples Nacional informou contribuições para a previdência social "
            u"(C1.34), que em "
            u"geral estão incluídas no pagamento unificado. Confira o valor. Corrija ou confirme."_s,
            0 },
        { 146,
            u"Empresa não optante do Simples Nacional sem informação do Ativo Imobilizado e/ou Ativo Total"_s,
            u"A empresa não optante do Simples Nacional deve informar o ativo total (E3.210) e o ativo "
            u"imobilizado "
            u"(E3.210A). Corrija ou justifique."_s,
            0 },
        { 147,
            u"Empresa com Ativo Imobilizado maior ou igual ao Ativo Total ou menor que o Total das Aquisições"_s,
            u"O ativo imobilizado (E3.210A) deve ser menor que o ativo total (E3.210) e não menor que as "
            u"aquisições do "
            u"ano para o ativo imobilizado (E1.80). Confira os valores. Corrija ou justifique."_s,
            0 },
        { 148, u"Empresa em operação sem Salários e Serviços Industriais de terceiros"_s,
            u"A empresa está em operação e não informou salários do pessoal ligado à produção (A9) nem "
            u"serviços "
            u"industriais prestados por terceiros (C4.56). Corrija ou justifique."_s,
            0 },
        { 149, u"Empresa em operação sem informações de Compras de Matérias-primas"_s,
            u"A empresa industrial em operação não informou compras de matérias-primas (C2.40). Corrija ou "
            u"justifique."_s,
            0 },
        { 150, u"Empresa em operação sem Custos das Operações Industriais"_s,
            u"A empresa está em operação e não informou nenhum custo das operações industriais (C4.53 a "
            u"C4.57). "
            u"Corrija ou justifique."_s,
            0 },
        { 151, u"Empresa com Receita de Revenda sem Custo das Mercadorias Revendidas"_s,
            u"A empresa informou receita de revenda de mercadorias (B1.15), mas o custo das mercadorias "
            u"revendidas "
            u"(C2.41 + C2.45 - C2.49) é zero. Corrija ou justifique."_s,
            0 },
        { 152,
            u"O custo das mercadorias revendidas (C2.41 + C2.45 - C2.49) é maior ou igual à receita bruta de "
            u"revenda "
            u"(B1.15)"_s,
            u"O custo das mercadorias revendidas (C2.41 + C2.45 - C2.49) não deve alcançar a receita bruta "
            u"de revenda "
            u"(B1.15). Confira os valores. Corrija ou justifique."_s,
            0 },
        { 153, u"Total das Demais Receitas é  R$ %n  que é  superior à Receita Líquida de Vendas R$ %n"_s,
            u"As demais receitas (B3.32) superam em mais de 20% a receita líquida de vendas (B1.20). Confira "
            u"os "
            u"valores. Corrija ou justifique."_s,
            0 },
        { 154, u"O custo das mercadorias revendidas (C2.41 + C2.45 - C2.49) é igual a zero ou negativo"_s,
            u"O custo das mercadorias revendidas (C2.41 + C2.45 - C2.49) é negativo: o estoque final de "
            u"mercadorias "
            u"supera as compras mais o estoque inicial. Confira os valores. Corrija ou justifique."_s,
            0 },
        { 155, u"Lucro Calc. na Empresa é  R$ %n e foi informado de  R$ %n"_s,
            u"O lucro calculado a partir das receitas (B1.20 + B3.32) e dos custos e despesas da empresa "
            u"difere do lucro "
            u"informado (D74) em mais de 20% (30% para empresas com receita bruta até R$ 78.000,00). Confira "
            u"os "
            u"valores. Corrija ou justifique."_s,
            0 },
        { 156, u"Prejuízo Calc. na Empresa é  %m e foi informado de  (R$ %n)"_s,
            u"O prejuízo calculado a partir das receitas (B1.20 + B3.32) e dos custos e despesas da empresa "
            u"difere do "
            u"prejuízo informado (D75) em mais de 20% (30% para empresas com receita bruta até R$ "
            u"78.000,00). Confira "
            u"os valores. Corrija ou justifique."_s,
            0 },
        { 157, u"O lucro informado (R$ %n) é maior que a soma de todas as Receitas (R$ %n)"_s,
            u"O lucro informado (D74) não pode superar a soma das receitas (B1.14 + B1.15 + B1.16 + B3.32). "
            u"Confira os "
            u"valores. Corrija ou justifique."_s,
            0 },
        { 158, u"O prejuízo informado (R$ %n) é maior que a soma de todos os Custos e Despesas (R$ %n)"_s,
            u"O prejuízo informado (D75) não pode superar a soma dos custos e despesas (C1.39 + C4.58 + "
            u"C5.73 + consumo "
            u"de matérias-primas + custo das mercadorias revendidas). Confira os valores. Corrija ou justifique."_s,
            0 },
        { 159, u"Lucro  Calc. na Empresa é  R$ %n e foi informado Prejuízo de  (R$ %n)"_s,
            u"As receitas da empresa superam os seus custos e despesas, o que indica lucro, mas foi "
            u"informado prejuízo "
            u"(D75). Confira os valores. Corrija ou justifique."_s,
            0 },
        { 160, u"Prejuízo Calc. na Empresa é  %m e foi informado Lucro de  R$ %n"_s,
            u"Os custos e despesas da empresa superam as suas receitas, o que indica prejuízo, mas foi "
            u"informado lucro "
            u"(D74). Confira os valores. Corrija ou justifique."_s,
            0 },
        { 161,
            u"Empresa com UL('s) não industrial(is) e Pessoal Ocupado e/ou Salários apenas Lig. à Prod. "
            u"Industrial. "
            u"Corrija"_s,
            u"A estrutura apresentada por esta empresa aponta a existência de Unidade Local Auxiliar ou "
            u"Administrativa "
            u"(Capítulo H informado), e/ou Unidade Produtiva não industrial (Parte III, Capítulo I -   Campo "
            u"16 - igual "
            u"a 2, 3 ou 4). No entanto, nas informações da empresa (Capítulo A - Pessoal Ocupado e Salários, "
            u"Retiradas e "
            u"Outras Remunerações), não existe informação de  pessoas ocupadas não ligada à produção ou "
            u"salários pagos "
            u"aos mesmos. Procure averiguar em que sentido a informação prestada está errada e corrija."_s
                + u"\nPessoal ligado à produção industrial: pessoas ocupadas nas atividades de produção e de "
                  u"serviços "
                  u"industriais, inclusive supervisão, manutenção e controle de qualidade."_s
                + u"\nPessoal não ligado à produção industrial: pessoas ocupadas nas atividades comerciais, "
                  u"administrativas, auxiliares e nas demais atividades não industriais da empresa."_s,
            0 },
        { 162, u"Empresa com todas as Unidades Locais Produtivas  sem informação. Corrija."_s,
            u"Nenhuma unidade local da Parte III tem dados econômicos (capítulo K, itens 194 a 204). Informe "
            u"os dados de "
            u"cada unidade produtiva. Corrija."_s,
            0 },
        { 163, u"Empresa com mais de uma Unidade Local(G105) e  sem UL Produtiva (Parte III). Corrija."_s,
            u"A empresa declarou mais de uma unidade local (G105), mas não há unidade local produtiva na "
            u"Parte III. "
            u"Inclua as unidades ou corrija o capítulo G. Corrija."_s,
            0 },
        { 165,
            u"Total do Pessoal Ocupado em 31/12/"_s + ano
                + u" na Empresa (A4) é %1.0f e a soma do pessoal nas UL's é %1.0f. Corrija"_s,
            u"O total do pessoal ocupado em 31-12-"_s + ano
                + u" em todas as Unidades Produtivas, Auxiliares ou Administrativas "_s
                + u"(soma todas Parte III: K194 + Capítulo H) é diferente do  total informado na empresa "
                  u"(A4). "
                  u"Certifique-se "_s
                + u"que alguma Unidade Produtiva ou Administrativa ou Auxiliar deixou de ser informada ou  "
                  u"alguma foi "
                  u"duplamente informada. Corrija."_s,
            0 },
        { 166,
            u"Total dos Salários na Empresa (A12) é R$ %n e a soma dos salários nas UL's é  R$ %n. Corrija"_s,
            u"O total dos salários, retiradas e outras remunerações da empresa (A12) é diferente da soma dos "
            u"salários "
            u"das unidades locais (Parte III: K195) e das unidades auxiliares ou administrativas (capítulo "
            u"H). "
            u"Corrija."_s,
            0 },
        { 167, u"Total das Receitas Líquidas das UL's ( R$ %n) é maior que na Empresa (R$ %n). Corrija"_s,
            u"A soma das receitas líquidas das unidades locais (K197 + K198) não pode superar a receita "
            u"líquida de "
            u"vendas da empresa (B1.20). Corrija."_s,
            0 },
        { 168, u"Total dos Custos Industriais das UL's ( R$ %n) é maior que na Empresa ( R$ %n)"_s,
            u"A soma dos outros custos de operação industrial das unidades locais (K202) supera o total dos "
            u"custos "
            u"das operações industriais da empresa (C4.58). Corrija ou justifique."_s,
            0 },
        { 169, u"Total dos Custos e Despesas das UL's ( R$ %n) é maior que na Empresa ( R$ %n)"_s,
            u"A soma dos custos e despesas das unidades locais (K201 + K202 + K203) supera a soma dos custos "
            u"e despesas "
            u"da empresa: C4.58 + (C5.73 - C5.67 - C5.68 - C5.69 - C5.72) + (C2.40 + C2.42 - C2.46) + (C2.41 "
            u"+ C2.45 "
            u"- C2.49) + (C1.39 - C1.33). Corrija ou confirme."_s,
            0 },
        { 170, u"Total das Aquisições das UL's ( R$ %n) é maior que na Empresa ( R$ %n). Corrija"_s,
            u"A soma das aquisições para o ativo imobilizado das unidades locais (K204) não pode superar as "
            u"aquisições "
            u"da empresa (E1.80 + E1.85 + E1.90). Corrija."_s,
            0 },
        { 171,
            u"Receita líquida industrial mais a variação de estoques de produtos (R$ %n) menor que os custos "
            u"diretos de "
            u"produção (R$ %n). "_s,
            u"A parcela industrial da receita líquida, somada à variação dos estoques de produtos acabados e "
            u"em "
            u"elaboração e à produção própria para o ativo, é menor que os custos diretos de produção "
            u"(consumo de "
            u"matérias-primas mais custos das operações industriais). Corrija ou justifique."_s,
            0 },
        { 172,
            u"Soma do Consumo de Matérias-primas nas UL's ( R$ %n) é menor que o Consumo total na Empresa ( R$ %n)"_s,
            u"A soma do consumo de matérias-primas das unidades locais (K201) é menor que o consumo de "
            u"matérias-primas "
            u"da empresa (C2.40 + C2.42 - C2.46). Corrija ou justifique."_s,
            0 },
        { 173,
            u"Soma dos Outros Custos de Operação Industrial nas UL's( R$ %n) é menor que o total na Empresa ( R$ %n)"_s,
            u"A soma dos outros custos de operação industrial das unidades locais (K202) é menor que o total "
            u"dos custos "
            u"das operações industriais da empresa (C4.58). Corrija ou justifique."_s,
            0 },
        { 174, u"Empresa em Operação sem Pessoal Ocupado em 31/12 "_s,
            u"A empresa está em operação e não informou pessoal ocupado em 31/12 (A1 e A2). Corrija ou justifique."_s,
            0 },
        { 175, u"Empresa Extinta com Pessoal Ocupado em 31/12. "_s,
            u"A empresa está extinta e informou pessoal ocupado em 31/12 (A4). Corrija ou justifique."_s, 0 },
        { 177, u"Empresa com Total dos Salários maior que o Total da Receita Líquida de Vendas."_s,
            u"O total dos salários, retiradas e outras remunerações (A12) supera a receita líquida de vendas "
            u"(B1.20). "
            u"Confira os valores. Corrija ou justifique."_s,
            0 },
        { 178,
            u"Empresa optante do Simples Nacional com Receita bruta superior a "_s
                + FormatFloat(u"\"R$ \"##,###,##0.00"_s, kLimiteSimplesNacional),
            u"Sua empresa declara que é optante do Simples Nacional, no entanto a receita bruta anual (B1.14 "
            u"+ B1.15 + "
            u"B1.16 - B1.17) informada, ultrapassa o limite estabelecido pela legislação vigente do ano de "
            u"referência "
            u"da pesquisa. Corrija ou justifique."_s,
            0 },
        { 179, u"Empresa Industrial com Receita de Revenda de Mercadorias e com Unidade Local comercial."_s,
            u"A empresa industrial tem unidade local comercial e receita de revenda de mercadorias (B1.15) "
            u"não superior "
            u"à receita industrial (B1.14). Confira os valores. Corrija ou confirme."_s,
            0 },
        { 180,
            u"Empresa Industrial com Receita de Revenda de Mercadorias  maior que a Receita de Produtos e "
            u"Serviços "
            u"Industriais com Unidade Local comercial."_s,
            u"A empresa tem unidade local comercial e receita de revenda de mercadorias (B1.15) maior que a "
            u"receita de "
            u"produtos e serviços industriais (B1.14). Confira os valores. Corrija ou justifique."_s,
            0 },
        { 181,
            u"Empresa com Receita não Industrial (itens 15 e/ou 16) e total das Receitas (item 20), igual a "
            u"somatório "
            u"da(s) Receita(s) Industrial(is) na(s) Unidade(s) Industrial(is). Corrija."_s,
            u"A empresa tem receitas não industriais (B1.15 e/ou B1.16), mas a receita líquida de vendas "
            u"(B1.20) é "
            u"igual à soma das receitas industriais das unidades industriais (K197): as receitas não "
            u"industriais ficaram "
            u"de fora das unidades. Corrija."_s,
            0 },
    };
}

// Takes no year. Its three rows (182, 183 and 187) all end in 0, like the company-level rows of
// CatalogoConjunto.
TArrRecErro CatalogoConjuntoComp()
{
    // Code 182's help states the counting rule. G106 must equal the productive units of types 1 to
    // 4 plus the chapter H units, and an administrative unit recorded in Parte III is not counted.
    return {
        { 182,
            u"O somatório do número de unidades locais registradas no Capítulo H e na Parte III diverge do "
            u"número de "
            u"unidades locais informadas no item 106 do Capítulo G"_s,
            u"O número de unidades locais (G106) deve ser igual à soma das unidades produtivas da Parte III "
            u"(tipos 1 a "
            u"4) com as unidades auxiliares ou administrativas do capítulo H. Uma unidade administrativa "
            u"registrada na "
            u"Parte III não é contada. Corrija."_s,
            0 },
        { 183, u"Empresa Em Operação sem Pessoal Ocupado ligado à operação industrial no ano"_s,
            u"A empresa está em operação e não informou pessoal ligado à produção em 31/12 (A1) nem o seu "
            u"número "
            u"médio no ano (A5). Corrija ou justifique."_s,
            0 },
        { 187, u"Empresa com todas as Unidades Locais não industriais"_s,
            u"A empresa declarou mais de uma unidade local (G105), mas nenhuma unidade da Parte III é "
            u"produtiva "
            u"industrial (tipo 1). Corrija ou justifique."_s,
            0 },
    };
}

} // namespace vex
