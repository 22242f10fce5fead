// The product listing of "Resumo das Informações Econômicas das ULs": the
// filters, both statement forms, the unit count and the totals row.
#include "QuestionarioProduto.h"

#include "core/product/ResumoUlPrd.h"

using namespace vextest;

namespace
{

// Fixture that adds nothing to the product questionnaire.
class ResumoPrd : public QuestionarioProduto
{
};

} // namespace

// Unit 0001 has two lines and 0002 has one line of 1093.2100. Unit 0003 has register and
// questionnaire rows but no line; it still appears once with no filter. With no filter, sales
// total 3.900.000 + 1.000 = 3.901.000. Quantities are summed only when a product is given, and the
// product filter is matched with its spaces trimmed.
TEST_F(ResumoPrd, FiltersUnitsProductsAndTotals)
{
    unidade("0002", "62"); // one line of 1093.2100
    sql("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica) values ('11222333', '0003', '43', "
        "'1', '1', '0')");
    sql("insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul) values ('2023', "
        "'11222333', "
        "'0003', '43', 'MG', 'Uberaba')");
    const struct {
        const char* caso;
        const char* ul;
        const char* produto;
        QStringList unidades; // first column of the data rows
        int totalUls;
        QStringList totais; // quantities and sales of "TOTAIS"
    } casos[] = {
        { "everything", "", "", { "0001-81", "0001-81", "0002-62", "0003-43" }, 3, { "", "", "3.901.000" } },
        { "one product", "", " 1093.2100 ", { "0001-81", "0002-62" }, 2,
            { "120,05", "100,04", "2.601.000" } },
        { "one unit", "0002", "", { "0002-62" }, 1, { "", "", "1.000" } },
        { "a product nobody makes", "", "9999.9999", {}, 0, { "0", "0", "0" } },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const vex::prd::ResumoUlPrd r = vex::prd::CalculaResumoUlPrd(m_db, kRaiz, c.ul, c.produto);
        ASSERT_GE(r.linhas.size(), 2);
        EXPECT_EQ(r.linhas.first(), vex::prd::ResumoUlPrd::cabecalho());
        QStringList unidades;
        // Collects the unit column of the rows between the header and the totals row.
        for (int i = 1; i + 1 < r.linhas.size(); ++i)
            unidades << r.linhas.at(i).at(0);
        EXPECT_EQ(unidades, c.unidades);
        EXPECT_EQ(r.totalUls, c.totalUls);
        EXPECT_EQ(r.rotuloTotalUls(), QStringLiteral("TOTAL DE UL´s: %1").arg(c.totalUls));
        EXPECT_EQ(r.linhas.last().at(0), "TOTAIS");
        // Taking from column 10 on leaves the last three of the 13 columns: quantity produced,
        // quantity sold and sales.
        EXPECT_EQ(r.linhas.last().mid(10), c.totais);
    }
    // Unit and product filters together leave one data row.
    const vex::prd::ResumoUlPrd r = vex::prd::CalculaResumoUlPrd(m_db, kRaiz, "0001", "1093.2040");
    ASSERT_EQ(r.linhas.size(), 3);
    EXPECT_EQ(r.linhas.at(1),
        QStringList({ "0001-81", "01", "SP", "São Paulo", "4.000.000", "3.900.000", "1093.2040",
            "Chocolate em barras e tabletes", "t", "t", "50", "40", "1.300.000" }));
}
