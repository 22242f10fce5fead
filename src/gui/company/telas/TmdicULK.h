#pragma once
// Chapter K of the current local unit: personnel, pay, revenue, stocks, costs
// and investment of the unit.
#include "gui/company/telas/TelaQuestionario.h"

namespace vex
{

class TmdicULK : public TelaQuestionario
{
    Q_OBJECT
public:
    explicit TmdicULK(const ContextoTela& ctx, QWidget* pai = nullptr);
    void AoFechar() override;
};

QWidget* CriaTmdicULK(const ContextoTela& ctx);

} // namespace vex
