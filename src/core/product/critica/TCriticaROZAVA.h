#pragma once
// The check the program runs ("&Verificar Pendências"): the product
// catalogue with the revenue codes 31 to 33 and code 36, and the complete run
// that ends with the revenue against the company questionnaire.
#include "core/product/critica/TCriticaPRD.h"

namespace vex::prd
{

class TCriticaROZAVA : public TCriticaPRD
{
public:
    TCriticaROZAVA(quint8 modo, IInteracao& ui, IPrincipal& principal);
    // For the justification screens, which only read titles and help texts.
    TCriticaROZAVA(quint8 modo, IInteracao& ui, IPrincipal& principal, SemJanela);

    void CriticaProduto(const DatasetsCritica& ds) override { TCriticaPRD::CriticaProduto(ds); }

    // qryCadUl is switched to all the company's units for the run (and its
    // statement put back afterwards, also on failure), then Executa and
    // CriticaReceitaEmpresa run. Failures as Executa.
    void ExecutaCompleta(RegistradorErros& reg, const DatasetsCritica& ds);

protected:
    // The inherited codes, then 31, 32, 33 and 36.
    void CarregaErros() override;
};

} // namespace vex::prd
