#include "gui/company/telas/TelaQuestionario.h"

#include "gui/common/formulario/LimpaClipboard.h"

#include <QFrame>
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
    if (!parte.isEmpty()) {
        auto* p = new QLabel(parte);
        p->setObjectName(QStringLiteral("lblParte"));
        QFont f = p->font();
        f.setPointSizeF(f.pointSizeF() * 0.95);
        p->setFont(f);
        p->setStyleSheet(QStringLiteral("color: #555;"));
        m_corpo->addWidget(p);
    }
    auto* t = new QLabel(titulo);
    t->setObjectName(QStringLiteral("lblTitulo"));
    t->setWordWrap(true);
    QFont f = t->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    t->setFont(f);
    t->setStyleSheet(QStringLiteral("color: #1c3d6e;"));
    m_corpo->addWidget(t);
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    m_corpo->addWidget(linha);
    if (!secao.isEmpty())
        Secao(secao);
}

QLabel* TelaQuestionario::Secao(const QString& texto)
{
    auto* s = new QLabel(texto);
    s->setWordWrap(true);
    QFont f = s->font();
    f.setBold(true);
    s->setFont(f);
    m_corpo->addWidget(s);
    return s;
}

QLabel* TelaQuestionario::Nota(const QString& texto)
{
    auto* n = new QLabel(texto);
    n->setWordWrap(true);
    QFont f = n->font();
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
