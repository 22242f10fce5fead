/*
 * Tests the text helpers of Formata against Brazilian conventions: a dot for thousands, a comma
 * for decimals and R$ for money. FormatFloat applies a picture of up to three ';'-separated
 * sections, Format expands printf-like specifiers from a QVariantList, and FloatToStr writes the
 * shortest text of a double. TextToFloat reads such text back into a double, and FormatDateTime
 * expands date and time codes with Portuguese names. Each test walks a table of cases, and a
 * failure message names the input.
 */
#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>

using namespace vex;

TEST(FormatFloat, PicturesOfTheSystem)
{
    struct Caso {
        const char* formato;
        double valor;
        const char* esperado;
    };
    // Ties round away from zero: 2.5 gives 3, 13.5 gives 14 and -0.5 gives -1. A picture with no
    // '0' before the point writes nothing for zero, as "#,##" shows. The minus sign goes before a
    // quoted prefix, as in "-R$ 1.500". An empty picture gives the same text as FloatToStr.
    const Caso casos[] = {
        { "#,##0", 1234567, "1.234.567" },
        { "#,##0", 0, "0" },
        { "#,##0", 12, "12" },
        { "#,##0", 999.5, "1.000" },
        { "#,##0", -1234.5, "-1.235" },
        { "##,##0", 1234567, "1.234.567" },
        { "####0", 1234567, "1234567" },
        { "####0", 0.5, "1" },
        { "####0", -0.5, "-1" },
        { "0", 12.5, "13" },
        { "0", 13.5, "14" },
        { "0", 2.5, "3" },
        { "0", -12.5, "-13" },
        { "0", 0.49, "0" },
        { "##,###,##0", 0, "0" },
        { "##,###,##0", 123456789012.0, "123.456.789.012" },
        { "\"R$ \"##,###,##0", 500, "R$ 500" },
        { "\"R$ \"##,###,##0", 1234567, "R$ 1.234.567" },
        { "\"R$ \"##,###,##0", -1500, "-R$ 1.500" },
        { "\"R$ \"##,###,##0.00", 1234.5, "R$ 1.234,50" },
        { "\"R$ \"##,###,##0.00", 0.005, "R$ 0,01" },
        { "#,##0.00", 1234.5, "1.234,50" },
        { "#,##0.00", 0.125, "0,13" },
        { "#,##0.00", -0.125, "-0,13" },
        { "#,##0.00", 999999.995, "1.000.000,00" },
        { "#,##", 0, "" },
        { "#,##", 0.4, "" },
        { "#,##", 1234, "1.234" },
        { "0.0#", 1.5, "1,5" },
        { "0.0#", 1.256, "1,26" },
        { "0.##", 1, "1" },
        { "000", 7, "007" },
        { "00-00", 1234, "12-34" },
        { "0 'kg'", 12, "12 kg" },
        { "0.00E+00", 1234, "1,23E+03" },
        { "0.00E+00", 0.00123, "1,23E-03" },
        { "0.0E-0", 1234, "1,2E3" },
        { "", 1234.5, "1234,5" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.formato), c.valor), QString::fromUtf8(c.esperado))
            << c.formato << " " << c.valor;
}

TEST(FormatFloat, SectionsAndValuesThatRoundToZero)
{
    struct Caso {
        const char* formato;
        double valor;
        const char* esperado;
    };
    // The third section is used when the value rounds to zero under the first picture, so 0.4 and
    // -0.4 both give "zero". The negative section gets no added minus sign; it shows its own
    // parentheses.
    const Caso casos[] = {
        { "#,##0;(#,##0);\"zero\"", 1234, "1.234" },
        { "#,##0;(#,##0);\"zero\"", -1234, "(1.234)" },
        { "#,##0;(#,##0);\"zero\"", 0, "zero" },
        { "#,##0;(#,##0);\"zero\"", 0.4, "zero" },
        { "#,##0;(#,##0);\"zero\"", -0.4, "zero" },
        { "0;;\"nada\"", -5, "-5" }, // empty negative section: first one with "-"
        { "0;-0;", 0, "0" }, // empty zero section: the first one
        { "\"a;b\" 0", 3, "a;b 3" }, // ';' inside quotes is text
        { "#,##0.00", -0.001, "0,00" }, // never "-0,00"
        { "0", -0.4, "0" },
        { "0.0;(0.0)", -0.01, "0,0" }, // shown as zero: the positive picture
        { "0.0;(0.0)", -0.06, "(0,1)" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.formato), c.valor), QString::fromUtf8(c.esperado))
            << c.formato << " " << c.valor;
}

TEST(FormatFloat, AgreesWithTheBrazilianLocaleWhereNoTieIsInvolved)
{
    // Sevenths never end in a 5 at the third decimal, so every correct rounding
    // agrees: grouping, sign and rounding are checked against Qt's own locale.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // a * escala is computed in qint64 and stays below about 2.1e12, so the double before the
    // division is exact; about 400 values of a times three scales cover small, thousands and
    // millions.
    for (qint64 a = -2000003; a <= 2000003; a += 9973) {
        for (qint64 escala : { 1LL, 1000LL, 1000000LL }) {
            const double x = double(a * escala) / 7.0;
            EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), x), br.toString(x, 'f', 2)) << x;
            // "%n" must give the same text as the picture #,##0.00.
            EXPECT_EQ(Format(QStringLiteral("%n"), { x }), br.toString(x, 'f', 2)) << x;
            EXPECT_EQ(FormatFloat(QStringLiteral("##,###,##0"), x), br.toString(x, 'f', 0)) << x;
        }
    }
}

// NaN and infinities come out as words. 1e20 is not grouped but written in the exponent form that
// FloatToStr gives.
TEST(FormatFloat, NonFiniteAndHugeValues)
{
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0"), std::numeric_limits<double>::quiet_NaN()),
        QStringLiteral("NAN"));
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0"), -std::numeric_limits<double>::infinity()),
        QStringLiteral("-INF"));
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0"), 1e20), QStringLiteral("1E20"));
}

TEST(Format, SpecifiersOfTheSystem)
{
    struct Caso {
        const char* padrao;
        QVariantList args;
        const char* esperado;
    };
    // %.3d pads digits after the sign, so -7 gives -007. %u reads -1 as 32-bit for int and 64-bit
    // for qlonglong. %e keeps 15 significant digits with a three-digit exponent, and %.3e counts
    // significant digits. %6s pads by characters, so "ção" gets three spaces. "%1:s %s %0:s" shows
    // that a plain %s continues after the indexed argument, giving "b c a".
    const Caso casos[] = {
        { "%d", { 42 }, "42" },
        { "%.3d", { 7 }, "007" },
        { "%.3d", { -7 }, "-007" },
        { "%.3d", { 1234 }, "1234" },
        { "%5d|%-5d|", { 42, 42 }, "   42|42   |" },
        { "%*d", { 5, 42 }, "   42" },
        { "%d", { qlonglong(-9007199254740993LL) }, "-9007199254740993" },
        { "%u", { -1 }, "4294967295" },
        { "%u", { qlonglong(-1) }, "18446744073709551615" },
        { "%x %.4x", { 255, 255 }, "FF 00FF" },
        { "%p", { 255 }, "000000FF" },
        { "%f", { 1234.5 }, "1234,50" },
        { "%f", { 3 }, "3,00" },
        { "%.0f", { 2.5 }, "3" },
        { "%1.0f", { 1234.5 }, "1235" },
        { "%.3f", { -0.0004 }, "0,000" },
        { "%n", { 1234.5 }, "1.234,50" },
        { "%n", { -1234567.125 }, "-1.234.567,13" },
        { "%.0n", { 1234567.8 }, "1.234.568" },
        { "%m", { 1234.5 }, "R$ 1.234,50" },
        { "%m", { -1234.5 }, "-R$ 1.234,50" },
        { "%.0m", { 500 }, "R$ 500" },
        { "%e", { 1234.5 }, "1,23450000000000E+003" },
        { "%.3e", { -0.00012345 }, "-1,23E-004" },
        { "%g", { 1234.5 }, "1234,5" },
        { "%g", { 0.1 + 0.2 }, "0,3" },
        { "%s e %s", { QStringLiteral("a"), QStringLiteral("b") }, "a e b" },
        { "%.2s|%6s|%-4s|", { QStringLiteral("abcdef"), QStringLiteral("ção"), QStringLiteral("x") },
            "ab|   ção|x   |" },
        { "%s", { QChar(u'Ç') }, "Ç" },
        { "%0:s-%1:s-%0:s", { QStringLiteral("a"), QStringLiteral("b") }, "a-b-a" },
        { "%1:s %s %0:s", { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }, "b c a" },
        { "100%% de %d", { 5 }, "100% de 5" },
        { "sem especificador", {}, "sem especificador" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Format(QString::fromUtf8(c.padrao), c.args), QString::fromUtf8(c.esperado)) << c.padrao;
}

TEST(Format, BadSpecifierOrArgumentThrowsNamingThePattern)
{
    struct Caso {
        const char* padrao;
        QVariantList args;
    };
    // Each case breaks one rule: a type mismatch (a bool or a string for %d, an int for %s), a
    // null QVariant, too few arguments, an index beyond the list, an unknown conversion, or a
    // specifier cut off at the end.
    const Caso casos[] = {
        { "%d", { 1.5 } },
        { "%d", { QStringLiteral("12") } },
        { "%d", { true } },
        { "%s", { 5 } },
        { "%f", { QStringLiteral("1,5") } },
        { "%s", { QVariant() } },
        { "%d", {} },
        { "%s %s", { QStringLiteral("a") } },
        { "%2:s", { QStringLiteral("a") } },
        { "%q", { 1 } },
        { "fim %", { 1 } },
        { "%-", { 1 } },
    };
    for (const Caso& c : casos) {
        const QString padrao = QString::fromUtf8(c.padrao);
        // Only VexErro is caught, so another exception type escapes and fails the test, and a call
        // that returns normally is reported by ADD_FAILURE.
        try {
            Format(padrao, c.args);
            ADD_FAILURE() << "sem erro: " << c.padrao;
        } catch (const VexErro& e) {
            EXPECT_TRUE(e.texto().contains(padrao)) << e.texto().toStdString();
            EXPECT_TRUE(e.texto().startsWith(QStringLiteral("[Format]"))) << e.texto().toStdString();
        }
    }
}

TEST(FloatToStr, ShortestTextWithDecimalComma)
{
    struct Caso {
        double valor;
        const char* esperado;
    };
    // Text keeps at most 15 significant digits, so 0.1 + 0.2 gives "0,3" and 2/3 rounds to ...667.
    // Exponent form starts at 1e15 (16 digits) and below 0.0001, with no plus sign or padding:
    // 1E15, 1E-5.
    const Caso casos[] = {
        { 1234.5, "1234,5" },
        { 3, "3" },
        { 0, "0" },
        { -0.5, "-0,5" },
        { 0.1 + 0.2, "0,3" },
        { 1.0 / 3, "0,333333333333333" },
        { 2.0 / 3, "0,666666666666667" },
        { 999999999999999.0, "999999999999999" },
        { 1e15, "1E15" },
        { 1e20, "1E20" },
        { 0.0001, "0,0001" },
        { 0.00001, "1E-5" },
        { -1.5e-7, "-1,5E-7" },
        { 1234567.0, "1234567" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FloatToStr(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
    EXPECT_EQ(FloatToStr(std::numeric_limits<double>::infinity()), QStringLiteral("INF"));
}

TEST(TextToFloat, AcceptsTheBrazilianFormAndAPlainPoint)
{
    struct Caso {
        const char* texto;
        double esperado;
    };
    // A dot is read as a decimal point only when it is the only separator. With a comma it must
    // group exactly three digits, so "1.234,5" is accepted and "1.2345,6" is not. Several dots
    // without a comma, as in "1.234.567", are refused.
    const Caso aceitos[] = {
        { "1234,5", 1234.5 },
        { "1.234,5", 1234.5 },
        { "1.234.567,25", 1234567.25 },
        { "1234.5", 1234.5 },
        { " -3 ", -3 },
        { "+7", 7 },
        { ",5", 0.5 },
        { "12,", 12 },
        { "1,5E3", 1500 },
        { "2e-2", 0.02 },
        { "0", 0 },
    };
    for (const Caso& c : aceitos) {
        double v = -999;
        EXPECT_TRUE(TextToFloat(QString::fromUtf8(c.texto), v)) << c.texto;
        EXPECT_DOUBLE_EQ(v, c.esperado) << c.texto;
    }
    for (const char* texto : { "", " ", "abc", "1.23.4", "1.2345,6", "12.34,5", "1,2,3", "12,3.4",
             "1.234.567", "--1", "1e", "R$ 5", ",", "1 234", "١٢" }) {
        // A refused text must leave the output variable untouched, here at 42.
        double v = 42;
        EXPECT_FALSE(TextToFloat(QString::fromUtf8(texto), v)) << texto;
        EXPECT_EQ(v, 42) << texto;
    }
    // What FloatToStr writes reads back.
    for (double x : { 1234.5, -0.001, 1e20, 1.0 / 3 }) {
        double v = 0;
        ASSERT_TRUE(TextToFloat(FloatToStr(x), v));
        // The tolerance is relative, 1e-14 of the value, because the text keeps only 15
        // significant digits.
        EXPECT_NEAR(v, x, std::fabs(x) * 1e-14);
    }
}

TEST(FormatDateTime, PlatformSpecifiers)
{
    const QDateTime m(QDate(2023, 3, 5), QTime(14, 7, 9, 45)); // a Sunday
    struct Caso {
        const char* formato;
        const char* esperado;
    };
    // "mm" means minutes only right after an hour code; otherwise it is the month, and "nn" is
    // always minutes. "zzz" pads milliseconds to three digits while "z" does not. Upper-case codes
    // mean the same as lower-case ones, and an empty format behaves like "c".
    const Caso casos[] = {
        { "dd/mm/yyyy", "05/03/2023" },
        { "d/m/yy", "5/3/23" },
        { "hh:mm", "14:07" }, // mm after hh: minutes
        { "hh 'h' mm", "14 h 07" },
        { "mm/dd hh", "03/05 14" },
        { "hh:nn:ss", "14:07:09" },
        { "yymmddhhnnsszzz", "230305140709045" },
        { "z", "45" },
        { "DD/MM/YYYY", "05/03/2023" },
        { "ddd dddd", "dom domingo" },
        { "mmm mmmm", "mar março" },
        { "ddddd", "05/03/2023" },
        { "dddddd", "domingo, 5 de março de 2023" },
        { "\"dia\" d 'de' mmmm", "dia 5 de março" },
        { "h:nn am/pm", "2:07 pm" },
        { "h:nn A/P", "2:07 P" },
        { "c", "05/03/2023 14:07:09" },
        { "t|tt", "14:07|14:07:09" },
        { "", "05/03/2023 14:07:09" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.formato), m), QString::fromUtf8(c.esperado))
            << c.formato;

    // "c" omits the time when it is exactly midnight, and the 12-hour clock writes hour 0 as 12.
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), QDateTime(QDate(2023, 12, 31), QTime(0, 0))),
        QStringLiteral("31/12/2023"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh am/pm"), QDateTime(QDate(2023, 1, 1), QTime(0, 30))),
        QStringLiteral("12 am"));
    // An invalid QDateTime gives an empty string whatever the format.
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime()), QString());
}
