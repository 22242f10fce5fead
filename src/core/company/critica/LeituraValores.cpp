#include "core/company/critica/LeituraValores.h"

#include "core/common/critica/RegistradorErros.h"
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
    return QStringLiteral("V%1").arg(item, 4, 10, QLatin1Char('0'));
}

void GaranteAberto(DatasetBase& ds)
{
    if (!ds.ativo())
        ds.abre();
}

QString IdentificacaoUL(const DatasetBase& UL)
{
    return Txt(UL, QStringLiteral("ULALT")) + QLatin1Char('-') + Txt(UL, QStringLiteral("DVULALT"));
}

void PercorreUL(DatasetBase& UL, RegistradorErros& reg, TProgressCustomCritica& progresso,
    const std::function<void(const QString& id)>& regra)
{
    GaranteAberto(UL);
    const QVariant marca = UL.marcador();
    struct Restaura {
        DatasetBase& ul;
        RegistradorErros& reg;
        const QVariant& marca;
        ~Restaura()
        {
            reg.defineUL({});
            try {
                if (!marca.isNull())
                    ul.vaiParaMarcador(marca);
            } catch (const std::exception&) {
                // The position is a courtesy to the screens; the run goes on.
            }
        }
    } restaura { UL, reg, marca };
    for (UL.primeiro(); !UL.eof(); UL.proximo()) {
        reg.defineUL(Txt(UL, QStringLiteral("ULALT")));
        regra(IdentificacaoUL(UL));
        progresso.Avanca();
    }
}

} // namespace vex::regras
