// The local-unit summary: its grid, labels, clipboard text and spreadsheet
// (read back from the .xlsx: the sheet's XML and its shared strings).
#include "FixtureImpressao.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/company/ResumoUl.h"
#include "report/common/Impressao.h"
#include "report/company/TrptResumoUl.h"

#include <QMap>
#include <QRegularExpression>
#include <zip.h>

using namespace vextest;

namespace
{

// Fixture with two units and chapter H and company totals, shared by the summary tests.
class Resumo : public FixtureImpressao
{
protected:
    void SetUp() override
    {
        FixtureImpressao::SetUp();
        // Unit 0002 has its state and CNAE in the questionnaire.
        unidade(QStringLiteral("0002"), QStringLiteral("63"),
            QStringLiteral(
                "v0194 = 10, v0195 = 1000.5, v0197 = 300, sglufulalt = 'MG', cnae = '1011', dvcnae = '2'"));
        // Unit 0003 has neither. Its register row below supplies them, which the grid shows as
        // "SP" and "2233-4".
        unidade(QStringLiteral("0003"), QStringLiteral("44"),
            QStringLiteral("v0194 = 5, v0195 = 200, v0197 = 700"));
        sql(QStringLiteral(
            "update t_cadul set uful = '35', cnae = '22334' where empresa = :e and ul = '0003'"));
        // Chapter H: four auxiliary units, 7 + 3 people, 500 + 250 in salaries.
        sql(QStringLiteral(
            "update infregc set v0107 = 3, v0155 = 1, v0114 = 7, v0180 = 3, v0121 = 500, v0187 = 250 "
            "where empresa = :e"));
        // Company row inputs: 20 people and 900 in column 8. v0015 and v0016 are zero; a non-zero
        // v0015 turns columns 8 and 9 into dashes.
        sql(QStringLiteral("update infempc set v0004 = 20, v0014 = 600, v0015 = 0, v0016 = 0, v0020 = 900 "
                           "where empresa = :e"));
    }

    // Computes the summary for the sample company and the year 2023.
    vex::ResumoUl resumo() { return vex::CalculaResumoUl(m_db, kRaizImpressao, QStringLiteral("2023")); }

    // Index of the first row whose first cell equals primeira, or -1.
    static int linha(const vex::ResumoUl& r, const QString& primeira)
    {
        for (int i = 0; i < r.linhas.size(); ++i)
            if (r.linhas.at(i).value(0).toString() == primeira)
                return i;
        return -1;
    }
};

TEST_F(Resumo, GridHasUnitTotalsAndCompanyRows)
{
    const vex::ResumoUl r = resumo();
    // Four data rows: two units, the unit total and the company row.
    ASSERT_EQ(r.linhasDados(), 4);
    // 6 = two unit rows plus four auxiliary units from chapter H (3 + 1). Without unit rows it
    // becomes 4.
    EXPECT_EQ(r.rotuloTotalUls(), QStringLiteral("TOTAL DE UL´s: 6"));
    EXPECT_EQ(r.rotuloPessoalH(), QStringLiteral("TOTAL CAP. H (Pessoal Ocupado): 10"));
    EXPECT_EQ(r.rotuloSalariosH(), QStringLiteral("TOTAL CAP. H (Salários): 750"));
    // Data rows start at index 3, after the heading rows.
    EXPECT_EQ(r.textoCelula(3, 0), QStringLiteral("0002-63"));
    EXPECT_EQ(r.textoCelula(3, 1), QStringLiteral("MG"));
    EXPECT_EQ(r.textoCelula(3, 4), QStringLiteral("1011-2"));
    // No state or CNAE in the questionnaire: the register's.
    EXPECT_EQ(r.textoCelula(4, 1), QStringLiteral("SP"));
    EXPECT_EQ(r.textoCelula(4, 4), QStringLiteral("2233-4"));
    const int t = linha(r, QStringLiteral("TOTAL UL's"));
    ASSERT_EQ(t, 5);
    // Column 5 sums the units' people and chapter H: 10 + 5 + 10 = 25.
    EXPECT_EQ(r.textoCelula(t, 5), QStringLiteral("25")); // 10 + 5 + chapter H 10
    EXPECT_EQ(r.textoCelula(t, 6), QStringLiteral("1.950,50")); // 1000.5 + 200 + 750
    // Column 8 of the total sums v0197 over the units: 300 + 700 = 1000, printed "1.000,00".
    EXPECT_EQ(r.textoCelula(t, 8), QStringLiteral("1.000,00"));
    const int e = linha(r, QStringLiteral("EMPRESA"));
    ASSERT_EQ(e, 6);
    EXPECT_EQ(r.textoCelula(e, 5), QStringLiteral("20"));
    EXPECT_EQ(r.textoCelula(e, 8), QStringLiteral("900,00"));
    EXPECT_EQ(r.textoCelula(e, 9), QStringLiteral("0,00"));
}

TEST_F(Resumo, RegisterStateIsNotTakenForANewUnit)
{
    // For a unit marked new, the register state is not used, so the cell stays empty.
    sql(QStringLiteral("update t_cadul set ulnovanova = '1' where empresa = :e and ul = '0003'"));
    EXPECT_EQ(resumo().textoCelula(4, 1), QString());
}

TEST_F(Resumo, NonIndustrialRevenueShowsDashes)
{
    sql(QStringLiteral("update infempc set v0015 = 50 where empresa = :e"));
    const vex::ResumoUl r = resumo();
    const int e = linha(r, QStringLiteral("EMPRESA"));
    EXPECT_EQ(r.textoCelula(e, 8), QStringLiteral("-"));
    EXPECT_EQ(r.textoCelula(e, 9), QStringLiteral("-"));
}

TEST_F(Resumo, ChapterHCountsWithoutUnitRows)
{
    // With the unit rows gone, only chapter H's four units and 7 + 3 people remain in the totals.
    sql(QStringLiteral("delete from inful where empresa = :e"));
    const vex::ResumoUl r = resumo();
    EXPECT_EQ(r.rotuloTotalUls(), QStringLiteral("TOTAL DE UL´s: 4"));
    EXPECT_EQ(r.textoCelula(linha(r, QStringLiteral("TOTAL UL's")), 5), QStringLiteral("10"));
}

TEST_F(Resumo, ClipboardTextHasTheHeadingAndEveryRow)
{
    const vex::ResumoUl r = resumo();
    // A fixed time makes the heading line exact.
    const QStringList l
        = vex::TextoResumoUl(r, QStringLiteral("Resumo"), QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7)))
              .split('\n');
    EXPECT_EQ(l.value(0), QString(62, '-'));
    EXPECT_EQ(l.value(1), QStringLiteral("2023"));
    EXPECT_EQ(l.value(3), QStringLiteral("Resumo - 05/03/2024 09:08:07"));
    EXPECT_EQ(l.value(5), QString());
    EXPECT_EQ(l.value(6).split('\t').size(), vex::kColunasResumoUl);
    EXPECT_TRUE(l.value(6 + 3).startsWith(QStringLiteral("0002-63\tMG\t")));
}

// The cells of the first sheet of an .xlsx, by reference ("A1"), as text
// (shared strings resolved) or the number as written.
QMap<QString, QString> celulasXlsx(const QString& arquivo)
{
    // Cells by reference. Empty if the archive cannot be opened.
    QMap<QString, QString> r;
    int erro = 0;
    // encodeName gives the local file-system form of the path.
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return r;
    // Reads a whole archive entry, or nothing when the entry is absent, using the size from
    // zip_stat.
    auto le = [&](const char* nome) {
        QByteArray b;
        zip_stat_t st;
        if (zip_stat(z, nome, 0, &st) != 0)
            return b;
        zip_file_t* f = zip_fopen(z, nome, 0);
        b.resize(qsizetype(st.size));
        zip_fread(f, b.data(), st.size);
        zip_fclose(f);
        return b;
    };
    // Both entries are read before zip_close, since le uses the open archive.
    const QString compartilhadas = QString::fromUtf8(le("xl/sharedStrings.xml"));
    const QString folha = QString::fromUtf8(le("xl/worksheets/sheet1.xml"));
    zip_close(z);
    QStringList textos;
    // Shared strings are indexed by their position. Only plain <si><t> items are captured, and
    // only &apos; is unescaped, so labels such as "UL's" compare as text.
    static const QRegularExpression si(QStringLiteral("<si><t[^>]*>(.*?)</t></si>"));
    for (auto it = si.globalMatch(compartilhadas); it.hasNext();)
        textos << it.next().captured(1).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // Captures the reference, the cell attributes and the <v> value. t="s" marks a shared-string
    // index, e.g. <v>0</v> gives textos[0].
    static const QRegularExpression c(QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"([^>]*)><v>([^<]*)</v></c>"));
    for (auto it = c.globalMatch(folha); it.hasNext();) {
        const auto m = it.next();
        r.insert(m.captured(1),
            m.captured(2).contains(QStringLiteral("t=\"s\"")) ? textos.value(m.captured(3).toInt())
                                                              : m.captured(3));
    }
    return r;
}

TEST_F(Resumo, SpreadsheetHoldsTheCellsAtTheirPlaces)
{
    const vex::ResumoUl r = resumo();
    const QString alvo = arquivo(QStringLiteral("resumo.xlsx"));
    vex::InteracaoGravada ui;
    ASSERT_TRUE(vex::rpt::GravaXlsxResumoUl(alvo, r, ui));
    const auto c = celulasXlsx(alvo);
    EXPECT_EQ(c.value("A1"), QStringLiteral("RESUMO ECONÔMICO DAS UNIDADES LOCAIS"));
    EXPECT_EQ(c.value("A3"), QStringLiteral("Empresa: 11222333"));
    EXPECT_EQ(c.value("A4"), QStringLiteral("Razão Social: INDUSTRIA DE TESTE LTDA"));
    // The spreadsheet label spells "UL's" with an apostrophe, unlike the grid's "UL´s".
    EXPECT_EQ(c.value("A5"), QStringLiteral("TOTAL DE UL's: 6"));
    EXPECT_EQ(c.value("A6"), QStringLiteral("TOTAL CAP. H (Pessoal Ocupado): 10"));
    EXPECT_EQ(c.value("A8"), QStringLiteral("Sufixo-Dv"));
    EXPECT_EQ(c.value("F10"), QStringLiteral("(K194)"));
    EXPECT_EQ(c.value("A11"), QStringLiteral("0002-63"));
    // Numbers are written raw ("1000.5"), not in the pt-BR form shown in the grid.
    EXPECT_EQ(c.value("G11"), QStringLiteral("1000.5")); // a numeric cell
    EXPECT_EQ(c.value("A13"), QStringLiteral("TOTAL UL's"));
    EXPECT_EQ(c.value("F13"), QStringLiteral("25"));
    EXPECT_EQ(c.value("A14"), QStringLiteral("EMPRESA"));
    // Hidden files are listed too, so a leftover temporary file of either kind would show up.
    EXPECT_EQ(QDir(m_saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "resumo.xlsx" }));
}

// The print spans pages (" de N" on each) and holds one detail line per grid
// data row, in grid order, each unit once.
TEST_F(Resumo, PrintedDetailLinesAreTheGridDataRows)
{
    // Adds 100 units, 0010 to 0109 (e.g. 10 → "0010"), enough to force more than one page.
    for (int u = 10; u < 110; ++u)
        unidade(QStringLiteral("%1").arg(u, 4, 10, QLatin1Char('0')), QStringLiteral("00"),
            QStringLiteral("v0194 = %1").arg(u));
    const vex::ResumoUl r = resumo();
    // 104 = 2 fixture units + 100 added + total + company.
    ASSERT_EQ(r.linhasDados(), 104);
    const auto rel = vex::rpt::CriaResumoUl(r, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    vex::InteracaoGravada ui;
    const QString pdf = arquivo(QStringLiteral("resumo.pdf"));
    ASSERT_TRUE(vex::rpt::GravaPdf(pdf, { rel.get() }, ui));
    const QStringList paginas = paginasPdf(pdf);
    ASSERT_GE(paginas.size(), 2);
    QStringList primeiras;
    for (int p = 0; p < paginas.size(); ++p) {
        // Each page carries "Página: N de M" with M equal to the real page count.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("Página:\\s+%1 de %2").arg(p + 1).arg(paginas.size()))
                        .match(paginas[p])
                        .hasMatch())
            << p;
        // A detail line starts with a unit code such as 0002-63, or with the total or company
        // label.
        static const QRegularExpression detalhe(QStringLiteral("^\\s*(\\d{4}-\\d{2}|TOTAL UL's|EMPRESA)\\s"));
        for (const QString& l : paginas[p].split(QLatin1Char('\n'))) {
            const auto m = detalhe.match(l);
            if (m.hasMatch())
                primeiras << m.captured(1);
        }
    }
    QStringList grade;
    for (int i = vex::kLinhasCabecalhoResumoUl; i < r.linhas.size(); ++i)
        grade << r.textoCelula(i, 0);
    // Equal lists mean grid order across pages, with no row lost and none repeated.
    EXPECT_EQ(primeiras, grade);
}

} // namespace
