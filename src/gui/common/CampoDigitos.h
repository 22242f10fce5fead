#pragma once
// The edit of a fixed count of digits, as the parts of a CNPJ are typed in
// the register dialogs (root, order number, check digits).
#include <QString>

class QLineEdit;

namespace vex
{

// An edit named nome that holds at most digitos digits and nothing else
// (whatever reaches it is cleaned of non-digits first, then cut: see
// LimiteDigitos) and is as wide as digitos + 2 digits of its font plus the
// frame; aumentoFonte enlarges the font by that many points first. Which
// keys it refuses, and what it says about them, stays with the form it is on.
QLineEdit* campoDigitos(const QString& nome, int digitos, int aumentoFonte = 0);

} // namespace vex
