/*
 * Covers CompletaZeros, SomaCampos and SoNumeros. SomaCampos runs twice: once through a
 * ValorDeCampo callback that records each field name it is asked for, and once over the current
 * row of a Dataset opened on a temporary SQLite file.
 */
#include "core/common/valida/Campos.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/Dataset.h"

#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vex;

// The text is cut to n characters from the left before zero-padding, so "12345" at 3 keeps "123";
// a null text pads to all zeros.
TEST(CompletaZeros, CutsThenPadsOnTheLeft)
{
    EXPECT_EQ(CompletaZeros(QStringLiteral("7"), 3), QStringLiteral("007"));
    EXPECT_EQ(CompletaZeros(QStringLiteral("114"), 3), QStringLiteral("114"));
    EXPECT_EQ(CompletaZeros(QStringLiteral("12345"), 3), QStringLiteral("123"));
    EXPECT_EQ(CompletaZeros(QString(), 2), QStringLiteral("00"));
    EXPECT_EQ(CompletaZeros(QStringLiteral("12"), 0), QString());
}

// V0113 and V0121 hold 1000 each, so an off-by-one bound would show at once.
TEST(SomaCampos, SumsTheNumberedFieldsInclusive)
{
    QHash<QString, double> campos { { "V0113", 1000 }, { "V0114", 1 }, { "V0115", 2.5 }, { "V0120", 4 },
        { "V0121", 1000 }, { "V0114A", 10 }, { "V0115A", 20 } };
    QStringList lidos;
    const ValorDeCampo valor = [&](const QString& nome) {
        lidos << nome;
        return campos.value(nome); // a field without value counts 0, as NULL does
    };
    // Each name is the prefix, the number padded to the width, then the suffix, for every number
    // from first to last inclusive. That gives V0114 to V0120, seven reads, summing 1 + 2.5 + 4 =
    // 7.5 with the four absent fields at 0.
    EXPECT_DOUBLE_EQ(SomaCampos(valor, QStringLiteral("V0"), 114, QString(), 3, 120), 7.5);
    EXPECT_EQ(lidos.first(), QStringLiteral("V0114"));
    EXPECT_EQ(lidos.last(), QStringLiteral("V0120"));
    EXPECT_EQ(lidos.size(), 7);

    EXPECT_DOUBLE_EQ(SomaCampos(valor, QStringLiteral("V0"), 114, QStringLiteral("A"), 3, 115), 30);
    // Width 4 turns 9 into "V0009", which is absent from the map, so the sum is 0.
    EXPECT_DOUBLE_EQ(SomaCampos(valor, QStringLiteral("V"), 9, QString(), 4, 9), 0);
    lidos.clear();
    // A first number above the last gives 0 without asking for any field.
    EXPECT_DOUBLE_EQ(SomaCampos(valor, QStringLiteral("V0"), 120, QString(), 3, 114), 0);
    EXPECT_TRUE(lidos.isEmpty());
}

TEST(SomaCampos, OverTheCurrentRowOfADataset)
{
    // The inner block ends the database handle, the query and the dataset before fechaConexao
    // closes the connection by name.
    QTemporaryDir pasta;
    const QString conexao = QStringLiteral("valida_soma");
    {
        QSqlDatabase db = abreConexao(pasta.filePath(QStringLiteral("soma.db")), conexao);
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("CREATE TABLE INFEMPC (EMPRESA VARCHAR(8), V0114 FLOAT, V0115 FLOAT, "
                                  "V0116 FLOAT, V0117 FLOAT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO INFEMPC VALUES ('1', 10, NULL, 2.5, 100)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO INFEMPC VALUES ('2', 1, 1, 1, 1)")));

        Dataset ds(QStringLiteral("qryEmp"));
        ds.defineConexao(conexao);
        ds.defineSql(QStringLiteral("select * from INFEMPC where EMPRESA = :pemp"));
        ds.defineParametro(QStringLiteral("pemp"), QStringLiteral("1"));
        ds.abre();
        // Row '1' gives 10 + NULL + 2.5 = 12.5, and the lower-case prefix still finds the columns.
        EXPECT_DOUBLE_EQ(SomaCampos(ds, QStringLiteral("v0"), 114, QString(), 3, 116), 12.5); // NULL counts 0
        // Extending to 118 names V0118, which the row lacks. That throws ErroInterno instead of
        // counting 0 as the callback form does.
        EXPECT_THROW(SomaCampos(ds, QStringLiteral("V0"), 114, QString(), 3, 118), ErroInterno);
        ds.fecha();
    }
    fechaConexao(conexao);
}

// SoNumeros trims, then needs at least one character and nothing but 0-9, so signs, decimal points
// and inner blanks fail.
TEST(SoNumeros, TrimmedDigitsOnly)
{
    for (const char* t : { "0", "0123", " 42 " })
        EXPECT_TRUE(SoNumeros(QString::fromLatin1(t))) << t;
    for (const char* t : { "", "   ", "12a", "1 2", "-1", "1.0", "+3" })
        EXPECT_FALSE(SoNumeros(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(SoNumeros(QStringLiteral("١٢"))); // Arabic-Indic digits are not 0-9
}
