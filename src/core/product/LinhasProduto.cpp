/*
 * Holds the product-line rules of one unit of INFPRODUL; every statement filters with kDaUnidade,
 * bound by chave. The save and the deletion run their statements under one Savepoint and confirm
 * it only after the last step. That last step is RecalculaTotalVendas, so the unit's total follows
 * the lines. gEntreComandosLinha is called between those statements.
 */
#include "core/product/LinhasProduto.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/DatasetBase.h"
#include "core/common/db/Savepoint.h"

#include <QSet>

namespace vex::prd
{

using namespace Qt::StringLiterals;

// This is null unless set, and then entreComandos does nothing.
void (*gEntreComandosLinha)() = nullptr;

namespace
{

// These names match the placeholders of kDaUnidade, which every query of this file appends.
QVariantMap chave(const UnidadePrd& u)
{
    return { { u"ano"_s, u.ano }, { u"emp"_s, u.empresa }, { u"suf"_s, u.sufixo } };
}

const QString kDaUnidade = u" WHERE ANOPESQ = :ano AND EMPRESA = :emp AND SUFIXOUL = :suf"_s;

void entreComandos()
{
    if (gEntreComandosLinha)
        gEntreComandosLinha();
}

} // namespace

int ContaLinhas(const QSqlDatabase& db, const UnidadePrd& u)
{
    QSqlQuery q = executaComando(db, u"SELECT COUNT(*) FROM INFPRODUL"_s + kDaUnidade, chave(u));
    // If the count query returns no row, the result is 0.
    return q.next() ? q.value(0).toInt() : 0;
}

bool ProdutoNaUnidade(const QSqlDatabase& db, const UnidadePrd& u, const QString& codProd)
{
    QVariantMap v = chave(u);
    v.insert(u"cod"_s, codProd);
    QSqlQuery q = executaComando(db, u"SELECT 1 FROM INFPRODUL"_s + kDaUnidade + u" AND CODPROD = :cod"_s, v);
    return q.next();
}

bool EhCodigoProvisorio(const QString& codProd)
{
    bool ok = false;
    const qint64 n = codProd.trimmed().toLongLong(&ok);
    // The trimmed text must be nine characters: "0900000001" parses in range but has ten, so it is
    // false.
    return ok && codProd.trimmed().size() == 9 && n >= kPrimeiroProvisorio && n <= kUltimoProvisorio;
}

QString ProximoCodigoProvisorio(const QSqlDatabase& db, const UnidadePrd& u)
{
    QSqlQuery q = executaComando(db, u"SELECT CODPROD FROM INFPRODUL"_s + kDaUnidade, chave(u));
    qint64 maior = 0;
    QSet<qint64> usados;
    while (q.next()) {
        bool ok = false;
        // Points are stripped, so "900.000.001" counts as 900000001; codes that do not parse are
        // skipped.
        const qint64 n = q.value(0).toString().remove(u'.').trimmed().toLongLong(&ok);
        if (!ok)
            continue;
        maior = std::max(maior, n);
        if (n >= kPrimeiroProvisorio && n <= kUltimoProvisorio)
            usados.insert(n);
    }
    if (maior < kPrimeiroProvisorio)
        return QString::number(kPrimeiroProvisorio);
    if (maior < kUltimoProvisorio)
        return QString::number(maior + 1);
    // The top of the range is taken (an imported line): the lowest free one.
    for (qint64 n = kPrimeiroProvisorio; n <= kUltimoProvisorio; ++n)
        if (!usados.contains(n))
            return QString::number(n);
    // This is reached only when every code from 900000000 to 999999999 is in usados.
    throw ErroInterno(u"[ProximoCodigoProvisorio] erro interno: não há código provisório livre"_s);
}

double RecalculaTotalVendas(const QSqlDatabase& db, const UnidadePrd& u)
{
    QSqlQuery q
        = executaComando(db, u"SELECT SUM(TOTPRODVEND) AS TOTAL FROM INFPRODUL"_s + kDaUnidade, chave(u));
    const double total = q.next() ? q.value(0).toDouble() : 0.0;
    QVariantMap v = chave(u);
    v.insert(u"total"_s, total);
    executaComando(db, u"UPDATE INFECOUL SET TOTVENDANO = :total"_s + kDaUnidade, v);
    return total;
}

void GravaLinhaProduto(DatasetBase& linha, const QSqlDatabase& db, const UnidadePrd& u)
{
    // An exception from posta or the recalculation skips confirma, so the savepoint stays
    // unconfirmed.
    Savepoint sp(db);
    linha.posta();
    entreComandos();
    RecalculaTotalVendas(db, u);
    sp.confirma();
}

void ExcluiLinhaProduto(const QSqlDatabase& db, const UnidadePrd& u, const QString& codProd)
{
    Savepoint sp(db);
    QVariantMap v = chave(u);
    v.insert(u"cod"_s, codProd);
    // The justifications go first, then the line, then the total, all under the same savepoint.
    executaComando(db, u"DELETE FROM INFJUSTULPRD"_s + kDaUnidade + u" AND CODPROD = :cod"_s, v);
    entreComandos();
    executaComando(db, u"DELETE FROM INFPRODUL"_s + kDaUnidade + u" AND CODPROD = :cod"_s, v);
    entreComandos();
    RecalculaTotalVendas(db, u);
    sp.confirma();
}

} // namespace vex::prd
