#pragma once
// Rows of the tables as the prints read them: one map per row,
// column names upper-cased, and the small conversions every page needs.
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace vex::rpt
{

using Registro = QHash<QString, QVariant>;

// Runs a SELECT with its values bound (executaComando) and returns its rows.
// Throws ErroBanco when the statement fails.
QList<Registro> LeRegistros(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores);

// The text of a column, trimmed; "" when absent or NULL.
QString Txt(const Registro& r, const QString& campo);
// A number in the picture (FormatFloat); "" when absent or NULL.
QString Num(const Registro& r, const QString& campo, const QString& formato = QStringLiteral("#,##0"));
// A number of the row, 0 when absent or NULL.
double Valor(const Registro& r, const QString& campo);

// "raiz/sufixo-dv" of a CNPJ given in parts; "/-" when all are empty, as the
// link lines of the printed forms show an unfilled link.
QString CnpjPartes(const QString& raiz, const QString& sufixo, const QString& dv);
// True when every part of a link CNPJ is empty.
bool CnpjVazio(const QString& raiz, const QString& sufixo, const QString& dv);

} // namespace vex::rpt
