/*
 * Drives a TabelaMemoria through its whole life. Fields are declared, the table is opened, and
 * rows are appended while the novoRegistro signal fills defaults. Rows are then located by a
 * composite key, edited, deleted, refreshed, emptied and closed. Refreshing keeps the rows while
 * closing and reopening drops them. Fields can be declared only while the table is closed, and
 * each name only once regardless of case.
 */
#include "core/common/base/VexErro.h"
#include "core/common/db/TabelaMemoria.h"

#include <gtest/gtest.h>

using namespace vex;

namespace
{

// memCadUL of the import: T_CadUL fields plus ULUNICAOLD.
void declaraCadUl(TabelaMemoria& m)
{
    // The width cuts longer texts: UL holds four characters, so '00012' is stored as '0001'.
    m.adicionaCampo(QStringLiteral("EMPRESA"), TipoCampo::Texto, 8);
    m.adicionaCampo(QStringLiteral("UL"), TipoCampo::Texto, 4);
    m.adicionaCampo(QStringLiteral("TIPOUL"), TipoCampo::Texto, 1);
    m.adicionaCampo(QStringLiteral("ULUNICA"), TipoCampo::Texto, 1);
    m.adicionaCampo(QStringLiteral("QTD"), TipoCampo::Float);
}

// Appends one row with the given company and unit and posts it at once, so each call leaves the
// table browsing.
void acrescenta(TabelaMemoria& m, const QString& empresa, const QString& ul)
{
    m.acrescenta();
    m.campo(QStringLiteral("EMPRESA")).defineTexto(empresa);
    m.campo(QStringLiteral("UL")).defineTexto(ul);
    m.posta();
}

TEST(TabelaMemoria, RowsAreAddedEditedLocatedAndDeletedInMemory)
{
    TabelaMemoria m(QStringLiteral("memCadUL"));
    declaraCadUl(m);
    // Settings such as a display format are made on the declared field before opening and still
    // apply afterwards.
    m.campo(QStringLiteral("QTD")).defineFormatoExibicao(QStringLiteral("#,##0")); // settings before opening
    QStringList novos;
    // novoRegistro fires on each acrescenta, so every new row gets TIPOUL '1' and ULUNICA true
    // without the caller setting them; three appends give three signals.
    QObject::connect(&m, &DatasetBase::novoRegistro, [&] {
        novos << QStringLiteral("novo");
        m.campo(QStringLiteral("TIPOUL")).defineTexto(QStringLiteral("1"));
        m.campo(QStringLiteral("ULUNICA")).defineBooleano(true);
    });
    m.abre();
    EXPECT_TRUE(m.vazio());
    EXPECT_TRUE(m.editavel());
    acrescenta(m, QStringLiteral("11111111"), QStringLiteral("00012"));
    acrescenta(m, QStringLiteral("11111111"), QStringLiteral("0002"));
    acrescenta(m, QStringLiteral("22222222"), QStringLiteral("0001"));
    EXPECT_EQ(novos.size(), 3);
    EXPECT_EQ(m.quantidade(), 3);

    m.primeiro();
    // The first row is the one appended with '00012', now cut to width. Field names match in any
    // case, and the boolean reads back as the text 'T'.
    EXPECT_EQ(m.campo(QStringLiteral("ul")).texto(), QStringLiteral("0001")) << "cut to width 4";
    EXPECT_EQ(m.campo(QStringLiteral("TIPOUL")).texto(), QStringLiteral("1"));
    EXPECT_EQ(m.campo(QStringLiteral("ULUNICA")).texto(), QStringLiteral("T"));
    // localiza takes field names joined by ';' and one value per name. Here the second row
    // matches, at position 1 counting from 0.
    EXPECT_TRUE(
        m.localiza(QStringLiteral("EMPRESA;UL"), { QStringLiteral("11111111"), QStringLiteral("0002") }));
    EXPECT_EQ(m.posicao(), 1);
    m.edita();
    m.campo(QStringLiteral("QTD")).defineFloat(1234567);
    m.posta();
    // The format set before opening applies: 1234567 under '#,##0' shows with dots as thousands
    // separators.
    EXPECT_EQ(m.campo(QStringLiteral("QTD")).textoExibicao(), QStringLiteral("1.234.567"));
    // After row 1 is deleted the cursor lands on the following row, the '22222222' one.
    m.exclui();
    EXPECT_EQ(m.quantidade(), 2);
    EXPECT_EQ(m.campo(QStringLiteral("EMPRESA")).texto(), QStringLiteral("22222222"));

    m.atualiza();
    EXPECT_EQ(m.quantidade(), 2) << "refresh keeps memory rows";
    EXPECT_EQ(m.campo(QStringLiteral("EMPRESA")).texto(), QStringLiteral("22222222"));

    m.esvazia();
    EXPECT_TRUE(m.vazio());
    acrescenta(m, QStringLiteral("3"), QStringLiteral("3"));
    m.fecha();
    m.abre();
    EXPECT_TRUE(m.vazio()) << "closing drops the rows";
    // While the table is open, adding a field throws ErroInterno. After closing, a name already
    // declared throws too, compared without regard to case ('ul' against 'UL').
    EXPECT_THROW(m.adicionaCampo(QStringLiteral("X"), TipoCampo::Texto), ErroInterno);
    m.fecha();
    EXPECT_THROW(m.adicionaCampo(QStringLiteral("ul"), TipoCampo::Texto), ErroInterno) << "duplicate name";
}

} // namespace
