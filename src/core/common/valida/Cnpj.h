#pragma once
// CNPJ check digits (modulo 11). The one place of the system that computes
// them: the register dialog, the import and the delivery all call here.
// Validators never raise: a text that is not made of digits is simply invalid.
#include <QString>

namespace vex
{

// Check digit over the first n characters of digitos: weights 2..9 from the
// right, repeating; "0" when the weighted sum mod 11 is 0 or 1, else 11 - r.
// Empty when n < 1, the text is shorter than n or one of those characters is
// not a digit 0-9.
QString DigitoMod11(const QString& digitos, int n);

// True when the text holds a CNPJ whose characters 13-14 are the check digits
// of characters 1-12 (and 1-13). False for a text with a blank, a trimmed
// length below 14, or a non-digit among the first 14 characters.
bool CnpjValido(const QString& cnpj);

// The register dialog's check of the 14 digits root + order number + check
// digits: exactly 14 digits, CnpjValido, and not "00000000000000" (whose
// check digits happen to be right).
bool CnpjValidoCadastro(const QString& cnpj);

} // namespace vex
