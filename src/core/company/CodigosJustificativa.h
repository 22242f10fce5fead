#pragma once
// Error codes whose stored confirmation or justification hides the error in
// the next check run. One definition each, shared by the data module, the
// check engine and the error bar.
namespace vex {

// Company-level codes stored in INFJUST.
bool CodigoOcultavelEmpresa(int codigo);

// Local-unit codes stored in INFJUSTUL (per unit).
bool CodigoOcultavelUL(int codigo);

} // namespace vex
