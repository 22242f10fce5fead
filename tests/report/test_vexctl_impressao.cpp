// vexctl print and summary end to end: the built program on a data folder.
#include "FixtureImpressao.h"
#include "support/Vexctl.h"

using namespace vextest;

namespace
{

// Fixture that runs the built vexctl against the fixture's data folder.
class VexctlImpressao : public FixtureImpressao
{
protected:
    ExecucaoVexctl roda(const QStringList& args)
    {
        m_db.close(); // the program opens the store itself
        auto r = rodaVexctl(args);
        // Reopened so later sql() calls on m_db keep working.
        m_db.open();
        return r;
    }
};

TEST_F(VexctlImpressao, PrintsTheChosenChaptersAndRefusesBadUsage)
{
    const QString pdf = arquivo(QStringLiteral("q.pdf"));
    // Ticking only Complementares gives one page, matching the in-process selection test.
    auto r = roda({ "print", "--dir", m_pasta.pasta(), kRaizImpressao, "--what", "questionnaire", "--to", pdf,
        "--chapters", "complementares" });
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    const QStringList p = paginasPdf(pdf);
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p.first().contains(QStringLiteral("INDUSTRIA DE TESTE LTDA")));

    // "blank" takes no company root, and no company data may appear.
    r = roda({ "print", "--dir", m_pasta.pasta(), "--what", "blank", "--to", pdf });
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    EXPECT_FALSE(paginasPdf(pdf).join('\f').contains(QStringLiteral("INDUSTRIA DE TESTE")));

    // An unknown --what value and an unknown chapter both exit with code 2.
    EXPECT_EQ(
        roda({ "print", "--dir", m_pasta.pasta(), kRaizImpressao, "--what", "poster", "--to", pdf }).codigo,
        2);
    EXPECT_EQ(roda({ "print", "--dir", m_pasta.pasta(), kRaizImpressao, "--what", "questionnaire", "--to",
                       pdf, "--chapters", "Z9" })
                  .codigo,
        2);
}

TEST_F(VexctlImpressao, ReceiptIsRefusedWhileErrorsRemain)
{
    // Clearing the company name and nresp leaves pending errors for the check to find.
    sql(QStringLiteral("update infcadc set razao = null, nresp = null where empresa = :e"));
    const QString pdf = arquivo(QStringLiteral("r.pdf"));
    const auto r
        = roda({ "print", "--dir", m_pasta.pasta(), kRaizImpressao, "--what", "receipt", "--to", pdf });
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erros.contains(QStringLiteral("Existem pendências para o Cnpj: 11222333")))
        << qPrintable(r.erros);
    // A refused receipt writes no file at all.
    EXPECT_FALSE(QFile::exists(pdf));

    // The error list prints what the check found.
    const QString erros = arquivo(QStringLiteral("e.pdf"));
    const auto e
        = roda({ "print", "--dir", m_pasta.pasta(), kRaizImpressao, "--what", "errors", "--to", erros });
    ASSERT_EQ(e.codigo, 0) << qPrintable(e.erros);
    const QString texto = paginasPdf(erros).join('\f');
    EXPECT_TRUE(texto.contains(QStringLiteral("RELATÓRIO DE ERROS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Erro")));
}

TEST_F(VexctlImpressao, SummaryPrintsTheClipboardTextAndWritesTheSpreadsheet)
{
    unidade(QStringLiteral("0002"), QStringLiteral("63"), QStringLiteral("v0194 = 12"));
    const QString xlsx = arquivo(QStringLiteral("r.xlsx"));
    // The summary writes its clipboard text to standard output and the spreadsheet to --xlsx.
    const auto r = roda({ "summary", "--dir", m_pasta.pasta(), kRaizImpressao, "--xlsx", xlsx });
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    EXPECT_TRUE(r.saida.contains(QStringLiteral("0002-63\t")));
    EXPECT_TRUE(r.saida.contains(QStringLiteral("TOTAL UL's\t")));
    EXPECT_TRUE(QFile::exists(xlsx));
}

} // namespace
