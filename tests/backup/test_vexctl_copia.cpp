// The built vexctl: backup, restore and import-previous end to end, and
// backups and restores killed at each of their progress steps in turn, which
// must leave the company whole (restored or untouched), the store sound and,
// under the archive's name, the old archive or a complete new one.
#include "support/QuestionarioLimpo.h"
#include "support/Suporte.h"
#include "support/Vexctl.h"

#include "core/common/archive/TZLBArchive.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"

#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vextest;

namespace
{

// Each test backs up this company; the other questionnaire set up in SetUp is never backed up.
const QString kRaiz = QStringLiteral("11222333");
// The archive name the backup must write. The test compares it with the last output line and with
// the only file left in the destination.
const QString kArquivo = QStringLiteral("BkpVEXInfC23_11222333.dat");

// Reads the whole file, or returns empty bytes when it cannot be opened, so a missing archive
// reads as empty.
QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the sqlite3 shell's integrity_check on the database, which prints "ok" when the file is
// sound. If sqlite3 cannot start, the output is empty and the comparison fails.
QString integridade(const QString& banco)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), { banco, QStringLiteral("pragma integrity_check") });
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// An archive counts as complete when it opens and holds exactly 21 entries. A VexErro thrown while
// opening counts as incomplete rather than aborting the test.
bool arquivoCompleto(const QString& arquivo)
{
    try {
        vex::TZLBArchive a;
        return a.OpenArchive(arquivo) && a.Count() == 21;
    } catch (const vex::VexErro&) {
        return false;
    }
}

class VexctlCopia : public ::testing::Test
{
protected:
    // Each test starts from a fresh install with two clean questionnaires, plus one unit for kRaiz
    // in both inful and t_cadul.
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(programaVexctl()).isExecutable()) << qPrintable(programaVexctl());
        ASSERT_TRUE(m_dir.isValid() && m_destino.isValid());
        ASSERT_EQ(rodaVexctl({ "install", "--dir", m_dir.path(), "--company" }).codigo, 0);
        sql([](QSqlDatabase& db) {
            QString erro;
            ASSERT_TRUE(insereQuestionarioLimpo(db, kRaiz, QStringLiteral("81"), &erro)) << qPrintable(erro);
            ASSERT_TRUE(insereQuestionarioLimpo(db, QStringLiteral("11444777"), QStringLiteral("61"), &erro));
            QSqlQuery q(db);
            ASSERT_TRUE(
                q.exec("insert into inful (anopesq, empresa, ulalt, dvulalt) values ('2023', '11222333', "
                       "'0002', '42')"));
            ASSERT_TRUE(q.exec(
                "insert into t_cadul (empresa, ul, dvul, tipoul) values ('11222333', '0002', '42', '1')"));
        });
    }
    QString banco() const { return m_dir.filePath("db/vex.db"); }
    QString arquivo() const { return QDir(m_destino.path()).filePath(kArquivo); }
    // The inner block destroys db before fechaConexao, so no QSqlDatabase handle is alive when the
    // "e2e" connection is closed.
    template <typename F> void sql(F f)
    {
        {
            QSqlDatabase db = vex::abreConexao(banco(), QStringLiteral("e2e"), false);
            f(db);
        }
        vex::fechaConexao(QStringLiteral("e2e"));
    }
    void executa(const QString& s)
    {
        sql([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(s)) << qPrintable(s);
        });
    }
    // The company's rows in every table of the set, as text.
    QStringList linhas()
    {
        QStringList r;
        sql([&](QSqlDatabase& db) {
            // Ordering by rowid makes two snapshots equal only when both the rows and their order
            // match.
            for (const char* t :
                { "INFCADC", "INFEMPC", "INFREGC", "INFUL", "INFJUST", "INFJUSTUL", "T_CADUL" }) {
                QSqlQuery q(db);
                EXPECT_TRUE(
                    q.exec(QStringLiteral("select * from %1 where empresa = '11222333' order by rowid")
                               .arg(QLatin1String(t))));
                while (q.next()) {
                    QStringList c;
                    for (int i = 0; i < q.record().count(); ++i)
                        c << q.value(i).toString();
                    r << QLatin1String(t) + QLatin1Char(':') + c.join('|');
                }
            }
        });
        return r;
    }
    // Command lines for vexctl. extra appends flags such as --sim, --nao or --progresso after the
    // fixed arguments.
    QStringList copia(const QStringList& extra = {}) const
    {
        return QStringList { "backup", "--dir", m_dir.path(), kRaiz, "--to", m_destino.path() } + extra;
    }
    QStringList restaura(const QStringList& extra = {}) const
    {
        return QStringList { "restore", "--dir", m_dir.path(), arquivo() } + extra;
    }

    // Runs args and kills the process at its passo-th progress line; false
    // when it ended by itself before that.
    QTemporaryDir m_dir;
    QTemporaryDir m_destino;
};

} // namespace

// The backup prints the archive path last. A restore answered --nao exits with 1, and one answered
// --sim exits with 0 and prints the root. Importing this year's archive as the previous year's
// exits with 1, and a command missing its required argument exits with 2.
TEST_F(VexctlCopia, BackupRestoreEImportacao)
{
    const ExecucaoVexctl b = rodaVexctl(copia());
    ASSERT_EQ(b.codigo, 0) << qPrintable(b.erros);
    EXPECT_EQ(b.saida.split('\n', Qt::SkipEmptyParts).last(), arquivo());
    EXPECT_TRUE(b.erros.contains("Copia de segurança concluída com sucesso.")) << qPrintable(b.erros);

    // Changes the company first, so the restore has something to undo.
    executa("update infcadc set razao = 'MUDOU' where empresa = '11222333'");
    const ExecucaoVexctl nao = rodaVexctl(restaura({ "--nao" }));
    EXPECT_EQ(nao.codigo, 1);
    EXPECT_TRUE(nao.erros.contains("Nenhuma cópia de segurança foi restaurada.")) << qPrintable(nao.erros);
    const ExecucaoVexctl sim = rodaVexctl(restaura({ "--sim" }));
    ASSERT_EQ(sim.codigo, 0) << qPrintable(sim.erros);
    EXPECT_EQ(sim.saida, kRaiz + "\n");

    // This year's backup is not last year's.
    const ExecucaoVexctl imp
        = rodaVexctl({ "import-previous", "--dir", m_dir.path(), arquivo(), "--company", kRaiz, "--sim" });
    EXPECT_EQ(imp.codigo, 1);
    EXPECT_TRUE(imp.erros.contains("Ano da pesquisa contida no arquivo inválido.")) << qPrintable(imp.erros);

    for (const QStringList& errado : { QStringList { "backup", "--dir", m_dir.path(), kRaiz },
             QStringList { "restore", "--dir", m_dir.path() },
             QStringList { "import-previous", "--dir", m_dir.path(), arquivo() } })
        EXPECT_EQ(rodaVexctl(errado).codigo, 2) << qPrintable(errado.join(' '));
}

TEST_F(VexctlCopia, RestauracaoMortaEmCadaPassoDeixaAEmpresaInteira)
{
    ASSERT_EQ(rodaVexctl(copia()).codigo, 0);
    ASSERT_EQ(rodaVexctl(restaura({ "--sim" })).codigo, 0);
    const QStringList restaurada = linhas();
    executa("update infcadc set razao = 'MUDOU' where empresa = '11222333'");
    const QStringList intocada = linhas();
    // Makes sure the two accepted states can be told apart; otherwise the check in the loop would
    // prove nothing.
    ASSERT_NE(restaurada, intocada);

    int passo = 1;
    for (; mataVexctlNaLinha(restaura({ "--progresso", "--sim" }), passo, LinhasContadas::Progresso);
         ++passo) {
        SCOPED_TRACE(passo);
        const QStringList agora = linhas();
        EXPECT_TRUE(agora == restaurada || agora == intocada);
        EXPECT_EQ(integridade(banco()), "ok");
        // Redoes the change after every kill, so the next run again has something to restore, even
        // when the killed run had already committed.
        executa("update infcadc set razao = 'MUDOU' where empresa = '11222333'");
        // Stops the loop if vexctl never ends by itself.
        ASSERT_LT(passo, 100);
    }
    // The run that finished was at least the seventh, so the restore had six or more progress
    // lines to be killed at.
    EXPECT_GE(passo, 7);
    EXPECT_EQ(linhas(), restaurada);
}

// Kills the backup at each progress line in turn. The file under kArquivo must stay byte-identical
// to the previous one or be a complete new archive, and no other file may remain.
TEST_F(VexctlCopia, BackupMortoEmCadaPassoDeixaOArquivoAntigoOuONovo)
{
    ASSERT_EQ(rodaVexctl(copia()).codigo, 0);
    QByteArray anterior = conteudo(arquivo());
    int passo = 1;
    for (int razao = 0;
         mataVexctlNaLinha(copia({ "--progresso", "--sim" }), passo, LinhasContadas::Progresso); ++passo) {
        SCOPED_TRACE(passo);
        const QByteArray agora = conteudo(arquivo());
        // Changed bytes mean the killed run had already replaced the archive, so it must be
        // complete. anterior then tracks the newest archive.
        if (agora != anterior) {
            EXPECT_TRUE(arquivoCompleto(arquivo()));
            anterior = agora;
        }
        // A new razao each round (R1, R2, …) gives every backup different content, so a replaced
        // archive always shows as changed bytes.
        executa(QStringLiteral("update infcadc set razao = 'R%1' where empresa = '11222333'").arg(++razao));
        ASSERT_LT(passo, 100);
    }
    EXPECT_GE(passo, 10);
    EXPECT_TRUE(arquivoCompleto(arquivo()));
    // Hidden files are listed too, so any temporary or partial file left by a killed backup would
    // fail the check.
    EXPECT_EQ(QDir(m_destino.path()).entryList(QDir::Files | QDir::Hidden), QStringList { kArquivo });
}
