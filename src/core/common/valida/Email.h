#pragma once
// E-mail syntax check shared by the cadastral screens, the check and the import.
#include <QString>

namespace vex
{

// Checks the lower-cased address against the system's rules, in their fixed
// order. mensagem becomes "Erros encontrados: " followed by the text of every
// rule that failed (a blank address is only reported as blank). True when no
// rule failed. Never raises.
bool ValidaEmail(const QString& email, QString& mensagem);

} // namespace vex
