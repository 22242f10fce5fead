#pragma once
// The page of outline line 1: how to fill in, check and print the
// questionnaire. Static text; the survey year fills the remarks.
#include <QWidget>

namespace vex
{

class PainelInstrucoes : public QWidget
{
    Q_OBJECT
public:
    explicit PainelInstrucoes(const QString& anoPesquisa, QWidget* pai = nullptr);
};

} // namespace vex
