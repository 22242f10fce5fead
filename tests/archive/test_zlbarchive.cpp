// TZLBArchive: the bytes it writes, what it refuses, what it keeps intact.
#include "Auxiliar.h"

#include "core/common/archive/ErrosArquivo.h"
#include "core/common/archive/TZLBArchive.h"
#include "support/DiscoCheio.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vex;
using namespace auxiliar;

namespace
{

// Runs f and returns the text of the ErroZlbArchive it throws, or "<nenhuma exceção>" if it
// returns normally; exceptions of any other type pass through to the test.
QString msgDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErroZlbArchive& e) {
        return e.texto();
    }
    return QStringLiteral("<nenhuma exceção>");
}

class ZlbArchive : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString em(const QString& rel) const { return tmp.filePath(rel); }
    QString arquivo() const { return em("backup.dat"); }
};

// Inflates a zlib stream into a buffer of the expected size, shrinking it to the length zlib
// reports. Any zlib error, including a stream that needs more than tamanho bytes, gives "<erro>",
// which then fails the comparison.
QByteArray inflaZlib(const QByteArray& b, int tamanho)
{
    QByteArray r(tamanho, '\0');
    uLongf n = uLongf(tamanho);
    if (uncompress(reinterpret_cast<Bytef*>(r.data()), &n, reinterpret_cast<const Bytef*>(b.constData()),
            uLong(b.size()))
        != Z_OK)
        return "<erro>";
    r.resize(int(n));
    return r;
}

} // namespace

// Reads the written file by hand: footer, registry, records and data.
TEST_F(ZlbArchive, FormatoByteAByte)
{
    // The layout checked here, from the file's start: the entries' data back to back from offset
    // 0, then the zlib-compressed registry of 532-byte records, then a 36-byte footer. The footer
    // holds the CRC of everything before it, 2 (the entry count) at 4, 1 at 8, the registry size
    // at 12, its offset at 16, 1 at byte 20 and 15 zero bytes.
    const QByteArray doc = texto(200);
    const QByteArray ruido = aleatorio(3000);
    grava(em("src/Docs.txt"), doc);
    grava(em("src/ruido.bin"), ruido);
    TZLBArchive a;
    a.CreateArchive(arquivo());
    a.AddFile(em("src/Docs.txt"));
    a.AddFile(em("src/ruido.bin"));

    const QByteArray b = le(arquivo());
    ASSERT_GT(b.size(), 36);
    const QByteArray rodape = b.right(36);
    EXPECT_EQ(le32(rodape, 0), crc(b.left(b.size() - 36)));
    EXPECT_EQ(le32(rodape, 4), 2u);
    EXPECT_EQ(le32(rodape, 8), 1u);
    EXPECT_EQ(uint8_t(rodape[20]), 1);
    EXPECT_EQ(rodape.mid(21), QByteArray(15, '\0'));
    const uint32_t posReg = le32(rodape, 16);
    const uint32_t tamReg = le32(rodape, 12);
    // The registry ends exactly where the footer starts. For example, with a registry at 2900 that
    // is 60 bytes long, the file is 2996 bytes.
    EXPECT_EQ(posReg + tamReg + 36, uint32_t(b.size()));
    // Two records of 532 bytes inflate to exactly 1064 bytes.
    const QByteArray reg = inflaZlib(b.mid(int(posReg), int(tamReg)), 2 * 532);
    ASSERT_EQ(reg.size(), 2 * 532);

    struct Esperado {
        QByteArray nome;
        QByteArray conteudo;
        bool cru;
    };
    const Esperado esperados[] = { { "Docs.txt", doc, false }, { "ruido.bin", ruido, true } };
    uint32_t fimAnterior = 0;
    for (int i = 0; i < 2; ++i) {
        // Record fields: a name length at byte 0, the name from byte 1, a 256-byte path field at
        // 256, then the original size, stored size, data offset and CRC as 32-bit values at 512,
        // 516, 520 and 524. The raw flag is at 528, the level ordinal at 529, and two zero bytes
        // close the record.
        const QByteArray rec = reg.mid(i * 532, 532);
        const Esperado& e = esperados[i];
        EXPECT_EQ(uint8_t(rec[0]), e.nome.size());
        EXPECT_EQ(rec.mid(1, e.nome.size()), e.nome);
        EXPECT_EQ(rec.mid(256, 256), QByteArray(256, '\0')) << "no path without SavePaths";
        EXPECT_EQ(le32(rec, 512), uint32_t(e.conteudo.size()));
        const uint32_t armazenado = le32(rec, 516), pos = le32(rec, 520);
        EXPECT_EQ(pos, fimAnterior) << "data back to back in order";
        fimAnterior = pos + armazenado;
        EXPECT_EQ(le32(rec, 524), crc(e.conteudo));
        EXPECT_EQ(uint8_t(rec[528]), e.cru ? 1 : 0);
        EXPECT_EQ(uint8_t(rec[529]), e.cru ? 0 : 2) << "ordinal of fcDefault, 0 when raw";
        EXPECT_EQ(rec.mid(530, 2), QByteArray(2, '\0'));
        const QByteArray dados = b.mid(int(pos), int(armazenado));
        EXPECT_EQ(e.cru ? dados : inflaZlib(dados, e.conteudo.size()), e.conteudo);
    }
    // The last entry's data ends exactly where the compressed registry begins.
    EXPECT_EQ(fimAnterior, posReg);
}

// A file that does not shrink is stored raw at level 0 and comes back whole;
// fcNone stores everything raw.
TEST_F(ZlbArchive, NiveisEArquivosQueNaoEncolhem)
{
    struct Caso {
        TFileCompressionLevel nivel;
        QByteArray conteudo;
        bool cru;
        int ordinal;
    };
    // Random data, one byte and an empty file all fail to shrink under fcDefault, so they are
    // stored raw with ordinal 0. fcNone also gives raw with ordinal 0, while fcFastest and
    // fcMaximum compress text and record ordinals 1 and 3.
    const Caso casos[] = {
        { TFileCompressionLevel::fcDefault, aleatorio(5000), true, 0 },
        { TFileCompressionLevel::fcDefault, "x", true, 0 },
        { TFileCompressionLevel::fcDefault, QByteArray(), true, 0 },
        { TFileCompressionLevel::fcNone, texto(50), true, 0 },
        { TFileCompressionLevel::fcFastest, texto(50), false, 1 },
        { TFileCompressionLevel::fcMaximum, texto(50), false, 3 },
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(n);
        const QString nome = em(QStringLiteral("caso%1.dat").arg(n));
        // n is bumped only after both names are built, so case k writes caso{k}.dat from
        // f{k}/arq.bin.
        const QString fonte = em(QStringLiteral("f%1/arq.bin").arg(n++));
        grava(fonte, c.conteudo);
        TZLBArchive a;
        a.CompressionLevel = c.nivel;
        a.CreateArchive(nome);
        a.AddFile(fonte);
        TZLBArchive b;
        ASSERT_TRUE(b.OpenArchive(nome));
        TZLBEntry e;
        b.GetEntry(0, e);
        EXPECT_EQ(e.cru, c.cru);
        EXPECT_EQ(e.nivel, c.ordinal);
        EXPECT_EQ(e.tamanho, c.conteudo.size());
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        // With CheckCRC on, the extraction also verifies the stored CRC, covering the empty and
        // raw cases.
        b.CheckCRC = true;
        EXPECT_TRUE(b.ExtractToStream(0, buf));
        EXPECT_EQ(buf.data(), c.conteudo);
    }
}

// CreateArchive fires OnArchiveOpened but writes nothing; with no AddFile, closing leaves no file
// at all. Calling CreateArchive on a path that already exists throws and leaves that file's bytes
// as they were.
TEST_F(ZlbArchive, CreateArchiveSozinhoNaoGravaNada)
{
    TZLBArchive a;
    bool aberto = false;
    a.OnArchiveOpened = [&] { aberto = true; };
    a.CreateArchive(arquivo());
    EXPECT_TRUE(aberto);
    EXPECT_EQ(a.Count(), 0);
    a.CloseArchive();
    EXPECT_FALSE(QFile::exists(arquivo()));

    grava(arquivo(), "existe");
    EXPECT_EQ(msgDe([&] { a.CreateArchive(arquivo()); }), "File already exists");
    EXPECT_EQ(le(arquivo()), QByteArray("existe"));
}

// Same name in another case, from another folder: refused, archive unchanged.
TEST_F(ZlbArchive, NomeRepetidoSemCaixaDeixaArquivoComoEstava)
{
    // Entry names are compared regardless of case, so "dados.txt" collides with "Dados.TXT" even
    // from another folder, and IndexOf("DADOS.txt") finds entry 0.
    grava(em("a/Dados.TXT"), texto(10));
    grava(em("b/dados.txt"), "outro");
    TZLBArchive a;
    a.CreateArchive(arquivo());
    a.AddFile(em("a/Dados.TXT"));
    const QByteArray antes = le(arquivo());
    EXPECT_EQ(msgDe([&] { a.AddFile(em("b/dados.txt")); }), "File already exists");
    EXPECT_EQ(le(arquivo()), antes);
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(a.IndexOf("DADOS.txt"), 0);
    EXPECT_EQ(a.IndexOf("outro.txt"), -1);
}

// Later failures of AddFile are silent and leave the old archive and its
// folder as they were (no temporary file left behind).
TEST_F(ZlbArchive, AddFileQueFalhaNaoPerdeOArquivo)
{
    // The failing inputs are a missing file, a folder, a name with a backslash and a name with no
    // Windows-1252 form. None of them may throw, change the archive's bytes or count, or leave any
    // file, including a hidden one, in the folder.
    grava(em("um.txt"), texto(5));
    TZLBArchive a;
    a.CreateArchive(arquivo());
    a.AddFile(em("um.txt"));
    const QByteArray antes = le(arquivo());
    const QStringList pasta = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);

    grava(em("sub/nome\\estranho.txt"), "x"); // not a plain Windows name
    grava(em("sub/€uro\u4e2d.txt"), "x"); // no Windows-1252 form
    for (const QString& f : { em("nao-existe.txt"), em("sub"), em("sub/nome\\estranho.txt"),
             em(QStringLiteral("sub/€uro\u4e2d.txt")) }) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_NO_THROW(a.AddFile(f));
        EXPECT_EQ(le(arquivo()), antes);
        EXPECT_EQ(a.Count(), 1);
    }
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), pasta);
    TZLBArchive b;
    EXPECT_TRUE(b.OpenArchive(arquivo()));
}

// A disk that fills up while AddFile writes the new archive: the old archive
// and its folder stay as they were, and the archive still opens.
TEST_F(ZlbArchive, AddFileComDiscoCheioNaoPerdeOArquivo)
{
    grava(em("um.txt"), texto(5));
    grava(em("grande.bin"), aleatorio(64 * 1024));
    TZLBArchive a;
    a.CreateArchive(arquivo());
    a.AddFile(em("um.txt"));
    const QByteArray antes = le(arquivo());
    // The old archive stays under 8 KiB, below the 16 KiB passed to cheio, while the new file is
    // 64 KiB of random data stored raw.
    ASSERT_LT(antes.size(), 8192);
    const QStringList pasta = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);
    {
        vextest::DiscoCheio cheio(16 * 1024);
        ASSERT_TRUE(cheio.ok());
        EXPECT_NO_THROW(a.AddFile(em("grande.bin")));
    }
    EXPECT_EQ(le(arquivo()), antes);
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), pasta);
    TZLBArchive b;
    EXPECT_TRUE(b.OpenArchive(arquivo()));
    EXPECT_EQ(b.Count(), 1);
}

TEST_F(ZlbArchive, MensagensDeFalha)
{
    grava(em("x.txt"), "conteudo");
    TZLBArchive a;
    // An empty name makes OpenArchive return false rather than throw; a missing file further down
    // throws instead.
    EXPECT_FALSE(a.OpenArchive(QString()));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    // The cases run in order on the same object. The first three find no open archive, the fifth
    // creates one with a single entry so index 1 is out of range, and the later cases use that
    // open archive.
    const std::pair<std::function<void()>, const char*> casos[] = {
        { [&] { a.Count(); }, "No archive is currently open" },
        { [&] { a.AddFile(em("x.txt")); }, "No archive is currently open" },
        { [&] { a.ExtractAll(em("d")); }, "No archive is currently open" },
        { [&] { a.OpenArchive(em("nada.dat")); }, "Archive file not found" },
        { [&] {
             a.CreateArchive(arquivo());
             a.AddFile(em("x.txt"));
             a.ExtractToStream(1, buf);
         },
            "Index out of bounds" },
        { [&] { a.ExtractToStream(-1, buf); }, "Index out of bounds" },
        { [&] {
             TZLBEntry e;
             a.GetEntry(7, e);
         },
            "Index out of bounds" },
        { [&] { a.ExtractFile(em("d"), "y.txt"); }, "File not found in archive" },
    };
    for (const auto& [f, msg] : casos)
        EXPECT_EQ(msgDe(f), QString::fromUtf8(msg));
    grava(em("d"), "um arquivo no lugar da pasta");
    // "d" is now a regular file, so a destination below it cannot be created.
    EXPECT_EQ(msgDe([&] { a.ExtractAll(em("d/sub")); }), "Unable to create destination path");
}

// Extraction joins paths the same way with or without trailing separators, and OnFileExtracted
// receives each full destination path in entry order.
TEST_F(ZlbArchive, ExtracaoComESemSeparadorFinalEComSubstituicao)
{
    grava(em("src/a.txt"), texto(3));
    grava(em("src/b.bin"), aleatorio(100));
    TZLBArchive a;
    a.CreateArchive(arquivo());
    a.AddFile(em("src/a.txt"));
    a.AddFile(em("src/b.bin"));
    QStringList avisados;
    a.OnFileExtracted = [&](const QString& f) { avisados << f; };
    a.ExtractAll(em("d1"));
    a.ExtractAll(em("d2") + "//");
    for (const char* n : { "a.txt", "b.bin" }) {
        EXPECT_EQ(le(em("d1/") + n), le(em("src/") + n));
        EXPECT_EQ(le(em("d2/") + n), le(em("src/") + n));
    }
    EXPECT_EQ(avisados, QStringList({ em("d1/a.txt"), em("d1/b.bin"), em("d2/a.txt"), em("d2/b.bin") }));

    // A handler that says no keeps the file; without a handler it is replaced.
    grava(em("d1/a.txt"), "antigo");
    QStringList perguntados;
    // The handler records the path but leaves r as it was; the test expects the old file kept.
    // ExtractFile also matches "A.TXT" regardless of case.
    a.OnReplaceFile = [&](const QString& f, bool& r) { perguntados << f; };
    a.ExtractFile(em("d1"), "A.TXT");
    EXPECT_EQ(le(em("d1/a.txt")), QByteArray("antigo"));
    EXPECT_EQ(perguntados, QStringList { em("d1/a.txt") });
    a.OnReplaceFile = nullptr;
    a.ExtractFile(em("d1"), "a.txt");
    EXPECT_EQ(le(em("d1/a.txt")), texto(3));
}

// With SavePaths, the record keeps the source folder as an absolute path with backslashes and a
// trailing backslash. IndexOf then needs that full path (case aside), and the bare "c.txt" is no
// longer found.
TEST_F(ZlbArchive, SavePathsGuardaPastaEExtractWithPathARecria)
{
    grava(em("origem/sub/c.txt"), "conteudo c");
    TZLBArchive a;
    a.SavePaths = true;
    a.CreateArchive(arquivo());
    a.AddFile(em("origem/sub/c.txt"));
    TZLBEntry e;
    a.GetEntry(0, e);
    QString esperado = QDir(em("origem/sub")).absolutePath().replace('/', '\\') + '\\';
    EXPECT_EQ(e.caminho, esperado);
    EXPECT_EQ(a.IndexOf(em("origem/sub/C.TXT")), 0);
    EXPECT_EQ(a.IndexOf("c.txt"), -1);

    a.ExtractWithPath = true;
    a.ExtractAll(em("destino"));
    // ExtractWithPath puts the stored absolute folder under the destination, so the file lands at
    // destino + /…/origem/sub + /c.txt.
    EXPECT_EQ(le(em("destino") + QDir(em("origem/sub")).absolutePath() + "/c.txt"), QByteArray("conteudo c"));
}

// Adding to an archive opened from disk keeps the old data area as it was
// and gives a file whose footer CRC and entries read back; files larger than
// one chunk, compressible or not (stored raw after a stream that did not
// pay off), each come back byte for byte.
TEST_F(ZlbArchive, AcrescentaEmArquivoAbertoDoDisco)
{
    const QByteArray grandeTexto = texto(6000);
    const QByteArray grandeRuido = aleatorio(300 * 1024, 7);
    const QByteArray pequeno = texto(3);
    grava(em("src/texto.txt"), grandeTexto);
    grava(em("src/ruido.bin"), grandeRuido);
    grava(em("src/pequeno.txt"), pequeno);
    {
        TZLBArchive a;
        a.CreateArchive(arquivo());
        a.AddFile(em("src/texto.txt"));
        a.AddFile(em("src/ruido.bin"));
    }
    const QByteArray antes = le(arquivo());
    TZLBArchive a;
    ASSERT_TRUE(a.OpenArchive(arquivo()));
    TZLBEntry ruido;
    a.GetEntry(1, ruido);
    EXPECT_TRUE(ruido.cru);
    // area is the end of the data area, since the random entry is the last one stored. The new
    // entry must start exactly there, and every byte before it must stay the same.
    const int area = ruido.posicao + ruido.armazenado;
    a.AddFile(em("src/pequeno.txt"));
    ASSERT_EQ(a.Count(), 3);

    const QByteArray depois = le(arquivo());
    EXPECT_EQ(depois.left(area), antes.left(area));
    // After the append, the footer CRC still covers every byte that precedes it.
    EXPECT_EQ(le32(depois.right(36), 0), crc(depois.left(depois.size() - 36)));
    TZLBArchive b;
    b.CheckCRC = true;
    ASSERT_TRUE(b.OpenArchive(arquivo()));
    const QByteArray esperados[] = { grandeTexto, grandeRuido, pequeno };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TZLBEntry e;
        b.GetEntry(i, e);
        EXPECT_EQ(e.cru, i == 1);
        EXPECT_EQ(e.crc, crc(esperados[i]));
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        EXPECT_TRUE(b.ExtractToStream(i, buf));
        EXPECT_EQ(buf.data(), esperados[i]);
    }
    TZLBEntry e;
    b.GetEntry(2, e);
    EXPECT_EQ(e.posicao, area);
}

// A wrong stored CRC passes unnoticed without CheckCRC and is caught with it.
TEST_F(ZlbArchive, CheckCRC)
{
    // monta writes the archive with its own code, so the stored CRC can be set to a wrong value,
    // 1234.
    Entrada e { "a.txt", {}, texto(20) };
    e.crc = 1234;
    grava(arquivo(), monta({ e }));
    TZLBArchive a;
    ASSERT_TRUE(a.OpenArchive(arquivo()));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(a.ExtractToStream(0, buf));
    a.CheckCRC = true;
    // ExtractToStream reports a CRC failure, while ExtractAll reports the same entry as corrupt
    // and removes its partial output.
    EXPECT_EQ(msgDe([&] { a.ExtractToStream(0, buf); }), "File (0) failed CRC check");
    EXPECT_EQ(msgDe([&] { a.ExtractAll(em("d")); }), "File (0) is corrupt");
    EXPECT_FALSE(QFile::exists(em("d/a.txt"))) << "no file is left by a failed extraction";
}

TEST_F(ZlbArchive, ProgressoTerminaComNomeEZero)
{
    grava(em("grande.txt"), texto(2000));
    TZLBArchive a;
    std::vector<std::pair<QString, int>> eventos;
    a.OnProgress = [&](const QString& m, int p) { eventos.emplace_back(m, p); };
    a.CreateArchive(arquivo());
    // Events from CreateArchive are dropped, so only AddFile's events are checked. The last of
    // them must be the archive path with 0, one must be "Updating <source>", and every percentage
    // must stay in 0..100.
    eventos.clear();
    a.AddFile(em("grande.txt"));
    ASSERT_FALSE(eventos.empty());
    EXPECT_EQ(eventos.back(), std::make_pair(arquivo(), 0));
    bool atualizando = false;
    for (const auto& [m, p] : eventos) {
        atualizando |= m == "Updating " + em("grande.txt");
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 100);
    }
    EXPECT_TRUE(atualizando);
    eventos.clear();
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    a.ExtractToStream(0, buf);
    ASSERT_GE(eventos.size(), 2u);
    // During extraction, the next-to-last event is the file name at 100; the last event is not
    // checked.
    EXPECT_EQ(eventos[eventos.size() - 2], std::make_pair(QStringLiteral("Extracting grande.txt"), 100));
}

// ListFiles appends to the list it is given, files in name order. RecursePaths adds the files of
// subfolders, and SavePaths adds the subfolder itself, after its contents when recursing.
TEST_F(ZlbArchive, ListFiles)
{
    grava(em("l/b.txt"), "b");
    grava(em("l/a.txt"), "a");
    grava(em("l/s/c.txt"), "c");
    struct Caso {
        bool salva, desce;
        QStringList esperado;
    };
    const QString l = em("l");
    const Caso casos[] = {
        { false, false, { l + "/a.txt", l + "/b.txt" } },
        { false, true, { l + "/a.txt", l + "/b.txt", l + "/s/c.txt" } },
        { true, false, { l + "/a.txt", l + "/b.txt", l + "/s" } },
        { true, true, { l + "/a.txt", l + "/b.txt", l + "/s/c.txt", l + "/s" } },
    };
    for (const Caso& c : casos) {
        TZLBArchive a;
        a.SavePaths = c.salva;
        a.RecursePaths = c.desce;
        QStringList lista { "já estava" };
        a.ListFiles(l, lista);
        EXPECT_EQ(lista, QStringList { "já estava" } + c.esperado);
    }
}
