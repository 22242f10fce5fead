/*
 * Tests the cp1252 codec. Text and all 256 bytes must survive a round trip, and bytes such as 0x80
 * and 0x93 must decode to CP1252 characters that differ from Latin-1. A character outside the set
 * encodes as '?' and makes representavel false.
 */
#include "core/common/base/Cp1252.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(Cp1252, RoundTripOfTheHighHalfIncludingEuroAndCurlyQuotes)
{
    const QString texto = QStringLiteral("€ “aspas” ‘simples’ – — … São Paulo ÇÃÕ ñ ÿ Ž");
    const QByteArray b = cp1252::codifica(texto);
    EXPECT_EQ(uchar(b.at(0)), 0x80); // €
    EXPECT_EQ(uchar(b.at(2)), 0x93); // “
    EXPECT_EQ(cp1252::decodifica(b), texto);
    EXPECT_TRUE(cp1252::representavel(texto));
}

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray todos;
    for (int i = 0; i < 256; ++i)
        todos.append(char(i));
    // Decoding then encoding every byte must return the same bytes, so no byte value is lost or
    // merged in decoding.
    EXPECT_EQ(cp1252::codifica(cp1252::decodifica(todos)), todos);
}

TEST(Cp1252, DiffersFromLatin1AndReplacesWhatItCannotHold)
{
    EXPECT_EQ(cp1252::decodifica(QByteArray("\x80", 1)), QString(QChar(0x20AC)));
    EXPECT_NE(cp1252::decodifica(QByteArray("\x93", 1)), QString::fromLatin1("\x93"));
    EXPECT_EQ(cp1252::codifica(QStringLiteral("a→b")), QByteArray("a?b"));
    EXPECT_FALSE(cp1252::representavel(QStringLiteral("→")));
}
