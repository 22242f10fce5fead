/*
 * Binds the generic screen registry to vexcom's outline lines and its line-to-screen mapping.
 */
#include "gui/company/RegistroTelas.h"

#include "core/company/CapitulosVexCom.h"

namespace vex
{

RegistroTelas::RegistroTelas()
    : RegistroTelasDe<ContextoTela>(vexcom::LinhasRoteiro, &vexcom::LinhaDaTela)
{
}

} // namespace vex
