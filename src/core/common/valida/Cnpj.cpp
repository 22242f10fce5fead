/*
 * Computes modulo-11 check digits and checks CNPJ texts with them; CnpjValido feeds the first
 * check digit back in to compute the second.
 */
#include "core/common/valida/Cnpj.h"

namespace vex
{
namespace
{

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString DigitoMod11(const QString& digitos, int n)
{
    if (n < 1 || digitos.size() < n)
        return {};
    int soma = 0;
    int peso = 2;
    for (int i = n - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (!ehDigito(c))
            return {};
        soma += (c.unicode() - '0') * peso;
        // Weights run 2, 3, ..., 9 from the rightmost character, then restart at 2.
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Example: a sum of 145 gives r 2, so the digit is 9; r 0 or 1 gives "0".
    return QString::number(r < 2 ? 0 : 11 - r);
}

bool CnpjValido(const QString& cnpj)
{
    for (const QChar c : cnpj) {
        if (c.isSpace())
            return false;
    }
    // With no whitespace at all trimming changes nothing, so the real length is at least 14 and
    // at(i) below stays in range.
    if (cnpj.trimmed().size() < 14)
        return false;
    for (int i = 0; i < 14; ++i) {
        if (!ehDigito(cnpj.at(i)))
            return false;
    }
    const QString dv1 = DigitoMod11(cnpj, 12);
    const QString dv2 = DigitoMod11(cnpj.left(12) + dv1, 13);
    // Characters past the 14th are not examined.
    return cnpj.mid(12, 2) == dv1 + dv2;
}

bool CnpjValidoCadastro(const QString& cnpj)
{
    return cnpj.size() == 14 && cnpj != QLatin1String("00000000000000") && CnpjValido(cnpj);
}

} // namespace vex
