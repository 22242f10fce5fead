/*
 * Exercises the string utilities: field extraction and counting, single and repeated replacement,
 * padding and trimming, delimited extraction, accent folding, time stamps, the null-pair marker
 * and integer checks. Errors from these helpers are ErroInterno exceptions whose text is part of
 * what is tested. So erroDe runs a call and returns that text, or a fixed marker when nothing was
 * thrown, and each message can then be compared with EXPECT_EQ.
 */
#include "core/common/base/VexErro.h"
#include "core/common/text/StrUtls.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace vex;

namespace
{

// Any exception other than ErroInterno escapes and fails the test on its own; the "<nenhum erro>"
// marker turns a missing throw into a readable mismatch.
QString erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErroInterno& e) {
        return e.texto();
    }
    return QStringLiteral("<nenhum erro>");
}

} // namespace

// n counts fields from 0. A number past the last field or below 0 gives an empty string, and so do
// an empty middle field, a trailing separator and a blank-only text. The @, ^ and # characters
// inside fields come back unchanged.
TEST(xToken, SplitsFieldsAndGivesEmptyBeyondTheLast)
{
    struct Caso {
        const char* texto;
        char sep;
        int n;
        const char* esperado;
    };
    const Caso casos[] = {
        { "a;b;c", ';', 0, "a" },
        { "a;b;c", ';', 1, "b" },
        { "a;b;c", ';', 2, "c" },
        { "a;b;c", ';', 3, "" },
        { "a;b;c", ';', 9, "" },
        { "a;;c", ';', 1, "" },
        { "a;;c", ';', 2, "c" },
        { "a;b;", ';', 2, "" },
        { "   ", ';', 0, "" },
        { "", ';', 0, "" },
        { "abc", ';', 0, "abc" },
        { "x|y z|w", '|', 1, "y z" },
        { "a@b;c@d", ';', 1, "c@d" },
        { "@;^;#", ';', 2, "#" },
        { "a;b", ';', -1, "" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(xToken(QString::fromUtf8(c.texto), QLatin1Char(c.sep), c.n), QString::fromUtf8(c.esperado))
            << c.texto << " n=" << c.n;
}

// xToken throws when the text holds every one of @, ^, # and $, as "@^#$;b" does; note the
// trailing space in the message.
TEST(xToken, RaisesWhenNoMarkerIsFreeAndConvertsToInteger)
{
    EXPECT_EQ(
        erroDe([] { xToken(QStringLiteral("@^#$;b"), u';', 1); }), QStringLiteral("[xToken] ERRO INTERNO "));
    // Three markers present: the fourth still serves.
    EXPECT_EQ(xToken(QStringLiteral("@^#;b"), u';', 1), QStringLiteral("b"));

    // xTokenInt converts field n and falls back to the given default, 7 here, for a non-number
    // ("x"), a missing field and a value past the 32-bit int range; blanks around a number are
    // accepted.
    EXPECT_EQ(xTokenInt(QStringLiteral("1;-42;x"), u';', 1, 7), -42);
    EXPECT_EQ(xTokenInt(QStringLiteral("1; 5 ;x"), u';', 1, 7), 5);
    EXPECT_EQ(xTokenInt(QStringLiteral("1;-42;x"), u';', 2, 7), 7);
    EXPECT_EQ(xTokenInt(QStringLiteral("1;2"), u';', 5, 7), 7);
    EXPECT_EQ(xTokenInt(QStringLiteral("99999999999"), u';', 0, 7), 7);
}

// A trailing separator adds no field ("a;b;" is 2), yet a lone ";" still counts 1. An empty middle
// field counts, and a blank or empty text counts 0.
TEST(QtdTokens, CountsFieldsIgnoringATrailingSeparator)
{
    EXPECT_EQ(QtdTokens(QStringLiteral("a;b;"), u';'), 2);
    EXPECT_EQ(QtdTokens(QStringLiteral("a;b;c"), u';'), 3);
    EXPECT_EQ(QtdTokens(QStringLiteral("a;;c"), u';'), 3);
    EXPECT_EQ(QtdTokens(QStringLiteral(";"), u';'), 1);
    EXPECT_EQ(QtdTokens(QStringLiteral("abc"), u';'), 1);
    EXPECT_EQ(QtdTokens(QStringLiteral(" "), u';'), 0);
    EXPECT_EQ(QtdTokens(QString(), u';'), 0);
}

// SwpStr changes only the first match and returns true. It returns false and leaves the string
// unchanged for a case-mismatched pattern, an empty pattern, or a replacement equal to the pattern
// even when the pattern occurs.
TEST(SwpStr, ReplacesFirstOccurrenceOnly)
{
    QString s = QStringLiteral("abcabc");
    EXPECT_TRUE(SwpStr(s, QStringLiteral("b"), QStringLiteral("XY")));
    EXPECT_EQ(s, QStringLiteral("aXYcabc"));
    EXPECT_FALSE(SwpStr(s, QStringLiteral("B"), QStringLiteral("z"))); // case-sensitive
    EXPECT_FALSE(SwpStr(s, QStringLiteral("c"), QStringLiteral("c")));
    EXPECT_FALSE(SwpStr(s, QString(), QStringLiteral("z")));
    EXPECT_EQ(s, QStringLiteral("aXYcabc"));
}

// SwpStrL keeps replacing until no match remains and returns the count; "banana" needs 3.
TEST(SwpStrL, ReplacesRepeatedlyAndRefusesEndlessReplacement)
{
    QString s = QStringLiteral("banana");
    EXPECT_EQ(SwpStrL(s, QStringLiteral("a"), QStringLiteral("b")), 3);
    EXPECT_EQ(s, QStringLiteral("bbnbnb"));

    // Replacements that create a new occurrence are replaced too.
    QString t = QStringLiteral("aaab");
    // Traced: "aaab" becomes "aab", then "ab", then "b".
    SwpStrL(t, QStringLiteral("ab"), QStringLiteral("b"));
    EXPECT_EQ(t, QStringLiteral("b"));

    QString u = QStringLiteral("1.234.567");
    SwpStrL(u, QStringLiteral("."), QString());
    EXPECT_EQ(u, QStringLiteral("1234567"));

    // A replacement that contains the pattern ("a" to "aa") would never finish, so SwpStrL throws
    // before changing anything. A replacement equal to the pattern is the exception: it simply
    // reports 0.
    QString v = QStringLiteral("casa");
    EXPECT_EQ(erroDe([&v] { SwpStrL(v, QStringLiteral("a"), QStringLiteral("aa")); }),
        QStringLiteral("[StrUtls.SwpStrL] Recursividade infinita"));
    EXPECT_EQ(v, QStringLiteral("casa")); // untouched
    EXPECT_EQ(SwpStrL(v, QStringLiteral("a"), QStringLiteral("a")), 0);
}

// PadStrL left-pads to the width, but when the text is longer it keeps the rightmost characters
// ("123456" at width 4 is "3456"); width 0 gives empty.
TEST(StrUtls, PaddingTrimmingAndBlankTests)
{
    EXPECT_EQ(PadStrL(QStringLiteral("123"), u'0', 5), QStringLiteral("00123"));
    EXPECT_EQ(PadStrL(QStringLiteral("123456"), u'0', 4), QStringLiteral("3456"));
    EXPECT_EQ(PadStrL(QStringLiteral("12"), u' ', 2), QStringLiteral("12"));
    EXPECT_EQ(PadStrL(QStringLiteral("12"), u'0', 0), QString());

    // The second argument is a set of characters. Any of them is stripped from the trimmed end or
    // ends, inner ones stay, and stripping everything leaves an empty string.
    EXPECT_EQ(TrimStrR(QStringLiteral("--a-b--"), QStringLiteral("-")), QStringLiteral("--a-b"));
    EXPECT_EQ(TrimStrL(QStringLiteral("--a-b--"), QStringLiteral("-")), QStringLiteral("a-b--"));
    EXPECT_EQ(TrimStr(QStringLiteral(" 0-a-0 "), QStringLiteral(" 0")), QStringLiteral("-a-"));
    EXPECT_EQ(TrimStr(QStringLiteral("000"), QStringLiteral("0")), QString());

    EXPECT_TRUE(StrVazia(QString()));
    EXPECT_TRUE(StrVazia(QStringLiteral(" \t ")));
    EXPECT_FALSE(StrVazia(QStringLiteral("  x ")));
}

// StrEntre finds the start case-insensitively and then the first stop after it, so "a]b[c]d"
// yields "c". With no stop it returns the rest of the text; with no start it returns an empty
// string.
TEST(StrEntre, CaseInsensitiveAndCutAtTheFirstStopAfterTheStart)
{
    EXPECT_EQ(StrEntre(QStringLiteral("nome=<João>;x"), QStringLiteral("NOME=<"), QStringLiteral(">")),
        QStringLiteral("João"));
    EXPECT_EQ(
        StrEntre(QStringLiteral("a]b[c]d"), QStringLiteral("["), QStringLiteral("]")), QStringLiteral("c"));
    EXPECT_EQ(StrEntre(QStringLiteral("abc"), QStringLiteral("b"), QStringLiteral("z")), QStringLiteral("c"));
    EXPECT_EQ(StrEntre(QStringLiteral("abc"), QStringLiteral("z"), QStringLiteral("c")), QString());
    EXPECT_EQ(
        StrEntre(QStringLiteral("xAyBz"), QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("y"));
}

TEST(SemAcentos, FoldsTheTableLettersAndKeepsTheRest)
{
    EXPECT_EQ(SemAcentos(QStringLiteral("ÀÁÂÃÄÅ Ç ÈÉÊË ÌÍÎÏ ÒÓÔÕÖ ÙÚÛÜ")),
        QStringLiteral("AAAAAA C EEEE IIII OOOOO UUUU"));
    EXPECT_EQ(SemAcentos(QStringLiteral("àáâãäå ç èéêë ìíîï òóôõö ùúûü")),
        QStringLiteral("aaaaaa c eeee iiii ooooo uuuu"));
    // Letters outside the folding table, including ñ, ý and ÿ, pass through unchanged.
    EXPECT_EQ(SemAcentos(QStringLiteral("ÑñÝýÿ Æ Ø ß € Ł")), QStringLiteral("ÑñÝýÿ Æ Ø ß € Ł"));
    EXPECT_EQ(SemAcentos(QStringLiteral("São Paulo - Açaí")), QStringLiteral("Sao Paulo - Acai"));
}

TEST(CarimboTempo, ShapeAndDistinctTimePartsWhenWaiting)
{
    // A stamp is 15 digits, which is the time part compared below, followed by three letters from
    // A to Y.
    const QRegularExpression forma(QStringLiteral("^\\d{15}[A-Y]{3}$"));
    const QString primeiro = CarimboTempo(false);
    ASSERT_TRUE(forma.match(primeiro).hasMatch()) << primeiro.toStdString();
    // The date part is today's yymmdd (allow the test to straddle midnight).
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    const QString ontem = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyMMdd"));
    EXPECT_TRUE(primeiro.startsWith(hoje) || primeiro.startsWith(ontem));

    QSet<QString> tempos;
    QString anterior;
    // Each CarimboTempo(true) must give a strictly later time part. Digit strings of the same
    // length compare in numeric order, so EXPECT_GT on the text is a numeric check.
    for (int i = 0; i < 5; ++i) {
        const QString c = CarimboTempo(true);
        ASSERT_TRUE(forma.match(c).hasMatch()) << c.toStdString();
        const QString tempo = c.left(15);
        if (!anterior.isEmpty()) {
            EXPECT_GT(tempo, anterior); // strictly later, never the same millisecond
        }
        anterior = tempo;
        tempos.insert(tempo);
    }
    EXPECT_EQ(tempos.size(), 5);
}

TEST(StrUtls, NullPairExchangeBothWays)
{
    // The literal is split after \x01 because "\x01b" would be read as a single hex escape. The
    // length 9 is passed because the data contains nulls.
    const QByteArray original("a\x00\x01"
                              "b\x00x\x01\x00\x01",
        9);
    // Only the ordered pair 0x00 0x01 becomes 0xFE 0xFF. The 0x00 before x and the 0x01 after it
    // stay, because they are not adjacent.
    const QByteArray marcado = TrocaNulosPorMarca(original);
    EXPECT_EQ(marcado,
        QByteArray("a\xFE\xFF"
                   "b\x00x\x01\xFE\xFF",
            9));
    EXPECT_EQ(TrocaMarcaPorNulos(marcado), original);
    // The reverse converts only an exact 0xFE 0xFF pair, so the leading lone 0xFE is kept.
    EXPECT_EQ(TrocaMarcaPorNulos(QByteArray("\xFE\xFE\xFF", 3)), QByteArray("\xFE\x00\x01", 3));

    // The QString overloads do the same with the characters U+0000 U+0001 and þ ÿ.
    const QString texto = QString(QChar(0)) + QChar(1) + QStringLiteral("x");
    EXPECT_EQ(TrocaNulosPorMarca(texto), QStringLiteral("þÿx"));
    EXPECT_EQ(TrocaMarcaPorNulos(QStringLiteral("þÿx")), texto);
}

TEST(StrUtls, CutEndAndWholeNumberTest)
{
    // CortaFinal drops n characters from the end; an n at or past the length gives empty.
    EXPECT_EQ(CortaFinal(QStringLiteral("abcdef"), 2), QStringLiteral("abcd"));
    EXPECT_EQ(CortaFinal(QStringLiteral("ab"), 5), QString());
    EXPECT_EQ(CortaFinal(QStringLiteral("ab"), 0), QStringLiteral("ab"));

    // EhInteiro accepts an optional sign and blanks around the digits, within the 32-bit range. It
    // rejects decimals, hex, inner blanks and a lone sign.
    for (const char* sim : { "0", "-12", "+7", " 42 ", "2147483647", "-2147483648" })
        EXPECT_TRUE(EhInteiro(QString::fromLatin1(sim))) << sim;
    for (const char* nao : { "", " ", "-", "1,5", "1.0", "12a", "2147483648", "1 2", "0x10" })
        EXPECT_FALSE(EhInteiro(QString::fromLatin1(nao))) << nao;
}
