#include "gui/company/PainelCapitulo.h"

#include "core/company/CapitulosVexCom.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// The part (level 0 line) a line belongs to; the line itself for a part.
const vexcom::LinhaRoteiro& parteDe(int linha)
{
    for (int l = linha; l > 1; --l)
        if (vexcom::LinhaDoRoteiro(l).nivel == 0)
            return vexcom::LinhaDoRoteiro(l);
    return vexcom::LinhaDoRoteiro(1);
}

} // namespace

PainelCapitulo::PainelCapitulo(int linha, QWidget* pai)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("PainelCapitulo"));
    const vexcom::LinhaRoteiro& capitulo = vexcom::LinhaDoRoteiro(linha);
    const vexcom::LinhaRoteiro& parte = parteDe(linha);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(4);
    if (parte.linha != capitulo.linha) {
        auto* p = new QLabel(parte.texto);
        p->setObjectName(QStringLiteral("lblParte"));
        p->setStyleSheet(QStringLiteral("color: #555555;"));
        layout->addWidget(p);
    }
    auto* t = new QLabel(capitulo.texto);
    t->setObjectName(QStringLiteral("lblTitulo"));
    t->setWordWrap(true);
    QFont f = t->font();
    f.setBold(true);
    f.setPointSize(14);
    t->setFont(f);
    t->setStyleSheet(QStringLiteral("color: #1f3f7a;"));
    layout->addWidget(t);
    auto* linhaH = new QFrame;
    linhaH->setFrameShape(QFrame::HLine);
    linhaH->setFrameShadow(QFrame::Sunken);
    layout->addWidget(linhaH);
    layout->addStretch(1);
}

} // namespace vex
