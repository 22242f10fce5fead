#pragma once
// Small routines over numbered fields ("V0114" .. "V0120") and digit texts.
#include <QString>

#include <functional>

namespace vex
{

class DatasetBase;

// The first largura characters of texto, left-padded with "0" to largura
// ("" when largura <= 0).
QString CompletaZeros(const QString& texto, int largura);

// Value of a field by name (a dataset's float view: NULL gives 0).
using ValorDeCampo = std::function<double(const QString& campo)>;

// Sum of the fields prefixo + CompletaZeros(number, largura) + sufixo for
// number from primeiro to ultimo (0 when ultimo < primeiro), read through valor.
double SomaCampos(const ValorDeCampo& valor, const QString& prefixo, int primeiro, const QString& sufixo,
    int largura, int ultimo);

// The same over the current row of a dataset (float view of each field; NULL
// counts 0). A missing field throws ErroInterno naming dataset and field.
double SomaCampos(const DatasetBase& ds, const QString& prefixo, int primeiro, const QString& sufixo,
    int largura, int ultimo);

// True when the trimmed text is not empty and made of the digits 0-9 only.
bool SoNumeros(const QString& texto);

} // namespace vex
