/*
 * Number readers of the economic and unit rules, plus the per-unit walk. PercorreUL wraps
 * PercorreUnidades with IdentificacaoUL and advances progress once after each unit's rule.
 */
#include "core/company/critica/LeituraValores.h"

#include "core/common/critica/TProgressCustomCritica.h"
#include "core/company/critica/LeituraRegras.h"

namespace vex::regras
{

double Num(const DatasetBase& ds, const QString& campo)
{
    return ds.campo(campo).comoFloat();
}

double Soma(const DatasetBase& ds, std::initializer_list<const char*> campos)
{
    double s = 0;
    for (const char* c : campos)
        s += Num(ds, QString::fromLatin1(c));
    return s;
}

bool TemValor(const DatasetBase& ds, const QString& campo)
{
    return !Txt(ds, campo).isEmpty();
}

QString ColunaItem(int item)
{
    // Pads to four digits: 5 gives "V0005". A five-digit item is not cut, so 12345 gives "V12345".
    return QStringLiteral("V%1").arg(item, 4, 10, QLatin1Char('0'));
}

UnidadeVerificada IdentificacaoUL(const DatasetBase& UL)
{
    return { Txt(UL, QStringLiteral("ULALT")), Txt(UL, QStringLiteral("DVULALT")) };
}

void PercorreUL(DatasetBase& UL, RegistradorErros& reg, TProgressCustomCritica& progresso,
    const std::function<void(const QString& id)>& regra)
{
    PercorreUnidades(UL, IdentificacaoUL, reg, [&](const QString& id) {
        regra(id);
        // The step comes after the rule for that unit, so progress counts units handled, not
        // rules.
        progresso.Avanca();
    });
}

} // namespace vex::regras
