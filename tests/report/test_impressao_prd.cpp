// The product survey's prints: the filled questionnaire read back with
// pdftotext (pt-BR values, "X" marks, product lines, every unit its own
// pages), the choice of the print and chapter dialogs, justifications,
// copies, the receipt and the error list through vexctl prd-print, a failure
// inside the composite, and the blank form the build leaves beside the
// programs.
#include "TextoPdf.h"
#include "support/PastaInstalada.h"
#include "support/QuestionarioProdutoLimpo.h"
#include "support/Suporte.h"
#include "support/Vexctl.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/common/base/PrincipalValores.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "report/common/Impressao.h"
#include "report/product/ImpressaoPrd.h"
#include "report/product/RelatoriosPrd.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vextest;
using namespace vex::rpt;
using namespace vex::rpt::prd;

namespace
{

const QString kRaiz = QStringLiteral("11222333");

// SetUp loads the clean product questionnaire and then adds unit 0002, which has a register CNAE,
// revenue and one product line with nothing sold. It also adds unit 0003, a new unit with no CNAE,
// no revenue values and no lines. Every unit is marked non-unique, and the company gets an
// economic group and no error marker.
class ImpressaoPrd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.ok());
        ASSERT_TRUE(m_saida.isValid());
        m_db = m_pasta.abre(QStringLiteral("impressaoprd"));
        for (const QString& s : SqlQuestionarioLimpo())
            sql(s);
        // A second unit with a line of its own, and a third one the
        // respondent added: no CNAE in the register, no lines.
        sql("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, cnae, ulunica) values "
            "('11222333', '0002', '62', '0', '1', '22221', '0')");
        sql("insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul, sitcadul, cnae, "
            "dvcnae) "
            "values ('2023', '11222333', '0002', '62', 'RJ', 'Niterói', '03', '2222', '1')");
        sql("insert into infecoul (anopesq, empresa, sufixoul, dvul, recliq, totvendano) values "
            "('2023', '11222333', '0002', '62', 1234567, 1234567)");
        // qtdevend 0 is what later leaves this line without a unit price on the product page.
        sql("insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, "
            "unidmedalt, "
            "qtdeprod, qtdevend, totprodvend, codncm) values ('2023', '11222333', '0002', '62', '2222.2010', "
            "'Tijolos refratários', 'mil', 'mil', 1500, 0, 1234567, '6902.10.00')");
        // ulnova '1' marks this as a unit the respondent added. It has no cnae in the register and
        // no product lines.
        sql("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica) values "
            "('11222333', '0003', '43', '1', '1', '0')");
        sql("insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul) values "
            "('2023', '11222333', '0003', '43', 'MG', 'Uberaba')");
        sql("insert into infecoul (anopesq, empresa, sufixoul, dvul) values ('2023', '11222333', '0003', "
            "'43')");
        // Runs after both inserts and has no WHERE clause, so it also covers unit 0001 from the
        // clean SQL.
        sql("update t_cadul set ulunica = '0'");
        sql("update infcademp set marcaerro = null, grupoeco = '1', cnpjgrupoeco = '11444777000161', "
            "sitcad = '01'");
    }

    void sql(const QString& s) { vex::executaComando(m_db, s, {}); }

    // Plans the print from the request, the chapter choice (all by default) and the unit list,
    // then builds the reports with variant 0 titles. The caller owns the returned reports.
    std::vector<std::unique_ptr<vex::rpt::Trpt00>> monta(
        const PedidoImpressaoPrd& pedido, const SelecaoCapitulosPrd& capitulos = {})
    {
        const auto plano = PlanejaImpressaoPrd(pedido, capitulos, UnidadesDaListaPrd(m_db, kRaiz));
        return MontaQuestionarioPrd(m_db, kRaiz, QStringLiteral("2023"), plano,
            QStringLiteral("Vexoria de Produto 2023"), TitulosDaVariante(0, m_ui, m_principal));
    }
    // Every call writes the same q.pdf, replacing the last one. GravaPdf is only EXPECTed, so the
    // test still reads back whatever file is there.
    QStringList imprime(const PedidoImpressaoPrd& pedido, const SelecaoCapitulosPrd& capitulos = {})
    {
        const auto rels = monta(pedido, capitulos);
        const QString pdf = m_saida.filePath(QStringLiteral("q.pdf"));
        EXPECT_TRUE(GravaPdf(pdf, PonteirosPrd(rels), m_ui));
        return paginasPdf(pdf);
    }

    PastaInstalada m_pasta;
    QTemporaryDir m_saida;
    QSqlDatabase m_db;
    vex::InteracaoGravada m_ui;
    // The year and "P" given to the variant titles.
    vex::PrincipalValores m_principal { QStringLiteral("2023"), QStringLiteral("P") };
};

// Each report of a composite in order: its kind, and for a unit report the
// unit of the title band's page (read back from the PDF is too slow for a table).
QStringList tipos(const std::vector<std::unique_ptr<vex::rpt::Trpt00>>& rels)
{
    // Entries stay in report order, so tests can compare whole sequences.
    QStringList r;
    for (const auto& p : rels) {
        const Trpt00* t = p.get();
        // TRptQuestJustUL is tested before TRptQuestJust, so a report that matches both is
        // labelled "JustUL". The order of the checks decides the label.
        if (dynamic_cast<const TRptQuestJustUL*>(t))
            r << "JustUL";
        else if (dynamic_cast<const TRptQuestJust*>(t))
            r << "Just";
        else if (dynamic_cast<const TrptQuestCadEmp*>(t))
            r << "CadEmp";
        else if (dynamic_cast<const TrptQuest01*>(t))
            r << "01";
        else if (dynamic_cast<const TrptQuest02*>(t))
            r << "02";
        else if (dynamic_cast<const TrptQuest03*>(t))
            r << "03";
        else
            r << "?";
    }
    return r;
}

// The line of a page that holds texto.
QString linhaCom(const QString& pagina, const QString& texto)
{
    // Returns the first matching line only. With no match it returns an empty string, and any
    // contains() on that is false.
    for (const QString& l : pagina.split(QLatin1Char('\n')))
        if (l.contains(texto))
            return l;
    return {};
}

} // namespace

TEST_F(ImpressaoPrd, FilledQuestionnaireShowsCaptionsValuesMarksAndEveryUnit)
{
    // Expected pages: 1 register page, 3 for unit 0001, 3 for unit 0002, and 2 for unit 0003,
    // which has no product page.
    const QStringList p = imprime({});
    // Register page, then per unit: first page, product page (units with lines), third page.
    ASSERT_EQ(p.size(), 1 + 3 + 3 + 2) << qPrintable(p.join("\n=====\n"));

    const QString cad = p.at(0);
    for (const char* t : { "Vexoria de Produto 2023", "Dados Cadastrais da Empresa", "DOCES DE TESTE LTDA",
             "11222333/0001-81", "www.doces.com.br", "MARIA DA SILVA", "11 / 33334444", "11444777000161",
             "Situação Cadastral em 31/12/2023" })
        EXPECT_TRUE(cad.contains(QString::fromUtf8(t))) << t;
    // The mark must come before the caption on the same line, with only whitespace between.
    EXPECT_TRUE(linhaCom(cad, "Sim").contains(QRegularExpression("X\\s+Sim")))
        << qPrintable(linhaCom(cad, "Sim"));
    EXPECT_TRUE(linhaCom(cad, "01 - Em operação").contains("X")) << qPrintable(cad);
    EXPECT_FALSE(linhaCom(cad, "02 - Em implantação").contains("X"));

    // Unit 0001: its first page with the revenue, its lines, "Total: ".
    EXPECT_TRUE(p.at(1).contains("11222333/0001-81"));
    // Amounts print in pt-BR style, with dots as thousands separators.
    EXPECT_TRUE(p.at(1).contains("4.000.000"));
    EXPECT_TRUE(p.at(1).contains("1093-7")) << qPrintable(p.at(1)); // CNAE - KORV from the register
    EXPECT_TRUE(linhaCom(p.at(1), "01 - Em operação").contains("X"));
    // The product row of unit 0001, checked field by field: code, quantities, value, the NCM list
    // and the unit price with comma decimals.
    const QString gomas = linhaCom(p.at(2), "Gomas de mascar");
    for (const char* t : { "1093.2100", "120", "100", "2.600.000", "1704.10 + 2106.90.50", "26.000,00" })
        EXPECT_TRUE(gomas.contains(QString::fromUtf8(t))) << t << ": " << qPrintable(gomas);
    EXPECT_TRUE(p.at(2).contains(QRegularExpression("Total:\\s+3.900.000"))) << qPrintable(p.at(2));
    // Unit 0002's line must not appear on unit 0001's product page.
    EXPECT_FALSE(p.at(2).contains("Tijolos"));
    EXPECT_TRUE(p.at(3).contains("Açúcar"));

    // Unit 0002: its own line only; no unit price where nothing was sold.
    EXPECT_TRUE(p.at(4).contains("11222333/0002-62"));
    EXPECT_TRUE(p.at(4).contains("1.234.567"));
    EXPECT_TRUE(linhaCom(p.at(4), "03 - Paralisada com Informação").contains("X"));
    const QString tijolos = linhaCom(p.at(5), "Tijolos refratários");
    EXPECT_TRUE(tijolos.contains("1.500")) << qPrintable(tijolos);
    // A unit price would end the line with a comma and two decimals, like 26.000,00 in the row
    // above; here the line must not end that way.
    EXPECT_FALSE(tijolos.contains(QRegularExpression(",\\d\\d\\s*$"))) << qPrintable(tijolos);
    EXPECT_FALSE(p.at(5).contains("Gomas"));

    // Unit 0003, added by the respondent: its first page, empty KORV CNAE, no chapter 04.
    EXPECT_TRUE(p.at(7).contains("11222333/0003-43")) << qPrintable(p.at(7));
    EXPECT_TRUE(p.at(7).contains("Uberaba"));
    EXPECT_FALSE(p.at(7).contains("1093-7"));
    // Page 8 is the last page and belongs to unit 0003, which has no product page. Chapter 05
    // being there shows its third page follows straight after its first.
    EXPECT_TRUE(p.at(8).contains("05 - Principais Matérias-Primas"));
}

// Each case lists the marked units and the expected report sequence. Unit 0003 never has a "02"
// because it has no lines. Marks in reverse order still print in list order. A mark that matches
// no unit prints every unit, as if none were marked.
TEST_F(ImpressaoPrd, UnitsChosenPrintInListOrder)
{
    const struct {
        const char* caso;
        QStringList marcadas;
        QStringList esperado;
    } casos[] = {
        { "none chosen: every unit", {}, { "CadEmp", "01", "02", "03", "01", "02", "03", "01", "03" } },
        { "two chosen, in list order", { "0003", "0001" }, { "CadEmp", "01", "02", "03", "01", "03" } },
        { "an unknown one only: every unit", { "0009" },
            { "CadEmp", "01", "02", "03", "01", "02", "03", "01", "03" } },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PedidoImpressaoPrd pedido;
        pedido.unidadesMarcadas = c.marcadas;
        EXPECT_EQ(tipos(monta(pedido)), c.esperado);
    }
    // With no units and no marks, the result is a list holding one null string, not an empty list.
    EXPECT_EQ(UnidadesEscolhidas({}, {}), QStringList { QString() });
    // Keeps the marked units in list order, not in marking order.
    EXPECT_EQ(
        UnidadesEscolhidas({ "0001", "0002", "0003" }, { "0003", "0001" }), QStringList({ "0001", "0003" }));
}

TEST_F(ImpressaoPrd, ChapterBoxesChooseTheReports)
{
    SelecaoCapitulosPrd s;
    EXPECT_TRUE(s.todos);
    s.defineCapitulo(CapituloPrd::UlProdutos, true);
    EXPECT_FALSE(s.todos);
    s.defineCapitulo(CapituloPrd::UlProdutos, false);
    EXPECT_TRUE(s.todos); // no chapter box left
    s.defineCapitulo(CapituloPrd::JustUl, true);
    s.marcaTodos();
    EXPECT_TRUE(s.todos);
    EXPECT_TRUE(s.marcados.isEmpty());

    // Each chapter selects which of the six report flags turn on. The three register chapters
    // share the first two flags, materials and observations share the fourth, and each
    // justification chapter has its own flag.
    const struct {
        CapituloPrd capitulo;
        RelatoriosPrd esperado;
    } casos[] = {
        { CapituloPrd::Cadastrais, { true, true, false, false, false, false } },
        { CapituloPrd::UlCadastrais, { true, true, false, false, false, false } },
        { CapituloPrd::UlReceita, { true, true, false, false, false, false } },
        { CapituloPrd::UlProdutos, { false, false, true, false, false, false } },
        { CapituloPrd::UlMaterias, { false, false, false, true, false, false } },
        { CapituloPrd::ObsUl, { false, false, false, true, false, false } },
        { CapituloPrd::JustUl, { false, false, false, false, true, false } },
        { CapituloPrd::JustUlPrd, { false, false, false, false, false, true } },
    };
    for (const auto& c : casos) {
        SelecaoCapitulosPrd sel;
        sel.defineCapitulo(c.capitulo, true);
        EXPECT_EQ(RelatoriosEscolhidos(sel), c.esperado) << int(c.capitulo);
    }
    EXPECT_EQ(
        RelatoriosEscolhidos(SelecaoCapitulosPrd {}), (RelatoriosPrd { true, true, true, true, true, true }));
}

// Justification rows exist only for unit 0001. The justification reports appear only with the
// dialog box on, and then only where a justification chapter is selected. With all chapters, they
// follow unit 0001's own pages before unit 0002.
TEST_F(ImpressaoPrd, JustificationsNeedTheDialogsBoxAndTheirChapter)
{
    sql("insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values "
        "('2023', '11222333', '0001', '81', '004', 'CNPJ mudou em março')");
    sql("insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
        "('2023', '11222333', '0001', '81', '1093.2100', '500', 'Produto novo')");
    SelecaoCapitulosPrd soJust;
    soJust.defineCapitulo(CapituloPrd::JustUl, true);
    SelecaoCapitulosPrd soProdutos;
    soProdutos.defineCapitulo(CapituloPrd::UlProdutos, true);
    const struct {
        const char* caso;
        bool justificativas;
        SelecaoCapitulosPrd capitulos;
        QStringList esperado;
    } casos[] = {
        { "box and all chapters", true, {},
            { "CadEmp", "01", "02", "03", "Just", "JustUL", "01", "02", "03", "01", "03" } },
        { "all chapters without the box", false, {},
            { "CadEmp", "01", "02", "03", "01", "02", "03", "01", "03" } },
        { "box and the unit justification chapter", true, soJust, { "Just" } },
        { "box without a justification chapter", true, soProdutos, { "02", "02" } },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        PedidoImpressaoPrd pedido;
        pedido.justificativas = c.justificativas;
        EXPECT_EQ(tipos(monta(pedido, c.capitulos)), c.esperado);
    }

    // A real print of unit 0001 alone, with justifications, checks both justification texts, the
    // product code and a description built from code 004 and the unit.
    PedidoImpressaoPrd pedido;
    pedido.justificativas = true;
    pedido.unidadesMarcadas = { "0001" };
    const QString texto = imprime(pedido).join('\f');
    EXPECT_TRUE(texto.contains("CNPJ mudou em março"));
    EXPECT_TRUE(texto.contains("Produto novo"));
    EXPECT_TRUE(texto.contains("Cod Prod: 1093.2100"));
    // The descriptions: the titles formatted with the unit (and the product).
    EXPECT_TRUE(texto.contains("004 - UL: 0001-81")) << qPrintable(texto);
}

// The titles callback mimics the screens' format strings.
TEST(DescricaoJustificativaPrd, CodesFormattedAsTheJustificationScreens)
{
    const TituloErroPrd titulos = [](int codigo) {
        if (codigo == 28)
            return QStringLiteral("Empresa sem ajuste");
        if (codigo >= 31 && codigo <= 33)
            return QStringLiteral("UL %s: %s/%s");
        if (codigo >= 500)
            return QStringLiteral("UL %s, produto %s");
        return QStringLiteral("UL: %s - erro");
    };
    const struct {
        int codigo;
        bool produto;
        const char* esperado;
    } casos[] = {
        { 4, false, "UL: 0001-81 - erro" },
        { 29, false, "UL: 0001-81 - erro" },
        { 30, false, "UL: 0001-81 - erro" },
        { 51, false, "UL: 0001-81 - erro" },
        { 28, false, "Empresa sem ajuste" },
        { 32, false, "UL 0001-81: /" },
        { 7, false, "" },
        { 500, true, "UL 0001-81, produto 1093.2100" },
        { 7, true, "" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(DescricaoJustificativa(titulos, c.codigo, "0001-81", "1093.2100", c.produto),
            QString::fromUtf8(c.esperado))
            << c.codigo;
    // A title with more placeholders than values prints as it stands.
    EXPECT_EQ(DescricaoJustificativa([](int) { return QStringLiteral("%s e %s"); }, 4, "0001-81"), "%s e %s");
}

// A report that fails while drawing, and one that records that it drew.
class Falha : public TrptPrd
{
protected:
    // Throws while drawing, to exercise the composite's error path.
    void monta(Fluxo&) override { throw vex::VexErro(QStringLiteral("tinta acabou")); }
};
class Conta : public TrptPrd
{
public:
    int vezes = 0;

protected:
    void monta(Fluxo&) override { ++vezes; }
};

// Three reports drawn into one PDF, where the middle one throws. The one before is drawn once and
// the one after never. A single message box is recorded: the title and text are joined by '|',
// lines are separated by '\r', and the cause follows "ERRO: ". No PDF is left behind.
TEST(ComposicaoPrd, AFailureShowsTheBoxWithItsCauseAndStopsTheComposite)
{
    QTemporaryDir d;
    Conta antes, depois;
    Falha falha;
    vex::InteracaoGravada ui;
    const QString pdf = d.filePath("c.pdf");
    EXPECT_FALSE(GravaPdf(pdf, { &antes, &falha, &depois }, ui));
    EXPECT_EQ(antes.vezes, 1);
    EXPECT_EQ(depois.vezes, 0);
    EXPECT_EQ(ui.mensagens(),
        QStringList {
            "Não foi possível imprimir/visualizar.|Ocorreu um erro durante a impressão/visualização do "
            "questionário.\rVerifique com o administrador.\r\rERRO: \rtinta acabou" });
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Runs prd-print as a separate process on the fixture's store. argumentos builds the command line,
// with the kind from --what and output to v.pdf, and appends any extra options.
class VexctlImpressaoPrd : public ImpressaoPrd
{
protected:
    ExecucaoVexctl roda(const QStringList& args)
    {
        // Reopening after the run lets the test keep changing rows with sql().
        m_db.close(); // the program opens the store itself
        auto r = rodaVexctl(args);
        m_db.open();
        return r;
    }
    QStringList argumentos(const char* oque, const QStringList& extra = {})
    {
        return QStringList { "prd-print", "--dir", m_pasta.pasta(), kRaiz, "--what", oque, "--to", pdf() }
        + extra;
    }
    QString pdf() const { return m_saida.filePath(QStringLiteral("v.pdf")); }
};

// Unit 0002 with chapter 04 gives just its product page, and stdout is the PDF path plus a
// newline. Three copies of unit 0001 give 3 × 4 pages (register plus three unit pages), each copy
// starting at a register page. Zero copies and an unknown chapter both exit with code 2.
TEST_F(VexctlImpressaoPrd, CopiesUnitsAndChaptersFromTheCommandLine)
{
    auto r = roda(argumentos("questionnaire", { "--units", "0002", "--chapters", "04" }));
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    EXPECT_EQ(r.saida, pdf() + "\n");
    QStringList p = paginasPdf(pdf());
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p.first().contains("Tijolos refratários"));

    r = roda(argumentos("questionnaire", { "--copies", "3", "--units", "0001" }));
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    p = paginasPdf(pdf());
    ASSERT_EQ(p.size(), 3 * 4);
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(p.at(4 * c).contains("Dados Cadastrais da Empresa")) << c;

    r = roda(argumentos("questionnaire", { "--copies", "0" }));
    EXPECT_EQ(r.codigo, 2);
    EXPECT_TRUE(r.erros.contains("[Erro!] Quantidade de cópias deve ser superior a zero"))
        << qPrintable(r.erros);
    EXPECT_EQ(roda(argumentos("questionnaire", { "--chapters", "99" })).codigo, 2);
}

// Unit 0003 loses its status and unit 0002 gets '07', so the questionnaire has pending errors.
// prd-print then refuses the receipt with code 1 and writes no file. Building the receipt directly
// still works on these rows and lists every unit. After the other units are deleted and the group
// is cleared, two copies give two pages.
TEST_F(VexctlImpressaoPrd, ReceiptListsEveryUnitAndIsRefusedWithPendingErrors)
{
    sql("update infcadul set sitcadul = null where sufixoul = '0003'");
    sql("update infcadul set sitcadul = '07' where sufixoul = '0002'");
    // The extra units break rules; the receipt needs a clean questionnaire.
    auto r = roda(argumentos("receipt"));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(
        r.erros.contains("Existem pendências para o Cnpj: 11222333\nNão foi possível imprimir o recibo."))
        << qPrintable(r.erros);
    EXPECT_FALSE(QFileInfo::exists(pdf()));

    // The receipt's page itself, on the rows as they are.
    const auto recibo = CriaReciboPrd(m_db, kRaiz, "Vexoria de Produto 2023");
    ASSERT_TRUE(recibo);
    vex::InteracaoGravada ui;
    ASSERT_TRUE(GravaPdf(pdf(), { recibo.get() }, ui));
    const QString t = paginasPdf(pdf()).join('\f');
    for (const char* s :
        { "RECIBO DE DEVOLUÇÃO EM DISQUETE", "IDENTIFICAÇÃO DO QUESTIONÁRIO", "(USO DO ÓRGÃO REGIONAL)",
            "N° DA PASTA", "N° DO DISQUETE NA PASTA", "Razão Social:", "CNPJ DA EMPRESA:", "LOCAL E DATA",
            "RESPONSÁVEL PELA PRESTAÇÃO DAS INFORMAÇÕES NA EMPRESA", "IDENTIFICAÇÃO",
            "(Preencha os campos abaixo com caneta esferográfica azul ou preta)", "NOME DO RESPONSÁVEL",
            "ASSINATURA DO RESPONSÁVEL", "TÉCNICO DE PESQUISA RESPONSÁVEL PELA COLETA DE INFORMAÇÕES",
            "NOME DO TÉCNICO", "ASSINATURA DO TÉCNICO", "Relação de Estabelecimentos contidos no disquete",
            "MARIA DA SILVA", "Informante", "Da Unidade de Coleta" })
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // Unit 0001's row shows the status caption, the state and the city in order.
    EXPECT_TRUE(
        t.contains(QRegularExpression(QStringLiteral("11222333/0001-81\\s+Em Operação\\s+SP\\s+São Paulo"))))
        << qPrintable(t);
    // Status '07' prints as this caption on the receipt.
    EXPECT_TRUE(linhaCom(t, "11222333/0002-62").contains("Presta Serviço Industrial"));
    const QString sem = linhaCom(t, "11222333/0003-43");
    // With no status, the unit's row goes straight from its number to state and city.
    EXPECT_TRUE(sem.contains(QRegularExpression("0003-43\\s+MG\\s+Uberaba"))) << qPrintable(sem);
    // The collection unit: the head office's unit.
    EXPECT_TRUE(linhaCom(t, "São Paulo").contains("SP")) << qPrintable(t);

    // A clean company gets its receipt.
    sql("delete from infcadul where sufixoul <> '0001'");
    sql("delete from infecoul where sufixoul <> '0001'");
    sql("delete from infprodul where sufixoul <> '0001'");
    sql("delete from t_cadul where ul <> '0001'");
    // With unit 0001 now the only unit, it is marked unique again.
    sql("update t_cadul set ulunica = '1'");
    sql("update infcademp set grupoeco = null, cnpjgrupoeco = null");
    r = roda(argumentos("receipt", { "--copies", "2" }));
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    EXPECT_EQ(paginasPdf(pdf()).size(), 2);
}

// Changes unit 0001's yearly sales total, then prints the error list. Every line that starts with
// a three-digit code and a colon is collected. There must be at least two such codes, in ascending
// order, and code 010 must be among them. The header also carries today's date.
TEST_F(VexctlImpressaoPrd, ErrorListPrintsTheCaptionsInListOrder)
{
    sql("update infecoul set totvendano = 3899999 where sufixoul = '0001'");
    const auto r = roda(argumentos("errors"));
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    const QString t = paginasPdf(pdf()).join('\f');
    EXPECT_TRUE(t.contains("RELATÓRIO DE ERROS"));
    EXPECT_TRUE(t.contains("Descrição dos Erros"));
    EXPECT_TRUE(t.contains(QDate::currentDate().toString("dd/MM/yyyy")));
    const QStringList linhas = t.split('\n');
    QList<int> codigos;
    // Anchored at line start, so codes quoted inside description text are not counted.
    static const QRegularExpression codigo("^\\s*(\\d{3}):");
    for (const QString& l : linhas)
        if (const auto m = codigo.match(l); m.hasMatch())
            codigos << m.captured(1).toInt();
    ASSERT_GE(codigos.size(), 2) << qPrintable(t);
    EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end())) << qPrintable(t);
    EXPECT_TRUE(codigos.contains(10));
}

// The blank form the build writes next to the binaries has four pages with the section headings.
// It has no CNPJ-shaped number (eight digits, a slash, four digits) and no "X " mark, since it
// carries no company data.
TEST(FormularioEmBrancoPrd, BuiltBesideTheProgramsWithoutCompanyData)
{
    const QString arquivo = pastaBinarios() + QStringLiteral("/Questionario_Vex_Produto_2023.pdf");
    ASSERT_TRUE(QFileInfo::exists(arquivo)) << qPrintable(arquivo);
    const QStringList p = paginasPdf(arquivo);
    ASSERT_EQ(p.size(), 4);
    const QString t = p.join('\f');
    for (const char* s : { "Dados Cadastrais da Empresa", "I - Informações Cadastrais da Unidade Local",
             "04 - Informações de Produtos Produzidos", "Total:", "Observações" })
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(t.contains(QRegularExpression("\\d{8}/\\d{4}"))) << qPrintable(t);
    EXPECT_FALSE(t.contains("X ")) << "nothing is marked";
}
