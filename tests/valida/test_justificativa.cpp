/*
 * Checks JustificativaSemSentido, which flags a justification text as meaningless in three cases:
 * it has three or fewer characters once outer blanks are trimmed, it has a run of three equal
 * non-digit characters, or it matches a whole line of a Windows-1252 list file after folding. The
 * fixture writes list files into a fresh temporary folder for each test and queries that folder,
 * with the list name defaulting to srcjcomum.dat. A missing file, folder or name turns off only
 * the list rule.
 */
#include "core/common/valida/Justificativa.h"

#include "core/common/base/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vex;

namespace
{

class JustificativaLista : public ::testing::Test
{
protected:
    void grava(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(QDir(m_pasta.path()).filePath(nome));
        // A failed ASSERT returns from this helper only, so the test would go on with no list
        // file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    bool semSentido(const QString& texto, const QString& lista = QStringLiteral("srcjcomum.dat"))
    {
        // Passing the temporary folder means each test sees only the files it wrote itself.
        return JustificativaSemSentido(texto, lista, m_pasta.path());
    }
    QTemporaryDir m_pasta;
};

} // namespace

// No list file is written, so only the length and run rules decide.
TEST_F(JustificativaLista, ShortTextsAndRunsOfThreeAreMeaninglessWithoutAList)
{
    struct Caso {
        QString texto;
        bool esperado;
    };
    // For example, "  ab \n" trims to two characters, and "aaa bbb" fails on its first run even
    // though both words are short.
    const Caso casos[] = {
        { QStringLiteral(""), true },
        { QStringLiteral("ok"), true },
        { QStringLiteral("abc"), true },
        { QStringLiteral("  ab \n"), true }, // blanks around do not count
        { QStringLiteral("abcd"), false },
        { QStringLiteral("aaa bbb"), true },
        { QStringLiteral("Venda de maquinário..."), true }, // "..." is a run too
        { QStringLiteral("sem   motivo"), true }, // three blanks
        { QStringLiteral("aAa b"), false }, // runs compare case
        { QStringLiteral("Faturamento em 2000 caiu"), false }, // digits may repeat
        { QStringLiteral("Reduziu 111 postos"), false },
        { QStringLiteral("Perda de contrato"), false },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(semSentido(c.texto), c.esperado) << c.texto.toStdString();
}

TEST_F(JustificativaLista, ListLinesMatchAfterFolding)
{
    // The list has CRLF endings, an empty line and a last line with no line feed, so line
    // splitting is tested as well as folding.
    grava(QStringLiteral("srcjcomum.dat"),
        cp1252::codifica(
            QStringLiteral("Não sei\r\nSEM COMENTÁRIOS.\r\n\r\nInformação (conforme) balanço: 2022\r\n"
                           "Ação/Reação\r\nVer anexo")));
    struct Caso {
        QString texto;
        bool esperado;
    };
    const Caso casos[] = {
        { QStringLiteral("não sei"), true }, // CRLF line still matches
        { QStringLiteral("NAO SEI"), true },
        { QStringLiteral("Não  sei"), false }, // the blanks between words count
        { QStringLiteral("sem comentarios"), true }, // final full stop of the line does not matter
        { QStringLiteral("Sem comentários!"), true },
        { QStringLiteral("informacao (conforme) balanco: 2022"), true },
        { QStringLiteral("informacao conforme balanco 2022"), false }, // "(", ")" and ":" are kept
        { QStringLiteral("acao reacao"), true }, // "/" becomes a blank
        { QStringLiteral("ver anexo"), true }, // last line without line feed
        { QStringLiteral("ver anexo 3"), false }, // whole lines only
        { QStringLiteral("não sei dizer"), false },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(semSentido(c.texto), c.esperado) << c.texto.toStdString();
}

// The file name is written in upper case and looked up in lower case, so the lookup must ignore
// case to match.
TEST_F(JustificativaLista, FileNameCaseDoesNotTurnTheCheckOff)
{
    grava(QStringLiteral("SRCJUST.DAT"), cp1252::codifica(QStringLiteral("Conforme orientação\n")));
    EXPECT_TRUE(semSentido(QStringLiteral("conforme orientacao"), QStringLiteral("srcjust.dat")));
    // No srcjcomum.dat exists here, and the text is long and has no runs, so nothing flags it.
    EXPECT_FALSE(semSentido(QStringLiteral("conforme orientacao"), QStringLiteral("srcjcomum.dat")));
}

TEST_F(JustificativaLista, ListIsWindows1252AndBlankLinesMatchNothing)
{
    // "Ñ" and "Ç" in the file's own code page; a UTF-8 reading would not fold them.
    grava(QStringLiteral("srcjcomum.dat"), QByteArray("ESPA\xD1OL\n\n  \nCAN\xC7\xC3O\n"));
    EXPECT_TRUE(semSentido(QStringLiteral("espanol")));
    EXPECT_TRUE(semSentido(QStringLiteral("Canção")));
    // "#!?%" has four characters and no run, so only an empty folded line could have matched it.
    EXPECT_FALSE(semSentido(QStringLiteral("#!?%"))); // folds to nothing, like the blank lines
}

TEST_F(JustificativaLista, MissingFileOrFolderMeansNoListCheck)
{
    // "não sei" passes the length and run rules, so only the list could flag it.
    EXPECT_FALSE(semSentido(QStringLiteral("não sei")));
    EXPECT_FALSE(JustificativaSemSentido(QStringLiteral("não sei"), QStringLiteral("srcjust.dat"),
        m_pasta.filePath(QStringLiteral("naoexiste"))));
    // An empty list name also turns the list rule off.
    EXPECT_FALSE(JustificativaSemSentido(QStringLiteral("não sei"), QString(), m_pasta.path()));
}
