#pragma once
// Readings of the economic and local-unit rules: numbers where NULL or an
// unreadable value counts as 0, and the company's walk over its local units
// that every per-unit rule makes.
#include "core/common/critica/LinhaRegra.h"
#include "core/common/db/DatasetBase.h"

#include <functional>
#include <initializer_list>

namespace vex
{

class RegistradorErros;
class TProgressCustomCritica;

namespace regras
{

// Number of a field of the current row: NULL, an empty dataset or a text
// that is no number give 0.
double Num(const DatasetBase& ds, const QString& campo);
// Sum of fields of the current row, each read by Num.
double Soma(const DatasetBase& ds, std::initializer_list<const char*> campos);
// The field holds a value: its text is not empty after trimming.
bool TemValor(const DatasetBase& ds, const QString& campo);
// Column of a numbered item: 121 -> "V0121".
QString ColunaItem(int item);
// An INFUL row's unit: ULALT and DVULALT ("ULALT-DVULALT" in messages).
UnidadeVerificada IdentificacaoUL(const DatasetBase& UL);

// One per-unit rule: walks UL (PercorreUnidades with IdentificacaoUL) and
// takes one progress step per unit.
void PercorreUL(DatasetBase& UL, RegistradorErros& reg, TProgressCustomCritica& progresso,
    const std::function<void(const QString& id)>& regra);

} // namespace regras
} // namespace vex
