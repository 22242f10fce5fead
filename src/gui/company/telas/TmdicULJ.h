#pragma once
// Chapter J of the current local unit: its three main products or industrial
// services and their shares of the unit's sales.
#include "gui/company/telas/TelaQuestionario.h"

namespace vex
{

class TmdicULJ : public TelaQuestionario
{
    Q_OBJECT
public:
    explicit TmdicULJ(const ContextoTela& ctx, QWidget* pai = nullptr);
    void AoFechar() override;
};

QWidget* CriaTmdicULJ(const ContextoTela& ctx);

} // namespace vex
