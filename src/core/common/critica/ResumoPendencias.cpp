/*
 * Counts the rows of an error list by kind, then turns those counts into the list's header line.
 * ContaPendencias fills a ContagemPendencias, and TextoPendencias reads only that struct, never
 * the model.
 */
#include "core/common/critica/ResumoPendencias.h"

#include <QStringList>

namespace vex
{

ContagemPendencias ContaPendencias(const ModeloListaErros& modelo)
{
    ContagemPendencias c;
    // Each entry adds one to the counter of its tipo, and a row no longer Pendente also adds to
    // resolvidas, so a resolved row still counts in total().
    for (const EntradaErro& e : modelo.entradas()) {
        switch (e.tipo) {
        case ekCorrija:
            ++c.corrigir;
            break;
        case ekJustifique:
            ++c.justificar;
            break;
        case ekConfirme:
            ++c.confirmar;
            break;
        }
        if (e.resolucao != Resolucao::Pendente)
            ++c.resolvidas;
    }
    return c;
}

QString TextoPendencias(const ContagemPendencias& c)
{
    if (c.total() == 0)
        return QStringLiteral("Nenhuma pendência");
    QStringList partes;
    // The array's order fixes the order of the parts, and kinds with zero are skipped; counts 8, 0
    // and 1 give "9 pendências: 8 a corrigir, 1 a confirmar".
    const std::pair<int, const char*> tipos[]
        = { { c.corrigir, "a corrigir" }, { c.justificar, "a justificar" }, { c.confirmar, "a confirmar" } };
    for (const auto& [n, nome] : tipos)
        if (n > 0)
            partes << QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(nome));
    QString texto = QStringLiteral("%1 %2: %3")
                        .arg(c.total())
                        .arg(c.total() == 1 ? QStringLiteral("pendência") : QStringLiteral("pendências"),
                            partes.join(QStringLiteral(", ")));
    // The resolved count is appended after the total and is never subtracted from it.
    if (c.resolvidas > 0)
        texto += QStringLiteral("; %1 %2 nesta sessão")
                     .arg(c.resolvidas)
                     .arg(c.resolvidas == 1 ? QStringLiteral("resolvida") : QStringLiteral("resolvidas"));
    return texto;
}

} // namespace vex
