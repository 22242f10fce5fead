/*
 * Holds the chapter totals, each a total column with its signed parts, and keeps them current in a
 * dataset in edit state. AtualizaTotais walks from a changed column to every total using it, then
 * to the totals that use those totals, recomputing each with RecalculaTotal. CopiaEnergiaEletrica
 * mirrors one column before starting that walk. The C2 helpers compute values for display only.
 * AplicaAutoproducao zeroes its dependent columns when the answer is not "1".
 */
#include "core/company/telas/TotaisEconomicos.h"

#include "core/common/db/DatasetBase.h"
#include "core/common/text/Formata.h"

namespace vex
{

namespace
{

// faixa(22, 24) gives "V0022", "V0023", "V0024"; nothing when de exceeds ate.
QStringList faixa(int de, int ate)
{
    QStringList r;
    for (int i = de; i <= ate; ++i)
        r << QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0'));
    return r;
}

// Lets a range be extended with single column names inside the braced table.
QStringList operator+(QStringList a, const char* nome)
{
    a << QString::fromLatin1(nome);
    return a;
}

} // namespace

const QList<TotalCapitulo>& TotaisCapitulos()
{
    // A leading "-" marks a subtracted part. V0012 is both a chapter A total and the only part of
    // V0033, which is itself a part of V0039, so an edit to V0009 reaches three totals.
    static const QList<TotalCapitulo> totais = {
        { "00A", "V0004", faixa(1, 3) },
        { "00A", "V0008", faixa(5, 7) },
        { "00A", "V0012", faixa(9, 11) },
        // Item 033 is by definition chapter A's item 012.
        { "0C1", "V0033", { "V0012" } },
        { "0B1", "V0020", { "V0014", "V0015", "V0016", "-V0017", "-V0018", "-V0019", "-V0019A" } },
        { "0B2", "V0025", faixa(22, 24) },
        { "0B3", "V0032", faixa(26, 31) },
        { "0C1", "V0039", faixa(33, 38) },
        { "0C3", "V0052", faixa(50, 51) },
        { "0C4", "V0058", faixa(53, 57) },
        { "0C5", "V0073", faixa(59, 70) + "V0070A" + "V0070B" + "V0070C" + "V0071" + "V0072" },
        { "0E1", "V0080", { "V0076", "V0076A", "V0077", "V0078", "V0079" } },
        { "0E1", "V0085", faixa(81, 84) },
        { "0E1", "V0090", { "V0086", "V0086A", "V0087", "V0088", "V0089" } },
        { "0E2", "V0095", { "V0091", "V0091A", "V0092", "V0093", "V0094" } },
    };
    return totais;
}

QList<const TotalCapitulo*> TotaisDoItem(const QString& campo)
{
    QList<const TotalCapitulo*> r;
    for (const TotalCapitulo& t : TotaisCapitulos())
        for (const QString& p : t.parcelas)
            if (QStringView(p).mid(p.startsWith(QLatin1Char('-')) ? 1 : 0).compare(campo, Qt::CaseInsensitive)
                == 0)
                r << &t;
    return r;
}

bool RecalculaTotal(DatasetBase& ds, const TotalCapitulo& t)
{
    // Writes nothing outside edit state; e.g. V0020 = V0014 + V0015 + V0016 − V0017 − V0018 −
    // V0019 − V0019A.
    if (!ds.emEdicao())
        return false;
    double soma = 0;
    for (const QString& p : t.parcelas) {
        const bool menos = p.startsWith(QLatin1Char('-'));
        const double v = ds.campo(menos ? p.mid(1) : p).comoFloat();
        soma += menos ? -v : v;
    }
    ds.campo(t.total).defineFloat(soma);
    return true;
}

QStringList AtualizaTotais(DatasetBase& ds, const QString& campo)
{
    QStringList escritos;
    if (!ds.emEdicao())
        return escritos;
    QStringList pendentes { campo };
    // The totals form a chain without cycles; the bound only guards a bad table.
    for (int passo = 0; !pendentes.isEmpty() && passo < 32; ++passo) {
        const QString item = pendentes.takeFirst();
        for (const TotalCapitulo* t : TotaisDoItem(item)) {
            RecalculaTotal(ds, *t);
            escritos << t->total;
            pendentes << t->total;
        }
    }
    return escritos;
}

void CopiaEnergiaEletrica(DatasetBase& ds)
{
    if (!ds.emEdicao())
        return;
    Campo& v54 = ds.campo(QStringLiteral("V0054"));
    Campo& v232 = ds.campo(QStringLiteral("V0232"));
    // A null source clears the copy rather than writing 0.
    if (v54.nulo())
        v232.limpa();
    else
        v232.defineFloat(v54.comoFloat());
    // V0054 is a part of V0058, so that total is refreshed here.
    AtualizaTotais(ds, QStringLiteral("V0054"));
}

namespace
{

QString caixaC2(const DatasetBase& ds, const char* a, const char* b, const char* c)
{
    const double va = ds.campo(QString::fromLatin1(a)).comoFloat();
    const double vb = ds.campo(QString::fromLatin1(b)).comoFloat();
    const double vc = ds.campo(QString::fromLatin1(c)).comoFloat();
    // All three non-positive shows nothing instead of 0; e.g. 100, 50 and 30 give 120 formatted.
    if (va <= 0 && vb <= 0 && vc <= 0)
        return {};
    return FormatFloat(QStringLiteral("##,###,##0"), va + vb - vc);
}

} // namespace

QString ConsumoMateriasPrimas(const DatasetBase& ds)
{
    return caixaC2(ds, "V0040", "V0042", "V0046");
}

QString CustoMercadoriasRevendidas(const DatasetBase& ds)
{
    return caixaC2(ds, "V0041", "V0045", "V0049");
}

bool AplicaAutoproducao(DatasetBase& ds)
{
    const bool sim = ds.campo(QStringLiteral("V0237")).texto() == QLatin1String("1");
    // Outside edit state the answer is only read and nothing is zeroed.
    if (!sim && ds.emEdicao())
        for (const char* c : { "V237A", "V237B", "V237C", "V237D", "V237E" })
            ds.campo(QString::fromLatin1(c)).defineFloat(0);
    return sim;
}

} // namespace vex
