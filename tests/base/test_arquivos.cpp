/*
 * Tests localizaSemCaixa and existeSemCaixa, which look up a file in a folder ignoring letter
 * case. A match returns the path as spelled on disk, and a missing name or folder gives an empty
 * path or false. When several spellings are present, the exact one is returned.
 */
#include "core/common/base/Arquivos.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vex;

TEST(Arquivos, FindsMixedCaseNamesWithoutRegardToCase)
{
    QTemporaryDir tmp;
    QFile f(tmp.filePath(QStringLiteral("SRCJCOMUM.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // f.fileName() is the upper-case path as it was created on disk.
    EXPECT_EQ(localizaSemCaixa(tmp.path(), QStringLiteral("srcjcomum.dat")), f.fileName());
    EXPECT_TRUE(existeSemCaixa(tmp.path(), QStringLiteral("SrcJComum.dat")));
    EXPECT_FALSE(existeSemCaixa(tmp.path(), QStringLiteral("srcjust.dat")));
    EXPECT_TRUE(localizaSemCaixa(tmp.path() + QStringLiteral("/nao-existe"), QStringLiteral("x")).isEmpty());
}

TEST(Arquivos, TheExactSpellingWinsWhenSeveralMatch)
{
    QTemporaryDir tmp;
    for (const char* nome : { "GINFCADC.DAT", "GInfCadc.dat", "ginfcadc.dat" }) {
        QFile f(tmp.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const char* nome : { "GINFCADC.DAT", "GInfCadc.dat", "ginfcadc.dat" })
        EXPECT_EQ(
            localizaSemCaixa(tmp.path(), QString::fromLatin1(nome)), tmp.filePath(QString::fromLatin1(nome)));
}
