#include "core/company/critica/LeituraRegras.h"

#include "core/common/text/Formata.h"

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
    return LeNumero(texto, v) ? v : 0;
}

bool NumeroInformado(const QString& numero)
{
    return !numero.isEmpty() && numero.compare(QLatin1String("S/N"), Qt::CaseInsensitive) != 0;
}

bool MunicipioExigeDistrito(const QString& codUF, const QString& codMunic)
{
    struct Municipio {
        const char* uf;
        const char* munic;
    };
    static constexpr Municipio kComDistrito[] = { { "35", "50308" }, { "53", "00108" }, { "52", "08707" } };
    for (const Municipio& m : kComDistrito)
        if (codUF == QLatin1String(m.uf) && codMunic == QLatin1String(m.munic))
            return true;
    return false;
}

} // namespace vex::regras
