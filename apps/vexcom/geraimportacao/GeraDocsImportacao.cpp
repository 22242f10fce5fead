// Builds the documents of the questionnaire import at build time, from the
// HTML sources in docs/importacao and the layout tables of data/reference,
// so the manual and the spreadsheet model cannot drift from the layouts:
//   vex_gera_docs_importacao FONTES LEIAUTES SAIDA
// writes VEX_Completo.pdf (the manual, with every position of both layouts
// and a sample file), "ModelodePreenchimento_VEX-Completo e UL 2023.xlsx"
// (one sheet per record kind, its header row the layout's fields),
// Alteracoes_Leiaute_VEX_Completo_2023.pdf and
// FAQ_Perguntas_Frequentes_VEX_Completo_2023.pdf into SAIDA.
#include "core/install/LeitorCsv.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>
#include <cstdio>
#include <xlsxwriter.h>

namespace
{

// One row of a layout table, kept as text exactly as the CSV holds it. tipo "F" is shown as a
// number, soNumeros "1" marks a digit-only field, and validacao is a check key that
// descricaoValidacao translates.
struct Posicao {
    QString posicao, campo, tipo, tamanho, soNumeros, validacao;
};

// Appends the layout rows to saida and skips record 0 as the header. It fails when the file cannot
// be opened, when the CSV reader reports an error, when there are no records, or when any row has
// other than six fields. Rows read before a bad row are left in saida.
bool leLeiaute(const QString& arquivo, QList<Posicao>& saida)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const vex::csv::Leitura l = vex::csv::le(QString::fromUtf8(f.readAll()));
    if (!l.ok() || l.registros.isEmpty())
        return false;
    for (qsizetype i = 1; i < l.registros.size(); ++i) {
        const QStringList& c = l.registros.at(i).campos;
        if (c.size() != 6)
            return false;
        saida.append({ c.at(0), c.at(1), c.at(2), c.at(3), c.at(4), c.at(5) });
    }
    return true;
}

// What each content check accepts, in the manual's words.
QString descricaoValidacao(const QString& v)
{
    // A function-local static, so the table is built once and shared by every call.
    static const QHash<QString, QString> d {
        { "SUFIXO", "quatro dígitos, diferente de 0000" },
        { "DVCNPJ", "dígitos verificadores do CNPJ (raiz + ordem); se errados, são recalculados" },
        { "SIGLAUF", "sigla de UF (maiúsculas ou minúsculas)" },
        { "MUNICIPIO", "nome do município na UF do mesmo endereço" },
        { "DISTRITO", "Brasília, Goiânia e São Paulo: nome do distrito; demais municípios: livre" },
        { "CEP", "CEP de oito dígitos da UF do mesmo endereço" },
        { "DDD", "DDD da UF do mesmo endereço" },
        { "DDDGERAL", "DDD de qualquer UF" },
        { "LOGRADOURO", "tipo de logradouro da tabela (no DF também as siglas: SQS, SHIS...)" },
        { "FAIXA_0-1", "0 ou 1" },
        { "SITCAD", "01, 03 ou 04" },
        { "DATMES", "vazio ou 01 a 12" },
        { "DATANO", "vazio ou ano até 2023" },
        { "MUDESTR", "00, 01, 02, 03 ou 06" },
        { "OUTFORMLIG", "00, 01, 02 ou 03" },
        { "CNAE", "classe CNAE (quatro dígitos)" },
        { "DVCNAE", "dígito verificador da classe CNAE informada" },
        { "SITCADUL", "1, 2, 3 ou 4" },
        { "OUTRASSIT", "0, 1, 2 ou 3" },
        { "DSCTIPOUL", "1, 2, 3, 4 ou 5" },
        { "IGNORAR", "campo removido do questionário: ignorado" },
    };
    // An unknown key is printed as the key itself, so a new check still appears in the manual,
    // only without an explanation.
    return d.value(v, v);
}

// Builds one HTML table with a header row and one row per position. The title, position and field
// name go in unescaped. Only the check description is HTML-escaped.
QString tabelaHtml(const QString& titulo, const QList<Posicao>& leiaute)
{
    QString h = QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" width=\"100%\">"
                               "<tr><th>Posição</th><th>Campo</th><th>Tipo</th><th>Tamanho</th>"
                               "<th>Só dígitos</th><th>Conteúdo aceito</th></tr>")
                    .arg(titulo);
    // Example: tipo "F", tamanho "" and soNumeros "1" give the cells "Número", an em dash and
    // "sim". Any other tipo prints "Texto", and any other soNumeros leaves its cell empty.
    for (const Posicao& p : leiaute)
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                 .arg(p.posicao, p.campo,
                     p.tipo == QLatin1String("F") ? QStringLiteral("Número") : QStringLiteral("Texto"),
                     p.tamanho.isEmpty() ? QStringLiteral("&mdash;") : p.tamanho,
                     p.soNumeros == QLatin1String("1") ? QStringLiteral("sim") : QString(),
                     p.validacao.isEmpty() ? QString() : descricaoValidacao(p.validacao).toHtmlEscaped());
    return h + QStringLiteral("</table>");
}

// A sample line of each kind: the values every example of the manual uses.
QString exemplo(const QList<Posicao>& leiaute, const QHash<QString, QString>& valores)
{
    // A field missing from valores gets "0" when numeric (tipo F) and stays empty otherwise. Each
    // value is followed by ';', so the fields a, b and an absent text field give "a;b;;".
    QStringList partes;
    for (const Posicao& p : leiaute)
        partes << valores.value(p.campo, p.tipo == QLatin1String("F") ? QStringLiteral("0") : QString());
    return partes.join(QLatin1Char(';')) + QLatin1Char(';');
}

// Sample values for the company record, keyed by layout field name. Both the manual's sample line
// and the spreadsheet read them through the layout, so a key the layout lacks is never printed.
const QHash<QString, QString>& exemploEmpresa()
{
    static const QHash<QString, QString> v { { "TIPOREG", "0" }, { "EMPRESA", "11222333" },
        { "SEDE", "0001" }, { "DVCNPJ", "81" }, { "RAZAO", "Metalúrgica Exemplo Ltda" },
        { "NOMLOGEMPALT", "das Flores" }, { "NUMLOGEMPALT", "100" }, { "BAIRROEMPALT", "BELA VISTA" },
        { "SGLUFEMPALT", "SP" }, { "NMUNEMPALT", "São Paulo" }, { "CEPEMPALT", "01310100" },
        { "DDDEMPALT", "11" }, { "TELEMPALT", "33334444" }, { "UTILINTERNET", "1" }, { "UTILEMAIL", "1" },
        { "NRESP", "Maria Souza" }, { "CARGORESP", "Contadora" }, { "DDDRESP", "11" },
        { "TELRESP", "33334445" }, { "EMAILRESP", "maria@exemplo.com.br" }, { "UCALT", "0001" },
        { "DVUCALT", "81" }, { "NOMLOGUCALT", "das Flores" }, { "NUMLOGUCALT", "100" },
        { "BAIRROUCALT", "BELA VISTA" }, { "SGLUFUCALT", "SP" }, { "NMUNUCALT", "São Paulo" },
        { "CEPUCALT", "01310100" }, { "DDDUCALT", "11" }, { "TELUCALT", "33334444" }, { "SITCAD", "01" },
        { "MUDESTR", "00" }, { "NDISTREMP", "Bela Vista" }, { "NDISTRUC", "Bela Vista" },
        { "DESC_LOG_EMP", "Rua" }, { "DESC_LOG_UC", "Rua" }, { "V0013", "T" }, { "V0098", "F" },
        { "V0099", "" }, { "V0100", "" }, { "V0101", "" }, { "V0106", "2" }, { "CNAE", "" }, { "DVCNAE", "" },
        { "V0221", "" }, { "V0226", "" }, { "V0227", "" }, { "V0228", "" }, { "V0237", "F" },
        { "OUTFORMASLIG", "00" }, { "V0001", "1500000" } };
    return v;
}

// Sample values for the local-unit record, with the same company root as exemploEmpresa. A layout
// field missing here falls back to "0" or empty, as in exemplo.
const QHash<QString, QString>& exemploUnidade()
{
    static const QHash<QString, QString> v { { "TIPOREG", "1" }, { "EMPRESA", "11222333" },
        { "ULALT", "0002" }, { "DVULALT", "62" }, { "SITCADUL", "1" }, { "DATMESUL", "" }, { "DATANOUL", "" },
        { "OUTRASSIT", "0" }, { "RAIZLIGUL", "" }, { "SUFLIGUL", "" }, { "DVLIGUL", "" },
        { "DSC_TIPO_UL", "1" }, { "V0188", "Fabricação de parafusos" }, { "V0189", "" }, { "V0190", "" },
        { "V0194", "35" }, { "V0195", "850000" } };
    return v;
}

// Prints html to destino through destino.tmp. The writer's block ends before the old file is
// removed and the temporary renamed, because QFile::rename does not replace an existing file. The
// result is whether the rename succeeded.
bool geraPdf(const QString& html, const QString& titulo, const QString& destino)
{
    const QString temporario = destino + QStringLiteral(".tmp");
    {
        QPdfWriter pdf(temporario);
        pdf.setTitle(titulo);
        pdf.setCreator(QStringLiteral("VEX"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        pdf.setResolution(300);
        QTextDocument doc;
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPointSizeF(9);
        doc.setDefaultFont(fonte);
        // Wrapping anywhere lets long unbroken runs, such as the sample lines, break mid-word
        // instead of running past the page margin.
        QTextOption opcao = doc.defaultTextOption();
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        doc.setDefaultTextOption(opcao);
        doc.setHtml(html);
        doc.print(&pdf);
    }
    QFile::remove(destino);
    return QFile::rename(temporario, destino);
}

// Reads the whole file as UTF-8 into html. On an open failure html is left as it was and false is
// returned.
bool lePagina(const QString& arquivo, QString& html)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    html = QString::fromUtf8(f.readAll());
    return true;
}

// Writes an "Empresa" sheet and a "UL" sheet. Row 0 holds the layout's field names in bold, and
// row 1 holds the sample values. Every column is 14 wide and formatted as text. The workbook is
// built in a temporary file and moved over destino only after it has been written.
bool geraPlanilha(const QString& destino, const QList<Posicao>& empresa, const QList<Posicao>& unidade)
{
    const QString temporario = destino + QStringLiteral(".tmp.xlsx");
    const QByteArray nome = QFile::encodeName(temporario);
    lxw_workbook* livro = workbook_new(nome.constData());
    // workbook_new returns null when the workbook cannot be created, and then nothing is written.
    if (!livro)
        return false;
    lxw_format* cabecalho = workbook_add_format(livro);
    format_set_bold(cabecalho);
    format_set_num_format(cabecalho, "@");
    lxw_format* texto = workbook_add_format(livro);
    format_set_num_format(texto, "@");
    // The entries hold references to the caller's layouts and to the static samples, all of which
    // outlive the loop.
    const struct {
        const char* folha;
        const QList<Posicao>& leiaute;
        const QHash<QString, QString>& exemplo;
    } folhas[] = { { "Empresa", empresa, exemploEmpresa() }, { "UL", unidade, exemploUnidade() } };
    for (const auto& f : folhas) {
        lxw_worksheet* ws = workbook_add_worksheet(livro, f.folha);
        for (qsizetype i = 0; i < f.leiaute.size(); ++i) {
            const Posicao& p = f.leiaute.at(i);
            worksheet_write_string(ws, 0, lxw_col_t(i), p.campo.toUtf8().constData(), cabecalho);
            // Codes keep their leading zeros: every column is text.
            worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), 14, texto);
            // The same fallback as exemplo: a missing numeric field shows "0" and a missing text
            // field shows nothing.
            const QString v
                = f.exemplo.value(p.campo, p.tipo == QLatin1String("F") ? QStringLiteral("0") : QString());
            // An empty value leaves the cell blank instead of writing an empty string.
            if (!v.isEmpty())
                worksheet_write_string(ws, 1, lxw_col_t(i), v.toUtf8().constData(), texto);
        }
        // Freezing below row 0 keeps the field names in view while scrolling down.
        worksheet_freeze_panes(ws, 1, 0);
    }
    // workbook_close writes the file and frees livro. Only after it succeeds is the previous
    // spreadsheet removed and replaced.
    if (workbook_close(livro) != LXW_NO_ERROR)
        return false;
    QFile::remove(destino);
    return QFile::rename(temporario, destino);
}

} // namespace

// Exit code 2 means a wrong argument count. 1 means unreadable layouts, unreadable sources or a
// failed write. The layouts are read first because the manual's tables and the spreadsheet depend
// on them.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "uso: vex_gera_docs_importacao FONTES LEIAUTES SAIDA\n");
        return 2;
    }
    const QDir fontes(QString::fromLocal8Bit(argv[1]));
    const QDir leiautes(QString::fromLocal8Bit(argv[2]));
    const QDir saida(QString::fromLocal8Bit(argv[3]));
    QList<Posicao> empresa, unidade;
    // The company layout comes from T_DEF_INF.csv and the local-unit layout from T_DEF_INF_UL.csv.
    // Either file failing stops the run before any output is written.
    if (!leLeiaute(leiautes.filePath(QStringLiteral("T_DEF_INF.csv")), empresa)
        || !leLeiaute(leiautes.filePath(QStringLiteral("T_DEF_INF_UL.csv")), unidade)) {
        std::fprintf(stderr, "vex_gera_docs_importacao: leiautes ilegíveis em %s\n", argv[2]);
        return 1;
    }
    QString manual, alteracoes, faq;
    if (!lePagina(fontes.filePath(QStringLiteral("manual.html")), manual)
        || !lePagina(fontes.filePath(QStringLiteral("alteracoes.html")), alteracoes)
        || !lePagina(fontes.filePath(QStringLiteral("faq.html")), faq)) {
        std::fprintf(stderr, "vex_gera_docs_importacao: fontes ilegíveis em %s\n", argv[1]);
        return 1;
    }
    // The placeholders are HTML comments in manual.html. If one is missing, replace does nothing
    // and the manual is printed without that part.
    manual.replace(QStringLiteral("<!--LEIAUTES-->"),
        tabelaHtml(QStringLiteral("Registro da empresa (tipo 0)"), empresa)
            + tabelaHtml(QStringLiteral("Registro da unidade local (tipo 1)"), unidade));
    // The sample lines are long: printed in a monospaced paragraph that wraps anywhere.
    manual.replace(QStringLiteral("<!--EXEMPLO-->"),
        QStringLiteral(
            "<p style=\"font-family: 'DejaVu Sans Mono', monospace; font-size: 7pt;\">%1<br>%2</p>")
            .arg(exemplo(empresa, exemploEmpresa()).toHtmlEscaped(),
                exemplo(unidade, exemploUnidade()).toHtmlEscaped()));
    // The && chain stops at the first failure, so later documents are not written, and files
    // already written stay in SAIDA.
    const bool ok = geraPdf(manual, QStringLiteral("VEX Completo 2023: Manual de Importação"),
                        saida.filePath(QStringLiteral("VEX_Completo.pdf")))
        && geraPdf(alteracoes, QStringLiteral("VEX Completo 2023: Alterações no Leiaute"),
            saida.filePath(QStringLiteral("Alteracoes_Leiaute_VEX_Completo_2023.pdf")))
        && geraPdf(faq, QStringLiteral("VEX Completo 2023: Perguntas Frequentes"),
            saida.filePath(QStringLiteral("FAQ_Perguntas_Frequentes_VEX_Completo_2023.pdf")))
        && geraPlanilha(saida.filePath(QStringLiteral("ModelodePreenchimento_VEX-Completo e UL 2023.xlsx")),
            empresa, unidade);
    if (!ok) {
        std::fprintf(stderr, "vex_gera_docs_importacao: não foi possível gravar em %s\n", argv[3]);
        return 1;
    }
    return 0;
}
