#pragma once
// Detection of meaningless justification texts ("aaaa", "ok", phrases of the
// installation's lists "srcjcomum.dat" and "srcjust.dat" in the db folder).
#include <QString>

namespace vex
{

// True when the text is meaningless:
// - its trimmed length is below 4 (the list is not read);
// - it holds a run of three equal characters that are not digits ("aaa",
//   "...", three blanks; "2000" is fine);
// - it equals a line of the list file arquivoLista in pastaDb, both sides
//   normalised: accents folded to the base letter (Ç to C, Ñ to N), any
//   character other than A-Z, a-z, 0-9, "(", ")", "," and ":" to a blank,
//   lower case, then trimmed (so a line's CR or final full stop does not
//   matter); blank list lines are skipped.
// The list file is found without regard to the case of its name and read as
// Windows-1252; a missing or unreadable file means no list check. Never raises.
bool JustificativaSemSentido(const QString& texto, const QString& arquivoLista, const QString& pastaDb);

} // namespace vex
