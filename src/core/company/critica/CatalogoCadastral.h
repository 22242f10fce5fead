#pragma once
// Catalogue rows of the cadastral rule groups (head office, collection unit,
// complementary data). PorUL is 0 for all of them.
#include "core/common/critica/RErro.h"

namespace vex
{

// Codes 1 to 28; the texts of codes 13 and 14 name the survey year ano.
TArrRecErro CatalogoCadastral(const QString& ano);

// Codes 184 and 185, the area-code checks that complete the catalogue.
TArrRecErro CatalogoCadastralComp();

} // namespace vex
