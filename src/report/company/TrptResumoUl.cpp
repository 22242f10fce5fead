/*
 * Lays out the local-unit economic summary two ways: as a paged print drawn through Fluxo, and as
 * an .xlsx sheet written with libxlsxwriter. desenhaTitulo draws the band at the top of each page
 * (logo box, date, time and page, company line, totals, column titles) and moves the flow below
 * it. monta then adds one detail row per grid line after the header lines. CriaResumoUl lays the
 * report out once to learn its page count, then builds the real one with that count.
 * GravaXlsxResumoUl writes into a hidden temporary file beside the target and renames it only
 * after the workbook closes without error.
 */
#include "report/company/TrptResumoUl.h"

#include "core/common/base/Interacao.h"
#include "core/common/text/Formata.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <xlsxwriter.h>

namespace vex::rpt
{

namespace
{

// Column widths in mm across the usable width, in grid order.
constexpr double kLarguras[kColunasResumoUl] = { 15, 7, 9, 9, 12, 13, 15, 15, 15, 15, 15, 15, 17, 18 };

// Index 5 is the personnel column. The sheet gives that column the "#,##0" format, and the print
// right-aligns every column from index 5 on.
const char* const kTitulos[kColunasResumoUl] = { "Sufixo-Dv", "UF", "Sit Cad", "Tipo UL", "CNAE",
    "Pessoal Ocupado (K194)", "Salários (K195)", "Transferência (K196)", "Receitas Industriais (K197)",
    "Receitas Não Industriais (K198)", "Consumo Mat.-Primas (K201)", "Outros Custos Ind (K202)",
    "Demais Custos/Despesas (K203)", "Aquisições (K204)" };

QString rotuloUlsImpresso(const ResumoUl& r)
{
    return QStringLiteral("TOTAL DE UL's:");
}

} // namespace

void TrptResumoUl::desenhaTitulo(Fluxo& f)
{
    const double y = kMargem;
    f.fundo(QRectF(kMargem, y, 18, 12), 225);
    f.caixa(QRectF(kMargem, y, 18, 12), 0.5);
    f.texto(QRectF(kMargem, y, 18, 12), QStringLiteral("KORV"), Qt::AlignCenter, Fonte::Titulo);
    f.texto(QRectF(kMargem + 21, y, 110, 4.5), QStringLiteral("KORVANUM - KORV"),
        Qt::AlignLeft | Qt::AlignVCenter, Fonte::Negrito);
    f.texto(QRectF(kMargem + 21, y + 4.5, 110, 4.5), QStringLiteral("VEXORIA - ") + m_r.ano,
        Qt::AlignLeft | Qt::AlignVCenter, Fonte::Subtitulo);
    f.texto(QRectF(kMargem + 21, y + 9, 110, 4.5), QStringLiteral("RESUMO ECONÔMICO DAS UNIDADES LOCAIS"),
        Qt::AlignLeft | Qt::AlignVCenter, Fonte::Negrito);
    // The date, time and page block is 55 mm wide and ends at the right margin.
    const double xd = kLarguraPagina - kMargem - 55;
    f.texto(QRectF(xd, y, 55, 4),
        QStringLiteral("DATA: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), m_momento),
        Qt::AlignRight | Qt::AlignVCenter);
    f.texto(QRectF(xd, y + 4, 55, 4),
        QStringLiteral("HORA: ") + FormatDateTime(QStringLiteral("hh:nn:ss"), m_momento),
        Qt::AlignRight | Qt::AlignVCenter);
    // On the counting pass m_paginas is 0, so the page line is printed without " de N".
    f.texto(QRectF(xd, y + 8, 55, 4),
        QStringLiteral("Página:  ") + QString::number(f.pagina())
            + (m_paginas > 0 ? QStringLiteral(" de ") + QString::number(m_paginas) : QString()),
        Qt::AlignRight | Qt::AlignVCenter);
    // This line starts 2 mm below the 12 mm logo box.
    double yl = y + 14;
    f.texto(QRectF(kMargem, yl, 60, 4), QStringLiteral("CNPJ : ") + m_r.empresa,
        Qt::AlignLeft | Qt::AlignVCenter);
    f.texto(QRectF(kMargem + 60, yl, 130, 4), QStringLiteral("EMPRESA : ") + m_r.razao,
        Qt::AlignLeft | Qt::AlignVCenter);
    yl += 4;
    f.texto(QRectF(kMargem, yl, 40, 4),
        rotuloUlsImpresso(m_r) + QLatin1Char(' ') + QString::number(m_r.totalUls),
        Qt::AlignLeft | Qt::AlignVCenter);
    f.texto(QRectF(kMargem + 40, yl, 75, 4), m_r.rotuloPessoalH(), Qt::AlignLeft | Qt::AlignVCenter);
    f.texto(QRectF(kMargem + 115, yl, 75, 4), m_r.rotuloSalariosH(), Qt::AlignLeft | Qt::AlignVCenter);
    yl += 5;
    // Column titles.
    const double h = 8;
    double x = kMargem;
    // The grey fill covers the whole row first; the per-column boxes and titles are then drawn
    // over it.
    f.fundo(QRectF(kMargem, yl, kLarguraUtil, h), 225);
    for (int c = 0; c < kColunasResumoUl; ++c) {
        f.caixa(QRectF(x, yl, kLarguras[c], h), 0.15);
        f.texto(QRectF(x + 0.3, yl, kLarguras[c] - 0.6, h), QString::fromUtf8(kTitulos[c]),
            Qt::AlignCenter | Qt::TextWordWrap, Fonte::Pequena);
        x += kLarguras[c];
    }
    // The flow's position is set 0.5 mm below the column titles, so the first detail row starts
    // there on every page.
    f.defineY(yl + h + 0.5);
}

void TrptResumoUl::monta(Fluxo& f)
{
    // The first kLinhasCabecalhoResumoUl grid lines are not printed here, although the sheet
    // writes them. Each remaining line takes 4.2 mm.
    for (int i = kLinhasCabecalhoResumoUl; i < m_r.linhas.size(); ++i) {
        const double h = 4.2;
        const double y = f.reserva(h);
        // The company total line is recognised by "EMPRESA" in its first column.
        const bool empresa = m_r.linhas.at(i).value(0).toString() == QLatin1String("EMPRESA");
        // A rule on the company line only.
        if (empresa)
            f.linha(kMargem, y, kMargem + kLarguraUtil, y, 0.3);
        double x = kMargem;
        for (int c = 0; c < kColunasResumoUl; ++c) {
            // The first five columns hold codes and are left-aligned; the value columns from 5 on
            // are right-aligned.
            f.texto(QRectF(x + 0.5, y, kLarguras[c] - 1, h), m_r.textoCelula(i, c),
                (c >= 5 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, Fonte::Pequena);
            x += kLarguras[c];
        }
    }
}

std::unique_ptr<Trpt00> CriaResumoUl(const ResumoUl& resumo, const QDateTime& momento)
{
    // The first instance only counts pages: its layout runs on a Fluxo built with two null
    // arguments. The returned report receives that count from f.paginasJob(). Both instances keep
    // a reference to resumo.
    TrptResumoUl contagem(resumo, momento);
    Fluxo f(nullptr, nullptr);
    contagem.executa(f);
    return std::make_unique<TrptResumoUl>(resumo, momento, f.paginasJob());
}

bool GravaXlsxResumoUl(const QString& arquivo, const ResumoUl& r, IInteracao& ui)
{
    const QFileInfo alvo(arquivo);
    // The template is a dot-prefixed name in the target's own folder. For example,
    // "out/resumo.xlsx" gives "out/.resumo.xlsx.XXXXXX", and QTemporaryFile replaces the X's. This
    // keeps the final rename inside one folder.
    QTemporaryFile temporario(
        alvo.absolutePath() + QStringLiteral("/.") + alvo.fileName() + QStringLiteral(".XXXXXX"));
    // Shows the cause together with the target path in native form, and returns false. Returning
    // also destroys temporario, which removes the partial file unless auto-removal was turned off.
    auto falha = [&](const QString& causa) {
        ui.mensagem(titulos::Erro, causa + QStringLiteral(": ") + QDir::toNativeSeparators(arquivo),
            Icone::Erro, BotaoOk);
        return false;
    };
    if (!temporario.open())
        return falha(temporario.errorString());
    // The file is closed so that libxlsxwriter can open the path by name. The QTemporaryFile
    // object still owns the name and deletes the file on any early return.
    temporario.close();
    const QByteArray nomeTemp = QFile::encodeName(temporario.fileName());

    lxw_workbook* livro = workbook_new(nomeTemp.constData());
    if (!livro)
        return falha(QStringLiteral("não foi possível criar a planilha"));
    lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
    lxw_format* texto = workbook_add_format(livro);
    format_set_font_size(texto, 10);
    lxw_format* direita = workbook_add_format(livro);
    format_set_font_size(direita, 10);
    format_set_align(direita, LXW_ALIGN_RIGHT);
    lxw_format* dinheiro = workbook_add_format(livro);
    format_set_font_size(dinheiro, 10);
    format_set_num_format(dinheiro, "#,##0.00");
    lxw_format* pessoas = workbook_add_format(livro);
    format_set_font_size(pessoas, 10);
    format_set_num_format(pessoas, "#,##0");

    auto escreve = [&](int linha, int coluna, const QString& s, lxw_format* fmt) {
        worksheet_write_string(folha, linha, coluna, s.toUtf8().constData(), fmt);
    };
    escreve(0, 0, QStringLiteral("RESUMO ECONÔMICO DAS UNIDADES LOCAIS"), nullptr);
    escreve(2, 0, QStringLiteral("Empresa: ") + r.empresa, nullptr);
    escreve(3, 0, QStringLiteral("Razão Social: ") + r.razao, nullptr);
    escreve(4, 0, QStringLiteral("TOTAL DE UL's: ") + QString::number(r.totalUls), nullptr);
    escreve(5, 0, QStringLiteral("TOTAL CAP. H (Pessoal Ocupado): ") + QString::number(r.pessoalH, 'f', 0),
        nullptr);
    escreve(
        6, 0, QStringLiteral("TOTAL CAP. H (Salários): ") + QString::number(r.salariosH, 'f', 2), nullptr);
    // Holds the longest printed text per column, measured in characters. A column ends up two
    // characters wider than its longest text, and never narrower than 8.
    int larguras[kColunasResumoUl] = {};
    // Grid row i lands on sheet row i + 8 (1-based), i.e. 0-based i + 7.
    for (int i = 0; i < r.linhas.size(); ++i) {
        const int linha = i + 7;
        const int primeiraDireita = 10; // "C11:N": from the fourth data row of the sheet on
        for (int c = 0; c < kColunasResumoUl; ++c) {
            const QVariant v = r.linhas.at(i).value(c);
            // Only non-numeric text from 0-based row 10 and column C on is right-aligned. For
            // example, grid row 3 lands on row 10, and its columns 2 to 13 get the right-aligned
            // format.
            const bool alinhaDireita = linha >= primeiraDireita && c >= 2;
            // Double values become numeric cells: column 5 uses "#,##0", every other column
            // "#,##0.00". Other values are written as strings only when their text is non-empty,
            // so empty ones leave blank cells.
            if (v.typeId() == QMetaType::Double) {
                worksheet_write_number(folha, linha, c, v.toDouble(), c == 5 ? pessoas : dinheiro);
            } else if (!v.toString().isEmpty()) {
                escreve(linha, c, v.toString(), alinhaDireita ? direita : texto);
            }
            // Widths come from the print text of the cell, so numeric cells are sized by how they
            // print.
            larguras[c] = std::max(larguras[c], int(r.textoCelula(i, c).size()));
        }
    }
    for (int c = 0; c < kColunasResumoUl; ++c)
        worksheet_set_column(folha, c, c, std::max(8, larguras[c] + 2), nullptr);
    // workbook_close writes the file and frees livro. If it fails, the temporary file is removed
    // and arquivo stays untouched.
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        return falha(QString::fromUtf8(lxw_strerror(erro)));
    // If the rename fails, any existing arquivo stays as it was.
    if (std::rename(nomeTemp.constData(), QFile::encodeName(arquivo).constData()) != 0)
        return falha(QStringLiteral("não foi possível gravar o arquivo"));
    // After the rename the temporary name no longer exists, so auto-removal is turned off before
    // the destructor runs.
    temporario.setAutoRemove(false);
    return true;
}

} // namespace vex::rpt
