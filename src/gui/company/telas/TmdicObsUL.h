#pragma once
// Remarks on the current local unit (INFUL.OBSUL, at most 500 characters).
#include "gui/company/telas/TelaQuestionario.h"

namespace vex
{

class TmdicObsUL : public TelaQuestionario
{
    Q_OBJECT
public:
    explicit TmdicObsUL(const ContextoTela& ctx, QWidget* pai = nullptr);
    void AoFechar() override;
};

QWidget* CriaTmdicObsUL(const ContextoTela& ctx);

} // namespace vex
