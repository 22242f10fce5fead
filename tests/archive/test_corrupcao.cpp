// Damaged and forged files: every changed or appended byte of an archive is
// caught by its CRC; a forged archive whose CRC is right still gets one of
// the format's messages, never a crash or a huge allocation. For packages,
// each region of the file maps to its status.
#include "Auxiliar.h"

#include "core/common/archive/ErrosArquivo.h"
#include "core/common/archive/TPacker.h"
#include "core/common/archive/TZLBArchive.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vex;
using namespace auxiliar;

namespace
{

// Turns the outcome of opening into one string, either the error text or "<aberto>", so a single
// assertion can check both. Only a thrown ErroZlbArchive counts as failure here; the value
// OpenArchive returns is not looked at.
QString falhaAoAbrir(const QString& caminho)
{
    TZLBArchive a;
    try {
        a.OpenArchive(caminho);
    } catch (const ErroZlbArchive& e) {
        return e.texto();
    }
    return QStringLiteral("<aberto>");
}

} // namespace

TEST(Corrupcao, CadaByteTrocadoOuAcrescentadoNoArquivo)
{
    // The archive is made by the component itself, from compressible text and from random bytes
    // that do not compress. The braces end its life before the file is read back.
    QTemporaryDir tmp;
    grava(tmp.filePath("a.txt"), texto(30));
    grava(tmp.filePath("b.bin"), aleatorio(200));
    const QString nome = tmp.filePath("arq.dat");
    {
        TZLBArchive a;
        a.CreateArchive(nome);
        a.AddFile(tmp.filePath("a.txt"));
        a.AddFile(tmp.filePath("b.bin"));
    }
    const QByteArray bom = le(nome);
    ASSERT_EQ(falhaAoAbrir(nome), "<aberto>");
    const QString corrompido = QStringLiteral("The archive file appears to be corrupted");
    const QString copia = tmp.filePath("copia.dat");
    // Flips the lowest and then the highest bit of every byte, footer included; each of the 2 ×
    // size copies must give the corruption message.
    for (int i = 0; i < bom.size(); ++i) {
        for (uint8_t mascara : { uint8_t(0x01), uint8_t(0x80) }) {
            QByteArray b = bom;
            b[i] = char(uint8_t(b[i]) ^ mascara);
            grava(copia, b);
            ASSERT_EQ(falhaAoAbrir(copia), corrompido) << "byte " << i;
        }
    }
    // Appends one zero byte, one letter, and a whole footer's worth (36) of zeros.
    for (const QByteArray& extra : { QByteArray(1, '\0'), QByteArray("x"), QByteArray(36, '\0') }) {
        grava(copia, bom + extra);
        EXPECT_EQ(falhaAoAbrir(copia), corrompido);
    }
    // Cuts 1 byte, 35, exactly the footer's 36, and all bytes but one.
    for (qsizetype corte : { qsizetype(1), qsizetype(35), qsizetype(36), bom.size() - 1 }) {
        grava(copia, bom.left(bom.size() - corte));
        EXPECT_EQ(falhaAoAbrir(copia), corrompido) << "cut " << corte;
    }
    grava(copia, QByteArray());
    EXPECT_EQ(falhaAoAbrir(copia), corrompido);
}

// Footers and records that lie, with a correct CRC. Footer fields that
// disagree with the file are corruption (the footer's own bytes are not
// under its CRC); a registry or a record that cannot be read is the list
// message. Either way nothing large is allocated.
TEST(Corrupcao, ArquivoForjadoComCrcCerto)
{
    QTemporaryDir tmp;
    const QString nome = tmp.filePath("forjado.dat");
    const QByteArray conteudo = texto(10);
    const Entrada honesta { "a.txt", {}, conteudo };
    const QString lista = QStringLiteral("Unable to read archive file list");
    const QString corrompido = QStringLiteral("The archive file appears to be corrupted");

    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString msg;
    };
    Entrada foraDaArea = honesta;
    // A data position far beyond the data area.
    foraDaArea.posicao = 1 << 30;
    Entrada tamanhoNegativo = honesta;
    // poe32 writes -5 as its 32-bit two's-complement pattern.
    tamanhoNegativo.tamanho = -5;
    Entrada cruMentiroso { "c.bin", {}, aleatorio(50), true };
    // A raw entry whose declared size differs from its 50 stored bytes.
    cruMentiroso.tamanho = 1 << 30;
    Entrada armazenadoGrande = honesta;
    armazenadoGrande.armazenado = 1 << 30;
    // Every case is built by monta, so its footer CRC matches and only the field checks can reject
    // it.
    const Caso casos[] = {
        { "milhões de entradas", monta({ honesta }, { .quantidade = 0x7FFFFFFF }), corrompido },
        { "quantidade negativa", monta({ honesta }, { .quantidade = 0x80000000 }), corrompido },
        { "registro além do arquivo", monta({ honesta }, { .registroPosicao = 0x7FFFFFF0 }), corrompido },
        { "registro em posição negativa", monta({ honesta }, { .registroPosicao = 0xFFFFFFF0 }), corrompido },
        { "tamanho do registro errado", monta({ honesta }, { .registroArmazenado = 3 }), corrompido },
        { "registro cru com quantidade errada", monta({ honesta }, { .quantidade = 2, .compactado = false }),
            corrompido },
        { "mais entradas que o registro tem", monta({ honesta }, { .quantidade = 2 }), corrompido },
        { "registro cru com tamanho declarado",
            monta({ honesta }, { .registroArmazenado = 532, .compactado = false }), corrompido },
        { "versão desconhecida", monta({ honesta }, { .versao = 2 }), corrompido },
        { "registro que não é zlib",
            monta({ honesta }, {}, [](QByteArray& b) { b[b.size() - 3] = char(~b[b.size() - 3]); }), lista },
        { "dados fora da área", monta({ foraDaArea }), lista },
        { "tamanho negativo", monta({ tamanhoNegativo }), lista },
        { "cru com tamanhos diferentes", monta({ cruMentiroso }), lista },
        { "armazenado além da área", monta({ armazenadoGrande }), lista },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        grava(nome, c.bytes);
        EXPECT_EQ(falhaAoAbrir(nome), c.msg);
    }

    // Records that open but whose data lies: extraction says which entry.
    Entrada grande = honesta;
    grande.tamanho = 0x7FFFFFFF; // the stream ends long before
    Entrada pequeno = honesta;
    pequeno.tamanho = 10; // the stream gives more than recorded
    // The honest first entry still extracts; the other two must fail naming their own index.
    const QByteArray bytes = monta({ honesta, grande, pequeno });
    grava(nome, bytes);
    TZLBArchive a;
    ASSERT_TRUE(a.OpenArchive(nome));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(a.ExtractToStream(0, buf));
    for (int i : { 1, 2 }) {
        try {
            a.ExtractToStream(i, buf);
            ADD_FAILURE() << "entry " << i << " extracted";
        } catch (const ErroZlbArchive& e) {
            EXPECT_EQ(e.texto(), QStringLiteral("File (%1) is corrupt").arg(i));
        }
    }
}

TEST(Corrupcao, FluxoZlibDanificadoNaExtracao)
{
    QTemporaryDir tmp;
    const QString nome = tmp.filePath("f.dat");
    const QByteArray conteudo = texto(100);
    // monta places the only entry's data at offset 0, so this offset falls in the middle of its
    // compressed stream. mexe runs before the CRC is computed, so opening still succeeds and the
    // damage only shows on extraction.
    const int meio = zlib(conteudo).size() / 2;
    grava(nome,
        monta({ Entrada { "a.txt", {}, conteudo } }, {}, [&](QByteArray& b) { b[meio] = char(~b[meio]); }));
    TZLBArchive a;
    ASSERT_TRUE(a.OpenArchive(nome));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    try {
        a.ExtractToStream(0, buf);
        ADD_FAILURE() << "damaged stream extracted";
    } catch (const ErroZlbArchive& e) {
        EXPECT_EQ(e.texto(), "File (0) is corrupt");
    }
}

// Each region of a package, damaged by one byte, gives its status.
TEST(Corrupcao, RegioesDoPacote)
{
    QTemporaryDir tmp;
    grava(tmp.filePath("base/T1.dat"), texto(40));
    grava(tmp.filePath("base/T2.dat"), aleatorio(300));
    const QString nome = tmp.filePath("p.pck");
    {
        TPacker p;
        p.setBaseDirectory(tmp.filePath("base"));
        p.setFileName(nome);
        p.setFiles({ "*.dat" });
        p.setHeader({ "CNPJ=12345678000190", "ANO=2023" });
        p.Pack();
    }
    const QByteArray bom = le(nome);
    // The test treats the last 40 bytes as the package's trailer and everything before them as the
    // body.
    const int zip = bom.size() - 40;
    const QString copia = tmp.filePath("c.pck");
    auto status = [&](const QByteArray& b) {
        grava(copia, b);
        TPacker p;
        p.setFileName(copia);
        return int(p.TrailerStatus());
    };
    ASSERT_EQ(status(bom), 0);
    // Body bytes are sampled every 7th byte; trailer bytes are flipped one by one.
    for (int i = 0; i < bom.size(); i += (i < zip ? 7 : 1)) {
        QByteArray b = bom;
        b[i] = char(uint8_t(b[i]) ^ 0x20);
        // The expected status depends on the flipped byte's region: body 2, trailer bytes 0 to 7
        // give 4, bytes 8 to 23 give 2, and the rest 1. Example: zip + 10 expects 2, zip + 30
        // expects 1.
        const int esperado = i < zip + 8 ? (i < zip ? 2 : 4) : (i < zip + 24 ? 2 : 1);
        ASSERT_EQ(status(b), esperado) << "byte " << i << " of " << bom.size();
    }
    // An appended byte, a file cut to its body, one shorter than the trailer, and an empty file
    // all give 4.
    EXPECT_EQ(status(bom + "x"), 4);
    EXPECT_EQ(status(bom.left(zip)), 4);
    EXPECT_EQ(status(bom.left(39)), 4);
    EXPECT_EQ(status(QByteArray()), 4);
}
