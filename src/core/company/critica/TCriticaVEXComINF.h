#pragma once
// The check class the company program creates ("Verificar Pendências",
// recording for delivery, the detail view and the justification screens).
#include "core/company/critica/TCriticaVEXCom.h"

namespace vex
{

class TCriticaVEXComINF : public TCriticaVEXCom
{
public:
    using TCriticaVEXCom::TCriticaVEXCom;
};

} // namespace vex
