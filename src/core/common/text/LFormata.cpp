/*
 * Plain QString helpers that return new text: FormataCnpj slices fixed positions, SoDigitos keeps
 * ASCII digits, and NomeProprio runs TrocaApostrofo first so the accent sign it inserts also
 * starts a capital.
 */
#include "core/common/text/LFormata.h"

#include "core/common/text/StrUtls.h"

namespace vex
{

QString FormataCnpj(const QString& cnpj)
{
    // mid past the end gives an empty part, so a short text still gets every separator: "123" ->
    // "12.3../-".
    return cnpj.mid(0, 2) + u'.' + cnpj.mid(2, 3) + u'.' + cnpj.mid(5, 3) + u'/' + cnpj.mid(8, 4) + u'-'
        + cnpj.mid(12, 2);
}

QString SoDigitos(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

QString TrocaApostrofo(const QString& texto)
{
    QString r = texto;
    r.replace(u'\'', QChar(0x00B4));
    return r;
}

QString NomeProprio(const QString& texto)
{
    if (StrVazia(texto))
        return QString();
    QString r = TrocaApostrofo(texto).toLower();
    static const QString depoisDe = QStringLiteral(" '(-.\u00B4");
    for (qsizetype i = 0; i < r.size(); ++i)
        if (i == 0 || depoisDe.contains(r.at(i - 1)))
            r[i] = r.at(i).toUpper();
    return r;
}

QStringList SeparaTexto(const QString& texto, QChar sep)
{
    // Without this check split would return one empty field for an empty text.
    if (texto.isEmpty())
        return {};
    return texto.split(sep, Qt::KeepEmptyParts);
}

} // namespace vex
