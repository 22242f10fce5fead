// Opening and walking a wide table through vex::Dataset against a bare
// forward-only QSqlQuery reading the same values. Prints both times and the
// ratio (target: at most 2x). Not a test.
#include "core/common/db/Campo.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/Dataset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

// Rows written to and read from each table.
constexpr int kLinhas = 5000;

struct Forma {
    const char* nome;
    int textos; // VARCHAR columns first, then DOUBLE ones
    int numeros;
};

// Text columns are named T0, T1, … with width 1 + (i*7) % 60: T0 is 1 wide and T9 is 1 + 63 % 60 =
// 4 wide. Number columns are named V0000, V0001, ….
void cria(QSqlDatabase& db, const QString& tabela, const Forma& f)
{
    QStringList cols;
    for (int i = 0; i < f.textos; ++i)
        cols << QStringLiteral("T%1 VARCHAR(%2)").arg(i).arg(1 + (i * 7) % 60);
    for (int i = 0; i < f.numeros; ++i)
        cols << QStringLiteral("V%1 DOUBLE").arg(i, 4, 10, QLatin1Char('0'));
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabela, cols.join(QLatin1Char(','))));
    QStringList marcas;
    for (int i = 0; i < f.textos + f.numeros; ++i)
        marcas << QStringLiteral("?");
    db.transaction();
    q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabela, marcas.join(QLatin1Char(','))));
    for (int r = 0; r < kLinhas; ++r) {
        for (int i = 0; i < f.textos; ++i)
            q.addBindValue(QStringLiteral("texto %1 %2").arg(r).arg(i).left(1 + (i * 7) % 60));
        for (int i = 0; i < f.numeros; ++i)
            q.addBindValue((r % 11 == 0 && i % 5 == 0) ? QVariant() : QVariant(r * 1.5 + i));
        q.exec();
    }
    db.commit();
}

// Reference read: forward-only, adding text lengths for the first `textos` columns and numeric
// values for the rest. Returns milliseconds.
double nua(QSqlDatabase& db, const QString& tabela, int textos, double& soma)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QStringLiteral("select * from %1").arg(tabela));
    const int n = q.record().count();
    while (q.next())
        for (int i = 0; i < n; ++i)
            soma += i < textos ? q.value(i).toString().size() : q.value(i).toDouble();
    return t.nsecsElapsed() / 1e6;
}

// With porNome false, the Campo pointers taken once after abre are reused on every row. With true,
// each field is looked up by name on every row, which measures the cost of campo(name). Returns
// milliseconds.
double viaDataset(const QString& conexao, const QString& tabela, bool porNome, double& soma)
{
    QElapsedTimer t;
    t.start();
    vex::Dataset ds(QStringLiteral("qryBench"));
    ds.defineConexao(conexao);
    ds.defineSql(QStringLiteral("select * from %1").arg(tabela));
    ds.abre();
    const QList<vex::Campo*> campos = ds.campos();
    QStringList nomes;
    for (vex::Campo* c : campos)
        nomes << c->nome();
    for (ds.primeiro(); !ds.eof(); ds.proximo()) {
        for (int i = 0; i < campos.size(); ++i) {
            const vex::Campo& c = porNome ? ds.campo(nomes.at(i)) : *campos.at(i);
            soma += c.tipo() == vex::TipoCampo::Texto ? c.texto().size() : c.comoFloat();
        }
    }
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString conexao = QStringLiteral("bench");
    QSqlDatabase db = vex::abreConexao(dir.filePath(QStringLiteral("bench.db")), conexao);
    // Two shapes: 85 columns (tables are named B85 and B144 after the column total) and 144
    // number-only columns.
    const Forma formas[]
        = { { "INFCADC-like (70 text + 15 float columns)", 70, 15 }, { "144 float columns", 0, 144 } };
    int pior = 0;
    double piorRazao = 0;
    for (const Forma& f : formas) {
        const QString tabela = QStringLiteral("B%1").arg(f.textos + f.numeros);
        cria(db, tabela, f);
        // Each time keeps its minimum over five repetitions. The sums are reset on every
        // repetition, so s1, s2 and s3 compare one repetition's totals.
        double tNua = 1e18, tDs = 1e18, tNome = 1e18, s1 = 0, s2 = 0, s3 = 0;
        for (int rep = 0; rep < 5; ++rep) {
            s1 = s2 = s3 = 0;
            tNua = std::min(tNua, nua(db, tabela, f.textos, s1));
            tDs = std::min(tDs, viaDataset(conexao, tabela, false, s2));
            tNome = std::min(tNome, viaDataset(conexao, tabela, true, s3));
        }
        const double razao = tDs / tNua;
        std::printf("%s, %d rows\n", f.nome, kLinhas);
        std::printf("  bare QSqlQuery loop        %8.1f ms\n", tNua);
        std::printf("  Dataset (fields held)      %8.1f ms   ratio %.2f\n", tDs, razao);
        std::printf("  Dataset (campo(name) each) %8.1f ms   ratio %.2f\n", tNome, tNome / tNua);
        if (s1 != s2 || s1 != s3)
            std::printf("  CHECKSUM MISMATCH %.1f %.1f %.1f\n", s1, s2, s3);
        piorRazao = std::max(piorRazao, razao);
        // pior counts the shapes whose held-field ratio exceeds 2. The by-name ratio is printed
        // but not held to the target.
        pior += razao > 2.0;
    }
    std::printf("worst ratio %.2f (target <= 2.00): %s\n", piorRazao, pior ? "MISSED" : "met");
    // The handle is released before the connection is closed by name.
    db = QSqlDatabase();
    vex::fechaConexao(conexao);
    return 0;
}
