/*
 * Turns a two-digit state code into the name of that state's chapter H count column in INFREGC,
 * using a fixed table of item numbers.
 */
#include "core/company/CapituloH.h"

#include "core/common/base/VexErro.h"

#include <QHash>

namespace vex
{

QString TrzFldUF(const QString& codUf)
{
    // Built on the first call. Its 27 keys are the codes of the state table, so each code SiglaUF
    // knows has a column.
    static const QHash<QString, int> itens { { QStringLiteral("11"), 107 }, { QStringLiteral("12"), 108 },
        { QStringLiteral("13"), 109 }, { QStringLiteral("14"), 110 }, { QStringLiteral("15"), 111 },
        { QStringLiteral("16"), 112 }, { QStringLiteral("17"), 113 }, { QStringLiteral("21"), 128 },
        { QStringLiteral("22"), 129 }, { QStringLiteral("23"), 130 }, { QStringLiteral("24"), 131 },
        { QStringLiteral("25"), 132 }, { QStringLiteral("26"), 133 }, { QStringLiteral("27"), 134 },
        { QStringLiteral("28"), 135 }, { QStringLiteral("29"), 136 }, { QStringLiteral("31"), 155 },
        { QStringLiteral("32"), 156 }, { QStringLiteral("33"), 157 }, { QStringLiteral("35"), 158 },
        { QStringLiteral("41"), 167 }, { QStringLiteral("42"), 168 }, { QStringLiteral("43"), 169 },
        { QStringLiteral("50"), 176 }, { QStringLiteral("51"), 177 }, { QStringLiteral("52"), 178 },
        { QStringLiteral("53"), 179 } };
    // The code is trimmed first, so "35 " still matches. A miss throws instead of returning empty,
    // because callers paste the result into SQL as a column name.
    const auto it = itens.constFind(codUf.trimmed());
    if (it == itens.constEnd())
        throw ErroInterno(QStringLiteral("[mcRegH.TrzFldUF] Erro interno: CodUf inválido"));
    // "V0" plus the three-digit item number: 158 gives "V0158".
    return QStringLiteral("V0%1").arg(it.value());
}

} // namespace vex
