/*
 * Builds zero-padded numbered field names and sums those fields, through a callback or over a
 * dataset's current row, both using the same loop; SoNumeros accepts only digit texts.
 */
#include "core/common/valida/Campos.h"

#include "core/common/db/DatasetBase.h"

namespace vex
{

QString CompletaZeros(const QString& texto, int largura)
{
    if (largura <= 0)
        return {};
    // Cuts first, then pads: ("7", 3) gives "007", ("12345", 3) gives "123".
    return texto.left(largura).rightJustified(largura, QLatin1Char('0'));
}

double SomaCampos(const ValorDeCampo& valor, const QString& prefixo, int primeiro, const QString& sufixo,
    int largura, int ultimo)
{
    double soma = 0;
    for (int n = primeiro; n <= ultimo; ++n)
        soma += valor(prefixo + CompletaZeros(QString::number(n), largura) + sufixo);
    return soma;
}

double SomaCampos(const DatasetBase& ds, const QString& prefixo, int primeiro, const QString& sufixo,
    int largura, int ultimo)
{
    // The dataset version only wraps the callback, so both sum in the same way.
    return SomaCampos([&ds](const QString& nome) { return ds.campo(nome).comoFloat(); }, prefixo, primeiro,
        sufixo, largura, ultimo);
}

bool SoNumeros(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace vex
