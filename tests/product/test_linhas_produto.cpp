// A unit's product lines: the next provisional code, the duplicate check, and
// the unit's sales total kept equal to the sum of its lines by every save and
// deletion, with a deletion taking the line's justifications along.
#include "QuestionarioProduto.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Dataset.h"
#include "core/product/LinhasProduto.h"
#include "core/product/PesquisaProdutos.h"

using namespace vextest;
using vex::prd::UnidadePrd;

namespace
{

// Fixture for the line functions. u is unit 0001 of company 11222333 for 2023. total and soma read
// the unit's stored sales total and the sum of its lines, so the two can be compared directly.
class LinhasProduto : public QuestionarioProduto
{
protected:
    // Clears the hook that runs between a line operation's commands, so a failing hook set by one
    // test never reaches the next.
    void TearDown() override
    {
        vex::prd::gEntreComandosLinha = nullptr;
        QuestionarioProduto::TearDown();
    }
    const UnidadePrd u { "2023", "11222333", "0001" };
    QString total() { return valor("select totvendano from infecoul where sufixoul = '0001'"); }
    QString soma() { return valor("select sum(totprodvend) from infprodul where sufixoul = '0001'"); }
};

// Hook target that aborts a deletion or save halfway with a database error.
[[noreturn]] void falha()
{
    throw vex::ErroBanco(QStringLiteral("interrompido"));
}

} // namespace

// The expected codes follow these cases. With no provisional code, the answer is 900000000.
// Otherwise it is the greatest provisional code plus one, leaving gaps below it unfilled (…007
// gives …008). When 999999999 is taken, it is the first free code from 900000000 up, as in the
// cases with only 999999999 and with 900000000, 999999999 and 900000002.
TEST_F(LinhasProduto, TheNextProvisionalCodeStaysInTheNineRange)
{
    struct Caso {
        const char* nome;
        QStringList codigos;
        const char* proximo;
    };
    const Caso casos[] = {
        { "only product-list codes", {}, "900000000" },
        { "one provisional code", { "900000000" }, "900000001" },
        { "a gap below the greatest", { "900000000", "900000007" }, "900000008" },
        { "an imported top code", { "999999999" }, "900000000" },
        { "the top and the first taken", { "900000000", "999999999", "900000002" }, "900000001" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Restores the clean questionnaire before each case, so codes inserted by the previous
        // case are gone.
        reinicia();
        for (const QString& cod : c.codigos)
            linha(cod, { { "totprodvend", 10 } });
        EXPECT_EQ(vex::prd::ProximoCodigoProvisorio(m_db, u), c.proximo);
        EXPECT_TRUE(vex::prd::EhCodigoProvisorio(c.proximo));
    }
    EXPECT_FALSE(vex::prd::EhCodigoProvisorio("1093.2100"));
}

TEST_F(LinhasProduto, AProductIsFoundOnItsOwnUnitOnly)
{
    // Adds a line under unit 0009. The count of 2 for u shows that this line does not count toward
    // unit 0001.
    linha("1093.2100", { { "totprodvend", 10 } }, "0009");
    EXPECT_TRUE(vex::prd::ProdutoNaUnidade(m_db, u, "1093.2100"));
    EXPECT_FALSE(vex::prd::ProdutoNaUnidade(m_db, { "2023", "11222333", "0002" }, "1093.2100"));
    // A code with quotes in it matches nothing, because the code is compared as a value.
    EXPECT_FALSE(vex::prd::ProdutoNaUnidade(m_db, u, "1093.2100' or '1'='1"));
    EXPECT_EQ(vex::prd::ContaLinhas(m_db, u), 2);
}

TEST_F(LinhasProduto, SavingAndDeletingKeepTheTotalEqualToTheSum)
{
    vex::Dataset ds(QStringLiteral("linhas"));
    ds.defineConexao(m_db.connectionName());
    ds.defineSql(QStringLiteral("select * from INFPRODUL where empresa = :pemp and sufixoul = :psuf"));
    ds.defineParametro(QStringLiteral("pemp"), QStringLiteral("11222333"));
    ds.defineParametro(QStringLiteral("psuf"), QStringLiteral("0001"));
    ds.abre();
    ASSERT_TRUE(ds.localiza(QStringLiteral("CODPROD"), { QStringLiteral("1093.2100") }));
    ds.edita();
    ds.campo(QStringLiteral("TOTPRODVEND")).defineFloat(100000);
    // Saving recomputes the unit total from its lines: 1093.2040's 1300000 plus the edited 100000
    // gives 1400000.
    vex::prd::GravaLinhaProduto(ds, m_db, u);
    EXPECT_EQ(total(), soma());
    EXPECT_EQ(total().toDouble(), 1400000);

    sql("insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
        "('2023', '11222333', '0001', '81', '1093.2100', '061', 'motivo')");
    // Deletes the line and its justification. The total drops to the remaining line's 1300000,
    // which keeps it equal to the sum.
    vex::prd::ExcluiLinhaProduto(m_db, u, "1093.2100");
    EXPECT_EQ(total(), soma());
    EXPECT_EQ(valor("select count(*) from infjustulprd"), "0");
    EXPECT_EQ(valor("select count(*) from infprodul where sufixoul = '0001'"), "1");
}

TEST_F(LinhasProduto, AnInterruptedDeletionOrSaveChangesNothing)
{
    sql("insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
        "('2023', '11222333', '0001', '81', '1093.2100', '061', 'motivo')");
    const QString antes = total();
    // The hook throws between the deletion's commands. The checks below show that the
    // justification, both lines and the total are all as before.
    vex::prd::gEntreComandosLinha = &falha;
    EXPECT_THROW(vex::prd::ExcluiLinhaProduto(m_db, u, "1093.2100"), vex::ErroBanco);
    EXPECT_EQ(valor("select count(*) from infjustulprd"), "1");
    EXPECT_EQ(valor("select count(*) from infprodul where sufixoul = '0001'"), "2");
    EXPECT_EQ(total(), antes);

    vex::Dataset ds(QStringLiteral("linhas"));
    ds.defineConexao(m_db.connectionName());
    // No unit filter, so the dataset covers all of the company's lines and the edit applies to the
    // first row found.
    ds.defineSql(QStringLiteral("select * from INFPRODUL where empresa = :pemp"));
    ds.defineParametro(QStringLiteral("pemp"), QStringLiteral("11222333"));
    ds.abre();
    ds.edita();
    ds.campo(QStringLiteral("TOTPRODVEND")).defineFloat(1);
    EXPECT_THROW(vex::prd::GravaLinhaProduto(ds, m_db, u), vex::ErroBanco);
    // The interrupted save keeps the clean sum of 3900000: the edited value of 1 was not written.
    EXPECT_EQ(soma().toDouble(), 3900000);
    EXPECT_EQ(total(), antes);
}

TEST_F(LinhasProduto, TheLookUpFindsEveryWordAndBindsTheText)
{
    // No statement is set here. PesquisaProdutos defines and opens it, and returns the number of
    // rows found.
    vex::Dataset ds(QStringLiteral("cadprod"));
    ds.defineConexao(m_db.connectionName());
    using vex::prd::CampoPesquisa;
    struct Caso {
        const char* nome;
        CampoPesquisa campo;
        const char* texto;
        const char* achado; // a code among those found, nullptr: none found
    };
    // Name searches must match every word, in any order and case, with accents folded. Quotes and
    // % match only as literal characters. Ncm4 matches on the first four NCM digits, and Ncm8 goes
    // through the NCM mapping to the product list.
    const Caso casos[] = {
        { "two words in another order and case", CampoPesquisa::Nome, "MASCAR gomas", "1093.2100" },
        { "an accented capital folded", CampoPesquisa::Nome, "ÁGUAS MINERAIS", "1121.2010" },
        { "a word that is not there", CampoPesquisa::Nome, "gomas xyzzy", nullptr },
        { "a quote is a plain character", CampoPesquisa::Nome, "d'água", nullptr },
        { "a crafted word changes nothing", CampoPesquisa::Nome, "x') or 1=1 or ('", nullptr },
        { "LIKE's wildcards are plain characters", CampoPesquisa::Nome, "%", nullptr },
        { "the first four NCM digits", CampoPesquisa::Ncm4, "17041000", "1093.2100" },
        { "an NCM mapped to the product list", CampoPesquisa::Ncm8, "17041000", "1093.2100" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int n = vex::prd::PesquisaProdutos(ds, c.campo, QString::fromUtf8(c.texto));
        if (c.achado) {
            QStringList codigos;
            for (ds.primeiro(); !ds.eof(); ds.proximo())
                codigos << ds.campo(QStringLiteral("CODPROD")).texto();
            EXPECT_EQ(codigos.size(), n);
            EXPECT_TRUE(codigos.contains(c.achado)) << qPrintable(codigos.join(' '));
        } else {
            EXPECT_EQ(n, 0);
        }
    }
    // An Ncm8 text of four digits builds no statement, and the search returns -1 instead of a
    // count.
    EXPECT_EQ(vex::prd::PesquisaProdutos(ds, CampoPesquisa::Ncm8, "1704"), -1);
    EXPECT_EQ(vex::prd::MontaPesquisaProdutos(CampoPesquisa::Ncm8, "1704").sql, QString());
    // An empty name text adds no word condition, so the whole list comes back.
    EXPECT_GT(vex::prd::PesquisaProdutos(ds, CampoPesquisa::Nome, ""), 2); // the whole list
}
