/*
 * The economic chapters of the company form as static tables. Each chapter has an id, a title, an
 * optional section and its screen blocks; each block has a kind, a text and possibly control
 * definitions and grid row captions. CapitulosEconomicos exposes the chapter table.
 * RotuloItemEconomico searches it for a field's caption, filling {ANO} and {ANO-1} from the survey
 * year. A grid block's text lists its column headers separated by '|' and starting with an empty
 * header for the row-caption column; its linhas list the row captions the same way.
 */
#include "core/company/formulario/ItensEconomicos.h"

namespace vex
{

namespace
{

using namespace eco;
using B = TipoBloco;

// Shared by the three B chapters after B1; B1 spells its own title.
const char* const TituloB = "B - DEMOSTRATIVO DA RECEITA NO ANO";
// Title of all five C chapters.
const char* const TituloC = "C - CUSTOS E DESPESAS NO ANO";
// Title of the three E chapters.
const char* const TituloE = "E - AQUISIÇÕES E BAIXAS DO ATIVO IMOBILIZADO REALIZADAS NO ANO E ATIVO";

// --- A
constexpr DefControle kA[] = {
    Celula("V0001", "001", 0, 0, Pessoas),
    Celula("V0005", "005", 0, 1, Pessoas),
    Celula("V0009", "009", 0, 2),
    Celula("V0002", "002", 1, 0, Pessoas),
    Celula("V0006", "006", 1, 1, Pessoas),
    Celula("V0010", "010", 1, 2),
    Celula("V0003", "003", 2, 0, Pessoas),
    Celula("V0007", "007", 2, 1, Pessoas),
    Celula("V0011", "011", 2, 2),
    Celula("V0004", "004", 3, 0, Pessoas, true),
    Celula("V0008", "008", 3, 1, Pessoas, true),
    Celula("V0012", "012", 3, 2, Dinheiro, true),
};
// The grid's header text starts with '|', so header 0 is empty and cell column c takes header c +
// 1. V0006 at row 1, column 1 is labelled "Não ligado à produção industrial - Nº Médio no Ano".
// The cells' row numbers 0 to 3 and column numbers 0 to 2 match the four row captions and three
// data headers; the trailing true is given only to the Total row's cells.
constexpr BlocoTela kBlocosA[] = {
    { .tipo = B::Nota, .texto = "(Não preencher os valores com centavos)" },
    { .tipo = B::Grade,
        .texto
        = "|Em 31/12/{ANO}|Nº Médio no Ano|Salários, Retiradas e Outras Remunerações Relativas ao Ano (*)",
        .defs = kA,
        .linhas
        = "Ligado à produção industrial|Não ligado à produção industrial|Pessoal Não-Assalariado|Total" },
    { .tipo = B::Nota,
        .texto = "(*) Inclusive 13º salário, férias, gratificações, participação nos lucros, etc. Não inclua "
                 "indenizações trabalhistas, rescisões contratuais e por dispensa incentivada." },
};

// --- B1
constexpr DefControle kSimplesB1[] = {
    { .campo = "V0013", .tipo = TipoControle::Radio, .item = "013", .opcoes = "01 - Sim=T|02 - Não=F" },
};
// Item 19A keeps its letter in both field and item code, so its field name breaks the four-digit V
// pattern of ColunaItem.
constexpr DefControle kB1[] = {
    Item("V0014", "014", "Venda de produtos e serviços industriais "),
    Item("V0015", "015",
        "Revenda de mercadorias (bens adquiridos pela empresa para a venda sem transformação)"),
    Item("V0016", "016",
        "Prestações de serviços não-industriais, de transporte, de atividades agropastoris, energia "
        "elétrica, etc."),
    Item("V0017", "017", "(-) Vendas canceladas e descontos incondicionais"),
    Item("V0018", "018", "(-) ICMS"),
    Item("V0019", "019",
        "(-) Demais impostos e contribuições incidentes sobre as vendas e serviços (IPI, ISS, Cofins, "
        "Simples Nacional - não incluir PIS/Pasep)"),
    Item("V0019A", "19A", "(-) PIS / Pasep"),
    Total("V0020", "020", "Total da Receita Líquida de Vendas "),
};
// The radio's options give "T" and "F" after each '=', while item 237 in chapter F gives "1" and
// "0". A rule reading V0013 and one reading V0237 therefore compare against different values.
// V0013 has no rotulo and sits in an Itens block, so RotuloItemEconomico gives it an empty
// caption.
constexpr BlocoTela kBlocosB1[] = {
    { .tipo = B::Texto,
        .texto
        = "Esta empresa optou pelo Regime Especial Unificado de Arrecadação de Tributos e Contribuições "
          "devidos pelas Microempresas e Empresas de Pequeno Porte (Simples Nacional)?" },
    { .tipo = B::Itens, .defs = kSimplesB1 },
    { .tipo = B::Itens, .defs = kB1 },
};

// --- B2
constexpr DefControle kB2[] = {
    Porcentagem("V0022", "022", "Mercado Interno"),
    Porcentagem("V0023", "023", "Países do Mercosul"),
    Porcentagem("V0024", "024", "Outros Países"),
    Porcentagem("V0025", "025", "Total", true),
};
// The Total percentage is the only one given the trailing true, as in C3.
constexpr BlocoTela kBlocosB2[] = {
    { .tipo = B::Nota, .texto = "(em porcentagem, sem incluir decimais)" },
    { .tipo = B::Itens, .defs = kB2 },
};

// --- B3
constexpr DefControle kB3[] = {
    Item("V0026", "026", "Receitas por arrendamento e aluguéis de imóveis, equipamentos, etc."),
    Item("V0027", "027", "Receitas financeiras (juros, descontos obtidos, etc.)"),
    Item("V0028", "028", "Variações monetárias ativas"),
    Item("V0029", "029",
        "Resultados positivos de participações societárias e em sociedade em conta de participação"),
    Item("V0030", "030",
        "Demais receitas operacionais (propriedade industrial licenciada, comissões, franquias, etc.)"),
    Item(
        "V0031", "031", "Outras receitas (ganho na venda de ativo imobilizado, reversão de provisões, etc.)"),
    Total("V0032", "032", "Total : (026 + 027 + 028 + 029 + 030 + 031)"),
};
// Item 032's caption states its sum in item numbers; nothing in this table computes it.
constexpr BlocoTela kBlocosB3[] = {
    { .tipo = B::Secao, .texto = "Outras Receitas" },
    { .tipo = B::Itens, .defs = kB3 },
};

// --- C1
constexpr DefControle kC1[] = {
    // Item 033 is chapter A's item 012: it shows V0012 itself.
    { .campo = "V0012",
        .rotulo = "Salários, retiradas e outras remunerações (inclusive 13º salário, férias, gratificações, "
                  "hora extra, participações nos lucros, etc.) - valor igual ao Capítulo A, item 12",
        .tipo = TipoControle::Calculado,
        .largura = Dinheiro,
        .item = "033",
        .nome = "V0033" },
    Item("V0034", "034",
        "Contribuições para a previdência social (parte da empresa, ou seja, não inclua a parte descontada "
        "dos salários dos empregados, nem os recolhimentos relativos aos autônomos)"),
    Item("V0035", "035", "FGTS (não incluir os 50% do FGTS pagos por motivo de dispensa - item 037)"),
    Item("V0036", "036",
        "Contribuições para a previdência privada (parte da empresa, ou seja, não inclua a parte descontada "
        "dos salários dos empregados)"),
    Item("V0037", "037",
        "Indenizações trabalhistas, rescisões contratuais e por dispensa incentivada - inclusive os 50% do "
        "FGTS"),
    Item("V0038", "038",
        "Benefícios concedidos aos empregados (transporte, alimentação, auxílio-educação, plano de saúde, "
        "auxílio-doença, seguro de vida em grupo, etc.)"),
    Total("V0039", "039", "Total: (033 + 034 + 035 + 036 + 037 + 038)"),
};
// The first control is bound to V0012, chapter A's salary total, under the control name V0033. A
// search for "V0033" finds nothing, since lookup matches campo only. A search for "V0012" stops at
// chapter A's grid cell first. It returns "Total - Salários, Retiradas e Outras Remunerações
// Relativas ao Ano (*)", not this rotulo.
constexpr BlocoTela kBlocosC1[] = {
    { .tipo = B::Itens, .defs = kC1 },
};

// --- C2
constexpr DefControle kC2[] = {
    Celula("V0040", "040", 0, 0),
    Celula("V0042", "042", 0, 1),
    Celula("V0046", "046", 0, 2),
    Celula("V0043", "043", 1, 1),
    Celula("V0047", "047", 1, 2),
    Celula("V0044", "044", 2, 1),
    Celula("V0048", "048", 2, 2),
    Celula("V0041", "041", 3, 0),
    Celula("V0045", "045", 3, 1),
    Celula("V0049", "049", 3, 2),
};
// Rows 1 and 2 (finished and in-process products) have cells only in columns 1 and 2, with no
// purchases. The second header uses {ANO-1}, which RotuloItemEconomico fills with the survey year
// minus one. V0040 at row 0, column 0 is labelled with the first row caption and "Compras no Ano".
// The two Exibicao blocks carry only a caption and a control name and add no fields to the lookup.
constexpr BlocoTela kBlocosC2[] = {
    { .tipo = B::Grade,
        .texto = "|Compras no Ano|Estoque em 31/12/{ANO-1}|Estoque em 31/12/{ANO}",
        .defs = kC2,
        .linhas = "Matérias-primas, materiais auxiliares e componentes (inclua material de embalagem, "
                  "combustíveis usados como matéria-prima e lubrificantes)|Produtos acabados|Produtos em "
                  "elaboração|Mercadorias adquiridas para revenda" },
    { .tipo = B::Exibicao, .texto = "Consumo de Matérias-primas (040+042-046)", .nome = "edtConsumo" },
    { .tipo = B::Exibicao,
        .texto = "Custo das Mercadorias Revendidas (041+045-049)",
        .nome = "edtCustoMerc" },
};

// --- C3
constexpr DefControle kC3[] = {
    Porcentagem("V0050", "050", "Nacional"),
    Porcentagem("V0051", "051", "Estrangeira"),
    Porcentagem("V0052", "052", "Total", true),
};
// The three percentages have their own field numbers and do not overlap with B2's.
constexpr BlocoTela kBlocosC3[] = {
    { .tipo = B::Nota,
        .texto = "(porcentagens das compras de matérias-primas, materiais auxiliares e componentes)" },
    { .tipo = B::Itens, .defs = kC3 },
};

// --- C4
constexpr DefControle kC4[] = {
    Item("V0053", "053", "Consumo de combustíveis usados para acionar maquinaria e para aquecimento"),
    Item("V0054", "054", "Compra de energia elétrica utilizada na produção"),
    Item("V0055", "055",
        "Consumo de peças, acessórios e pequenas ferramentas para manutenção e reparação de máquinas e "
        "equipamentos"),
    Item("V0056", "056",
        "Serviços industriais prestados por terceiros (outras empresas ou autônomos). Por exemplo:  serviços "
        "de operação, instalação e/ ou montagem de máquinas e equipamentos, entre outros."),
    Item("V0057", "057",
        "Serviços de manutenção e reparação de máquinas e equipamentos ligados à produção prestados por "
        "terceiros (incluir peças e acessórios quando fornecidos pela prestadora de serviços)"),
    Total("V0058", "058", "Total: (053 + 054 + 055 + 056 + 057)"),
};
// Item 058's caption states the sum of 053 to 057.
constexpr BlocoTela kBlocosC4[] = {
    { .tipo = B::Itens, .defs = kC4 },
};

// --- C5
constexpr DefControle kC5[] = {
    Item("V0059", "059", "Aluguéis de imóveis"),
    Item("V0060", "060", "Aluguéis de máquinas, equipamentos e veículos"),
    Item("V0061", "061",
        "Depreciação, amortização e exaustão (valores relativos ao ano - não inclua depreciação, amortização "
        "e exaustão acumulada em nenhum código. incluir parcelas de amortização de arrendamento mercantil "
        "operacional (leasing operacional)"),
    Item("V0062", "062", "Despesas com propaganda pagas ou creditadas a terceiros"),
    Item("V0063", "063",
        "Fretes e carretos (não inclua os fretes sobre as compras de matéria-prima - cód. 040)"),
    Item("V0064", "064",
        "Impostos e taxas (IPTU, ITR, IPVA, IOF, etc. - não inclua os impostos constantes do Capítulo B.1)"),
    Item("V0065", "065", "Prêmios de seguros (imóveis, veículos, etc.)"),
    Item("V0066", "066", "Royalties e assistência técnica"),
    Item("V0067", "067", "Variações monetárias passivas"),
    Item("V0068", "068", "Despesas financeiras (inclusive factoring)"),
    Item("V0069", "069",
        "Resultados negativos de participações societárias e em sociedade em conta de participação"),
    Item("V0070", "070",
        "Serviços prestados por terceiros (informática, auditoria, advocacia, consultoria, limpeza, "
        "vigilância, manutenção de imóveis e equipamentos não ligados à produção, etc.)"),
    Item("V0070A", "70A", "Despesas com vendas, inclusive comissões(*)", Dinheiro, "V070A"),
    Item("V0070B", "70B", "Água e esgoto(*) ", Dinheiro, "V070B"),
    Item("V0070C", "70C", "Viagens e representações (inclusive diárias e estadas)(*)", Dinheiro, "V070C"),
};
// Kept apart from kC5 so that the note about 70A to 70C can sit between them on the screen.
constexpr DefControle kOutrosC5[] = {
    Item("V0071", "071",
        "Outros custos e despesas operacionais (correios, telefone, material de escritório, energia elétrica "
        "contabilizada como despesa, pesquisa e desenvolvimento, combustíveis e lubrificantes de veículos, "
        "etc. - não inclua gastos de pessoal nem provisões para imposto de renda)"),
};
// The three main costs of item 071: description and value.
constexpr DefControle kDetalheC5[] = {
    { .campo = "V0226",
        .tipo = TipoControle::Texto,
        .largura = 60,
        .regras = regra::Letras,
        .linha = 0,
        .coluna = 0 },
    { .campo = "V0229", .largura = Dinheiro, .regras = regra::Digitos, .linha = 0, .coluna = 1 },
    { .campo = "V0227",
        .tipo = TipoControle::Texto,
        .largura = 60,
        .regras = regra::Letras,
        .linha = 1,
        .coluna = 0 },
    { .campo = "V0230", .largura = Dinheiro, .regras = regra::Digitos, .linha = 1, .coluna = 1 },
    { .campo = "V0228",
        .tipo = TipoControle::Texto,
        .largura = 60,
        .regras = regra::Letras,
        .linha = 2,
        .coluna = 0 },
    { .campo = "V0231", .largura = Dinheiro, .regras = regra::Digitos, .linha = 2, .coluna = 1 },
};
// Item 072 follows the detail grid of 071, and 073's caption closes the chapter with "059 a 072".
constexpr DefControle kFinaisC5[] = {
    Item("V0072", "072",
        "Outras despesas (inclua despesas com impairment, perda na venda ou baixa de ativo imobilizado e "
        "provisões contituídas no ano - exceto IRPJ e CSLL)"),
    Total("V0073", "073", "Total: (059 a 072)"),
};
// Block order is screen order: items 059 to 70C, the note, 071, the section heading, the three-row
// detail grid, then 072 and 073. The detail cells have no rotulo. V0229 at row 0, column 1 is
// labelled "01 - Valor", and V0226 "01 - Descrição".
constexpr BlocoTela kBlocosC5[] = {
    { .tipo = B::Itens, .defs = kC5 },
    { .tipo = B::Nota,
        .texto = "(*) 70A, 70B e 70C não são subitens do item 70 (serviços prest. por terceiros)" },
    { .tipo = B::Itens, .defs = kOutrosC5 },
    { .tipo = B::Secao,
        .texto
        = "Descreva os principais custos e despesas que compõem o item 071 e seus respectivos valores:" },
    { .tipo = B::Grade, .texto = "|Descrição|Valor", .defs = kDetalheC5, .linhas = "01|02|03" },
    { .tipo = B::Itens, .defs = kFinaisC5 },
};

// --- D
constexpr DefControle kD[] = {
    Item("V0074", "074", "Lucro"),
    Item("V0075", "075", "Prejuízo"),
};
// Profit and loss are two separate fields.
constexpr BlocoTela kBlocosD[] = {
    { .tipo = B::Itens, .defs = kD },
};

// --- E1
constexpr DefControle kE1[] = {
    Celula("V0076", "076", 0, 0),
    Celula("V0086", "086", 0, 2),
    Celula("V0076A", "076A", 1, 0),
    Celula("V0081", "081", 1, 1),
    Celula("V0086A", "086A", 1, 2),
    Celula("V0077", "077", 2, 0),
    Celula("V0082", "082", 2, 1),
    Celula("V0087", "087", 2, 2),
    Celula("V0078", "078", 3, 0),
    Celula("V0083", "083", 3, 1),
    Celula("V0088", "088", 3, 2),
    Celula("V0079", "079", 4, 0),
    Celula("V0084", "084", 4, 1),
    Celula("V0089", "089", 4, 2),
    Celula("V0080", "080", 5, 0, Dinheiro, true),
    Celula("V0085", "085", 5, 1, Dinheiro, true),
    Celula("V0090", "090", 5, 2, Dinheiro, true),
};
// Row 0 (land) has no cell in column 1, own production. Its fields 076A and 086A carry the letter
// in the item code, as 091A does in E2. The six row captions match row numbers 0 to 5, and only
// the Total row's cells take the trailing true.
constexpr BlocoTela kBlocosE1[] = {
    { .tipo = B::Grade,
        .texto = "|Aquisições de Terceiros|Produção Própria realizada para o ativo imobilizado|Melhorias",
        .defs = kE1,
        .linhas = "Terrenos|Edificações|Máquinas e equipamentos industriais|Meios de Transporte|Outras "
                  "aquisições (móveis, microcomputadores, etc.)|Total" },
};

// --- E2
constexpr DefControle kE2[] = {
    Item("V0091", "091", "Terrenos"),
    Item("V0091A", "091A", "Edificações"),
    Item("V0092", "092", "Máquinas e equipamentos industriais"),
    Item("V0093", "093", "Meios de Transporte"),
    Item("V0094", "094", "Outras baixas (móveis, microcomputadores, etc.)"),
    Total("V0095", "095", "Total: (091 +091A + 092 + 093 + 094)"),
};
// Item 091A's field V0091A breaks the four-digit pattern, as 19A does in B1.
constexpr BlocoTela kBlocosE2[] = {
    { .tipo = B::Itens, .defs = kE2 },
};

// --- E3
constexpr DefControle kE3[] = {
    Item("V210A", "210A", "Ativo Imobilizado (saldo em 31/12/{ANO}", 15),
    Item("V0210", "210", "Total do Ativo (Circulante + Não Circulante)", 15),
};
// The note states the rule between 210A and 210; it is screen text, and nothing in this table
// checks it. Field V210A uses a three-digit number with a letter, so "V0210A" does not find it.
constexpr BlocoTela kBlocosE3[] = {
    { .tipo = B::Itens, .defs = kE3 },
    { .tipo = B::Nota,
        .texto = "O ativo imobilizado deve ser necessariamente menor do que o total do ativo, portanto, o "
                 "valor do item 210A tem que ser obrigatoriamente menor do que o valor do item 210." },
};

// --- F
constexpr DefControle kF[] = {
    Total("V0232", "232", "Energia elétrica - valor igual ao capítulo C4, item 54 "),
    Item("V0233", "233", "Gás natural"),
    Item("V0234", "234", "Combustíveis líquidos"),
    Item("V0235", "235", "Lenha, carvão vegetal e outras biomassas"),
    Item("V0236", "236", "Outros combustíveis "),
};
// The options store "1" or "0" after each '='.
constexpr DefControle kAutoproducaoF[] = {
    { .campo = "V0237",
        .rotulo = " - A empresa tem autoprodução de algum dos insumos energéticos descritos acima?",
        .tipo = TipoControle::Radio,
        .item = "237",
        .opcoes = "01 - Sim=1|02 - Não=0" },
};
// Each checkbox is found by its campo V237A to V237E, not by its control name V0237A to V0237E.
// Its options list the checked and unchecked values as "1|0".
constexpr DefControle kInsumosF[] = {
    { .campo = "V237A",
        .rotulo = "Energia elétrica",
        .tipo = TipoControle::Caixa,
        .item = "237A",
        .nome = "V0237A",
        .opcoes = "1|0" },
    { .campo = "V237B",
        .rotulo = "Gás natural",
        .tipo = TipoControle::Caixa,
        .item = "237B",
        .nome = "V0237B",
        .opcoes = "1|0" },
    { .campo = "V237C",
        .rotulo = "Combustíveis líquidos",
        .tipo = TipoControle::Caixa,
        .item = "237C",
        .nome = "V0237C",
        .opcoes = "1|0" },
    { .campo = "V237D",
        .rotulo = "Lenha, carvão vegetal e outras biomassas",
        .tipo = TipoControle::Caixa,
        .item = "237D",
        .nome = "V0237D",
        .opcoes = "1|0" },
    { .campo = "V237E",
        .rotulo = "Outros combustíveis ",
        .tipo = TipoControle::Caixa,
        .item = "237E",
        .nome = "V0237E",
        .opcoes = "1|0" },
};
// The section heading is a named block, "lblSeSim", placed between the yes/no question and the
// five checkboxes it introduces.
constexpr BlocoTela kBlocosF[] = {
    { .tipo = B::Itens, .defs = kF },
    { .tipo = B::Nota,
        .texto = "A soma dos valores registrados nos itens 233 a 236 deve ser igual ao valor registrado no "
                 "capítulo C4, item 53" },
    { .tipo = B::Itens, .defs = kAutoproducaoF },
    { .tipo = B::Secao,
        .texto = "Se sim, assinale a seguir o(s) insumo(s) correspondente(s).",
        .nome = "lblSeSim" },
    { .tipo = B::Itens, .defs = kInsumosF },
};

// Fourteen chapters in form order. RotuloItemEconomico searches them in this order and stops at
// the first match, so a field placed in two chapters takes its caption from the earlier one.
const CapituloEconomico kCapitulos[] = {
    { .id = "00A",
        .titulo = "A - PESSOAL OCUPADO E SALÁRIOS, RETIRADAS E OUTRAS REMUNERAÇÕES NO ANO",
        .blocos = kBlocosA },
    { .id = "0B1",
        .titulo = "B - DEMONSTRATIVO DA RECEITA NO ANO",
        .secao = "B1. Receita Líquida de Vendas",
        .blocos = kBlocosB1 },
    { .id = "0B2", .titulo = TituloB, .secao = "B2. Destino Geográfico das Vendas", .blocos = kBlocosB2 },
    { .id = "0B3", .titulo = TituloB, .secao = "B3. Demais Receitas", .blocos = kBlocosB3 },
    { .id = "0C1", .titulo = TituloC, .secao = "C1. Gastos de Pessoal", .blocos = kBlocosC1 },
    { .id = "0C2", .titulo = TituloC, .secao = "C2. Compras e Estoques", .blocos = kBlocosC2 },
    { .id = "0C3",
        .titulo = TituloC,
        .secao = "C3. Procedência das Matérias-primas, Materiais Auxiliares e Componentes",
        .blocos = kBlocosC3 },
    { .id = "0C4", .titulo = TituloC, .secao = "C4. Custos Diretos de Produção", .blocos = kBlocosC4 },
    { .id = "0C5", .titulo = TituloC, .secao = "C5. Demais Custos e Despesas", .blocos = kBlocosC5 },
    { .id = "00D",
        .titulo = "D - RESULTADO DO EXERCÍCIO",
        .secao = "Resultado do ano antes da participação nos lucros e da provisão para o imposto de renda",
        .blocos = kBlocosD },
    { .id = "0E1",
        .titulo = TituloE,
        .secao = "E1. Aquisições, Produção Própria e Melhorias",
        .blocos = kBlocosE1 },
    { .id = "0E2", .titulo = TituloE, .secao = "E2. Baixas", .blocos = kBlocosE2 },
    { .id = "0E3", .titulo = TituloE, .secao = "E3. Ativo ", .blocos = kBlocosE3 },
    { .id = "00F",
        .titulo = "F - INSUMOS ENERGÉTICOS - Compra de Energia Elétrica e Consumo de Combustíveis ",
        .blocos = kBlocosF },
};

} // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const CapituloEconomico> CapitulosEconomicos()
{
    return kCapitulos;
}

namespace
{

// Replaces both year placeholders in a UTF-8 text and trims the result. ano.toInt() of a text that
// is not a number is 0, which makes {ANO-1} "-1".
QString comAno(const char* texto, const QString& ano)
{
    QString s = QString::fromUtf8(texto);
    s.replace(QLatin1String("{ANO-1}"), QString::number(ano.toInt() - 1));
    s.replace(QLatin1String("{ANO}"), ano);
    return s.trimmed();
}

} // namespace

// Search by field name over every chapter, block and control, ignoring case, so "v0001" finds
// V0001. It returns the first match only: the control's own rotulo when it has one, otherwise a
// grid cell's row and column captions, otherwise an empty string.
QString RotuloItemEconomico(const QString& campo, const QString& ano)
{
    for (const CapituloEconomico& c : kCapitulos) {
        for (const BlocoTela& b : c.blocos) {
            for (const DefControle& d : b.defs) {
                if (campo.compare(QLatin1String(d.campo), Qt::CaseInsensitive) != 0)
                    continue;
                // A rotulo whose first character is not the terminator wins over any grid
                // position.
                if (*d.rotulo)
                    return comAno(d.rotulo, ano);
                // A control without a rotulo outside a grid, or with a negative row, has no
                // caption, and the search ends here rather than looking further.
                if (b.tipo != TipoBloco::Grade || d.linha < 0)
                    return {};
                // A grid cell: its row caption and column header (the
                // headers start with the row captions' column).
                const QStringList linhas = comAno(b.linhas, ano).split(QLatin1Char('|'));
                const QStringList colunas = QString::fromUtf8(b.texto).split(QLatin1Char('|'));
                const QString linha = linhas.value(d.linha).trimmed();
                // The column list is not passed through comAno as a whole, so each header is
                // filled with the year here. Header d.coluna + 1 skips the empty first entry, and
                // a column past the end gives an empty header.
                const QString coluna = comAno(colunas.value(d.coluna + 1).toUtf8().constData(), ano);
                // One missing part gives the other alone. Both present are joined with " - ", for
                // example "Terrenos - Melhorias" for V0086 at row 0, column 2 of E1.
                return linha.isEmpty() ? coluna
                    : coluna.isEmpty() ? linha
                                       : linha + QStringLiteral(" - ") + coluna;
            }
        }
    }
    // An unknown field name also gives an empty caption.
    return {};
}

} // namespace vex
