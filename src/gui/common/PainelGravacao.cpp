/*
 * Formats the time of the last save and shows it in a status-bar label, in red when the save
 * failed.
 */
#include "gui/common/PainelGravacao.h"

namespace vex
{

PainelGravacao::PainelGravacao(QWidget* pai)
    : QLabel(pai)
{
    setObjectName(QStringLiteral("pnlGravacao"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The width is measured on the longer failure text at 23:59:59, so the panel never needs to
    // grow between messages.
    setMinimumWidth(fontMetrics().horizontalAdvance(Texto(false, QTime(23, 59, 59))) + 12);
}

QString PainelGravacao::Texto(bool ok, const QTime& hora)
{
    const QString h = hora.toString(QStringLiteral("HH:mm:ss"));
    return ok ? QStringLiteral("Gravado às %1").arg(h)
              : QStringLiteral("Não foi possível gravar às %1: o valor digitado continua na tela").arg(h);
}

void PainelGravacao::MostraGravacao(bool ok)
{
    setText(Texto(ok, QTime::currentTime()));
    // An empty style sheet returns the default colour after a failure.
    setStyleSheet(ok ? QString() : QStringLiteral("color: #b00000;"));
}

} // namespace vex
