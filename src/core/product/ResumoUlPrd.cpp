/*
 * Builds the unit/product summary grid for one company. sqlResumo decides where the product filter
 * sits, and CalculaResumoUlPrd binds the filters. It then turns each result row into 13 display
 * texts under the cabecalho header, counts unit changes along the ordered rows and ends with a
 * totals row. valor and comoGuardado turn nullable numbers into cell text, which is empty for
 * NULL.
 */
#include "core/product/ResumoUlPrd.h"

#include "core/common/db/Comando.h"
#include "core/common/text/Formata.h"

#include <QSqlQuery>
#include <QVariant>

namespace vex::prd
{

namespace
{

// The statement with the product condition in the WHERE (only units holding
// the product) or in the join (every unit, with or without lines).
QString sqlResumo(bool comProduto)
{
    // Bound to "%" when no product was typed, so inside the join it keeps every line that has a
    // product code while the LEFT JOIN still keeps units without lines.
    const QString produto = QStringLiteral(" AND INFPRODUL.CODPROD LIKE :CODPROD");
    return QStringLiteral(
               "SELECT INFCADUL.EMPRESA, INFCADUL.SUFIXOUL, INFCADUL.DVUL, INFCADUL.ANOPESQ, "
               "INFCADUL.NMUNUL, "
               "INFCADUL.SGLUFUL, INFCADUL.SITCADUL, INFECOUL.RECLIQ, INFECOUL.TOTVENDANO, "
               "INFPRODUL.CODPROD, "
               "INFPRODUL.NPRODUTO, INFPRODUL.UNIDMED, INFPRODUL.UNIDMEDALT, INFPRODUL.QTDEPROD, "
               "INFPRODUL.QTDEVEND, INFPRODUL.TOTPRODVEND FROM INFCADUL LEFT JOIN INFECOUL ON "
               "INFCADUL.SUFIXOUL = INFECOUL.SUFIXOUL AND INFCADUL.EMPRESA = INFECOUL.EMPRESA LEFT JOIN "
               "INFPRODUL ON INFCADUL.EMPRESA = INFPRODUL.EMPRESA AND INFCADUL.SUFIXOUL = INFPRODUL.SUFIXOUL")
        + (comProduto ? QString() : produto)
        + QStringLiteral(" WHERE INFCADUL.EMPRESA = :CNPJRAIZ AND INFCADUL.SUFIXOUL LIKE :UL")
        + (comProduto ? produto : QString())
        + QStringLiteral(" ORDER BY INFCADUL.EMPRESA, INFCADUL.SUFIXOUL");
}

QString valor(const QVariant& v)
{
    // For money columns NULL gives an empty cell; any other value goes through the "#,##0" mask of
    // FormatFloat.
    return v.isNull() ? QString() : FormatFloat(QStringLiteral("#,##0"), v.toDouble());
}

QString comoGuardado(const QVariant& v)
{
    // Quantities use FloatToStr instead of the grouped mask and are empty for NULL.
    return v.isNull() ? QString() : FloatToStr(v.toDouble());
}

} // namespace

const QStringList& ResumoUlPrd::cabecalho()
{
    // Thirteen columns; the totals row is sized from this list, so a column added here widens that
    // row too.
    static const QStringList c { QStringLiteral("Sufixo-Dv"), QStringLiteral("Sit. Cad."),
        QStringLiteral("UF/UL"), QStringLiteral("Município"), QStringLiteral("Rec. líquida (Cap. 03)"),
        QStringLiteral("Total Vendas (Cap. 04)"), QStringLiteral("Cod. Prod"),
        QStringLiteral("Descrição do Produto"), QStringLiteral("U. Med. KORV"),
        QStringLiteral("U. Med. Inf."), QStringLiteral("Qtd. Produzida"), QStringLiteral("Qtd. Vendida"),
        QStringLiteral("Val. Vendas") };
    return c;
}

QString ResumoUlPrd::rotuloTotalUls() const
{
    return QStringLiteral("TOTAL DE UL´s: %1").arg(totalUls);
}

ResumoUlPrd CalculaResumoUlPrd(
    const QSqlDatabase& db, const QString& raiz, const QString& ul, const QString& produto)
{
    const QString u = ul.trimmed(), p = produto.trimmed();
    const bool comProduto = !p.isEmpty();
    // An empty unit filter becomes "%", so LIKE matches every suffix, while raiz is compared with
    // "=".
    QSqlQuery q = executaComando(db, sqlResumo(comProduto),
        { { QStringLiteral("CNPJRAIZ"), raiz },
            { QStringLiteral("UL"), u.isEmpty() ? QStringLiteral("%") : u },
            { QStringLiteral("CODPROD"), comProduto ? p : QStringLiteral("%") } });
    ResumoUlPrd r;
    r.linhas.append(ResumoUlPrd::cabecalho());
    QString anterior;
    double qtdProd = 0, qtdVend = 0, vendas = 0;
    while (q.next()) {
        // The unit key joins suffix and check digit, e.g. "0001-9". Because it always holds "-",
        // it never equals the empty starting anterior, so the first row always counts.
        const QString unidade = q.value(1).toString() + QLatin1Char('-') + q.value(2).toString();
        // Rows come ordered by company and suffix, so a change of key marks a new unit: keys
        // 0001-9, 0001-9, 0002-7 give totalUls 2.
        if (unidade != anterior)
            ++r.totalUls;
        anterior = unidade;
        r.linhas.append({ unidade, q.value(6).toString(), q.value(5).toString(), q.value(4).toString(),
            valor(q.value(7)), valor(q.value(8)), q.value(9).toString(), q.value(10).toString(),
            q.value(11).toString(), q.value(12).toString(), comoGuardado(q.value(13)),
            comoGuardado(q.value(14)), valor(q.value(15)) });
        qtdProd += q.value(13).toDouble();
        qtdVend += q.value(14).toDouble();
        vendas += q.value(15).toDouble();
    }
    // Starts as thirteen empty texts; only the label, the quantity cells when a product was given,
    // and the sales cell are filled.
    QStringList totais(ResumoUlPrd::cabecalho().size());
    totais[0] = QStringLiteral("TOTAIS");
    // Without a product filter the quantity cells stay empty, since the rows then span every
    // product.
    if (comProduto) {
        totais[10] = FloatToStr(qtdProd);
        totais[11] = FloatToStr(qtdVend);
    }
    totais[12] = FormatFloat(QStringLiteral("#,##0"), vendas);
    r.linhas.append(totais);
    return r;
}

} // namespace vex::prd
