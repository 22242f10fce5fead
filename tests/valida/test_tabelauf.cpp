/*
 * Checks the state table: 27 rows in a fixed order, each with an abbreviation and a two-digit
 * code. Rows are numbered from 1, and 0 or an empty string means an unknown value. The row number
 * then feeds CepDaUF and DddDaUF, which check postal codes and phone area codes against that
 * state's ranges. DddValido accepts an area code that any state holds. ExpressaoSiglaUF builds an
 * SQL CASE expression that maps codes to abbreviations.
 */
#include "core/common/valida/TabelaUF.h"

#include <gtest/gtest.h>

using namespace vex;

// The two lists are parallel, so entry i of each belongs to row i + 1 in all four lookups.
TEST(TabelaUF, CodesAndAbbreviationsInTableOrder)
{
    const QStringList siglas = { "RO", "AC", "AM", "RR", "PA", "AP", "TO", "MA", "PI", "CE", "RN", "PB", "PE",
        "AL", "SE", "BA", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "MS", "MT", "GO", "DF" };
    const QStringList codigos = { "11", "12", "13", "14", "15", "16", "17", "21", "22", "23", "24", "25",
        "26", "27", "28", "29", "31", "32", "33", "35", "41", "42", "43", "50", "51", "52", "53" };
    ASSERT_EQ(SiglasUF(), siglas);
    // QtdUFs must equal the 27 entries of the lists, or the loop would read past their ends.
    for (int i = 0; i < QtdUFs; ++i) {
        EXPECT_EQ(IndiceUF(siglas[i]), i + 1);
        EXPECT_EQ(IndiceCodUF(codigos[i]), i + 1);
        EXPECT_EQ(CodigoUF(siglas[i]), codigos[i]);
        EXPECT_EQ(SiglaUF(codigos[i]), siglas[i]);
    }
}

TEST(TabelaUF, UnknownValuesGiveZeroOrEmpty)
{
    // Matching is exact: "sp" fails on case, "5" fails on length, and "34" is a gap in the code
    // sequence.
    for (const char* s : { "", "XX", "sp", "00", "34", "5" }) {
        EXPECT_EQ(IndiceUF(QString::fromLatin1(s)), 0) << s;
        EXPECT_EQ(IndiceCodUF(QString::fromLatin1(s)), 0) << s;
        EXPECT_EQ(CodigoUF(QString::fromLatin1(s)), QString()) << s;
        EXPECT_EQ(SiglaUF(QString::fromLatin1(s)), QString()) << s;
    }
}

TEST(CepDaUF, BothRangesCoverFromZerosToNines)
{
    const int go = IndiceUF(QStringLiteral("GO"));
    const int df = IndiceUF(QStringLiteral("DF"));
    const int sp = IndiceUF(QStringLiteral("SP"));
    const int am = IndiceUF(QStringLiteral("AM"));
    // The row numbers are pinned because the cases below also use 28 as the first row past the
    // table.
    ASSERT_EQ(df, 27);
    ASSERT_EQ(go, 26);
    struct Caso {
        int linha;
        const char* cep;
        bool esperado;
    };
    // DF holds two spans, 70000000–72799999 and 73000000–73699999. The gap 72800000–72999999 and
    // everything from 73700000 up to 76799999 belong to GO. Each bound is inclusive, running from
    // the zeros to the nines.
    const Caso casos[] = {
        { df, "73000000", true },
        { df, "72900000", false },
        { go, "72900000", true },
        { df, "70000000", true },
        { df, "72799999", true },
        { df, "73699999", true },
        { df, "73700000", false },
        { go, "73700000", true },
        { go, "76799999", true },
        { go, "76800000", false },
        { sp, "01000000", true },
        { sp, "00999999", false },
        { sp, "19999999", true },
        { sp, "20000000", false },
        { am, "69300000", false },
        { am, "69400000", true },
        { df, "", false },
        // unknown rows
        { 0, "73000000", false },
        { 28, "73000000", false },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CepDaUF(c.linha, QString::fromLatin1(c.cep)), c.esperado) << c.linha << " " << c.cep;
}

// Single codes and ranges both appear. SP takes 11–19, and BA takes 71, 73–75 and 77.
TEST(DddDaUF, SinglesAndRangesIgnoringTheEmptyCode)
{
    const int sp = IndiceUF(QStringLiteral("SP"));
    for (int d = 11; d <= 19; ++d)
        EXPECT_TRUE(DddDaUF(sp, QString::number(d))) << d;
    EXPECT_FALSE(DddDaUF(sp, QStringLiteral("20")));
    EXPECT_FALSE(DddDaUF(sp, QStringLiteral("10")));
    EXPECT_FALSE(DddDaUF(sp, QStringLiteral("00"))); // "00" marks an empty slot, never a code

    const int ba = IndiceUF(QStringLiteral("BA"));
    for (const char* d : { "71", "73", "74", "75", "77" })
        EXPECT_TRUE(DddDaUF(ba, QString::fromLatin1(d))) << d;
    for (const char* d : { "72", "76", "78" })
        EXPECT_FALSE(DddDaUF(ba, QString::fromLatin1(d))) << d;

    const int rj = IndiceUF(QStringLiteral("RJ"));
    EXPECT_TRUE(DddDaUF(rj, QStringLiteral("24")));
    EXPECT_FALSE(DddDaUF(rj, QStringLiteral("23")));

    // The code must have exactly two characters, and row 0 matches nothing.
    EXPECT_FALSE(DddDaUF(sp, QStringLiteral("1")));
    EXPECT_FALSE(DddDaUF(sp, QString()));
    EXPECT_FALSE(DddDaUF(0, QStringLiteral("11")));
}

TEST(DddValido, SomeStateMustHoldTheCode)
{
    // Gaps such as 23, 25 and 26 lie between codes that do belong to states, so any state holding
    // a code must count, not a simple numeric range.
    for (const char* d : { "11", "61", "69", "99", "42", "64" })
        EXPECT_TRUE(DddValido(QString::fromLatin1(d))) << d;
    for (const char* d : { "00", "10", "20", "23", "25", "26", "29", "30", "36", "39", "40", "50", "52", "56",
             "57", "58", "59", "60", "70", "72", "76", "78", "80", "90", "" })
        EXPECT_FALSE(DddValido(QString::fromLatin1(d))) << d;
}

TEST(ExpressaoSiglaUF, MapsEveryCodeToItsAbbreviation)
{
    // The column name goes into the SQL text unchanged, right after CASE.
    const QString sql = ExpressaoSiglaUF(QStringLiteral("UFUL"));
    EXPECT_TRUE(sql.startsWith(QStringLiteral("CASE UFUL WHEN '11' THEN 'RO' ")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral(" WHEN '53' THEN 'DF' END")));
    // Each code is checked with its abbreviation, so a swapped or missing branch fails the test.
    for (const QString& s : SiglasUF())
        EXPECT_TRUE(sql.contains(QStringLiteral("WHEN '%1' THEN '%2'").arg(CodigoUF(s), s)))
            << s.toStdString();
}
