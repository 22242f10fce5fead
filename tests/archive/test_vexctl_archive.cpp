// The built vexctl over archives and packages: outputs and exit codes
// (0 ok, 1 failure, 2 usage).
#include "Auxiliar.h"
#include "support/Vexctl.h"

#include "core/common/archive/TPacker.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace auxiliar;

namespace
{

using Execucao = vextest::ExecucaoVexctl;

// Each test gets a fresh temporary folder, and em turns a relative name into a path inside it.
// SetUp stops the test at once if the vexctl program that vextest::programaVexctl names is not an
// executable file, so a missing build is never counted as wrong output.
class VexctlArquivos : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    void SetUp() override
    {
        const QString programa = vextest::programaVexctl();
        ASSERT_TRUE(QFileInfo(programa).isExecutable()) << programa.toStdString();
    }
    static Execucao roda(const QStringList& args) { return vextest::rodaVexctl(args); }
    QString em(const QString& r) const { return tmp.filePath(r); }
};

} // namespace

TEST_F(VexctlArquivos, ArchiveAddListExtract)
{
    grava(em("a.txt"), texto(20));
    grava(em("b.bin"), aleatorio(500));
    const QString arq = em("bkp.dat");
    // Adding a name the archive already holds is refused with exit code 1, and the listing that
    // follows still counts only the two first entries.
    EXPECT_EQ(roda({ "archive", "add", arq, em("a.txt"), em("b.bin") }).codigo, 0);
    const Execucao dup = roda({ "archive", "add", arq, em("a.txt") });
    EXPECT_EQ(dup.codigo, 1);
    EXPECT_TRUE(dup.erros.contains("File already exists")) << dup.erros.toStdString();
    const Execucao lista = roda({ "archive", "list", arq });
    EXPECT_EQ(lista.codigo, 0);
    EXPECT_TRUE(lista.saida.contains("(2 entradas)"));
    // The 500 random bytes do not shrink, so that entry is stored raw and the listing marks it
    // "cru".
    EXPECT_TRUE(lista.saida.contains("cru")) << "the random file is stored raw";
    EXPECT_EQ(roda({ "archive", "extract", arq, "--to", em("out") }).codigo, 0);
    EXPECT_EQ(le(em("out/a.txt")), texto(20));
    EXPECT_EQ(le(em("out/b.bin")), aleatorio(500));
    // A trailing name picks one entry; "B.BIN" matches the stored "b.bin" regardless of case, so
    // only that file lands in "um".
    EXPECT_EQ(roda({ "archive", "extract", arq, "--to", em("um"), "B.BIN" }).codigo, 0);
    EXPECT_EQ(QDir(em("um")).entryList(QDir::Files), QStringList { "b.bin" });

    QByteArray b = le(arq);
    // Inverts every bit of byte 3, which lies in the data area at the start of the file, so the
    // listing must report corruption.
    b[3] = char(~b[3]);
    grava(em("ruim.dat"), b);
    const Execucao ruim = roda({ "archive", "list", em("ruim.dat") });
    EXPECT_EQ(ruim.codigo, 1);
    EXPECT_TRUE(ruim.erros.contains("The archive file appears to be corrupted"));
    // Each of these argument lists is expected to give exit code 2: a bare "archive", extract
    // without --to, and add with "--level 5".
    for (const QStringList& uso : { QStringList { "archive" }, QStringList { "archive", "extract", arq },
             QStringList { "archive", "add", arq, em("a.txt"), "--level", "5" } })
        EXPECT_EQ(roda(uso).codigo, 2) << uso.join(' ').toStdString();
    const Execucao semValor = roda({ "archive", "extract", arq, "--to" });
    EXPECT_EQ(semValor.codigo, 2);
    EXPECT_TRUE(semValor.erros.contains("a opção --to precisa de um valor")) << semValor.erros.toStdString();
}

TEST_F(VexctlArquivos, PackageListCheckExtract)
{
    grava(em("base/T.dat"), texto(30));
    grava(em("base/T.idx"), "CREATE TABLE T (A TEXT);\n");
    const QString pck = em("p.pck");
    {
        // The packer lives in its own block, so it is gone before vexctl reads p.pck.
        vex::TPacker p;
        p.setBaseDirectory(em("base"));
        p.setFileName(pck);
        p.setFiles({ "T.*" });
        p.setHeader({ "ANO=2023" });
        p.Pack();
    }
    const Execucao lista = roda({ "package", "list", pck });
    EXPECT_EQ(lista.codigo, 0) << lista.erros.toStdString();
    EXPECT_TRUE(lista.saida.contains("_HDRFL__"));
    EXPECT_TRUE(lista.saida.contains("ANO=2023"));
    EXPECT_EQ(roda({ "package", "check", pck }).codigo, 0);
    EXPECT_EQ(roda({ "package", "check", pck, "--base", em("base") }).codigo, 0);
    EXPECT_EQ(roda({ "package", "extract", pck, "--to", em("out") }).codigo, 0);
    EXPECT_EQ(QDir(em("out")).entryList(QDir::Files), QStringList({ "T.dat", "T.idx" }));

    // Changing T.idx after packing makes "check --base" compare against different bytes; the
    // output is expected to start with the E002 line.
    grava(em("base/T.idx"), "CREATE TABLE T (B TEXT);\n");
    const Execucao difere = roda({ "package", "check", pck, "--base", em("base") });
    EXPECT_EQ(difere.codigo, 1);
    EXPECT_TRUE(difere.saida.startsWith("2 [E002] Arquivo corrompido: ")) << difere.saida.toStdString();
    const QByteArray b = le(pck);
    // Cutting the last 40 bytes is expected to make both check and extract report E001 with exit
    // code 1.
    grava(em("cortado.pck"), b.left(b.size() - 40));
    const Execucao cortado = roda({ "package", "check", em("cortado.pck") });
    EXPECT_EQ(cortado.codigo, 1);
    EXPECT_TRUE(cortado.saida.startsWith("4 [E001] Arquivo inválido: "));
    const Execucao extrai = roda({ "package", "extract", em("cortado.pck"), "--to", em("x") });
    EXPECT_EQ(extrai.codigo, 1);
    EXPECT_TRUE(extrai.erros.contains("[E001] Arquivo inválido: "));
    // extract without --to is a usage error, exit code 2.
    EXPECT_EQ(roda({ "package", "extract", pck }).codigo, 2);
}
