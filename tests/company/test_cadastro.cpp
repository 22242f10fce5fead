/*
 * Tests company creation, questionnaire deletion, the EmpNova mark and database repair against the
 * store of an installed folder. The Cadastro fixture opens the "apoio" connection and creates the
 * data module before each test. Tests seed register units for root 11222333 through unidade, call
 * CriaEmpresa, ExcluiQuestionario, DefineEmpNova or ReparaBancoDados, and read the resulting rows
 * back through valor on the same connection. Failures are provoked with triggers that abort a
 * statement or with DiscoCheio, and the messages the user would see are read from the recording
 * interaction m_ui.
 */
#include "BancoTeste.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/tablefile/Reparo.h"
#include "core/common/text/SysId.h"
#include "core/company/Cadastro.h"
#include "core/company/CapituloH.h"
#include "core/company/ConstantesVexCom.h"
#include "support/DiscoCheio.h"
#include "support/PastaInstalada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vex;

namespace
{

class Cadastro : public vextest::ModuloTeste
{
protected:
    // The base SetUp must run first, since it resets the default-database registry and the machine
    // id; the module is created only after m_db is open, and a creation failure ends the test with
    // the module's own error text.
    void SetUp() override
    {
        ModuloTeste::SetUp();
        ASSERT_TRUE(m_pasta.ok());
        m_db = m_pasta.abre(QStringLiteral("apoio"));
        m_dm = std::make_unique<TdmForm>(m_principal, m_ui);
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
    }
    void unidade(
        const QString& ul, const QString& tipo, const QString& uf, const QString& nova = QStringLiteral("0"))
    {
        // The DV is always '11' and ulnovanova repeats ulnova, so passing nova "1" makes a unit
        // look typed in during the survey; the arguments go straight into the statement text.
        sql(QStringLiteral(
            "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, uful, ulunica, ulunicaold, ulnovanova) "
            "values ('11222333','%1','11','%4','%2','%3','0','0','%4')")
                .arg(ul, tipo, uf, nova));
    }
};

} // namespace

TEST_F(Cadastro, NewCompanyWithoutRegisterUnitsIsSingleUnitWithoutUnitRows)
{
    // With no register units the row concatenates to year 2023, root, 0001, DV 81, empnova 1,
    // marcaerro E, then 0 for retifica, gravaqst and ind_importado.
    EXPECT_EQ(CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
        QString());
    EXPECT_EQ(
        valor(QStringLiteral(
            "select anopesq||empresa||sede||dvcnpj||empnova||marcaerro||retifica||gravaqst||ind_importado "
            "from infcadc")),
        QStringLiteral("2023112223330001811E000"));
    // "TF0FFFF" is v0098 T, v0105 F, no units counted in v0106 and F in each of v0222 to v0225.
    EXPECT_EQ(valor(QStringLiteral(
                  "select v0098||v0105||cast(v0106 as integer)||v0222||v0223||v0224||v0225 from infempc")),
        QStringLiteral("TF0FFFF"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infregc")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from inful")), QStringLiteral("0"));
    EXPECT_TRUE(ExisteEmpresa());
}

// Units 0003 and 0004 (type 2, state 35) and 0005 (type 2, state 53) are counted into the chapter
// H columns, giving v0158 2 and v0179 1, while v0107 stays null as no unit is in state 11; v0106
// counts all four units, and only the type 1 unit 0002 gets an inful row.
TEST_F(Cadastro, AuxiliaryUnitsAreCountedPerStateAndGetNoUnitRow)
{
    unidade(QStringLiteral("0002"), QStringLiteral("1"), QStringLiteral("35"));
    unidade(QStringLiteral("0003"), QStringLiteral("2"), QStringLiteral("35"));
    unidade(QStringLiteral("0004"), QStringLiteral("2"), QStringLiteral("35"));
    unidade(QStringLiteral("0005"), QStringLiteral("2"), QStringLiteral("53"));
    EXPECT_EQ(CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
        QString());
    EXPECT_EQ(valor(QStringLiteral("select empnova from infcadc")), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("select v0098||v0105||cast(v0106 as integer) from infempc")),
        QStringLiteral("FT4"));
    EXPECT_EQ(valor(QStringLiteral("select cast(v0158 as integer) || '/' || cast(v0179 as integer) || '/' || "
                                   "coalesce(v0107, 'nulo') from infregc")),
        QStringLiteral("2/1/nulo"));
    EXPECT_EQ(valor(QStringLiteral("select group_concat(ulalt || dvulalt, ',') from inful")),
        QStringLiteral("000211"));
}

TEST_F(Cadastro, AFailedCreationLeavesNothingAndSaysWhy)
{
    unidade(
        QStringLiteral("0002"), QStringLiteral("2"), QStringLiteral("99")); // no chapter H column for "99"
    unidade(QStringLiteral("0003"), QStringLiteral("1"), QStringLiteral("35"));
    // The whole message is compared, so the text of the error box and the source name inside the
    // brackets are part of what this test pins down.
    const QString erro
        = CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81"));
    EXPECT_EQ(erro,
        QStringLiteral("Não foi possível criar uma nova empresa.\r\nErro: [mcRegH.TrzFldUF] Erro interno: "
                       "CodUf inválido"));
    // Neither company table keeps a row after the failure.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadc")), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infempc")), QStringLiteral("0"));
}

TEST_F(Cadastro, CreationWritesOnlyThroughTheModulesConnection)
{
    // The default-database registry points at another, empty store.
    QTemporaryDir outraPasta;
    // The registry is pointed at an empty store, so any write going through the default database
    // would land there and not in m_db; the last check, that this store has no tables, shows
    // CriaEmpresa wrote only through the module's connection.
    EsqueceDatabasePadrao();
    RegistraDatabase(abreConexao(outraPasta.filePath(QStringLiteral("outra.db")), QStringLiteral("outra")));
    unidade(QStringLiteral("0002"), QStringLiteral("2"), QStringLiteral("35"));
    unidade(QStringLiteral("0003"), QStringLiteral("1"), QStringLiteral("35"));

    EXPECT_EQ(CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
        QString());
    // "FT2": v0106 counts both units, v0158 counts only the type 2 unit 0002, and only the type 1
    // unit 0003 gets an inful row.
    EXPECT_EQ(valor(QStringLiteral("select v0098||v0105||cast(v0106 as integer) from infempc")),
        QStringLiteral("FT2"));
    EXPECT_EQ(valor(QStringLiteral("select cast(v0158 as integer) from infregc")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select group_concat(ulalt, ',') from inful")), QStringLiteral("0003"));
    EXPECT_TRUE(DatabasePadrao().tables().isEmpty());
    // The registry is cleared before the connection is closed, so no registered handle still
    // refers to it; outraPasta was declared first and so outlives the connection.
    EsqueceDatabasePadrao();
    fechaConexao(QStringLiteral("outra"));
}

// Code 34 has no column in the table, so TrzFldUF throws ErroInterno instead of returning a name.
TEST_F(Cadastro, TrzFldUFMapsEveryStateOfTheTable)
{
    EXPECT_EQ(TrzFldUF(QStringLiteral("11")), QStringLiteral("V0107"));
    EXPECT_EQ(TrzFldUF(QStringLiteral("29")), QStringLiteral("V0136"));
    EXPECT_EQ(TrzFldUF(QStringLiteral("35")), QStringLiteral("V0158"));
    EXPECT_EQ(TrzFldUF(QStringLiteral("53")), QStringLiteral("V0179"));
    EXPECT_THROW(TrzFldUF(QStringLiteral("34")), ErroInterno);
}

TEST_F(Cadastro, DeletingAQuestionnaireKeepsTheRegisterUnitsAndRemovesTheTypedOnes)
{
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("35"));
    unidade(QStringLiteral("0003"), QStringLiteral("0"), QStringLiteral("35"));
    ASSERT_EQ(CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
        QString());
    // Added after creation with nova "1", unit 0009 stands for one typed in during the survey,
    // while 0002 and 0003 come from the register.
    unidade(QStringLiteral("0009"), QStringLiteral("0"), QStringLiteral("35"), QStringLiteral("1"));
    sql(QStringLiteral("insert into infjust (anopesq, empresa, coderro) values ('2023','11222333','005')"));
    sql(QStringLiteral(
        "insert into infjustul (anopesq, empresa, coderro, ulalt) values ('2023','11222333','110','0002')"));

    // A No answer deletes nothing and shows only the confirmation; the Yes answer that follows
    // then shows a second confirmation and the deletion notice, giving the three messages checked
    // below.
    m_ui.respondeBotao(BotaoNao);
    EXPECT_FALSE(ExcluiQuestionario(*m_dm, QStringLiteral("11222333"), m_ui));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadc")), QStringLiteral("1"));

    m_ui.respondeBotao(BotaoSim);
    EXPECT_TRUE(ExcluiQuestionario(*m_dm, QStringLiteral("11222333"), m_ui));
    for (const char* t : { "infcadc", "infempc", "infregc", "inful", "infjust", "infjustul" })
        EXPECT_EQ(valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), QStringLiteral("0"))
            << t;
    // Only the register units survive; 0009, the typed-in one, is removed with the questionnaire.
    EXPECT_EQ(
        valor(QStringLiteral("select group_concat(ul, ',') from t_cadul")), QStringLiteral("0002,0003"));
    EXPECT_EQ(m_ui.mensagens(),
        (QStringList { QStringLiteral("Confirmação!|Confirma a exclusão do questionário?"),
            QStringLiteral("Confirmação!|Confirma a exclusão do questionário?"),
            QStringLiteral("Aviso!|CNPJ excluído") }));
    EXPECT_FALSE(ExisteEmpresa());
}

// A deletion that fails half-way deletes nothing and says so: at a
// questionnaire table with that table's message, at the register's typed-in
// units (the last statement) with the error box and its cause.
TEST_F(Cadastro, ADeletionThatFailsHalfWayLeavesTheQuestionnaireWholeAndSaysSo)
{
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("35"));
    ASSERT_EQ(CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
        QString());
    unidade(QStringLiteral("0009"), QStringLiteral("0"), QStringLiteral("35"), QStringLiteral("1"));
    sql(QStringLiteral("insert into infjust (anopesq, empresa, coderro) values ('2023','11222333','005')"));
    sql(QStringLiteral(
        "insert into infjustul (anopesq, empresa, coderro, ulalt) values ('2023','11222333','110','0002')"));
    // One row in each of the six questionnaire tables, then the units of t_cadul; the string must
    // read the same after every failed deletion.
    const QString contagens = QStringLiteral(
        "select (select count(*) from infcadc) || (select count(*) from infempc) || "
        "(select count(*) from infregc) || (select count(*) from inful) || (select count(*) from infjust) || "
        "(select count(*) from infjustul) || '/' || (select group_concat(ul, ',') from t_cadul)");
    ASSERT_EQ(valor(contagens), QStringLiteral("111111/0002,0009"));

    struct Caso {
        const char* tabela;
        QString erro; // the error box, up to the cause
    };
    // A failure at infregc gives that table's own message, while one at t_cadul, the last
    // statement, gives the general box whose cause must carry the trigger's text.
    const Caso casos[] = {
        { "infregc", QStringLiteral("Erro!|Erro de gravação na tabela.") },
        { "t_cadul", QStringLiteral("Erro!|Não foi possível excluir o questionário.\r\nErro: ") },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // The trigger always has the same name, so it is dropped at the end of each pass; without
        // that drop the next pass could not create it.
        sql(QStringLiteral(
            "create trigger falha before delete on %1 begin select raise(abort, 'falha forçada'); "
            "end")
                .arg(QLatin1String(c.tabela)));
        // The messages are cleared so each case sees exactly its confirmation and its error box.
        m_ui.limpa();
        m_ui.respondeBotao(BotaoSim);
        EXPECT_FALSE(ExcluiQuestionario(*m_dm, QStringLiteral("11222333"), m_ui));
        EXPECT_EQ(valor(contagens), QStringLiteral("111111/0002,0009"));
        const QStringList msgs = m_ui.mensagens();
        ASSERT_EQ(msgs.size(), 2) << qPrintable(msgs.join(QLatin1Char('\n')));
        EXPECT_EQ(msgs.at(0), QStringLiteral("Confirmação!|Confirma a exclusão do questionário?"));
        EXPECT_TRUE(msgs.at(1).startsWith(c.erro)) << qPrintable(msgs.at(1));
        // Only the general box appends the cause, so only that case is checked for the trigger's
        // text.
        if (c.erro.endsWith(QLatin1String("Erro: "))) {
            EXPECT_TRUE(msgs.at(1).contains(QStringLiteral("falha forçada"))) << qPrintable(msgs.at(1));
        }
        sql(QStringLiteral("drop trigger falha"));
    }
    EXPECT_TRUE(ExisteEmpresa());
}

TEST_F(Cadastro, EmpNovaIsFixedOnlyWhenItHoldsNeitherMark)
{
    // A blank empnova holds neither mark, so DefineEmpNova sets it, here to 1 with no register
    // units; once it holds 1, adding a register unit and calling again leaves it as it is.
    sql(QStringLiteral("insert into infcadc (anopesq, empresa, empnova) values ('2023','11222333',' ')"));
    DefineEmpNova(QStringLiteral("11222333"));
    EXPECT_EQ(valor(QStringLiteral("select empnova from infcadc")), QStringLiteral("1"));
    unidade(QStringLiteral("0002"), QStringLiteral("0"), QStringLiteral("35"));
    DefineEmpNova(QStringLiteral("11222333"));
    EXPECT_EQ(valor(QStringLiteral("select empnova from infcadc")), QStringLiteral("1"));
}

// A repair that fails at its last step (the compaction, which rewrites the
// whole store, on a disk that has room for the table copies but not for it)
// keeps the copy of every table it made, and the store stays whole.
TEST_F(Cadastro, ARepairThatFailsAtTheEndKeepsEveryCopy)
{
    ASSERT_EQ(CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
        QString());
    const QString pastaBanco = m_pasta.pastaBanco();
    // The test stops early unless the store is larger than twice the 128 * 1024 given to
    // DiscoCheio below.
    ASSERT_GT(QFileInfo(QDir(pastaBanco).filePath(QStringLiteral("vex.db"))).size(), 256 * 1024);
    {
        // DiscoCheio lives only in this block, so every check after it runs once it has been
        // destroyed.
        vextest::DiscoCheio cheio(128 * 1024);
        ASSERT_TRUE(cheio.ok());
        EXPECT_FALSE(ReparaBancoDados(m_db, vexcom::TabelasQuestionario(), pastaBanco, m_ui));
    }
    ASSERT_EQ(m_ui.mensagens().size(), 1) << qPrintable(m_ui.mensagens().join(QLatin1Char('\n')));
    // The compaction's message: no table named, every table was copied and checked.
    EXPECT_TRUE(m_ui.mensagens().first().startsWith(
        QStringLiteral("Aviso!|Não foi possível reparar banco de dados. Tabela: ")))
        << qPrintable(m_ui.mensagens().first());
    // A message naming one of the Inf tables would mean a table's own step failed; each of the six
    // tables must keep both its .dbk and .ibk copy.
    EXPECT_FALSE(m_ui.mensagens().first().contains(QStringLiteral("Tabela: Inf")))
        << qPrintable(m_ui.mensagens().first());
    for (const QString& tabela :
        { QStringLiteral("InfCadc"), QStringLiteral("InfEmpc"), QStringLiteral("InfRegc"),
            QStringLiteral("InfJust"), QStringLiteral("InfJustUl"), QStringLiteral("InfUl") })
        for (const char* ext : { ".dbk", ".ibk" })
            EXPECT_TRUE(QFile::exists(QDir(pastaBanco).filePath(tabela + QLatin1String(ext))))
                << qPrintable(tabela) << ext;
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadc")), QStringLiteral("1"));
    // The row count and the integrity check show the store is still whole after the failed
    // compaction.
    EXPECT_EQ(valor(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
}

TEST_F(Cadastro, RepairKeepsTheCopyOfATableWhoseRepairFailed)
{
    ASSERT_EQ(CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
        QString());
    sql(QStringLiteral("drop table infjust")); // missing table: skipped, result false
    const QString pastaBanco = m_pasta.pastaBanco();
    EXPECT_FALSE(ReparaBancoDados(m_db, vexcom::TabelasQuestionario(), pastaBanco, m_ui));
    // A missing table makes the result false without any message.
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join(QLatin1Char('\n')));
    // Copies of repaired tables are gone; the rows are intact.
    EXPECT_FALSE(QFile::exists(QDir(pastaBanco).filePath(QStringLiteral("InfCadc.dbk"))));
    EXPECT_FALSE(QFile::exists(QDir(pastaBanco).filePath(QStringLiteral("InfCadc.ibk"))));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infcadc")), QStringLiteral("1"));

    // Recreating InfJust lets a second repair succeed; the messages are cleared first so the
    // success notice is the only one left.
    sql(QStringLiteral("create table InfJust (ANOPESQ VARCHAR(4), EMPRESA VARCHAR(8), CODERRO VARCHAR(3), "
                       "JUSTERRO VARCHAR(200), JUSTERRO2 VARCHAR(200))"));
    m_ui.limpa();
    EXPECT_TRUE(ReparaBancoDados(m_db, vexcom::TabelasQuestionario(), pastaBanco, m_ui));
    EXPECT_EQ(
        m_ui.mensagens(), QStringList { QStringLiteral("Aviso!|Banco de dados reparado com sucesso!") });
}
