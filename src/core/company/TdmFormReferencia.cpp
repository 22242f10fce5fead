// Look-ups on the reference tables and the unit list of the unit screen.
#include "core/common/base/VexErro.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/valida/TabelaUF.h"
#include "core/company/TdmForm.h"

namespace vex
{

// Closes the dataset, binds each value to the parameter at the same position (index 0 first), then
// opens it. On a std::exception the dataset is closed again; a non-empty erro is shown through
// m_ui and the exception is swallowed, while an empty erro rethrows it to the caller.
void TdmForm::abreLookup(Dataset& ds, const QVariantList& valores, const QString& erro)
{
    try {
        ds.fecha();
        for (int i = 0; i < valores.size(); ++i)
            ds.defineParametro(i, valores.at(i));
        ds.abre();
    } catch (const std::exception&) {
        // Closing here leaves the dataset inactive rather than half-opened after a failed bind or
        // open.
        ds.fecha();
        if (!erro.isEmpty())
            m_ui.msgErro(erro);
        else
            throw;
    }
}

void TdmForm::AbreMunicipios(const QString& uf)
{
    // The state is bound as the code returned by CodigoUF, not as the text received.
    abreLookup(qryMunic, { CodigoUF(uf) }, QStringLiteral("Erro na query de Municípios"));
}

void TdmForm::AbreDistritosEmp(const QString& uf, const QString& codmunic)
{
    abreLookup(qryDistEmp, { CodigoUF(uf), codmunic }, QStringLiteral("Erro na query de Distritos"));
}

void TdmForm::AbreDistritosUC(const QString& uf, const QString& codmunic)
{
    abreLookup(qrydistUC, { CodigoUF(uf), codmunic }, QStringLiteral("Erro na query de Distritos"));
}

void TdmForm::AbreDistritosUL(const QString& uf, const QString& codmunic)
{
    abreLookup(qryDistUL, { CodigoUF(uf), codmunic }, QStringLiteral("Erro na query de Distritos"));
}

bool TdmForm::ExisteDistrito(const QString& uf, const QString& codmunic)
{
    try {
        // An empty error text makes abreLookup rethrow, so the catch below turns any failure into
        // false with no message.
        abreLookup(qryADist, { CodigoUF(uf), codmunic }, QString());
        // True only when at least one district row exists for the state and municipality.
        return !qryADist.vazio();
    } catch (const std::exception&) {
        return false;
    }
}

void TdmForm::AbreRelacaoULCnae()
{
    // First statement: the company's units with the CNAE chapter I gave them
    // (the register's when none), into a temporary table; second: that table
    // with the CNAE description.
    qryRelacaoULCnae.fecha();
    const QString empresa = m_principal.CnpjAtual();
    // Dropping first lets tab1 be rebuilt on every call for the current company.
    ExecutaSQL(QStringLiteral("drop table if exists temp.tab1"));
    // Units of type '2' and those with ULUNICA other than '0' are left out; the left join keeps
    // units with no INFUL row, which then take the register's CNAE.
    ExecutaSQL(
        QStringLiteral("create temp table tab1 as select cd.EMPRESA, cd.UL, cd.DVUL, cd.ULNOVA, cd.TIPOUL, "
                       "cd.UFUL, cd.ULUNICA, cd.ULNOVANOVA, "
                       "case when u.CNAE is not null and trim(u.CNAE) <> '' "
                       "then u.CNAE || coalesce(u.DVCNAE, '') else cd.CNAE end as CNAE2, ")
            + ExpressaoSiglaUF(QStringLiteral("cd.UFUL"))
            + QStringLiteral(
                " as SGLUF from t_cadul cd left join inful u on (u.empresa = cd.empresa and u.ulalt = cd.ul) "
                "where cd.empresa = :empresa and cd.tipoul<>'2' and cd.ULUNICA ='0' order by cd.UL"),
        { { QStringLiteral("empresa"), empresa } });
    // The description is matched on the first four characters of CNAE2, so an appended check digit
    // does not affect it; an unmatched code keeps its row with a null DSCCNAE.
    qryRelacaoULCnae.defineSql(QStringLiteral("select t.*, c.DSCCNAE from temp.tab1 t left join cnae c on "
                                              "(substring(t.CNAE2,1,4) = c.cnae) order by t.UL"));
    qryRelacaoULCnae.defineSomenteLeitura(true);
    qryRelacaoULCnae.abre();
}

} // namespace vex
