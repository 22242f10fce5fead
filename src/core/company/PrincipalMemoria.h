#pragma once
// IPrincipal holding plain values with the company program's year and survey
// kind, for runs without a main window (vexctl) and for tests.
#include "core/common/base/PrincipalValores.h"
#include "core/company/ConstantesVexCom.h"

namespace vex
{

class PrincipalMemoria : public PrincipalValores
{
public:
    PrincipalMemoria()
        : PrincipalValores(vexcom::AnoPesquisa, vexcom::TipoPesquisa)
    {
    }
};

} // namespace vex
