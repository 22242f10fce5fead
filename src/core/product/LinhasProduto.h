#pragma once
// The business rules of a unit's product lines (chapter 04): the 20-line
// limit, the duplicate check, the next provisional code and the unit's sales
// total (INFECOUL.TOTVENDANO), which every save and deletion keeps equal to
// the sum of the lines' sales values in the same transaction.
#include <QSqlDatabase>
#include <QString>

namespace vex
{
class DatasetBase;
}

namespace vex::prd
{

// Lines a unit may declare.
inline constexpr int kMaxLinhasUnidade = 20;
// Provisional codes: the nine-digit numbers from here upward.
inline constexpr qint64 kPrimeiroProvisorio = 900000000;
inline constexpr qint64 kUltimoProvisorio = 999999999;

// One unit of the questionnaire in one survey year.
struct UnidadePrd {
    QString ano;
    QString empresa;
    QString sufixo;
};

// Number of the unit's lines. ErroBanco on failure.
int ContaLinhas(const QSqlDatabase& db, const UnidadePrd& u);
// Whether the unit already has a line with that code. ErroBanco on failure.
bool ProdutoNaUnidade(const QSqlDatabase& db, const UnidadePrd& u, const QString& codProd);
// A provisional code: nine digits beginning with "9".
bool EhCodigoProvisorio(const QString& codProd);

// The next provisional code of the unit: the greatest code of its lines
// (points removed) plus one when that is a provisional code, else
// 900000000; when the greatest is already 999999999, the lowest provisional
// code the unit does not use. ErroBanco on failure, ErroInterno when all
// hundred million are used.
QString ProximoCodigoProvisorio(const QSqlDatabase& db, const UnidadePrd& u);

// Stores the sum of the unit's TOTPRODVEND in TOTVENDANO of its INFECOUL row
// and returns it. ErroBanco on failure.
double RecalculaTotalVendas(const QSqlDatabase& db, const UnidadePrd& u);

// Posts the line being edited or inserted in linha (a dataset over
// INFPRODUL on db) and updates the unit's total, both or neither.
// ErroBanco on failure, and then neither is stored.
void GravaLinhaProduto(DatasetBase& linha, const QSqlDatabase& db, const UnidadePrd& u);

// Removes the unit's line codProd with its justifications (INFJUSTULPRD) and
// updates the unit's total, all or nothing. ErroBanco on failure.
void ExcluiLinhaProduto(const QSqlDatabase& db, const UnidadePrd& u, const QString& codProd);

// Test hook: when set, called between the statements of a save or a
// deletion (the kill test ends the process there).
extern void (*gEntreComandosLinha)();

} // namespace vex::prd
