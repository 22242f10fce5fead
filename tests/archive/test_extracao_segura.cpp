// Names and stored folders come from outside files: an absolute name, "..",
// a backslash or drive, or a link that leads out of the destination is
// refused with the format's corruption message, and nothing is written
// outside the destination (nor anything at all for the refused set).
#include "Auxiliar.h"

#include "core/common/archive/ChavePacote.h"
#include "core/common/archive/ErrosArquivo.h"
#include "core/common/archive/NomeSeguro.h"
#include "core/common/archive/TPacker.h"
#include "core/common/archive/TZLBArchive.h"
#include "core/common/archive/TrailerPacote.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace vex;
using namespace auxiliar;

namespace
{

// Every file under a folder, relative to it.
QStringList arvore(const QString& pasta)
{
    QStringList r;
    // Lists files, including hidden and system ones, in every subfolder; folders themselves never
    // appear, so only files written somewhere count as output.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(pasta).relativeFilePath(it.next());
    // Sorting makes the result comparable to a fixed list whatever order the file system yields.
    r.sort();
    return r;
}

} // namespace

TEST(NomeSeguro, NomesSimples)
{
    // A doubled dot inside a name, non-ASCII letters and a leading underscore are all accepted as
    // one plain name.
    for (const char* n : { "a.txt", "GINFEMPC.dat", "arq..dat", "São José.txt", "_HDRFL__" })
        EXPECT_TRUE(nomeSimples(QString::fromUtf8(n))) << n;
    // Refused: empty, the two dot names, either separator, a drive colon and control characters
    // (tab, newline, DEL).
    for (const char* n : { "", ".", "..", "a/b", "a\\b", "c:x", "a\tb", "a\nb", "\x7f" })
        EXPECT_FALSE(nomeSimples(QString::fromUtf8(n))) << n;
}

TEST(ExtracaoSegura, ArquivoComNomesPerigosos)
{
    // Each name is stored as entry 1, behind a sound "ok.txt" at entry 0.
    const QByteArray nomes[]
        = { "..", ".", "a/b.txt", "a\\b.txt", "c:b.txt", "/etc/x", QByteArray("a\x01.txt"), "" };
    for (const QByteArray& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        // A fresh temporary folder per name keeps one case's leftovers from hiding or spoiling the
        // next.
        QTemporaryDir tmp;
        const QString arq = tmp.filePath("a.dat");
        // A sound first entry: refused sets write nothing at all.
        grava(arq, monta({ Entrada { "ok.txt", {}, "bom" }, Entrada { nome, {}, "mau" } }));
        TZLBArchive a;
        ASSERT_TRUE(a.OpenArchive(arq));
        // The destination sits two levels below the temporary folder, so a name climbing one or
        // two levels still lands inside it where arvore can see the stray file.
        const QString destino = tmp.filePath("d/e");
        QDir().mkpath(destino);
        try {
            // ExtractAll must throw; reaching the next line means the name was accepted.
            a.ExtractAll(destino);
            ADD_FAILURE() << "extracted";
        } catch (const ErroZlbArchive& e) {
            // The number in the text is the index of the refused entry, counting from zero.
            EXPECT_EQ(e.texto(), "File (1) is corrupt");
        }
        // Not even "ok.txt" was written, although it comes first: the whole set is refused before
        // any output.
        EXPECT_EQ(arvore(tmp.path()), QStringList { "a.dat" });
        // Asking for the bad entry by name throws as well; the raw bytes are turned into the
        // lookup name as Latin-1.
        EXPECT_THROW(a.ExtractFile(destino, QString::fromLatin1(nome)), ErroZlbArchive);
        EXPECT_EQ(arvore(tmp.path()), QStringList { "a.dat" });
    }
}

TEST(ExtracaoSegura, PastaGravadaSoComExtractWithPath)
{
    struct Caso {
        QByteArray caminho;
        bool aceito;
        QString destinoRelativo;
    };
    // Leading, trailing and doubled separators of either kind are dropped, giving "dados/x.txt"
    // for a doubled-backslash folder; ".." or a drive anywhere refuses the entry.
    const Caso casos[] = {
        { "\\dados\\2023\\", true, "dados/2023/x.txt" },
        { "dados/sub/", true, "dados/sub/x.txt" },
        { "\\\\dados\\\\", true, "dados/x.txt" },
        { "\\..\\..\\fora\\", false, {} },
        { "dados\\..\\..\\", false, {} },
        { "c:\\dados\\", false, {} },
        { "..", false, {} },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        QTemporaryDir tmp;
        const QString arq = tmp.filePath("a.dat");
        grava(arq, monta({ Entrada { "x.txt", c.caminho, "conteudo" } }));
        TZLBArchive a;
        ASSERT_TRUE(a.OpenArchive(arq));
        // The destination is not created beforehand, so ExtractAll has to make it.
        const QString destino = tmp.filePath("d");
        a.ExtractAll(destino); // without ExtractWithPath the folder is ignored
        EXPECT_EQ(le(destino + "/x.txt"), QByteArray("conteudo"));
        // Clears the flat copy so the second pass is judged on its own tree.
        QDir(destino).removeRecursively();

        // The same opened archive is reused: the flag only matters when extraction runs.
        a.ExtractWithPath = true;
        if (c.aceito) {
            a.ExtractAll(destino);
            // The whole temporary tree is compared, so a file written anywhere else fails the
            // case.
            EXPECT_EQ(arvore(tmp.path()), QStringList({ "a.dat", "d/" + c.destinoRelativo }));
        } else {
            EXPECT_THROW(a.ExtractAll(destino), ErroZlbArchive);
            // A refused folder leaves no file at all; the earlier flat copy was already removed.
            EXPECT_EQ(arvore(tmp.path()), QStringList { "a.dat" });
        }
    }
}

// A link inside the destination that points elsewhere is not followed.
TEST(ExtracaoSegura, LinkParaForaDoDestino)
{
    QTemporaryDir tmp;
    const QString destino = tmp.filePath("d");
    QDir().mkpath(destino);
    QDir().mkpath(tmp.filePath("fora"));
    // "sub" inside the destination is a link to the sibling folder "fora", and the entry's stored
    // folder names "sub".
    ASSERT_TRUE(QFile::link(tmp.filePath("fora"), destino + "/sub"));
    const QString arq = tmp.filePath("a.dat");
    grava(arq, monta({ Entrada { "x.txt", "\\sub\\", "conteudo" } }));
    TZLBArchive a;
    a.ExtractWithPath = true;
    ASSERT_TRUE(a.OpenArchive(arq));
    EXPECT_THROW(a.ExtractAll(destino), ErroZlbArchive);
    // Nothing reached the link's target.
    EXPECT_TRUE(QDir(tmp.filePath("fora")).isEmpty());
}

namespace
{

// A signed package whose ZIP holds the given names (made with libzip, apart
// from TPacker, the way a hostile packer would).
void pacoteComNomes(const QString& caminho, const std::vector<QByteArray>& nomes)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr);
    // Static so the bytes outlive the sources until zip_close reads them; the free flag 0 keeps
    // libzip from freeing them.
    static const char conteudo[] = "conteudo";
    for (const QByteArray& n : nomes) {
        zip_source_t* s = zip_source_buffer(z, conteudo, sizeof conteudo - 1, 0);
        // ZIP_FL_ENC_RAW stores each name's bytes as given, backslashes, drives and ".." included.
        ASSERT_GE(zip_file_add(z, n.constData(), s, ZIP_FL_ENC_RAW), 0) << n.constData();
    }
    zip_source_t* s = zip_source_buffer(z, "A=1\r\n", 5, 0);
    // The header entry holds the same five bytes later passed to the signer.
    zip_file_add(z, "_HDRFL__", s, 0);
    ASSERT_EQ(zip_close(z), 0);
    // The trailer is computed over this ZIP and header, so the trailer reads as sound and only the
    // names are wrong.
    ASSERT_TRUE(pacote::assina(caminho, "A=1\r\n", chavePacotePadrao()));
}

} // namespace

TEST(ExtracaoSegura, PacoteComNomesPerigosos)
{
    // Parent steps with either separator, an absolute path, a drive, a bare folder entry and a
    // "./" prefix are all refused.
    const QByteArray nomes[] = { "../fora.txt", "/tmp/absoluto.txt", "a\\..\\..\\b.txt", "sub/../../fora.txt",
        "c:fora.txt", "sub/", "./x.txt" };
    for (const QByteArray& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        QTemporaryDir tmp;
        const QString pacote = tmp.filePath("p.pck");
        pacoteComNomes(pacote, { "ok.txt", nome });
        const QString destino = tmp.filePath("d/e");
        QDir().mkpath(destino);
        TPacker p;
        p.setBaseDirectory(destino);
        p.setFileName(pacote);
        // Status 0 shows the trailer is sound; the refusal below comes from the names alone.
        ASSERT_EQ(p.TrailerStatus(), 0);
        try {
            p.ExtractAll();
            ADD_FAILURE() << "extracted";
        } catch (const ErroPacker& e) {
            EXPECT_EQ(e.texto(), "[E002] Arquivo corrompido: " + pacote);
        }
        // Nothing was extracted, not even "ok.txt".
        EXPECT_EQ(arvore(tmp.path()), QStringList { "p.pck" });
        QDir().mkpath(tmp.filePath("temp"));
        p.setTempDirectory(tmp.filePath("temp"));
        // "ok.txt" is placed in the base by hand so the integrity check has a source for the sound
        // entry; the bad name then yields status 2.
        grava(destino + "/ok.txt", "conteudo");
        EXPECT_EQ(p.CheckIntegrity(true), 2);
        // The integrity check leaves no copies in the temporary folder.
        EXPECT_TRUE(QDir(tmp.filePath("temp")).isEmpty());
    }
}

TEST(ExtracaoSegura, PacoteComSubpastaRelativa)
{
    QTemporaryDir tmp;
    const QString pacote = tmp.filePath("p.pck");
    // A relative forward-slash subfolder is accepted and recreated under the base, which
    // ExtractAll creates.
    pacoteComNomes(pacote, { "sub/dentro.txt" });
    TPacker p;
    p.setBaseDirectory(tmp.filePath("d"));
    p.setFileName(pacote);
    p.ExtractAll();
    EXPECT_EQ(arvore(tmp.path()), QStringList({ "d/sub/dentro.txt", "p.pck" }));
}
