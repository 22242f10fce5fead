// vexprd's window, navigator, error list and justification screens on an
// installed data folder: the commands each state allows, registering, the
// way from an error of the list to its unit, screen and error bar, storing
// justifications and confirmations, the justification screens and closing.
#include "Espera.h"
#include "core/common/base/Cp1252.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/product/ConstantesVexPrd.h"
#include "core/product/CopiaVexPrd.h"
#include "core/product/TTextBackup.h"
#include "core/product/TdmForm.h"
#include "gui/common/BarraErro.h"
#include "gui/common/PainelListaErros.h"
#include "gui/common/TFrmAbreCnpj.h"
#include "gui/common/TFrmGravaCnpj.h"
#include "gui/common/TfrmImportaQuest.h"
#include "gui/common/TfrmJust.h"
#include "gui/common/TfrmNovoCNPJ.h"
#include "gui/common/TfrmObterRecibo.h"
#include "gui/product/AplicacaoVexPrd.h"
#include "gui/product/TFrmInicial.h"
#include "gui/product/TFrmRozAva.h"
#include "gui/product/TmFormPrd.h"
#include "gui/product/TmdiJustUlPrd.h"
#include "support/PastaInstalada.h"
#include "support/Suporte.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace vextest;
using vex::prd::ComandoPrd;

namespace
{

// Company 11222333 with two productive units, 0001-81 (the head office) and
// 0002-62, each with one product line, that breaks no rule.
const QStringList kQuestionario = {
    "delete from infcademp",
    "delete from infcadul",
    "delete from infecoul",
    "delete from infprodul",
    "delete from infjustuls",
    "delete from infjustulprd",
    "delete from t_cadul",
    "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, cnae, ulunica) values "
    "('11222333', '0001', '81', '0', '1', '10937', '0')",
    "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, cnae, ulunica) values "
    "('11222333', '0002', '62', '0', '1', '10937', '0')",
    "insert into infcademp (anopesq, empresa, sede, dvcnpj, razao, nresp, cargoresp, dddresp, telresp, "
    "emailresp, marcaerro, site, gravaqst, retifica, sitcad, mudestr, outformaslig, ind_importado) values "
    "('2023', '11222333', '0001', '81', 'DOCES DE TESTE LTDA', 'MARIA DA SILVA', 'GERENTE', '11', "
    "'33334444', 'maria@doces.com.br', 'E', 'www.doces.com.br', 0, 0, '01', '00', '00', 0)",
    "insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul, coduful, codmunul, sitcadul, "
    "cnae, dvcnae, ind_importado) values ('2023', '11222333', '0001', '81', 'SP', 'São Paulo', '35', "
    "'50308', '01', '1093', '7', 0)",
    "insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul, coduful, codmunul, sitcadul, "
    "cnae, dvcnae, ind_importado) values ('2023', '11222333', '0002', '62', 'SP', 'São Paulo', '35', "
    "'50308', '01', '1093', '7', 0)",
    "insert into infecoul (anopesq, empresa, sufixoul, dvul, recliq, totvendano, matprima01) values "
    "('2023', '11222333', '0001', '81', 3000000, 2600000, 'Açúcar')",
    "insert into infecoul (anopesq, empresa, sufixoul, dvul, recliq, totvendano, matprima01) values "
    "('2023', '11222333', '0002', '62', 3000000, 2600000, 'Açúcar')",
    "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, unidmedalt, "
    "qtdeprod, qtdevend, totprodvend, codncm, ind_importado) values ('2023', '11222333', '0001', '81', "
    "'1093.2100', 'Gomas de mascar', 't', 't', 120, 100, 2600000, '1704.10 + 2106.90.50', 0)",
    "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, unidmedalt, "
    "qtdeprod, qtdevend, totprodvend, codncm, ind_importado) values ('2023', '11222333', '0002', '62', "
    "'1093.2100', 'Gomas de mascar', 't', 't', 120, 100, 2600000, '1704.10 + 2106.90.50', 0)",
};

// A screen standing in for a chapter screen of a later work: one field.
QWidget* telaComCampo(const QString& nome)
{
    // The field is created as a child of the screen, so whoever takes the returned widget owns
    // both. Only its object name is set, and that name is what must match the field carried by the
    // error being located.
    auto* tela = new QWidget;
    auto* campo = new QLineEdit(tela);
    campo->setObjectName(nome);
    return tela;
}

// Each test gets an installed data folder whose "apoio" database is seeded with the clean company.
// The program itself is built only when a test calls criaPrograma, so a test can first change rows
// to provoke the error it needs and only then start the window, data module and application on
// that data.
class AmbienteVexPrd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These resets run here and again in TearDown, so the default database and SysId left by
        // one test's program are not seen by the next.
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // folder that failed to install.
        ASSERT_TRUE(pasta.ok());
        // db is the fixture's own connection. sql() and valor() use it to seed and read rows
        // directly, beside whatever connection the program opens.
        db = pasta.abre(QStringLiteral("apoio"));
        sql(kQuestionario);
    }
    // The window, the data module and the application, as vexprd's main() makes them.
    void criaPrograma()
    {
        // The order is fixed: dm takes the window and app takes both. The connection is made
        // before dm->cria, so any abrirHabilitado emitted while the data module is created already
        // reaches AtualizaAbrir and sets the window's commands.
        principal = std::make_unique<vex::prd::TFrmRozAva>(ui, pasta.pasta());
        dm = std::make_unique<vex::prd::TdmForm>(*principal, ui);
        QObject::connect(dm.get(), &vex::prd::TdmForm::abrirHabilitado, principal.get(),
            &vex::prd::TFrmRozAva::AtualizaAbrir);
        ASSERT_TRUE(dm->cria(pasta.pasta())) << qPrintable(dm->erroCriacao());
        app = std::make_unique<vex::prd::AplicacaoVexPrd>(*principal, *dm, ui);
    }
    void TearDown() override
    {
        // The objects are destroyed in reverse order of creation, because app refers to principal
        // and dm, and dm refers to principal. Each one goes before what it holds a reference to.
        app.reset();
        dm.reset();
        principal.reset();
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
    }
    // Each statement runs in its own QSqlQuery. The first failure stops the loop, because ASSERT
    // returns from sql, and reports the statement together with the driver's error text.
    void sql(const QStringList& comandos)
    {
        for (const QString& s : comandos) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(s)) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
        }
    }
    // Returns the first column of the first row as text. When there is no row it returns
    // "<nenhuma>", so a missing row fails a comparison visibly instead of matching an expected
    // empty string. A failed exec is only a non-fatal expectation and then also yields
    // "<nenhuma>".
    QString valor(const QString& s)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(s)) << qPrintable(q.lastError().text());
        return q.next() ? q.value(0).toString() : QStringLiteral("<nenhuma>");
    }
    // Reads the enabled state of the window's action for the command, which is what the menus and
    // buttons show.
    bool habilitado(ComandoPrd c) const { return principal->Acao(c)->isEnabled(); }
    // Opens the company and runs the check; the list's row of code (and unit), or -1.
    int verificaELocaliza(int codigo, const QString& ul = {})
    {
        // The company is opened only when there is no navigator yet, so on an open questionnaire
        // this call just runs the check again. Only the first matching row is returned. The -1
        // result lets callers ASSERT_GE and print codigosListados on failure.
        if (!app->Navegador()) {
            EXPECT_TRUE(app->AbreQuestionario(QStringLiteral("11222333")));
        }
        app->VerificarPendencias();
        const QList<int> linhas = app->Modelo().linhasDoCodigo(codigo, ul);
        return linhas.isEmpty() ? -1 : linhas.first();
    }
    // The next company dialog: its texts and selection mode noted, the
    // company raiz chosen (empty: cancelled).
    struct DialogoEmpresas {
        // Filled in by the dialog handler while the dialog is up. observacao stays empty when the
        // note label is hidden, and varias is true only for ExtendedSelection.
        QString titulo, prompt, botao, observacao;
        bool varias = false;
    };
    void escolheNoDialogo(DialogoEmpresas& visto, const QString& raiz)
    {
        // visto is captured by reference, so it must outlive the dialog run. raiz is captured by
        // value.
        quandoModal<vex::TFrmAbreCnpj>([&visto, raiz](vex::TFrmAbreCnpj& d) {
            visto.titulo = d.windowTitle();
            visto.prompt = d.Prompt()->text();
            visto.botao = d.BotaoAvancar()->text();
            // isVisibleTo(&d) tells whether the note would show whenever the dialog is shown,
            // whatever the dialog's own visibility at this moment.
            visto.observacao = d.Observacao()->isVisibleTo(&d) ? d.Observacao()->text() : QString();
            visto.varias = d.Lista()->selectionMode() == QAbstractItemView::ExtendedSelection;
            // The match is exact on column 0. An empty raiz, or one missing from the list, cancels
            // the dialog instead of choosing another company.
            const auto itens = d.Lista()->findItems(raiz, Qt::MatchExactly, 0);
            if (raiz.isEmpty() || itens.isEmpty()) {
                d.BotaoCancelar()->click();
                return;
            }
            d.Lista()->setCurrentItem(itens.first());
            d.Avanca();
        });
    }
    QStringList codigosListados() const
    {
        // Gives the codes of every listed entry. It is used only in failure messages, so a failed
        // lookup shows what the check did list.
        QStringList r;
        for (const vex::EntradaErro& e : app->Modelo().entradas())
            r << QString::number(e.codigo);
        return r;
    }

    // The fixture's members are destroyed in reverse order. ui is declared before the three owned
    // objects, so it outlives the window, data module and application, which all take it by
    // reference.
    PastaInstalada pasta;
    QSqlDatabase db;
    // ui records every message as "Title|Text" and serves answers queued with respondeBotao,
    // respondePasta and respondeArquivo. limpa empties the record between steps.
    vex::InteracaoGravada ui;
    std::unique_ptr<vex::prd::TFrmRozAva> principal;
    std::unique_ptr<vex::prd::TdmForm> dm;
    std::unique_ptr<vex::prd::AplicacaoVexPrd> app;
};

} // namespace

TEST_F(AmbienteVexPrd, TheWindowCarriesTheProgramsIdentityAndCommands)
{
    criaPrograma();
    // The idle window shows the survey's own title, while an open questionnaire changes it, as
    // checked after registering.
    EXPECT_EQ(principal->windowTitle(), "Vexoria 2023 - Produto");
    EXPECT_EQ(principal->TituloPesquisa(), "Vexoria de Produto 2023");
    EXPECT_EQ(principal->PainelStatus(0)->text(), "Pronto...");
    EXPECT_EQ(principal->PainelStatus(1)->text(), "Versão 1.03 - 12/11/2024");
    EXPECT_TRUE(principal->ArquivoAjudaHtml().endsWith("/HelpVexProd2023.HTM"));
    // Building the program leaves "#PR" as the current system id.
    EXPECT_TRUE(vex::IsSysId("#PR"));
    EXPECT_EQ(principal->Acao(ComandoPrd::RepararBanco)->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_EQ(principal->Acao(ComandoPrd::AjudaGeral)->shortcut(), QKeySequence("F1"));
    // These two commands exist as actions but are hidden in this program.
    EXPECT_FALSE(principal->Acao(ComandoPrd::GravarDisquete)->isVisible());
    EXPECT_FALSE(principal->Acao(ComandoPrd::ReciboDevolucao)->isVisible());
    // mnCopiar belongs to the application's panel rather than to the window's command set, so it
    // is looked up by object name.
    EXPECT_EQ(app->Painel()->findChild<QAction*>("mnCopiar")->shortcut(), QKeySequence("Ctrl+C"));
}

TEST_F(AmbienteVexPrd, AFreshInstallationStartsWithOpenBackupAndRecordingOff)
{
    // With infcademp empty no company is registered. Every command tied to a company is then off,
    // while registering, repair, printing blank forms, restore and exit stay on. The failure
    // message names the action's object.
    sql({ "delete from infcademp" });
    criaPrograma();
    for (ComandoPrd c : { ComandoPrd::AbrirQuestionario, ComandoPrd::CopiaSeguranca, ComandoPrd::GravarEnvio,
             ComandoPrd::GravarDisquete, ComandoPrd::FecharQuestionario, ComandoPrd::VerificarPendencias })
        EXPECT_FALSE(habilitado(c)) << vex::prd::DefinicaoPrd(c).objeto;
    for (ComandoPrd c : { ComandoPrd::CadastrarCnpj, ComandoPrd::RepararBanco, ComandoPrd::ImprimirBranco,
             ComandoPrd::RestaurarDados, ComandoPrd::Sair })
        EXPECT_TRUE(habilitado(c)) << vex::prd::DefinicaoPrd(c).objeto;
}

TEST_F(AmbienteVexPrd, RegisteringOpensTheNewQuestionnaire)
{
    // Removing the company and unit rows makes 11222333 a new registration. infprodul and t_cadul
    // are left as seeded.
    sql({ "delete from infcademp", "delete from infcadul", "delete from infecoul" });
    criaPrograma();
    // The registration dialog is filled with the head office 11222333/0001-81 and confirmed.
    quandoModal<vex::TfrmNovoCNPJ>([](vex::TfrmNovoCNPJ& d) {
        d.EditRaiz()->setText("11222333");
        d.EditSufixo()->setText("0001");
        d.EditDv()->setText("81");
        d.Confirma();
    });
    ASSERT_TRUE(app->CadastrarCnpj());
    // No button answer is queued here, and only the asking of the question is checked. The answer
    // Sim is followed in SimToThePreviousYearQuestionOffersLastYearsProductBackup.
    EXPECT_TRUE(ui.mensagens().contains("Confirmação!|Deseja importar dados do ano de 2022?"));
    EXPECT_EQ(valor("select marcaerro from infcademp where empresa = '11222333'"), "E");
    // Two unit rows come back although only 0001 was typed; t_cadul still lists both units of the
    // company.
    EXPECT_EQ(valor("select count(*) from infcadul where empresa = '11222333'"), "2");
    ASSERT_NE(app->Navegador(), nullptr);
    EXPECT_EQ(principal->Estado(), vex::prd::EstadoPrd::Aberto);
    EXPECT_EQ(principal->windowTitle(), "Vexoria de Produto - Módulo Informante 2023");
    EXPECT_EQ(principal->CnpjAtual(), "11222333");
    EXPECT_EQ(app->Navegador()->UlAtual(), "0001");
    for (ComandoPrd c : { ComandoPrd::AbrirQuestionario, ComandoPrd::CadastrarCnpj, ComandoPrd::RepararBanco,
             ComandoPrd::CopiaSeguranca, ComandoPrd::RestaurarDados, ComandoPrd::ImprimirBranco })
        EXPECT_FALSE(habilitado(c)) << vex::prd::DefinicaoPrd(c).objeto;
    EXPECT_TRUE(habilitado(ComandoPrd::VerificarPendencias));
    // The list command waits for a check to fill the list.
    EXPECT_FALSE(habilitado(ComandoPrd::ExibirListaErros)); // no check yet
}

TEST_F(AmbienteVexPrd, AClickOnAUnitsErrorMakesItTheCurrentUnitAndSelectsItsScreen)
{
    // Yearly sales of 1 in unit 0002, against revenue and product sales in the millions, is what
    // raises error 10 for that unit only.
    sql({ "update infecoul set totvendano = 1 where sufixoul = '0002'" });
    criaPrograma();
    const int linha = verificaELocaliza(10, "0002");
    ASSERT_GE(linha, 0) << codigosListados().join(',').toStdString();
    // The caption names the unit as suffix and check digits, which is how the entry is tied to
    // 0002-62.
    EXPECT_TRUE(app->Modelo().entrada(linha).legenda.startsWith(" 010: UL: 0002-62"));
    app->ClicaErro(linha);
    EXPECT_EQ(app->Navegador()->UlAtual(), "0002");
    EXPECT_EQ(app->Navegador()->DvAtual(), "62");
    // Position 8 is the screen of error 10. The tree's current item must be that position's item
    // too, so the navigator's tree follows the jump.
    EXPECT_EQ(app->Navegador()->Posicao(), 8);
    EXPECT_EQ(app->Navegador()->Roteiro()->currentItem(), app->Navegador()->ItemDaPosicao(8));
}

TEST_F(AmbienteVexPrd, AnErrorOfAnUnknownScreenIsReported)
{
    criaPrograma();
    ASSERT_TRUE(app->AbreQuestionario("11222333"));
    vex::prd::ErroPrd erro;
    // The field name belongs to no registered screen, so VaiParaErro returns false and warns. The
    // two spaces in the expected message are part of its text.
    erro.codigo = "999";
    erro.campos = { "db9XYCampo" };
    EXPECT_FALSE(app->Navegador()->VaiParaErro(erro));
    EXPECT_EQ(ui.mensagens().last(), "Aviso!|Formulário db9XYCampo  não encontrado.");
}

TEST_F(AmbienteVexPrd, AJustifiableErrorWithOneFieldGetsJustifiqueAndNoArrows)
{
    // Filling the alternative company fields of unit 0002 is what raises error 4 there.
    sql({ "update infcadul set empresaalt = '44555666', sufixoulalt = '0001', dvulalt = '81' where sufixoul "
          "= "
          "'0002'" });
    vex::prd::TelasVexPrd().Registra(
        6, [](const vex::prd::ContextoTelaPrd&) { return telaComCampo("db02BEMPRESAALT"); });
    criaPrograma();
    const int linha = verificaELocaliza(4, "0002");
    ASSERT_GE(linha, 0) << codigosListados().join(',').toStdString();
    app->ClicaErro(linha);
    vex::BarraErro* barra = app->Navegador()->Barra();
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(app->Navegador()->Posicao(), 6);
    EXPECT_TRUE(barra->Justifique()->isEnabled());
    EXPECT_FALSE(barra->Confirma()->isEnabled());
    EXPECT_FALSE(barra->Anterior()->isEnabled());
    EXPECT_FALSE(barra->Proximo()->isEnabled());
    // An empty factory clears the registration, so later tests get screen 6 as the program
    // registers it.
    vex::prd::TelasVexPrd().Registra(6, {});
}

TEST_F(AmbienteVexPrd, JustifyingAProductLineStoresItsRowOnceForThatUnitAndProduct)
{
    sql({ "update infprodul set qtdeprod = 0 where sufixoul = '0002'" });
    criaPrograma();
    const int linha = verificaELocaliza(15, "0002");
    ASSERT_GE(linha, 0) << codigosListados().join(',').toStdString();
    app->ClicaErro(linha);
    // The selected error carries the product code, which becomes part of the stored
    // justification's key.
    ASSERT_EQ(app->Navegador()->ErroSelecionado().codProd, "1093.2100");
    // The handler types the text and closes the justification dialog the click opens.
    quandoModal<vex::TfrmJust>([](vex::TfrmJust& d) {
        d.Memo()->setPlainText("Produção parada para reforma da linha.");
        d.Fechar()->click();
    });
    app->Navegador()->spJustClick();
    // The row holds unit 0002-62, the product, and the error code zero-padded to three digits,
    // "015".
    EXPECT_EQ(
        valor("select sufixoul || '|' || dvul || '|' || codprod || '|' || coderro || '|' || justerro from "
              "infjustulprd"),
        "0002|62|1093.2100|015|Produção parada para reforma da linha.");
    // Emptying the record makes the comparison see only the second click's warning.
    ui.limpa();
    app->Navegador()->spJustClick(); // no dialog this time
    EXPECT_EQ(ui.mensagens(), QStringList { "Aviso!|Já existe Justificativa para o Erro: 015" });
}

TEST_F(AmbienteVexPrd, ConfirmingStoresUnderTheHeadOfficeAndTheCheckDropsTheError)
{
    // A null site raises the company-level error 29, so no unit is given to verificaELocaliza.
    sql({ "update infcademp set site = null" });
    criaPrograma();
    const int linha = verificaELocaliza(29);
    ASSERT_GE(linha, 0) << codigosListados().join(',').toStdString();
    app->ClicaErro(linha);
    // Queues the Sim answer for the confirmation question that spConfClick asks.
    ui.respondeBotao(vex::BotaoSim);
    app->Navegador()->spConfClick();
    EXPECT_TRUE(ui.mensagens().contains("Confirmação!|Confirmação do erro: 029"));
    // Although error 29 belongs to no unit, it is stored under the head office 0001-81 with an
    // automatic text naming the code.
    EXPECT_EQ(valor("select sufixoul || '|' || dvul || '|' || coderro || '|' || justerro from infjustuls"),
        "0001|81|029|Confirmação automática do erro :029");
    // The list is rebuilt by a new check after confirming, so the test polls until code 29 is gone
    // instead of reading the list at once.
    ASSERT_TRUE(esperaQue([&] { return app->Modelo().linhasDoCodigo(29).isEmpty(); }, "the check ran again"));
}

TEST_F(AmbienteVexPrd, TheEntrysUnitAndProductAreThoseItsCaptionShows)
{
    // Where each justifiable or confirmable product code writes the product in its caption.
    const QMap<int, int> posicoes { { 13, 79 }, { 14, 78 }, { 15, 127 }, { 18, 95 }, { 21, 97 }, { 22, 85 },
        { 24, 30 }, { 26, 30 }, { 34, 30 }, { 36, 106 }, { 500, 104 }, { 501, 104 }, { 503, 146 },
        { 504, 148 }, { 505, 115 }, { 510, 86 }, { 512, 39 }, { 513, 51 }, { 514, 48 } };
    // Lines that break product rules in both units.
    sql({ "update infprodul set qtdeprod = 0 where sufixoul = '0002'",
        "update infprodul set qtdeprod = 5000, qtdevend = 10 where sufixoul = '0001'",
        "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, qtdeprod, "
        "qtdevend, "
        "totprodvend, ind_importado) values ('2023', '11222333', '0002', '62', '1093.2040', 'Chocolate', "
        "'kg', "
        "1, 1, 1, 0)" });
    // The three changed lines break product rules in both units, so entries of several codes and
    // both units are listed.
    criaPrograma();
    // Called only to open the company and run the check. The row it returns is ignored.
    verificaELocaliza(0);
    int vistos = 0;
    for (const vex::EntradaErro& e : app->Modelo().entradas()) {
        if (!posicoes.contains(e.codigo))
            continue;
        ++vistos;
        SCOPED_TRACE(e.legenda.toStdString());
        const QString legenda = e.legenda.trimmed();
        // Worked on a trimmed caption "010: UL: 0002-62": characters 9 to 12 are "0002" and 14 to
        // 15 are "62", after "010: UL: " and the hyphen at 13.
        EXPECT_EQ(e.ul, legenda.mid(9, 4));
        EXPECT_EQ(e.dvUl, legenda.mid(14, 2));
        EXPECT_EQ(e.codProd, e.legenda.mid(posicoes.value(e.codigo) - 1, 9));
    }
    // Asking for at least two entries keeps the loop from passing with nothing checked.
    EXPECT_GE(vistos, 2) << codigosListados().join(',').toStdString();
}

TEST_F(AmbienteVexPrd, DeletingAProductJustificationLeavesTheOtherUnitsRow)
{
    // Both units hold a row for the same product and error, differing only in unit.
    sql({ "insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
          "('2023', '11222333', '0001', '81', '1093.2100', '015', 'parada')",
        "insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
        "('2023', '11222333', '0002', '62', '1093.2100', '015', 'reforma')" });
    criaPrograma();
    ASSERT_TRUE(dm->AbreQuestionario("11222333"));
    // The screen is built straight on the data module after dm->AbreQuestionario, without the
    // application's navigator, for unit 0002-62. It lists only that unit's row.
    vex::prd::TmdiJustUlPrd tela(*dm, *principal, ui, "0002", "62");
    ASSERT_EQ(tela.LvJust()->topLevelItemCount(), 1);
    tela.LvJust()->setCurrentItem(tela.LvJust()->topLevelItem(0));
    // Queues the Sim answer to the delete question.
    ui.respondeBotao(vex::BotaoSim);
    tela.BtnDelJust()->click();
    // Only 0001 is left, so the delete is keyed by unit as well as product and code.
    EXPECT_EQ(valor("select group_concat(sufixoul) from infjustulprd"), "0001");
    EXPECT_EQ(tela.LvJust()->topLevelItemCount(), 0);
}

TEST_F(AmbienteVexPrd, EachEmptyProductJustificationIsOfferedOnceAndNoKeepsIt)
{
    // The empty text '' and the blank '  ' both count as empty justifications, and 'com texto'
    // does not, so exactly two questions are expected.
    sql({ "insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
          "('2023', '11222333', '0002', '62', '1093.2100', '015', '')",
        "insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
        "('2023', '11222333', '0002', '62', '1093.2100', '500', '  ')",
        "insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
        "('2023', '11222333', '0002', '62', '1093.2100', '513', 'com texto')" });
    criaPrograma();
    ASSERT_TRUE(dm->AbreQuestionario("11222333"));
    {
        vex::prd::TmdiJustUlPrd tela(*dm, *principal, ui, "0002", "62");
        // Queued answers are taken in the order asked: Não for 015 and Sim for 500.
        ui.respondeBotao(vex::BotaoNao); // 015 stays
        ui.respondeBotao(vex::BotaoSim); // 500 goes
        tela.LvJust()->setCurrentItem(tela.LvJust()->topLevelItem(2));
        tela.AoFechar();
        tela.AoFechar(); // asks nothing again
    }
    // Each question is this text followed by the error code and a question mark.
    const QString pergunta = "Confirmação!|Confirma a exclusão da justificativa (a mesma está vazia)";
    EXPECT_EQ(ui.mensagens(), (QStringList { pergunta + "015?", pergunta + "500?" }));
    // The ordered subquery fixes group_concat's order. 015 is kept by Não, 500 is deleted by Sim,
    // and 513 was never asked about.
    EXPECT_EQ(valor("select group_concat(coderro) from (select coderro from infjustulprd order by coderro)"),
        "015,513");
}

TEST_F(AmbienteVexPrd, AClearCheckShowsOneBlueLineAndClosingRecordsTheOutcome)
{
    criaPrograma();
    ASSERT_TRUE(app->AbreQuestionario("11222333"));
    app->VerificarPendencias();
    // A check with no error still fills one row, the blue notice, and the list command stays off.
    ASSERT_EQ(app->Modelo().rowCount(), 1) << codigosListados().join(',').toStdString();
    EXPECT_EQ(app->Modelo().data(app->Modelo().index(0)).toString(), "Nenhum Erro Encontrado!");
    EXPECT_FALSE(habilitado(ComandoPrd::ExibirListaErros));
    // Closing records the outcome and the machine name. coalesce lets a null mark and an empty one
    // both read as "".
    ASSERT_TRUE(app->FecharQuestionario());
    EXPECT_EQ(valor("select coalesce(marcaerro, '') || '|' || nomemaq from infcademp"),
        "|" + principal->NomeMaquina());
    // Without this, an empty machine name would make the comparison above pass trivially as "|".
    EXPECT_FALSE(principal->NomeMaquina().isEmpty());
    EXPECT_EQ(principal->Estado(), vex::prd::EstadoPrd::Ocioso);
    EXPECT_EQ(principal->CnpjAtual(), "");

    // The second half breaks rule 29 and closes without an explicit check. The stored mark must
    // still become "E".
    sql({ "update infcademp set site = null" });
    ASSERT_TRUE(app->AbreQuestionario("11222333"));
    ASSERT_TRUE(app->FecharQuestionario()); // closing runs the check
    EXPECT_EQ(valor("select marcaerro from infcademp"), "E");
}

TEST_F(AmbienteVexPrd, TheNoticeShowsTheShippedText)
{
    // The shipped notice is copied from the source tree into the folder that TFrmInicial is given,
    // under the year it is given.
    QFile::copy(pastaFonte() + "/docs/ajuda_prd/essencial2023.rtf", pasta.pasta() + "/essencial2023.rtf");
    vex::prd::TFrmInicial aviso(pasta.pasta(), "2023");
    EXPECT_EQ(aviso.windowTitle(), "Informação Importante - Leia antes de prosseguir");
    EXPECT_TRUE(aviso.Texto()->toPlainText().contains("Obrigatoriedade e sigilo"));
    EXPECT_EQ(aviso.Prosseguir()->text(), "Prosseguir");
}

TEST_F(AmbienteVexPrd, AnEmptyUnitJustificationKeptStopsTheClosing)
{
    // A unit justification of error 004 for 0002-62 with empty text.
    sql({ "insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values ('2023', "
          "'11222333', '0002', '62', '004', '')" });
    criaPrograma();
    ASSERT_TRUE(app->AbreQuestionario("11222333"));
    // Closing is tried from position 11. It must first ask about the empty justification.
    app->Navegador()->SelecionaPosicao(11);
    // With Não the row is kept, closing returns false, and the questionnaire stays open.
    ui.respondeBotao(vex::BotaoNao);
    EXPECT_FALSE(app->FecharQuestionario());
    EXPECT_EQ(ui.mensagens().last(), "Confirmação!|Confirma a exclusão da justificativa 004?");
    ASSERT_NE(app->Navegador(), nullptr);
    EXPECT_EQ(principal->Estado(), vex::prd::EstadoPrd::Aberto);

    // Sim deletes the empty row, so the second close succeeds and infjustuls ends empty.
    ui.respondeBotao(vex::BotaoSim);
    EXPECT_TRUE(app->FecharQuestionario());
    EXPECT_EQ(valor("select count(*) from infjustuls"), "0");
}

TEST_F(AmbienteVexPrd, AScreenThatFailsToBuildIsReportedAndTheNavigatorGoesOn)
{
    // Without unit rows, the throwing factory below matches what the real product screen does.
    sql({ "delete from infcadul" });
    // As the product screen fails when the unit it works on has no row.
    vex::prd::TelasVexPrd().Registra(9, [](const vex::prd::ContextoTelaPrd&) -> QWidget* {
        // The navigator catches this, reports it as "Erro!|" followed by the text, and shows its
        // no-unit panel instead of the screen.
        throw vex::ErroInterno(QStringLiteral("[TmdiEco004.FrmCrt] Inconsistência da base de dados"));
    });
    criaPrograma();
    ASSERT_TRUE(app->AbreQuestionario("11222333"));
    app->Navegador()->SelecionaPosicao(9);
    // The registration is cleared at once, so the later move to position 11 and other tests use
    // the program's own screens.
    vex::prd::TelasVexPrd().Registra(9, {});
    EXPECT_EQ(ui.mensagens(), QStringList { "Erro!|[TmdiEco004.FrmCrt] Inconsistência da base de dados" });
    EXPECT_TRUE(app->Navegador()->PainelSemUnidade()->isVisibleTo(app->Navegador()));
    app->Navegador()->SelecionaPosicao(11); // still works
    EXPECT_NE(app->Navegador()->Tela(), nullptr);
}

TEST_F(AmbienteVexPrd, ATextBackupComesBackThroughTheRestoreDialogOnlyWhenTheUserAgrees)
{
    criaPrograma();
    QTemporaryDir destino;
    DialogoEmpresas visto;
    // The same dialog is used for backup and restore. Here it must be single-selection with
    // "&Avançar".
    escolheNoDialogo(visto, "11222333");
    ui.respondePasta(destino.path());
    app->Executa(ComandoPrd::CopiaSeguranca);
    EXPECT_EQ(visto.titulo, "Gravação de Cópia de Segurança");
    EXPECT_EQ(visto.prompt, "Selecione o CNPJ que deseja salvar:");
    EXPECT_EQ(visto.botao, "&Avançar");
    EXPECT_FALSE(visto.varias);
    // The backup's file name comes from the survey year and the company raiz, inside the folder
    // answered to the folder prompt.
    const QString arquivo
        = QDir(destino.path())
              .filePath(vex::prd::TTextBackup::NomeArquivo(vex::prd::AnoPesquisa, "11222333"));
    ASSERT_TRUE(QFile::exists(arquivo)) << qPrintable(ui.mensagens().join('\n'));
    EXPECT_TRUE(ui.mensagens().last().endsWith("|Cópia de segurança concluída com sucesso."));

    // "Não" to the question keeps the store as it is; "Sim" brings the lines back.
    sql({ "delete from infprodul where sufixoul = '0002'" });
    // Unit 0002's line was deleted, leaving 1 of 2 rows. Não must keep that 1 row, and Sim must
    // bring the count back to 2. A handler is registered again on each pass, as each restore opens
    // the dialog anew.
    for (const bool sim : { false, true }) {
        ui.limpa();
        escolheNoDialogo(visto, "11222333");
        ui.respondeArquivo(arquivo);
        ui.respondeBotao(sim ? vex::BotaoSim : vex::BotaoNao);
        app->Executa(ComandoPrd::RestaurarDados);
        EXPECT_EQ(visto.titulo, "Restauração de Cópia de Segurança");
        EXPECT_EQ(visto.prompt, "Selecione o(s) CNPJ(s) que deseja recuperar: ");
        EXPECT_EQ(visto.botao, "Restaurar");
        EXPECT_FALSE(visto.varias);
        // The record was emptied at the start of the pass, so its first entry is the file request
        // of this restore.
        EXPECT_EQ(ui.registros().first().titulo, "Escolha um arquivo");
        EXPECT_TRUE(ui.mensagens().last().endsWith(sim ? "|Cópia de segurança foi restaurada com sucesso."
                                                       : "|Nenhuma cópia de segurança foi restaurada."))
            << qPrintable(ui.mensagens().join('\n'));
        EXPECT_EQ(valor("select count(*) from infprodul where empresa = '11222333'"), sim ? "2" : "1");
    }
}

TEST_F(AmbienteVexPrd, ATableFileBackupOffersSeveralCompaniesAndRestoringEnablesTheCommands)
{
    criaPrograma();
    QTemporaryDir destino;
    QString arquivo;
    {
        // The table-file backup runs in its own scope, so the backup object is gone before the
        // restore. Its file path is kept in arquivo.
        vex::prd::TBackup_VEXPrd copia(*dm, ui);
        copia.Empresas = QStringList { "11222333" };
        ui.respondePasta(destino.path());
        ASSERT_TRUE(copia.Executa()) << qPrintable(ui.mensagens().join('\n'));
        arquivo = copia.Arquivo();
    }
    // The company gone: nothing to open, back up or record.
    sql({ "delete from infcademp", "delete from infcadul", "delete from infecoul", "delete from infprodul" });
    // The rows were removed by SQL behind the program's back, so the window is told directly that
    // there is nothing to open.
    principal->AtualizaAbrir(false);
    ASSERT_FALSE(habilitado(ComandoPrd::CopiaSeguranca));

    ui.limpa();
    DialogoEmpresas visto;
    escolheNoDialogo(visto, "11222333");
    ui.respondeArquivo(arquivo);
    app->Executa(ComandoPrd::RestaurarDados);
    // Unlike the text backup, this file's restore offers several companies: multiple selection and
    // the CTRL note.
    EXPECT_TRUE(visto.varias);
    EXPECT_EQ(visto.titulo, "Restauração de Cópia de Segurança");
    EXPECT_EQ(visto.prompt, "Selecione o CNPJ que deseja recuperar:");
    EXPECT_EQ(
        visto.observacao, "Obs. Para selecionar mais de uma empresa, mantenha a tecla CTRL pressionada.");
    EXPECT_EQ(valor("select count(*) from infprodul where empresa = '11222333'"), "2")
        << qPrintable(ui.mensagens().join('\n'));
    // Restoring a company enables opening, backup and recording again.
    for (ComandoPrd c :
        { ComandoPrd::AbrirQuestionario, ComandoPrd::CopiaSeguranca, ComandoPrd::GravarEnvio })
        EXPECT_TRUE(habilitado(c)) << vex::prd::DefinicaoPrd(c).objeto;

    // A file that is not there: the restore says so and the commands stay.
    ui.limpa();
    // No file answer and no dialog handler are queued this time. The restore reports that the file
    // is missing and leaves the commands as they were.
    app->Executa(ComandoPrd::RestaurarDados);
    EXPECT_TRUE(ui.mensagens().last().endsWith("|Arquivo de backup não encontrado"))
        << qPrintable(ui.mensagens().join('\n'));
    EXPECT_TRUE(habilitado(ComandoPrd::AbrirQuestionario));
}

TEST_F(AmbienteVexPrd, SimToThePreviousYearQuestionOffersLastYearsProductBackup)
{
    // This repeats the registration of RegisteringOpensTheNewQuestionnaire, with Sim queued for
    // the import question.
    sql({ "delete from infcademp", "delete from infcadul", "delete from infecoul" });
    criaPrograma();
    quandoModal<vex::TfrmNovoCNPJ>([](vex::TfrmNovoCNPJ& d) {
        d.EditRaiz()->setText("11222333");
        d.EditSufixo()->setText("0001");
        d.EditDv()->setText("81");
        d.Confirma();
    });
    ui.respondeBotao(vex::BotaoSim);
    ASSERT_TRUE(app->CadastrarCnpj());
    const QStringList m = ui.mensagens();
    // The message names last year's product backup and its file pattern.
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const QString& t) {
        return t.contains("cópia de segurança da VEX Produto 2022") && t.contains("\"BkpVexPrd22_*.dat\"");
    })) << qPrintable(m.join('\n'));
    bool pediuArquivo = false;
    // Scans every record for a file request titled "Escolha um arquivo". No file is answered.
    for (const auto& r : ui.registros())
        pediuArquivo = pediuArquivo || (r.tipo == "arquivo" && r.titulo == "Escolha um arquivo");
    EXPECT_TRUE(pediuArquivo);
    EXPECT_NE(app->Navegador(), nullptr); // the questionnaire opens all the same
}

TEST_F(AmbienteVexPrd, ImportingQuestionnairesLogsInTheWindowAndEnablesOpening)
{
    sql({ "delete from infcademp", "delete from infcadul", "delete from infecoul", "delete from infprodul" });
    criaPrograma();
    ASSERT_FALSE(habilitado(ComandoPrd::AbrirQuestionario));
    QTemporaryDir dir;
    QFile f(dir.filePath("quest.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two semicolon records, type 1 for the company and type 2 for its unit, are joined with CRLF
    // and written in cp1252.
    f.write(vex::cp1252::codifica(QStringList {
        "1;22333444;0001;81;DOCES NOVOS LTDA;www.novos.com.br;JOSE;GERENTE;11;33334444;;jose@novos.com.br;"
        "0;;01;;;00;;;;;;;;;;00",
        "2;22333444;0001;81;;;;sp;SÃO PAULO;;1093;01;1000;900;Cacau;;" }
                                      .join("\r\n")));
    f.close();
    ui.respondeArquivo(f.fileName());
    app->Executa(ComandoPrd::ImportarQuestionarios);
    // The import window is a child of the main window and is still open after Executa returns, so
    // its log and button can be read.
    auto* janela = principal->findChild<vex::TfrmImportaQuest*>();
    ASSERT_NE(janela, nullptr) << qPrintable(ui.mensagens().join('\n'));
    EXPECT_EQ(janela->windowTitle(), "Importação de questionário");
    // The log counts companies from 1.
    EXPECT_TRUE(
        janela->memoLog()->toPlainText().contains("-----------Inicializando a importação da empresa: 1"));
    EXPECT_TRUE(janela->btnFechar()->isEnabled());
    EXPECT_EQ(valor("select count(*) from infcademp where empresa = '22333444'"), "1");
    EXPECT_TRUE(habilitado(ComandoPrd::AbrirQuestionario));
    // Closes the import window before the fixture tears down.
    janela->btnFechar()->click();
}

TEST_F(AmbienteVexPrd, RecordingClosesTheOpenQuestionnaireAndOffersItInTheWindow)
{
    criaPrograma();
    ASSERT_TRUE(app->AbreQuestionario("11222333"));
    QString titulo, prompt;
    QStringList selecionadas;
    // The recording window is cancelled after its texts and preselected rows are noted.
    quandoModal<vex::TFrmGravaCnpj>([&](vex::TFrmGravaCnpj& j) {
        titulo = j.windowTitle();
        prompt = j.Prompt()->text();
        for (QTreeWidgetItem* item : j.Lista()->selectedItems())
            selecionadas << item->text(0);
        j.BotaoCancelar()->click();
    });
    // Recording first closes the open questionnaire, so the navigator is gone and the window idle.
    // Then the company is offered preselected.
    app->Executa(ComandoPrd::GravarEnvio);
    EXPECT_EQ(app->Navegador(), nullptr);
    EXPECT_EQ(principal->Estado(), vex::prd::EstadoPrd::Ocioso);
    EXPECT_EQ(titulo, "Transmissão do questionário via Internet");
    EXPECT_EQ(prompt, "Escolha o CNPJ que será transmitido via Internet");
    EXPECT_EQ(selecionadas.size(), 1);
    EXPECT_TRUE(selecionadas.value(0).contains("11222333")) << qPrintable(selecionadas.join(','));

    // Nothing registered: the window is not shown.
    sql({ "delete from infcademp" });
    ui.limpa();
    app->Executa(ComandoPrd::GravarEnvio);
    // With no company only the notice is shown, and the recording window is not opened.
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(ui.mensagens().first().endsWith("|Não existe nenhum CNPJ para ser transmitido!"));
}

TEST_F(AmbienteVexPrd, TheReceiptRequestStartsTheTransmitterForTheProductSurvey)
{
    criaPrograma();
    // instalaTransmissor places a transmitter in the program folder. chamadasTransmissor later
    // reads back the argument lists it was called with.
    ASSERT_FALSE(vextest::instalaTransmissor(principal->PastaPrograma()).isEmpty());
    QString titulo;
    quandoModal<vex::TfrmObterRecibo>([&titulo](vex::TfrmObterRecibo& j) {
        titulo = j.windowTitle();
        // Focus and cursor go to the start, so the 14 typed digits fill the field from its first
        // position.
        j.Cnpj()->setFocus();
        j.Cnpj()->setCursorPosition(0);
        QTest::keyClicks(j.Cnpj(), "11222333000181");
        QTest::mouseClick(j.Botao(), Qt::LeftButton);
        // The button has already started the transmitter, so the dialog is just dismissed.
        j.reject();
    });
    app->Executa(ComandoPrd::ObterRecibo);
    EXPECT_EQ(titulo, "Obter Recibo de Entrega");
    // One call is expected, with the mode, the year, the full CNPJ and the survey's fixed
    // arguments.
    EXPECT_EQ(vextest::chamadasTransmissor(principal->PastaPrograma(), 1),
        (QList<QStringList> { { "-c", "2023", "11222333000181", "PRDXX", "X" } }));
}
