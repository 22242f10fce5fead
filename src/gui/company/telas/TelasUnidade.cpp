/*
 * Decides whether the unit chapters have a unit to show, positioning qryUL on it, and builds the
 * header text and the placeholder screen for when they do not. CabecalhoUnidade reads whatever row
 * qryUL is on, so PreparaUnidade runs first.
 */
#include "gui/company/telas/TelasUnidade.h"

#include "core/common/base/VexErro.h"
#include "core/company/TdmForm.h"
#include "core/company/UnidadesLocais.h"
#include "gui/common/EstiloTela.h"
#include "gui/company/TmcFormVex.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vex
{

bool PreparaUnidade(const ContextoTela& ctx, bool comLista)
{
    TdmForm& dm = ctx.dm;
    // Checks in order; the first that fails returns false without moving qryUL.
    if (!dm.qryUL.ativo() || dm.qryUL.vazio())
        return false;
    if (dm.qryEmp.ativo() && !dm.qryEmp.vazio() && dm.qryEmp.campo(QStringLiteral("V0098")).comoBooleano())
        return false;
    if (comLista && (!dm.qryCadUl.ativo() || dm.qryCadUl.vazio()))
        return false;
    // With no current unit in the navigator, the current row of the unit list is used.
    QString ul = ctx.navegador.UlAtual();
    if (ul.isEmpty() && dm.qryCadUl.ativo() && !dm.qryCadUl.vazio())
        ul = dm.qryCadUl.campo(QStringLiteral("UL")).texto();
    try {
        // When positioning fails or no unit is known, qryUL is only put in edit on its current row
        // and true is still returned; the navigator is updated only on success.
        if (!ul.isEmpty() && PosicionaUnidade(dm, ul))
            ctx.navegador.DefineUlAtual(ul);
        else if (!dm.qryUL.emEdicao())
            dm.qryUL.edita();
    } catch (const VexErro& e) {
        ctx.ui.msgErro(e.texto());
        return false;
    }
    return true;
}

QString CabecalhoUnidade(const ContextoTela& ctx)
{
    return QStringLiteral("UL: ") + ctx.dm.qryUL.campo(QStringLiteral("ULALT")).texto();
}

QWidget* TelaUnidadeVazia(const QString& titulo)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("telaUnidadeVazia"));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(16, 10, 16, 10);
    l->addWidget(rotuloTitulo(titulo));
    l->addWidget(
        new QLabel(QStringLiteral("Não há Unidade Local a informar: a empresa é de unidade local única ou "
                                  "a relação de Unidades Locais está vazia.")));
    l->addStretch(1);
    return w;
}

} // namespace vex
