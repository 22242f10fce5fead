#pragma once
// The computed items of the economic chapters: which items make up each
// total, and keeping the totals of INFEMPC up to date as items change. One
// table for every screen, so screens, tests and prints agree.
#include <QList>
#include <QString>

namespace vex
{

class DatasetBase;

// A total: column = sum of parcelas (a '-' before a name subtracts it).
struct TotalCapitulo {
    QString tela; // screen id that shows the total ("00A")
    QString total; // column of the total ("V0004")
    QStringList parcelas; // columns summed, "-V0017" subtracted
};

// Every total of INFEMPC, in the order they are listed on the screens.
// Also holds C1 item 033, which equals chapter A's item 012.
const QList<TotalCapitulo>& TotaisCapitulos();

// The totals column campo takes part in (case-insensitive); empty when none.
QList<const TotalCapitulo*> TotaisDoItem(const QString& campo);

// Stores t's sum in ds (empty items count 0). Only while ds is in edit or
// insert state; otherwise returns false and changes nothing.
bool RecalculaTotal(DatasetBase& ds, const TotalCapitulo& t);

// After item campo changed: recomputes every total it enters and, since a
// total may itself enter another (V0012 -> V0033 -> V0039), those that
// follow. Returns the columns written, in order. Nothing outside edit state.
QStringList AtualizaTotais(DatasetBase& ds, const QString& campo);

// Chapter C4 -> F: item 232 takes item 054 (empty 054 empties 232), then
// the C4 total is recomputed. Only in edit or insert state.
void CopiaEnergiaEletrica(DatasetBase& ds);

// Chapter C2's display boxes: a + b - c with "##,###,##0" when at least one
// of the three is greater than 0, else blank. Materials consumed is
// (V0040, V0042, V0046), cost of goods resold (V0041, V0045, V0049).
QString ConsumoMateriasPrimas(const DatasetBase& ds);
QString CustoMercadoriasRevendidas(const DatasetBase& ds);

// Chapter F item 237: unless the answer is "1" (yes), V237A..V237E are set
// to 0. Returns whether the five boxes stay open for answers.
bool AplicaAutoproducao(DatasetBase& ds);

} // namespace vex
