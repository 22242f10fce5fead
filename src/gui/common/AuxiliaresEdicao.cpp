/*
 * Small widget helpers for the chapter screens: advancing to the next field with a queued Tab key,
 * a balloon-shaped mask for a note widget, focusing a field only when it can take focus, and a
 * greyed palette for read-only fields. Each works only on the widget it is given and keeps no
 * state.
 */
#include "gui/common/AuxiliaresEdicao.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainterPath>
#include <QPalette>
#include <QRegion>
#include <QWidget>

namespace vex
{

bool AvancaCampo(QLineEdit* edit, int comprimento, bool emEdicao)
{
    // The length is taken after trimming, so surrounding spaces do not count: with comprimento 3,
    // the text " 12 " measures 2 and does not advance.
    if (!edit || !emEdicao || edit->text().trimmed().size() < comprimento)
        return false;
    QWidget* janela = edit->window();
    if (!janela->isVisible() || !janela->isEnabled() || !edit->isVisible())
        return false;
    // A posted Tab runs after the change event that called us has finished,
    // so the edit's own handlers see the final text first.
    QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    return true;
}

void FormaBalao(QWidget* memo)
{
    if (!memo)
        return;
    const int largura = memo->width();
    const int altura = memo->height();
    memo->resize(largura, altura + 20);

    QPainterPath balao;
    balao.addRoundedRect(QRectF(0, 0, largura, altura), 35, 35);
    QPainterPath ponta;
    // The pointer starts at 18% of the width. For a 200-pixel-wide memo it runs from x 36 to x 64,
    // 12 pixels above the old bottom, with its tip at x 30 on the new bottom edge.
    const qreal base = largura * 0.18;
    ponta.moveTo(base, altura - 12);
    ponta.lineTo(base + 28, altura - 12);
    ponta.lineTo(base - 6, altura + 20);
    ponta.closeSubpath();
    const QPainterPath forma = balao.united(ponta);
    // The union is flattened to a polygon for QRegion, so the rounded corners become straight
    // segments.
    memo->setMask(QRegion(forma.toFillPolygon().toPolygon()));
}

bool FocaSeVisivel(QWidget* edit)
{
    if (!edit || !edit->isVisible() || !edit->isEnabled())
        return false;
    edit->setFocus();
    return true;
}

void PintaSomenteLeitura(QWidget* campo)
{
    // Both colours come from the disabled group, darkened by factors 104 and 130, while the widget
    // itself stays enabled.
    QPalette p = campo->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Disabled, QPalette::Base).darker(104));
    p.setColor(QPalette::Text, p.color(QPalette::Disabled, QPalette::Text).darker(130));
    campo->setPalette(p);
}

} // namespace vex
