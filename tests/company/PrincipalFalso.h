#pragma once
// IPrincipal for core tests: plain values, no window.
#include "core/company/PrincipalMemoria.h"

namespace vextest
{
using PrincipalFalso = vex::PrincipalMemoria;
} // namespace vextest
