// TPacker: what a package holds, how its trailer reads, and how the
// extraction and the integrity test behave.
#include "Auxiliar.h"

#include "core/common/archive/ChavePacote.h"
#include "core/common/archive/ErrosArquivo.h"
#include "core/common/archive/TPacker.h"
#include "core/common/archive/TrailerPacote.h"
#include "support/DiscoCheio.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <zip.h>

using namespace vex;
using namespace auxiliar;
using vextest::DiscoCheio;

namespace
{

// Runs f and returns the text of a VexErro it throws, or a fixed marker when it throws none; other
// exception types pass through.
QString msgDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VexErro& e) {
        return e.texto();
    }
    return QStringLiteral("<nenhuma exceção>");
}

// One entry as libzip reports it: name, compression method code and uncompressed bytes.
struct EntradaZip {
    QString nome;
    int metodo;
    QByteArray dados;
};

// Reads the ZIP part with libzip directly, apart from the component.
std::vector<EntradaZip> leZip(const QByteArray& bytes)
{
    std::vector<EntradaZip> r;
    zip_error_t erro;
    zip_error_init(&erro);
    // The free flag 0 leaves the bytes owned by the caller's QByteArray.
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &erro);
    // ZIP_CHECKCONS makes libzip check the archive's consistency; a refused archive yields an
    // empty list, which the name checks then fail on.
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    if (!z) {
        // A failed open does not take the source over, so it is freed here.
        zip_source_free(src);
        return r;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // st.size is the uncompressed size, so the buffer holds the whole entry after one read.
        QByteArray dados(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        r.push_back({ QString::fromUtf8(st.name), int(st.comp_method), dados });
    }
    // Closes without writing anything back; the source goes with the archive.
    zip_discard(z);
    return r;
}

class Packer : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString base() const { return tmp.filePath("base"); }
    // Every test in the fixture writes its package to this one path.
    QString pacote() const { return tmp.filePath("SPVEXXX2300-12345678000190.pck"); }
    const QStringList header { "CNPJ=12345678000190", "ANO=2023", "NOME=Indústria São José" };

    void SetUp() override
    {
        // Base contents: a compressible text file, a small SQL file, 4000 random bytes, an empty
        // file, and "outro.txt", which the default masks do not select.
        grava(base() + "/GINFEMPC.dat", texto(60));
        grava(base() + "/GINFEMPC.idx", "CREATE TABLE GINFEMPC (EMPRESA TEXT);\n");
        grava(base() + "/GINFUL.dat", aleatorio(4000));
        grava(base() + "/GINFUL.json", "");
        grava(base() + "/outro.txt", "fora da máscara");
        // The temporary folder used by CheckIntegrity must exist before it runs.
        QDir().mkpath(tmp.filePath("temp"));
    }

    // The default masks pick the four GINF files; Pack writes the package after the four setters.
    void empacota(TPacker& p, const QStringList& files = { "GINFEMPC.*", "GINFUL.*" })
    {
        p.setBaseDirectory(base());
        p.setFileName(pacote());
        p.setFiles(files);
        p.setHeader(header);
        p.Pack();
    }
};

} // namespace

// Entry order follows Files, header last; each entry deflated or stored,
// whichever is smaller; the trailer carries the two scrambled digests.
TEST_F(Packer, ConteudoETrailer)
{
    TPacker p;
    // The entry order follows the masks' order, so GINFUL entries come before GINFEMPC ones here.
    empacota(p, { "GINFUL.*", "GINFEMPC.dat", "*.idx" });
    const QByteArray b = le(pacote());
    ASSERT_GT(b.size(), 40);
    // The last 40 bytes are the trailer: an 8-byte tag, then 16 bytes for the ZIP part and 16 for
    // the header text.
    const QByteArray zipParte = b.left(b.size() - 40);
    const auto entradas = leZip(zipParte);
    std::vector<QString> nomes;
    for (const auto& e : entradas)
        nomes.push_back(e.nome);
    EXPECT_EQ(nomes,
        (std::vector<QString> { "GINFUL.dat", "GINFUL.json", "GINFEMPC.dat", "GINFEMPC.idx", "_HDRFL__" }));
    ASSERT_EQ(entradas.size(), 5u);
    EXPECT_EQ(entradas[0].metodo, ZIP_CM_STORE) << "random bytes do not shrink";
    EXPECT_EQ(entradas[1].metodo, ZIP_CM_STORE) << "empty file";
    EXPECT_EQ(entradas[2].metodo, ZIP_CM_DEFLATE);
    EXPECT_EQ(entradas[2].dados, texto(60));
    const QByteArray textoHeader = "CNPJ=12345678000190\r\nANO=2023\r\nNOME=Ind\xFAstria S\xE3o Jos\xE9\r\n";
    // Each header line ends in CR LF and the accented letters are single Windows-1252 bytes.
    EXPECT_EQ(entradas[4].dados, textoHeader) << "header lines in Windows-1252 with CR LF";

    const QByteArray chave = chavePacotePadrao();
    // MD5 of the data with each of its 16 bytes XORed with the key byte at the same index; of the
    // 18-byte key only bytes 0 to 15 take part, e.g. digest byte 0x12 with key byte 0x34 gives
    // 0x26.
    auto embaralhado = [&](const QByteArray& dados) {
        QByteArray d = QCryptographicHash::hash(dados, QCryptographicHash::Md5);
        for (int i = 0; i < 16; ++i)
            d[i] = char(uint8_t(d[i]) ^ uint8_t(chave[i]));
        return d;
    };
    EXPECT_EQ(b.mid(b.size() - 40, 8), QByteArray("KORV_2.0"));
    EXPECT_EQ(b.mid(b.size() - 32, 16), embaralhado(zipParte));
    EXPECT_EQ(b.right(16), embaralhado(textoHeader));
    EXPECT_EQ(p.TrailerStatus(), 0);

    // Another reader finds the header in the file.
    TPacker q;
    // A header set before setFileName is replaced by the one read from the file.
    q.setHeader({ "assigned" });
    q.setFileName(pacote());
    EXPECT_EQ(q.Header(), header);
}

TEST_F(Packer, ItemsECount)
{
    TPacker p;
    empacota(p);
    // After Pack the container is closed: Count and Items raise E005 until ExtractAll opens it,
    // and it stays open afterwards.
    EXPECT_EQ(msgDe([&] { p.Count(); }), "[E005] Operação não pode ser executada com um arquivo fechado");
    TPackItem it;
    EXPECT_EQ(
        msgDe([&] { p.Items(0, it); }), "[E005] Operação não pode ser executada com um arquivo fechado");
    p.ExtractAll();
    // Four files plus the header entry; with the default masks GINFEMPC.dat comes first.
    ASSERT_EQ(p.Count(), 5);
    p.Items(0, it);
    EXPECT_EQ(it.Name, "GINFEMPC.dat");
    EXPECT_EQ(it.Path, "");
    EXPECT_EQ(it.Size, texto(60).size());
    // The repeated text shrinks by more than half; index 3 is the empty GINFUL.json, whose ratio
    // is 0.
    EXPECT_GT(it.Ratio, 50);
    EXPECT_FALSE(it.IsHeader);
    p.Items(3, it);
    EXPECT_EQ(it.Ratio, 0) << "empty file";
    p.Items(4, it);
    EXPECT_TRUE(it.IsHeader);
    // Indices 5 and -1 are out of range: Items throws nothing and leaves the item unchanged.
    it.Name = "intocado";
    p.Items(5, it);
    p.Items(-1, it);
    EXPECT_EQ(it.Name, "intocado");
}

// Cut trailer → 4; one changed ZIP byte → 2; header digest alone → 1;
// shorter than 40 bytes → 4; missing → 255. Extract raises the status text.
TEST_F(Packer, StatusDoTrailerEMensagens)
{
    {
        // The block ends the packer's life, so the package is complete before its bytes are read.
        TPacker p;
        empacota(p);
    }
    const QByteArray bom = le(pacote());
    const QString alvo = tmp.filePath("x.pck");
    struct Caso {
        const char* nome;
        QByteArray bytes;
        int status;
        QString msg;
    };
    QByteArray zipMudado = bom;
    // Byte 100 lies inside the ZIP part, so only the content digest stops matching: status 2.
    zipMudado[100] = char(~zipMudado[100]);
    QByteArray headerMudado = bom;
    // The last byte belongs to the header digest: status 1, whose text has no file name.
    headerMudado[bom.size() - 1] = char(~headerMudado[bom.size() - 1]);
    const Caso casos[] = {
        { "trailer cortado", bom.left(bom.size() - 40), 4, "[E001] Arquivo inválido: " + alvo },
        { "um byte do zip", zipMudado, 2, "[E002] Arquivo corrompido: " + alvo },
        { "digest do header", headerMudado, 1, "[E009] Header corrompido" },
        { "39 bytes", bom.left(39), 4, "[E001] Arquivo inválido: " + alvo },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        grava(alvo, c.bytes);
        TPacker p;
        p.setBaseDirectory(tmp.filePath("saida"));
        p.setFileName(alvo);
        EXPECT_EQ(p.TrailerStatus(), c.status);
        EXPECT_EQ(TPacker::TextoStatus(uint8_t(c.status), alvo), c.msg);
        // ExtractAll is checked only on files long enough to hold a trailer.
        if (c.bytes.size() >= 40) {
            EXPECT_EQ(msgDe([&] { p.ExtractAll(); }), c.msg);
        }
        // A refused extraction leaves the output folder absent or empty.
        EXPECT_FALSE(QDir(tmp.filePath("saida")).exists() && !QDir(tmp.filePath("saida")).isEmpty());
    }
    TPacker p;
    p.setFileName(tmp.filePath("nao-existe.pck"));
    // A missing package gives 255 and E003 with its path; status 0 has empty text.
    EXPECT_EQ(p.TrailerStatus(), 255);
    EXPECT_EQ(
        msgDe([&] { p.ExtractAll(); }), "[E003] Arquivo não encontrado: " + tmp.filePath("nao-existe.pck"));
    EXPECT_EQ(TPacker::TextoStatus(255, tmp.filePath("nao-existe.pck")),
        "[E003] Arquivo não encontrado: " + tmp.filePath("nao-existe.pck"));
    EXPECT_EQ(TPacker::TextoStatus(0, alvo), QString());
    TPacker vazio;
    // With no file name set, extraction raises E004.
    EXPECT_EQ(msgDe([&] { vazio.ExtractAll(); }), "[E004] Nenhum arquivo foi definido para esta operação");
    grava(alvo, aleatorio(500));
    TPacker lixo;
    lixo.setFileName(alvo);
    // 500 random bytes carry no tag, so the status is 4, yet ExtractAll reports E016 rather than
    // E001.
    EXPECT_EQ(lixo.TrailerStatus(), 4);
    EXPECT_EQ(msgDe([&] { lixo.ExtractAll(); }), "[E016] Não foi possível abrir o arquivo " + alvo);
}

// The ZIP part is a standard archive: with the trailer cut off, unzip reads it.
TEST_F(Packer, UnzipLeOZipSemTrailer)
{
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip not installed";
    {
        TPacker p;
        empacota(p);
    }
    const QByteArray b = le(pacote());
    const QString zip = tmp.filePath("cortado.zip");
    // Drops the 40-byte trailer, leaving only the ZIP part.
    grava(zip, b.left(b.size() - 40));
    QProcess teste;
    // "-t" tests every entry; exit code 0 means unzip found the archive sound.
    teste.start(unzip, { "-t", zip });
    ASSERT_TRUE(teste.waitForFinished(60000));
    EXPECT_EQ(teste.exitCode(), 0) << teste.readAllStandardOutput().toStdString();
    QProcess extrai;
    // The unzipped files must match the sources byte for byte.
    extrai.start(unzip, { "-o", zip, "-d", tmp.filePath("unz") });
    ASSERT_TRUE(extrai.waitForFinished(60000));
    ASSERT_EQ(extrai.exitCode(), 0);
    for (const char* n : { "GINFEMPC.dat", "GINFEMPC.idx", "GINFUL.dat", "GINFUL.json" })
        EXPECT_EQ(le(tmp.filePath("unz/") + n), le(base() + "/" + n)) << n;
}

TEST_F(Packer, ExtractMenosUmNuncaGravaOHeader)
{
    {
        TPacker p;
        empacota(p);
    }
    TPacker p;
    const QString saida = tmp.filePath("saida");
    QDir().mkpath(saida);
    p.setBaseDirectory(saida);
    p.setFileName(pacote());
    std::vector<int> contagens;
    // Records Count at each item, showing how many entries the extraction has tagged.
    p.OnProgressItem = [&](int, uint8_t, bool&) { contagens.push_back(p.Count()); };
    int antes = 0, depois = 0;
    p.OnBeforeUnpack = [&] { ++antes; };
    p.OnAfterUnpack = [&] { ++depois; };
    // -1 extracts every entry except the header, so only the four files appear.
    p.Extract(-1);
    EXPECT_EQ(QDir(saida).entryList(QDir::Files),
        QStringList({ "GINFEMPC.dat", "GINFEMPC.idx", "GINFUL.dat", "GINFUL.json" }));
    ASSERT_FALSE(contagens.empty());
    for (int c : contagens)
        EXPECT_EQ(c, 4) << "Count during extraction = tagged entries";
    EXPECT_EQ(antes, 1);
    EXPECT_EQ(depois, 1);
    // Afterwards Count reports all 5 entries again.
    EXPECT_EQ(p.Count(), 5) << "the container stays open after Extract";

    QDir(saida).removeRecursively();
    QDir().mkpath(saida);
    contagens.clear();
    // Index 2 is GINFUL.dat in the default order; only that entry is tagged, so Count reads 1.
    p.Extract(2);
    EXPECT_EQ(QDir(saida).entryList(QDir::Files), QStringList({ "GINFUL.dat" }));
    for (int c : contagens)
        EXPECT_EQ(c, 1);
    // Unlike Items, Extract throws for -2 and 5, with a message that has no code.
    for (int i : { -2, 5 })
        EXPECT_EQ(msgDe([&] { p.Extract(i); }), "Indice fora de faixa");
}

// Silent checks still raise the folder and item messages; a one-byte
// difference gives 2; a missing package gives 255.
TEST_F(Packer, CheckIntegrity)
{
    {
        TPacker p;
        empacota(p);
    }
    // A fresh packer per call keeps no state between checks.
    auto novo = [&](const QString& temp, const QString& baseDir, const QString& arquivo) {
        auto p = std::make_unique<TPacker>();
        p->setBaseDirectory(baseDir);
        p->setFileName(arquivo);
        p->setTempDirectory(temp);
        return p;
    };
    const QString temp = tmp.filePath("temp");
    // With true the check returns its status; with false a failure is raised. Both give 0 on the
    // sound package.
    EXPECT_EQ(novo(temp, base(), pacote())->CheckIntegrity(true), 0);
    EXPECT_EQ(novo(temp, base(), pacote())->CheckIntegrity(false), 0);
    EXPECT_TRUE(QDir(temp).isEmpty()) << "extracted copies are deleted";

    // A missing temporary or base folder is raised even in silent mode.
    EXPECT_EQ(msgDe([&] { novo(tmp.filePath("nada"), base(), pacote())->CheckIntegrity(true); }),
        "[E006] Pasta temporaria de trabalho inexistente");
    EXPECT_EQ(msgDe([&] { novo(temp, tmp.filePath("nada"), pacote())->CheckIntegrity(true); }),
        "[E007] Pasta base de trabalho inexistente");
    // A missing package gives 255 in both modes without throwing.
    EXPECT_EQ(novo(temp, base(), tmp.filePath("nada.pck"))->CheckIntegrity(true), 255);
    EXPECT_EQ(novo(temp, base(), tmp.filePath("nada.pck"))->CheckIntegrity(false), 255);

    // Source files are found without regard to case.
    QFile::rename(base() + "/GINFUL.json", base() + "/ginful.JSON");
    EXPECT_EQ(novo(temp, base(), pacote())->CheckIntegrity(true), 0);

    QByteArray dados = le(base() + "/GINFUL.dat");
    // Flipping one bit at offset 1234 of the 4000-byte source gives 2 in silent mode and E002
    // otherwise.
    dados[1234] = char(dados[1234] ^ 1);
    grava(base() + "/GINFUL.dat", dados);
    EXPECT_EQ(novo(temp, base(), pacote())->CheckIntegrity(true), 2);
    EXPECT_EQ(msgDe([&] { novo(temp, base(), pacote())->CheckIntegrity(false); }),
        "[E002] Arquivo corrompido: " + pacote());
    // A source one byte longer than the stored entry is a mismatch as well.
    grava(base() + "/GINFUL.dat", dados + "x");
    EXPECT_EQ(novo(temp, base(), pacote())->CheckIntegrity(true), 2);

    QFile::remove(base() + "/GINFEMPC.idx");
    // A missing source is raised with its full path even in silent mode.
    EXPECT_EQ(msgDe([&] { novo(temp, base(), pacote())->CheckIntegrity(true); }),
        "[E011] Arquivo não localizado: " + base() + "/GINFEMPC.idx");
    EXPECT_TRUE(QDir(temp).isEmpty());

    // A sound container without entries.
    const QString vazio = tmp.filePath("vazio.pck");
    // 22 bytes: the end-of-central-directory signature followed by zeros, an archive with no
    // entries.
    grava(vazio, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    // Signed with an empty header text, so the trailer is sound.
    ASSERT_TRUE(pacote::assina(vazio, {}, chavePacotePadrao()));
    EXPECT_EQ(novo(temp, base(), vazio)->TrailerStatus(), 0);
    EXPECT_EQ(
        msgDe([&] { novo(temp, base(), vazio)->CheckIntegrity(true); }), "[E010] Nenhum item encontrado");
}

TEST_F(Packer, IntegridadeInformaProgressoEPodeSerCancelada)
{
    {
        TPacker p;
        empacota(p);
    }
    TPacker p;
    p.setBaseDirectory(base());
    p.setFileName(pacote());
    p.setTempDirectory(tmp.filePath("temp"));
    std::vector<int> passos;
    p.OnIntegrity = [&](uint8_t pct, bool&) { passos.push_back(pct); };
    EXPECT_EQ(p.CheckIntegrity(true), 0);
    // One step per compared file: four files, 25 each; the header entry is not compared.
    EXPECT_EQ(passos, (std::vector<int> { 25, 50, 75, 100 }));
    p.OnIntegrity = [&](uint8_t, bool& cancel) { cancel = true; };
    // Cancelling raises OperacaoCancelada, and the temporary copies are still removed.
    EXPECT_THROW(p.CheckIntegrity(true), OperacaoCancelada);
    EXPECT_TRUE(QDir(tmp.filePath("temp")).isEmpty());
}

TEST_F(Packer, FilesComExclusaoEFilesVazio)
{
    TPacker p;
    // Within one mask the part after ';' excludes: "*.json" removes GINFUL.json, while "outro.txt"
    // is added by the second mask.
    empacota(p, { "G*.*;*.json", "outro.txt" });
    p.ExtractAll();
    QStringList nomes;
    for (int i = 0; i < p.Count(); ++i) {
        TPackItem it;
        p.Items(i, it);
        nomes << it.Name;
    }
    EXPECT_EQ(nomes, QStringList({ "GINFEMPC.dat", "GINFEMPC.idx", "GINFUL.dat", "outro.txt", "_HDRFL__" }));

    const QByteArray antes = le(pacote());
    // An empty file list is refused with E010 before the existing package is touched.
    p.setFiles({});
    EXPECT_EQ(msgDe([&] { p.Pack(); }), "[E010] Nenhum item encontrado");
    EXPECT_EQ(le(pacote()), antes) << "a refused Pack keeps the old package";
}

// A file that already ends in our tag with stale digests gets its trailer
// replaced, not a second one.
TEST_F(Packer, AssinarSubstituiTrailerVelho)
{
    {
        TPacker p;
        empacota(p);
    }
    const QByteArray bom = le(pacote());
    const QByteArray zip = bom.left(bom.size() - 40);
    const QByteArray chave = chavePacotePadrao();
    const QByteArray textoHeader = pacote::textoHeader(header);
    QByteArray velho = bom;
    // size-20 falls inside the content digest, which covers bytes size-32 to size-17.
    velho[velho.size() - 20] = char(~velho[velho.size() - 20]); // content digest
    grava(pacote(), velho);
    // assina sees the tag and rewrites the trailer instead of appending a second one, giving the
    // original bytes back.
    ASSERT_TRUE(pacote::assina(pacote(), textoHeader, chave));
    EXPECT_EQ(le(pacote()), bom);
    QByteArray outroHeader = bom;
    // The last byte belongs to the header digest; that trailer is rewritten too.
    outroHeader[outroHeader.size() - 1] = char(~outroHeader[outroHeader.size() - 1]);
    grava(pacote(), outroHeader);
    ASSERT_TRUE(pacote::assina(pacote(), textoHeader, chave));
    EXPECT_EQ(le(pacote()), bom);
    // A bare ZIP without a trailer gets one appended.
    grava(pacote(), zip);
    ASSERT_TRUE(pacote::assina(pacote(), textoHeader, chave));
    EXPECT_EQ(le(pacote()), bom);
    ASSERT_TRUE(pacote::assina(pacote(), textoHeader, chave));
    EXPECT_EQ(le(pacote()), bom) << "a sound file is left alone";
}

TEST_F(Packer, CancelarNoProgressoDoPack)
{
    // An existing file at the package path must survive a cancelled Pack.
    grava(pacote(), "pacote anterior");
    TPacker p;
    int cancelados = 0, depois = 0;
    p.OnCancel = [&] { ++cancelados; };
    p.OnAfterPack = [&] { ++depois; };
    // Cancels at the very first progress call.
    p.OnProgress = [&](int, uint8_t, bool& cancel) { cancel = true; };
    EXPECT_THROW(empacota(p), OperacaoCancelada);
    // OnCancel fires once and OnAfterPack never.
    EXPECT_EQ(cancelados, 1);
    EXPECT_EQ(depois, 0);
    EXPECT_EQ(le(pacote()), QByteArray("pacote anterior"));

    // Without cancel, progress reaches 100 and ends inactive.
    TPacker q;
    std::vector<int> geral;
    q.OnProgress = [&](int, uint8_t pct, bool&) { geral.push_back(pct); };
    empacota(q);
    ASSERT_FALSE(geral.empty());
    EXPECT_EQ(geral.back(), 100);
    // Every reported percentage stays at or below 100.
    for (size_t i = 1; i < geral.size(); ++i)
        EXPECT_LE(geral[i - 1], 100);
}

TEST(ChavePacote, LidaDoIniOuPadrao)
{
    QTemporaryDir tmp;
    const QString ini = tmp.filePath("vex.ini");
    // A missing ini file falls back to the default key, which is 18 bytes long.
    EXPECT_EQ(chavePacote(ini), chavePacotePadrao());
    EXPECT_EQ(chavePacotePadrao().size(), 18);
    // 36 hex digits under [pacote] give the 18 key bytes.
    grava(ini, "[pacote]\nchave=000102030405060708090a0b0c0d0e0f1011\n");
    EXPECT_EQ(chavePacote(ini), QByteArray::fromHex("000102030405060708090a0b0c0d0e0f1011"));
    grava(ini, "[pacote]\nchave=0001\n");
    // A key of the wrong length raises ErroInterno rather than falling back.
    EXPECT_THROW(chavePacote(ini), ErroInterno);
    grava(ini, "[outro]\nchave=1\n");
    // A "chave" in another section is ignored.
    EXPECT_EQ(chavePacote(ini), chavePacotePadrao());
}

// A reader with another key sees a foreign package.
TEST_F(Packer, ChaveDiferenteNaoConfere)
{
    {
        TPacker p;
        empacota(p);
    }
    TPacker p;
    // An 18-byte key of 0x55 bytes makes the content digest disagree: status 2, as for a changed
    // ZIP byte.
    p.setChave(QByteArray(18, '\x55'));
    p.setFileName(pacote());
    EXPECT_EQ(p.TrailerStatus(), 2);
}

// The integrity test tells a package from the machine it runs on: an item the
// ZIP cannot give back is status 8 (E008 naming it), a copy that cannot be
// written (the temporary folder is full) is E014, raised even when silent,
// never a corrupt package.
TEST_F(Packer, IntegridadeSeparaItemDanificadoDeFalhaAoExtrair)
{
    {
        TPacker p;
        empacota(p);
    }
    auto novo = [&] {
        auto p = std::make_unique<TPacker>();
        p->setBaseDirectory(base());
        p->setFileName(pacote());
        p->setTempDirectory(tmp.filePath("temp"));
        return p;
    };
    {
        // Limits the size any file may grow to to 100 bytes until the block ends, so the copy of
        // the first item into the temporary folder fails.
        DiscoCheio cheio(100);
        ASSERT_TRUE(cheio.ok());
        EXPECT_EQ(msgDe([&] { novo()->CheckIntegrity(true); }),
            "[E014] Não foi possivel processar o item: GINFEMPC.dat");
        EXPECT_EQ(msgDe([&] { novo()->CheckIntegrity(false); }),
            "[E014] Não foi possivel processar o item: GINFEMPC.dat");
    }
    // Once the limit is lifted, no partial copy remains and the check passes.
    EXPECT_TRUE(QDir(tmp.filePath("temp")).isEmpty());
    EXPECT_EQ(novo()->CheckIntegrity(true), 0);

    // One byte of the first entry's deflated data, then a trailer that agrees
    // with the damaged ZIP: only reading the item back finds it.
    QByteArray b = le(pacote());
    QByteArray zipParte = b.left(b.size() - 40);
    // The package must start with a ZIP local file header.
    ASSERT_EQ(le32(zipParte, 0), 0x04034b50u);
    // Data begins after the 30-byte header plus the name length (bytes 26-27) and extra length
    // (28-29), little-endian; with "GINFEMPC.dat" (12 bytes) and no extra field it begins at 42,
    // so byte 52 is flipped.
    const int dadosEm = 30 + int(uint8_t(zipParte[26])) + 256 * int(uint8_t(zipParte[27]))
        + int(uint8_t(zipParte[28])) + 256 * int(uint8_t(zipParte[29]));
    zipParte[dadosEm + 10] = char(~zipParte[dadosEm + 10]);
    grava(pacote(), zipParte);
    // Re-signing makes the trailer agree with the damaged ZIP, so TrailerStatus reads 0.
    ASSERT_TRUE(pacote::assina(pacote(), pacote::textoHeader(header), chavePacotePadrao()));
    ASSERT_EQ(novo()->TrailerStatus(), 0);
    // Only reading the entry back finds the damage: status 8, and E008 naming it when not silent.
    EXPECT_EQ(novo()->CheckIntegrity(true), 8);
    EXPECT_EQ(msgDe([&] { novo()->CheckIntegrity(false); }), "[E008] Item corrompido: GINFEMPC.dat");
    EXPECT_TRUE(QDir(tmp.filePath("temp")).isEmpty());
}

// Whatever stops a Pack half-way (a full disk while the ZIP is written, a
// signature that cannot be appended, a cancel, a failing progress handler),
// the previous sound package stays where it was, and nothing is left beside it.
TEST_F(Packer, PackQueFalhaDeixaOPacoteAnterior)
{
    {
        TPacker p;
        empacota(p);
    }
    const QByteArray anterior = le(pacote());
    // The package is over 4000 bytes, so a 1000-byte limit stops the ZIP write part-way.
    ASSERT_GT(anterior.size(), 4000);
    // A snapshot of the folder shows later that no temporary or partial file is left beside the
    // package.
    const QStringList pasta = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);
    // A local VexErro subtype, so msgDe catches it and the last check can expect exactly this
    // type.
    struct Erro : VexErro {
        using VexErro::VexErro;
    };
    struct Caso {
        const char* nome;
        qint64 limite; // bytes a file may grow to; 0 = no limit
        std::function<void(TPacker&)> prepara;
        QString msg;
    };
    const Caso casos[] = {
        { "disco cheio no zip", 1000, {}, "[E016] Não foi possível abrir o arquivo " + pacote() },
        { "disco cheio na assinatura", anterior.size() - 20, {},
            "[E016] Não foi possível abrir o arquivo " + pacote() },
        { "cancelado", 0,
            [](TPacker& p) { p.OnProgress = [](int, uint8_t, bool& cancel) { cancel = true; }; },
            "Operação cancelada pelo usuário" },
        { "manipulador que falha", 0,
            [](TPacker& p) {
                p.OnProgress = [](int, uint8_t, bool&) { throw Erro("falha no manipulador"); };
            },
            "falha no manipulador" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TPacker p;
        int cancelados = 0, depois = 0;
        p.OnCancel = [&] { ++cancelados; };
        p.OnAfterPack = [&] { ++depois; };
        if (c.prepara)
            c.prepara(p);
        QString msg;
        {
            // The limit is installed only for the disk cases and lifted when the block ends,
            // before the checks read files.
            std::optional<DiscoCheio> cheio;
            if (c.limite > 0)
                cheio.emplace(rlim_t(c.limite));
            msg = msgDe([&] { empacota(p); });
        }
        EXPECT_EQ(msg, c.msg);
        // OnCancel fires only in the cancel case; a failing handler does not count as a cancel.
        EXPECT_EQ(cancelados, c.msg == "Operação cancelada pelo usuário" ? 1 : 0);
        EXPECT_EQ(depois, 0);
        EXPECT_EQ(le(pacote()), anterior);
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), pasta);
    }
    // A handler's own error is not a cancel.
    TPacker p;
    // The handler's exception reaches the caller as its own type.
    p.OnProgress = [](int, uint8_t, bool&) { throw Erro("falha no manipulador"); };
    EXPECT_THROW(empacota(p), Erro);
}
