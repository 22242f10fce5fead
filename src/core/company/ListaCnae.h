#pragma once
// The CNAE look-up's list over the reference table CNAE. It fills a dataset
// of the caller (the look-up dialog shows its own), never one the data
// module shares with the screens.
#include "core/common/db/Dataset.h"

namespace vex
{

// Opens ds on the whole list, ordered by code. ErroBanco when the table
// cannot be read; ds is then closed. REQUIRES: ds has its connection.
void AbreListaCnae(Dataset& ds);

// Opens ds on the classes whose code (texto starts with a digit) or
// description (otherwise) holds texto, trimmed and upper-cased, anywhere;
// ordered by code. The text is a bound value. Fails as AbreListaCnae.
void PesquisaListaCnae(Dataset& ds, const QString& texto);

} // namespace vex
