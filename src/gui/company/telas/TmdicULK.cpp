/*
 * Builds chapter K for the current unit on qryUL: eleven digits-only economic values, V0194 to
 * V0204, in reais without cents. After the form is built, the labels of V0194, V0199 and V0200 get
 * the survey year appended, and V0202 and V0203 get hint tooltips. On close, qryUL goes to
 * GravaEContinua. The factory calls PreparaUnidade with false and falls back to the empty-unit
 * screen when it fails.
 */
#include "gui/company/telas/TmdicULK.h"

#include "core/common/db/GravaEContinua.h"
#include "core/company/TdmForm.h"
#include "gui/company/telas/TelasUnidade.h"

#include <QLabel>

namespace vex
{

namespace
{

using R = TipoControle;
namespace g = regra;

const QString kTitulo = QStringLiteral("K -  INFORMAÇÕES ECONÔMICAS");

// The labels for V0194, V0199 and V0200 end in "31/12/" on purpose: the constructor appends the
// year. V0199 and V0200 share one base label and differ only in the year added.
const DefControle kItens[] = {
    { .campo = "V0194",
        .rotulo = "Pessoal Ocupado Total em 31/12/",
        .largura = 5,
        .regras = g::Digitos,
        .item = "194" },
    { .campo = "V0195",
        .rotulo = "Salários, retiradas e outras remunerações",
        .largura = 12,
        .regras = g::Digitos,
        .item = "195" },
    { .campo = "V0196",
        .rotulo
        = "Transferências de produtos e serviços industriais da unidade para outras unidades da empresa",
        .largura = 12,
        .regras = g::Digitos,
        .item = "196" },
    { .campo = "V0197",
        .rotulo = "Receita líquida de vendas de produtos e serviços industriais",
        .largura = 12,
        .regras = g::Digitos,
        .item = "197" },
    { .campo = "V0198",
        .rotulo
        = "Receita líquida de outras atividades (comércio, serviços, transporte, construção, agropecuária)",
        .largura = 12,
        .regras = g::Digitos,
        .item = "198" },
    { .campo = "V0199",
        .rotulo = "Estoque de produtos acabados e em fase de elaboração em 31/12/",
        .largura = 12,
        .regras = g::Digitos,
        .item = "199" },
    { .campo = "V0200",
        .rotulo = "Estoque de produtos acabados e em fase de elaboração em 31/12/",
        .largura = 12,
        .regras = g::Digitos,
        .item = "200" },
    { .campo = "V0201",
        .rotulo = "Consumo de matérias-primas, materiais auxiliares e componentes",
        .largura = 12,
        .regras = g::Digitos,
        .item = "201" },
    { .campo = "V0202",
        .rotulo = "Outros custos operacionais industriais",
        .largura = 12,
        .regras = g::Digitos,
        .item = "202" },
    { .campo = "V0203",
        .rotulo = "Outros custos e despesas operacionais",
        .largura = 12,
        .regras = g::Digitos,
        .item = "203" },
    { .campo = "V0204",
        .rotulo = "Aquisições, produção própria e melhorias do ativo imobilizado",
        .largura = 12,
        .regras = g::Digitos,
        .item = "204" },
};

} // namespace

TmdicULK::TmdicULK(const ContextoTela& ctx, QWidget* pai)
    : TelaQuestionario(ctx, QStringLiteral("ULK"), ctx.dm.qryUL, pai)
{
    Titulo(QStringLiteral("III. INFORMAÇÕES DA UNIDADE LOCAL PRODUTIVA"), kTitulo, CabecalhoUnidade(ctx));
    Nota(QStringLiteral("Valores em reais (R$), sem centavos."));
    Adiciona(m_form.ListaItens(kItens));
    Finaliza();

    // For a numeric survey year Y, V0194 and V0200 end with Y and V0199 with Y-1. A non-numeric
    // AnoPesq is appended as it is for the current year, and V0199 then gets no year.
    bool ok = false;
    const int ano = ctx.principal.AnoPesq().toInt(&ok);
    const QString a = ok ? QString::number(ano) : ctx.principal.AnoPesq();
    const QString anterior = ok ? QString::number(ano - 1) : QString();
    // Replaces a label's text only when the form actually built a label for that field.
    auto legenda = [this](const char* nome, const QString& texto) {
        if (QLabel* r = m_form.Rotulo(QString::fromLatin1(nome)))
            r->setText(texto);
    };
    legenda("V0194", QStringLiteral("Pessoal Ocupado Total em 31/12/") + a);
    legenda(
        "V0199", QStringLiteral("Estoque de produtos acabados e em fase de elaboração em 31/12/") + anterior);
    legenda("V0200", QStringLiteral("Estoque de produtos acabados e em fase de elaboração em 31/12/") + a);
    const QString dica202 = QStringLiteral("Inclua combustíveis, energia elétrica comprada, peças e "
                                           "acessórios, serviços industriais e de manutenção "
                                           "prestados por terceiros.");
    const QString dica203 = QStringLiteral(
        "Inclua os demais custos e despesas operacionais. Não inclua as despesas financeiras.");
    // Each hint goes on both the control and its label, so hovering either one shows it.
    for (auto [nome, dica] : { std::pair { "V0202", dica202 }, std::pair { "V0203", dica203 } }) {
        if (QWidget* w = m_form.Controle(QString::fromLatin1(nome)))
            w->setToolTip(dica);
        if (QLabel* r = m_form.Rotulo(QString::fromLatin1(nome)))
            r->setToolTip(dica);
    }
    DefinePrimeiroCampo(m_form.Controle(QStringLiteral("V0194")));
}

void TmdicULK::AoFechar()
{
    GravaEContinua(m_ctx.dm.qryUL, m_ctx.ui);
}

QWidget* CriaTmdicULK(const ContextoTela& ctx)
{
    // Chapter K shows a unit even before the list was opened.
    if (!PreparaUnidade(ctx, false))
        return TelaUnidadeVazia(kTitulo);
    return new TmdicULK(ctx);
}

} // namespace vex
