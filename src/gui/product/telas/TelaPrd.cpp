/*
 * Builds the common frame of a product chapter screen. The constructor creates one vertical
 * layout, and the protected helpers append the heading, notes, the "UL:" line and any other
 * widgets to it in call order, so a screen's visual order is the order of its calls. Finaliza must
 * come last, because the stretch it adds keeps everything above it packed at the top.
 * PosicionaUnidadeAtual is separate: it settles the navigator's current unit and qryCadUl's
 * position before a unit screen draws its "UL:" line.
 */
#include "gui/product/telas/TelaPrd.h"

#include "core/common/base/VexErro.h"
#include "core/product/TdmForm.h"
#include "gui/common/EstiloTela.h"
#include "gui/common/formulario/LimpaClipboard.h"
#include "gui/product/TmFormPrd.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vex::prd
{

using namespace Qt::StringLiterals;

TelaPrd::TelaPrd(const ContextoTelaPrd& ctx, const QString& prefixo, DatasetBase& ds, QWidget* pai)
    : QWidget(pai)
    , m_ctx(ctx)
    , m_form(this, prefixo, ds, ctx.ui)
    , m_corpo(new QVBoxLayout(this))
{
    // mid(2) drops the "db", so the prefix "db02A" names the widget "tela02A".
    setObjectName(u"tela"_s + prefixo.mid(2));
    m_corpo->setContentsMargins(16, 10, 16, 10);
    m_corpo->setSpacing(8);
    setMaximumWidth(1000);
}

void TelaPrd::Titulo(const QString& parte, const QString& titulo, const QString& secao)
{
    adicionaCabecalho(m_corpo, parte, titulo);
    if (!secao.isEmpty())
        m_corpo->addWidget(rotuloSecao(secao));
}

QLabel* TelaPrd::Nota(const QString& texto)
{
    auto* n = new QLabel(texto);
    n->setWordWrap(true);
    m_corpo->addWidget(n);
    return n;
}

QLabel* TelaPrd::LinhaUl(const QString& legenda)
{
    auto* l = new QLabel(u"UL: "_s + legenda);
    l->setObjectName(u"lblUL"_s);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    m_corpo->addWidget(l);
    return l;
}

void TelaPrd::Adiciona(QWidget* w, Qt::Alignment alinhamento)
{
    m_corpo->addWidget(w, 0, alinhamento);
}

void TelaPrd::Finaliza()
{
    // The stretch takes the spare height, so the sections stay packed at the top instead of
    // spreading out.
    m_corpo->addStretch(1);
    LimpaClipboard::Instala(this);
}

QString PosicionaUnidadeAtual(const ContextoTelaPrd& ctx)
{
    TdmForm& dm = ctx.dm;
    const QString raiz = ctx.principal.CnpjAtual();
    const QString ul = ctx.navegador.UlAtual();
    try {
        if (!ul.isEmpty()) {
            // qryCadUl is opened for the company only when it is closed, so an already open
            // dataset keeps its rows; localiza then searches it by company and order number.
            if (!dm.qryCadUl.ativo()) {
                dm.qryCadUl.defineParametro(u"pemp"_s, raiz);
                dm.qryCadUl.abre();
            }
            if (dm.qryCadUl.localiza(u"EMPRESA;SUFIXOUL"_s, { raiz, ul })) {
                // The navigator may know the unit without its check digits yet.
                if (ctx.navegador.DvAtual().isEmpty())
                    ctx.navegador.DefineUlAtual(ul, dm.qryCadUl.campo(u"DVUL"_s).texto());
                // The caption is order number, "-", check digits: unit "0001" with digits "91"
                // gives "0001-91".
                return ul + u'-' + ctx.navegador.DvAtual();
            }
        }
        // Reached when no unit is current or the navigator's unit has no row for this company.
        // LocalizaUl fills sufixo, dv and the caption, and that unit becomes the navigator's
        // current one.
        QString sufixo, dv, legenda;
        dm.LocalizaUl(sufixo, dv, ul, &legenda);
        ctx.navegador.DefineUlAtual(sufixo, dv);
        return legenda;
    } catch (const VexErro&) {
        return {};
    }
}

} // namespace vex::prd
