// Copies on a printer: each copy is its own job, set after set. A counting
// destination hands out a fresh PDF per job so every job can be read back.
#include "FixtureImpressao.h"

#include "core/common/base/InteracaoGravada.h"
#include "report/common/Impressao.h"
#include "report/company/ImpressaoQuestionario.h"
#include "report/company/TrptRecibo.h"

#include <QPdfWriter>
#include <memory>

using namespace vextest;
using namespace vex::rpt;

namespace
{

// Every job goes to its own file job<N>.pdf; the text of each is kept.
class DestinoContador : public DestinoImpressao
{
public:
    explicit DestinoContador(QString pasta)
        : m_pasta(std::move(pasta))
    {
    }
    // The file is named from the number of finished jobs (job0.pdf, job1.pdf, …). This relies on
    // each terminaJob running before the next iniciaJob.
    QPagedPaintDevice& iniciaJob() override
    {
        m_arquivo = QStringLiteral("%1/job%2.pdf").arg(m_pasta).arg(jobs.size());
        m_pdf = std::make_unique<QPdfWriter>(m_arquivo);
        return *m_pdf;
    }
    void terminaJob() override
    {
        // Destroying the writer first finishes the PDF, so pdftotext reads a complete file. Pages
        // are rejoined with form feeds so tests can split and count them.
        m_pdf.reset();
        jobs << paginasPdf(m_arquivo).join(QLatin1Char('\f'));
    }

    QStringList jobs;

private:
    QString m_pasta;
    QString m_arquivo;
    std::unique_ptr<QPdfWriter> m_pdf;
};

using ImpressaoCopias = FixtureImpressao;

// Unit 0002 gives the questionnaire more than one unit. The page count of one full set (over five)
// must come back in each of the three jobs, and all jobs must have identical text.
TEST_F(ImpressaoCopias, ThreeCopiesOfTheQuestionnaireAreThreeWholeJobs)
{
    unidade(QStringLiteral("0002"), QStringLiteral("63"));
    const auto plano = PlanejaQuestionario({}, true, UnidadesDaLista(m_db, kRaizImpressao));
    const auto rels = MontaQuestionario(
        m_db, kRaizImpressao, QStringLiteral("2023"), plano, QStringLiteral("Vexoria 2023"));
    const int paginas = ContaPaginas(Ponteiros(rels));
    ASSERT_GT(paginas, 5);

    DestinoContador destino(m_saida.path());
    vex::InteracaoGravada ui;
    ASSERT_TRUE(ImprimeCopias(destino, { Ponteiros(rels) }, 3, ui));
    ASSERT_EQ(destino.jobs.size(), 3);
    for (const QString& job : destino.jobs) {
        // SkipEmptyParts keeps an empty piece from adding to the page count.
        EXPECT_EQ(job.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), paginas);
        EXPECT_EQ(job, destino.jobs.first()) << "every copy is the whole set";
    }
}

// Two sets printed twice give four jobs. The copies of the first set (receipt) come before those
// of the second (unit list), not interleaved.
TEST_F(ImpressaoCopias, TwoReceiptCopiesPrintReceiptsThenUnitLists)
{
    unidade(QStringLiteral("0002"), QStringLiteral("63"));
    const auto recibo = CriaRecibo(m_db, kRaizImpressao, {});
    const auto lista = CriaListaUnidades(m_db, kRaizImpressao, {});
    ASSERT_TRUE(recibo && lista);

    DestinoContador destino(m_saida.path());
    vex::InteracaoGravada ui;
    ASSERT_TRUE(ImprimeCopias(destino, { { recibo.get() }, { lista.get() } }, 2, ui));
    ASSERT_EQ(destino.jobs.size(), 4);
    const QString recebido = QStringLiteral("RECIBO DE DEVOLUÇÃO"), uls = QStringLiteral("UL'S PRODUTIVAS");
    // Expected contents per job in order: true means receipt, false means unit list.
    const bool ordem[4] = { true, true, false, false };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(destino.jobs[i].contains(recebido), ordem[i]) << i;
        EXPECT_EQ(destino.jobs[i].contains(uls), !ordem[i]) << i;
    }
}

} // namespace
