// The receipt, the unit list and the error list, read back with pdftotext.
#include "FixtureImpressao.h"

#include "core/common/base/InteracaoGravada.h"
#include "report/common/Impressao.h"
#include "report/company/ImpressaoQuestionario.h"
#include "report/company/TrptRecibo.h"

#include <QRegularExpression>

using namespace vextest;
using namespace vex::rpt;

namespace
{

// Fixture for the receipt, unit-list and error-list prints.
class ImpressaoRecibo : public FixtureImpressao
{
protected:
    // Takes ownership of the reports. Ponteiros passes raw pointers, which stay valid until this
    // function returns.
    QStringList imprime(std::vector<std::unique_ptr<Trpt00>> rels)
    {
        vex::InteracaoGravada ui;
        const QString pdf = arquivo(QStringLiteral("r.pdf"));
        EXPECT_TRUE(GravaPdf(pdf, Ponteiros(rels), ui));
        return paginasPdf(pdf);
    }
};

TEST_F(ImpressaoRecibo, ReceiptWithoutLinksShowsSlashDashThreeTimes)
{
    std::vector<std::unique_ptr<Trpt00>> rels;
    // CriaRecibo can return null (see the unknown-company test), hence the ASSERT before printing.
    rels.push_back(CriaRecibo(m_db, kRaizImpressao, QStringLiteral("Vexoria 2023")));
    ASSERT_TRUE(rels.front());
    const QStringList p = imprime(std::move(rels));
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p.first().contains(QStringLiteral("RECIBO DE DEVOLUÇÃO EM DISQUETE")));
    EXPECT_TRUE(p.first().contains(QStringLiteral("INDUSTRIA DE TESTE LTDA")));
    EXPECT_TRUE(p.first().contains(QStringLiteral("11222333/0001-81")));
    // The sample company has no links, and each of the three empty links prints as "/-".
    EXPECT_EQ(p.first().count(QStringLiteral("/-")), 3);
}

TEST_F(ImpressaoRecibo, UnitListCountsAndListsUnitsInOrder)
{
    // Units are created out of order (0005, 0002, 0003) to show that the list sorts them.
    unidade(QStringLiteral("0005"), QStringLiteral("11"));
    unidade(QStringLiteral("0002"), QStringLiteral("63"));
    unidade(QStringLiteral("0003"), QStringLiteral("44"));
    std::vector<std::unique_ptr<Trpt00>> rels;
    rels.push_back(CriaListaUnidades(m_db, kRaizImpressao, QStringLiteral("Vexoria 2023")));
    ASSERT_TRUE(rels.front());
    const QString p = imprime(std::move(rels)).join('\f');
    EXPECT_TRUE(p.contains(QStringLiteral("UL'S PRODUTIVAS")));
    // The count follows the caption after any whitespace: three units.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("QTDE\\. UL'S:\\s+3")).match(p).hasMatch())
        << qPrintable(p);
    const qsizetype a = p.indexOf(QStringLiteral("0002-63")), b = p.indexOf(QStringLiteral("0003-44")),
                    c = p.indexOf(QStringLiteral("0005-11"));
    // a > 0 also proves that 0002-63 was found, since indexOf returns -1 otherwise.
    EXPECT_TRUE(a > 0 && a < b && b < c);
}

TEST_F(ImpressaoRecibo, SimpleRunPrintsNothingForAnUnknownCompany)
{
    // Each builder returns null when there is nothing to print: an unknown company, or a company
    // without units.
    EXPECT_FALSE(CriaRecibo(m_db, QStringLiteral("99999999"), {}));
    EXPECT_FALSE(CriaListaUnidades(m_db, kRaizImpressao, {})) << "a company without units";
    EXPECT_FALSE(CriaListaErros(m_db, QStringLiteral("99999999"), {}, {}));
}

TEST_F(ImpressaoRecibo, ErrorListPrintsCaptionsInOrderOrTheHeadingOnly)
{
    // Captions are given out of code order (024 before 003) and must print in the order given, not
    // sorted.
    const QStringList legendas { QStringLiteral("Erro 024 - Segundo"),
        QStringLiteral("Erro 003 - Primeiro") };
    std::vector<std::unique_ptr<Trpt00>> rels;
    rels.push_back(CriaListaErros(m_db, kRaizImpressao, legendas, {}));
    QString p = imprime(std::move(rels)).join('\f');
    EXPECT_TRUE(p.contains(QStringLiteral("RELATÓRIO DE ERROS")));
    EXPECT_TRUE(p.contains(QStringLiteral("11222333/0001-81")));
    EXPECT_LT(p.indexOf(legendas[0]), p.indexOf(legendas[1]));
    // The captions come after the "Descrição dos Erros" heading.
    EXPECT_GT(p.indexOf(legendas[0]), p.indexOf(QStringLiteral("Descrição dos Erros")));

    rels.clear();
    // An empty caption list still prints the report with its heading only.
    rels.push_back(CriaListaErros(m_db, kRaizImpressao, {}, {}));
    p = imprime(std::move(rels)).join('\f');
    EXPECT_TRUE(p.contains(QStringLiteral("Descrição dos Erros")));
    EXPECT_FALSE(p.contains(QStringLiteral("Erro ")));
}

} // namespace
