// The printed questionnaire, read back with pdftotext: values in pt-BR, the
// run-time texts and marks, the page groups of the selection and their order.
#include "FixtureImpressao.h"
#include "support/DiscoCheio.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/company/formulario/ItensEconomicos.h"
#include "report/common/Impressao.h"
#include "report/company/ImpressaoQuestionario.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace vextest;
using namespace vex::rpt;

namespace
{

// Fixture for the questionnaire print tests, adding a print helper and a page finder to
// FixtureImpressao.
class ImpressaoQuestionario : public FixtureImpressao
{
protected:
    // Prints the selection for raiz and returns the PDF's pages.
    QStringList imprime(const SelecaoQuestionario& sel, const QString& raiz = kRaizImpressao)
    {
        // The plan gets a company only when raiz is non-empty. With an empty raiz it plans a blank
        // form, so stored values are not printed (see the blank-form test).
        const auto plano = PlanejaQuestionario(sel, !raiz.isEmpty(), UnidadesDaLista(m_db, raiz));
        // Builds the report objects for the year 2023. Ponteiros(rels) below only borrows them, so
        // rels must outlive GravaPdf.
        const auto rels
            = MontaQuestionario(m_db, raiz, QStringLiteral("2023"), plano, QStringLiteral("Vexoria 2023"));
        // Collects whatever GravaPdf reports, so nothing is shown during the test.
        vex::InteracaoGravada ui;
        const QString pdf = arquivo(QStringLiteral("q.pdf"));
        // EXPECT rather than ASSERT, because the helper returns a value. On a failed write the
        // pages are still read and the caller's checks fail.
        EXPECT_TRUE(GravaPdf(pdf, Ponteiros(rels), ui));
        return paginasPdf(pdf);
    }

    // The first page holding texto; for "UL 0002-63" the unit page of that unit.
    static int pagina(const QStringList& paginas, const QString& texto)
    {
        // Texts such as "UL 0002-63" are matched as "0002-63" on a page that also holds "PARTE
        // III". This keeps a mention of the code on another page from counting as the unit page.
        const bool unidade = texto.startsWith(QLatin1String("UL "));
        for (int i = 0; i < paginas.size(); ++i) {
            const QString& p = paginas.at(i);
            if (unidade ? p.contains(QLatin1String("PARTE III")) && p.contains(texto.mid(3))
                        : p.contains(texto))
                return i;
        }
        // Not found gives -1. QStringList::value(-1) then yields an empty string, so later checks
        // fail instead of crashing.
        return -1;
    }
};

// The line of a page that holds texto.
QString linhaCom(const QString& pagina, const QString& texto)
{
    // pdftotext output is split on '\n'. The first line containing texto wins.
    for (const QString& l : pagina.split(QLatin1Char('\n')))
        if (l.contains(texto))
            return l;
    // Empty when no line matches, and marcado() of an empty line is false.
    return {};
}

// True when an "X" and whitespace come right before the legend, e.g. "X  Sim". The legend is
// escaped, so it is matched literally, including trailing spaces such as "A ".
bool marcado(const QString& linha, const QString& legenda)
{
    return QRegularExpression(QStringLiteral("X\\s+") + QRegularExpression::escape(legenda))
        .match(linha)
        .hasMatch();
}

// A fully filled company with two units and one justification, printed with the default
// (everything) selection.
TEST_F(ImpressaoQuestionario, FilledFormShowsValuesMarksAndRunTimeTexts)
{
    // v0040, v0042, v0046 and v0045, v0041, v0049 feed the two C2 cost lines checked below. v0105,
    // v0098, v0237 and v237b/v237d set the chapter G marks.
    sql(QStringLiteral(
        "update infempc set v0014 = 1234567, v0040 = 100, v0042 = 50, v0046 = 200, v0045 = 10, "
        "v0041 = 5, v0049 = 1, v0105 = 'T', v0098 = 'T', v0237 = '1', v237b = 1, v237d = 1, "
        "cnae = '1011', dvcnae = '2' where empresa = :e"));
    sql(QStringLiteral("update infregc set v0165 = 98765, obsgeral = 'OBSERVACAO GERAL' where empresa = :e"));
    sql(QStringLiteral(
        "update infcadc set raizlig2 = '44555666', suflig2 = '0001', dvlig2 = '07' where empresa = :e"));
    // A justification row for the year 2023, so the company justification page is printed.
    sql(QStringLiteral("insert into infjust (anopesq, empresa, coderro, justerro) values ('2023', :e, '024', "
                       "'MOTIVO DA EMPRESA')"));
    unidade(QStringLiteral("0003"), QStringLiteral("44"),
        QStringLiteral(
            "v0194 = 2500000, outrassit = '2', raizligul = '77888999', sufligul = '0002', dvligul = '10'"));
    // Unit 0002 is created after 0003 yet must print first.
    unidade(QStringLiteral("0002"), QStringLiteral("63"), QStringLiteral("v0194 = 17"));

    const QStringList p = imprime(SelecaoQuestionario {});
    ASSERT_FALSE(p.isEmpty());
    // Print order: cadastral, A-B, C, C5-E1, E2-G, H, observations, justifications, units, unit
    // justifications.
    const QStringList ordem { QStringLiteral("PARTE I - INFORMAÇÕES CADASTRAIS"),
        QStringLiteral("B1 - Receita Líquida"), QStringLiteral("C2 - Compras e Estoques"),
        QStringLiteral("D - Resultado do Exercício"), QStringLiteral("G - Locais de Atuação"),
        QStringLiteral("H - Dados Regionalizados"), QStringLiteral("OBSERVACAO GERAL"),
        QStringLiteral("MOTIVO DA EMPRESA"), QStringLiteral("UL 0002-63"), QStringLiteral("UL 0003-44") };
    // Starting at -1 means the first text must be found (index 0 or more). Any missing text gives
    // -1 and fails EXPECT_GT.
    int anterior = -1;
    for (const QString& t : ordem) {
        const int i = pagina(p, t);
        // Strictly greater, so each group begins on a later page than the one before it.
        EXPECT_GT(i, anterior) << qPrintable(t);
        anterior = i;
    }
    // Unit pages in list order (by ulalt), then their justification pages.
    EXPECT_GT(pagina(p, QStringLiteral("Justificativas da UL 0003")),
        pagina(p, QStringLiteral("Justificativas da UL 0002")));
    // Justification pages come only after the last unit page.
    EXPECT_GT(
        pagina(p, QStringLiteral("Justificativas da UL 0002")), pagina(p, QStringLiteral("UL 0003-44")));

    // pt-BR grouping: 1234567 prints as "1.234.567". Pages are joined so the value may sit on any
    // page.
    EXPECT_TRUE(p.join(' ').contains(QStringLiteral("1.234.567")));
    EXPECT_TRUE(p.join(' ').contains(QStringLiteral("2.500.000")));
    EXPECT_TRUE(p.join(' ').contains(QStringLiteral("98.765")));
    const QString pc = p.value(pagina(p, QStringLiteral("C2 - Compras")));
    // Run-time texts: the previous year (2022) and the survey year (2023) are placed into the
    // captions.
    EXPECT_TRUE(pc.contains(QStringLiteral("Estoques em 31/12/2022")));
    EXPECT_TRUE(pc.contains(QStringLiteral("Estoques em 31/12/2023")));
    // Consumption 100 + 50 - 200 is not positive: blank; resale 10 + 5 - 1 = 14.
    EXPECT_TRUE(linhaCom(pc, QStringLiteral("Consumo de matérias-primas"))
                    .trimmed()
                    .endsWith(QStringLiteral("- 046)")));
    EXPECT_TRUE(
        linhaCom(pc, QStringLiteral("Custo das mercadorias")).trimmed().endsWith(QStringLiteral("14")));

    const QString pg = p.value(pagina(p, QStringLiteral("G - Locais")));
    // 'T' in v0105 and v0098 marks "Sim".
    EXPECT_TRUE(marcado(linhaCom(pg, QStringLiteral("105 -")), QStringLiteral("Sim")));
    EXPECT_TRUE(marcado(linhaCom(pg, QStringLiteral("098 -")), QStringLiteral("Sim")));
    // v0237 = '1' marks "Sim" and leaves "Não" unmarked.
    EXPECT_TRUE(marcado(linhaCom(pg, QStringLiteral("237 - A empresa")), QStringLiteral("Sim")));
    EXPECT_FALSE(marcado(linhaCom(pg, QStringLiteral("237 - A empresa")), QStringLiteral("Não")));
    // v237b and v237d set to 1 mark B and D; A stays unmarked. The trailing space keeps the legend
    // from matching inside longer words.
    const QString tipos = linhaCom(pg, QStringLiteral("237 - Tipos"));
    EXPECT_FALSE(marcado(tipos, QStringLiteral("A ")));
    EXPECT_TRUE(marcado(tipos, QStringLiteral("B ")));
    EXPECT_TRUE(marcado(tipos, QStringLiteral("D ")));
    EXPECT_TRUE(pg.contains(QStringLiteral("saldo em 31/12/2023")));
    // CNAE and its check digit are joined with a hyphen: '1011' and '2' give "1011-2".
    EXPECT_TRUE(pg.contains(QStringLiteral("1011-2")));

    // Links: only the one filled, as "raiz/sufixo-dv"; the unit's with "-" too.
    const QString p1 = p.value(0);
    EXPECT_TRUE(p1.contains(QStringLiteral("44555666/0001-07")));
    // No empty link is rendered as "/-" on the cadastral page.
    EXPECT_FALSE(p1.contains(QStringLiteral("/-")));
    const QString u3 = p.value(pagina(p, QStringLiteral("UL 0003-44")));
    EXPECT_TRUE(u3.contains(QStringLiteral("77888999/0002-10")));
    // outrassit = '2' marks the option whose legend starts with "2 -".
    EXPECT_TRUE(marcado(linhaCom(u3, QStringLiteral("Outras situações")), QStringLiteral("2 -")));
    EXPECT_TRUE(u3.contains(QStringLiteral("Pessoal Ocupado Total em 31/12/2023")));
    EXPECT_TRUE(u3.contains(QStringLiteral("elaboração em 31/12/2022")));
    EXPECT_TRUE(p.value(pagina(p, QStringLiteral("H - Dados")))
                    .contains(QStringLiteral("TOTAL DO PESSOAL OCUPADO EM 31/12/2023")));
}

// The same one-page chapter B print for 'T', 'F' and NULL in v0013.
TEST_F(ImpressaoQuestionario, V0013MarksSimNaoOrNeither)
{
    const struct {
        const char* valor;
        bool sim, nao;
    } casos[] = { { "T", true, false }, { "F", false, true }, { nullptr, false, false } };
    SelecaoQuestionario sel;
    // Only chapter B and no unit pages, which is why exactly one page is asserted.
    sel.todos = false;
    sel.imprimirUls = false;
    sel.marcados = { Capitulo::B };
    for (const auto& c : casos) {
        // A null case binds an invalid QVariant, so the column is set to SQL NULL.
        sql(QStringLiteral("update infempc set v0013 = :v where empresa = :e"),
            { { "v", c.valor ? QVariant(QString::fromLatin1(c.valor)) : QVariant() } });
        const QStringList p = imprime(sel);
        ASSERT_EQ(p.size(), 1);
        const QString l = linhaCom(p.first(), QStringLiteral("013 -"));
        EXPECT_EQ(marcado(l, QStringLiteral("Sim")), c.sim)
            << (c.valor ? c.valor : "null") << ": " << qPrintable(l);
        EXPECT_EQ(marcado(l, QStringLiteral("Não")), c.nao) << (c.valor ? c.valor : "null");
    }
}

// Values are stored but the root is empty, so the blank form must show none of them.
TEST_F(ImpressaoQuestionario, BlankFormHasNoValuesOneUnitPageAndNoJustifications)
{
    sql(QStringLiteral("update infempc set v0014 = 1234567, v0013 = 'T' where empresa = :e"));
    const QStringList p = imprime(SelecaoQuestionario {}, QString());
    ASSERT_FALSE(p.isEmpty());
    const QString tudo = p.join('\f');
    EXPECT_FALSE(tudo.contains(QStringLiteral("1.234.567")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("INDUSTRIA DE TESTE")));
    EXPECT_FALSE(tudo.contains(QStringLiteral("Justificativas")));
    // The blank form holds a single unit page (group III appears once).
    EXPECT_EQ(tudo.count(QStringLiteral("PARTE III")), 1);
    // Even with v0013 = 'T' stored, the blank form leaves "Sim" unmarked.
    EXPECT_FALSE(marcado(linhaCom(p.value(pagina(p, QStringLiteral("013 -"))), QStringLiteral("013 -")),
        QStringLiteral("Sim")));
}

TEST_F(ImpressaoQuestionario, SelectionPicksPageGroups)
{
    unidade(QStringLiteral("0002"), QStringLiteral("63"));
    unidade(QStringLiteral("0003"), QStringLiteral("44"));
    const QStringList lista = UnidadesDaLista(m_db, kRaizImpressao);
    ASSERT_EQ(lista, QStringList({ "0002", "0003" }));

    SelecaoQuestionario so;
    so.todos = false;
    so.imprimirUls = false;
    so.marcados = { Capitulo::Complementares };
    // With only Complementares ticked, the plan keeps just the cadastral group, and the print is
    // one page.
    auto plano = PlanejaQuestionario(so, true, lista);
    EXPECT_TRUE(plano.cadastral);
    EXPECT_FALSE(plano.ab || plano.c || plano.c5e1 || plano.e2g || plano.h || plano.obs || plano.just);
    EXPECT_FALSE(plano.paginasUl || plano.justUl);
    EXPECT_EQ(imprime(so).size(), 1);

    // A single-unit company: group III and H cannot be chosen.
    SelecaoQuestionario unica;
    unica.marcados = { Capitulo::H, Capitulo::UlK };
    // AplicaUnidadeUnica drops H and the unit group even when they are ticked. The default
    // selection still plans cadastral, A-B, observations and justifications.
    AplicaUnidadeUnica(unica);
    plano = PlanejaQuestionario(unica, true, lista);
    EXPECT_FALSE(plano.h);
    EXPECT_FALSE(plano.paginasUl || plano.justUl);
    EXPECT_TRUE(plano.cadastral && plano.ab && plano.obs && plano.just);

    // Ticked units only, in list order; none ticked: all of them.
    SelecaoQuestionario uls;
    uls.todos = false;
    uls.imprimirUls = false;
    uls.marcados = { Capitulo::UlK };
    uls.ulsMarcadas = { "0003" };
    // Only the ticked unit "0003" is planned. With imprimirUls false, unit justifications stay
    // off.
    plano = PlanejaQuestionario(uls, true, lista);
    EXPECT_EQ(plano.unidades, QStringList({ "0003" }));
    EXPECT_TRUE(plano.paginasUl);
    EXPECT_FALSE(plano.justUl);
    uls.ulsMarcadas.clear();
    // An empty ticked list means every unit of the list, in list order.
    EXPECT_EQ(PlanejaQuestionario(uls, true, lista).unidades, lista);
    // Without a company and with an empty list, one empty unit code is planned, giving the blank
    // form its single unit page.
    EXPECT_EQ(PlanejaQuestionario(uls, false, {}).unidades, QStringList({ QString() }));
}

TEST_F(ImpressaoQuestionario, FailedWriteShowsTheBaseMessageAndKeepsTheFile)
{
    // The target already holds "antigo", so the test can show that a failed write leaves it
    // untouched.
    const QString alvo = arquivo(QStringLiteral("q.pdf"));
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    const auto rels = MontaQuestionario(m_db, kRaizImpressao, QStringLiteral("2023"),
        PlanejaQuestionario(SelecaoQuestionario {}, true, {}), QStringLiteral("Vexoria 2023"));
    vex::InteracaoGravada ui;
    bool ok = true;
    {
        // Files may not grow past 4096 bytes inside this block. The limit is lifted at the block's
        // end, before the old file is read back.
        DiscoCheio cheio(4096);
        ASSERT_TRUE(cheio.ok());
        ok = GravaPdf(alvo, Ponteiros(rels), ui);
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(ui.mensagens().size(), 1);
    // The message is title, '|' and the base error text with an empty detail. startsWith allows
    // text that follows.
    EXPECT_TRUE(
        ui.mensagens().first().startsWith(TituloErroImpressao() + '|' + MensagemErroImpressao(QString())))
        << qPrintable(ui.mensagens().first());
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("antigo"));
    // Only q.pdf remains in the output folder, so no temporary file is left behind.
    EXPECT_EQ(QDir(m_saida.path()).entryList(QDir::Files), QStringList({ "q.pdf" })) << "temporary file left";
}

// The printed items carry the captions of the chapter screens' control
// tables: a list item, a grid cell (its row and column) and the year put in.
TEST_F(ImpressaoQuestionario, ItemCaptionsComeFromTheScreensTables)
{
    const QString ano = QStringLiteral("2023");
    EXPECT_EQ(vex::RotuloItemEconomico(QStringLiteral("V0014"), ano),
        QStringLiteral("Venda de produtos e serviços industriais"));
    EXPECT_EQ(vex::RotuloItemEconomico(QStringLiteral("V0002"), ano),
        QStringLiteral("Não ligado à produção industrial - Em 31/12/2023"));
    // V0043's caption takes the year before ano: 2023 gives "31/12/2022".
    EXPECT_EQ(vex::RotuloItemEconomico(QStringLiteral("V0043"), ano),
        QStringLiteral("Produtos acabados - Estoque em 31/12/2022"));
    // A unit item has no company caption and yields an empty string.
    EXPECT_EQ(vex::RotuloItemEconomico(QStringLiteral("V0194"), ano), QString()) << "a unit item";

    sql(QStringLiteral("update infempc set v0014 = 1234567, v0047 = 4321 where empresa = :e"));
    SelecaoQuestionario sel;
    sel.todos = false;
    sel.imprimirUls = false;
    sel.marcados = { Capitulo::B1, Capitulo::C2 };
    // Pages are joined with '\f' so one search covers both chapters.
    const QString texto = imprime(sel).join(QLatin1Char('\f'));
    const QString venda = linhaCom(texto, QStringLiteral("Venda de produtos e serviços industriais"));
    // The caption's line also carries the item number 014 and the formatted value.
    EXPECT_TRUE(venda.contains(QStringLiteral("014")) && venda.contains(QStringLiteral("1.234.567")))
        << qPrintable(venda);
    EXPECT_TRUE(linhaCom(texto, QStringLiteral("Produtos acabados - Estoque em 31/12/2023"))
                    .contains(QStringLiteral("4.321")));
}

} // namespace
