/*
 * Exercises the TIntegridade operations that keep a company's unit register (t_cadul), unit rows
 * (inful), regional values (infregc) and product rows (infcadul, infecoul) in step with each
 * other. Each test calls prepara to build a fresh installed folder with the chosen table sets,
 * make its database the default and set the system id. It then runs chkIntegrity before any
 * operation, seeds data with empresaCom or plain SQL, and reads the outcome back through valor.
 * The failure tests check the ErroInterno and ErroBanco texts, and check that a failed or
 * unconfirmed operation leaves the tables as they were.
 */
#include "BancoTeste.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Transacao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/integridade/uIntegridade.h"
#include "core/common/text/SysId.h"
#include "support/PastaInstalada.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vex;

namespace
{

// Must match the year and company literals written into the SQL of empresaCom; changing one
// without the other makes the operations miss the seeded rows.
const QString kAno = QStringLiteral("2023");
const QString kEmp = QStringLiteral("11222333");

class Integridade : public vextest::BancoTeste
{
protected:
    // The order matters: the previous default database is forgotten before the new one is
    // registered, and the system id is reset before it is set. Because ASSERT_TRUE sits in a void
    // helper, a failure returns only from prepara, and the test goes on.
    void prepara(bool empresa, bool produto, const QString& sysId = QStringLiteral("#PC"))
    {
        vextest::PastaInstalada::Opcoes o;
        o.empresa = empresa;
        o.produto = produto;
        m_pasta = std::make_unique<vextest::PastaInstalada>(o);
        ASSERT_TRUE(m_pasta->ok());
        m_db = m_pasta->abre(QStringLiteral("integridade"));
        EsqueceDatabasePadrao();
        RegistraDatabase(m_db);
        ZeraSysIdParaTestes();
        RegisterSysId(sysId);
    }
    // With two or more units, every t_cadul row gets ulunica '0'; with exactly one unit it gets
    // '1'. For example, {"0001","0002"} gives two rows with ulunica 0, while {"0001"} gives one
    // row with 1. An empty list seeds no unit rows. Every unit row gets dv '00', and infregc gets
    // v0107, v0150 and v0187 set to 1, 2 and 3.
    void empresaCom(const QStringList& uls, const QString& v0105 = QStringLiteral("F"))
    {
        sql(QStringLiteral(
            "insert into infcadc (anopesq, empresa, sede, dvcnpj) values ('2023','11222333','0001','81')"));
        sql(QStringLiteral("insert into infempc (anopesq, empresa, v0105) values ('2023','11222333','%1')")
                .arg(v0105));
        sql(QStringLiteral(
            "insert into infregc (anopesq, empresa, v0107, v0150, v0187) values ('2023','11222333',1,2,3)"));
        for (const QString& ul : uls) {
            sql(QStringLiteral(
                "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica, ulunicaold, ulnovanova) "
                "values ('11222333','%1','00','0','0','%2','0','0')")
                    .arg(ul, uls.size() > 1 ? QStringLiteral("0") : QStringLiteral("1")));
            sql(QStringLiteral(
                "insert into inful (anopesq, empresa, ulalt, dvulalt) values ('2023','11222333','%1','00')")
                    .arg(ul));
        }
    }

    // Owned by the fixture, so the installed folder lasts for the whole test.
    std::unique_ptr<vextest::PastaInstalada> m_pasta;
    TIntegridade m_int;
};

} // namespace

TEST_F(Integridade, FlagsFollowTheInstalledTableSets)
{
    prepara(true, false);
    m_int.chkIntegrity();
    EXPECT_TRUE(m_int.empresaInstalada());
    EXPECT_FALSE(m_int.produtoInstalado());
}

TEST_F(Integridade, CompanyOnlyInstallationNeverTouchesAProductTable)
{
    // Product tables do not exist: any statement on them would fail.
    prepara(true, false);
    m_int.chkIntegrity();
    empresaCom({ QStringLiteral("0001"), QStringLiteral("0002") });
    // One token per unit in ul order: the unit, a colon, then tipoul, ulunica, ulnova and
    // ulnovanova. For example, "0002:1000" means tipoul 1 and the other three 0.
    const auto registro = [this] {
        return valor(
            QStringLiteral("select group_concat(ul || ':' || tipoul || ulunica || ulnova || ulnovanova, "
                           "' ') from (select * from t_cadul order by ul)"));
    };
    const auto unidades = [this] {
        return valor(QStringLiteral("select group_concat(ulalt || ':' || coalesce(dsc_tipo_ul, '-'), ' ') "
                                    "from (select * from inful order by ulalt)"));
    };

    // Makes unit 0002 productive (tipoul 1) using only the company tables, since this installation
    // has no product tables.
    m_int.MarcaProdutiva(kAno, kEmp, QStringLiteral("00"), QStringLiteral("0002"));
    EXPECT_EQ(registro(), QStringLiteral("0001:0000 0002:1000"));

    // Type "0" puts tipoul back to 0, and dsc_tipo_ul in inful stays null, shown as '-'.
    m_int.DefineTipoUL(kAno, kEmp, QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("0002"));
    EXPECT_EQ(registro(), QStringLiteral("0001:0000 0002:0000"));
    EXPECT_EQ(unidades(), QStringLiteral("0001:- 0002:-"));

    // The second unit goes: the company is single-unit and its regional values are cleared.
    m_int.ExcluiUL(kAno, kEmp, QStringLiteral("0002"));
    // "0100" means ulunica is now 1: the one remaining unit is marked single.
    EXPECT_EQ(registro(), QStringLiteral("0001:0100"));
    EXPECT_EQ(unidades(), QStringLiteral("0001:-"));
    EXPECT_EQ(valor(QStringLiteral("select coalesce(v0107, v0150, v0187, 'nulos') from infregc")),
        QStringLiteral("nulos"));

    // A unit typed in: type "0" in vexcom, several units again, and its unit row.
    m_int.IncluiULCadastro(kAno, kEmp, QStringLiteral("55"), QStringLiteral("0009"));
    // The new unit reads tipoul 0, ulunica 0, ulnova 1, ulnovanova 1, and unit 0001 goes back to
    // ulunica 0.
    EXPECT_EQ(registro(), QStringLiteral("0001:0000 0009:0011"));
    EXPECT_EQ(unidades(), QStringLiteral("0001:- 0009:0"));
    EXPECT_EQ(valor(QStringLiteral("select dvul from t_cadul where ul = '0009'")), QStringLiteral("55"));
}

// Dropping three of the product tables leaves the product set partly installed; chkIntegrity must
// throw, and the FAIL line is reached only if it returns normally.
TEST_F(Integridade, PartlyInstalledProductSurveyFailsTheCheck)
{
    prepara(true, true);
    sql(QStringLiteral("drop table infprodul"));
    sql(QStringLiteral("drop table infjustuls"));
    sql(QStringLiteral("drop table infjustulprd"));
    try {
        m_int.chkIntegrity();
        FAIL() << "sem erro";
    } catch (const ErroInterno& e) {
        EXPECT_EQ(
            e.texto(), QStringLiteral("[chkIntegrity] erro interno: instalação da VEX produto incompleta"));
    }
}

// Forgetting the default after prepara leaves chkIntegrity with no database to check.
TEST_F(Integridade, WithoutDefaultDatabaseTheCheckIsAnInternalError)
{
    prepara(true, true);
    EsqueceDatabasePadrao();
    try {
        m_int.chkIntegrity();
        FAIL() << "sem erro";
    } catch (const ErroInterno& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Erro interno:\r\nDatabase default não definido (DBISAM)\r\n"));
    }
}

TEST_F(Integridade, DeletingTheSecondOfTwoUnitsMakesTheCompanySingleUnit)
{
    prepara(true, true);
    m_int.chkIntegrity();
    empresaCom({ QStringLiteral("0001"), QStringLiteral("0002") });
    m_int.ExcluiUL(kAno, kEmp, QStringLiteral("0002"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from t_cadul where empresa = '11222333'")),
        QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select ulunica from t_cadul where ul = '0001'")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from inful where ulalt = '0002'")), QStringLiteral("0"));
    // All 81 regional values are cleared.
    EXPECT_EQ(valor(QStringLiteral("select coalesce(v0107, v0150, v0187, 'nulos') from infregc")),
        QStringLiteral("nulos"));
}

// With v0105 "T" the company declares several units, so deleting one keeps ulunica 0 and leaves
// v0150 at 2.
TEST_F(Integridade, DeclaredSeveralUnitsKeepsRegionalValues)
{
    prepara(true, true);
    m_int.chkIntegrity();
    empresaCom({ QStringLiteral("0001"), QStringLiteral("0002") }, QStringLiteral("T"));
    m_int.ExcluiUL(kAno, kEmp, QStringLiteral("0002"));
    EXPECT_EQ(valor(QStringLiteral("select ulunica from t_cadul where ul = '0001'")), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("select v0150 from infregc")), QStringLiteral("2"));
}

TEST_F(Integridade, AddingAUnitToASingleUnitCompanyMakesBothRowsSeveral)
{
    prepara(true, true);
    m_int.chkIntegrity();
    empresaCom({ QStringLiteral("0001") });
    m_int.IncluiULCadastro(kAno, kEmp, QStringLiteral("55"), QStringLiteral("0009"));
    // Both rows read ulunica 0, so adding a second unit turned the first one's mark off.
    EXPECT_EQ(
        valor(QStringLiteral("select group_concat(ulunica, '') from t_cadul where empresa = '11222333'")),
        QStringLiteral("00"));
    // "1100" is ulnova 1, ulnovanova 1, ulunicaold 0, tipoul 0.
    EXPECT_EQ(valor(QStringLiteral(
                  "select ulnova || ulnovanova || ulunicaold || tipoul from t_cadul where ul = '0009'")),
        QStringLiteral("1100"));
    // "055" is dsc_tipo_ul '0' followed by dvulalt '55'.
    EXPECT_EQ(valor(QStringLiteral("select dsc_tipo_ul || dvulalt from inful where ulalt = '0009'")),
        QStringLiteral("055"));
}

// Without an infcademp row for the company, type "1" changes only tipoul, and no infcadul row is
// created.
TEST_F(Integridade, ProductTypeWithoutProductQuestionnaireChangesOnlyTheRegister)
{
    prepara(true, true);
    m_int.chkIntegrity();
    empresaCom({ QStringLiteral("0001"), QStringLiteral("0002") });
    m_int.DefineTipoUL(kAno, kEmp, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("0002"));
    EXPECT_EQ(valor(QStringLiteral("select tipoul from t_cadul where ul = '0002'")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadul")), QStringLiteral("0"));

    // With a product questionnaire the unit gets its product rows, and loses them again.
    sql(QStringLiteral("insert into infcademp (anopesq, empresa) values ('2023','11222333')"));
    m_int.MarcaProdutiva(kAno, kEmp, QStringLiteral("00"), QStringLiteral("0002"));
    EXPECT_EQ(
        valor(QStringLiteral("select count(*) from infcadul where sufixoul = '0002'")), QStringLiteral("1"));
    EXPECT_EQ(
        valor(QStringLiteral("select count(*) from infecoul where sufixoul = '0002'")), QStringLiteral("1"));
    m_int.MarcaNaoProdutiva(kAno, kEmp, QStringLiteral("0002"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadul")), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("select tipoul from t_cadul where ul = '0002'")), QStringLiteral("0"));
}

TEST_F(Integridade, AFailureInTheMiddleUndoesTheWholeOperationAndReportsTheDatabaseText)
{
    prepara(true, true);
    m_int.chkIntegrity();
    empresaCom({ QStringLiteral("0001") });
    // The trigger aborts every insert into inful with 'disco cheio', so IncluiULCadastro fails
    // partway through. The checks below show that its t_cadul changes were undone as well: one
    // row, still ulunica 1.
    sql(QStringLiteral(
        "create trigger falha before insert on inful begin select raise(abort, 'disco cheio'); end"));
    try {
        m_int.IncluiULCadastro(kAno, kEmp, QStringLiteral("55"), QStringLiteral("0009"));
        FAIL() << "sem erro";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("disco cheio"))) << qPrintable(e.texto());
    }
    EXPECT_EQ(valor(QStringLiteral("select count(*) from t_cadul")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select ulunica from t_cadul")), QStringLiteral("1"));
}

TEST_F(Integridade, OperationsJoinTheCallersTransaction)
{
    prepara(true, true);
    m_int.chkIntegrity();
    empresaCom({ QStringLiteral("0001") });
    {
        // The Transacao is destroyed without confirma, so its rollback also removes the writes the
        // operations made inside it.
        Transacao t(m_db);
        m_int.IncluiULCadastro(kAno, kEmp, QStringLiteral("55"), QStringLiteral("0009"));
        m_int.DefineTipoUL(kAno, kEmp, QStringLiteral("0"), QStringLiteral("55"), QStringLiteral("0009"));
        // Not confirmed: the caller's rollback undoes both operations.
    }
    EXPECT_EQ(valor(QStringLiteral("select count(*) from t_cadul")), QStringLiteral("1"));
    {
        Transacao t(m_db);
        m_int.IncluiULCadastro(kAno, kEmp, QStringLiteral("55"), QStringLiteral("0009"));
        // Only a confirmed transaction keeps the new unit, bringing t_cadul to two rows.
        t.confirma();
    }
    EXPECT_EQ(valor(QStringLiteral("select count(*) from t_cadul")), QStringLiteral("2"));
}

TEST_F(Integridade, ProductProgramAddsProductiveUnitsWithTheirRows)
{
    // Runs as "#PR" with no company seeded through empresaCom, only an infcademp row.
    prepara(true, true, QStringLiteral("#PR"));
    m_int.chkIntegrity();
    sql(QStringLiteral("insert into infcademp (anopesq, empresa) values ('2023','11222333')"));
    m_int.IncluiULCadastro(kAno, kEmp, QStringLiteral("55"), QStringLiteral("0009"));
    // "11" is tipoul 1 and ulunica 1: the first unit added here is productive and single.
    EXPECT_EQ(valor(QStringLiteral("select tipoul || ulunica from t_cadul")), QStringLiteral("11"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadul")), QStringLiteral("1"));
    // A single productive unit of a single-unit company gets no INFUL row.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from inful")), QStringLiteral("0"));
    // "ALL" removes the product rows of every unit, and CriaLinhasProdutoEmpresa then rebuilds
    // them from t_cadul.
    m_int.ExcluiLinhasProduto(kAno, kEmp, QStringLiteral("ALL"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadul")), QStringLiteral("0"));
    m_int.CriaLinhasProdutoEmpresa(kAno, kEmp);
    EXPECT_EQ(
        valor(QStringLiteral("select count(*) from infecoul where sufixoul = '0009'")), QStringLiteral("1"));
}
