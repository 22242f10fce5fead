#pragma once
// The one state table of the system: 27 rows in a fixed order (row 1 RO to
// row 27 DF) with the two-digit state code, postal-code (CEP) prefix ranges
// and telephone area codes (DDD). The store keeps codes, screens show
// abbreviations; every conversion between them goes through here.
#include <QString>
#include <QStringList>

namespace vex
{

// Number of rows of the state table.
constexpr int QtdUFs = 27;

// Row 1-27 of the abbreviation ("SP"), 0 when unknown. Exact match.
int IndiceUF(const QString& sigla);

// Row 1-27 of the two-digit code ("35"), 0 when unknown (searched from row 27 down).
int IndiceCodUF(const QString& codigo);

// Two-digit code of the abbreviation; empty when unknown.
QString CodigoUF(const QString& sigla);

// Abbreviation of the two-digit code; empty when unknown.
QString SiglaUF(const QString& codigo);

// The 27 abbreviations in table order, for lists on screens and dialogs.
const QStringList& SiglasUF();

// True when cep (eight digits) lies in the row's first prefix range or in its
// second one, if any: "a-b" covers a + "00000" up to b + "99999" by text
// comparison (the checks test the length on their own). False for an unknown row.
bool CepDaUF(int linha, const QString& cep);

// True when ddd (two digits) equals one of the row's single area codes or lies
// in its range (text comparison). False for an unknown row.
bool DddDaUF(int linha, const QString& ddd);

// True when DddDaUF holds for some row.
bool DddValido(const QString& ddd);

// SQL expression mapping a state-code column to its abbreviation
// ("CASE col WHEN '11' THEN 'RO' ... END"). REQUIRES: coluna is a constant
// column name of the program, never a value from a person or a file.
QString ExpressaoSiglaUF(const QString& coluna);

} // namespace vex
