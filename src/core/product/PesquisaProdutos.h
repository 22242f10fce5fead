#pragma once
// The statement of the product-list look-up: by code, by name, by 4-digit
// NCM or CNAE, every blank-separated word of the text must occur in the
// column, in any order and case (substring match with the store's Unicode
// lower()); by 8-digit NCM, the product-list codes PRODNCM maps that NCM
// to. The text is always a bound value: quotes, "%" and "_" are plain
// characters.
#include <QString>
#include <QVariantMap>

namespace vex
{
class Dataset;
}

namespace vex::prd
{

// The look-up's " Campo de Pesquisa " choices, in the order of its radio group.
enum class CampoPesquisa { CodigoQuoral = 0, Nome = 1, Ncm4 = 2, Ncm8 = 3, Cnae = 4 };

// Shown when the 8-digit search gets another length.
inline const QString kInformeNcm8 = QStringLiteral("Informe o NCM com 8 dígitos");

struct ConsultaProdutos {
    QString sql; // empty: the text does not fit the field (kInformeNcm8)
    QVariantMap valores;
};

// The statement for a search text (trimmed and lower-cased here).
ConsultaProdutos MontaPesquisaProdutos(CampoPesquisa campo, const QString& texto);

// Reopens ds (qryCadProd) with the statement and returns the number of rows
// found; -1 when the text does not fit the field. ErroBanco on failure.
int PesquisaProdutos(Dataset& ds, CampoPesquisa campo, const QString& texto);

} // namespace vex::prd
