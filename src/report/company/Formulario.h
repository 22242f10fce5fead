#pragma once
// Bands of the company questionnaire's printed form, on top of Trpt00's:
// rows of captioned boxes, grids of numbered items and the CNAE block.
#include "report/common/Trpt00.h"
#include "report/company/Registro.h"

#include <initializer_list>

namespace vex::rpt
{

// One captioned box of a row: caption, value, share of the row's width.
struct Caixa {
    QString rotulo;
    QString valor;
    double peso = 1.0;
    bool direita = false; // value right-aligned
};

// A row of boxes across the usable width.
void LinhaCaixas(Fluxo& f, std::initializer_list<Caixa> caixas, double altura = 8.0);
void LinhaCaixas(Fluxo& f, const QList<Caixa>& caixas, double altura = 8.0);

// The item number printed beside a field: "V0014" -> "014", "V210A" -> "210A".
QString NumeroItem(const QString& campo);

// Numbered items in colunas columns: item number and the value right-aligned
// in "#,##0" (text fields as they are). campos: names separated by blanks.
// With ano given, items of chapters A to F are printed one per row with the
// caption their screen shows (the survey year put in).
void GradeItens(Fluxo& f, const Registro& r, const QString& campos, int colunas = 3, const QString& ano = {});

// A line of "X" boxes: each (caption, marked) side by side.
void LinhaMarcas(Fluxo& f, const QString& rotulo, std::initializer_list<QPair<QString, bool>> marcas);

// A framed multi-line text under a caption, growing with its text (page
// breaks between lines when it does not fit).
void Memo(Fluxo& f, const QString& rotulo, const QString& texto, double alturaMinima = 12.0);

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
