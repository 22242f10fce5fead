#include "gui/common/EstiloTela.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

namespace vex
{

QLabel* RotuloParte(const QString& texto)
{
    auto* p = new QLabel(texto);
    p->setObjectName(QStringLiteral("lblParte"));
    QFont f = p->font();
    f.setPointSizeF(f.pointSizeF() * 0.95);
    p->setFont(f);
    p->setStyleSheet(QStringLiteral("color: #555;"));
    return p;
}

QLabel* RotuloTitulo(const QString& texto)
{
    auto* t = new QLabel(texto);
    t->setObjectName(QStringLiteral("lblTitulo"));
    t->setWordWrap(true);
    QFont f = t->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    t->setFont(f);
    t->setStyleSheet(QStringLiteral("color: #1c3d6e;"));
    return t;
}

QLabel* RotuloSecao(const QString& texto)
{
    auto* s = new QLabel(texto);
    s->setWordWrap(true);
    QFont f = s->font();
    f.setBold(true);
    s->setFont(f);
    return s;
}

void AdicionaCabecalho(QBoxLayout* layout, const QString& parte, const QString& titulo)
{
    if (!parte.isEmpty())
        layout->addWidget(RotuloParte(parte));
    layout->addWidget(RotuloTitulo(titulo));
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    layout->addWidget(linha);
}

} // namespace vex
