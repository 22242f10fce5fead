/*
 * Tests BuscaIncremental, which takes the item list, the editor's text, selection and caret, and
 * one key. It returns the new text, the matched index, the new selection, and whether the key was
 * consumed and a beep is due. The table walks typing, backspace and control keys against six fixed
 * items; the second test feeds a selection that lies outside the text.
 */
#include "core/common/valida/Bairros.h"

#include <gtest/gtest.h>

using namespace vex;

namespace
{

// Index 0 is the catch-all entry. The accented "Água" and the shared prefix of "Brás" and
// "Brasilândia" are there to tell the two matching passes apart.
const QStringList kItens
    = { QStringLiteral("OUTRO BAIRRO"), QStringLiteral("Água Branca"), QStringLiteral("Aclimação"),
          QStringLiteral("Bela Vista"), QStringLiteral("Brás"), QStringLiteral("Brasilândia") };

struct Caso {
    const char* nome;
    EstadoEdicao antes;
    QChar tecla;
    bool consumida;
    bool bipe;
    QString texto;
    int indice;
    int selInicio;
    int selTamanho;
};

} // namespace

TEST(BuscaIncremental, TableOfKeys)
{
    // Backspace drops the selected rest plus one more character, then searches again. If that
    // leaves no text, the box is cleared and the key is still consumed; if the selection already
    // starts at 0, the key is left to the editor.
    const QChar bs = TeclaRetrocesso;
    // Each state is text, selection start, selection length, caret. Traced: "Brás" with "ás"
    // selected plus 'a' gives "Bra". A case-insensitive pass over all items runs first and finds
    // Brasilândia (5), selecting its rest from 3 for 8, so the accent-insensitive pass that would
    // take Brás is never reached. Likewise a lone 'a' skips Água for Aclimação (2).
    const Caso casos[] = {
        { "first letter, any case", { "", 0, 0, 0 }, 'b', true, false, "Bela Vista", 3, 1, 9 },
        { "typing replaces the selected rest", { "Bela Vista", 1, 9, 10 }, 'r', true, false, "Brás", 4, 2,
            2 },
        { "case pass wins over the accent pass", { "Brás", 2, 2, 4 }, 'a', true, false, "Brasilândia", 5, 3,
            8 },
        { "case pass: 'a' is not 'Á'", { "", 0, 0, 0 }, 'a', true, false, "Aclimação", 2, 1, 8 },
        { "accent pass when the case pass fails", { "Aclimação", 1, 8, 9 }, 'g', true, false, "Água Branca",
            1, 2, 9 },
        { "typed accent finds the plain item", { "Bela Vista", 1, 9, 10 }, QChar(0xE9), true, false,
            "Bela Vista", 3, 2, 8 },
        { "no match beeps and keeps everything", { "Bela Vista", 1, 9, 10 }, 'z', true, true, "Bela Vista",
            -1, 1, 9 },
        { "caret without selection", { "Be", 0, 0, 2 }, 'l', true, false, "Bela Vista", 3, 3, 7 },
        { "key in the middle of the text", { "Bla", 0, 0, 1 }, 'e', true, false, "Bela Vista", 3, 2, 8 },
        { "backspace drops the selection and one typed char", { "Brasilândia", 3, 8, 11 }, bs, true, false,
            "Brás", 4, 2, 2 },
        { "backspace without selection", { "Bel", 0, 0, 3 }, bs, true, false, "Bela Vista", 3, 2, 8 },
        { "backspace to position 0 clears the box", { "Bela Vista", 1, 9, 10 }, bs, true, false, "", -1, 0,
            0 },
        { "backspace leaving nothing is handled by the editor", { "Brás", 0, 4, 4 }, bs, false, false, "", -1,
            0, 0 },
        { "control keys are handled by the editor", { "Brás", 2, 2, 4 }, '\r', false, false, "", -1, 0, 0 },
    };
    // A miss beeps but keeps the text and selection, with index -1. A key left to the editor comes
    // back with empty text, index -1 and a 0, 0 selection.
    for (const Caso& c : casos) {
        const ResultadoBusca r = BuscaIncremental(kItens, c.antes, c.tecla);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(r.consumida, c.consumida);
        EXPECT_EQ(r.bipe, c.bipe);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.indice, c.indice);
        EXPECT_EQ(r.selInicio, c.selInicio);
        EXPECT_EQ(r.selTamanho, c.selTamanho);
    }
}

// Start 5, length 9 and caret 7 all lie past the 2-character "Be". They are clamped to its end, so
// 'l' still makes "Bel" and the selection starts at 3.
TEST(BuscaIncremental, OutOfRangeSelectionIsClampedNotTrusted)
{
    const ResultadoBusca r = BuscaIncremental(kItens, { QStringLiteral("Be"), 5, 9, 7 }, QLatin1Char('l'));
    EXPECT_TRUE(r.consumida);
    EXPECT_EQ(r.texto, QStringLiteral("Bela Vista"));
    EXPECT_EQ(r.selInicio, 3);
}
