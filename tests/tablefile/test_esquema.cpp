/*
 * Tests renaming a table's CREATE statements to a new table name, and the round trip of the .idx
 * text that stores a list of statements.
 */
#include "core/common/tablefile/EsquemaTabela.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(EsquemaTabela, RenamesTheTableAndItsIndexesInEverySpellingSqliteKeeps)
{
    EsquemaTabela e;
    e.nome = QStringLiteral("InfCadc");
    // The old name appears in double quotes, in backquotes, inside a bracketed index name and
    // inside string literals. Only identifiers change, so the 'InfCadc' literals stay.
    e.criacao = QStringLiteral(
        "CREATE TABLE \"InfCadc\"\n(EMPRESA VARCHAR(8), RAZAO VARCHAR(55) DEFAULT 'InfCadc')");
    e.indices = QStringList {
        QStringLiteral(
            "CREATE INDEX [Idx InfCadc Razao] ON InfCadc (RAZAO COLLATE NOCASE) WHERE RAZAO <> 'InfCadc'"),
        QStringLiteral("CREATE UNIQUE INDEX X1 ON `InfCadc`(EMPRESA)"),
        QStringLiteral("CREATE INDEX infcadc_emp ON \"InfCadc\" (EMPRESA)"),
    };
    const EsquemaTabela r = renomeiaEsquema(e, QStringLiteral("GINFCADC"));
    EXPECT_EQ(r.criacao,
        QStringLiteral("CREATE TABLE GINFCADC\n(EMPRESA VARCHAR(8), RAZAO VARCHAR(55) DEFAULT 'InfCadc')"));
    // Index names follow the new table: X1 gains the prefix GINFCADC_, and the infcadc part of
    // infcadc_emp is replaced regardless of case. The bracketed name becomes double-quoted, and
    // plain names lose their quotes.
    EXPECT_EQ(r.indices,
        (QStringList {
            "CREATE INDEX \"Idx GINFCADC Razao\" ON GINFCADC (RAZAO COLLATE NOCASE) WHERE RAZAO <> 'InfCadc'",
            "CREATE UNIQUE INDEX GINFCADC_X1 ON GINFCADC(EMPRESA)",
            "CREATE INDEX GINFCADC_emp ON GINFCADC (EMPRESA)",
        }));
    EXPECT_EQ(r.nomesIndices, (QStringList { "Idx GINFCADC Razao", "GINFCADC_X1", "GINFCADC_emp" }));
    // Only the index name gets the quoted schema prefix; the ON table stays unqualified.
    EXPECT_EQ(qualificaComando(r.indices.at(1), QStringLiteral("tf_X")),
        QStringLiteral("CREATE UNIQUE INDEX \"tf_X\".GINFCADC_X1 ON GINFCADC(EMPRESA)"));
}

TEST(EsquemaTabela, IdxTextRoundTripsStatementsSpanningLinesAndHoldingSemicolons)
{
    const QStringList comandos {
        QStringLiteral("CREATE TABLE T (A VARCHAR(5) DEFAULT ';\n', -- nota; comentário\n B FLOAT)"),
        QStringLiteral("CREATE INDEX T_A ON T (A)"),
    };
    const QByteArray texto = textoIdx(comandos);
    // Each statement ends in ";" and a newline. The semicolon and newline inside the default
    // string and the comment do not split the first statement.
    EXPECT_TRUE(texto.endsWith("CREATE INDEX T_A ON T (A);\n"));
    EXPECT_EQ(leTextoIdx(texto), comandos);
    // A text cut in the middle of a statement still yields that statement, unequal to the sound one.
    EXPECT_EQ(leTextoIdx(texto.left(texto.size() - 8)),
        (QStringList { comandos.at(0), QStringLiteral("CREATE INDEX T_A ON") }));
}
