/*
 * Tests the modulus-11 check digit and the two CNPJ validators built on it. DigitoMod11 returns
 * its digit as text, or an empty string for input it cannot use. CnpjValido checks both check
 * digits of a 14-digit string, and CnpjValidoCadastro also rejects the number made of zeros.
 */
#include "core/common/valida/Cnpj.h"

#include <gtest/gtest.h>

using namespace vex;

// The first n characters are weighted 2, 3, ... 9 from the right, repeating after 9. r is the
// weighted sum mod 11, and the digit is 11 - r, or 0 when r is 0 or 1. For 112223330001 the sum is
// 102, so r = 3 and the digit is 8.
TEST(DigitoMod11, WeightsFromTheRightAndZeroForRemainderZeroOrOne)
{
    struct Caso {
        const char* digitos;
        int n;
        const char* esperado;
    };
    const Caso casos[] = {
        { "112223330001", 12, "8" }, // 5 4 3 2 9 8 7 6 5 4 3 2: r = 3
        { "1122233300018", 13, "1" }, // 6 5 4 3 2 9 8 ...: second digit of 11222333000181
        { "000000000006", 12, "0" }, // 6 * 2 = 12: r = 1
        { "000000000040", 12, "0" }, // 4 * 3 = 12: r = 1
        { "000000000000", 12, "0" }, // r = 0
        { "100000000000", 12, "6" }, // weight of the first of 12 digits is 5: r = 5
        { "112223330001999", 12, "8" }, // only the first n characters count
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DigitoMod11(QString::fromLatin1(c.digitos), c.n), QLatin1String(c.esperado)) << c.digitos;
}

// A non-digit within the first n characters, fewer than n characters, or n = 0 each give an empty
// string.
TEST(DigitoMod11, NonDigitsAndShortTextGiveEmptyInsteadOfRaising)
{
    EXPECT_EQ(DigitoMod11(QStringLiteral("11222333000A"), 12), QString());
    EXPECT_EQ(DigitoMod11(QStringLiteral("11.222.333/0"), 12), QString());
    EXPECT_EQ(DigitoMod11(QStringLiteral("1122233300"), 12), QString());
    EXPECT_EQ(DigitoMod11(QStringLiteral("112223330001"), 0), QString());
}

// The first check digit comes from the first 12 digits and the second from the first 13, so
// changing either final digit fails.
TEST(CnpjValido, AcceptsRightCheckDigitsAndRejectsWrongOnes)
{
    EXPECT_TRUE(CnpjValido(QStringLiteral("11222333000181")));
    EXPECT_TRUE(CnpjValido(QStringLiteral("11444777000161")));
    EXPECT_FALSE(CnpjValido(QStringLiteral("11222333000182")));
    EXPECT_FALSE(CnpjValido(QStringLiteral("11222333000171")));
}

TEST(CnpjValido, BlankShortOrNonDigitTextIsInvalidWithoutRaising)
{
    const char* casos[] = {
        "",
        "1122233300018", // 13 digits
        "11222333 000181", // a blank inside
        "11222333000181 ", // a trailing blank
        "11.222.333/0001-81", // the printed form is not the stored one
        "1122233300A181", // non-digit among the first 13
        "112223330001A1", // non-digit check digit
    };
    // valido starts true, so a false result can only come from the call.
    for (const char* c : casos) {
        bool valido = true;
        EXPECT_NO_THROW(valido = CnpjValido(QString::fromLatin1(c))) << c;
        EXPECT_FALSE(valido) << c;
    }
}

TEST(CnpjValidoCadastro, SameAsCnpjValidoButRejectsAllZeros)
{
    // Fourteen zeros pass the plain check, since r = 0 gives 0 for both digits.
    EXPECT_TRUE(CnpjValido(QStringLiteral("00000000000000")));
    EXPECT_FALSE(CnpjValidoCadastro(QStringLiteral("00000000000000")));
    EXPECT_TRUE(CnpjValidoCadastro(QStringLiteral("11222333000181")));
    EXPECT_FALSE(CnpjValidoCadastro(QStringLiteral("11222333000182")));
    EXPECT_FALSE(CnpjValidoCadastro(QStringLiteral("112223330001810")));
}
