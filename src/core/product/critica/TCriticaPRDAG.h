#pragma once
// Check classes the justification prints create to read titles: the product
// catalogue with codes 50, 51 and 52, which have no rule. TCriticaPRDUE is
// made in mode 1 (the server) and only reads its catalogue.
#include "core/product/critica/TCriticaPRD.h"

namespace vex::prd
{

class TCriticaPRDAG : public TCriticaPRD
{
public:
    TCriticaPRDAG(quint8 modo, IInteracao& ui, IPrincipal& principal);
    TCriticaPRDAG(quint8 modo, IInteracao& ui, IPrincipal& principal, SemJanela);

    void CriticaProduto(const DatasetsCritica& ds) override { TCriticaPRD::CriticaProduto(ds); }

protected:
    // The inherited codes, then 50, 51 and 52.
    void CarregaErros() override;
};

class TCriticaPRDUE : public TCriticaPRDAG
{
public:
    using TCriticaPRDAG::TCriticaPRDAG;
};

} // namespace vex::prd
