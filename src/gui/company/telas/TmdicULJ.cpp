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

const DefControle kProdutos[] = {
    { "V0188", "Produto / serviço industrial", R::Texto, 60, g::Maiusculas, "188", nullptr, "", 0, 0 },
    { "V0191", "%", R::Numero, 3, g::Digitos, "191", nullptr, "", 0, 1 },
    { "V0189", "Produto / serviço industrial", R::Texto, 60, g::Maiusculas, "189", nullptr, "", 1, 0 },
    { "V0192", "%", R::Numero, 3, g::Digitos, "192", nullptr, "", 1, 1 },
    { "V0190", "Produto / serviço industrial", R::Texto, 60, g::Maiusculas, "190", nullptr, "", 2, 0 },
    { "V0193", "%", R::Numero, 3, g::Digitos, "193", nullptr, "", 2, 1 },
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

QWidget* CriaTmdicULJ(const ContextoTela& ctx)
{
    if (!PreparaUnidade(ctx))
        return TelaUnidadeVazia(kTitulo);
    return new TmdicULJ(ctx);
}

} // namespace vex
