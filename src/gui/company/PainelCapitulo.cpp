/*
 * Shows a chapter line's heading: the part is found by walking the outline upward to the nearest
 * level-0 line, and its text goes above the chapter's title only when that part is a different
 * line.
 */
#include "gui/company/PainelCapitulo.h"

#include "core/company/CapitulosVexCom.h"
#include "gui/common/EstiloTela.h"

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
    // An empty part text is passed when the line is itself its part.
    adicionaCabecalho(layout, parte.linha != capitulo.linha ? parte.texto : QString(), capitulo.texto);
    layout->addStretch(1);
}

} // namespace vex
