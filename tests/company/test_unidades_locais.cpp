#include "FixtureUnidades.h"
#include "core/company/UnidadesLocais.h"

using namespace vex;
using vextest::UnidadeCadastro;

namespace
{

// Adds one helper to the shared fixture: a count of a unit's rows in the register table and in the
// unit table.
class UnidadesLocais : public vextest::FixtureUnidades
{
protected:
    // Returns "register/unit" row counts for unit ul of company 11222333. For example, it gives
    // "1/1" when both rows exist and "1/0" for a unit that only the register holds.
    QString contaUnidades(const QString& ul)
    {
        return valor(QStringLiteral("select count(*) from t_cadul where empresa = '11222333' and ul = '%1'")
                         .arg(ul))
            + QLatin1Char('/')
            + valor(QStringLiteral("select count(*) from inful where empresa = '11222333' and ulalt = '%1'")
                        .arg(ul));
    }
};

} // namespace

TEST_F(UnidadesLocais, OpeningTheListGivesEveryUnitItsRowAndSetsTheButtons)
{
    // Unit 0002 gives only its number, so its other fields keep their defaults, while 0003 sets
    // all four.
    cria({ { QStringLiteral("0002") },
        { QStringLiteral("0003"), QStringLiteral("0"), QStringLiteral("0"), false } });
    const BotoesListaUL b = AbreListaUnidades(*m_dm, m_ui);
    EXPECT_TRUE(b.incluir);
    EXPECT_TRUE(b.excluir);
    // Opening the list gave 0003 an inful row, with check digit 00 and ind_importado 0 joined as
    // "00/0".
    EXPECT_EQ(valor("select dvulalt || '/' || ind_importado from inful where ulalt = '0003'"), "00/0");
    EXPECT_TRUE(m_dm->qryUL.localiza(QStringLiteral("ULALT"), { QStringLiteral("0003") }));
    // Opening the list also leaves the economic query in edit mode.
    EXPECT_TRUE(m_dm->qryEmp.emEdicao());
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));
}

TEST_F(UnidadesLocais, ButtonsFollowItem105AndTheListSize)
{
    // With no units, and item 105 not yet "T", neither button is enabled.
    cria({}, QStringLiteral("T"), QStringLiteral("F"));
    BotoesListaUL b = AbreListaUnidades(*m_dm, m_ui);
    EXPECT_FALSE(b.incluir);
    EXPECT_FALSE(b.excluir);
    sql(QStringLiteral("update infempc set v0105 = 'T'"));
    // After v0105 becomes "T", reopening enables include only, because delete also needs a unit in
    // the list.
    b = AbreListaUnidades(*m_dm, m_ui);
    EXPECT_TRUE(b.incluir);
    EXPECT_FALSE(b.excluir) << "nothing to delete in an empty list";
}

TEST_F(UnidadesLocais, IncludingANewUnitRegistersItWithAnEmptyTypeAndMakesItCurrent)
{
    cria({ { QStringLiteral("0002") } });
    AbreListaUnidades(*m_dm, m_ui);
    ASSERT_TRUE(IncluiUnidadeLocal(*m_dm, m_ui, QStringLiteral("0007"), QStringLiteral("45")));
    // The register fields ulnova, ulnovanova and tipoul read 1, 1 and 0, followed by check digit
    // 45 ("11045"). The unit row's type is empty, as the "[]45" result shows.
    EXPECT_EQ(valor("select ulnova || ulnovanova || tipoul || dvul from t_cadul where ul = '0007'"), "11045");
    EXPECT_EQ(valor("select '[' || dsc_tipo_ul || ']' || dvulalt from inful where ulalt = '0007'"), "[]45");
    // The new unit becomes current in qryUL, in edit mode, and the CNAE relation query moves to
    // it, now with two rows.
    EXPECT_EQ(m_dm->qryUL.campo(QStringLiteral("ULALT")).texto(), "0007");
    EXPECT_TRUE(m_dm->qryUL.emEdicao());
    EXPECT_EQ(m_dm->qryRelacaoULCnae.campo(QStringLiteral("UL")).texto(), "0007");
    EXPECT_EQ(m_dm->qryRelacaoULCnae.quantidade(), 2);
}

TEST_F(UnidadesLocais, IncludingAUnitAlreadyListedIsRefused)
{
    cria({ { QStringLiteral("0002") } });
    AbreListaUnidades(*m_dm, m_ui);
    // A number already in the list is refused with a single warning, and the counts stay "1/1", so
    // no row is added.
    EXPECT_FALSE(IncluiUnidadeLocal(*m_dm, m_ui, QStringLiteral("0002"), QStringLiteral("00")));
    EXPECT_EQ(m_ui.mensagens(), QStringList { QStringLiteral("Aviso!|Esta UL já foi inserida!") });
    EXPECT_EQ(contaUnidades(QStringLiteral("0002")), "1/1");
}

TEST_F(UnidadesLocais, AnAdministrativeUnitIsTakenOverOnlyAfterYes)
{
    cria({ { QStringLiteral("0002") },
        { QStringLiteral("0005"), QStringLiteral("2"), QStringLiteral("0"), false } });
    AbreListaUnidades(*m_dm, m_ui);
    const QString pergunta = QStringLiteral(
        "Confirmação!|A UL que esta sendo cadastrada consta no cadastro do KORV como administrativa.\r\n"
        "Você deseja mudar o tipo dessa UL de administrativa para produtiva ou incorporar alguma "
        "atualização cadastral?");
    // Unit 0005 exists only in the register, with type "2". Answering No keeps that type and adds
    // no unit row ("1/0").
    m_ui.respondeBotao(BotaoNao);
    EXPECT_FALSE(IncluiUnidadeLocal(*m_dm, m_ui, QStringLiteral("0005"), QStringLiteral("00")));
    EXPECT_EQ(m_ui.mensagens(), QStringList { pergunta });
    EXPECT_EQ(valor("select tipoul from t_cadul where ul = '0005'"), "2");
    EXPECT_EQ(contaUnidades(QStringLiteral("0005")), "1/0");

    // Clears the recorded messages, so the second attempt's question is compared on its own.
    m_ui.limpa();
    m_ui.respondeBotao(BotaoSim);
    // Answering Yes sets the register type to "0" and adds the unit row, giving "1/1" and a second
    // relation row.
    EXPECT_TRUE(IncluiUnidadeLocal(*m_dm, m_ui, QStringLiteral("0005"), QStringLiteral("00")));
    EXPECT_EQ(m_ui.mensagens(), QStringList { pergunta });
    EXPECT_EQ(valor("select tipoul from t_cadul where ul = '0005'"), "0");
    EXPECT_EQ(contaUnidades(QStringLiteral("0005")), "1/1");
    EXPECT_EQ(m_dm->qryRelacaoULCnae.quantidade(), 2);
}

TEST_F(UnidadesLocais, AFailedInclusionLeavesNothingBehindAndSaysWhy)
{
    cria({ { QStringLiteral("0002") } });
    AbreListaUnidades(*m_dm, m_ui);
    // The register row is written first; the unit row then fails.
    falhaEm(QStringLiteral("insert"), QStringLiteral("inful"));
    EXPECT_FALSE(IncluiUnidadeLocal(*m_dm, m_ui, QStringLiteral("0007"), QStringLiteral("45")));
    ASSERT_EQ(m_ui.mensagens().size(), 1);
    EXPECT_TRUE(m_ui.mensagens().first().startsWith(
        QStringLiteral("Erro!|Não foi possivel alterar a empresa com a seguinte mensagem:\r\n")));
    EXPECT_TRUE(m_ui.mensagens().first().contains(QStringLiteral("falha forçada")));
    // The register row, written before the forced failure, is gone as well. 0002's ulunica stays
    // 0, and the relation query keeps its single row.
    EXPECT_EQ(contaUnidades(QStringLiteral("0007")), "0/0");
    EXPECT_EQ(valor("select ulunica from t_cadul where ul = '0002'"), "0");
    EXPECT_EQ(m_dm->qryRelacaoULCnae.quantidade(), 1);
}

TEST_F(UnidadesLocais, DeletionAsksAndRefusesUnitsOfTheRegister)
{
    cria(
        { { QStringLiteral("0002") }, { QStringLiteral("0007"), QStringLiteral("0"), QStringLiteral("1") } });
    AbreListaUnidades(*m_dm, m_ui);
    // The register's own unit.
    ASSERT_TRUE(PosicionaUnidade(*m_dm, QStringLiteral("0002")));
    m_ui.respondeBotao(BotaoSim);
    // The confirmation is asked even for the register's own unit, and the refusal follows the Yes
    // answer, so both messages appear in order.
    EXPECT_FALSE(ExcluiUnidadeLocal(*m_dm, m_ui));
    EXPECT_EQ(m_ui.mensagens(),
        (QStringList { QStringLiteral("Confirmação!|Confirma a exclusão da UL: 0002 ? "),
            QStringLiteral("Erro!|Esta UL não pode ser excluída do Cadastro!") }));
    EXPECT_EQ(contaUnidades(QStringLiteral("0002")), "1/1");

    // A unit typed in: No keeps it, Yes removes it everywhere.
    m_ui.limpa();
    ASSERT_TRUE(PosicionaUnidade(*m_dm, QStringLiteral("0007")));
    m_ui.respondeBotao(BotaoNao);
    // Answering No to the question leaves both rows of the typed-in unit.
    EXPECT_FALSE(ExcluiUnidadeLocal(*m_dm, m_ui));
    EXPECT_EQ(contaUnidades(QStringLiteral("0007")), "1/1");
    m_ui.respondeBotao(BotaoSim);
    // Answering Yes removes both rows and the relation row, moves qryUL back to 0002 and leaves
    // the register query in edit mode.
    EXPECT_TRUE(ExcluiUnidadeLocal(*m_dm, m_ui));
    EXPECT_EQ(contaUnidades(QStringLiteral("0007")), "0/0");
    EXPECT_EQ(m_dm->qryRelacaoULCnae.quantidade(), 1);
    EXPECT_EQ(m_dm->qryUL.campo(QStringLiteral("ULALT")).texto(), "0002");
    EXPECT_TRUE(m_dm->qryReg.emEdicao());
}

TEST_F(UnidadesLocais, AFailedDeletionKeepsTheUnitEverywhere)
{
    cria(
        { { QStringLiteral("0002") }, { QStringLiteral("0007"), QStringLiteral("0"), QStringLiteral("1") } });
    AbreListaUnidades(*m_dm, m_ui);
    ASSERT_TRUE(PosicionaUnidade(*m_dm, QStringLiteral("0007")));
    // The unit row's delete is made to fail after the question. The second message reports the
    // failure, and both rows and the relation row remain.
    falhaEm(QStringLiteral("delete"), QStringLiteral("inful"));
    m_ui.respondeBotao(BotaoSim);
    EXPECT_FALSE(ExcluiUnidadeLocal(*m_dm, m_ui));
    ASSERT_EQ(m_ui.mensagens().size(), 2);
    EXPECT_TRUE(m_ui.mensagens().at(1).startsWith(
        QStringLiteral("Erro!|Não foi possivel completar a operação com a seguinte mensagem:\r\n")));
    EXPECT_EQ(contaUnidades(QStringLiteral("0007")), "1/1") << "the register row came back with the rollback";
    EXPECT_EQ(m_dm->qryRelacaoULCnae.quantidade(), 2);
}

TEST_F(UnidadesLocais, TypeOneForAUnitTheRegisterCallsIndustrialStoresOnlyTheAnswer)
{
    cria({ { QStringLiteral("0002"), QStringLiteral("1") }, { QStringLiteral("0003") } });
    AbreListaUnidades(*m_dm, m_ui);
    ASSERT_TRUE(PosicionaUnidade(*m_dm, QStringLiteral("0002")));
    // The stored answer is changed behind the query, so the query is cancelled, refreshed and put
    // back into edit mode to hold "3".
    sql(QStringLiteral("update inful set dsc_tipo_ul = '3' where ulalt = '0002'"));
    m_dm->qryUL.cancela();
    m_dm->qryUL.atualiza();
    m_dm->qryUL.edita();
    // The new answer "1" matches the register type "1", so no question is asked and only the unit
    // row's answer is written.
    EXPECT_TRUE(DefineTipoUnidade(*m_dm, m_ui, QStringLiteral("1"), QStringLiteral("3")));
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << "no question when the register already agrees";
    EXPECT_EQ(valor("select dsc_tipo_ul from inful where ulalt = '0002'"), "1");
    EXPECT_EQ(valor("select tipoul from t_cadul where ul = '0002'"), "1");
}

TEST_F(UnidadesLocais, ChangingTheRegisterTypeAsksWhenBothSurveysAreInstalled)
{
    cria({ { QStringLiteral("0002"), QStringLiteral("1") }, { QStringLiteral("0003") } });
    // Seeds both survey tables with year-2023 rows, one for the company and one for unit 0002.
    sql(QStringLiteral("insert into infcademp (anopesq, empresa) values ('2023','11222333')"));
    sql(QStringLiteral(
        "insert into infcadul (anopesq, empresa, sufixoul, dvul) values ('2023','11222333','0002','00')"));
    AbreListaUnidades(*m_dm, m_ui);
    ASSERT_TRUE(PosicionaUnidade(*m_dm, QStringLiteral("0002")));
    const QString pergunta = QStringLiteral(
        "Confirmação!|Você está alterando uma UL \"Produtiva Industrial\" para \"Administrativa ou Produtiva "
        "não "
        "Industrial\".\r\nCaso afirmativo, esta UL será excluída na Vex Produto.\r\nConfirma ?");

    // The bound control has written the new answer before the type handler runs.
    m_dm->qryUL.campo(QStringLiteral("DSC_TIPO_UL")).defineTextoEdicao(QStringLiteral("2"));
    m_ui.respondeBotao(BotaoNao);
    // Answering No returns false and restores the query field to the old answer "1". After
    // posting, neither table has changed and the infcadul row is still there.
    EXPECT_FALSE(DefineTipoUnidade(*m_dm, m_ui, QStringLiteral("2"), QStringLiteral("1")));
    EXPECT_EQ(m_dm->qryUL.campo(QStringLiteral("DSC_TIPO_UL")).texto(), "1");
    m_dm->qryUL.posta();
    m_dm->qryUL.edita();
    EXPECT_EQ(valor("select tipoul from t_cadul where ul = '0002'"), "1");
    EXPECT_EQ(m_ui.mensagens(), QStringList { pergunta });
    EXPECT_EQ(valor("select dsc_tipo_ul from inful where ulalt = '0002'"), "1");
    EXPECT_EQ(valor("select count(*) from infcadul where sufixoul = '0002'"), "1");

    m_ui.limpa();
    m_ui.respondeBotao(BotaoSim);
    // Answering Yes stores "2" and sets the register type to "0". It also deletes the unit's
    // infcadul row and keeps qryUL in edit mode.
    EXPECT_TRUE(DefineTipoUnidade(*m_dm, m_ui, QStringLiteral("2"), QStringLiteral("1")));
    EXPECT_EQ(m_ui.mensagens(), QStringList { pergunta });
    EXPECT_EQ(valor("select dsc_tipo_ul from inful where ulalt = '0002'"), "2");
    EXPECT_EQ(valor("select tipoul from t_cadul where ul = '0002'"), "0");
    EXPECT_EQ(valor("select count(*) from infcadul where sufixoul = '0002'"), "0");
    EXPECT_TRUE(m_dm->qryUL.emEdicao());
}

TEST_F(UnidadesLocais, AFailedTypeChangeLeavesTheStoredTypeAndTheRegister)
{
    cria({ { QStringLiteral("0002") }, { QStringLiteral("0003") } });
    AbreListaUnidades(*m_dm, m_ui);
    ASSERT_TRUE(PosicionaUnidade(*m_dm, QStringLiteral("0002")));
    // The trigger aborts any update that sets tipoul to "1", so the register write fails after the
    // Yes answer.
    sql(QStringLiteral("create trigger falha_tipo before update of tipoul on t_cadul when new.tipoul = '1' "
                       "begin select raise(abort, 'falha forçada'); end"));
    m_ui.respondeBotao(BotaoSim);
    EXPECT_FALSE(DefineTipoUnidade(*m_dm, m_ui, QStringLiteral("1"), QStringLiteral("2")));
    ASSERT_FALSE(m_ui.mensagens().isEmpty());
    EXPECT_TRUE(m_ui.mensagens().last().contains(QStringLiteral("falha forçada")));
    // The stored answer, the register type and the query field all keep their values from before
    // the call.
    EXPECT_EQ(valor("select dsc_tipo_ul from inful where ulalt = '0002'"), "2");
    EXPECT_EQ(valor("select tipoul from t_cadul where ul = '0002'"), "0");
    EXPECT_EQ(m_dm->qryUL.campo(QStringLiteral("DSC_TIPO_UL")).texto(), "2");
}

TEST_F(UnidadesLocais, ClosingChapterIOfANewUnitGivesTheRegisterItsStateAndCnae)
{
    cria(
        { { QStringLiteral("0002") }, { QStringLiteral("0007"), QStringLiteral("0"), QStringLiteral("1") } });
    AbreListaUnidades(*m_dm, m_ui);
    // For each unit, state MG and CNAE 1011 with check digit 2 are posted, and then the chapter is
    // closed.
    for (const QString& ul : { QStringLiteral("0002"), QStringLiteral("0007") }) {
        ASSERT_TRUE(PosicionaUnidade(*m_dm, ul));
        m_dm->qryUL.campo(QStringLiteral("SGLUFULALT")).defineTexto(QStringLiteral("MG"));
        m_dm->qryUL.campo(QStringLiteral("CNAE")).defineTexto(QStringLiteral("1011"));
        m_dm->qryUL.campo(QStringLiteral("DVCNAE")).defineTexto(QStringLiteral("2"));
        m_dm->qryUL.posta();
        GravaCadastroUnidadeNova(*m_dm, m_ui);
    }
    // The new unit 0007 receives the state code and the CNAE with its digit appended: MG gives 31,
    // and 1011 with digit 2 gives 10112.
    EXPECT_EQ(valor("select uful || '/' || cnae from t_cadul where ul = '0007'"), "31/10112");
    EXPECT_EQ(valor("select uful || '/' || cnae from t_cadul where ul = '0002'"), "35/25390")
        << "a unit of the register keeps its register data";
    // For 0002 the register CNAE splits into class 2539 and digit 0, while the new unit 0007 has
    // no register class.
    const CnaeCadastro c = CnaeCadastroUnidade(kEmp, QStringLiteral("0002"));
    EXPECT_EQ(c.classe + '/' + c.dv, "2539/0");
    EXPECT_TRUE(CnaeCadastroUnidade(kEmp, QStringLiteral("0007")).classe.isEmpty());
    EXPECT_TRUE(UnidadeNova(kEmp, QStringLiteral("0007")));
    EXPECT_FALSE(UnidadeNova(kEmp, QStringLiteral("0002")));
}
