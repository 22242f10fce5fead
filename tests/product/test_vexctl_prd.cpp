// The built vexctl over sample product questionnaires written by SQL:
// prd-check prints the lists written by hand in golden/ (or "Nenhum Erro
// Encontrado!") and closes each questionnaire with its MARCAERRO.
#include "QuestionarioProduto.h"
#include "support/Suporte.h"
#include "support/Vexctl.h"

#include "core/common/db/Conexao.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace vextest;

namespace
{

// Reads an expected output from the source tree's golden folder. A failed open is only an EXPECT,
// so the test goes on and compares against an empty string, and the failure message names the
// file.
QString golden(const QString& nome)
{
    QFile f(pastaFonte() + QStringLiteral("/tests/product/golden/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

// Every case reuses one installed store. It rewrites the questionnaire from the clean SQL plus the
// case's changes, runs prd-check in a separate process, compares the exit code and stdout, and
// then reads back the marker that the check leaves on the company row.
TEST(VexctlPrdCheck, SampleQuestionnairesMatchTheirGoldenLists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both surveys: the revenue rules read the company questionnaire's tables.
    ASSERT_EQ(rodaVexctl({ "install", "--dir", dir.path() }).codigo, 0);
    // One scenario: a trace name, UPDATE statements applied after the clean questionnaire, the
    // golden file for stdout, the expected exit code, and the expected MARCAERRO value ("" when
    // the column is null).
    struct Caso {
        const char* nome;
        QStringList alteracoes;
        const char* arquivo;
        int codigo;
        const char* marca;
    };
    const Caso casos[] = {
        { "clean", {}, "limpo.txt", 0, "" },
        { "company", { "update infcademp set site = null, sitcad = '02', datmes = '01', datano = '20a3'" },
            "empresa.txt", 1, "E" },
        { "lines",
            { "update infprodul set codprod = '9093.2100', unidmed = null, unidmedalt = 'outra', codncm = '  "
              "  .  .' "
              "where codprod = '1093.2100'" },
            "linhas.txt", 1, "E" },
    };
    // Each pass starts from the clean SQL again, so a case's changes don't leak into the next
    // case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        {
            // The inner block ends the QSqlDatabase handle before the connection is closed by name
            // at the block's end, so no handle outlives the connection.
            QSqlDatabase db = vex::abreConexao(dir.filePath("db/vex.db"), QStringLiteral("e2e"), false);
            for (const QString& s : SqlQuestionarioLimpo() + c.alteracoes)
                ASSERT_TRUE(QSqlQuery(db).exec(s)) << s.toStdString();
        }
        // Closing here leaves the store to the vexctl process that runs next.
        vex::fechaConexao(QStringLiteral("e2e"));
        const ExecucaoVexctl r = rodaVexctl({ "prd-check", "--dir", dir.path(), kRaiz });
        EXPECT_EQ(r.codigo, c.codigo) << r.erros.toStdString();
        // Exact comparison: spacing, line order and the trailing newline all count.
        EXPECT_EQ(r.saida, golden(QString::fromLatin1(c.arquivo)));
        {
            QSqlDatabase db = vex::abreConexao(dir.filePath("db/vex.db"), QStringLiteral("e2e"), false);
            QSqlQuery q(db);
            // coalesce turns a null MARCAERRO into "", which lets the clean case expect an empty
            // marker. ASSERT with next() stops this case if the company row is missing.
            ASSERT_TRUE(
                q.exec("select coalesce(marcaerro, ''), coalesce(nomemaq, '') from infcademp") && q.next());
            EXPECT_EQ(q.value(0).toString(), QString::fromLatin1(c.marca));
            // The check also fills nomemaq on every run, whether or not it finds errors.
            EXPECT_FALSE(q.value(1).toString().isEmpty());
        }
        vex::fechaConexao(QStringLiteral("e2e"));
    }
}

// Only the product survey is installed and no questionnaire is inserted. A seven-digit root (the
// others have eight) gets code 2; the well-formed kRaiz gets code 3, and stderr names it.
TEST(VexctlPrdCheck, UsageAndUnknownCompany)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(rodaVexctl({ "install", "--dir", dir.path(), "--product" }).codigo, 0);
    EXPECT_EQ(rodaVexctl({ "prd-check", "--dir", dir.path(), "1122233" }).codigo, 2);
    const ExecucaoVexctl r = rodaVexctl({ "prd-check", "--dir", dir.path(), kRaiz });
    EXPECT_EQ(r.codigo, 3);
    EXPECT_TRUE(r.erros.contains(kRaiz)) << r.erros.toStdString();
}
