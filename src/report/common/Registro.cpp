/*
 * Reads query results into maps keyed by upper-cased column names, and provides trimmed readers on
 * those rows that tolerate NULL.
 */
#include "report/common/Registro.h"

#include "core/common/db/Comando.h"
#include "core/common/text/Formata.h"

#include <QSqlRecord>

namespace vex::rpt
{

QList<Registro> LeRegistros(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores)
{
    QSqlQuery q = executaComando(db, sql, valores);
    QList<Registro> linhas;
    while (q.next()) {
        const QSqlRecord rec = q.record();
        Registro r;
        for (int i = 0; i < rec.count(); ++i) {
            // Every reader below upper-cases its campo as well, so callers may name a column in
            // any case.
            const QString nome = rec.fieldName(i).toUpper();
            // With "a.*, b.*" the first table's column wins, as the original's field list did.
            if (!r.contains(nome))
                r.insert(nome, rec.value(i));
        }
        linhas.append(r);
    }
    return linhas;
}

QString Txt(const Registro& r, const QString& campo)
{
    const QVariant v = r.value(campo.toUpper());
    return v.isNull() ? QString() : v.toString().trimmed();
}

QString Num(const Registro& r, const QString& campo, const QString& formato)
{
    const QVariant v = r.value(campo.toUpper());
    if (v.isNull() || !v.isValid())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // A value that does not convert to a number, such as a text field, comes back as its trimmed
    // text instead of a formatted number.
    return ok ? FormatFloat(formato, d) : v.toString().trimmed();
}

double Valor(const Registro& r, const QString& campo)
{
    return r.value(campo.toUpper()).toDouble();
}

QString CnpjPartes(const QString& raiz, const QString& sufixo, const QString& dv)
{
    // The parts are trimmed but not checked, so three empty parts give "/-".
    return raiz.trimmed() + QLatin1Char('/') + sufixo.trimmed() + QLatin1Char('-') + dv.trimmed();
}

bool CnpjVazio(const QString& raiz, const QString& sufixo, const QString& dv)
{
    return raiz.trimmed().isEmpty() && sufixo.trimmed().isEmpty() && dv.trimmed().isEmpty();
}

} // namespace vex::rpt
