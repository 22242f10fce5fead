#pragma once
// The local units' economic summary of an open company questionnaire: the
// grid of its window (three header rows, one row per unit, the totals of the
// units with chapter H, the company's own figures), the run-wide labels and
// the clipboard text. The window, the print and the spreadsheet all show this.
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vex
{

// Grid columns: 14; the first data row after the header rows.
inline constexpr int kColunasResumoUl = 14;
inline constexpr int kLinhasCabecalhoResumoUl = 3;

struct ResumoUl {
    QString ano;
    QString empresa; // CNPJ root
    QString razao;
    int totalUls = 0; // unit rows + auxiliary units of chapter H
    double pessoalH = 0; // chapter H personnel
    double salariosH = 0; // chapter H salaries
    // Grid rows: the three header rows, then the data rows. Cells of columns
    // 5 to 13 are doubles (personnel in column 5) or texts ("-", empty).
    QList<QVariantList> linhas;
    QString erroEmpresa; // message of a failure while computing the company row; the row is then missing

    int linhasDados() const { return int(linhas.size()) - kLinhasCabecalhoResumoUl; }
    // The text a cell shows: numbers with thousands separators, two decimals
    // except personnel (column 5).
    static QString textoCelula(int coluna, const QVariant& v);
    QString textoCelula(int linha, int coluna) const
    {
        return textoCelula(coluna, linhas.at(linha).value(coluna));
    }
    // "TOTAL DE UL´s: N" (window; the print and the spreadsheet write "UL's").
    QString rotuloTotalUls() const;
    // "TOTAL CAP. H (Pessoal Ocupado): ..." and "TOTAL CAP. H (Salários): ...".
    QString rotuloPessoalH() const;
    QString rotuloSalariosH() const;
};

// Computes the summary of the company raiz on db. Chapter H comes from the
// company's regional row, read once. Throws ErroBanco when the unit query
// fails; a failure in the company row is kept in erroEmpresa.
ResumoUl CalculaResumoUl(const QSqlDatabase& db, const QString& raiz, const QString& ano);

// "Ocorreu um erro nos cálculos da empresa.\r\ncom a seguinte mensagem: \r\n" + erro.
QString MensagemErroResumoEmpresa(const QString& erro);

// The clipboard text: dashes, the year, dashes, caption + " - " + moment,
// dashes, an empty line, then every grid row with its cells joined by TAB.
QString TextoResumoUl(const ResumoUl& r, const QString& titulo, const QDateTime& momento);

} // namespace vex
