#pragma once
// Text formatting of the common library: CNPJ layout, digit extraction, name
// case, and splitting a text at a separator. The message boxes live in the
// interaction interface, the machine identification in common/maquina.
#include <QChar>
#include <QString>
#include <QStringList>

namespace vex
{

// "99.999.999/9999-99" layout of a 14-digit CNPJ: characters 1-2, ".", 3-5,
// ".", 6-8, "/", 9-12, "-", 13-14. A shorter text leaves the missing parts empty.
QString FormataCnpj(const QString& cnpj);

// Only the characters "0".."9" of texto, in order; may be empty.
QString SoDigitos(const QString& texto);

// Every apostrophe "'" replaced by the acute accent sign "´".
QString TrocaApostrofo(const QString& texto);

// Name case for people and places: "" for a blank text; otherwise apostrophes
// become "´", everything is lower-cased, and the first character and every
// character after a blank, "'", "(", "-", "." or "´" are upper-cased.
QString NomeProprio(const QString& texto);

// The fields of texto separated by sep, empty fields kept ("a;;b" -> a, "", b);
// an empty text gives an empty list.
QStringList SeparaTexto(const QString& texto, QChar sep);

} // namespace vex
