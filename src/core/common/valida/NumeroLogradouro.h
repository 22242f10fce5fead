#pragma once
// The street-number rule of the address fields: a number is digits, or
// "S/N" when the address has none. Typing a digit into "S/N" starts a number;
// any other character turns the field into "S/N".
#include <QChar>
#include <QString>

namespace vex
{

inline const QString SemNumero = QStringLiteral("S/N");

struct TeclaNumero {
    bool aceita = false; // the character goes into the field
    bool limpaAntes = false; // the field ("S/N") is emptied before it
    bool semNumero = false; // the field becomes "S/N" and the character is dropped
};

// What a typed printable character does to a street-number field holding atual.
TeclaNumero NumeroLogradouroTecla(const QString& atual, QChar tecla);

} // namespace vex
