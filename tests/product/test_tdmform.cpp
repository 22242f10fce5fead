// The product data module: field maximum, calculated fields, the named
// snapshot of the screens' datasets, stored justifications and the
// single-unit mark, and that a check run of any outcome puts every snapshot
// dataset back.
#include "QuestionarioProduto.h"

#include "core/common/base/VexErro.h"
#include "core/product/critica/CatalogoProduto.h"
#include "core/product/critica/TCriticaPRDAG.h"

using namespace vextest;

namespace
{

class ModuloProduto : public QuestionarioProduto
{
protected:
    // Reopens a dataset on the company's first unit: it is closed first, pemp gets kRaiz and psuf
    // "0001", and codprod is blanked only when the dataset's own parameter list names it (compared
    // without case), so datasets without that parameter are left with just the two.
    void abreLinhas(vex::Dataset& ds)
    {
        ds.fecha();
        ds.defineParametro("pemp", kRaiz);
        ds.defineParametro("psuf", "0001");
        if (ds.parametros().contains("codprod", Qt::CaseInsensitive))
            ds.defineParametro("codprod", "");
        ds.abre();
    }
    // One dataset's visible state; the defaulted == compares all four members in turn, so two
    // snapshots match only when the SQL, every parameter value, the open flag and the row position
    // are all the same.
    struct Foto {
        QString sql;
        QVariantList parametros;
        bool ativo;
        int posicao;
        bool operator==(const Foto&) const = default;
    };
    // Records one Foto per dataset in the order DatasetsEstado gives them; QList == compares
    // element by element, so a dataset restored in a different order or at a different row counts
    // as a difference.
    QList<Foto> fotografa()
    {
        QList<Foto> r;
        for (vex::Dataset* ds : m_dm->DatasetsEstado()) {
            QVariantList p;
            // Only values are kept, in the order ds->parametros() lists the names; a parameter
            // changed to another value and back still compares equal.
            for (const QString& n : ds->parametros())
                p << ds->parametro(n);
            r.append({ ds->sql(), p, ds->ativo(), ds->posicao() });
        }
        return r;
    }
    // The screens' state: the questionnaire open, unit 0002 and its second line current.
    void posicionaTelas()
    {
        // ASSERT_TRUE in a void helper returns from posicionaTelas only, so a caller keeps running
        // after a failure here and its own later checks will fail too.
        ASSERT_TRUE(m_dm->AbreQuestionario(kRaiz));
        m_dm->qryCadUl.defineParametro("pemp", kRaiz);
        m_dm->qryCadUl.abre();
        // Unit 0002 must be current here; the tests later expect SUFIXOUL "0002" after a restore,
        // which shows that the cursor, not only the query, came back.
        ASSERT_TRUE(m_dm->qryCadUl.localiza("SUFIXOUL", { "0002" }));
        abreLinhas(m_dm->qryProdUl2);
        // Moving to the last line gives the snapshot a row position other than where the dataset
        // opened, so a restore that only reopens it would fail the comparison.
        m_dm->qryProdUl2.ultimo();
        m_dm->qryUls.defineParametro("xEmpresa", kRaiz);
        m_dm->qryUls.abre();
    }
};

} // namespace

// Each of the three fields takes twelve nines (999999999999) and throws VexErro at 10^12; edita
// comes first so the assignments are allowed at all.
TEST_F(ModuloProduto, ProductLineValuesAboveTwelveNinesAreRefused)
{
    abreLinhas(m_dm->qryProdUl2);
    m_dm->qryProdUl2.edita();
    for (const char* campo : { "QTDEPROD", "QTDEVEND", "TOTPRODVEND" }) {
        SCOPED_TRACE(campo);
        vex::Campo& c = m_dm->qryProdUl2.campo(campo);
        EXPECT_NO_THROW(c.defineFloat(999999999999.0));
        EXPECT_THROW(c.defineFloat(1000000000000.0), vex::VexErro);
    }
    // Drops the edited values so nothing accepted above is posted.
    m_dm->qryProdUl2.cancela();
}

// Each case rewrites every infprodul line and then reopens both datasets so their calculated
// fields are worked out again. In the first case 1500 / 3 sold = 500 per kg, and 500 × 2 produced
// = 1.000 on the screen. In "thousands" 3703704 / 3 = 1234568 and × 4 = 4938272. With nothing sold
// there is no unit price and no production value; with nothing produced only the production value
// is empty. The screen shows whole reais while the rules' dataset keeps ",00".
TEST_F(ModuloProduto, UnitPriceAndValueOfProductionOnTheScreenAndForTheRules)
{
    struct Caso {
        const char* nome;
        QVariant qp, qv, v, ua;
        const char* tela; // unitario of qryProdUl2
        const char* regras; // unitario of qryProdUl2Critica
        const char* producaoTela;
    };
    const Caso casos[] = {
        { "1500 for 3 kg", 2, 3, 1500, "kg", "R$ 500 por kg", "R$ 500,00 por kg", "R$ 1.000" },
        { "no unit chosen", 2, 3, 1500, QVariant(), "R$ 500", "R$ 500,00", "R$ 1.000" },
        { "thousands", 4, 3, 3703704, "t", "R$ 1.234.568 por t", "R$ 1.234.568,00 por t", "R$ 4.938.272" },
        { "nothing sold", 2, 0, 1500, "kg", "", "", "" },
        { "sold, not produced", 0, 3, 1500, "kg", "R$ 500 por kg", "R$ 500,00 por kg", "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The update has no where clause, so every line of the company takes this case's values;
        // the following reopen is what makes the datasets see them.
        sql("update infprodul set qtdeprod = :qp, qtdevend = :qv, totprodvend = :v, unidmedalt = :ua",
            { { "qp", c.qp }, { "qv", c.qv }, { "v", c.v }, { "ua", c.ua } });
        abreLinhas(m_dm->qryProdUl2);
        abreLinhas(m_dm->qryProdUl2Critica);
        EXPECT_EQ(m_dm->qryProdUl2.campo("unitario").texto(), QString::fromUtf8(c.tela));
        EXPECT_EQ(m_dm->qryProdUl2Critica.campo("unitario").texto(), QString::fromUtf8(c.regras));
        EXPECT_EQ(m_dm->qryProdUl2.campo("VALPRODUCAO").texto(), QString::fromUtf8(c.producaoTela));
    }
    // Checked once, after the loop, on the current line of the last case's data.
    EXPECT_EQ(m_dm->qryProdUl2.campo("DSC_IMPORTADO").texto(), "Não");
}

// A code moved off the list gets the NCM edit mask; 1093.2100, still on the list, gets an empty
// mask.
TEST_F(ModuloProduto, NcmMaskOnlyForCodesOutsideTheList)
{
    // Renames one line's product code so that line carries a code off the list.
    sql("update infprodul set codprod = '9093.2040' where codprod = '1093.2040'");
    abreLinhas(m_dm->qryProdUl2);
    ASSERT_TRUE(m_dm->qryProdUl2.localiza("CODPROD", { "9093.2040" }));
    EXPECT_EQ(m_dm->qryProdUl2.campo("CODNCM").mascaraEdicao(), "9999\\.99\\.99;0;_");
    ASSERT_TRUE(m_dm->qryProdUl2.localiza("CODPROD", { "1093.2100" }));
    EXPECT_EQ(m_dm->qryProdUl2.campo("CODNCM").mascaraEdicao(), "");
}

TEST_F(ModuloProduto, ReceiptSituationInWords)
{
    // Codes 01 to 06 have texts; 07 and a blank code give an empty one. The trailing space in the
    // 06 text is part of what is expected.
    const std::pair<const char*, const char*> casos[] = { { "01", "Em Operação" },
        { "02", "Em Implantação/Pré-Operação" }, { "03", "Paralisada com Informação" },
        { "04", "Extinta com informação" }, { "05", "Paralisada ou Extinta sem informação" },
        { "06", "Unidade Local não Produtiva Industrial " }, { "07", "" }, { "  ", "" } };
    for (const auto& [sit, texto] : casos) {
        SCOPED_TRACE(sit);
        sql("update infcadul set sitcadul = :s", { { "s", sit } });
        // Closing and reopening with the parameter makes each case read the updated sitcadul; the
        // formatted CNPJ must not depend on the situation.
        m_dm->qryRecibo.fecha();
        m_dm->qryRecibo.defineParametro("CNPJRAIZ", kRaiz);
        m_dm->qryRecibo.abre();
        EXPECT_EQ(m_dm->qryRecibo.campo("nsitcad").texto(), QString::fromUtf8(texto));
        EXPECT_EQ(m_dm->qryRecibo.campo("cnpj").texto(), "11222333/0001-81");
    }
}

// The first SalvaEstado takes ownership of the snapshot. While it is held, a save and a restore
// under another name have no effect: qryProdUl2, closed in between, stays closed and the owner is
// unchanged. Only the owner's restore puts back every dataset, equal to the snapshot, and releases
// ownership (the owner becomes "").
TEST_F(ModuloProduto, SnapshotBelongsToItsFirstOwner)
{
    unidade("0002", "62");
    posicionaTelas();
    const QList<Foto> antes = fotografa();
    m_dm->SalvaEstado("OwnVerifica");
    // Another owner's save and restore change nothing (the justification look-up inside a check).
    m_dm->SalvaEstado("OwnNEJ");
    // These changes between OwnNEJ's save and restore would be undone if that restore acted;
    // checking that qryProdUl2 stays closed shows it did not.
    m_dm->qryCadUl.primeiro();
    m_dm->qryProdUl2.fecha();
    m_dm->qryProdUl2.defineParametro("psuf", "0001");
    m_dm->RestauraEstado("OwnNEJ");
    EXPECT_FALSE(m_dm->qryProdUl2.ativo());
    EXPECT_EQ(m_dm->donoEstado(), "OwnVerifica");
    m_dm->RestauraEstado("OwnVerifica");
    EXPECT_EQ(fotografa(), antes);
    EXPECT_EQ(m_dm->qryCadUl.campo("SUFIXOUL").texto(), "0002");
    EXPECT_EQ(m_dm->donoEstado(), "");
    // Free again: a new owner records.
    m_dm->SalvaEstado("OwnNEJ");
    EXPECT_EQ(m_dm->donoEstado(), "OwnNEJ");
    m_dm->RestauraEstado("OwnNEJ");
}

// Names are compared without case: a second TryLock differing only in case fails, and Unlock in
// lower case frees it. Registering a name already in use in any case, or unlocking a name never
// locked, throws ErroInterno.
TEST_F(ModuloProduto, LockManager)
{
    vex::prd::TLockMng m;
    EXPECT_TRUE(m.TryLock("_chkCtrls_"));
    EXPECT_FALSE(m.TryLock("_CHKCTRLS_"));
    m.Unlock("_chkctrls_");
    EXPECT_TRUE(m.TryLock("_chkCtrls_"));
    EXPECT_THROW(m.Register("_ChkCtrls_"), vex::ErroInterno);
    EXPECT_THROW(m.Unlock("outro"), vex::ErroInterno);
}

// Each case starts from the same screen state and snapshot, runs a check that completes, is
// cancelled at step 3, or fails on the database, and then must find every dataset back, ownership
// released and unit 0002 current. The database-error case is last because the renamed infecoul
// table is never renamed back.
TEST_F(ModuloProduto, EveryRunPutsTheScreensDatasetsBack)
{
    unidade("0002", "62");
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        bool concluida;
    };
    const Caso casos[] = {
        { "complete run", [] {}, true },
        { "cancelled", [this] { m_ui.cancelaNoPasso(3); }, false },
        { "ended by a database error", [this] { sql("alter table infecoul rename to infecoul_x"); }, false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        posicionaTelas();
        const QList<Foto> antes = fotografa();
        c.prepara();
        m_pendencias->aoAbrirQuestionario();
        // Executa returns whether the run completed; only the complete run adds one row to
        // m_lista.
        EXPECT_EQ(m_pendencias->Executa(), c.concluida);
        EXPECT_EQ(fotografa(), antes);
        EXPECT_EQ(m_dm->donoEstado(), "");
        EXPECT_EQ(m_dm->qryCadUl.campo("SUFIXOUL").texto(), "0002");
        // A run that did not complete never says that nothing is wrong.
        EXPECT_EQ(m_pendencias->errosEncontrados(), !c.concluida);
        EXPECT_EQ(m_lista.rowCount(), c.concluida ? 1 : 0);
        // Closes the questionnaire so the next case's posicionaTelas opens it afresh.
        m_dm->FechaQuestionario();
        m_ui.cancelaNoPasso(0);
    }
    // Checked on all the messages of the three cases joined together.
    EXPECT_TRUE(m_ui.mensagens().join('\n').contains("Erro!|"));
}

// The machine name is 70 characters and nomemaq keeps the first 60, so the expected row is "|"
// followed by 60 'm'; after a clean check marcaerro is empty and coalesce turns the null into ''.
// A null site makes the next check find an error, and marcaerro becomes "E".
TEST_F(ModuloProduto, ClosingRecordsTheLastRunsOutcomeAndTheComputer)
{
    const QString nome = QString(70, QLatin1Char('m'));
    verifica();
    ASSERT_TRUE(m_pendencias->GravaFechamento(nome));
    EXPECT_EQ(valor("select coalesce(marcaerro, '') || '|' || nomemaq from infcademp"), "|" + nome.left(60));
    sql("update infcademp set site = null");
    verifica();
    ASSERT_TRUE(m_pendencias->GravaFechamento("pc"));
    EXPECT_EQ(valor("select marcaerro from infcademp"), "E");
    // A cancelled run leaves errors too.
    reinicia();
    m_ui.cancelaNoPasso(2);
    verifica();
    ASSERT_TRUE(m_pendencias->GravaFechamento("pc"));
    EXPECT_EQ(valor("select marcaerro from infcademp"), "E");
}

// Posting unit 0002 through qryUls changes the t_cadul columns of both units; the expected string
// concatenates ulunica, tipoul and ulnova per row. Deleting it again leaves one row whose ulunica
// is "1".
TEST_F(ModuloProduto, SingleUnitMarkFollowsTheProductiveUnits)
{
    m_principal.DefineCnpjAtual(kRaiz);
    vex::Dataset& uls = m_dm->qryUls;
    uls.defineParametro("xEmpresa", kRaiz);
    uls.abre();
    uls.acrescenta();
    uls.campo("EMPRESA").defineTexto(kRaiz);
    uls.campo("UL").defineTexto("0002");
    uls.campo("DVUL").defineTexto("62");
    uls.posta();
    EXPECT_EQ(
        valor("select group_concat(ulunica || tipoul || coalesce(ulnova, '')) from t_cadul order by ul"),
        "010,011");
    ASSERT_TRUE(uls.localiza("UL", { "0002" }));
    uls.exclui();
    EXPECT_EQ(valor("select group_concat(ulunica) from t_cadul"), "1");
}

// LocalizaUl is called with no suffix after qryUls was moved to its last row, and the legend
// expected is unit 0002's. Given "0001" it fills suffix and check digit ("0001" + "81"); an
// unknown suffix throws ErroInterno.
TEST_F(ModuloProduto, LocatingTheScreensUnit)
{
    unidade("0002", "62");
    m_principal.DefineCnpjAtual(kRaiz);
    m_dm->qryUls.defineParametro("xEmpresa", kRaiz);
    m_dm->qryUls.abre();
    m_dm->qryUls.ultimo();
    QString suf, dv, legenda;
    m_dm->LocalizaUl(suf, dv, {}, &legenda);
    EXPECT_EQ(legenda, "0002-62");
    sql("delete from infcadul where sufixoul = '0002'");
    m_dm->LocalizaUl(suf, dv, "0001");
    EXPECT_EQ(suf + dv, "000181");
    EXPECT_THROW(m_dm->LocalizaUl(suf, dv, "0003"), vex::ErroInterno);
}

TEST_F(ModuloProduto, MunicipalitiesOfAState)
{
    // AC must list 22 municipalities without producing any message.
    m_dm->ListaMunicipios("AC");
    EXPECT_EQ(m_dm->qryMunic.quantidade(), 22);
    EXPECT_TRUE(m_ui.mensagens().isEmpty());
}

// The expected catalogue order is built from these rules: 0 to 35 without 9 and 19, with 31 to 33
// held back, then 31, 32, 33 and 36, then 500 to 529 without 510. That gives 31 + 4 + 29 = 64
// codes, each with PorUL 0.
TEST_F(ModuloProduto, CatalogueOrderAndTexts)
{
    vex::prd::TCriticaROZAVA rozava(0, m_ui, m_principal, vex::prd::TCriticaROZAVA::SemJanela {});
    QList<int> ordem;
    for (const vex::RErro& e : rozava.Erros()) {
        ordem << e.Codigo;
        EXPECT_EQ(e.PorUL, 0);
    }
    QList<int> esperada;
    for (int c = 0; c <= 35; ++c)
        if (c != 9 && c != 19 && (c < 31 || c > 33) && c != 36)
            esperada << c;
    esperada << 31 << 32 << 33 << 36;
    for (int c = 500; c <= 529; ++c)
        if (c != 510)
            esperada << c;
    EXPECT_EQ(ordem, esperada);

    // A second catalogue built with 1 as its first argument: it has code 52 but not 36, and code
    // 50 comes right after 35 in its index.
    vex::prd::TCriticaPRDUE ue(1, m_ui, m_principal, vex::prd::TCriticaPRDUE::SemJanela {});
    EXPECT_TRUE(ue.ExisteErro(52));
    EXPECT_FALSE(ue.ExisteErro(36));
    EXPECT_EQ(ue.IndiceErro(50), ue.IndiceErro(35) + 1);

    // Titles and help texts are compared exactly, so their wording, quotes and years must stay as
    // written.
    EXPECT_EQ(rozava.TituloErro(517), "Empresa paralisada ou extinta com ano anterior a 2023");
    EXPECT_EQ(rozava.AjudaErro(517), "\"Empresa paralisada ou extinta com ano anterior de 2023\". Corrija.");
    EXPECT_EQ(rozava.TituloErro(523), "Ano da Ocorrência maior que 2023");
    EXPECT_EQ(rozava.AjudaErro(514),
        "“Não houve venda deste produto nesta UL no ano de 2023”. Corrija ou Confirme.");
    // The title is kept as a format template, with %s and %% still raw.
    EXPECT_EQ(rozava.TituloErro(20),
        "UL: %s - Informação de Matéria-Prima requerida para lista de produtos com valor superior a 50%% das "
        "vendas");
    EXPECT_TRUE(rozava.AjudaErro(506).contains(vex::prd::kPaginaClassificacao + " ou contate"));
    // The order "\n\r" in the help text is checked as written.
    EXPECT_TRUE(rozava.AjudaErro(18).contains("situação.\n\rE deve-se"));
    const QString ajuda24 = rozava.AjudaErro(24);
    EXPECT_TRUE(ajuda24.startsWith("A Nomenclatura Comum do Mercosul (NCM)"));
    EXPECT_TRUE(
        ajuda24.contains("produtos:\n\r=====================================================\nCódigo    "
                         "Descrição       Unidade      NCM/TIPI      \n"));
    EXPECT_TRUE(
        ajuda24.contains("\n1093.2100 Gomas de mascar     t    1704.10 + 2106.90.50\n\r1093.2020 Balas, "
                         "pastilhas,        t    1704.90 + 2106.90.60\n"));
    EXPECT_TRUE(
        ajuda24.endsWith("sem açúcar                                 \n" + QString(53, QLatin1Char(' '))));
    // Help 24 holds 15 line feeds and 5 carriage returns; together with the pieces above this pins
    // down where the table's lines break.
    EXPECT_EQ(ajuda24.count('\n'), 15);
    EXPECT_EQ(ajuda24.count('\r'), 5);
}
