/*
 * Reads company code and name pairs on a fresh read-only dataset, from either the questionnaire
 * register table or its backup table. EmpresaCadastrada answers whether one company has a
 * questionnaire by listing only that company.
 */
#include "core/company/ListaEmpresas.h"

#include "core/common/db/Dataset.h"
#include "core/company/TdmForm.h"

namespace vex
{

QList<EmpresaListada> ListaEmpresas(TdmForm& dm, OrigemEmpresas origem, const QString& raiz)
{
    const QString tabela = origem == OrigemEmpresas::Questionarios ? QStringLiteral("InfCadC")
                                                                   : QStringLiteral("BkpRstInfCadC");
    Dataset ds(QStringLiteral("qryListaEmpresas"));
    ds.defineConexao(dm.dbVexCom().connectionName());
    ds.defineSomenteLeitura(true);
    // An empty raiz lists every row; otherwise the code is bound as :pempresa and is never pasted
    // into the SQL.
    if (raiz.isEmpty()) {
        ds.defineSql(QStringLiteral("Select * from %1").arg(tabela));
    } else {
        ds.defineSql(QStringLiteral("Select * from %1 where empresa = :pempresa").arg(tabela));
        ds.defineParametro(QStringLiteral("pempresa"), raiz);
    }
    ds.abre();
    QList<EmpresaListada> r;
    for (ds.primeiro(); !ds.eof(); ds.proximo())
        r.append({ ds.campo(QStringLiteral("EMPRESA")).texto(), ds.campo(QStringLiteral("RAZAO")).texto() });
    return r;
}

bool EmpresaCadastrada(TdmForm& dm, const QString& raiz)
{
    return !ListaEmpresas(dm, OrigemEmpresas::Questionarios, raiz).isEmpty();
}

} // namespace vex
