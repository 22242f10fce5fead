/*
 * Builds the remarks screen for the current local unit on qryUL. It shows the Part III title with
 * the unit header and a note, then one memo bound to OBSUL. On close, qryUL is passed to
 * GravaEContinua. The factory falls back to the empty-unit screen when PreparaUnidade fails.
 */
#include "gui/company/telas/TmdicObsUL.h"

#include "core/common/db/GravaEContinua.h"
#include "core/company/TdmForm.h"
#include "gui/company/telas/TelasUnidade.h"

namespace vex
{

namespace
{

const QString kTitulo = QStringLiteral("OBSERVAÇÃO DA UL");

const DefControle kObs[] = {
    { .campo = "OBSUL", .tipo = TipoControle::Memo, .largura = 500 },
};

} // namespace

TmdicObsUL::TmdicObsUL(const ContextoTela& ctx, QWidget* pai)
    : TelaQuestionario(ctx, QStringLiteral("OUL"), ctx.dm.qryUL, pai)
{
    Titulo(QStringLiteral("III. INFORMAÇÕES DA UNIDADE LOCAL PRODUTIVA"), kTitulo, CabecalhoUnidade(ctx));
    Nota(QStringLiteral("Use este espaço para observações sobre esta Unidade Local (até 500 caracteres)."));
    // kObs holds a single control. The 200-pixel minimum height gives the memo room for its 500
    // characters, and the memo also becomes the first field focused.
    QWidget* memo = m_form.Cria(kObs[0]);
    memo->setMinimumHeight(200);
    Adiciona(memo);
    Finaliza();
    DefinePrimeiroCampo(memo);
}

void TmdicObsUL::AoFechar()
{
    GravaEContinua(m_ctx.dm.qryUL, m_ctx.ui);
}

// A unit that cannot be prepared gets TelaUnidadeVazia with this chapter's title instead of the
// form.
QWidget* CriaTmdicObsUL(const ContextoTela& ctx)
{
    if (!PreparaUnidade(ctx))
        return TelaUnidadeVazia(kTitulo);
    return new TmdicObsUL(ctx);
}

} // namespace vex
