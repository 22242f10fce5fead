// Registering, deleting and repairing product questionnaires in the store:
// registration is one transaction that adds only what is missing, deletion
// leaves the shared unit register alone.
#include "QuestionarioProduto.h"
#include "core/common/db/Conexao.h"
#include "core/common/tablefile/Reparo.h"
#include "core/product/CadastroVexPrd.h"

#include <QFile>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace vextest;
using vex::prd::CadastraEmpresaPrd;

namespace
{

// The company exists only in the shared register: units 0001-81 and 0002-62 have tipoul 1, unit
// 0003-43 has tipoul 2, and every questionnaire table is empty.
class CadastroPrd : public QuestionarioProduto
{
protected:
    void SetUp() override
    {
        QuestionarioProduto::SetUp();
        // The company only in the register: two productive units and an auxiliary one.
        sql(QStringList {
            "delete from infcademp",
            "delete from infcadul",
            "delete from infecoul",
            "delete from infprodul",
            "delete from t_cadul",
            "insert into t_cadul (empresa, ul, dvul, tipoul, ulunica) values ('11222333', '0001', '81', '1', "
            "'0')",
            "insert into t_cadul (empresa, ul, dvul, tipoul, ulunica) values ('11222333', '0002', '62', '1', "
            "'0')",
            "insert into t_cadul (empresa, ul, dvul, tipoul, ulunica) values ('11222333', '0003', '43', '2', "
            "'0')",
        });
    }
    // Registers root 11222333 for 2023 with head office 0001-81. The step callback is called with
    // each step number, which lets tests throw or kill the process partway through.
    void cadastra(const vex::prd::PassoCadastro& passo = {})
    {
        CadastraEmpresaPrd(m_dm->dbPrd(), "2023", kRaiz, "0001", "81", passo);
    }
    int linhas(const char* tabela)
    {
        // Counts every row of the table, whatever its company.
        return valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))).toInt();
    }
};

} // namespace

TEST_F(CadastroPrd, CreatesTheCompanyRowAndTheRowsOfItsProductiveUnitsOnly)
{
    cadastra();
    // The concatenation reads as: marcaerro E, retifica 0, gravaqst 0, ind_importado 0, sede with
    // dvcnpj "000181", year 2023.
    EXPECT_EQ(
        valor("select marcaerro || '|' || retifica || '|' || gravaqst || '|' || ind_importado || '|' || "
              "sede || dvcnpj || '|' || anopesq from infcademp where empresa = '11222333'"),
        "E|0|0|0|000181|2023");
    // Only 0001 and 0002, the tipoul 1 units, get unit rows, each with ind_importado 0; the tipoul
    // 2 unit 0003 is left out.
    EXPECT_EQ(valor("select group_concat(sufixoul || dvul || ind_importado, ',') from "
                    "(select * from infcadul order by sufixoul)"),
        "0001810,0002620");
    EXPECT_EQ(valor("select group_concat(sufixoul, ',') from (select * from infecoul order by sufixoul)"),
        "0001,0002");
    // Registering adds nothing to the register when the company is already in it.
    EXPECT_EQ(linhas("t_cadul"), 3);
}

TEST_F(CadastroPrd, ARootUnknownToTheRegisterGetsItsHeadOfficeAsSingleProductiveUnit)
{
    sql("delete from t_cadul");
    // Root 44555666 has no register rows, so its head office 0007-09 is entered as one.
    CadastraEmpresaPrd(m_dm->dbPrd(), "2023", "44555666", "0007", "09");
    EXPECT_EQ(valor("select ul || dvul || tipoul || ulunica from t_cadul where empresa = '44555666'"),
        "000709"
        "11");
    EXPECT_EQ(valor("select sufixoul || dvul from infcadul where empresa = '44555666'"), "000709");
    EXPECT_EQ(valor("select sufixoul from infecoul where empresa = '44555666'"), "0007");
}

TEST_F(CadastroPrd, ALeftoverUnitRowDoesNotBlockRegistering)
{
    // A unit row already present for 0002, with a name and ind_importado 1, tests the
    // add-only-what-is-missing rule.
    sql("insert into infcadul (anopesq, empresa, sufixoul, dvul, nmunul, ind_importado) values "
        "('2023', '11222333', '0002', '62', 'Campinas', 1)");
    EXPECT_NO_THROW(cadastra());
    // Two rows and not three: the existing 0002 row is kept and only 0001 is added.
    EXPECT_EQ(linhas("infcadul"), 2);
    EXPECT_EQ(valor("select nmunul from infcadul where sufixoul = '0002'"), "Campinas"); // left as it was
    EXPECT_EQ(linhas("infcademp"), 1);
}

TEST_F(CadastroPrd, AFailureBetweenAnyTwoStatementsLeavesNothingBehind)
{
    sql("delete from t_cadul");
    // Steps 1 to 5 each have a failure injected. The callback's runtime_error surfaces as
    // ErroBanco, and all four tables must still be empty afterwards, including the register rows
    // that a root unknown to t_cadul would add.
    for (int falha = 1; falha <= 5; ++falha) {
        SCOPED_TRACE(falha);
        EXPECT_THROW(cadastra([falha](int passo) {
            if (passo == falha)
                throw std::runtime_error("falha injetada");
        }),
            vex::ErroBanco);
        for (const char* t : { "infcademp", "infcadul", "infecoul", "t_cadul" })
            EXPECT_EQ(linhas(t), 0) << t;
    }
    // A run without a failure then succeeds, which shows that the failed attempts left no lock or
    // partial state behind.
    cadastra();
    EXPECT_EQ(linhas("infcademp"), 1);
}

TEST_F(CadastroPrd, AProcessKilledBetweenAnyTwoStatementsLeavesNothingBehind)
{
    sql("delete from t_cadul");
    const QString arquivo = m_pasta.arquivoBanco();
    for (int passo = 1; passo <= 5; ++passo) {
        SCOPED_TRACE(passo);
        // Each step runs in a child process that kills itself at that step with SIGKILL, so no
        // rollback code or destructor ever runs.
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            // A connection of its own: one inherited through fork must not be used.
            const QSqlDatabase db = vex::abreConexao(arquivo, QStringLiteral("filho"));
            CadastraEmpresaPrd(db, "2023", kRaiz, "0001", "81", [passo](int p) {
                if (p == passo)
                    ::raise(SIGKILL);
            });
            ::_exit(0);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        // The child must have died from SIGKILL; a normal exit would mean registration finished
        // without reaching that step.
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);
        // The work of a killed transaction never becomes visible to the parent's connection.
        for (const char* t : { "infcademp", "infcadul", "infecoul", "t_cadul" })
            EXPECT_EQ(linhas(t), 0) << t;
    }
    // SQLite's own integrity check confirms the file is sound after five killed writers.
    EXPECT_EQ(valor("pragma integrity_check"), "ok");
}

TEST_F(CadastroPrd, DeletingRemovesTheSixTablesRowsOfThatCompanyOnly)
{
    cadastra();
    // Fills the three remaining product tables so that deletion is checked in all six.
    sql(QStringList {
        "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod) values ('2023', '11222333', "
        "'0001', "
        "'81', '1093.2100')",
        "insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values ('2023', "
        "'11222333', '0001', '81', '004', 'x')",
        "insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
        "('2023', '11222333', '0001', '81', '1093.2100', '015', 'x')",
    });
    // A second company shows that deletion only touches rows of the root it was given.
    CadastraEmpresaPrd(m_dm->dbPrd(), "2023", "44555666", "0001", "08");
    vex::prd::CadastroVexPrd cadastro(*m_dm);
    // Answering No to the confirmation makes Exclui return false and keep both companies.
    m_ui.respondeBotao(vex::BotaoNao);
    EXPECT_FALSE(cadastro.Exclui(kRaiz, m_ui));
    EXPECT_EQ(linhas("infcademp"), 2);
    m_ui.respondeBotao(vex::BotaoSim);
    EXPECT_TRUE(cadastro.Exclui(kRaiz, m_ui));
    // The recorded interaction stores each message as title|text.
    EXPECT_EQ(m_ui.mensagens().last(), "Confirmação!|Confirma a exclusão do questionário?");
    for (const char* t : { "infcademp", "infcadul", "infecoul", "infprodul", "infjustuls", "infjustulprd" })
        EXPECT_EQ(valor(QStringLiteral("select count(*) from %1 where empresa = '11222333'").arg(t)), "0")
            << t;
    EXPECT_EQ(valor("select count(*) from infcademp where empresa = '44555666'"), "1");
    EXPECT_EQ(valor("select count(*) from t_cadul where empresa = '11222333'"), "3"); // shared: stays
}

TEST_F(CadastroPrd, RepairGoesThroughTheSixProductTables)
{
    cadastra();
    // The questionnaire is closed before the repair runs.
    m_dm->FechaQuestionario();
    EXPECT_TRUE(
        vex::ReparaBancoDados(m_dm->dbPrd(), vex::prd::TabelasQuestionarioPrd(), m_dm->pastaBanco(), m_ui));
    EXPECT_EQ(m_ui.mensagens().last(), "Aviso!|Banco de dados reparado com sucesso!");
    for (const QString& t : vex::prd::TabelasQuestionarioPrd())
        EXPECT_FALSE(QFile::exists(m_dm->pastaBanco() + "/" + t + ".dbk")) << qPrintable(t);
    // With a product table gone, repair reports failure.
    sql("drop table infjustulprd");
    EXPECT_FALSE(
        vex::ReparaBancoDados(m_dm->dbPrd(), vex::prd::TabelasQuestionarioPrd(), m_dm->pastaBanco(), m_ui));
}
