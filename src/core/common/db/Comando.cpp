#include "core/common/db/Comando.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/SqlTexto.h"

#include <QSqlError>

namespace vex
{

QSqlQuery executaComando(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores,
    const QString& contexto, const QString& rotina)
{
    const auto falha = [&](const QSqlQuery& q) {
        const QString causa = q.lastError().text();
        return ErroBanco(contexto.isEmpty() ? causa : contexto + QStringLiteral(": ") + causa);
    };
    // Positional marks: the driver then needs no name matching of its own, and
    // a name written in two cases or used twice is one value.
    const SqlParametrizado p = analisaParametros(sql);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(p.textoPosicional))
        throw falha(q);
    for (int idx : p.ocorrencias) {
        bool achou = false;
        const QVariant v = valorNoMapa(valores, p.nomes.at(idx), &achou);
        if (!achou)
            throw ErroInterno(
                QStringLiteral("[%1] erro interno: parâmetro '%2' sem valor").arg(rotina, p.nomes.at(idx)));
        q.addBindValue(v);
    }
    if (!q.exec())
        throw falha(q);
    return q;
}

} // namespace vex
