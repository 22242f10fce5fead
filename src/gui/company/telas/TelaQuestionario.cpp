/*
 * Builds the common frame of a questionnaire screen. The constructor names the widget and its form
 * after the screen id. Each call to Titulo, Secao, Nota and Adiciona then appends to one vertical
 * column in call order, so a screen's layout reads top to bottom in the order its constructor
 * makes those calls. Finaliza must come last: its stretch pushes everything to the top, and it can
 * install the clipboard rule.
 */
#include "gui/company/telas/TelaQuestionario.h"

#include "gui/common/EstiloTela.h"
#include "gui/common/formulario/LimpaClipboard.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vex
{

TelaQuestionario::TelaQuestionario(const ContextoTela& ctx, const QString& id, DatasetBase& ds, QWidget* pai)
    : QWidget(pai)
    , m_ctx(ctx)
    , m_id(id)
    , m_form(this, QStringLiteral("dbc") + id, ds, ctx.ui)
    , m_corpo(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("tela") + id);
    m_corpo->setContentsMargins(16, 10, 16, 10);
    m_corpo->setSpacing(8);
    // The navigator's panel is wide; long captions read better in a bounded column.
    setMaximumWidth(1000);
}

void TelaQuestionario::Titulo(const QString& parte, const QString& titulo, const QString& secao)
{
    adicionaCabecalho(m_corpo, parte, titulo);
    if (!secao.isEmpty())
        Secao(secao);
}

QLabel* TelaQuestionario::Secao(const QString& texto)
{
    QLabel* s = rotuloSecao(texto);
    m_corpo->addWidget(s);
    return s;
}

QLabel* TelaQuestionario::Nota(const QString& texto)
{
    auto* n = new QLabel(texto);
    n->setWordWrap(true);
    QFont f = n->font();
    // Notes use 90% of the inherited point size, in italics, so they stand apart from the captions
    // around them.
    f.setPointSizeF(f.pointSizeF() * 0.9);
    f.setItalic(true);
    n->setFont(f);
    m_corpo->addWidget(n);
    return n;
}

void TelaQuestionario::Adiciona(QWidget* w, Qt::Alignment alinhamento)
{
    m_corpo->addWidget(w, 0, alinhamento);
}

void TelaQuestionario::Finaliza(bool limpaClipboard)
{
    m_corpo->addStretch(1);
    if (limpaClipboard)
        LimpaClipboard::Instala(this);
}

} // namespace vex
