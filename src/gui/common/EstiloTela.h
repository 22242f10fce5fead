#pragma once
// The headings of the questionnaire screens, in one style wherever a chapter
// is shown (chapter screens, the panel of a line without a screen, the
// placeholder of the unit chapters): the part of the questionnaire in grey,
// the chapter title in bold dark blue with a rule below, and bold section
// headings inside a screen.
#include <QString>

class QBoxLayout;
class QLabel;

namespace vex
{

// The part a chapter belongs to ("II - Informações Econômicas da Empresa"), named lblParte.
QLabel* rotuloParte(const QString& texto);
// A chapter title, word-wrapped, named lblTitulo.
QLabel* rotuloTitulo(const QString& texto);
// A section heading inside a screen, word-wrapped.
QLabel* rotuloSecao(const QString& texto);

// Appends a chapter's heading to layout: the part (nothing when empty), the
// title and a sunken rule.
void adicionaCabecalho(QBoxLayout* layout, const QString& parte, const QString& titulo);

} // namespace vex
