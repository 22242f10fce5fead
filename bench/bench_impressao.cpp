// The filled questionnaire of a company with 1,000 local units (2,000 unit
// pages and the company's) written to PDF, against the same run's baseline:
// a bare QPdfWriter loop drawing the same strings at the same positions in
// the same fonts (recorded from a first run of the reports). Prints pages/s
// and the ratio (target: at most 2). Not a test.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/company/ConstantesVexCom.h"
#include "core/install/Instalacao.h"
#include "report/common/Impressao.h"
#include "report/company/ImpressaoQuestionario.h"

#include "Bancada.h"
#include <QDir>
#include <QElapsedTimer>

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace
{

using bancada::executa;
using bancada::mediana;
using bancada::segundos;

constexpr int kUnidades = 1000;
constexpr int kRodadas = 3;
const QString kEmpresa = QStringLiteral("11222333");

// One company with every chapter filled and kUnidades units with chapter K,
// a register row each and a justification on every tenth.
void preenche(QSqlDatabase& db)
{
    db.transaction();
    QSqlQuery q(db);
    // A failing statement prints its first 60 characters and the fill goes on.
    auto roda = [&q](const QString& sql) {
        if (!q.exec(sql))
            std::fprintf(stderr, "falhou: %s\n", qPrintable(sql.left(60)));
    };
    roda(QStringLiteral(
        "insert into infcadc (anopesq, empresa, sede, dvcnpj, razao, nomlogempalt, numlogempalt, "
        "bairroempalt, nmunempalt, sglufempalt, sitcad, nresp, emailresp) values ('2023', '11222333', "
        "'0001', "
        "'81', 'INDUSTRIA DE TESTE LTDA', 'AVENIDA PAULISTA', '1000', 'BELA VISTA', 'São Paulo', 'SP', '01', "
        "'MARIA DA SILVA', 'maria@teste.com.br')"));
    QStringList campos, valores;
    // Every numeric item of the economic row, from the table's own columns.
    int n = 0;
    // Column 1 of table_info is the column name.
    for (q.exec(QStringLiteral("pragma table_info(infempc)")); q.next();) {
        const QString c = q.value(1).toString();
        // Five-character names of V and a positive number, such as V0001; V0013, V0098 and V0105
        // are left out because the insert gives them letters.
        if (c.size() == 5 && c.startsWith(QLatin1Char('V'), Qt::CaseInsensitive) && c.mid(1).toInt() > 0
            && !QStringList { "V0013", "V0098", "V0105" }.contains(c.toUpper())) {
            campos << c;
            // Distinct values per item: n = 1 gives 235567, n = 2 gives 236567.
            valores << QString::number(1000 * ++n + 234567);
        }
    }
    // Names and values are joined in the same order, so each value lands in its column.
    roda(QStringLiteral("insert into infempc (anopesq, empresa, v0013, v0098, v0105, %1) "
                        "values ('2023', '11222333', 'T', 'F', 'T', %2)")
             .arg(campos.join(QLatin1Char(',')), valores.join(QLatin1Char(','))));
    roda(QStringLiteral("insert into infregc (anopesq, empresa, v0107, v0114, v0121, obsgeral) values "
                        "('2023', '11222333', 2, 15, 45000, 'observações gerais da empresa')"));
    QSqlQuery ul(db), tcad(db), just(db);
    ul.prepare(QStringLiteral(
        "insert into inful (anopesq, empresa, ulalt, dvulalt, nomlogulalt, sglufulalt, nmunulalt, desc_log, "
        "obsul, v0188, v0194, v0195, v0197, v0201, v0202, v0203, v0204) values ('2023', ?, ?, '00', "
        "'RUA DO OUVIDOR', 'RJ', 'Rio de Janeiro', 'Rua', 'observação da unidade', 1, ?, ?, ?, ?, ?, ?, ?)"));
    tcad.prepare(QStringLiteral(
        "insert into t_cadul (empresa, ul, dvul, tipoul, ulnova, cnae) values (?, ?, '00', '1', "
        "'0', '10112')"));
    just.prepare(QStringLiteral("insert into infjustul (anopesq, empresa, coderro, ulalt, justerro) values "
                                "('2023', ?, '150', ?, 'justificativa da unidade')"));
    for (int u = 0; u < kUnidades; ++u) {
        const QString numero = QStringLiteral("%1").arg(u + 2, 4, 10, QLatin1Char('0'));
        // Nine values for the nine ? markers: root, unit, then v0194, v0195, v0197 and v0201 to
        // v0204; u = 0 gives unit "0002", v0194 = 10, v0195 = 123456.78.
        executa(ul,
            { kEmpresa, numero, 10 + u, 123456.78 * (u + 1), 987654 + u, 55555 + u, 4444 + u, 333 + u,
                22 + u });
        executa(tcad, { kEmpresa, numero });
        // u = 0, 10, …, 990: 100 units get a justification.
        if (u % 10 == 0)
            executa(just, { kEmpresa, numero });
    }
    db.commit();
}

// The strings a run draws, where and in which font, page by page.
struct Texto {
    // Page index counted from 0, as MotorGravador::pagina holds it.
    int pagina;
    QPointF ponto;
    QFont fonte;
    QString texto;
};

// Paint engine that draws nothing: each text item is recorded with the current page and the font
// in effect, and every other drawing is dropped.
class MotorGravador : public QPaintEngine
{
public:
    MotorGravador()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The font is kept from the last state change carrying DirtyFont and stamped on each text
    // drawn after it.
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyFont)
            m_fonte = s.font();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath&) override { }
    void drawTextItem(const QPointF& p, const QTextItem& t) override
    {
        textos.push_back({ pagina, p, m_fonte, t.text() });
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Texto> textos;
    // Advanced only by PdfGravador::newPage.
    int pagina = 0;

private:
    QFont m_fonte;
};

// A PDF writer whose painting is only recorded.
class PdfGravador : public QPdfWriter
{
public:
    explicit PdfGravador(const QString& arquivo)
        : QPdfWriter(arquivo)
    {
    }
    // Painting through this writer goes to the recorder; the member is mutable because paintEngine
    // is const.
    QPaintEngine* paintEngine() const override { return &motor; }
    // A new page only moves the recorder's page counter.
    bool newPage() override
    {
        ++motor.pagina;
        return true;
    }
    mutable MotorGravador motor;
};

// The baseline: the recorded strings drawn with a bare QPainter on a PDF.
int desenhaBase(const QString& arquivo, const std::vector<Texto>& textos)
{
    QPdfWriter pdf(arquivo);
    // 300 dpi, the resolution the recording run is given, so recorded points are drawn at the same
    // coordinates.
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p(&pdf);
    int pagina = 0;
    for (const Texto& t : textos) {
        // Texts are in page order; the loop opens pages until it reaches the text's page, so a
        // page with no texts still comes out blank.
        while (pagina < t.pagina) {
            pdf.newPage();
            ++pagina;
        }
        // The font is set only when it differs from the painter's.
        if (p.font() != t.fonte)
            p.setFont(t.fonte);
        p.drawText(t.ponto, t.texto);
    }
    p.end();
    // Page count is the last index plus one; an empty list still gives one page.
    return pagina + 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen only when neither a platform nor a display is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir, saida;
    vex::InteracaoGravada ui;
    if (!bancada::instala(dir.path(), false, ui))
        return 1;
    QSqlDatabase db = vex::abreConexao(vex::arquivoBanco(dir.path()), QStringLiteral("bench"), false);
    preenche(db);

    QElapsedTimer t;
    // Queries and report assembly are timed once, outside the rounds.
    t.start();
    const QStringList lista = vex::rpt::UnidadesDaLista(db, kEmpresa);
    const auto plano = vex::rpt::PlanejaQuestionario({}, true, lista);
    const auto rels = vex::rpt::MontaQuestionario(
        db, kEmpresa, vex::vexcom::AnoPesquisa, plano, QStringLiteral("Vexoria 2023 - Empresa (Completo)"));
    const double consulta = segundos(t);
    const auto ponteiros = vex::rpt::Ponteiros(rels);

    std::vector<Texto> textos;
    {
        // One recording run before the rounds; its texts feed every baseline run.
        PdfGravador gravador(saida.filePath(QStringLiteral("gravado.pdf")));
        gravador.setResolution(300);
        vex::rpt::Desenha(gravador, ponteiros);
        // The texts are moved out before the writer and its engine are destroyed.
        textos = std::move(gravador.motor.textos);
    }

    QList<double> relatorio, base;
    int paginas = 0, paginasBase = 0;
    for (int r = 0; r < kRodadas; ++r) {
        // Each round overwrites the same output file.
        const QString a = saida.filePath(QStringLiteral("questionario.pdf"));
        t.restart();
        if (!vex::rpt::GravaPdf(a, ponteiros, ui)) {
            std::fprintf(stderr, "falhou: %s\n", qPrintable(ui.mensagens().join(QLatin1Char('\n'))));
            return 1;
        }
        relatorio << segundos(t);
        // The page count comes from the reports, not from the written PDF.
        paginas = vex::rpt::ContaPaginas(ponteiros);

        t.restart();
        paginasBase = desenhaBase(saida.filePath(QStringLiteral("base.pdf")), textos);
        base << segundos(t);
    }
    // Medians of the three rounds for each side.
    const double sr = mediana(relatorio), sb = mediana(base);
    std::printf("unidades: %d, páginas: %d (base: %d), textos: %zu\n", kUnidades, paginas, paginasBase,
        textos.size());
    std::printf("consultas e montagem: %.3f s\n", consulta);
    std::printf("relatórios -> PDF: %.3f s (%.0f páginas/s)\n", sr, paginas / sr);
    std::printf("base QPdfWriter:   %.3f s (%.0f páginas/s)\n", sb, paginasBase / sb);
    // Report time over baseline time, so lower is better: 3 s against 1.5 s gives 2.00, the
    // target's limit.
    std::printf("razão: %.2f (meta: <= 2)\n", sr / sb);
    return 0;
}
