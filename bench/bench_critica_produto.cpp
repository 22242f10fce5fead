// The product check ("Verificar Pendências" of vexprd) on a company of 25
// units x 20 lines, with justifications stored for a tenth of the
// justifiable and confirmable errors, against a bare loop of prepared
// statements that reads each unit's lines once per rule that walks them (and
// its economic row once per rule that needs it) with the same reference
// look-ups. Prints both times and the ratio (target: at most 3x, stretch
// 1.5x), then the time of the check on 1,000 units x 20 lines. Not a test.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/base/PrincipalValores.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/install/Instalacao.h"
#include "core/product/TdmForm.h"
#include "core/product/critica/VerificacaoPendencias.h"

#include "Bancada.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace
{


const QString kEmpresa = QStringLiteral("11222333");
// Product lines per unit.
constexpr int kLinhas = 20;
// Rules that walk every unit's lines: 24 per-line codes, 7, 8, 10, 16, 20,
// 30, 506 and 511; and those that read the unit's economic row.
constexpr int kLeiturasLinhas = 24 + 8;
// In lacoSimples, the first 6 of the 32 passes also read the unit's economic row.
constexpr int kLeiturasEconomia = 6;

// Same positional-bind helper as the other benchmarks: a failure prints the SQL and the load goes
// on.
void executa(QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        std::fprintf(stderr, "falhou: %s\n", qPrintable(sql));
}

// A company whose units each hold 20 lines of the sample product list, a few
// of them with the faults the line rules look for.
void preenche(QSqlDatabase& db, int unidades)
{
    // Ten sample product codes. Line l takes its prefix from codigos[l % 10].
    static const char* const codigos[] = { "1093.2100", "1093.2040", "1093.2020", "1093.2060", "1091.2010",
        "1092.2010", "1011.2010", "1013.2010", "2121.2010", "9093.0001" };
    db.transaction();
    // Every row of these seven tables is removed first, so main can call preenche again with 1,000
    // units on the same database.
    executa(db, "delete from infcademp");
    executa(db, "delete from infcadul");
    executa(db, "delete from infecoul");
    executa(db, "delete from infprodul");
    executa(db, "delete from infjustuls");
    executa(db, "delete from infjustulprd");
    executa(db, "delete from t_cadul");
    executa(db,
        "insert into infcademp (anopesq, empresa, sede, dvcnpj, razao, nresp, cargoresp, dddresp, telresp, "
        "emailresp, site, sitcad, mudestr, outformaslig) values ('2023', ?, '0001', '81', 'DOCES LTDA', "
        "'MARIA', "
        "'GERENTE', '11', '33334444', 'maria@doces.com.br', null, '01', '00', '00')",
        { kEmpresa });
    executa(db,
        "insert into infempc (anopesq, empresa, v0015, v0016, v0020, v0098, v0105) values "
        "('2023', ?, 0, 0, 1000000, 'F', 'T')",
        { kEmpresa });
    for (int u = 1; u <= unidades; ++u) {
        const QString ul = QStringLiteral("%1").arg(u, 4, 10, QLatin1Char('0'));
        executa(db,
            "insert into t_cadul (empresa, ul, dvul, tipoul, cnae, ulunica) values (?, ?, '00', '1', "
            "'10937', '0')",
            { kEmpresa, ul });
        executa(db,
            "insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul, sitcadul, cnae) "
            "values ('2023', ?, ?, '00', 'SP', 'São Paulo', '01', '1093')",
            { kEmpresa, ul });
        executa(db,
            "insert into infecoul (anopesq, empresa, sufixoul, dvul, recliq, totvendano, matprima01) "
            "values ('2023', ?, ?, '00', 5000000, 4000000, 'Açúcar')",
            { kEmpresa, ul });
        for (int l = 0; l < kLinhas; ++l) {
            const QString cod = QString::fromLatin1(codigos[l % 10]).left(5)
                + QStringLiteral("%1").arg(l * 10 + 1000 + (l % 10), 4, 10, QLatin1Char('0')).right(4);
            const double qp = (l % 7 == 0) ? 0 : 100 + l;
            const double qv = (l % 11 == 0) ? 1 : 90 + l;
            executa(db,
                "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, "
                "unidmedalt, "
                "qtdeprod, qtdevend, totprodvend, codncm) values ('2023', ?, ?, '00', ?, 'Produto', 't', ?, "
                "?, ?, "
                "?, '1704.10')",
                { kEmpresa, ul, l == 3 ? QString::fromLatin1(codigos[l % 10]) : cod, l % 5 == 0 ? "kg" : "t",
                    qp, qv, 10000.0 * (l + 1) });
        }
    }
    db.commit();
}

// Stores a justification for every tenth justifiable or confirmable entry.
int justificaUmDecimo(QSqlDatabase& db, const vex::ModeloListaErros& lista)
{
    db.transaction();
    int n = 0;
    int gravadas = 0;
    for (const vex::EntradaErro& e : lista.entradas()) {
        // Only entries that are not ekCorrija and carry a unit are counted, since n++ runs only
        // when both earlier tests fail. Eligible entries 0, 10, 20 and so on are kept: 25 eligible
        // entries store 3.
        if (e.tipo == vex::ekCorrija || e.ul.isEmpty() || n++ % 10 != 0)
            continue;
        // Error code padded to three digits: 7 becomes "007".
        const QString codigo = QStringLiteral("%1").arg(e.codigo, 3, 10, QLatin1Char('0'));
        // Entries without a product code go to infjustuls (unit level). Entries with one go to
        // infjustulprd, keyed also by the product code.
        if (e.codProd.isEmpty())
            executa(db,
                "insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values "
                "('2023', ?, ?, '00', ?, 'justificado')",
                { kEmpresa, e.ul, codigo });
        else
            executa(db,
                "insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) "
                "values ('2023', ?, ?, '00', ?, ?, 'justificado')",
                { kEmpresa, e.ul, e.codProd, codigo });
        ++gravadas;
    }
    db.commit();
    return gravadas;
}

// The reference: the same reads with plain prepared statements.
qint64 lacoSimples(QSqlDatabase& db)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery uls(db), linhas(db), eco(db), produto(db), preco(db), unid(db);
    uls.prepare("select * from infcadul where empresa = ?");
    linhas.prepare("select * from infprodul where empresa = ? and sufixoul = ?");
    eco.prepare("select * from infecoul where empresa = ? and sufixoul = ?");
    produto.prepare("select * from cadprod where codprod = ?");
    preco.prepare("select codprod, valprecomedio from infprecomedio where codprod = ?");
    unid.prepare("select * from unmedidas where unidmed = ? order by unidmed");
    QHash<QString, bool> vistos;
    double soma = 0;
    for (int regra = 0; regra < kLeiturasLinhas; ++regra) {
        uls.addBindValue(kEmpresa);
        uls.exec();
        while (uls.next()) {
            linhas.addBindValue(kEmpresa);
            linhas.addBindValue(uls.value("SUFIXOUL"));
            linhas.exec();
            while (linhas.next()) {
                soma += linhas.value("QTDEPROD").toDouble() + linhas.value("QTDEVEND").toDouble()
                    + linhas.value("TOTPRODVEND").toDouble();
                const QString cod = linhas.value("CODPROD").toString();
                // vistos keeps the reference look-ups at one per distinct code, and only in the
                // first pass.
                if (regra == 0 && !vistos.contains(cod)) {
                    vistos.insert(cod, true);
                    for (QSqlQuery* q : { &produto, &preco }) {
                        q->addBindValue(cod);
                        q->exec();
                        q->next();
                    }
                    unid.addBindValue(linhas.value("UNIDMED"));
                    unid.exec();
                    // Steps through every matching unit-of-measure row.
                    while (unid.next()) { }
                }
            }
            if (regra < kLeiturasEconomia) {
                eco.addBindValue(kEmpresa);
                eco.addBindValue(uls.value("SUFIXOUL"));
                eco.exec();
                eco.next();
                soma += eco.value("RECLIQ").toDouble();
            }
        }
    }
    // Printing only when soma is negative keeps the summed values in use without adding output,
    // since every summed quantity here is non-negative.
    if (soma < 0)
        std::printf("%f\n", soma);
    // Microseconds, floored at 1 so the ratio in main never divides by zero.
    return std::max<qint64>(1, t.nsecsElapsed() / 1000);
}

// The timed span covers opening the company's questionnaire, notifying the check, running it and
// closing the questionnaire again, in microseconds floored at 1.
qint64 verificacao(vex::prd::TdmForm& dm, vex::prd::VerificacaoPendencias& v)
{
    QElapsedTimer t;
    t.start();
    dm.AbreQuestionario(kEmpresa);
    v.aoAbrirQuestionario();
    v.Executa();
    dm.FechaQuestionario();
    return std::max<qint64>(1, t.nsecsElapsed() / 1000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    vex::InteracaoGravada ui;
    if (!bancada::instala(dir.path(), true, ui))
        return 1;
    vex::RegisterSysId(QStringLiteral("#PR"));
    // A second connection, "bench", to the installed database file. It is used for the loads and
    // the stored justifications.
    QSqlDatabase db = vex::abreConexao(dir.filePath("db/vex.db"), QStringLiteral("bench"), true);
    vex::PrincipalValores principal(QStringLiteral("2023"), QStringLiteral("P"));
    vex::prd::TdmForm dm(principal, ui);
    if (!dm.cria(dir.path())) {
        std::fprintf(stderr, "%s\n", qPrintable(dm.erroCriacao()));
        return 1;
    }
    vex::ModeloListaErros lista;
    vex::prd::VerificacaoPendencias v(dm, ui, lista);

    preenche(db, 25);
    // This first, untimed run fills lista. Its entries decide which justifications are stored, so
    // the timed runs consult them.
    verificacao(dm, v);
    const int erros = lista.quantidade();
    const int justificadas = justificaUmDecimo(db, lista);
    qint64 melhorCheck = -1;
    qint64 melhorLaco = -1;
    // Each side keeps its best (minimum) of five runs, not the median.
    for (int i = 0; i < 5; ++i) {
        const qint64 c = verificacao(dm, v);
        const qint64 l = lacoSimples(db);
        melhorCheck = melhorCheck < 0 ? c : std::min(melhorCheck, c);
        melhorLaco = melhorLaco < 0 ? l : std::min(melhorLaco, l);
    }
    std::printf("25 UL x 20 linhas: %d erros, %d justificados; verificação %lld us, laço simples %lld us, "
                "razão %.2f (meta <= 3, desejável 1,5)\n",
        erros, justificadas, static_cast<long long>(melhorCheck), static_cast<long long>(melhorLaco),
        double(melhorCheck) / double(melhorLaco));

    // preenche clears the 25-unit data before loading 1,000 units. That check runs once, and the
    // error count printed is read from lista afterwards.
    preenche(db, 1000);
    const qint64 grande = verificacao(dm, v);
    std::printf("1000 UL x 20 linhas: verificação %.2f s, %d erros\n", grande / 1e6, lista.quantidade());
    dm.FechaQuestionario();
    // The handle is released before the "bench" connection is closed by name.
    db = QSqlDatabase();
    vex::fechaConexao(QStringLiteral("bench"));
    return 0;
}
