// District and postcode rules, the same for the head office and the
// collection unit; each block brings its own codes, fields and focus names.
#include "core/company/critica/LeituraRegras.h"
#include "core/company/critica/TCriticaVEXCom.h"

namespace vex
{

using namespace Qt::StringLiterals;
using regras::Txt;

void TCriticaVEXCom::CriticaDistritoCep(DatasetBase& Cad, const BlocoEndereco& b)
{
    RegistradorErros& r = reg();
    auto c = [&](const QString& campo) { return Txt(Cad, campo); };

    if (ExisteErro(b.codDistrito)) {
        if (regras::MunicipioExigeDistrito(c(b.codUF), c(b.codMun)))
            r.RegistraRequerido(
                b.codDistrito, c(b.distrito), TituloErro(b.codDistrito), true, { b.focoDistrito });
        Avanca();
    }

    // One look-up decides both postcode rules.
    if (ExisteErro(b.codCepMunicipio) || ExisteErro(b.codCepDivergente)) {
        const QString cep = c(b.cep);
        const QString resultado = ConsultaCep(cep, c(b.codUF) + c(b.codMun));
        if (ExisteErro(b.codCepMunicipio)) {
            r.RegistraJustificavel(b.codCepMunicipio, !cep.isEmpty() && resultado == u"0"_s,
                TituloErro(b.codCepMunicipio), { b.focoCep });
            Avanca();
        }
        if (ExisteErro(b.codCepDivergente)) {
            r.RegistraJustificavel(b.codCepDivergente,
                !c(b.uf).isEmpty() && !c(b.municipio).isEmpty() && resultado == u"2"_s,
                TituloErro(b.codCepDivergente), { b.focoCepDivergente, b.focoMunicipio });
            Avanca();
        }
    }
}

} // namespace vex
