#pragma once
// Small readings shared by the rule groups: trimmed field texts and the
// number tests that count an unreadable value as invalid instead of raising.
#include "core/common/db/DatasetBase.h"

namespace vex::regras
{

// Trimmed text of a field of the current row ("" for NULL or an empty dataset).
QString Txt(const DatasetBase& ds, const QString& campo);

// The number a stored text holds; false when it holds none.
bool LeNumero(const QString& texto, double& valor);

// The value the non-zero test sees: the number, or 0 when the text is not one
// (an unreadable value is as invalid as a zero).
double NumeroOuZero(const QString& texto);

// The street-number rule's subject: not empty and not "S/N".
bool NumeroInformado(const QString& numero);

// The municipalities whose addresses need a district: São Paulo (35 50308),
// Brasília (53 00108) and Goiânia (52 08707).
bool MunicipioExigeDistrito(const QString& codUF, const QString& codMunic);

} // namespace vex::regras
