/*
 * Builds the CNAE reference list into a dataset the caller owns, either whole or filtered by code
 * or description, through one helper that resets the dataset before each query.
 */
#include "core/company/ListaCnae.h"

namespace vex
{

namespace
{

void abre(Dataset& ds, const QString& sql, const QVariantMap& parametros = {})
{
    // The dataset is closed first, so one still open on an earlier search can take new SQL. On any
    // exception it is closed again before rethrowing, so a failed query never leaves it half-open.
    try {
        ds.fecha();
        ds.defineSql(sql);
        for (auto it = parametros.begin(); it != parametros.end(); ++it)
            ds.defineParametro(it.key(), it.value());
        ds.abre();
    } catch (...) {
        ds.fecha();
        throw;
    }
}

} // namespace

void AbreListaCnae(Dataset& ds)
{
    abre(ds, QStringLiteral("SELECT * FROM CNAE ORDER BY CNAE"));
}

void PesquisaListaCnae(Dataset& ds, const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    const bool porCodigo = !t.isEmpty() && t.at(0).isDigit();
    // Only the column name is chosen here; the typed text is always a bound value.
    const QString campo = porCodigo ? QStringLiteral("CNAE") : QStringLiteral("DSCCNAE");
    // Example: " 10 " becomes "10", which starts with a digit, so the search is CNAE LIKE '%10%';
    // "metal" searches DSCCNAE LIKE '%METAL%'.
    abre(ds, QStringLiteral("SELECT * FROM CNAE WHERE UPPER(%1) LIKE :padrao ORDER BY CNAE").arg(campo),
        { { QStringLiteral("padrao"), QStringLiteral("%") + t + QStringLiteral("%") } });
}

} // namespace vex
