#pragma once
// Catalogue rows of the local-unit rules (CriticaUL, PorUL 1) and of the
// company measured against its units (CriticaConjunto, PorUL 0).
#include "core/common/critica/RErro.h"

namespace vex
{

// Codes 110 to 133 and 186, checked once per local unit; the title of 115
// names the survey year ano.
TArrRecErro CatalogoUL(const QString& ano);

// Codes 140 to 181 but 164 and 176; the texts of 165 name ano.
TArrRecErro CatalogoConjunto(const QString& ano);

// Codes 182, 183 and 187, which complete the catalogue.
TArrRecErro CatalogoConjuntoComp();

// The gross-revenue limit of a company in the simplified tax regime (code 178).
constexpr double kLimiteSimplesNacional = 4800000;

} // namespace vex
