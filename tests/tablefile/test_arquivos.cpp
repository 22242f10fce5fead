/*
 * Tests the helpers that delete, write and locate the files of a named table in a folder, matching
 * the table name regardless of case.
 */
#include "core/common/base/VexErro.h"
#include "core/common/tablefile/ArquivosTabela.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vex;

TEST(ArquivosTabela, RemovesEveryPartOfATableFileInAnySpellingAndNothingElse)
{
    QTemporaryDir tmp;
    // Four of these six files belong to GInfCadc under differing case and are removed.
    // GInfCadcX.dat has another name and GInfCadc.dbk is kept, as the expected listing shows.
    for (const char* nome : { "GInfCadc.dat", "GINFCADC.IDX", "ginfcadc.json", "GInfCadc.dat-journal",
             "GInfCadcX.dat", "GInfCadc.dbk" }) {
        QFile f(tmp.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(apagaArquivosTabela(tmp.path(), QStringLiteral("GInfCadc")));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files, QDir::Name),
        (QStringList { "GInfCadc.dbk", "GInfCadcX.dat" }));
    // A table name holding a path part throws ErroInterno.
    EXPECT_THROW(apagaArquivosTabela(tmp.path(), QStringLiteral("../GInfCadc")), ErroInterno);
}

TEST(ArquivosTabela, WritingReplacesTheFileWholeAndDropsOtherSpellings)
{
    QTemporaryDir tmp;
    QFile velho(tmp.filePath(QStringLiteral("GINFCADC.JSON")));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("velho");
    velho.close();
    // Writing GInfCadc.json removes GINFCADC.JSON, so only the new spelling remains. Writing into
    // a folder that does not exist throws VexErro.
    gravaArquivo(tmp.path(), QStringLiteral("GInfCadc.json"), "novo");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), (QStringList { "GInfCadc.json" }));
    EXPECT_EQ(localizaArquivoTabela(tmp.path(), QStringLiteral("ginfcadc"), extensoesTabela::Json),
        tmp.filePath(QStringLiteral("GInfCadc.json")));
    EXPECT_THROW(
        gravaArquivo(tmp.filePath(QStringLiteral("nao-existe")), QStringLiteral("X.json"), "x"), VexErro);
}
