/*
 * Checks the JSON text that textoJson builds from a database table, and the .json files that
 * gravaJson and gravaJsonDoArquivo write to a folder. Each test runs on the BancoTeste fixture,
 * here aliased as TextoJson so gtest names the suite after it. The tests use the fixture's
 * connection m_db, its helpers executa, criaInfCadc, pasta and arquivo, and TabelaAnexada to
 * attach an exported .dat file so it can be read by its table name. Output is compared byte for
 * byte, and analisa turns the Windows-1252 bytes back into a QJsonDocument to prove the text also
 * parses.
 */
#include "BancoTeste.h"

#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"
#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/TextoJson.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <thread>

using namespace vex;
using namespace vextest;

namespace
{

using TextoJson = BancoTeste;

// QJsonDocument::fromJson expects UTF-8, so the Windows-1252 bytes are decoded to QString and
// re-encoded first. A parse error is recorded with EXPECT rather than ASSERT, so the caller still
// gets a (possibly empty) document and can keep checking.
QJsonDocument analisa(const QByteArray& cp1252)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(cp1252::decodifica(cp1252).toUtf8(), &erro);
    EXPECT_EQ(erro.error, QJsonParseError::NoError)
        << erro.errorString().toStdString() << " in " << cp1252.toStdString();
    return doc;
}

} // namespace

TEST_F(TextoJson, LayoutOfRowsAndOfAnEmptyTable)
{
    executa(QStringLiteral("CREATE TABLE T (A INTEGER, B VARCHAR(10))"));
    // An empty table still produces an array holding one empty object, not an empty array.
    EXPECT_EQ(textoJson(m_db, QStringLiteral("T")), QByteArray("{ \"T\":[{}] }"));

    executa(QStringLiteral("INSERT INTO T VALUES (1, 'x')"));
    // Every value is written as a JSON string, so the integer 1 appears as "1".
    EXPECT_EQ(textoJson(m_db, QStringLiteral("T")), QByteArray("{ \"T\":[{\"A\":\"1\",\"B\":\"x\"}] }"));

    // NULL and the empty string are both written as "", so the two cannot be told apart in the
    // output.
    executa(QStringLiteral("INSERT INTO T VALUES (NULL, NULL), (-20, '')"));
    EXPECT_EQ(textoJson(m_db, QStringLiteral("T")),
        QByteArray(
            "{ \"T\":[{\"A\":\"1\",\"B\":\"x\"}, {\"A\":\"\",\"B\":\"\"}, {\"A\":\"-20\",\"B\":\"\"}] }"));
}

TEST_F(TextoJson, ValuesAreEscapedEncodedAsWindows1252AndParseBack)
{
    executa(QStringLiteral("CREATE TABLE OBS (TEXTO VARCHAR(200), VALOR FLOAT, N INTEGER)"));
    // The text mixes characters that exist in Windows-1252 (ç, ã, curly quotes, €), JSON's own
    // specials (quote and backslash) and control characters (CR, LF, tab, 0x01).
    const QString texto = QStringLiteral("Ação “São” € \"citação\" C:\\dir\\\r\nlinha 2\tfim\x01");
    executa(QStringLiteral("INSERT INTO OBS VALUES (:t, :v, :n)"),
        { { ":t", texto }, { ":v", 1234.5 }, { ":n", 42 } });
    // '→' has no Windows-1252 byte and is expected as '?'; floats use a decimal comma, so 1234.5
    // becomes "1234,5" and -0.25 becomes "-0,25".
    executa(QStringLiteral("INSERT INTO OBS VALUES ('→', 3, NULL), (NULL, -0.25, 0)"));

    const QByteArray json = textoJson(m_db, QStringLiteral("OBS"));
    const QByteArray esperado = cp1252::codifica(QStringLiteral(
        "{ \"OBS\":[{\"TEXTO\":\"Ação “São” € \\\"citação\\\" C:\\\\dir\\\\\\u000d\\u000alinha 2"
        "\\u0009fim\\u0001\",\"VALOR\":\"1234,5\",\"N\":\"42\"}, "
        "{\"TEXTO\":\"?\",\"VALOR\":\"3\",\"N\":\"\"}, {\"TEXTO\":\"\",\"VALOR\":\"-0,25\",\"N\":\"0\"}] }"));
    EXPECT_EQ(json, esperado);
    // The bytes are Windows-1252, not Latin-1 or UTF-8, and the text is one line.
    EXPECT_TRUE(json.contains("A\xE7\xE3o \x93S\xE3o\x94 \x80"));
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_FALSE(json.contains('\r'));

    // Parsing the output back must give the original text exactly, escapes included.
    const QJsonArray linhas = analisa(json).object().value(QStringLiteral("OBS")).toArray();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].toObject().value(QStringLiteral("TEXTO")).toString(), texto);
    // QJsonObject::keys() is sorted, so this checks which columns are present; their order in the
    // file is already fixed by the byte comparison above.
    EXPECT_EQ(linhas[0].toObject().keys(), (QStringList { "N", "TEXTO", "VALOR" }));
}

// A file already on disk whose name differs only in case must be removed, and the new file takes
// the table name exactly as given.
TEST_F(TextoJson, StagingTableIsWrittenUnderItsOwnNameAndReplacesOtherSpellings)
{
    criaInfCadc();
    exportaTabelaDasEmpresas(
        m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"), { QStringLiteral("33333333") });
    QFile velho(arquivo("GINFCADC.JSON"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("{ \"GINFCADC\":[{}] }");
    velho.close();
    {
        // The braces limit the attachment to the write, so the files are checked only after it
        // ends.
        TabelaAnexada anexo(m_db, arquivo("GInfCadc.dat"));
        gravaJson(m_db, QStringLiteral("GInfCadc"), pasta());
    }
    EXPECT_FALSE(QFile::exists(arquivo("GINFCADC.JSON")));
    QFile f(arquivo("GInfCadc.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
        QByteArray("{ \"GInfCadc\":[{\"EMPRESA\":\"33333333\",\"ANOPESQ\":\"2023\",\"RAZAO\":\"Outra\","
                   "\"VALOR\":\"-0,25\",\"QTD\":\"0\",\"OBS\":\"com\\u0009tab\"}] }"));
}

// An unknown table raises ErroBanco, while a name with spaces or punctuation raises ErroInterno. A
// failed gravaJson must leave no .json file in the folder.
TEST_F(TextoJson, RefusesUnknownTablesAndNamesThatAreNotPlain)
{
    EXPECT_THROW(textoJson(m_db, QStringLiteral("GINFEMPC")), ErroBanco);
    EXPECT_THROW(textoJson(m_db, QStringLiteral("T; DROP TABLE T")), ErroInterno);
    EXPECT_THROW(gravaJson(m_db, QStringLiteral("GINFEMPC"), pasta()), ErroBanco);
    EXPECT_TRUE(QDir(pasta()).entryList({ "*.json" }).isEmpty());
}

// The file that gravaJsonDoArquivo writes from a .dat path on another thread must match, byte for
// byte, the text read through an attachment on the test's own connection.
TEST_F(TextoJson, TextOfAStagedFileReadOnItsOwnConnectionInAnotherThread)
{
    criaInfCadc();
    exportaTabelaDasEmpresas(
        m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"), { QStringLiteral("33333333") });
    QByteArray anexado;
    {
        TabelaAnexada anexo(m_db, arquivo("GInfCadc.dat"));
        anexado = textoJson(m_db, QStringLiteral("GInfCadc"));
    }
    const QString outra = QDir(pasta()).filePath(QStringLiteral("outra"));
    ASSERT_TRUE(QDir().mkpath(outra));
    std::thread([&] {
        gravaJsonDoArquivo(arquivo("GInfCadc.dat"), QStringLiteral("GInfCadc"), outra);
    }).join();
    QFile f(QDir(outra).filePath(QStringLiteral("GInfCadc.json")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), anexado);

    // A .dat path that does not exist raises ErroBanco.
    EXPECT_THROW(gravaJsonDoArquivo(arquivo("NaoExiste.dat"), QStringLiteral("GInfCadc"), outra), ErroBanco);
}
