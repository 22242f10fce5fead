/*
 * Maps a command's error code, and for local-unit codes its unit, to one row of the verification
 * list, printing the reason when there is none. It also parses the code argument.
 */
#include "LocalizaErro.h"

#include "core/common/critica/RegistradorErros.h"
#include "core/company/CodigosJustificativa.h"

#include <QRegularExpression>

namespace vexctl
{

int LocalizaErro(const vex::ModeloListaErros& lista, int codigo, const QString& ul, Contexto& ctx)
{
    const QString cod = vex::FormataCodigo(codigo);
    // ul narrows the search only for local-unit codes. For other codes it is dropped, and with
    // several matching rows the first one is taken.
    const QList<int> linhas = lista.linhasDoCodigo(codigo, vex::CodigoUnidadeLocal(codigo) ? ul : QString());
    if (linhas.isEmpty()) {
        ctx.err << "vexctl: o erro " << cod << (ul.isEmpty() ? QString() : QStringLiteral(" da UL ") + ul)
                << " não consta da lista de erros\n";
        return -1;
    }
    if (linhas.size() > 1 && vex::CodigoUnidadeLocal(codigo)) {
        ctx.err << "vexctl: o erro " << cod << " consta para mais de uma UL; informe --ul\n";
        return -1;
    }
    return linhas.first();
}

int LeCodigo(const QString& texto)
{
    // Only 1 to 3 ASCII digits pass, so "007" gives 7, while "1000", "-1" and "" give -1.
    static const QRegularExpression codigo(QStringLiteral("^[0-9]{1,3}$"));
    return codigo.match(texto).hasMatch() ? texto.toInt() : -1;
}

} // namespace vexctl
