// The questionnaire session: the one way a company questionnaire is opened,
// saved and closed by the navigator, vexctl and the long operations.
#include "BancoTeste.h"
#include "core/common/base/VexErro.h"
#include "core/company/SessaoQuestionario.h"

using namespace vex;

namespace
{

// The company code used by every test; SetUp inserts its rows into infcadc, infempc and infregc
// before the module exists, and no unit rows at all.
const QString kEmp = QStringLiteral("11222333");

class Sessao : public vextest::ModuloTeste
{
protected:
    void SetUp() override
    {
        ModuloTeste::SetUp();
        ASSERT_TRUE(m_pasta.ok());
        m_db = m_pasta.abre(QStringLiteral("apoio"));
        sql(QStringLiteral("insert into infcadc (anopesq, empresa, sede, dvcnpj, razao) values "
                           "('2023', :e, '0001', '81', 'ALFA')"),
            { { "e", kEmp } });
        sql(QStringLiteral("insert into infempc (anopesq, empresa) values ('2023', :e)"), { { "e", kEmp } });
        sql(QStringLiteral("insert into infregc (anopesq, empresa) values ('2023', :e)"), { { "e", kEmp } });
        m_dm = std::make_unique<TdmForm>(m_principal, m_ui);
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
    }

    // Collects the names of the questionnaire datasets that are still active, so one call catches
    // any dataset that closing or a refused opening left open.
    QStringList abertos()
    {
        QStringList r;
        for (Dataset* ds : SessaoQuestionario::Datasets(*m_dm))
            if (ds->ativo())
                r << ds->objectName();
        return r;
    }
};

} // namespace

TEST_F(Sessao, OpensTheCompanyInEditStateAndClosesEveryQuestionnaireDataset)
{
    // Abre must make the session open, make kEmp the current company and put the three company
    // datasets into edit state.
    SessaoQuestionario sessao(*m_dm, m_ui);
    sessao.Abre(kEmp);
    EXPECT_TRUE(sessao.Aberta());
    EXPECT_EQ(m_principal.CnpjAtual(), kEmp);
    EXPECT_TRUE(m_dm->qryCad.emEdicao());
    EXPECT_TRUE(m_dm->qryEmp.emEdicao());
    EXPECT_TRUE(m_dm->qryReg.emEdicao());
    // No unit rows: qryUL stays in browse state (editing it would start a blank row).
    EXPECT_FALSE(m_dm->qryUL.emEdicao());
    // The single-unit answer was decided on opening.
    EXPECT_EQ(valor(QStringLiteral("select v0098 || v0105 from infempc")), QStringLiteral("TF"));

    // What the screens and the check open while the questionnaire is open is closed with it.
    m_dm->AbreJustificativas();
    // These three queries are opened outside the session, after Abre, and the test expects Fecha
    // to close them along with the questionnaire datasets.
    m_dm->AbreJustificativasUL();
    m_dm->AbreRelacaoULCnae();
    EXPECT_TRUE(m_dm->qryRelacaoULCnae.ativo());
    // Another session over the same module sees the same questionnaire.
    SessaoQuestionario outra(*m_dm, m_ui);
    EXPECT_TRUE(outra.Aberta());
    // Closing through the second session also ends the first one: sessao.Aberta() turns false and
    // the current company is cleared.
    outra.Fecha();
    EXPECT_EQ(abertos(), QStringList());
    EXPECT_TRUE(m_principal.CnpjAtual().isEmpty());
    EXPECT_FALSE(sessao.Aberta());
    EXPECT_TRUE(m_ui.mensagens().isEmpty());
}

TEST_F(Sessao, ACompanyWithoutQuestionnaireRowsIsRefusedAndLeavesNothingOpen)
{
    // The cases run in order over the same database, so the second case also lacks the infempc row
    // that the first case deleted.
    const struct {
        const char* nome;
        QString apaga;
    } casos[] = {
        { "sem INFEMPC", QStringLiteral("delete from infempc") },
        { "sem INFCADC", QStringLiteral("delete from infcadc") },
    };
    for (const auto& c : casos) {
        sql(c.apaga);
        SessaoQuestionario sessao(*m_dm, m_ui);
        // A refused Abre throws ErroInterno and undoes whatever it had opened: no active dataset,
        // no current company and a closed session.
        EXPECT_THROW(sessao.Abre(kEmp), ErroInterno) << c.nome;
        EXPECT_EQ(abertos(), QStringList()) << c.nome;
        EXPECT_TRUE(m_principal.CnpjAtual().isEmpty()) << c.nome;
        EXPECT_FALSE(sessao.Aberta()) << c.nome;
    }
}

TEST_F(Sessao, ClosingRecordsTheCheckResultAndSavesWhatWasTyped)
{
    // It runs once with the check reporting errors and once without. GravaAoFechar must save the
    // typed RAZAO and V0001 in both runs, and it writes the error mark only when erros is true.
    for (const bool erros : { true, false }) {
        SessaoQuestionario sessao(*m_dm, m_ui);
        sessao.Abre(kEmp);
        const QString razao = erros ? QStringLiteral("COM ERROS") : QStringLiteral("SEM ERROS");
        m_dm->qryCad.campo(QStringLiteral("RAZAO")).defineTexto(razao);
        m_dm->qryEmp.campo(QStringLiteral("V0001")).defineFloat(erros ? 1 : 2);
        EXPECT_TRUE(sessao.GravaAoFechar(erros));
        sessao.Fecha();
        // The second run starts from the 'E' left by the first one. Its expected "|SEM ERROS"
        // therefore also shows that a save without errors removes the mark, leaving it null or
        // empty.
        EXPECT_EQ(valor(QStringLiteral("select coalesce(marcaerro, '') || '|' || razao from infcadc")),
            (erros ? QStringLiteral("E|") : QStringLiteral("|")) + razao);
        EXPECT_EQ(valor(QStringLiteral("select cast(v0001 as integer) from infempc")),
            erros ? QStringLiteral("1") : QStringLiteral("2"));
    }
    EXPECT_TRUE(m_ui.mensagens().isEmpty());
}

TEST_F(Sessao, AFailedSaveIsReportedAndKeepsTheRowsInEditState)
{
    SessaoQuestionario sessao(*m_dm, m_ui);
    sessao.Abre(kEmp);
    // The trigger makes every update of infempc abort, so only qryEmp's save fails, and the
    // message names it.
    sql(QStringLiteral("create trigger recusa before update on infempc begin "
                       "select raise(abort, 'gravação recusada'); end"));
    m_dm->qryEmp.campo(QStringLiteral("V0001")).defineFloat(7);
    // A failed save returns false and shows exactly one message. qryEmp stays in edit state with
    // the typed 7, so nothing typed is lost.
    EXPECT_FALSE(sessao.GravaPendentes());
    ASSERT_EQ(m_ui.mensagens().size(), 1);
    EXPECT_TRUE(
        m_ui.mensagens().first().contains(QStringLiteral("Não foi possível efetuar a gravação de: qryEmp")))
        << qPrintable(m_ui.mensagens().first());
    EXPECT_TRUE(m_dm->qryEmp.emEdicao());
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0001")).comoFloat(), 7.0);
    // Closing stops at the failure too, and says so.
    m_ui.limpa();
    // Closing meets the same trigger, returns false with a message and leaves the session open.
    EXPECT_FALSE(sessao.GravaAoFechar(false));
    EXPECT_FALSE(m_ui.mensagens().isEmpty());
    EXPECT_TRUE(sessao.Aberta());
}
