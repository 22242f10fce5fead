#pragma once
// The product survey's "Resumo das Informações Econômicas das ULs": a
// product listing of one company's units, filtered by unit and product, with
// the number of units and a totals row. The window, its print and its
// clipboard text show this grid.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vex::prd
{

struct ResumoUlPrd {
    // The header row, then one row per result row, then "TOTAIS"; 13 texts each.
    QList<QStringList> linhas;
    int totalUls = 0; // changes of unit from row to row

    // "TOTAL DE UL´s: N".
    QString rotuloTotalUls() const;
    static const QStringList& cabecalho();
};

// The listing of raiz: ul and produto are the filter fields as typed
// (trimmed; empty means every unit / product). With a product only the units
// holding it are listed and the totals row sums the quantities too; without
// one every unit is listed, with or without lines. Throws ErroBanco when the
// statement fails.
ResumoUlPrd CalculaResumoUlPrd(
    const QSqlDatabase& db, const QString& raiz, const QString& ul, const QString& produto);

} // namespace vex::prd
