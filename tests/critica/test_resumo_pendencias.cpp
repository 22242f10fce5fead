// The error list's header: counts by kind, its text, and the entries marked
// as justified or confirmed since the check.
#include "core/common/critica/ResumoPendencias.h"

#include <gtest/gtest.h>

using namespace vex;

// The table pairs each count set with the exact header text it must produce. All zeros gives
// "Nenhuma pendência". The number before "pendências" is corrigir + justificar + confirmar (8 + 3
// + 1 = 12). Only nonzero kinds are named, always in the order corrigir, justificar, confirmar,
// and each word agrees in number with its count. Resolved entries follow a semicolon and stay out
// of the number (2 + 1 = 3, with 1 resolved).
TEST(ResumoPendencias, TheTextNamesTheKindsListedInTheirOrder)
{
    struct Caso {
        ContagemPendencias c;
        const char* texto;
    };
    const Caso casos[] = {
        { {}, "Nenhuma pendência" },
        { { .corrigir = 1 }, "1 pendência: 1 a corrigir" },
        { { .corrigir = 8, .justificar = 3, .confirmar = 1 },
            "12 pendências: 8 a corrigir, 3 a justificar, 1 a confirmar" },
        { { .justificar = 2, .confirmar = 1, .resolvidas = 1 },
            "3 pendências: 2 a justificar, 1 a confirmar; 1 resolvida nesta sessão" },
        { { .confirmar = 2, .resolvidas = 2 }, "2 pendências: 2 a confirmar; 2 resolvidas nesta sessão" },
    };
    for (const Caso& k : casos)
        EXPECT_EQ(TextoPendencias(k.c), QString::fromUtf8(k.texto));
}

TEST(ResumoPendencias, CountsFollowTheRowsAndTheMarksOfOneUnitOrOfACode)
{
    ModeloListaErros m;
    // The "no visible error" line takes a row in the model, but ContaPendencias must not count it
    // as an entry.
    m.defineNenhumErroVisivel(true);
    EXPECT_EQ(ContaPendencias(m).total(), 0) << "the no-error line is no entry";
    m.adiciona(QStringLiteral(" 001: a."), ekCorrija, 1, {}, {});
    // The next two rows share code 150 and caption and differ only in unit ("0002" and "0003"), so
    // marking one unit must leave the other row pending.
    m.adiciona(QStringLiteral(" 150: b."), ekJustifique, 150, QStringLiteral("0002"), {});
    m.adiciona(QStringLiteral(" 150: b."), ekJustifique, 150, QStringLiteral("0003"), {});
    m.adiciona(QStringLiteral(" 050: c."), ekConfirme, 50, {}, {});
    ContagemPendencias c = ContaPendencias(m);
    EXPECT_EQ(c.corrigir, 1);
    EXPECT_EQ(c.justificar, 2);
    EXPECT_EQ(c.confirmar, 1);
    EXPECT_EQ(c.resolvidas, 0);

    int mudou = 0;
    // Counts dataChanged emissions so the test can check that one marked row gives exactly one
    // notification.
    QObject::connect(&m, &QAbstractItemModel::dataChanged, [&mudou] { ++mudou; });
    // marcaResolucao returns how many rows matched both code and unit; here that is only the row
    // at index 2, which has unit "0003".
    EXPECT_EQ(m.marcaResolucao(150, QStringLiteral("0003"), Resolucao::Justificada), 1);
    EXPECT_EQ(mudou, 1);
    EXPECT_EQ(m.data(m.index(2), ModeloListaErros::PapelResolucao).toInt(), int(Resolucao::Justificada));
    EXPECT_EQ(m.data(m.index(1), ModeloListaErros::PapelResolucao).toInt(), int(Resolucao::Pendente));
    // An empty unit matches the row added without a unit, and an unknown code matches no row and
    // returns 0.
    EXPECT_EQ(m.marcaResolucao(50, {}, Resolucao::Confirmada), 1);
    EXPECT_EQ(m.marcaResolucao(999, {}, Resolucao::Confirmada), 0);
    c = ContaPendencias(m);
    // Resolved rows still count under their kind, so the total stays 4 while resolvidas reports 2
    // of them.
    EXPECT_EQ(c.total(), 4) << "a resolved entry stays listed until the next check";
    EXPECT_EQ(c.resolvidas, 2);
    EXPECT_EQ(m.legendas().at(2), QStringLiteral(" 150: b.")) << "the caption stays as listed";

    // limpa empties the rows, marks included, so nothing is left to count.
    m.limpa();
    EXPECT_EQ(ContaPendencias(m).total(), 0);
}
