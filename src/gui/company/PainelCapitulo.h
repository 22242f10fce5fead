#pragma once
// What a chapter line shows while it has no screen of its own: the part of
// the questionnaire and the chapter's title, nothing else.
#include <QWidget>

namespace vex
{

class PainelCapitulo : public QWidget
{
    Q_OBJECT
public:
    // linha: the outline line (1..33) whose title is shown.
    explicit PainelCapitulo(int linha, QWidget* pai = nullptr);
};

} // namespace vex
