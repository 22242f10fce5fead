#pragma once
// Chapter H's layout: which INFREGC column holds each state's count of
// auxiliary or administrative units.
#include <QString>

namespace vex
{

// "V0" + item number of the unit-count column of the state (two-digit code),
// e.g. "35" -> "V0158". Any other code throws ErroInterno
// "[mcRegH.TrzFldUF] Erro interno: CodUf inválido".
QString TrzFldUF(const QString& codUf);

} // namespace vex
