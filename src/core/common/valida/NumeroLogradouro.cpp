/*
 * Decides, for each typed character, whether a street-number field takes a digit, empties "S/N"
 * first, or becomes "S/N".
 */
#include "core/common/valida/NumeroLogradouro.h"

namespace vex
{

TeclaNumero NumeroLogradouroTecla(const QString& atual, QChar tecla)
{
    TeclaNumero r;
    if (tecla >= QLatin1Char('0') && tecla <= QLatin1Char('9')) {
        r.aceita = true;
        r.limpaAntes = atual.compare(SemNumero, Qt::CaseInsensitive) == 0;
    } else {
        r.semNumero = true;
    }
    return r;
}

} // namespace vex
