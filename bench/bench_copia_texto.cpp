// The product program's text backup of a company with 200 local units of 20
// product lines each, against the same run's baselines: for the backup, a
// bare export of the same rows to ";"-joined text plus the archive (target:
// at most 2x); for the restore, a bare parse of those texts plus prepared
// inserts in one transaction (target: at most 2x). Then the text import of
// 2,000 companies of 5 units and 20 lines each against bare prepared inserts
// of the same rows, one transaction per record (target: a speed ratio of at
// least 0.5). Sizes can be given: bench_copia_texto [units [companies]].
// Prints seconds and the ratios. Not a test.
#include "core/common/archive/TZLBArchive.h"
#include "core/common/base/Cp1252.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/base/PrincipalValores.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/Transacao.h"
#include "core/common/text/SysId.h"
#include "core/install/Instalacao.h"
#include "core/product/ImportacaoQuestionarios.h"
#include "core/product/TTextBackup.h"
#include "core/product/TdmForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

// The SQL literals in preenche, exportaBase and restauraBase spell this same root, so a different
// company needs all of them changed together.
const QString kEmpresa = QStringLiteral("11222333");
// Tables the baseline export and restore cover, in this order. Each becomes one text file named
// after the table, and restauraBase deletes and reinserts them in the same order.
const QStringList kTabelas = { "T_CADUL", "INFCADUL", "INFECOUL", "INFCADEMP", "INFPRODUL" };

// Builds one company of `unidades` units. Each unit gets one row in t_cadul, infcadul and infecoul
// plus 20 infprodul lines, so 200 units come to 200 × 23 = 4,600 rows besides the single infcademp
// row.
void preenche(QSqlDatabase& db, int unidades)
{
    // The whole load is one transaction, so it commits once and not once per row.
    db.transaction();
    QSqlQuery q(db);
    q.exec(QStringLiteral("insert into infcademp (anopesq, empresa, sede, dvcnpj, razao, marcaerro) values "
                          "('2023', '11222333', '0001', '81', 'DOCES DE TESTE LTDA', 'E')"));
    // The four statements are prepared once and reused for every unit. Only the unit suffix, and
    // for lines also the product code, is bound per execution.
    QSqlQuery reg(db), ul(db), eco(db), prod(db);
    reg.prepare(
        "insert into t_cadul (empresa, ul, dvul, tipoul, ulunica) values ('11222333', ?, '00', '1', '0')");
    ul.prepare("insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul, cnae, obs) values "
               "('2023', '11222333', ?, '00', 'SP', 'São Paulo', '1093', 'observação\nda unidade')");
    eco.prepare(
        "insert into infecoul (anopesq, empresa, sufixoul, dvul, recliq, totvendano, matprima01) values "
        "('2023', '11222333', ?, '00', 4000000.5, 3900000, 'Açúcar')");
    prod.prepare(
        "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, unidmedalt, "
        "qtdeprod, qtdevend, totprodvend, codncm, ind_importado) values ('2023', '11222333', ?, '00', ?, "
        "'Gomas de mascar', 't', 't', 120.25, 100, 2600000, '1704.10 + 2106.90.50', 0)");
    for (int u = 1; u <= unidades; ++u) {
        // Unit number padded to four digits (u = 7 gives "0007"). It serves as ul in t_cadul and
        // as sufixoul in the other tables.
        const QString s = QStringLiteral("%1").arg(u, 4, 10, QLatin1Char('0'));
        // Each of the three unit-level inserts has a single placeholder, the suffix.
        for (QSqlQuery* x : { &reg, &ul, &eco }) {
            x->addBindValue(s);
            x->exec();
        }
        for (int l = 0; l < 20; ++l) {
            prod.addBindValue(s);
            // Code "1093." followed by 2000 + l: l = 0 gives "1093.2000" and l = 19 gives
            // "1093.2019", so the 20 lines of a unit have 20 distinct codes.
            prod.addBindValue(QStringLiteral("1093.%1").arg(2000 + l));
            prod.exec();
        }
    }
    db.commit();
}

// Elapsed time in seconds, from the timer's nanoseconds.
double segundos(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// The baseline export: every table's rows of the company joined with ";"
// into a text, packed into an archive.
void exportaBase(const QSqlDatabase& db, const QString& pasta)
{
    // The archive is rebuilt on every run in the destination folder, next to the product backup it
    // is compared with.
    const QString arquivo = QDir(pasta).filePath("base.dat");
    QFile::remove(arquivo);
    vex::TZLBArchive a;
    a.CreateArchive(arquivo);
    for (const QString& t : kTabelas) {
        QSqlQuery q(db);
        // select * returns the columns in the table's declared order. restauraBase depends on that
        // order, since it inserts positionally with no column list.
        q.exec(QStringLiteral("select * from %1 where empresa = '11222333'").arg(t));
        QString texto;
        while (q.next()) {
            QStringList v;
            // Every value is taken as text. A row 2023, 11222333, 0001 becomes
            // "2023;11222333;0001\r\n".
            for (int i = 0; i < q.record().count(); ++i)
                v << q.value(i).toString();
            texto += v.join(';') + "\r\n";
        }
        const QString f = QDir(pasta).filePath(t + ".txt");
        QFile s(f);
        s.open(QIODevice::WriteOnly);
        // Written in cp1252, the encoding restauraBase decodes with. Each table's text goes to its
        // own file in pasta before being added to the archive.
        s.write(vex::cp1252::codifica(texto));
        s.close();
        a.AddFile(f);
    }
    // The archive is closed only after all five table files have been added.
    a.CloseArchive();
}

// The baseline restore: the texts parsed and inserted with prepared inserts
// in one transaction.
void restauraBase(const QSqlDatabase& db, const QString& pasta)
{
    // All deletes and inserts for the five tables run inside this transaction. t.confirma() at the
    // end commits them as one.
    vex::Transacao t(db);
    for (const QString& tabela : kTabelas) {
        // The company's rows, just written by copia.Restaura, are removed first, so the reinsert
        // below does not stack a second copy on top of them.
        QSqlQuery(db).exec(QStringLiteral("delete from %1 where empresa = '11222333'").arg(tabela));
        QFile f(QDir(pasta).filePath(tabela + ".txt"));
        f.open(QIODevice::ReadOnly);
        // SkipEmptyParts drops the empty piece after the final CRLF. A table whose text has no
        // rows yields an empty list and is skipped before any insert is prepared.
        const QStringList linhas = vex::cp1252::decodifica(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
        if (linhas.isEmpty())
            continue;
        // Column count comes from the first line's separators: 7 semicolons give 8 placeholders.
        // Every line is bound with that many values, and v.value(i) gives an empty string past the
        // end of a shorter line.
        const int n = int(linhas.first().count(';')) + 1;
        QStringList marcas;
        for (int i = 0; i < n; ++i)
            marcas << "?";
        QSqlQuery q(db);
        q.prepare(QStringLiteral("insert into %1 values (%2)").arg(tabela, marcas.join(',')));
        for (const QString& l : linhas) {
            const QStringList v = l.split(';');
            for (int i = 0; i < n; ++i)
                q.bindValue(i, v.value(i));
            q.exec();
        }
    }
    t.confirma();
}

// Import sink that discards every message, so logging takes no part in the timed import.
class SemLog : public vex::ISaidaImportacao
{
public:
    void registra(const QString&) override { }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Optional sizes from the command line: units per company for the backup, then companies for
    // the import. The defaults are 200 and 2000.
    const int unidades = argc > 1 ? std::atoi(argv[1]) : 200;
    const int empresas = argc > 2 ? std::atoi(argv[2]) : 2000;
    // dir holds the installation and its database. destino holds the product backup, the baseline
    // texts and archive, and the import text.
    QTemporaryDir dir, destino;
    vex::InteracaoGravada ui;
    vex::OpcoesInstalacao opcoes;
    opcoes.empresa = false;
    // Any result other than Instalada ends the run with exit code 1.
    if (vex::instala(dir.path(), opcoes, ui).resultado != vex::ResultadoInstalacao::Instalada) {
        std::fprintf(stderr, "instalação falhou\n");
        return 1;
    }
    {
        QSqlDatabase db = vex::abreConexao(vex::arquivoBanco(dir.path()), QStringLiteral("carga"), false);
        preenche(db, unidades);
    }
    vex::fechaConexao(QStringLiteral("carga"));

    vex::RegisterSysId(QStringLiteral("#PR"));
    vex::PrincipalValores principal(QStringLiteral("2023"), QStringLiteral("P"));
    vex::prd::TdmForm dm(principal, ui);
    if (!dm.cria(dir.path())) {
        std::fprintf(stderr, "data module: %s\n", qPrintable(dm.erroCriacao()));
        return 1;
    }
    QSqlDatabase db = dm.dbPrd();
    vex::prd::TTextBackup copia(QStringLiteral("2023"), db, dm.pastaBanco(), ui, false, true);
    const QString arquivo = QDir(destino.path()).filePath("BkpVexPrd23_11222333.dat");

    QElapsedTimer t;
    t.start();
    // Three Yes answers are queued so that prompts raised during Backup are answered without
    // stopping the timed run. The restore below gets one.
    for (int i = 0; i < 3; ++i)
        ui.respondeBotao(vex::BotaoSim);
    copia.Backup(arquivo, { kEmpresa });
    const double backup = segundos(t);
    t.restart();
    // The baseline runs right after, on the same rows, so both timings see the same data.
    exportaBase(db, destino.path());
    const double backupBase = segundos(t);

    t.restart();
    ui.respondeBotao(vex::BotaoSim);
    // A failed restore does not stop the benchmark. It only adds "(falhou)" to the restore line.
    const bool restaurou = copia.Restaura(arquivo, { kEmpresa }, vex::prd::ModoCopiaTexto::Produto);
    const double restauracao = segundos(t);
    t.restart();
    restauraBase(db, destino.path());
    const double restauracaoBase = segundos(t);
    // Both ratios are product time over baseline time, so higher means slower and the target is at
    // most 2.
    std::printf("backup de %d ULs x 20 linhas: %.3f s, base %.3f s, razão %.2f (alvo <= 2)\n", unidades,
        backup, backupBase, backup / backupBase);
    std::printf("restauração: %.3f s%s, base %.3f s, razão %.2f (alvo <= 2)\n", restauracao,
        restaurou ? "" : " (falhou)", restauracaoBase, restauracao / restauracaoBase);

    // The text import: one file of empresas companies, 5 units, 20 lines each.
    QString texto;
    // Mirrors each text record with its type and keys: type 1 holds the root, types 2 and 3 hold
    // the root and the unit suffix. The baseline replays the same rows from this list.
    QList<QStringList> registros;
    for (int e = 0; e < empresas; ++e) {
        // Roots run from "30000000" (e = 0) to "30001999" (e = 1999). They all start with '3',
        // which the cleanup deletes rely on.
        const QString raiz = QStringLiteral("%1").arg(30000000 + e);
        registros << QStringList { "1", raiz, "0001", "00", "EMPRESA" };
        // Each company yields 1 company record, 5 unit records and 5 × 20 = 100 line records: 106
        // records, or 212,000 for 2,000 companies.
        texto += "1;" + raiz + ";0001;00;EMPRESA;;;;;;;;;;01;;;00;;;;;;;;;;00\r\n";
        for (int u = 1; u <= 5; ++u) {
            const QString s = QStringLiteral("%1").arg(u, 4, 10, QLatin1Char('0'));
            texto += "2;" + raiz + ";" + s + ";00;;;;SP;São Paulo;;1093;01;1000;900;Cacau;;\r\n";
            registros << QStringList { "2", raiz, s };
            for (int l = 0; l < 20; ++l) {
                texto += "3;" + raiz + ";" + s + ";00;1093.2100;;;;t;1;1;10\r\n";
                registros << QStringList { "3", raiz, s };
            }
        }
    }
    const QString arquivoTexto = QDir(destino.path()).filePath("quest.txt");
    {
        QFile f(arquivoTexto);
        f.open(QIODevice::WriteOnly);
        f.write(vex::cp1252::codifica(texto));
    }
    SemLog log;
    t.restart();
    // r carries how many companies were found in the file and how many were imported, both printed
    // below.
    const vex::prd::ResultadoImportacaoPrd r = vex::prd::ImportaArquivo(dm, arquivoTexto, log);
    const double importacao = segundos(t);

    // Text comparison against '3' removes every imported root and keeps '11222333', since '1'
    // sorts before '3'.
    QSqlQuery(db).exec("delete from infcademp where empresa >= '3'");
    QSqlQuery(db).exec("delete from infcadul where empresa >= '3'");
    QSqlQuery(db).exec("delete from infecoul where empresa >= '3'");
    QSqlQuery(db).exec("delete from infprodul where empresa >= '3'");
    QSqlQuery(db).exec("delete from t_cadul where empresa >= '3'");
    t.restart();
    {
        QSqlQuery emp(db), ul(db), eco(db), reg(db), prod(db);
        emp.prepare(
            "insert into infcademp (anopesq, empresa, sede, dvcnpj, razao) values ('2023', ?, '0001', '00', "
            "'EMPRESA')");
        ul.prepare("insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul, cnae) values "
                   "('2023', ?, "
                   "?, '00', 'SP', 'São Paulo', '1093')");
        eco.prepare("insert into infecoul (anopesq, empresa, sufixoul, dvul, recliq) values ('2023', ?, ?, "
                    "'00', 1000)");
        reg.prepare("insert into t_cadul (empresa, ul, dvul, tipoul) values (?, ?, '00', '1')");
        prod.prepare(
            "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, qtdeprod) values ('2023', ?, "
            "?, '00', '1093.2100', 1)");
        // One transaction per record, as the import's are. A type 2 record inserts its unit into
        // three tables, and a type 3 record inserts one product line.
        for (const QStringList& reg0 : registros) {
            vex::Transacao tr(db);
            if (reg0[0] == "1") {
                emp.bindValue(0, reg0[1]);
                emp.exec();
            } else {
                for (QSqlQuery* q :
                    reg0[0] == "2" ? QList<QSqlQuery*> { &ul, &eco, &reg } : QList<QSqlQuery*> { &prod }) {
                    q->bindValue(0, reg0[1]);
                    q->bindValue(1, reg0[2]);
                    q->exec();
                }
            }
            tr.confirma();
        }
    }
    // For the import the ratio is baseline over import, the inverse of the two above, so higher is
    // better. At least 0.5 means the import takes no more than twice the baseline's time.
    const double importacaoBase = segundos(t);
    std::printf(
        "importação de %d empresas x 5 ULs x 20 linhas: %.3f s (%d de %d), base %.3f s, razão de velocidade "
        "%.2f (alvo >= 0,5)\n",
        empresas, importacao, r.importadas, r.encontradas, importacaoBase, importacaoBase / importacao);
    return 0;
}
