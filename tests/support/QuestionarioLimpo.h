#pragma once
// A company questionnaire that passes the whole company check: a one-unit
// company (V0098 "T") with a head office in São Paulo and a collection unit
// in Rio de Janeiro. The check tests change fields of it; the delivery tests
// record it.
#include <QMap>
#include <QSqlDatabase>
#include <QString>

namespace vextest
{

// INFCADC and INFEMPC values of a one-unit company that breaks no rule.
const QMap<QString, QString>& CadastroLimpo();
const QMap<QString, QString>& EconomicoLimpo();

// Inserts the company's INFCADC, INFEMPC and INFREGC rows of the year 2023
// with the clean values (raiz, order number "0001", check digits dv) on db.
// False, with the failed statement in *erro, when a statement fails.
bool insereQuestionarioLimpo(
    const QSqlDatabase& db, const QString& raiz, const QString& dv, QString* erro = nullptr);

} // namespace vextest
