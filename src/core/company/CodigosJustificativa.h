#pragma once
// Code sets of stored confirmations and justifications: which codes a stored
// row hides in the next check run, which ones belong to a local unit and which
// ones can be confirmed. One definition each, shared by the data module, the
// check engine, the error bar and vexctl.
namespace vex
{

// Company-level codes stored in INFJUST.
bool CodigoOcultavelEmpresa(int codigo);

// Local-unit codes stored in INFJUSTUL (per unit).
bool CodigoOcultavelUL(int codigo);

// The local-unit codes: their confirmations and justifications belong to
// one unit (INFJUSTUL); every other code is the company's (INFJUST).
bool CodigoUnidadeLocal(int codigo);

// Codes "Confirma?" stores: the company-level confirmable set plus the
// local-unit codes. A confirmation of any other code stores nothing.
bool CodigoConfirmavel(int codigo);

} // namespace vex
