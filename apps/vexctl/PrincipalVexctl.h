#pragma once
// The run-wide values of a vexctl command that opens a company questionnaire.
#include "core/company/PrincipalMemoria.h"

namespace vexctl
{
using PrincipalVexctl = vex::PrincipalMemoria;
} // namespace vexctl
