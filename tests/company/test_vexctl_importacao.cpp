// vexctl import-csv end to end: its log and exit code, and runs killed after
// each stretch of log lines, which must leave every record whole or absent.
#include "ImportacaoCsvTeste.h"

#include "core/common/base/Cp1252.h"
#include "support/Vexctl.h"

#include <QDir>
#include <QFileInfo>

using vextest::digitos;

namespace
{

// Indent that starts the log's message lines. It is prefixed to every expected line.
const QString M = QStringLiteral("                             ");

class VexctlImportacao : public vextest::BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        // The tests run the real executable, so they stop at once if it is missing or cannot run.
        ASSERT_TRUE(QFileInfo(vextest::programaVexctl()).isExecutable());
        ASSERT_TRUE(m_pasta.ok());
        m_db = m_pasta.abre(QStringLiteral("teste"));
        m_linhas = std::make_unique<vextest::LinhasCsv>(m_db);
        m_arquivo = QDir(m_pasta.pasta()).filePath(QStringLiteral("questionarios.csv"));
    }
    void TearDown() override
    {
        // m_linhas was built on m_db, so it is released before the base class tears the database
        // down.
        m_linhas.reset();
        BancoTeste::TearDown();
    }

    void grava(const QStringList& linhas)
    {
        // Lines are joined with CRLF and encoded in CP-1252 before the file is written.
        vextest::LinhasCsv::grava(m_arquivo, vex::cp1252::codifica(linhas.join(QStringLiteral("\r\n"))));
    }
    QStringList importa() const { return { "import-csv", "--dir", m_pasta.pasta(), m_arquivo }; }

    vextest::PastaInstalada m_pasta;
    std::unique_ptr<vextest::LinhasCsv> m_linhas;
    QString m_arquivo;
};

// Gives an eight-digit company root. i from 0 to 7 gives 11111111 through 88888888, and each
// further group of eight adds i/8, so i=9 gives 22222222+1 = 22222223.
QString raiz(int i)
{
    return QStringLiteral("%1").arg(11111111 * (i % 8 + 1) + i / 8, 8, 10, QLatin1Char('0'));
}

} // namespace

TEST_F(VexctlImportacao, PrintsTheLogAndSaysWhetherEveryCompanyCameIn)
{
    // A 56-character name is truncated to 55 characters on import. The run still counts as a
    // success with restrictions, exit code 0.
    grava({ m_linhas->empresa(raiz(0), { { "RAZAO", QString(56, QLatin1Char('X')) } }),
        m_linhas->unidade(raiz(0), "0002") });
    const vextest::ExecucaoVexctl ok = vextest::rodaVexctl(importa());
    EXPECT_EQ(ok.codigo, 0) << qPrintable(ok.erros);
    const QStringList saida = ok.saida.split(QLatin1Char('\n'));
    // The CR of the truncation message is a line break of its own.
    EXPECT_TRUE(saida.contains(" - Valor truncado: " + QString(55, QLatin1Char('X'))));
    EXPECT_TRUE(saida.contains(M + "UL: 0002 gravado para a empresa: " + raiz(0)));
    EXPECT_EQ(saida.at(saida.size() - 2),
        M
            + "Todos os questionários foram importados, mas possuem restrições. Verifique nas mensagens "
              "acima.");

    // Again: the company is there now, so nothing of it is imported.
    const vextest::ExecucaoVexctl de_novo = vextest::rodaVexctl(importa());
    // The second run finds the company already present, imports nothing and exits 1.
    EXPECT_EQ(de_novo.codigo, 1);
    EXPECT_TRUE(de_novo.saida.endsWith(M
        + "Importação concluída. Nenhum questionário foi importado. Verifique as restrições nas mensagens "
          "acima\n"));

    // Leaving out the file exits 2, and a file that does not exist exits 1 with the structure
    // error on stderr.
    EXPECT_EQ(vextest::rodaVexctl({ "import-csv", "--dir", m_pasta.pasta() }).codigo, 2);
    const vextest::ExecucaoVexctl falta
        = vextest::rodaVexctl({ "import-csv", "--dir", m_pasta.pasta(), "nada.csv" });
    EXPECT_EQ(falta.codigo, 1);
    EXPECT_TRUE(falta.erros.contains("Arquivo com estrutura inválida!")) << qPrintable(falta.erros);
}

TEST_F(VexctlImportacao, KilledAnywhereLeavesEveryRecordWholeOrAbsent)
{
    QStringList linhas;
    const int empresas = 4;
    for (int i = 0; i < empresas; ++i)
        linhas << m_linhas->empresa(raiz(i)) << m_linhas->unidade(raiz(i), "0002")
               << m_linhas->unidade(raiz(i), "0003");
    grava(linhas);
    // A full run first counts its output lines, and later runs are killed at points spread across
    // that count.
    const int total = vextest::rodaVexctl(importa()).saida.count(QLatin1Char('\n'));
    ASSERT_GT(total, 1000);

    const int passos = 12;
    for (int n = 1; n <= passos; ++n) {
        // Twelve evenly spaced cut points: with total 1300, n=1 gives 100 and n=12 gives 1200.
        const int corte = total * n / (passos + 1);
        SCOPED_TRACE(corte);
        // Every imported table is emptied, so each killed run starts from nothing.
        for (const char* t : { "infcadc", "infempc", "infregc", "inful", "t_cadul" })
            sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        vextest::mataVexctlNaLinha(importa(), corte, vextest::LinhasContadas::Saida, true);

        for (int i = 0; i < empresas; ++i) {
            const QString r = raiz(i);
            const QString linhasEmpresa
                = valor(QStringLiteral("select (select count(*) from infcadc where empresa = '%1') "
                                       "|| (select count(*) from infempc where empresa = '%1') "
                                       "|| (select count(*) from infregc where empresa = '%1')")
                            .arg(r));
            // Each company has all three of its rows or none of them.
            EXPECT_TRUE(linhasEmpresa == "111" || linhasEmpresa == "000") << qPrintable(r + linhasEmpresa);
            for (const char* ul : { "0002", "0003" }) {
                const QString unidade = valor(QStringLiteral(
                    "select (select count(*) from inful where empresa = '%1' and ulalt = '%2') "
                    "|| (select count(*) from t_cadul where empresa = '%1' and ul = '%2')")
                                                  .arg(r, QLatin1String(ul)));
                // A unit has both of its rows or neither, and a unit that is present implies its
                // company came in whole.
                EXPECT_TRUE(unidade == "11" || unidade == "00") << qPrintable(r + ul + unidade);
                if (unidade == "11") {
                    EXPECT_EQ(linhasEmpresa, "111");
                }
            }
        }
        // After each kill, the database must also still pass SQLite's integrity check.
        EXPECT_EQ(valor(QStringLiteral("pragma integrity_check")), "ok");
    }
}
