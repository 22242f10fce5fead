#pragma once
// The text table of the product program's backups: one company's rows of one
// table as delimited Windows-1252 text (docs/formats/text-table.md).
//
//   ANOPESQ;EMPRESA;RECLIQ          labels: the table's columns in order
//   =====================           '=' as long as the label line
//   "2023";"11222333";1234,5        one line per row, CR LF between lines
//
// Text values are quoted, lose every ';' and carry each line break (CR LF,
// LF or CR) as the two characters "þý"; numbers are FloatToStr ("1234,5");
// a null value is <NULL>. The reader takes off only the enclosing quotes and
// reads only a whole <NULL> as null, so a text "NULL" or "<b>" comes back as
// it was typed.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vex
{

enum class TipoValorTexto { Texto, Real, Inteiro };

struct ColunaTexto {
    QString nome;
    TipoValorTexto tipo = TipoValorTexto::Texto;
};

// Marks and separators of the format.
namespace tabelaTexto
{
inline const QString Nulo = QStringLiteral("<NULL>");
inline const QString Blob = QStringLiteral("<BLOB>");
inline const QString QuebraLinha = QStringLiteral("\u00FE\u00FD"); // "þý"
} // namespace tabelaTexto

// The text of one value as a row line carries it.
QString valorTabelaTexto(const QVariant& valor, TipoValorTexto tipo);

// Builds a text table, row by row.
class EscritorTabelaTexto
{
public:
    explicit EscritorTabelaTexto(const QList<ColunaTexto>& colunas);
    // One row: a value per column, in column order. ErroInterno when the
    // count differs.
    void linha(const QVariantList& valores);
    // The Windows-1252 bytes (characters outside it become '?').
    QByteArray bytes() const;
    int linhas() const { return m_linhas; }

private:
    QList<ColunaTexto> m_colunas;
    QString m_texto;
    int m_linhas = 0;
};

// Reads a text table whose labels must be colunas' names in order (any
// case). Each row gives one value per column: null, a QString (line breaks
// as LF, the break the program's editors store), a double or a qlonglong.
// A wrong label line, a row whose value count differs from it or a number
// that does not read throws VexErro naming arquivo and the line (1-based).
// A file of fewer than three lines has no rows.
QList<QVariantList> leTabelaTexto(
    const QByteArray& bytes, const QList<ColunaTexto>& colunas, const QString& arquivo);

// The message of a refused line.
inline const QString TabelaTextoInvalida
    = QStringLiteral("Arquivo %1 da cópia de segurança inválido na linha %2.");

} // namespace vex
