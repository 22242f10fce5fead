#pragma once
// Finding the listed error a confirm or justify command names: its code and,
// for a local-unit code, its unit.
#include "Comando.h"

#include "core/common/critica/ModeloListaErros.h"

namespace vexctl
{

// Row of the list holding the error codigo (of unit ul when given); -1 with
// a message printed when it is not listed, or when a local-unit code is
// listed for several units and ul is empty.
int LocalizaErro(const vex::ModeloListaErros& lista, int codigo, const QString& ul, Contexto& ctx);

// Reads the CODE argument (1 to 3 digits); -1 when it is not one.
int LeCodigo(const QString& texto);

} // namespace vexctl
