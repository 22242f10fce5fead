// The built vexctl: record, transmit and receipt end to end, and a recording
// killed at each of its progress steps in turn, which must never leave an
// unverified file under the package's name nor a damaged store.
#include "LeituraPacote.h"
#include "support/QuestionarioLimpo.h"
#include "support/Suporte.h"
#include "support/Vexctl.h"

#include "core/common/db/Conexao.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vextest;

namespace
{

const QString kRaiz = QStringLiteral("11222333");
const QString kPacote = QStringLiteral("RJVEXXX2300-11222333000181.pck");

// Returns an empty array when the file cannot be opened, so a missing package compares equal to an
// empty one; the kill test asserts the first package is non-empty for that reason.
QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class VexctlGravacao : public ::testing::Test
{
protected:
    // Each test gets fresh temporary folders. The install must exit with 0 before two clean
    // questionnaires go in. The second one uses another root, so record has to select kRaiz among
    // several companies.
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(programaVexctl()).isExecutable()) << qPrintable(programaVexctl());
        ASSERT_TRUE(m_dir.isValid() && m_destino.isValid() && m_leitura.isValid());
        ASSERT_EQ(rodaVexctl({ "install", "--dir", m_dir.path(), "--company" }).codigo, 0);
        {
            // The handle lives only in this block, so no copy of it outlives the block when
            // fechaConexao closes the same connection name.
            QSqlDatabase db = vex::abreConexao(banco(), QStringLiteral("e2e"), false);
            QString erro;
            ASSERT_TRUE(insereQuestionarioLimpo(db, kRaiz, QStringLiteral("81"), &erro)) << qPrintable(erro);
            ASSERT_TRUE(insereQuestionarioLimpo(db, QStringLiteral("11444777"), QStringLiteral("61"), &erro));
        }
        vex::fechaConexao(QStringLiteral("e2e"));
    }
    QString banco() const { return m_dir.filePath("db/vex.db"); }
    QString pacote() const { return QDir(m_destino.path()).filePath(kPacote); }
    // Extra flags go after the fixed record arguments. Every package for kRaiz lands in m_destino
    // under kPacote.
    QStringList grava(const QStringList& extra = {}) const
    {
        return QStringList { "record", "--dir", m_dir.path(), kRaiz, "--to", m_destino.path() } + extra;
    }
    // coalesce maps a NULL retifica to an empty string, so a record never rectified reads "".
    // EXPECT_TRUE is used instead of ASSERT_TRUE because gtest's ASSERT macros need a void
    // function.
    QString retifica()
    {
        QString r;
        {
            QSqlDatabase db = vex::abreConexao(banco(), QStringLiteral("e2e"), false);
            QSqlQuery q(db);
            EXPECT_TRUE(
                q.exec("select coalesce(retifica, '') from infcadc where empresa = '11222333'") && q.next());
            r = q.value(0).toString();
        }
        vex::fechaConexao(QStringLiteral("e2e"));
        return r;
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_destino;
    QTemporaryDir m_leitura;
};

} // namespace

TEST_F(VexctlGravacao, RecordImprimeAsMensagensEOCaminho)
{
    // On success, stdout carries only the package path and a newline; the notices are checked on
    // stderr.
    const ExecucaoVexctl r1 = rodaVexctl(grava());
    ASSERT_EQ(r1.codigo, 0) << qPrintable(r1.erros);
    EXPECT_EQ(r1.saida, pacote() + "\n");
    EXPECT_TRUE(r1.erros.contains("[Aviso!] Questionário 11222333, gravado com sucesso!"))
        << qPrintable(r1.erros);
    EXPECT_TRUE(r1.erros.contains("Atenção!! Pacote gerado: " + pacote())) << qPrintable(r1.erros);
    EXPECT_TRUE(lePacote(pacote(), m_leitura.path()).trailerOk);

    // Again: rectification "No" without --rectify, overwrite refused by --nao.
    const ExecucaoVexctl r2 = rodaVexctl(grava({ "--nao" }));
    // When the overwrite is refused, the exit code is 1, nothing goes to stdout and the store's
    // retifica stays empty.
    EXPECT_EQ(r2.codigo, 1);
    EXPECT_EQ(r2.saida, QString());
    EXPECT_TRUE(r2.erros.contains("[Confirmação!] Questionário já gravado. É uma retificação? \n  -> Não"))
        << qPrintable(r2.erros);
    EXPECT_TRUE(r2.erros.contains("[Confirmação!] Já existe um arquivo gravado com o nome: " + pacote()));
    EXPECT_TRUE(
        r2.erros.contains("[Erro!] Não foi possível efetuar a gravação do questionário do CNPJ 11222333"));
    EXPECT_EQ(retifica(), "");

    // Accepting with --rectify sets retifica to 1 both in the store and in the GInfCadc.dat inside
    // the new package.
    const ExecucaoVexctl r3 = rodaVexctl(grava({ "--rectify", "--sim" }));
    ASSERT_EQ(r3.codigo, 0) << qPrintable(r3.erros);
    EXPECT_TRUE(r3.erros.contains("É uma retificação? \n  -> Sim")) << qPrintable(r3.erros);
    EXPECT_EQ(retifica(), "1");
    const PacoteLido p = lePacote(pacote(), m_leitura.path());
    EXPECT_EQ(consultaSqlite(QDir(p.pasta).filePath("GInfCadc.dat"), "select retifica from GINFCADC"), "1");

    // A well-formed root that is not in the store gives 1. A missing --to or a three-digit root
    // gives 2.
    EXPECT_EQ(
        rodaVexctl({ "record", "--dir", m_dir.path(), "99999999", "--to", m_destino.path() }).codigo, 1);
    EXPECT_EQ(rodaVexctl({ "record", "--dir", m_dir.path(), kRaiz }).codigo, 2);
    EXPECT_EQ(rodaVexctl({ "record", "--dir", m_dir.path(), "123", "--to", m_destino.path() }).codigo, 2);
}

TEST_F(VexctlGravacao, TransmitEReceiptIniciamOTransmissor)
{
    const QString d = m_dir.path();
    // This is the path the error must name before any transmitter exists, with native separators.
    // The package name contains a space so argument passing is exercised.
    const QString semTransmissor = QDir::toNativeSeparators(QDir(d).filePath("Sendora.Transmissor.exe"));
    QFile pck(QDir(m_destino.path()).filePath("com espaço.pck"));
    ASSERT_TRUE(pck.open(QIODevice::WriteOnly));
    pck.close();

    const ExecucaoVexctl falta = rodaVexctl({ "transmit", "--dir", d, pck.fileName(), "--sim" });
    EXPECT_EQ(falta.codigo, 1);
    EXPECT_TRUE(falta.erros.contains(
        "[Erro!] Não foi possível iniciar o transmissor: " + semTransmissor + ": arquivo não encontrado"))
        << qPrintable(falta.erros);

    // The transmitter is installed under a name that differs in case from the one in the error.
    // The following runs still expect it to be found.
    ASSERT_FALSE(instalaTransmissor(d, "sendora.transmissor.EXE").isEmpty());
    const ExecucaoVexctl recusada = rodaVexctl({ "transmit", "--dir", d, pck.fileName(), "--nao" });
    EXPECT_EQ(recusada.codigo, 1);
    EXPECT_TRUE(
        recusada.erros.contains("[Confirmação!] Ciente de que as informações preenchidas no questionário do "
                                "KORV são verdadeiras e que, no "
                                "caso de declaração falsa, estarei sujeito às sanções previstas em lei."))
        << qPrintable(recusada.erros);

    const ExecucaoVexctl aceita = rodaVexctl({ "transmit", "--dir", d, pck.fileName(), "--sim" });
    EXPECT_EQ(aceita.codigo, 0) << qPrintable(aceita.erros);
    EXPECT_EQ(
        chamadasTransmissor(d, 1), (QList<QStringList> { { QDir::toNativeSeparators(pck.fileName()) } }));

    // Call records from the transmit run are removed, so the receipt check sees only the receipt's
    // own call.
    for (const QString& f : QDir(d).entryList({ "chamada-*" }))
        QFile::remove(QDir(d).filePath(f));
    // The formatted CNPJ reaches the transmitter as 14 digits. The default request is VEXXX with
    // C; --product at 143 switches to PRDXX with X.
    EXPECT_EQ(rodaVexctl({ "receipt", "--dir", d, "11.222.333/0001-81" }).codigo, 0);
    EXPECT_EQ(
        chamadasTransmissor(d, 1), (QList<QStringList> { { "-c", "2023", "11222333000181", "VEXXX", "C" } }));
    // The product program's request.
    for (const QString& f : QDir(d).entryList({ "chamada-*" }))
        QFile::remove(QDir(d).filePath(f));
    EXPECT_EQ(rodaVexctl({ "receipt", "--dir", d, "11.222.333/0001-81", "--product" }).codigo, 0);
    EXPECT_EQ(
        chamadasTransmissor(d, 1), (QList<QStringList> { { "-c", "2023", "11222333000181", "PRDXX", "X" } }));
    // Three rejections: ten digits is too short, the 0000 branch suffix is refused, and the last
    // digit is changed from 81 to 82 to break the check digits.
    const struct {
        const char *cnpj, *mensagem;
    } recusas[] = {
        { "1122233300", "[Erro!] CNPJ Incompleto." },
        { "11222333000081", "[Erro!] Sufixo inválido." },
        { "11222333000182", "[Erro!] CNPJ Inválido." },
    };
    for (const auto& c : recusas) {
        const ExecucaoVexctl r = rodaVexctl({ "receipt", "--dir", d, c.cnpj });
        EXPECT_EQ(r.codigo, 1) << c.cnpj;
        EXPECT_TRUE(r.erros.contains(QString::fromUtf8(c.mensagem))) << qPrintable(r.erros);
    }
    // With no CNPJ at all the exit code is 2, not 1.
    EXPECT_EQ(rodaVexctl({ "receipt", "--dir", d }).codigo, 2);
}

// Killed at progress step k (k = 1, 2, ... until a run ends by itself):
// under the package's name the destination holds the previous package byte
// for byte or a complete new one, and the store passes its integrity check.
// The next run succeeds and leaves no leftovers.
TEST_F(VexctlGravacao, MortoEmCadaPassoNaoEstragaNada)
{
    // A first complete package is needed so every killed run has a previous file to compare
    // against byte for byte.
    ASSERT_EQ(rodaVexctl(grava()).codigo, 0);
    QByteArray anterior = conteudo(pacote());
    ASSERT_FALSE(anterior.isEmpty());
    int passo = 1;
    for (;; ++passo) {
        SCOPED_TRACE(passo);
        // mataVexctlNaLinha returns false once a run finishes before reaching step passo, which
        // ends the loop.
        if (!mataVexctlNaLinha(grava({ "--progresso", "--sim" }), passo, LinhasContadas::Progresso))
            break;
        const QByteArray agora = conteudo(pacote());
        // The content changes only when the kill came after the new package took the name. Then it
        // must be whole, and anterior moves forward so later steps compare against it.
        if (agora != anterior) {
            EXPECT_TRUE(lePacote(pacote(), m_leitura.path()).trailerOk)
                << "pacote incompleto no passo " << passo;
            anterior = agora;
        }
        EXPECT_EQ(consultaSqlite(banco(), "pragma integrity_check"), "ok");
        // The limit of 500 stops a run that never ends by itself from looping forever.
        ASSERT_LT(passo, 500);
    }
    // More than ten steps shows the kills landed at many points, not just at the start.
    EXPECT_GT(passo, 10);

    const ExecucaoVexctl fim = rodaVexctl(grava({ "--sim" }));
    ASSERT_EQ(fim.codigo, 0) << qPrintable(fim.erros);
    EXPECT_TRUE(lePacote(pacote(), m_leitura.path()).trailerOk);
    // Hidden is included so dot-named temporary files also count as leftovers; only kPacote may
    // remain.
    const QStringList destino = QDir(m_destino.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(destino, QStringList { kPacote }) << qPrintable(destino.join(QLatin1Char(' ')));
    // After a clean run the db folder must hold no file or folder matching G* or g*.
    EXPECT_EQ(QDir(m_dir.filePath("db"))
                  .entryList({ "G*", "g*" }, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}
