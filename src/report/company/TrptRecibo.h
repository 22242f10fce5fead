#pragma once
// The single-report prints of the company survey: the delivery receipt, the
// list of productive units and the error list, each on one query of the
// company's rows (the simple report run).
#include "report/common/Registro.h"
#include "report/common/Trpt00.h"
#include "report/common/TrptErros.h"

#include <QSqlDatabase>
#include <memory>

namespace vex::rpt
{

// "RECIBO DE DEVOLUÇÃO EM DISQUETE" on the company's INFCADC row.
class TrptReciboVEXC : public Trpt00
{
public:
    explicit TrptReciboVEXC(Registro cad)
        : m_cad(std::move(cad))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    Registro m_cad;
};

// "UL'S PRODUTIVAS": one detail line per row of the unit-list query.
class TrptULProdC : public Trpt00
{
public:
    explicit TrptULProdC(QList<Registro> unidades)
        : m_uls(std::move(unidades))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    QList<Registro> m_uls;
};

// The three prints for raiz, or nullptr when the run prints nothing (a
// company without its INFCADC row). Title band set from tituloPesquisa.
std::unique_ptr<Trpt00> CriaRecibo(
    const QSqlDatabase& db, const QString& raiz, const QString& tituloPesquisa);
std::unique_ptr<Trpt00> CriaListaUnidades(
    const QSqlDatabase& db, const QString& raiz, const QString& tituloPesquisa);
std::unique_ptr<Trpt00> CriaListaErros(
    const QSqlDatabase& db, const QString& raiz, const QStringList& legendas, const QString& tituloPesquisa);

} // namespace vex::rpt
