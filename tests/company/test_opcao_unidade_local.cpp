/*
 * Exercises OpcaoUnidadeLocal, which switches a company between a single unit and several units
 * (v0098 and v0105 in infempc) and rewrites the t_cadul marks, the chapter H values in infregc and
 * the inful rows to match. Each test seeds data through the fixture's cria, builds the option over
 * the data module and the recorded interaction m_ui, and calls Abre before any Troca, Clique098 or
 * Clique105. It then compares retrato and the returned EstadoCapituloG flags. A parameterized
 * suite forces a failure at three different statements and checks that nothing changed; the last
 * test covers AceitaCnaeEmpresa.
 */
#include "FixtureUnidades.h"
#include "core/company/OpcaoUnidadeLocal.h"

using namespace vex;
using vextest::UnidadeCadastro;

namespace
{

class OpcaoUL : public vextest::FixtureUnidades
{
protected:
    // What the switch rewrites, as one text: chapter G answers, the
    // register mark, chapter H, the unit rows.
    QString retrato()
    {
        // Four parts separated by spaces. For example, "TF|-|PARAFUSOS|2539 - -/-/- 0" reads v0098
        // T and v0105 F, v0106 null, v0099 and cnae set, no t_cadul rows ('-'), v0107, v0121 and
        // v0187 null, and no inful rows.
        return valor("select v0098 || v0105 || '|' || coalesce(cast(v0106 as integer), '-') || '|' || "
                     "coalesce(v0099, '-') || '|' "
                     "|| coalesce(cnae, '-') from infempc")
            + QLatin1Char(' ') + valor("select coalesce(group_concat(ulunica, ''), '-') from t_cadul")
            + QLatin1Char(' ')
            + valor("select coalesce(cast(v0107 as integer), '-') || '/' || coalesce(cast(v0121 as integer), "
                    "'-') || '/' || coalesce(cast(v0187 as integer), '-') "
                    "from infregc")
            + QLatin1Char(' ') + valor("select count(*) from inful");
    }
};

// Recorded messages take the form title, a bar, then text; this is the exact text Clique105 asks
// before moving a company with its own register units to several units.
const QString kPergunta105Unica = QStringLiteral("Confirmação!|Consta no cadastro da pesquisa que a empresa "
                                                 "possui apenas uma Unidade Local de atuação.\r\nAo "
                                                 "assinalar o item 105 você está registrando que a empresa "
                                                 "possui mais de uma Unidade Local de atuação.\r\n"
                                                 "Confirma ?");

} // namespace

// With no units and both answers F, Abre itself switches the company to single: v0098 becomes T
// and the chapter H values end up null.
TEST_F(OpcaoUL, OpeningWithoutUnitsMakesTheCompanySingleUnitAndEmptiesChapterH)
{
    cria({}, QStringLiteral("F"), QStringLiteral("F"));
    OpcaoUnidadeLocal g(*m_dm, m_ui);
    const EstadoCapituloG e = g.Abre(true);
    EXPECT_TRUE(e.trocou);
    EXPECT_EQ(retrato(), "TF|-|PARAFUSOS|2539 - -/-/- 0");
    EXPECT_TRUE(e.camposUnica);
    EXPECT_FALSE(e.campo106);
    EXPECT_TRUE(e.alerta.isEmpty()) << "no units and 105 not ticked: no alert";
    EXPECT_TRUE(m_dm->qryEmp.emEdicao());
    EXPECT_TRUE(m_dm->qryReg.emEdicao());
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));
}

TEST_F(OpcaoUL, SwitchingBothWaysRewritesChaptersGAndHAndTheRegister)
{
    // Two register units 0002 and 0003 make Abre choose several units: v0105 T, ulunica "00",
    // regional 2/5000/7, two inful rows.
    cria({ { QStringLiteral("0002") }, { QStringLiteral("0003") } });
    OpcaoUnidadeLocal g(*m_dm, m_ui);
    EstadoCapituloG e = g.Abre(true);
    EXPECT_TRUE(g.registroVarias());
    EXPECT_EQ(retrato(), "FT|3|-|- 00 2/5000/7 2") << "several units: the single-unit answers are cleared";
    EXPECT_FALSE(e.camposUnica);
    EXPECT_TRUE(e.campo106);
    EXPECT_FALSE(e.v0098Habilitado) << "the register lists several units";
    EXPECT_FALSE(e.alerta.isEmpty());

    // Switching to single marks both register rows 1 and clears chapter H, but the two inful rows
    // stay.
    e = g.Troca(true, false, true);
    EXPECT_TRUE(e.trocou);
    EXPECT_EQ(retrato(), "TF|-|-|- 11 -/-/- 2");
    EXPECT_TRUE(e.camposUnica);
    EXPECT_FALSE(e.campo106);
    EXPECT_TRUE(m_dm->qryEmp.emEdicao());
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0098")).texto(), "T");

    e = g.Troca(false, false, true);
    EXPECT_EQ(retrato(), "FT|-|-|- 00 -/-/- 2");
    EXPECT_FALSE(e.camposUnica);
    EXPECT_TRUE(e.campo106);
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));
}

// Where the forced failure strikes: the first, a middle and the last statement of the switch.
struct FalhaTroca {
    // Passed to the fixture's falhaEm as the statement kind and the table where the forced failure
    // strikes.
    const char* tipo;
    const char* tabela;
};

class OpcaoULFalha : public OpcaoUL, public ::testing::WithParamInterface<FalhaTroca>
{
};

TEST_P(OpcaoULFalha, AFailedSwitchLeavesEverythingAsItWasAndSaysWhy)
{
    // A company the register lists as single-unit whose only unit row is the
    // head office, now answering several units: 098 also deletes the unit rows.
    cria({ { QStringLiteral("0001") } }, QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("1"));
    OpcaoUnidadeLocal g(*m_dm, m_ui);
    g.Abre(true);
    ASSERT_TRUE(g.registroUnica());
    ASSERT_TRUE(g.sedeSomente());
    // Posting and editing again stores v0106 as 4, so "antes" holds a committed state that the
    // failed switch must restore.
    m_dm->qryEmp.campo(QStringLiteral("V0106")).defineTexto(QStringLiteral("4"));
    m_dm->qryEmp.posta();
    m_dm->qryEmp.edita();
    const QString antes = QStringLiteral("FT|4|-|- 0 2/5000/7 1");
    ASSERT_EQ(retrato(), antes);

    falhaEm(QString::fromLatin1(GetParam().tipo), QString::fromLatin1(GetParam().tabela));
    m_ui.limpa();
    // The click has already written the box's new state.
    m_dm->qryEmp.campo(QStringLiteral("V0098")).defineTexto(QStringLiteral("T"));
    const EstadoCapituloG e = g.Clique098(true);
    EXPECT_FALSE(e.trocou);
    EXPECT_EQ(retrato(), antes);
    ASSERT_EQ(m_ui.mensagens().size(), 1);
    EXPECT_TRUE(m_ui.mensagens().first().startsWith(
        QStringLiteral("Erro!|Não foi possivel concluir a alteração com a seguinte mensagem:\r\n")));
    EXPECT_TRUE(m_ui.mensagens().first().contains(QStringLiteral("falha forçada")));
    EXPECT_TRUE(m_dm->qryEmp.emEdicao());
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0098")).texto(), "F") << "the screen shows what is stored";
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0106")).texto(), "4");
    EXPECT_EQ(m_dm->qryReg.campo(QStringLiteral("V0121")).texto(), "5000");
    EXPECT_FALSE(e.camposUnica);
    EXPECT_FALSE(g.ocupado());
}

// Covers the first, a middle and the last statement of the switch.
INSTANTIATE_TEST_SUITE_P(Etapas, OpcaoULFalha,
    ::testing::Values(FalhaTroca { "update", "t_cadul" }, FalhaTroca { "update", "infregc" },
        FalhaTroca { "delete", "inful" }));

// Same data as the failure suite, with nothing forced: the inful count goes from 1 to 0 while the
// register mark stays 1.
TEST_F(OpcaoUL, Click098OfASingleUnitCompanyDeletesTheHeadOfficeRowInTheSameSwitch)
{
    cria({ { QStringLiteral("0001") } }, QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("1"));
    OpcaoUnidadeLocal g(*m_dm, m_ui);
    g.Abre(true);
    ASSERT_TRUE(g.registroUnica());
    ASSERT_TRUE(g.sedeSomente());
    const EstadoCapituloG e = g.Clique098(true);
    EXPECT_TRUE(e.trocou);
    EXPECT_EQ(retrato(), "TF|-|-|- 1 -/-/- 0");
    EXPECT_NE(m_dm->qryUL.estado(), EstadoDataset::Insercao) << "no blank unit row is started";
    EXPECT_TRUE(e.v0098Editavel);
}

// When the register lists several units, Clique098 writes nothing and keeps 098 disabled.
TEST_F(OpcaoUL, Click098IsIgnoredWhenTheRegisterListsSeveralUnits)
{
    cria({ { QStringLiteral("0002") }, { QStringLiteral("0003") } });
    OpcaoUnidadeLocal g(*m_dm, m_ui);
    g.Abre(true);
    const QString antes = retrato();
    const EstadoCapituloG e = g.Clique098(true);
    EXPECT_FALSE(e.trocou);
    EXPECT_FALSE(e.v0098Habilitado);
    EXPECT_EQ(retrato(), antes);
}

// The single register unit 0001 makes Clique105 ask each time. Answering No keeps "TF" and the
// single-unit fields; answering Yes stores "FT" and enables 106.
TEST_F(OpcaoUL, Click105AsksWhenTheRegisterHasItsOwnUnitsAndNoKeepsOneUnit)
{
    cria({ { QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("0") } }, QStringLiteral("T"),
        QStringLiteral("F"), QStringLiteral("1"));
    OpcaoUnidadeLocal g(*m_dm, m_ui);
    g.Abre(true);
    m_ui.limpa();
    m_ui.respondeBotao(BotaoNao);
    EstadoCapituloG e = g.Clique105(true);
    EXPECT_EQ(m_ui.mensagens(), QStringList { kPergunta105Unica });
    EXPECT_EQ(valor("select v0098 || v0105 from infempc"), "TF");
    EXPECT_TRUE(e.camposUnica);

    m_ui.limpa();
    m_ui.respondeBotao(BotaoSim);
    e = g.Clique105(true);
    EXPECT_EQ(m_ui.mensagens(), QStringList { kPergunta105Unica });
    EXPECT_EQ(valor("select v0098 || v0105 from infempc"), "FT");
    EXPECT_TRUE(e.campo106);
}

// No register units means no question. Passing false gives an empty alert even though the switch
// happened.
TEST_F(OpcaoUL, Click105WithoutPreRegisteredUnitsSwitchesWithoutAsking)
{
    cria({}, QStringLiteral("T"), QStringLiteral("F"));
    OpcaoUnidadeLocal g(*m_dm, m_ui);
    g.Abre(true);
    m_ui.limpa();
    const EstadoCapituloG e = g.Clique105(false);
    EXPECT_TRUE(m_ui.mensagens().isEmpty());
    EXPECT_EQ(valor("select v0098 || v0105 from infempc"), "FT");
    EXPECT_TRUE(e.trocou);
    EXPECT_TRUE(e.alerta.isEmpty()) << "the main window does not allow the alert while a check runs";
}

// Classes 05003, 33198 and 10112 are accepted without a question. Classes 04000 and 34000 are
// asked and refused on No, and 47113 is accepted after Yes.
TEST(CnaeEmpresa, IndustrialClassesAreTakenAtOnceOthersOnlyAfterYes)
{
    const struct {
        const char* cnae;
        Botao resposta;
        bool pergunta;
        bool aceita;
    } casos[] = {
        { "05003", BotaoNao, false, true },
        { "33198", BotaoNao, false, true },
        { "10112", BotaoNao, false, true },
        { "04000", BotaoNao, true, false },
        { "34000", BotaoNao, true, false },
        { "47113", BotaoSim, true, true },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cnae);
        InteracaoGravada ui;
        ui.respondeBotao(c.resposta);
        EXPECT_EQ(AceitaCnaeEmpresa(QString::fromLatin1(c.cnae), ui), c.aceita);
        EXPECT_EQ(ui.mensagens(),
            c.pergunta ? QStringList { QStringLiteral("Confirmação|") + kPerguntaCnaeNaoIndustrial }
                       : QStringList {});
    }
}
