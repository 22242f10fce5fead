#pragma once
// The error-list print of both programs, "RELATÓRIO DE ERROS", on the
// register row of the company, and the simple report run that decides
// whether a single-report print prints.
#include "report/common/Registro.h"
#include "report/common/Trpt00.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>

namespace vex::rpt
{

// "RELATÓRIO DE ERROS": "CNPJ Raiz:" (EMPRESA/SEDE-DVCNPJ of cad), "Razão
// Social:", the date when given, and under "Descrição dos Erros" the
// captions of the error list, one per line, in list order.
class TrptErros : public Trpt00
{
public:
    TrptErros(Registro cad, QStringList legendas, QDate data = {})
        : m_cad(std::move(cad))
        , m_legendas(std::move(legendas))
        , m_data(data)
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    Registro m_cad;
    QStringList m_legendas;
    QDate m_data;
};

// The simple report run: the rows of the report's query for raiz (bound as
// ":e"), and whether it prints (a company with rows, or the blank form with
// none).
struct ExecucaoSimples {
    QList<Registro> linhas;
    bool imprime = false;
};
ExecucaoSimples ConsultaSimples(const QSqlDatabase& db, const QString& sql, const QString& raiz);

// A report's title, centred in the title font.
void TituloCentral(Fluxo& f, const QString& titulo);
// "EMPRESA/SEDE-DVCNPJ" of a register row.
QString CnpjSede(const Registro& r);

} // namespace vex::rpt
