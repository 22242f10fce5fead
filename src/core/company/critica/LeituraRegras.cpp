/*
 * Small readers shared by the rule groups: trimmed field text, number parsing that reports failure
 * instead of raising, and two address tests.
 */
#include "core/company/critica/LeituraRegras.h"

#include "core/common/text/Formata.h"
#include "core/common/valida/Enderecos.h"

namespace vex::regras
{

QString Txt(const DatasetBase& ds, const QString& campo)
{
    return ds.campo(campo).texto().trimmed();
}

bool LeNumero(const QString& texto, double& valor)
{
    return TextToFloat(texto, valor);
}

double NumeroOuZero(const QString& texto)
{
    double v = 0;
    // A text TextToFloat rejects gives 0, so "abc" and "0" fail a non-zero test alike.
    return LeNumero(texto, v) ? v : 0;
}

bool NumeroInformado(const QString& numero)
{
    // The comparison ignores case, so "s/n" also counts as no number. The text is not trimmed
    // here; callers pass it already read by Txt.
    return !numero.isEmpty() && numero.compare(QLatin1String("S/N"), Qt::CaseInsensitive) != 0;
}

bool MunicipioExigeDistrito(const QString& codUF, const QString& codMunic)
{
    // The municipalities that ask for a district are those listed per district.
    return BairrosPorDistrito(codUF, codMunic);
}

} // namespace vex::regras
