#pragma once
// Catalogue rows of the economic rule groups: chapters A to G (CriticaEconomica)
// and chapter H (CriticaCapituloH). PorUL is 0 for all of them.
#include "core/common/critica/RErro.h"

namespace vex
{

// Codes 31 to 79 of chapters A to G (without 74 and 75) and codes 80 to 106
// of chapter H; the help texts of 35 and 36 name the survey year ano.
TArrRecErro CatalogoEconomico(const QString& ano);

// Codes 74, 75, 107 and 108, which complete the catalogue; the titles of 107
// and 108 name ano and the year before it.
TArrRecErro CatalogoEconomicoComp(const QString& ano);

} // namespace vex
