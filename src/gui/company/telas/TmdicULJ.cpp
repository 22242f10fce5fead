/*
 * Builds chapter J for the current unit on qryUL: a three-row grid in which each row pairs a
 * product description (V0188 to V0190) with its share of sales (V0191 to V0193). On close, qryUL
 * goes to GravaEContinua, and the factory falls back to the empty-unit screen when PreparaUnidade
 * fails.
 */
#include "gui/company/telas/TmdicULJ.h"

#include "core/common/db/GravaEContinua.h"
#include "core/company/TdmForm.h"
#include "gui/company/telas/TelasUnidade.h"

namespace vex
{

namespace
{

using R = TipoControle;
namespace g = regra;

const QString kTitulo = QStringLiteral("J -  PRODUTOS FABRICADOS E/OU SERVIÇOS INDUSTRIAIS PRESTADOS");

// linha picks the row (0 to 2) and coluna the column: 0 for the upper-case description, 1 for a
// digits-only share of up to three digits shown with a "%" suffix. No check here makes the three
// shares add up to anything.
const DefControle kProdutos[] = {
    { .campo = "V0188",
        .rotulo = "Produto / serviço industrial",
        .tipo = R::Texto,
        .largura = 60,
        .regras = g::Maiusculas,
        .item = "188",
        .linha = 0,
        .coluna = 0 },
    { .campo = "V0191",
        .largura = 3,
        .regras = g::Digitos,
        .item = "191",
        .linha = 0,
        .coluna = 1,
        .sufixo = "%" },
    { .campo = "V0189",
        .rotulo = "Produto / serviço industrial",
        .tipo = R::Texto,
        .largura = 60,
        .regras = g::Maiusculas,
        .item = "189",
        .linha = 1,
        .coluna = 0 },
    { .campo = "V0192",
        .largura = 3,
        .regras = g::Digitos,
        .item = "192",
        .linha = 1,
        .coluna = 1,
        .sufixo = "%" },
    { .campo = "V0190",
        .rotulo = "Produto / serviço industrial",
        .tipo = R::Texto,
        .largura = 60,
        .regras = g::Maiusculas,
        .item = "190",
        .linha = 2,
        .coluna = 0 },
    { .campo = "V0193",
        .largura = 3,
        .regras = g::Digitos,
        .item = "193",
        .linha = 2,
        .coluna = 1,
        .sufixo = "%" },
};

} // namespace

TmdicULJ::TmdicULJ(const ContextoTela& ctx, QWidget* pai)
    : TelaQuestionario(ctx, QStringLiteral("ULJ"), ctx.dm.qryUL, pai)
{
    Titulo(QStringLiteral("III. INFORMAÇÕES DA UNIDADE LOCAL PRODUTIVA"), kTitulo, CabecalhoUnidade(ctx));
    Nota(QStringLiteral(
        "Descreva os três principais produtos fabricados e/ou serviços industriais prestados por "
        "esta Unidade Local e indique suas respectivas participações (%) no total das vendas da "
        "Unidade Local."));
    // The first list holds the column headers and the second the row labels 1º to 3º. Together
    // they must match the three rows and two columns used in kProdutos.
    Adiciona(m_form.MontaGrade({ QStringLiteral("Principais produtos"), QStringLiteral("Descrição"),
                                   QStringLiteral("Participação (%)") },
        { QStringLiteral("1º"), QStringLiteral("2º"), QStringLiteral("3º") }, kProdutos));
    Finaliza();
    DefinePrimeiroCampo(m_form.Controle(QStringLiteral("V0188")));
}

void TmdicULJ::AoFechar()
{
    GravaEContinua(m_ctx.dm.qryUL, m_ctx.ui);
}

// A unit that cannot be prepared gets the empty-unit screen titled for chapter J.
QWidget* CriaTmdicULJ(const ContextoTela& ctx)
{
    if (!PreparaUnidade(ctx))
        return TelaUnidadeVazia(kTitulo);
    return new TmdicULJ(ctx);
}

} // namespace vex
