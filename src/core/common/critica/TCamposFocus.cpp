/*
 * Keeps each error row's control names as one ";"-joined string and splits it back on request.
 */
#include "core/common/critica/TCamposFocus.h"

namespace vex
{

QStringList TCamposFocus::Campos(int indice) const
{
    // An empty entry returns an empty list, because splitting "" would give one empty name.
    if (indice < 0 || indice >= m_entradas.size() || m_entradas.at(indice).isEmpty())
        return {};
    return m_entradas.at(indice).split(QLatin1Char(';'));
}

} // namespace vex
