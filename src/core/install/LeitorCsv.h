#pragma once
// RFC 4180 reader for the reference data files: a header row, then one record
// per line; fields separated by ',' or ';' (detected from the header), quoted
// with '"' ("" inside quotes is one quote; quoted fields may span lines).
#include <QList>
#include <QString>
#include <QStringList>

namespace vex::csv
{

struct Registro {
    int linha = 0; // line of the file where the record starts, from 1
    QStringList campos;
};

struct Leitura {
    QChar separador; // ',' or ';'
    QList<Registro> registros; // header first; blank lines are skipped
    QString erro; // Portuguese reason, empty when the text parsed
    int linhaErro = 0;
    bool ok() const { return erro.isEmpty(); }
};

// The separator of a header line: ';' when it holds more semicolons than
// commas outside quotes, otherwise ','.
QChar detectaSeparador(QStringView texto);

// Parses decoded text (a leading BOM is ignored). Stops at the first error:
// a quoted field left open, or characters after a closing quote.
Leitura le(const QString& texto);

} // namespace vex::csv
