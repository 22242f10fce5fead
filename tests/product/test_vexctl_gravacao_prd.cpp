// The built vexctl's prd-record end to end: the package's path as the last
// line, the package read back by the independent reader, and a recording
// killed at each of its progress steps in turn, which must never leave an
// unverified file under the package's name, and after which the next
// recording starts clean.
#include "QuestionarioProduto.h"
#include "entrega/LeituraPacote.h"
#include "support/Vexctl.h"

#include "core/common/db/Conexao.h"

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace vextest;

namespace
{

const QString kPacote = QStringLiteral("SPPRDXX2300-11222333000181.pck");

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class VexctlGravacaoPrd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(programaVexctl()).isExecutable()) << qPrintable(programaVexctl());
        ASSERT_TRUE(m_dir.isValid() && m_destino.isValid() && m_leitura.isValid());
        ASSERT_EQ(rodaVexctl({ "install", "--dir", m_dir.path() }).codigo, 0);
        {
            QSqlDatabase db = vex::abreConexao(banco(), QStringLiteral("e2e"), false);
            for (const QString& s : SqlQuestionarioLimpo())
                ASSERT_TRUE(QSqlQuery(db).exec(s)) << s.toStdString();
        }
        vex::fechaConexao(QStringLiteral("e2e"));
        // Checked and closed as the program does: no error mark left.
        ASSERT_EQ(rodaVexctl({ "prd-check", "--dir", m_dir.path(), kRaiz }).codigo, 0);
    }
    QString banco() const { return m_dir.filePath("db/vex.db"); }
    QString pacote() const { return QDir(m_destino.path()).filePath(kPacote); }
    QStringList grava(const QStringList& extra = {}) const
    {
        return QStringList { "prd-record", "--dir", m_dir.path(), kRaiz, "--to", m_destino.path() } + extra;
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_destino;
    QTemporaryDir m_leitura;
};

} // namespace

TEST_F(VexctlGravacaoPrd, PrdRecordPrintsTheMessagesAndThePath)
{
    const ExecucaoVexctl r = rodaVexctl(grava());
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    EXPECT_EQ(r.saida, pacote() + "\n");
    EXPECT_TRUE(r.erros.contains("[Aviso!] Questionário 11222333, gravado com sucesso!"))
        << qPrintable(r.erros);
    EXPECT_TRUE(r.erros.contains("Deseja imprimir o recibo de envio de questionário ?"))
        << qPrintable(r.erros);
    const PacoteLido p = lePacote(pacote(), m_leitura.path());
    EXPECT_TRUE(p.trailerOk);
    EXPECT_TRUE(p.header.contains("TOTALDEULS=1"));

    // Again: the rectification question, answered by --rectify.
    const ExecucaoVexctl r2 = rodaVexctl(grava({ "--rectify", "--sim" }));
    ASSERT_EQ(r2.codigo, 0) << qPrintable(r2.erros);
    EXPECT_TRUE(r2.erros.contains("Questionário já gravado. É uma retificação? \n  -> Sim"))
        << qPrintable(r2.erros);
    EXPECT_EQ(consultaSqlite(banco(), "select retifica from infcademp"), "1");

    // An unknown company, a company with errors.
    EXPECT_EQ(
        rodaVexctl({ "prd-record", "--dir", m_dir.path(), "99999999", "--to", m_destino.path() }).codigo, 1);
    EXPECT_EQ(consultaSqlite(banco(), "update infecoul set totvendano = 1; select changes()"), "1");
    const ExecucaoVexctl r3 = rodaVexctl(grava({ "--sim" }));
    EXPECT_EQ(r3.codigo, 1);
    EXPECT_TRUE(r3.erros.contains("Existem pendências para o Cnpj selecionado: 11222333."))
        << qPrintable(r3.erros);
    EXPECT_EQ(r3.saida, "");
}

// Killed at progress step k (k = 1, 2, ... until a run ends by itself):
// under the package's name the destination holds the previous package byte
// for byte or a complete new one, and the store passes its integrity check.
// The next run succeeds and leaves no leftovers.
TEST_F(VexctlGravacaoPrd, KilledAtEveryStepSpoilsNothing)
{
    ASSERT_EQ(rodaVexctl(grava()).codigo, 0);
    QByteArray anterior = conteudo(pacote());
    ASSERT_FALSE(anterior.isEmpty());
    int passo = 1;
    for (;; ++passo) {
        SCOPED_TRACE(passo);
        if (!mataVexctlNaLinha(grava({ "--progresso", "--sim" }), passo, LinhasContadas::Progresso))
            break;
        const QByteArray agora = conteudo(pacote());
        if (agora != anterior) {
            EXPECT_TRUE(lePacote(pacote(), m_leitura.path()).trailerOk)
                << "pacote incompleto no passo " << passo;
            anterior = agora;
        }
        EXPECT_EQ(consultaSqlite(banco(), "pragma integrity_check"), "ok");
        ASSERT_LT(passo, 500);
    }
    EXPECT_GT(passo, 10);

    const ExecucaoVexctl fim = rodaVexctl(grava({ "--sim" }));
    ASSERT_EQ(fim.codigo, 0) << qPrintable(fim.erros);
    EXPECT_TRUE(lePacote(pacote(), m_leitura.path()).trailerOk);
    const QStringList destino = QDir(m_destino.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(destino, QStringList { kPacote }) << qPrintable(destino.join(QLatin1Char(' ')));
    EXPECT_EQ(QDir(m_dir.filePath("db"))
                  .entryList({ "G*", "g*" }, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}
