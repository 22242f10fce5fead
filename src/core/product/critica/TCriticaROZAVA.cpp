/*
 * Defines the constructors and catalogues of the two derived checks and the complete run of
 * TCriticaROZAVA. Each constructor refills the catalogue after the base constructor, adding its
 * own codes. ExecutaCompleta points qryCadUl at every unit of the open company, runs Executa and
 * then the revenue codes. A scope guard restores the dataset's original statement whenever it was
 * changed.
 */
#include "core/product/critica/TCriticaROZAVA.h"

#include "core/product/critica/CatalogoProduto.h"
#include "core/product/critica/TCriticaPRDAG.h"

namespace vex::prd
{

using namespace Qt::StringLiterals;

TCriticaROZAVA::TCriticaROZAVA(quint8 modo, IInteracao& ui, IPrincipal& principal)
    : TCriticaPRD(modo, ui, principal)
{
    // During the base constructor the virtual CarregaErros still dispatched to TCriticaPRD, so
    // refilling here is what adds CodigosROZAVA.
    MontaCatalogo();
}

TCriticaROZAVA::TCriticaROZAVA(quint8 modo, IInteracao& ui, IPrincipal& principal, SemJanela s)
    : TCriticaPRD(modo, ui, principal, s)
{
    MontaCatalogo();
}

void TCriticaROZAVA::CarregaErros()
{
    TCriticaPRD::CarregaErros();
    AdicionaCodigos(CodigosROZAVA());
}

void TCriticaROZAVA::ExecutaCompleta(RegistradorErros& reg, const DatasetsCritica& ds)
{
    Dataset& cadUl = ds.qryCadUl;
    const QString sql = cadUl.sql();
    // The guard keeps a reference to the local sql, which is declared first and so is destroyed
    // after the guard, on a normal return or an exception alike.
    struct Devolve {
        Dataset& ds;
        const QString& sql;
        ~Devolve()
        {
            if (ds.sql() != sql)
                ds.defineSql(sql);
        }
    } devolve { cadUl, sql };
    cadUl.defineSql(u"select * from INFCADUL where empresa = :pemp"_s);
    cadUl.defineParametro(u"pemp"_s, principal().CnpjAtual());
    Executa(reg, ds);
    // Must follow Executa, which creates the run state that CriticaReceitaEmpresa requires.
    CriticaReceitaEmpresa(
        ds.qryEcoUl, ds.qryProdUl2, ds.qryInfUL, ds.qryTCadUlPorUl, ds.qryInfEmpC, ds.qryCadUl);
    // The walk leaves the unit list open; the run ends with it closed.
    cadUl.fecha();
}

TCriticaPRDAG::TCriticaPRDAG(quint8 modo, IInteracao& ui, IPrincipal& principal)
    : TCriticaPRD(modo, ui, principal)
{
    MontaCatalogo();
}

TCriticaPRDAG::TCriticaPRDAG(quint8 modo, IInteracao& ui, IPrincipal& principal, SemJanela s)
    : TCriticaPRD(modo, ui, principal, s)
{
    MontaCatalogo();
}

void TCriticaPRDAG::CarregaErros()
{
    TCriticaPRD::CarregaErros();
    AdicionaCodigos(CodigosPRDAG());
}

} // namespace vex::prd
