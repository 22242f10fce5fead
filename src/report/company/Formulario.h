#pragma once
// Bands of the company questionnaire's printed form, on top of the common
// ones: grids of numbered items and the CNAE block.
#include "report/common/Bandas.h"
#include "report/common/Registro.h"
#include "report/common/Trpt00.h"

namespace vex::rpt
{

// The item number printed beside a field: "V0014" -> "014", "V210A" -> "210A".
QString NumeroItem(const QString& campo);

// Numbered items in colunas columns: item number and the value right-aligned
// in "#,##0" (text fields as they are). campos: names separated by blanks.
// With ano given, items of chapters A to F are printed one per row with the
// caption their screen shows (the survey year put in).
void GradeItens(Fluxo& f, const Registro& r, const QString& campos, int colunas = 3, const QString& ano = {});

// The CNAE block: the KORV CNAE read from the local-unit register (code,
// check digit, description; blank when not found) beside the CNAE as informed.
struct BlocoCnae {
    QString codigo; // first 4 characters of T_CadUL.CNAE
    QString digito; // its 5th
    QString descricao; // CNAE.DSCCNAE
    QString informado; // cnae + "-" + dvcnae of the questionnaire
};
void DesenhaCnae(Fluxo& f, const BlocoCnae& c);

} // namespace vex::rpt
