/*
 * Builds the styled heading labels of the questionnaire screens through one private factory,
 * rotulo, which each public maker calls with its own scale, weight and colour; adicionaCabecalho
 * stacks the part, the title and a sunken horizontal rule onto a layout in that order.
 */
#include "gui/common/EstiloTela.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

namespace vex
{

namespace
{

// A heading label: its type scaled by escala (1: the screen's), bold or not,
// in the colour cor (none when empty).
QLabel* rotulo(const QString& texto, qreal escala, bool negrito, const char* cor)
{
    auto* l = new QLabel(texto);
    QFont f = l->font();
    // The scale multiplies the screen's own point size, so a 10-point font becomes 12 points for a
    // title (1.2) and 9.5 for a part (0.95).
    if (escala != 1)
        f.setPointSizeF(f.pointSizeF() * escala);
    if (negrito)
        f.setBold(true);
    l->setFont(f);
    if (*cor)
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(cor)));
    return l;
}

} // namespace

QLabel* rotuloParte(const QString& texto)
{
    QLabel* p = rotulo(texto, 0.95, false, "#555");
    p->setObjectName(QStringLiteral("lblParte"));
    return p;
}

QLabel* rotuloTitulo(const QString& texto)
{
    QLabel* t = rotulo(texto, 1.2, true, "#1c3d6e");
    t->setObjectName(QStringLiteral("lblTitulo"));
    t->setWordWrap(true);
    return t;
}

QLabel* rotuloSecao(const QString& texto)
{
    QLabel* s = rotulo(texto, 1, true, "");
    s->setWordWrap(true);
    return s;
}

void adicionaCabecalho(QBoxLayout* layout, const QString& parte, const QString& titulo)
{
    if (!parte.isEmpty())
        layout->addWidget(rotuloParte(parte));
    layout->addWidget(rotuloTitulo(titulo));
    auto* linha = new QFrame;
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);
    layout->addWidget(linha);
}

} // namespace vex
