// The product check's catalogue texts, word for word: doubled and trailing
// blanks, typographic quotes and the "%%" of a Format pattern are the
// system's own.
#include "core/product/critica/CatalogoProduto.h"

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

// Paragraph separator of the help texts of codes 18 and 24.
const QString LFCR = u"\n\r"_s;

// The help of code 24: a note on NCM codes and an example table of the
// product list, line by line with its separators.
QString AjudaNcm()
{
    // Adjacent u"" literals join into one null-terminated char16_t array, and fromUtf16 reads it
    // up to that terminator. Paragraphs end with the same "\n\r" as LFCR. The table rows end with
    // a bare "\n", except the first product row, which ends with "\n\r". The blanks padding each
    // row, down to the closing line of spaces, are part of the text. The whole string is rebuilt
    // on each call, which happens once per textos call.
    return QString::fromUtf16(
        u"A Nomenclatura Comum do Mercosul (NCM) foi desenvolvida para ser utilizada entre os Estados Partes "
        u"do Mercosul. Atualmente, este mesmo código é usado na Tabela de IPI (TIPI) e na Tarifa Externa "
        u"Comum (TEC).\n\r"
        u"A Lista de Produto do KORV (QUORAL) associa cada um de seus produtos aos da NCM. Esta "
        u"correspondência pode ser vista na tela própria para informar produto, fazendo-se uma pesquisa por "
        u"NCM. Assim, antes de informar um produto novo, certifique-se de que realmente este não consta da "
        u"QUORAL.\n\r"
        u"De qualquer modo, informando um produto não codificado, anote, no campo apropriado, e quando for "
        u"do conhecimento do informante, o código da NCM.\n\r"
        u"ATENÇÃO: os códigos NCM nem sempre aparecem com suas 8 posições completas. Neste caso, para "
        u"localizar a NCM do produto, pesquise as 4 posições iniciais do código. Como resultado, aparecerá "
        u"uma lista menor de produtos, formada por todos aqueles desta família. A partir daí, o informante "
        u"localizará o seu produto. No entanto, a compatibilização entre a QUORAL e a NCM nem sempre alcança "
        u"os 8 dígitos, então, o informante deve procurar o 5º ou 6º dígito que englobe o seu produto. Veja "
        u"um exemplo: ao pesquisar a NCM 1704 aparecerão os seguintes produtos:\n\r"
        u"=====================================================\n"
        u"Código    Descrição       Unidade      NCM/TIPI      \n"
        u"   de            do                   de                      \n"
        u"Produto    Produto          Medida                   \n"
        u"=====================================================\n"
        u"1093.2100 Gomas de mascar     t    1704.10 + 2106.90.50\n\r"
        u"1093.2020 Balas, pastilhas,        t    1704.90 + 2106.90.60\n"
        u"                  chocolate branco                           \n"
        u"                  e outros confeitos,                        \n"
        u"                  sem cacau, inclusive                       \n"
        u"                  sem açúcar                                 \n"
        u"                                                     ");
}

// One catalogue entry. Only titles carry placeholders: %s for values such as the unit, the
// product, a linked CNPJ or an amount, and %f once, in code 10. No help text has a placeholder, so
// the help of code 20 writes a single % where its title doubles it.
struct Texto {
    // The key the checks report under. It is unique within textos; a repeated code would survive
    // in TextosProduto only as its later entry.
    int codigo;
    // The titles of 31 and 32 are the same text, as are those of 500 and 501. Only the code and
    // the help tell each pair apart.
    QString titulo;
    // Most helps are single literals. Code 18 joins two paragraphs with LFCR, 506 splices in
    // kPaginaClassificacao from the header, and 24 takes its whole text from AjudaNcm.
    QString ajuda;
};

// Builds every entry anew on each call, in ascending code order. ano is joined into the text
// itself rather than passed as a placeholder: into the helps of 513 and 514 and into both title
// and help of 517 and 523. The year therefore appears exactly as the caller passes it, with no
// conversion or check here.
QList<Texto> textos(const QString& ano)
{
    // Each brace group fills codigo, titulo and ajuda in that order. Entries built by
    // concatenation (18, 24, 506, 513, 514, 517, 523) are assembled at run time from QString
    // pieces. The rest are ready-made _s literals.
    return {
        { 0, u"Campo \"Identificação da UL\""_s,
            u"Verifique se existe pelo menos uma Unidade Local preenchida no Capítulo 02 (Dados Cadastrais da Unidade Local). É obrigatório o preenchimento de pelo menos uma UL."_s },
        { 1, u"Razão Social"_s,
            u"Verifique se a Razão Social está preenchida corretamente, ou seja, digitada de acordo com os dados impresso na listagem de apoio."_s },
        { 2, u"UL: %s - CNPJ Alterado inválido"_s,
            u"O número informado não cumpre a lei de formação do CNPJ. Confira-os."_s },
        { 3, u"UL: %s - CNPJ Alterado igual ao CNPJ da UL"_s,
            u"O CNPJ informado no campo CNPJ Alterado não pode ser igual ao CNPJ informado no campo CNPJ da Unidade Local. O campo CNPJ Alterado deve ser usado para registrar qualquer alteração ou correção do CNPJ impresso na listagem de apoio."_s },
        { 4, u"UL: %s - Alteração do CNPJ sem esclarecimento"_s,
            u"Esclareça no campo justificativa a razão da alteração ou da correção do CNPJ desta Unidade Local\". Verifique."_s },
        { 5, u"UL: %s - UF ou Município sem preenchimento"_s,
            u"Selecione neste campo a UF ou o Município onde está localizada esta Unidade Local. Este campo é de preenchimento obrigatório."_s },
        { 6, u"UL: %s - Campo \"Situação Cadastral da UL\" requerido, porém não foi preenchido"_s,
            u"A situação cadastral da UL é de preenchimento obrigatório."_s },
        { 7, u"UL: %s - Situação Cadastral da UL de 01 a 04 e capítulo 4 - Prod & Serv Ind sem informação"_s,
            u"Segundo a informação da situação cadastral, espera-se desta Unidade Local a informação de produção ou prestação de serviços industriais. Se esta Unidade não auferiu Receita Líquida de Venda de Produto e Serviços Industriais nem produziu neste ano, altere a situação cadastral para 05 - Em implantação, paralisada ou Extinta sem informação."_s },
        { 8, u"UL: %s - Situação Cadastral da UL igual a 5, 6 ou 7 com informação de Receita/Produção"_s,
            u"Segundo a informação da situação cadastral, esta Unidade Local, por estar paralisada ou extinta sem informação ou por ser uma unidade não produtora ou prestadora de serviço industrial ou por prestar serviço industrial somente para a própria empresa não deve informar o capítulo de Receita Líquida de Venda de Produto e Serviços Industriais e o capítulo de Informações dos Produtos Produzidos e dos Serviços Industriais Prestados pela Unidade Local.  Confirme se realmente a Unidade Local informou a situação cadastral corretamente "_s },
        { 10,
            u"UL: %s - Soma da coluna vendas incompatível com total (soma das linhas =  %f) -- Soma automática "_s,
            u"A linha de total do capítulo 04 deve ser a soma de cada uma das linhas com valor de vendas informado. Por favor, confirme as parcelas e o total informados e corrija os dados necessários."_s },
        { 11, u"UL: %s - Ausência de informação de Receita"_s,
            u"Tendo informado o total da Receita Líquida de Venda de Produtos e Serviços Industriais, no capítulo 3 - Receita Líquida, a coluna de Valor das Vendas Realizadas no Ano, no capítulo 4 - Informações dos Produtos e Serviços Industriais, deve ser informada e vice-versa."_s },
        { 12, u"UL: %s - Total da Receita Líquida das vendas maior que o valor da receita líquida"_s,
            u"Verifique os valores declarados na coluna Receita Líquida de Vendas realizadas no ano, no capítulo 04, pois seu total não pode ser maior que o valor da receita líquida de vendas declarada no campo 03."_s },
        { 13, u"UL: %s - Receita Líquida de Vendas sem quantidade vendida para o produto/serviço %s"_s,
            u"Como foi informado a receita líquida de vendas, e trata-se de um produto com unidade de medida padronizada, é obrigatória a informação da quantidade vendida."_s },
        { 14, u"UL: %s - Quantidade vendida sem Receita Líquida de Vendas para o produto/serviço %s"_s,
            u"Como foi informada quantidade vendida do produto, é obrigatória a informação da Receita Líquida de Vendas."_s },
        { 15,
            u"UL: %s - Receita Líquida de Vendas sem informação da quantidade produzida sem justificativa para o produto/serviço %s"_s,
            u"Não foi informada a quantidade produzida no ano para este produto. Justifique nas observações se toda venda é proveniente do estoque e/ou de produtos recebidos por transferência."_s },
        { 16,
            u"UL: %s - Razão Total da Receita Líquida de Vendas/Valor da Receita Líquida (Capítulo 3) abaixo do limite"_s,
            u"O Total da Receita Líquida de Vendas declarado no capítulo 04 - Produtos & Serviços Industriais está abaixo do limite mínimo requerido pelo sistema quando comparado com a receita líquida declarada no capítulo 03 - Receita Líquida. Por outro lado, não foram utilizadas todas as 20 linhas disponíveis no capítulo 04. Sendo assim, continue o preenchimento até se esgotarem todas as linhas ou ter-se atingido o limite requerido."_s },
        { 17, u"UL: %s - Produtos/Serviços sem nenhuma informação para o produto/serviço %s"_s,
            u"Só devem ser discriminados neste capítulo os produtos e/ou serviços industriais passíveis de preencherem pelo menos uma das seguintes informações: a quantidade produzida ou a quantidade vendida e a receita líquida de vendas."_s },
        { 18, u"UL: %s - Produto/Serviço sem informação e sem justificativa para o produto/serviço %s"_s,
            u"Não foi informado para este serviço/produto a sua receita líquida de vendas. Esta situação só é aceitável se este serviço for prestado apenas para outra Unidade Local da mesma empresa. Se for este o caso, justifique esclarecendo a situação."_s
                + LFCR
                + u"E deve-se, no caso do serviço ser o único produto informado na Unidade Local, marcar o Código 07 - Unidade Local presta Serviço Industrial somente para a própria empresa sem receita líquida de vendas, e preencher o código CNAE do informante no campo destinado a identificação da unidade local. Não preencher o capítulo 3 (Receita Líquida de Vendas) e o capítulo 4 (Produtos e Serviços Industriais)."_s },
        { 20,
            u"UL: %s - Informação de Matéria-Prima requerida para lista de produtos com valor superior a 50%% das vendas"_s,
            u"Foram informados produtos ou serviços não constantes da lista de produtos distribuída pelo KORV que, juntos, totalizam pelo menos 50% da venda total de produtos e serviços industriais prestados. Portanto, informe, no capítulo 5 - Matéria Prima, as três principais matérias-primas, materiais auxiliares e componentes utilizados na Unidade Local, relacionando-os por ordem decrescente de importância no total destes custos."_s },
        { 21, u"UL: %s - Quantidade vendida igual a Receita Líquida de Vendas para o produto/serviço %s."_s,
            u"O valor declarado como quantidade vendida é realmente igual a receita líquida de vendas? Em caso afirmativo, justifique estes valores."_s },
        { 22,
            u"UL: %s - Receita Líquida de Vendas igual a 0 ou 1 para o produto/serviço %s."_s, u"A Receita Líquida de Vendas informada é extremamente baixo. Certifique-se de que sua informação está correta. Em caso afirmativo, justifique estes valores."_s },
        { 23,
            u"UL: %s - Produto/Serviço sem Unidade de Medida e com Informação de Quantidade (Produzida e/ ou Vendida) para o produto/serviço %s"_s,
            u"O Produto/Serviço informado não está associado a nenhuma unidade de medida (no sistema, aparece a palavra nenhuma designando estas unidades de medida). Portanto, não devem ser preenchidos, no capítulo 04 - Prod. Serv. Ind., os campos de quantidade produzida e de quantidade vendida. Faça as correções."_s },
        { 24, u"UL: %s - Produto (%s) novo sem código NCM/TIPI"_s, AjudaNcm() },
        { 25, u"UL :%s - O campo Unidade de Medida Informada é requerida para o produto/serviço %s"_s,
            u"O campo da Unidade de Medida Informada deve ser declarado para todos os produtos, independentemente desta ser igual à unidade de medida adotada pelo KORV. Esta informação tem por objetivo validar as associações  (Código de produto X Unidade de Medida) feitas no Cadastro de Produtos do KORV."_s },
        { 26,
            u"UL :%s - Produto (%s) A Unidade de Medida Informada é divergente e não conversível. Indique a taxa de conversão, por favor"_s,
            u"A Unidade de Medida (u.m.) informada é divergente e não conversível. Pedimos para informar as quantidades na Unidade de Medida do KORV. Caso não seja possível, favor indicar a taxa de conversão ou o preço médio do produto."_s },
        { 27, u"Os Campos Nome,Cargo, DDD/Telefone são de preenchimento obrigatório"_s,
            u"Os campos: nome, cargo, DDD/Telefone são de preenchimento obrigatório."_s },
        { 28, u"O Campo do e-mail é requerido, favor informar ou confirmar o não preenchimento"_s,
            u"A falta da informação do endereço virtual da empresa sugere que a empresa não a possui, ou o responsável pela prestação da informação não a possui, ou não é de seu interesse informá-lo para o KORV. Lembramos que esta informação é muito importante, pois agiliza a conexão com os informantes ou usuários da pesquisa, não sendo em hipótese alguma objeto de divulgação."_s },
        { 29,
            u"O campo do endereço virtual da empresa é requerido, favor informar ou confirmar o não preenchimento"_s,
            u"A falta da informação do endereço virtual da empresa sugere que a empresa não a possui, ou não é de seu interesse informá-lo para o KORV. Lembramos que esta informação é muito importante para conhecermos sobre a empresa, bem como visualizarmos sua linha de produção, não sendo em hipótese alguma, objeto de divulgação."_s },
        { 30,
            u"UL: %s - Nenhum dos produtos declarados pertence à CNAE informada anteriormente no Cap. 2 \"Informações Cadastrais\". Por favor, corrija o código do produto ou a CNAE-Informante."_s, u"Os produtos declarados não pertencem à CNAE Informada ou CNAE de seleção. Consulte a lista de produtos utilizando os quatro dígitos da CNAE de seleção ou os quatro primeiros dígitos do código NCM/TIPI associado ao produto. Se não conseguir, entre em contato com a Supervisão da Pesquisa. "_s },
        { 31,
            u"UL: %s - A receita líquida declarada na VEX Produto (R$ %s) diverge da receita líquida declarada na VEX Empresa (R$ %s)"_s,
            u"Foi declarado no capítulo 03 (Receita Líquida de Vendas de Produtos e Serviços Industriais) da VEX Produto um valor divergente do declarado na variável 20 do Capítulo B1 da VEX Empresa (Receita Líquida de Vendas). Observe que na VEX Empresa foram declaradas receitas com revenda de mercadorias e/ou com a prestação de serviços não industriais (variáveis 15 e 16 do Capítulo B1) que não são objetos de investigação na VEX Produto. Declare neste capítulo, apenas a receita líquida industrial, ou seja, aquela gerada com as vendas de produtos de fabricação própria e/ou com serviços industriais."_s },
        { 32,
            u"UL: %s - A receita líquida declarada na VEX Produto (R$ %s) diverge da receita líquida declarada na VEX Empresa (R$ %s)"_s,
            u"Foi declarado no capítulo 03 (Receita Líquida de Vendas de Produtos e Serviços Industriais) da VEX Produto um valor diferente do valor declarado na variável 20 do Capítulo B1 da VEX Empresa (Receita Líquida de Vendas). Observe que o valor solicitado neste capítulo corresponde à receita líquida de vendas de produtos e serviços industriais realizada pela empresa."_s },
        { 33,
            u"UL: %s - A receita líquida declarada na UL da VEX Produto (R$ %s) diverge da receita líquida declarada na UL da VEX Empresa (R$ %s)"_s,
            u"Foi declarado no capítulo 03 (Receita Líquida de Vendas de Produtos e Serviços Industriais) da VEX Produto um valor diferente do valor declarado na variável 197 do Capítulo K da VEX Empresa (Receita Líquida de Vendas). Observe que o valor a ser declarado neste capítulo corresponde à receita líquida de vendas de produtos e serviços industriais realizada pela empresa."_s },
        { 34,
            u"UL: %s - Produto (%s) - A Unidade de Medida informada não é uma unidade de medida válida"_s, u"A Unidade de Medida Informada não é uma unidade de medida válida. Caso a empresa utilize para este produto uma unidade de medida diferente das constantes da lista de Unidades Medidas indicada pelo KORV, por favor descreva no campo das justificativas que Unidade de Medida é esta."_s },
        { 35, u"E-mail do responsável pelo preenchimento inválido"_s,
            u"Este erro ocorre quando o  E_mail do responsável pelo preenchimento, informado no capítulo Dados Cadastrais da Sede da Empresa, contém caracteres não aceitos. Corrija."_s },
        { 36,
            u"UL: %s - Valor das quantidades produzidas e/ou quantidades vendidas igual a 1 para o produto (%s) sem justificativa"_s,
            u"Foi declarada uma unidade (1) como quantidade produzida e/ou quantidade vendida para este produto. Certifique-se de que esta informação está correta. Em caso afirmativo, justifique essas informações."_s },
        { 50, u"UL: %s - Nenhum dos produtos declarados pela UL pertence a CNAE de seleção."_s,
            u"Dos produtos declarados pela Unidade Local nenhum pertence a CNAE de seleção."_s },
        { 51, u"UL: %s - Todos os códigos de produtos da UL começam por 9."_s,
            u"Não utilizou a Quoral para declarar os produtos (ou seja, todos os produtos da Unidade Local são novos começando por 9)."_s },
        { 52, u"UL: %s - Quantidade Produzida e/ou Quantidade Vendida do produto (%s) igual a 1"_s,
            u"Quantidade produzida ou vendida igual a 1."_s },
        { 500,
            u"UL: %s - Disparidade entre Quantidade Vendida e Quantidade Produzida para o produto/serviço %s "_s,
            u"A quantidade produzida é muito maior do que a vendida”. Corrija ou Justifique."_s },
        { 501,
            u"UL: %s - Disparidade entre Quantidade Vendida e Quantidade Produzida para o produto/serviço %s "_s,
            u"Esclareça, no campo justificativa, a razão da quantidade produzida ser tão menor do que a vendida\". Corrija ou Justifique."_s },
        { 502,
            u"UL: %s - Erro no Valor da Produção do Produto (VPP). VPP > R$ 999.999.999.999 para o produto/serviço %s "_s,
            u"O Valor de Produção desse produto é o maior do Brasil. Corrija. "_s },
        { 503,
            u"UL: %s - Disparidade do preço médio do produto entre anos subsequentes. Preço médio > 100 * Preço médio Brasil para o produto/serviço %s "_s,
            u"O produto informado tem o preço médio 100 vezes maior do que o Preço Médio Brasil. Corrija ou justifique."_s },
        { 504,
            u"UL: %s - Disparidade do preço médio do produto entre anos subsequentes. Preço médio < 1/100 * Preço médio Brasil para o produto/serviço %s "_s,
            u"O produto informado tem o preço médio 100 vezes menor do que o Preço Médio Brasil. Corrija ou justifique."_s },
        { 505,
            u"UL: %s - A Unidade de Medida Informada é diferente da Unidade de Medida do KORV para o produto/serviço %s. Sempre que possível, informe na UNIDADE DE MEDIDA DO KORV "_s,
            u"A Unidade de Medida Informada é diferente da Unidade de Medida do KORV. Sempre que possível, informe na UNIDADE DE MEDIDA DO KORV."_s },
        { 506, u"UL: %s - A maioria dos produtos ou serviços informados não foram codificados pela QUORAL."_s,
            u"A maioria dos produtos ou serviços informados não foram codificados pela QUORAL (lista de produtos do KORV). Codifique pelo menos a metade da sua lista de produtos. Em caso de dúvida, consulte o site da "_s
                + kPaginaClassificacao + u" ou contate a Supervisão da VEX-Produto. Corrija. "_s },
        { 507,
            u"Alguma(s) unidade(s) local(is) industrial(is) com informação no ano anterior ainda está(ão) sem informação para ano atual"_s,
            u"Segundo a informação da situação cadastral, alguma Unidade Local Industrial ainda não foi informada. Se esta Unidade não auferiu Receita Líquida de Venda de Produto e Serviços Industriais nem produziu neste ano, altere a situação cadastral."_s },
        { 508, u"UL: %s - O código do produto \"%s\" não pode ser a única informação preenchida"_s,
            u"Complete a informação de alguma das quantidades ou receita líquida de vendas do produto escolhido. Caso informe a quantidade vendida, obrigatoriamente deverá informar também a Receita Líquida de Vendas."_s },
        { 509,
            u"UL: %s - Falta de informação de quantidade vendida ou receita líquida de vendas para o produto %s."_s,
            u"Complete a informação de quantidade vendida ou receita líquida de vendas do produto escolhido."_s },
        { 511, u"UL: %s - Mais de um produto com o mesmo valor de produção."_s,
            u"Dois ou mais produtos foram preenchidos com as mesmas quantidades produzidas, quantidades vendidas e receita líquida de vendas. Corrija a informação."_s },
        { 512, u"UL: %s - Código de Produto %s não encontrado na Quoral"_s,
            u"O código de produto da lista de produtos (Quoral) não foi utilizado. Deve-se utilizar algum dos códigos contidos na Quoral ou justifique o motivo pelo qual o código de produto não foi utilizado."_s },
        { 513, u"UL: %s - Não houve produção do produto %s na Unidade Local no ano de referência."_s,
            u"“Não houve produção deste produto nesta UL no ano de "_s + ano + u"”. Corrija ou Confirme"_s },
        { 514, u"UL: %s - Não houve venda do produto %s na Unidade Local no ano de referência."_s,
            u"“Não houve venda deste produto nesta UL no ano de "_s + ano + u"”. Corrija ou Confirme."_s },
        { 515, u"Preenchimento obrigatório da situação cadastral da empresa"_s,
            u"\"Situação Cadastral da Empresa sem preenchimento. Favor selecionar.\". Corrija."_s },
        { 516, u"Empresa paralisada ou extinta sem data"_s,
            u"\"Empresa paralisada ou extinta sem data. Favor incluir data.\". Corrija."_s },
        { 517, u"Empresa paralisada ou extinta com ano anterior a "_s + ano,
            u"\"Empresa paralisada ou extinta com ano anterior de "_s + ano + u"\". Corrija."_s },
        { 518, u"Incluir data em Mudança estrutural (itens 01, 02, 03)"_s,
            u"Um do Itens 01, 02 ou 03 do campo Mudança estrutural foi assinalado então a Data de Ocorrência precisa ser informada.  Incluir a data."_s },
        { 519, u"Empresa em operação SEM mudança estrutural com data de ocorrência preenchida"_s,
            u"\"Empresa em operação SEM mudança estrutural com data de ocorrência preenchida. Favor corrigir.\""_s },
        { 520,
            u"CNPJ de Ligação da empresa não está preenchido sendo que houve alguma \"Mudança Estrutural\" ou \"Outras formas de ligação entre empresas\""_s,
            u"CNPJ de Ligação NÃO preenchido com algum tipo de \"Mudança Estrutural\" ou \"Outras formas de ligação entre empresas\".  Favor corrigir."_s },
        { 521, u"CNPJ de Ligação %s idêntico ao CNPJ do questionário"_s,
            u"\"CNPJ de Ligação idêntico ao CNPJ do questionário.  Favor corrigir.\""_s },
        { 522,
            u"O campo de OBSERVAÇÕES deve ser preenchido com a justificativa adequada caso o item 06 do campo \"03. Mudanças estruturais\" seja selecionado ou os itens 01, 02 ou 03 em \"Outras formas de ligação entre empresas\""_s,
            u"Insira observações sobre as Mudanças Estruturais (item 06) ou Outras formas de ligação entre empresa (Itens 01, 02, 03) que ocorre nesta empresa."_s },
        { 523, u"Ano da Ocorrência maior que "_s + ano,
            u"Ano da Ocorrência maior que "_s + ano + u". Corrija."_s },
        { 524, u"O CNPJ de Ligação 1 da Empresa tem que ser um CNPJ válido."_s,
            u"\"CNPJ de Ligação 1 da Empresa Inválido\". Corrija."_s },
        { 525, u"O CNPJ de Ligação 2 da Empresa tem que ser um CNPJ válido."_s,
            u"\"CNPJ de Ligação 2 da Empresa Inválido\". Corrija."_s },
        { 526, u"O CNPJ de Ligação 3 da Empresa tem que ser um CNPJ válido."_s,
            u"\"CNPJ de Ligação 3 da Empresa Inválido\". Corrija."_s },
        { 527, u"CNPJ de Ligação 2 for preenchido com o CNPJ de Ligação 1 em branco"_s,
            u"\"CNPJ de Ligação 1 em branco com o CNPJ de Ligação 2 preenchido\". Corrija."_s },
        { 528, u"CNPJ de Ligação 3 for preenchido com o CNPJ de Ligação 1 ou CNPJ de Ligação 2 em branco"_s,
            u"\"CNPJ de Ligação 1  ou 2 em branco com o CNPJ de Ligação 3 preenchido\". Corrija."_s },
        { 529,
            u"CNPJ de Ligação da empresa está preenchido sendo que NÃO houve \"Mudança Estrutural\" ou \"Outras formas de ligação entre empresas\""_s,
            u"CNPJ de Ligação preenchido sem que tenha sido assinalado algum tipo de \"Mudança Estrutural\" ou \"Outras formas de ligação entre empresas\".  Favor corrigir."_s },
    };
}

// Builds an inclusive run of codes, so faixa(0, 8) gives the nine codes 0 to 8. When de is greater
// than ate the loop never runs and the list comes back empty.
QList<int> faixa(int de, int ate)
{
    QList<int> r;
    // The values are appended in rising order, which keeps the Codigos lists in catalogue order
    // when their pieces are joined.
    for (int c = de; c <= ate; ++c)
        r.append(c);
    return r;
}

} // namespace

// Converts each Texto into an RErro keyed by its code. The fourth field, which the header calls
// PorUL, is 0 for every entry. A QHash keeps no order, so catalogue order survives only in the
// Codigos lists.
QHash<int, RErro> TextosProduto(const QString& ano)
{
    QHash<int, RErro> r;
    // QHash::insert replaces the value on a repeated key, so a duplicated code would keep its
    // later entry. A code absent from textos gets no entry, and QHash::value on it returns a
    // default RErro.
    for (const Texto& t : textos(ano))
        r.insert(t.codigo, { t.codigo, t.titulo, t.ajuda, 0 });
    return r;
}

// Together the four Codigos lists hold each catalogue code exactly once. Codes 31 to 33 and 36 go
// to CodigosROZAVA, 50 to 52 to CodigosPRDAG, the 500 range to CodigosCarregaErrosComp, and the
// rest here.
QList<int> CodigosCarregaErrosPRD()
{
    // QList operator+ joins the pieces left to right. That gives 9 + 9 + 11 + 2 = 31 codes from 0
    // up to 35, without 9, 19 or 31 to 33.
    return faixa(0, 8) + faixa(10, 18) + faixa(20, 30) + QList<int> { 34, 35 };
}

QList<int> CodigosCarregaErrosComp()
{
    // faixa(500, 509) gives 10 codes and faixa(511, 529) gives 19, 29 in all. Code 510 falls
    // between the two runs and has no catalogue entry.
    return faixa(500, 509) + faixa(511, 529);
}

QList<int> CodigosROZAVA()
{
    // Listed by hand because 31 to 33 and 36 are not one run. The titles of 31 to 33 take the unit
    // and two R$ amounts; the title of 36 takes the unit and the product.
    return { 31, 32, 33, 36 };
}

QList<int> CodigosPRDAG()
{
    // Three consecutive codes. Their titles take the unit, and the title of 52 also takes the
    // product.
    return { 50, 51, 52 };
}

} // namespace vex::prd
