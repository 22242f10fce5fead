/*
 * Parses a control's option text into caption and value pairs.
 */
#include "core/common/formulario/DefControle.h"

namespace vex
{

QList<QPair<QString, QString>> OpcoesDe(const DefControle& d)
{
    QList<QPair<QString, QString>> r;
    const QString texto = QString::fromUtf8(d.opcoes);
    if (texto.isEmpty())
        return r;
    for (const QString& parte : texto.split(QLatin1Char('|'))) {
        // The last '=' splits, so "a=b=c" gives caption "a=b" and value "c"; an empty entry, as in
        // "A||B", gives an empty pair.
        const int igual = parte.lastIndexOf(QLatin1Char('='));
        if (igual < 0)
            r.append({ parte, parte });
        else
            r.append({ parte.left(igual), parte.mid(igual + 1) });
    }
    return r;
}

} // namespace vex
