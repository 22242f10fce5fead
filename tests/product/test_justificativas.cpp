// Stored confirmations and justifications of the product check: they hide
// their error while its condition holds, the first run that finds it gone
// deletes them, and rows outside a rule's scope are left alone.
#include "QuestionarioProduto.h"

using namespace vextest;

namespace
{

// Fixture with two helpers for these tests: one stores a line justification, the other counts the
// rows of a table.
class Justificativas : public QuestionarioProduto
{
protected:
    // Stores one justification for unit 0001-81 of company 11222333, year 2023, keyed by product
    // code and error code. The code is given as zero-padded text, so error 15 is "015". The
    // product defaults to 1093.2100, the line these tests change.
    void justificaLinha(const char* codigo, const char* codProd = "1093.2100")
    {
        sql("insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
            "('2023', '11222333', '0001', '81', :p, :c, 'venda de estoque')",
            { { "p", codProd }, { "c", codigo } });
    }
    // Counts every row of the named table across all units, so a test sees any row the check
    // deleted or kept anywhere.
    int guardadas(const char* tabela)
    {
        return valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))).toInt();
    }
};

} // namespace

TEST_F(Justificativas, AJustificationHidesItsErrorUntilTheErrorIsGone)
{
    sql("update infprodul set qtdeprod = 0 where codprod = '1093.2100'");
    justificaLinha("015");
    verifica();
    // Hidden because the stored row matches both this line and code 15.
    EXPECT_EQ(vezes(15), 0);
    EXPECT_EQ(vezes(513), 1); // the same line's confirmable code is not hidden by it
    EXPECT_EQ(guardadas("infjustulprd"), 1);

    // With production restored, code 15 no longer holds. This run deletes its justification, which
    // takes the count from 1 to 0.
    sql("update infprodul set qtdeprod = 120 where codprod = '1093.2100'");
    verifica();
    EXPECT_EQ(vezes(15), 0);
    EXPECT_EQ(guardadas("infjustulprd"), 0);

    // The condition returns and the justification is gone, so error 15 is listed again.
    sql("update infprodul set qtdeprod = 0 where codprod = '1093.2100'");
    verifica();
    EXPECT_EQ(vezes(15), 1);
}

TEST_F(Justificativas, AStoredRowOfAnotherLineOrCodeHidesNothing)
{
    sql("update infprodul set qtdeprod = 0 where codprod = '1093.2100'");
    justificaLinha("015", "1093.2040");
    // Matches the failing line, but code 500 does not hold for it, so this row does not hide 15
    // either.
    justificaLinha("500");
    verifica();
    EXPECT_EQ(vezes(15), 1);
    // Both conditions are false for their lines: both rows go.
    EXPECT_EQ(guardadas("infjustulprd"), 0);
}

TEST_F(Justificativas, OutsideTheScopeOfThePriceRulesAStoredRowStays)
{
    // 1093.2060 has no reference price: 503 is not evaluated for it.
    sql("update infprodul set codprod = '1093.2060' where codprod = '1093.2040'");
    // The check never evaluates 503 for this line, so it cannot find the condition gone and does
    // not delete the row.
    justificaLinha("503", "1093.2060");
    verifica();
    EXPECT_EQ(guardadas("infjustulprd"), 1);
}

TEST_F(Justificativas, AConfirmationOfTheWebAddressIsStoredUnderTheHeadOffice)
{
    // Adds a second unit, 0002-62. The confirmation below is stored under unit 0001-81.
    unidade("0002", "62");
    // A null site raises error 29, as the "no web address" case of the company rules does.
    sql("update infcademp set site = null");
    sql("insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values ('2023', "
        "'11222333', "
        "'0001', '81', '029', 'Confirmação automática do erro :029')");
    verifica();
    EXPECT_EQ(vezes(29), 0);
    EXPECT_EQ(guardadas("infjustuls"), 1);

    // A site value removes the condition, so the next run deletes the stored confirmation.
    sql("update infcademp set site = 'www.doces.com.br'");
    verifica();
    EXPECT_EQ(guardadas("infjustuls"), 0);
}

TEST_F(Justificativas, UnitLevelJustificationsBelongToTheirUnit)
{
    unidade("0002", "62");
    // With no where clause, every unit row gets the altered CNPJ and error 4 holds for both units.
    // The row stored under 0002-62 hides only that unit's entry, so the one left names 0001-81.
    sql("update infcadul set empresaalt = '22333444', sufixoulalt = '0001', dvulalt = '81'");
    sql("insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values ('2023', "
        "'11222333', "
        "'0002', '62', '004', 'incorporada')");
    verifica();
    ASSERT_EQ(legendasDoCodigo(4).size(), 1);
    EXPECT_TRUE(legendasDoCodigo(4).constFirst().startsWith(" 004: UL: 0001-81"));
}

TEST_F(Justificativas, KeepNeverDeletesAndALookUpRemovesOneRow)
{
    justificaLinha("021");
    justificaLinha("022");
    ASSERT_TRUE(m_dm->AbreQuestionario(kRaiz));
    m_dm->qryCadUl.defineParametro("pemp", kRaiz);
    m_dm->qryCadUl.abre();
    m_dm->qryProdUl2.defineParametro("pemp", kRaiz);
    m_dm->qryProdUl2.defineParametro("psuf", "0001");
    m_dm->qryProdUl2.abre();
    ASSERT_TRUE(m_dm->qryProdUl2.localiza("CODPROD", { "1093.2100" }));
    struct Caso {
        const char* codigo;
        bool keep;
        bool resultado;
        int restantes;
    };
    // In these six calls the result is true exactly when keep is false. Only a keep-false call on
    // a stored code deletes a row: the first "021" without keep takes the count from 2 to 1, and
    // the repeat finds nothing more. The code "023" has no row.
    const Caso casos[] = { { "021", true, false, 2 }, { "021", true, false, 2 }, { "023", false, true, 2 },
        { "021", false, true, 1 }, { "021", false, true, 1 }, { "022", true, false, 1 } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(m_dm->ChkJustificativa(c.codigo, c.keep), c.resultado);
        EXPECT_EQ(guardadas("infjustulprd"), c.restantes);
    }
    // The look-up puts the screens' datasets back.
    EXPECT_EQ(m_dm->qryProdUl2.campo("CODPROD").texto(), "1093.2100");
    // No state owner is left set by the look-ups.
    EXPECT_EQ(m_dm->donoEstado(), "");
    EXPECT_TRUE(m_ui.mensagens().isEmpty());
}
