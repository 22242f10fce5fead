/*
 * Exercises the text formatting helpers and the SysId registry. CNPJ layout, digit stripping,
 * proper-name casing and field splitting are plain value tests. The SysId tests run through a
 * fixture that resets the process-wide registration before and after each test, because it can be
 * set only once. The last test covers the texts returned for document-open error numbers.
 */
#include "core/common/base/VexErro.h"
#include "core/common/text/LFormata.h"
#include "core/common/text/SysId.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace vex;

TEST(LFormata, CnpjLayoutAndDigits)
{
    // Fourteen digits are laid out in groups of 2.3.3/4-2.
    EXPECT_EQ(FormataCnpj(QStringLiteral("12345678000195")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(SoDigitos(QStringLiteral("12.345-6")), QStringLiteral("123456"));
    EXPECT_EQ(SoDigitos(QStringLiteral("V0019A")), QStringLiteral("0019"));
    // ½ and ٣ count as numeric in Unicode, yet both are dropped, so the result is empty.
    EXPECT_EQ(SoDigitos(QStringLiteral("abc ½ ٣")), QString()); // only ASCII digits count
}

// Each word starts upper-case and the rest of it goes lower-case. Spaces, hyphens, apostrophes,
// parentheses and periods each start a new word, and the apostrophe itself becomes ´. Leading
// spaces stay, but a name of blanks only comes back empty.
TEST(LFormata, NomeProprioCasesNamesOfPeopleAndPlaces)
{
    struct Caso {
        const char* entrada;
        const char* esperado;
    };
    const Caso casos[] = {
        { "JOSÉ D'ÁVILA", "José D´Ávila" },
        { "são joão del-rei", "São João Del-Rei" },
        { "rua (centro).ÚLTIMA", "Rua (Centro).Última" },
        { "  maria", "  Maria" },
        { "ÇAPÃO", "Çapão" },
        { "   ", "" },
        { "", "" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NomeProprio(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado)) << c.entrada;
    EXPECT_EQ(TrocaApostrofo(QStringLiteral("d'a'b")), QStringLiteral("d´a´b"));
}

// Every separator ends a field, so "a;;b;" gives four fields, two of them empty, while an empty
// text gives no fields rather than one empty field.
TEST(LFormata, SeparaTextoKeepsEmptyFields)
{
    EXPECT_EQ(SeparaTexto(QStringLiteral("a;;b;"), u';'),
        (QStringList { QStringLiteral("a"), QString(), QStringLiteral("b"), QString() }));
    EXPECT_EQ(SeparaTexto(QStringLiteral("abc"), u';'), QStringList { QStringLiteral("abc") });
    EXPECT_TRUE(SeparaTexto(QString(), u';').isEmpty());
}

class SysIdTeste : public ::testing::Test
{
protected:
    void SetUp() override { ZeraSysIdParaTestes(); }
    void TearDown() override { ZeraSysIdParaTestes(); }
};

// IsSysId throws ErroInterno until RegisterSysId has run. A second registration also throws and
// leaves the first value in place.
TEST_F(SysIdTeste, RegistersOnceAndAnswersOnlyAfterRegistration)
{
    try {
        IsSysId(QStringLiteral("#PC"));
        FAIL() << "sem erro antes do registro";
    } catch (const ErroInterno& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("SysId não inicializado"));
    }

    RegisterSysId(QStringLiteral("#PC"));
    EXPECT_TRUE(IsSysId(QStringLiteral("#PC")));
    EXPECT_FALSE(IsSysId(QStringLiteral("#PR")));
    try {
        RegisterSysId(QStringLiteral("#PR"));
        FAIL() << "segundo registro aceito";
    } catch (const ErroInterno& e) {
        EXPECT_EQ(e.texto(),
            QStringLiteral("[RegisterSysId] erro interno: Não é possivel registrar novamente o SysId"));
    }
    EXPECT_TRUE(IsSysId(QStringLiteral("#PC"))); // the first registration stands
}

TEST(SysId, DocumentOpenErrorTexts)
{
    EXPECT_EQ(MensagemErroAbrirDocumento(2), QStringLiteral("O arquivo especificado não foi encontrado"));
    EXPECT_EQ(MensagemErroAbrirDocumento(31),
        QStringLiteral("Não há aplicações associadas com a extenção de arquivo informada"));
    EXPECT_EQ(MensagemErroAbrirDocumento(0),
        QStringLiteral("O sistema operacional esta sem resursos de memoria para esta operação"));
    // Every listed number has its own text; others get a generic one naming the number.
    QSet<QString> textos;
    // The set drops duplicates, so a size of 13 for the 13 numbers is what shows their texts are
    // distinct.
    for (int c : { 0, 2, 3, 5, 8, 11, 26, 27, 28, 29, 30, 31, 32 })
        textos.insert(MensagemErroAbrirDocumento(c));
    EXPECT_EQ(textos.size(), 13);
    EXPECT_TRUE(MensagemErroAbrirDocumento(99).contains(QStringLiteral("99")));
}
