/*
 * Exercises the company data module TdmForm from creation to the questionnaire rules: which step a
 * failed creation reports, the edit state and number formats set on opening, the
 * single-unit/several-unit switch and its rollback, stored justifications, the unit field handlers
 * and the look-up queries. The fixture's cria fills a fresh installed folder with one company and
 * optional units, makes it the current company and creates the module. Tests then call
 * AbreQuestionario before anything that needs the datasets open. Results are read back from the
 * store through SQL (valor), and messages are read from the recorded interaction m_ui.
 */
#include "BancoTeste.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/company/TdmForm.h"
#include "support/PastaInstalada.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vex;

namespace
{

const QString kEmp = QStringLiteral("11222333");

class DataModule : public vextest::ModuloTeste
{
protected:
    // Installs, adds the company rows and creates the module.
    void cria(const QStringList& uls = {}, const QString& v0105 = QStringLiteral("F"))
    {
        ASSERT_TRUE(m_pasta.ok());
        m_db = m_pasta.abre(QStringLiteral("apoio"));
        sql(QStringLiteral(
            "insert into infcadc (anopesq, empresa, sede, dvcnpj) values ('2023','11222333','0001','81')"));
        // The company row starts with v0098 'T' and v0105 from the argument. It also fills the
        // single-unit branch fields (v0099, v0106, cnae) and three amounts whose formatted text
        // the tests check later.
        sql(QStringLiteral(
            "insert into infempc (anopesq, empresa, v0098, v0105, v0099, v0106, cnae, v0009, v0001) "
            "values ('2023','11222333','T','%1','PARAFUSOS',3,'2539',1234567,98765)")
                .arg(v0105));
        sql(QStringLiteral("insert into infregc (anopesq, empresa, v0121) values ('2023','11222333',5000)"));
        // Each unit gets a register row in t_cadul, marked new and not single, and an answer row
        // in inful with v0195 4321. Two units therefore give qryCadUl two rows.
        for (const QString& ul : uls) {
            sql(QStringLiteral(
                "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica, ulunicaold, ulnovanova) "
                "values ('11222333','%1','00','1','0','0','0','1')")
                    .arg(ul));
            sql(QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, v0195) values "
                               "('2023','11222333','%1','00', 4321)")
                    .arg(ul));
        }
        // AbreQuestionario works on the current company, so it is set here for the tests that call
        // it directly rather than through a session.
        m_principal.DefineCnpjAtual(kEmp);
        m_dm = std::make_unique<TdmForm>(m_principal, m_ui);
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
    }
};

} // namespace

TEST_F(DataModule, CreationReportsWhetherAnyCompanyIsRegistered)
{
    ASSERT_TRUE(m_pasta.ok());
    {
        // This module lives only inside the block, before EsqueceDatabasePadrao and the fixture's
        // cria build a second module over the same folder.
        TdmForm dm(m_principal, m_ui);
        QList<bool> sinais;
        // cria emits abrirHabilitado exactly once. No company has been inserted yet, so it carries
        // false.
        QObject::connect(&dm, &TdmForm::abrirHabilitado, [&](bool h) { sinais << h; });
        ASSERT_TRUE(dm.cria(m_pasta.pasta()));
        EXPECT_EQ(sinais, QList<bool> { false });
        EXPECT_TRUE(dm.integridade().empresaInstalada());
        EXPECT_TRUE(dm.integridade().produtoInstalado());
        EXPECT_EQ(DatabasePadrao().connectionName(), QStringLiteral("dbVexCom"));
    }
    EsqueceDatabasePadrao();
    // This time the company rows go in first, and creation must still succeed.
    cria();
    EXPECT_TRUE(m_dm->criado());
}

// Each case breaks a fresh installation in its own way, and cria must fail at the named step.
// erroCriacao is compared word for word only where the case supplies the text.
TEST_F(DataModule, FailedCreationNamesTheStepAndTheCause)
{
    struct Caso {
        const char* nome;
        std::function<QString(vextest::PastaInstalada&)> prepara; // returns the program folder
        TdmForm::Etapa etapa;
        QString erro;
    };
    const QList<Caso> casos = {
        { "sem pasta db", [](vextest::PastaInstalada& p) { return p.pasta() + QStringLiteral("/outra"); },
            TdmForm::Etapa::Conexao, QString() },
        { "produto incompleto",
            [](vextest::PastaInstalada& p) {
                // The drop goes through a connection of its own, named "quebra", opened before the
                // module exists.
                QSqlDatabase db = p.abre(QStringLiteral("quebra"));
                QSqlQuery(db).exec(QStringLiteral("drop table infprodul"));
                return p.pasta();
            },
            TdmForm::Etapa::Integridade,
            QStringLiteral("[chkIntegrity] erro interno: instalação da VEX produto incompleta") },
        { "tabela de empresas ausente",
            [](vextest::PastaInstalada& p) {
                QSqlDatabase db = p.abre(QStringLiteral("quebra"));
                QSqlQuery(db).exec(QStringLiteral("drop table infcadc"));
                return p.pasta();
            },
            TdmForm::Etapa::ListaEmpresas, QString() },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        vextest::PastaInstalada pasta;
        // Forgets the default connection left by the previous case or the fixture, so each module
        // starts from none.
        EsqueceDatabasePadrao();
        TdmForm dm(m_principal, m_ui);
        EXPECT_FALSE(dm.cria(c.prepara(pasta)));
        EXPECT_FALSE(dm.criado());
        EXPECT_EQ(dm.etapaFalha(), c.etapa);
        EXPECT_FALSE(dm.erroCriacao().isEmpty());
        if (!c.erro.isEmpty()) {
            EXPECT_EQ(dm.erroCriacao(), c.erro);
        }
        // Every step that can fail must have a non-empty description for the user.
        EXPECT_FALSE(TdmForm::descricaoEtapa(c.etapa).isEmpty());
    }
}

TEST_F(DataModule, OpeningTheQuestionnaireSetsFormatsAndEditState)
{
    cria({ QStringLiteral("0001"), QStringLiteral("0002") });
    // With unit rows present, opening with true puts all four answer datasets into edit state,
    // qryUL included.
    m_dm->AbreQuestionario(true);
    EXPECT_EQ(m_dm->qryCad.estado(), EstadoDataset::Edicao);
    EXPECT_EQ(m_dm->qryEmp.estado(), EstadoDataset::Edicao);
    EXPECT_EQ(m_dm->qryReg.estado(), EstadoDataset::Edicao);
    EXPECT_EQ(m_dm->qryUL.estado(), EstadoDataset::Edicao);
    EXPECT_EQ(m_dm->qryCadUl.quantidade(), 2);

    // V0009 takes the later rule ("#,##0"), V0001 the first ("##,##0").
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0009")).formatoExibicao(), QStringLiteral("#,##0"));
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0009")).textoExibicao(), QStringLiteral("1.234.567"));
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0001")).formatoExibicao(), QStringLiteral("##,##0"));
    // The edit format drops the grouping separators that the display format has.
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0001")).formatoEdicao(), QStringLiteral("####0"));
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0022")).formatoExibicao(), QString());
    // The display uses '.' as the thousands separator, so 5000 shows as "5.000" and 4321 as
    // "4.321".
    EXPECT_EQ(m_dm->qryReg.campo(QStringLiteral("V0121")).textoExibicao(), QStringLiteral("5.000"));
    EXPECT_EQ(m_dm->qryUL.campo(QStringLiteral("V0195")).textoExibicao(), QStringLiteral("4.321"));
    // The counts of chapters H and K and chapter F's 219 and 220 are shown as the money is.
    const struct {
        Dataset* ds;
        const char* campo;
    } inteiros[] = {
        { &m_dm->qryReg, "V0107" },
        { &m_dm->qryReg, "V0120" },
        { &m_dm->qryReg, "V0187" },
        { &m_dm->qryEmp, "V0219" },
        { &m_dm->qryEmp, "V0220" },
        { &m_dm->qryUL, "V0194" },
    };
    // Each of these counts must display with grouping and edit as the plain "0" format.
    for (const auto& c : inteiros) {
        const Campo& campo = c.ds->campo(QString::fromLatin1(c.campo));
        EXPECT_EQ(campo.formatoExibicao(), QStringLiteral("#,##0")) << c.campo;
        EXPECT_EQ(campo.formatoEdicao(), QStringLiteral("0")) << c.campo;
    }
    // The register's SGLUF comes back empty for units inserted without it.
    EXPECT_EQ(m_dm->qryCadUl.campo(QStringLiteral("SGLUF")).texto(), QString());
}

TEST_F(DataModule, ACompanyWithoutUnitsIsNotGivenABlankUnitRow)
{
    cria();
    m_dm->AbreQuestionario(true);
    // With no inful rows, qryUL is left in browse state, so the GravaTodos below has no blank row
    // to insert and inful stays empty.
    EXPECT_EQ(m_dm->qryUL.estado(), EstadoDataset::Navegacao);
    m_dm->grupo()->GravaTodos();
    EXPECT_EQ(valor(QStringLiteral("select count(*) from inful")), QStringLiteral("0"));
}

TEST_F(DataModule, OpeningFailureClosesTheFiveDatasets)
{
    cria();
    // infregc is dropped after creation, so AbreQuestionario throws ErroBanco partway through. It
    // must still close all five datasets, including those it had already opened.
    sql(QStringLiteral("drop table infregc"));
    EXPECT_THROW(m_dm->AbreQuestionario(true), ErroBanco);
    for (const Dataset* ds : { &m_dm->qryCad, &m_dm->qryEmp, &m_dm->qryReg, &m_dm->qryUL, &m_dm->qryCadUl })
        EXPECT_FALSE(ds->ativo()) << qPrintable(ds->objectName());
}

TEST_F(DataModule, CompanyWithoutRegisterRowsIsSingleUnit)
{
    cria();
    m_dm->AbreQuestionario(true);
    // Without t_cadul rows, CheckUlUnica stores v0098 'T', v0105 'F' and a null v0106. qryEmp
    // stays in edit state, and the screen values match the store.
    m_dm->CheckUlUnica();
    EXPECT_EQ(valor(QStringLiteral("select v0098 || v0105 || coalesce(v0106, 'nulo') from infempc")),
        QStringLiteral("TFnulo"));
    EXPECT_EQ(m_dm->qryEmp.estado(), EstadoDataset::Edicao);
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0098")).texto(), QStringLiteral("T"));
    EXPECT_TRUE(m_dm->qryEmp.campo(QStringLiteral("V0106")).nulo());
}

TEST_F(DataModule, TwoRegisterRowsMakeTheCompanySeveralUnitAndClearTheOtherBranch)
{
    cria({ QStringLiteral("0001"), QStringLiteral("0002") });
    m_dm->AbreQuestionario(true);
    // Two register rows give v0098 'F' and v0105 'T'. All four single-unit fields (v0099, v0221,
    // cnae, dvcnae) become null, so coalesce falls through to 'nulos', and both register rows get
    // ulunica '0'.
    m_dm->CheckUlUnica();
    EXPECT_EQ(valor(QStringLiteral(
                  "select v0098 || v0105 || coalesce(v0099, v0221, cnae, dvcnae, 'nulos') from infempc")),
        QStringLiteral("FTnulos"));
    EXPECT_EQ(valor(QStringLiteral("select group_concat(ulunica, '') from t_cadul")), QStringLiteral("00"));
    EXPECT_EQ(m_dm->qryEmp.estado(), EstadoDataset::Edicao);

    // And back: single unit clears the number of units and marks the register.
    m_dm->DefineUlUnica(true);
    EXPECT_EQ(valor(QStringLiteral("select v0098 || v0105 || coalesce(v0106, 'nulo') from infempc")),
        QStringLiteral("TFnulo"));
    EXPECT_EQ(valor(QStringLiteral("select group_concat(ulunica, '') from t_cadul")), QStringLiteral("11"));
}

TEST_F(DataModule, LeavingSingleUnitGivesTheMainUnitItsProductRows)
{
    cria({ QStringLiteral("0001") });
    // Makes the only unit the main one (tipoul '1'). Leaving single unit must then give it one
    // infcadul row and one infecoul row under its sufixoul.
    sql(QStringLiteral("update t_cadul set tipoul = '1'"));
    m_dm->AbreQuestionario(true);
    m_dm->DefineUlUnica(false);
    EXPECT_EQ(
        valor(QStringLiteral("select count(*) from infcadul where sufixoul = '0001'")), QStringLiteral("1"));
    EXPECT_EQ(
        valor(QStringLiteral("select count(*) from infecoul where sufixoul = '0001'")), QStringLiteral("1"));
}

TEST_F(DataModule, TheSwitchIsAllOrNothingAndRestoresTheEditState)
{
    cria({ QStringLiteral("0001"), QStringLiteral("0002") });
    // Marks the switch to several units would change: only a rollback keeps them.
    sql(QStringLiteral("update t_cadul set ulunica = '1'"));
    m_dm->AbreQuestionario(true);
    sql(QStringLiteral(
        "create trigger falha before update on infempc begin select raise(abort, 'falhou'); end"));
    // The trigger aborts the switch's update of infempc. t_cadul keeps "11", infempc keeps
    // "TFPARAFUSOS", and qryEmp is back in edit state.
    EXPECT_THROW(m_dm->DefineUlUnica(false), ErroBanco);
    EXPECT_EQ(valor(QStringLiteral("select group_concat(ulunica, '') from t_cadul")), QStringLiteral("11"));
    EXPECT_EQ(
        valor(QStringLiteral("select v0098 || v0105 || v0099 from infempc")), QStringLiteral("TFPARAFUSOS"));
    EXPECT_EQ(m_dm->qryEmp.estado(), EstadoDataset::Edicao);
}

// The answers typed before the switch are the respondent's, not the switch's:
// a failing switch undoes its own statements and keeps them, in the store and
// on the screen.
TEST_F(DataModule, AFailedSwitchKeepsTheAnswersTypedBeforeIt)
{
    cria({ QStringLiteral("0001"), QStringLiteral("0002") });
    m_dm->AbreQuestionario(true);
    m_dm->qryEmp.campo(QStringLiteral("V0001")).defineFloat(77);
    m_dm->qryEmp.campo(QStringLiteral("V0099")).defineTexto(QStringLiteral("PORCAS"));
    // This time the trigger is on t_cadul. Afterwards the typed 77 and PORCAS are in the store and
    // on the screen, while v0098/v0105 stay "TF" and ulunica stays "00".
    sql(QStringLiteral(
        "create trigger falha before update on t_cadul begin select raise(abort, 'falhou'); end"));
    EXPECT_THROW(m_dm->DefineUlUnica(false), ErroBanco);
    EXPECT_EQ(valor(QStringLiteral("select cast(v0001 as integer) || v0099 || v0098 || v0105 from infempc")),
        QStringLiteral("77PORCASTF"));
    EXPECT_EQ(valor(QStringLiteral("select group_concat(ulunica, '') from t_cadul")), QStringLiteral("00"));
    EXPECT_EQ(m_dm->qryEmp.estado(), EstadoDataset::Edicao);
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0001")).texto(), QStringLiteral("77"));
    EXPECT_EQ(m_dm->qryEmp.campo(QStringLiteral("V0099")).texto(), QStringLiteral("PORCAS"));
}

TEST_F(DataModule, CheckUlUnicaNeedsOpenDatasets)
{
    cria();
    try {
        // The questionnaire was never opened, so CheckUlUnica must throw ErroInterno with exactly
        // this text.
        m_dm->CheckUlUnica();
        FAIL();
    } catch (const ErroInterno& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("[TdmForm.CheckUlUnica] Erro interno: As querys estão fechadas"));
    }
}

TEST_F(DataModule, StoredJustificationsHideKeepAndDeleteByCodeAndUnit)
{
    cria({ QStringLiteral("0001"), QStringLiteral("0002") });
    // Three stored justifications: company codes 005 and 001, and unit code 110 for unit 0002
    // only.
    sql(QStringLiteral(
        "insert into infjust (anopesq, empresa, coderro, justerro) values ('2023','11222333','005','x')"));
    sql(QStringLiteral(
        "insert into infjust (anopesq, empresa, coderro, justerro) values ('2023','11222333','001','x')"));
    sql(QStringLiteral("insert into infjustul (anopesq, empresa, coderro, justerro, ulalt) values "
                       "('2023','11222333','110','x','0002')"));
    m_dm->AbreQuestionario(true);
    m_dm->AbreJustificativas();

    // Company code 5: hidden while the condition holds, the row is kept.
    EXPECT_FALSE(m_dm->ChkJustificativa(QStringLiteral("005"), true));
    EXPECT_EQ(
        valor(QStringLiteral("select count(*) from infjust where coderro = '005'")), QStringLiteral("1"));
    // Condition gone: shown (true) and the stored row deleted.
    EXPECT_TRUE(m_dm->ChkJustificativa(QStringLiteral("005"), false));
    EXPECT_EQ(
        valor(QStringLiteral("select count(*) from infjust where coderro = '005'")), QStringLiteral("0"));
    // A code in neither list does nothing.
    EXPECT_TRUE(m_dm->ChkJustificativa(QStringLiteral("001"), true));
    EXPECT_TRUE(m_dm->ChkJustificativa(QStringLiteral("001"), false));
    EXPECT_EQ(
        valor(QStringLiteral("select count(*) from infjust where coderro = '001'")), QStringLiteral("1"));

    // Unit code 110 belongs to unit 0002 only.
    ASSERT_TRUE(m_dm->qryUL.localiza(QStringLiteral("ULALT"), { QStringLiteral("0001") }));
    EXPECT_TRUE(m_dm->ChkJustificativa(QStringLiteral("110"), true));
    ASSERT_TRUE(m_dm->qryUL.localiza(QStringLiteral("ULALT"), { QStringLiteral("0002") }));
    EXPECT_FALSE(m_dm->ChkJustificativa(QStringLiteral("110"), true));
    EXPECT_TRUE(m_dm->ChkJustificativa(QStringLiteral("110"), false));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infjustul")), QStringLiteral("0"));
    // None of these checks shows a message.
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join(QLatin1Char('\n')));
}

// A justification whose text was emptied on a "Justificativas" screen (or
// never had one) answers nothing: the error is listed, and the row stays for
// the user to fill in or delete.
TEST_F(DataModule, AStoredJustificationWithoutTextHidesNothing)
{
    cria({ QStringLiteral("0002") });
    sql(QStringLiteral("insert into infjust (anopesq, empresa, coderro, justerro) values "
                       "('2023','11222333','034',''), ('2023','11222333','035','   '), "
                       "('2023','11222333','036',null), ('2023','11222333','005','Motivo.')"));
    sql(QStringLiteral("insert into infjustul (anopesq, empresa, coderro, justerro, ulalt) values "
                       "('2023','11222333','110',' ','0002'), ('2023','11222333','111','Motivo.','0002')"));
    m_dm->AbreQuestionario(true);
    m_dm->AbreJustificativas();
    ASSERT_TRUE(m_dm->qryUL.localiza(QStringLiteral("ULALT"), { QStringLiteral("0002") }));

    const struct {
        const char* codigo;
        bool listado;
    } casos[] = { { "034", true }, { "035", true }, { "036", true }, { "005", false }, { "110", true },
        { "111", false } };
    // Empty, spaces-only and null texts all leave the error listed (true); only "Motivo." hides
    // it. None of these calls deletes a row, so infjust keeps four rows and infjustul two.
    for (const auto& c : casos)
        EXPECT_EQ(m_dm->ChkJustificativa(QString::fromLatin1(c.codigo), true), c.listado) << c.codigo;
    EXPECT_EQ(valor(QStringLiteral("select group_concat(coderro) from (select coderro from infjust order by "
                                   "coderro)")),
        QStringLiteral("005,034,035,036"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from infjustul")), QStringLiteral("2"));
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join(QLatin1Char('\n')));
}

TEST_F(DataModule, UnitFieldHandlersKeepTheRegisterInStep)
{
    cria({ QStringLiteral("0001"), QStringLiteral("0002") });
    m_dm->AbreQuestionario(true);
    // Both datasets must sit on the same unit, 0002, for the handlers to write through to the
    // register row.
    ASSERT_TRUE(m_dm->qryCadUl.localiza(QStringLiteral("UL"), { QStringLiteral("0002") }));
    ASSERT_TRUE(m_dm->qryUL.localiza(QStringLiteral("ULALT"), { QStringLiteral("0002") }));
    m_dm->qryUL.edita();
    // Setting DSC_TIPO_UL, SGLUFULALT and CNAE on qryUL fills tipoul, uful and cnae of the
    // register row. After posta the store holds them concatenated as "13502539".
    m_dm->qryUL.campo(QStringLiteral("DSC_TIPO_UL")).defineTextoEdicao(QStringLiteral("1"));
    m_dm->qryUL.campo(QStringLiteral("SGLUFULALT")).defineTextoEdicao(QStringLiteral("SP"));
    m_dm->qryUL.campo(QStringLiteral("CNAE")).defineTextoEdicao(QStringLiteral("2539"));
    EXPECT_EQ(m_dm->qryUL.campo(QStringLiteral("DSC_TIPO_UL")).texto(), QStringLiteral("1"));
    m_dm->qryCadUl.posta();
    EXPECT_EQ(valor(QStringLiteral("select tipoul || uful || cnae from t_cadul where ul = '0002'")),
        QStringLiteral("13502539"));

    // The unit row and the register row disagree: internal error naming the handler.
    ASSERT_TRUE(m_dm->qryCadUl.localiza(QStringLiteral("UL"), { QStringLiteral("0001") }));
    try {
        m_dm->qryUL.campo(QStringLiteral("DSC_TIPO_UL")).defineTextoEdicao(QStringLiteral("5"));
        FAIL();
    } catch (const ErroInterno& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("[TdmForm.qryULDSC_TIPO_ULSetText] Erro interno"));
    }
}

TEST_F(DataModule, NewRegisterRowsAndLookups)
{
    cria({ QStringLiteral("0001"), QStringLiteral("0002") });
    m_dm->AbreQuestionario(true);
    // A new register row starts with TIPOUL '0', ULUNICA '0' and ULNOVA '1'. It is cancelled, so
    // nothing is stored.
    m_dm->qryCadUl.acrescenta();
    EXPECT_EQ(m_dm->qryCadUl.campo(QStringLiteral("TIPOUL")).texto(), QStringLiteral("0"));
    EXPECT_EQ(m_dm->qryCadUl.campo(QStringLiteral("ULUNICA")).texto(), QStringLiteral("0"));
    EXPECT_EQ(m_dm->qryCadUl.campo(QStringLiteral("ULNOVA")).texto(), QStringLiteral("1"));
    m_dm->qryCadUl.cancela();

    m_dm->AbreMunicipios(QStringLiteral("SP"));
    EXPECT_TRUE(m_dm->qryMunic.localiza(QStringLiteral("DSCMUNIC"), { QStringLiteral("São Paulo") }));
    // District existence depends on the state as well as the municipality code: the same code
    // under "XX" is not found.
    EXPECT_TRUE(m_dm->ExisteDistrito(QStringLiteral("SP"), QStringLiteral("50308")));
    EXPECT_FALSE(m_dm->ExisteDistrito(QStringLiteral("XX"), QStringLiteral("50308")));
    m_dm->AbreDistritosEmp(QStringLiteral("SP"), QStringLiteral("50308"));
    EXPECT_GT(m_dm->qryDistEmp.quantidade(), 10);

    m_dm->AbreRelacaoULCnae();
    // The unit-CNAE relation has one row per unit, two here.
    EXPECT_EQ(m_dm->qryRelacaoULCnae.quantidade(), 2);
    EXPECT_TRUE(m_ui.mensagens().isEmpty());

    // A look-up failure shows its box and leaves the query closed.
    sql(QStringLiteral("drop table municipios"));
    m_dm->AbreMunicipios(QStringLiteral("SP"));
    EXPECT_FALSE(m_dm->qryMunic.ativo());
    // A failed look-up shows one message in the form "title|text".
    EXPECT_EQ(m_ui.mensagens(), QStringList { QStringLiteral("Erro!|Erro na query de Municípios") });
}
