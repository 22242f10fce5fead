#include "gui/company/telas/TelasEconomicas.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/company/TdmForm.h"
#include "core/company/telas/TotaisEconomicos.h"
#include "gui/company/telas/DefinicoesEco.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace vex
{

using namespace eco;

namespace
{

// Year captions need the survey year from the run-wide values.
int anoPesq(const ContextoTela& c)
{
    return c.principal.AnoPesq().toInt();
}

} // namespace

TelaEconomica::TelaEconomica(const ContextoTela& ctx, const QString& id, DatasetBase& ds, QWidget* pai)
    : TelaQuestionario(ctx, id, ds, pai)
{
    connect(&m_form, &FormularioDados::mudou, this, &TelaEconomica::atualizaTotais);
    connect(&m_form, &FormularioDados::saiu, this, &TelaEconomica::atualizaTotais);
}

void TelaEconomica::atualizaTotais(const QString& campo)
{
    try {
        AtualizaTotais(m_form.Dataset(), campo);
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
}

QString TelaEconomica::parte()
{
    return QStringLiteral("II - Informações Econômicas da Empresa");
}

// --- A
TmdicEcoA::TmdicEcoA(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("00A"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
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
    Titulo(parte(), QStringLiteral("A - PESSOAL OCUPADO E SALÁRIOS, RETIRADAS E OUTRAS REMUNERAÇÕES NO ANO"));
    Nota(QStringLiteral("(Não preencher os valores com centavos)"));
    Adiciona(m_form.MontaGrade(
        { QString(), QStringLiteral("Em 31/12/%1").arg(anoPesq(ctx)), QStringLiteral("Nº Médio no Ano"),
            QStringLiteral("Salários, Retiradas e Outras Remunerações Relativas ao Ano (*)") },
        { QStringLiteral("Ligado à produção industrial"), QStringLiteral("Não ligado à produção industrial"),
            QStringLiteral("Pessoal Não-Assalariado"), QStringLiteral("Total") },
        defs));
    Nota(QStringLiteral(
        "(*) Inclusive 13º salário, férias, gratificações, participação nos lucros, etc. Não inclua "
        "indenizações trabalhistas, rescisões contratuais e por dispensa incentivada."));
    Finaliza();
}

void TmdicEcoA::AoFechar()
{
    DatasetBase& ds = m_form.Dataset();
    GravaEContinua(ds, m_ctx.ui);
    if (ds.emEdicao()) {
        try {
            AtualizaTotais(ds, QStringLiteral("V0012"));
        } catch (const VexErro& e) {
            m_ctx.ui.msgErro(e.texto());
        }
    }
}

// --- B1
TmdicEcoB1::TmdicEcoB1(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0B1"), ctx.dm.qryEmp)
{
    static constexpr DefControle simples[] = {
        { "V0013", "", TipoControle::Radio, 0, regra::Nenhuma, "013", nullptr, "01 - Sim=T|02 - Não=F" },
    };
    static constexpr DefControle defs[] = {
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
            "Simples "
            "Nacional - não incluir PIS/Pasep)"),
        Item("V0019A", "19A", "(-) PIS / Pasep"),
        Total("V0020", "020", "Total da Receita Líquida de Vendas "),
    };
    Titulo(parte(), QStringLiteral("B - DEMONSTRATIVO DA RECEITA NO ANO"),
        QStringLiteral("B1. Receita Líquida de Vendas"));
    auto* q = new QLabel(QStringLiteral("Esta empresa optou pelo Regime Especial Unificado de Arrecadação de "
                                        "Tributos e Contribuições devidos pelas "
                                        "Microempresas e Empresas de Pequeno Porte (Simples Nacional)?"));
    q->setWordWrap(true);
    Adiciona(q);
    Adiciona(m_form.ListaItens(simples));
    Adiciona(m_form.ListaItens(defs));
    Finaliza();
}

// --- B2
TmdicEcoB2::TmdicEcoB2(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0B2"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        Porcentagem("V0022", "022", "Mercado Interno"),
        Porcentagem("V0023", "023", "Países do Mercosul"),
        Porcentagem("V0024", "024", "Outros Países"),
        Porcentagem("V0025", "025", "Total", true),
    };
    Titulo(parte(), QStringLiteral("B - DEMOSTRATIVO DA RECEITA NO ANO"),
        QStringLiteral("B2. Destino Geográfico das Vendas"));
    Nota(QStringLiteral("(em porcentagem, sem incluir decimais)"));
    Adiciona(m_form.ListaItens(defs));
    Finaliza();
}

// --- B3
TmdicEcoB3::TmdicEcoB3(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0B3"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        Item("V0026", "026", "Receitas por arrendamento e aluguéis de imóveis, equipamentos, etc."),
        Item("V0027", "027", "Receitas financeiras (juros, descontos obtidos, etc.)"),
        Item("V0028", "028", "Variações monetárias ativas"),
        Item("V0029", "029",
            "Resultados positivos de participações societárias e em sociedade em conta de participação"),
        Item("V0030", "030",
            "Demais receitas operacionais (propriedade industrial licenciada, comissões, franquias, etc.)"),
        Item("V0031", "031",
            "Outras receitas (ganho na venda de ativo imobilizado, reversão de provisões, etc.)"),
        Total("V0032", "032", "Total : (026 + 027 + 028 + 029 + 030 + 031)"),
    };
    Titulo(
        parte(), QStringLiteral("B - DEMOSTRATIVO DA RECEITA NO ANO"), QStringLiteral("B3. Demais Receitas"));
    Secao(QStringLiteral("Outras Receitas"));
    Adiciona(m_form.ListaItens(defs));
    Finaliza();
}

// --- C1
TmdicEcoC1::TmdicEcoC1(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0C1"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        // Item 033 is chapter A's item 012: it shows V0012 itself.
        { "V0012",
            "Salários, retiradas e outras remunerações (inclusive 13º salário, férias, gratificações, hora "
            "extra, "
            "participações nos lucros, etc.) - valor igual ao Capítulo A, item 12",
            TipoControle::Calculado, Dinheiro, regra::Nenhuma, "033", "V0033" },
        Item("V0034", "034",
            "Contribuições para a previdência social (parte da empresa, ou seja, não inclua a parte "
            "descontada dos "
            "salários dos empregados, nem os recolhimentos relativos aos autônomos)"),
        Item("V0035", "035", "FGTS (não incluir os 50% do FGTS pagos por motivo de dispensa - item 037)"),
        Item("V0036", "036",
            "Contribuições para a previdência privada (parte da empresa, ou seja, não inclua a parte "
            "descontada dos "
            "salários dos empregados)"),
        Item("V0037", "037",
            "Indenizações trabalhistas, rescisões contratuais e por dispensa incentivada - inclusive os 50% "
            "do FGTS"),
        Item("V0038", "038",
            "Benefícios concedidos aos empregados (transporte, alimentação, auxílio-educação, plano de "
            "saúde, "
            "auxílio-doença, seguro de vida em grupo, etc.)"),
        Total("V0039", "039", "Total: (033 + 034 + 035 + 036 + 037 + 038)"),
    };
    Titulo(parte(), QStringLiteral("C - CUSTOS E DESPESAS NO ANO"), QStringLiteral("C1. Gastos de Pessoal"));
    Adiciona(m_form.ListaItens(defs));
    Finaliza();
}

// --- C2
TmdicEcoC2::TmdicEcoC2(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0C2"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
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
    const int ano = anoPesq(ctx);
    Titulo(parte(), QStringLiteral("C - CUSTOS E DESPESAS NO ANO"), QStringLiteral("C2. Compras e Estoques"));
    Adiciona(m_form.MontaGrade(
        { QString(), QStringLiteral("Compras no Ano"), QStringLiteral("Estoque em 31/12/%1").arg(ano - 1),
            QStringLiteral("Estoque em 31/12/%1").arg(ano) },
        { QStringLiteral("Matérias-primas, materiais auxiliares e componentes (inclua material de embalagem, "
                         "combustíveis usados como matéria-prima e lubrificantes)"),
            QStringLiteral("Produtos acabados"), QStringLiteral("Produtos em elaboração"),
            QStringLiteral("Mercadorias adquiridas para revenda") },
        defs));
    auto caixa = [this](const QString& nome, const QString& rotulo) {
        auto* linha = new QWidget;
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(rotulo);
        auto* e = new QLineEdit;
        e->setObjectName(nome);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-00.000.000.000")) + 16);
        h->addWidget(l, 1);
        h->addWidget(e);
        Adiciona(linha);
        return e;
    };
    m_consumo
        = caixa(QStringLiteral("edtConsumo"), QStringLiteral("Consumo de Matérias-primas (040+042-046)"));
    m_custo = caixa(
        QStringLiteral("edtCustoMerc"), QStringLiteral("Custo das Mercadorias Revendidas (041+045-049)"));
    connect(&m_form, &FormularioDados::saiu, this, [this](const QString&) { atualizaCaixas(); });
    atualizaCaixas();
    Finaliza();
}

void TmdicEcoC2::atualizaCaixas()
{
    const DatasetBase& ds = m_form.Dataset();
    if (!ds.ativo())
        return;
    m_consumo->setText(ConsumoMateriasPrimas(ds));
    m_custo->setText(CustoMercadoriasRevendidas(ds));
}

void TmdicEcoC2::showEvent(QShowEvent* e)
{
    TelaEconomica::showEvent(e);
    atualizaCaixas();
}

// --- C3
TmdicEcoC3::TmdicEcoC3(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0C3"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        Porcentagem("V0050", "050", "Nacional"),
        Porcentagem("V0051", "051", "Estrangeira"),
        Porcentagem("V0052", "052", "Total", true),
    };
    Titulo(parte(), QStringLiteral("C - CUSTOS E DESPESAS NO ANO"),
        QStringLiteral("C3. Procedência das Matérias-primas, Materiais Auxiliares e Componentes"));
    Nota(QStringLiteral("(porcentagens das compras de matérias-primas, materiais auxiliares e componentes)"));
    Adiciona(m_form.ListaItens(defs));
    Finaliza();
}

// --- C4
TmdicEcoC4::TmdicEcoC4(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0C4"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        Item("V0053", "053", "Consumo de combustíveis usados para acionar maquinaria e para aquecimento"),
        Item("V0054", "054", "Compra de energia elétrica utilizada na produção"),
        Item("V0055", "055",
            "Consumo de peças, acessórios e pequenas ferramentas para manutenção e reparação de máquinas e "
            "equipamentos"),
        Item("V0056", "056",
            "Serviços industriais prestados por terceiros (outras empresas ou autônomos). Por exemplo:  "
            "serviços de "
            "operação, instalação e/ ou montagem de máquinas e equipamentos, entre outros."),
        Item("V0057", "057",
            "Serviços de manutenção e reparação de máquinas e equipamentos ligados à produção prestados por "
            "terceiros "
            "(incluir peças e acessórios quando fornecidos pela prestadora de serviços)"),
        Total("V0058", "058", "Total: (053 + 054 + 055 + 056 + 057)"),
    };
    Titulo(parte(), QStringLiteral("C - CUSTOS E DESPESAS NO ANO"),
        QStringLiteral("C4. Custos Diretos de Produção"));
    Adiciona(m_form.ListaItens(defs));
    auto energia = [this](const QString& campo) {
        if (campo != QLatin1String("V0054"))
            return;
        try {
            CopiaEnergiaEletrica(m_form.Dataset());
        } catch (const VexErro& e) {
            m_ctx.ui.msgErro(e.texto());
        }
    };
    connect(&m_form, &FormularioDados::mudou, this, energia);
    connect(&m_form, &FormularioDados::saiu, this, energia);
    Finaliza();
}

// --- C5
TmdicEcoC5::TmdicEcoC5(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0C5"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        Item("V0059", "059", "Aluguéis de imóveis"),
        Item("V0060", "060", "Aluguéis de máquinas, equipamentos e veículos"),
        Item("V0061", "061",
            "Depreciação, amortização e exaustão (valores relativos ao ano - não inclua depreciação, "
            "amortização e "
            "exaustão acumulada em nenhum código. incluir parcelas de amortização de arrendamento mercantil "
            "operacional (leasing operacional)"),
        Item("V0062", "062", "Despesas com propaganda pagas ou creditadas a terceiros"),
        Item("V0063", "063",
            "Fretes e carretos (não inclua os fretes sobre as compras de matéria-prima - cód. 040)"),
        Item("V0064", "064",
            "Impostos e taxas (IPTU, ITR, IPVA, IOF, etc. - não inclua os impostos constantes do Capítulo "
            "B.1)"),
        Item("V0065", "065", "Prêmios de seguros (imóveis, veículos, etc.)"),
        Item("V0066", "066", "Royalties e assistência técnica"),
        Item("V0067", "067", "Variações monetárias passivas"),
        Item("V0068", "068", "Despesas financeiras (inclusive factoring)"),
        Item("V0069", "069",
            "Resultados negativos de participações societárias e em sociedade em conta de participação"),
        Item("V0070", "070",
            "Serviços prestados por terceiros (informática, auditoria, advocacia, consultoria, limpeza, "
            "vigilância, "
            "manutenção de imóveis e equipamentos não ligados à produção, etc.)"),
        Item("V0070A", "70A", "Despesas com vendas, inclusive comissões(*)", Dinheiro, "V070A"),
        Item("V0070B", "70B", "Água e esgoto(*) ", Dinheiro, "V070B"),
        Item("V0070C", "70C", "Viagens e representações (inclusive diárias e estadas)(*)", Dinheiro, "V070C"),
    };
    static constexpr DefControle outros[] = {
        Item("V0071", "071",
            "Outros custos e despesas operacionais (correios, telefone, material de escritório, energia "
            "elétrica "
            "contabilizada como despesa, pesquisa e desenvolvimento, combustíveis e lubrificantes de "
            "veículos, etc. "
            "- não inclua gastos de pessoal nem provisões para imposto de renda)"),
    };
    static constexpr DefControle detalhe[] = {
        { "V0226", "", TipoControle::Texto, 60, regra::Letras, "", nullptr, "", 0, 0 },
        { "V0229", "", TipoControle::Numero, Dinheiro, regra::Digitos, "", nullptr, "", 0, 1 },
        { "V0227", "", TipoControle::Texto, 60, regra::Letras, "", nullptr, "", 1, 0 },
        { "V0230", "", TipoControle::Numero, Dinheiro, regra::Digitos, "", nullptr, "", 1, 1 },
        { "V0228", "", TipoControle::Texto, 60, regra::Letras, "", nullptr, "", 2, 0 },
        { "V0231", "", TipoControle::Numero, Dinheiro, regra::Digitos, "", nullptr, "", 2, 1 },
    };
    static constexpr DefControle finais[] = {
        Item("V0072", "072",
            "Outras despesas (inclua despesas com impairment, perda na venda ou baixa de ativo imobilizado e "
            "provisões "
            "contituídas no ano - exceto IRPJ e CSLL)"),
        Total("V0073", "073", "Total: (059 a 072)"),
    };
    Titulo(parte(), QStringLiteral("C - CUSTOS E DESPESAS NO ANO"),
        QStringLiteral("C5. Demais Custos e Despesas"));
    Adiciona(m_form.ListaItens(defs));
    Nota(QStringLiteral("(*) 70A, 70B e 70C não são subitens do item 70 (serviços prest. por terceiros)"));
    Adiciona(m_form.ListaItens(outros));
    Secao(QStringLiteral(
        "Descreva os principais custos e despesas que compõem o item 071 e seus respectivos valores:"));
    QWidget* grade = m_form.MontaGrade({ QString(), QStringLiteral("Descrição"), QStringLiteral("Valor") },
        { QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03") }, detalhe);
    Adiciona(grade);
    Adiciona(m_form.ListaItens(finais));
    Finaliza();
}

// --- D
TmdicEcoD::TmdicEcoD(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("00D"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        Item("V0074", "074", "Lucro"),
        Item("V0075", "075", "Prejuízo"),
    };
    Titulo(parte(), QStringLiteral("D - RESULTADO DO EXERCÍCIO"),
        QStringLiteral(
            "Resultado do ano antes da participação nos lucros e da provisão para o imposto de renda"));
    Adiciona(m_form.ListaItens(defs));
    Finaliza();
}

// --- E1
TmdicEcoE1::TmdicEcoE1(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0E1"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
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
    Titulo(parte(), QStringLiteral("E - AQUISIÇÕES E BAIXAS DO ATIVO IMOBILIZADO REALIZADAS NO ANO E ATIVO"),
        QStringLiteral("E1. Aquisições, Produção Própria e Melhorias"));
    Adiciona(m_form.MontaGrade({ QString(), QStringLiteral("Aquisições de Terceiros"),
                                   QStringLiteral("Produção Própria realizada para o ativo imobilizado"),
                                   QStringLiteral("Melhorias") },
        { QStringLiteral("Terrenos"), QStringLiteral("Edificações"),
            QStringLiteral("Máquinas e equipamentos industriais"), QStringLiteral("Meios de Transporte"),
            QStringLiteral("Outras aquisições (móveis, microcomputadores, etc.)"), QStringLiteral("Total") },
        defs));
    Finaliza();
}

// --- E2
TmdicEcoE2::TmdicEcoE2(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0E2"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        Item("V0091", "091", "Terrenos"),
        Item("V0091A", "091A", "Edificações"),
        Item("V0092", "092", "Máquinas e equipamentos industriais"),
        Item("V0093", "093", "Meios de Transporte"),
        Item("V0094", "094", "Outras baixas (móveis, microcomputadores, etc.)"),
        Total("V0095", "095", "Total: (091 +091A + 092 + 093 + 094)"),
    };
    Titulo(parte(), QStringLiteral("E - AQUISIÇÕES E BAIXAS DO ATIVO IMOBILIZADO REALIZADAS NO ANO E ATIVO"),
        QStringLiteral("E2. Baixas"));
    Adiciona(m_form.ListaItens(defs));
    Finaliza();
}

// --- E3
TmdicEcoE3::TmdicEcoE3(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("0E3"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        Item("V210A", "210A", "", 15),
        Item("V0210", "210", "Total do Ativo (Circulante + Não Circulante)", 15),
    };
    Titulo(parte(), QStringLiteral("E - AQUISIÇÕES E BAIXAS DO ATIVO IMOBILIZADO REALIZADAS NO ANO E ATIVO"),
        QStringLiteral("E3. Ativo "));
    Adiciona(m_form.ListaItens(defs));
    if (QLabel* r = m_form.Rotulo(QStringLiteral("V210A")))
        r->setText(QStringLiteral("Ativo Imobilizado (saldo em 31/12/%1").arg(anoPesq(ctx)));
    Nota(QStringLiteral(
        "O ativo imobilizado deve ser necessariamente menor do que o total do ativo, portanto, o valor "
        "do item 210A tem que ser obrigatoriamente menor do que o valor do item 210."));
    Finaliza();
}

// --- F
TmdicEcoF::TmdicEcoF(const ContextoTela& ctx)
    : TelaEconomica(ctx, QStringLiteral("00F"), ctx.dm.qryEmp)
{
    static constexpr DefControle defs[] = {
        Total("V0232", "232", "Energia elétrica - valor igual ao capítulo C4, item 54 "),
        Item("V0233", "233", "Gás natural"),
        Item("V0234", "234", "Combustíveis líquidos"),
        Item("V0235", "235", "Lenha, carvão vegetal e outras biomassas"),
        Item("V0236", "236", "Outros combustíveis "),
    };
    static constexpr DefControle autoproducao[] = {
        { "V0237", " - A empresa tem autoprodução de algum dos insumos energéticos descritos acima?",
            TipoControle::Radio, 0, regra::Nenhuma, "237", nullptr, "01 - Sim=1|02 - Não=0" },
    };
    static constexpr DefControle insumos[] = {
        { "V237A", "Energia elétrica", TipoControle::Caixa, 0, regra::Nenhuma, "237A", "V0237A", "1|0" },
        { "V237B", "Gás natural", TipoControle::Caixa, 0, regra::Nenhuma, "237B", "V0237B", "1|0" },
        { "V237C", "Combustíveis líquidos", TipoControle::Caixa, 0, regra::Nenhuma, "237C", "V0237C", "1|0" },
        { "V237D", "Lenha, carvão vegetal e outras biomassas", TipoControle::Caixa, 0, regra::Nenhuma, "237D",
            "V0237D", "1|0" },
        { "V237E", "Outros combustíveis ", TipoControle::Caixa, 0, regra::Nenhuma, "237E", "V0237E", "1|0" },
    };
    Titulo(parte(),
        QStringLiteral("F - INSUMOS ENERGÉTICOS - Compra de Energia Elétrica e Consumo de Combustíveis "));
    Adiciona(m_form.ListaItens(defs));
    Nota(QStringLiteral(
        "A soma dos valores registrados nos itens 233 a 236 deve ser igual ao valor registrado no "
        "capítulo C4, item 53"));
    Adiciona(m_form.ListaItens(autoproducao));
    QLabel* seSim = Secao(QStringLiteral("Se sim, assinale a seguir o(s) insumo(s) correspondente(s)."));
    seSim->setObjectName(QStringLiteral("lblSeSim"));
    Adiciona(m_form.ListaItens(insumos));
    connect(&m_form, &FormularioDados::mudou, this, [this, seSim](const QString& campo) {
        if (campo == QLatin1String("V0237"))
            aplica237(true);
        seSim->setEnabled(m_form.Controle(QStringLiteral("V0237A"))->isEnabled());
    });
    aplica237(false);
    seSim->setEnabled(m_form.Controle(QStringLiteral("V0237A"))->isEnabled());
    // Chapter F keeps the clipboard usable.
    Finaliza(false);
}

void TmdicEcoF::aplica237(bool grava)
{
    bool sim = false;
    try {
        DatasetBase& ds = m_form.Dataset();
        if (ds.ativo())
            sim = grava ? AplicaAutoproducao(ds)
                        : ds.campo(QStringLiteral("V0237")).texto() == QLatin1String("1");
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
    for (const char* n : { "V0237A", "V0237B", "V0237C", "V0237D", "V0237E" })
        m_form.Habilita(QString::fromLatin1(n), sim);
}

} // namespace vex
