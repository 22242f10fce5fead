#pragma once
// Where the user stands after a check: the listed errors counted by kind,
// and the header line of the error list that says so ("12 pendências: 8 a
// corrigir, 3 a justificar, 1 a confirmar").
#include "core/common/critica/ModeloListaErros.h"

#include <QString>

namespace vex
{

struct ContagemPendencias {
    int corrigir = 0;
    int justificar = 0;
    int confirmar = 0;
    int resolvidas = 0; // justified or confirmed since the check (also counted by kind)
    int total() const { return corrigir + justificar + confirmar; }
};

// Counts the error rows of modelo (never the "Nenhum Erro Encontrado!" line).
ContagemPendencias ContaPendencias(const ModeloListaErros& modelo);

// "12 pendências: 8 a corrigir, 3 a justificar, 1 a confirmar" (kinds with
// no row left out, "1 pendência" in the singular), then "; 2 resolvidas
// nesta sessão" when some were; "Nenhuma pendência" for none.
QString TextoPendencias(const ContagemPendencias& c);

} // namespace vex
