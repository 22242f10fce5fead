// Backup and restore of a company with 1,000 local units in a store of 200
// companies, against the same run's baselines: for the backup, TZLBArchive
// packing the same 21 staged files (target: at most 2x), and the staging
// plus that packing; for the restore, bare extraction of the archive plus
// INSERT ... SELECT of the same rows in one transaction (target: at most 3x).
// Prints seconds and the ratios. Not a test.
#include "core/common/archive/TZLBArchive.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/Transacao.h"
#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/TextoJson.h"
#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/CopiaVexCom.h"
#include "core/company/PrincipalMemoria.h"
#include "core/company/TdmForm.h"
#include "core/install/Instalacao.h"

#include "Bancada.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace
{

using bancada::executa;
using bancada::mediana;
using bancada::segundos;

// Sets the store's scale: 200 companies, of which only kEmpresa has 1000 units; each timing is the
// median of 3 rounds.
constexpr int kEmpresas = 200;
constexpr int kUnidades = 1000;
constexpr int kRodadas = 3;
const QString kEmpresa = QStringLiteral("11222333");

// Loads every company in one transaction through prepared inserts. Each company gets a cadastral,
// an economic and a region row. Each of its units gets a unit row and a t_cadul row, and every
// tenth unit also gets a justification.
void preenche(QSqlDatabase& db)
{
    db.transaction();
    QSqlQuery cad(db), emp(db), reg(db), ul(db), just(db), tcad(db);
    cad.prepare(
        QStringLiteral("insert into infcadc (anopesq, empresa, sede, dvcnpj, razao, sglufempalt, nmunempalt, "
                       "sglufucalt, nmunucalt) values ('2023', ?, '0001', '81', 'INDUSTRIA DE TESTE LTDA', "
                       "'SP', 'São Paulo', 'RJ', 'Rio de Janeiro')"));
    emp.prepare(
        QStringLiteral("insert into infempc (anopesq, empresa, v0098, v0105) values ('2023', ?, 'F', 'T')"));
    reg.prepare(QStringLiteral("insert into infregc (anopesq, empresa) values ('2023', ?)"));
    ul.prepare(
        QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, nomlogulalt, sglufulalt, "
                       "nmunulalt, desc_log, obsul) values ('2023', ?, ?, '00', 'RUA DO OUVIDOR', 'RJ', "
                       "'Rio de Janeiro', 'Rua', 'observação da unidade')"));
    just.prepare(QStringLiteral(
        "insert into infjustul (anopesq, empresa, coderro, ulalt, justerro) values ('2023', ?, "
        "'150', ?, 'justificativa da unidade')"));
    tcad.prepare(QStringLiteral("insert into t_cadul (empresa, ul, dvul, tipoul) values (?, ?, '00', '1')"));
    for (int e = 0; e < kEmpresas; ++e) {
        // Company 0 is kEmpresa; the others get zero-padded roots from 20000001 to 20000199.
        const QString raiz
            = e == 0 ? kEmpresa : QStringLiteral("%1").arg(20000000 + e, 8, 10, QLatin1Char('0'));
        executa(cad, { raiz });
        executa(emp, { raiz });
        executa(reg, { raiz });
        const int unidades = e == 0 ? kUnidades : 5;
        for (int u = 0; u < unidades; ++u) {
            // Unit numbers start at 0002: kEmpresa's run from 0002 to 1001, the other companies'
            // from 0002 to 0006.
            const QString numero = QStringLiteral("%1").arg(u + 2, 4, 10, QLatin1Char('0'));
            executa(ul, { raiz, numero });
            executa(tcad, { raiz, numero });
            // Taking u = 0, 10, 20, ... gives kEmpresa 100 justifications and every other company
            // one.
            if (u % 10 == 0)
                executa(just, { raiz, numero });
        }
    }
    db.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir, destino, trabalho;
    vex::InteracaoGravada ui;
    if (!bancada::instala(dir.path(), false, ui))
        return 1;
    {
        QSqlDatabase db = vex::abreConexao(vex::arquivoBanco(dir.path()), QStringLiteral("carga"), false);
        preenche(db);
    }
    vex::fechaConexao(QStringLiteral("carga"));

    vex::RegisterSysId(vex::vexcom::IdPrograma);
    vex::PrincipalMemoria principal;
    vex::TdmForm dm(principal, ui);
    if (!dm.cria(dir.path())) {
        std::fprintf(stderr, "data module: %s\n", qPrintable(dm.erroCriacao()));
        return 1;
    }
    QSqlDatabase db = dm.dbVexCom();
    // These are the tables of the backup set's steps; both baselines work on this same list.
    const vex::ConjuntoCopia conjunto = vex::conjuntoVexCom(db);
    QStringList tabelas;
    for (const vex::PassoCopia& p : conjunto.passos)
        tabelas << p.tabela;

    QList<double> copias, empacotamentos, preparos, restauracoes, basesRestauracao;
    QString arquivo;
    for (int r = 0; r < kRodadas; ++r) {
        // Backup baselines: staging and JSON, then packing the 21 files.
        const QString pasta = QDir(trabalho.path()).filePath(QString::number(r));
        QDir().mkpath(pasta);
        QElapsedTimer t;
        t.start();
        // Baseline staging for each table: export kEmpresa's rows to a prefixed .dat file, attach
        // that file to the connection and write its JSON. The attachment lasts only for this
        // iteration.
        for (const QString& tb : tabelas) {
            vex::exportaTabelaDasEmpresas(db, tb, pasta, vex::PrefixoCopia + tb, { kEmpresa });
            vex::TabelaAnexada anexo(
                db, QDir(pasta).filePath(vex::PrefixoCopia + tb + QStringLiteral(".dat")));
            vex::gravaJson(db, vex::PrefixoCopia + tb, pasta);
        }
        const double preparo = segundos(t);
        t.restart();
        {
            vex::TZLBArchive a;
            a.CreateArchive(QDir(pasta).filePath(QStringLiteral("base.dat")));
            // One archive entry differs from its staged file's name only in letter case, so that
            // entry is packed from the staged file's own name.
            for (const QString& e : conjunto.entradasArquivo())
                a.AddFile(QDir(pasta).filePath(e.compare(QStringLiteral("BkpRstInfcadC.idx")) == 0
                        ? QStringLiteral("BkpRstInfCadC.idx")
                        : e));
        }
        empacotamentos << segundos(t);
        // This is the second backup baseline: staging plus packing, against which the full backup
        // is also compared.
        preparos << preparo + empacotamentos.last();

        // The backup.
        ui.limpa();
        ui.respondePasta(destino.path());
        ui.respondeBotao(vex::BotaoSim);
        t.restart();
        vex::TBackup_VEXCOM copia(dm, ui);
        copia.Empresas = QStringList { kEmpresa };
        if (!copia.Executa()) {
            std::fprintf(stderr, "backup falhou: %s\n", qPrintable(ui.mensagens().join('\n')));
            return 1;
        }
        copias << segundos(t);
        // Both the restore baseline and the restore below read this archive.
        arquivo = copia.Arquivo();

        // Restore baseline: extraction and INSERT ... SELECT in one transaction.
        const QString extraido = QDir(trabalho.path()).filePath(QStringLiteral("x%1").arg(r));
        t.restart();
        {
            vex::TZLBArchive a;
            a.OpenArchive(arquivo);
            a.ExtractAll(extraido);
            // The attachments stay alive until the transaction ends, so each INSERT ... SELECT can
            // read its prefixed table.
            std::vector<std::unique_ptr<vex::TabelaAnexada>> anexos;
            for (const QString& tb : tabelas)
                anexos.push_back(std::make_unique<vex::TabelaAnexada>(
                    db, QDir(extraido).filePath(vex::PrefixoCopia + tb + QStringLiteral(".dat"))));
            vex::Transacao tr(db);
            for (const QString& tb : tabelas) {
                QSqlQuery q(db);
                // Replaces kEmpresa's rows: delete them first, then copy them in from the attached
                // table that has the copy prefix.
                q.exec(QStringLiteral("delete from %1 where empresa = '%2'").arg(tb, kEmpresa));
                q.exec(QStringLiteral("insert into %1 select * from %2%1 where empresa = '%3'")
                           .arg(tb, vex::PrefixoCopia, kEmpresa));
            }
            tr.confirma();
        }
        basesRestauracao << segundos(t);

        // The restore, answering Yes to the replace question.
        ui.limpa();
        t.restart();
        {
            vex::TRestore_VEXCOM restauracao(dm, ui);
            if (!restauracao.Prepara(arquivo)) {
                std::fprintf(stderr, "restore falhou: %s\n", qPrintable(ui.mensagens().join('\n')));
                return 1;
            }
            restauracao.Empresas = QStringList { kEmpresa };
            // The Yes is queued after Prepara, for the replace question that Executa asks because
            // kEmpresa already has a questionnaire.
            ui.respondeBotao(vex::BotaoSim);
            if (!restauracao.Executa()) {
                std::fprintf(stderr, "restore falhou: %s\n", qPrintable(ui.mensagens().join('\n')));
                return 1;
            }
        }
        restauracoes << segundos(t);
    }

    // With three rounds, mediana returns the middle value after sorting (index 1).
    const double c = mediana(copias), e = mediana(empacotamentos), p = mediana(preparos);
    const double rr = mediana(restauracoes), br = mediana(basesRestauracao);
    // A ratio above its target means the backup or restore takes more than twice or three times as
    // long as its baseline.
    std::printf("backup:  %.3f s; TZLBArchive of the 21 files %.3f s (ratio %.2f, target <= 2); "
                "staging + packing %.3f s (ratio %.2f)\n",
        c, e, c / e, p, c / p);
    std::printf("restore: %.3f s; extraction + INSERT ... SELECT %.3f s (ratio %.2f, target <= 3)\n", rr, br,
        rr / br);
    return 0;
}
