/*
 * Registers, lists and deletes product questionnaires in the product store reached through
 * TdmForm. The free functions CadastraEmpresaPrd and ExcluiQuestionarioPrd do the writing inside a
 * Transacao, which is committed only by confirma at the end. The CadastroVexPrd methods wrap them
 * with the survey year, the test hook m_passo and the messages for the user.
 */
#include "core/product/CadastroVexPrd.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Transacao.h"
#include "core/product/TdmForm.h"

#include <QSqlQuery>

namespace vex::prd
{

using namespace Qt::StringLiterals;

// Built once on the first call; this order is the order in which ExcluiQuestionarioPrd deletes.
const QStringList& TabelasQuestionarioPrd()
{
    static const QStringList tabelas { u"INFCADEMP"_s, u"INFCADUL"_s, u"INFECOUL"_s, u"INFPRODUL"_s,
        u"INFJUSTULS"_s, u"INFJUSTULPRD"_s };
    return tabelas;
}

void CadastraEmpresaPrd(const QSqlDatabase& db, const QString& ano, const QString& raiz, const QString& sede,
    const QString& dv, const PassoCadastro& passo)
{
    // Calls the hook only when one is set, so an empty PassoCadastro is skipped.
    const auto etapa = [&passo](int n) {
        if (passo)
            passo(n);
    };
    try {
        Transacao t(db);
        const QVariantMap emp { { u"emp"_s, raiz } };
        const QVariantMap anoEmp { { u"ano"_s, ano }, { u"emp"_s, raiz } };
        etapa(1);
        // The unit register is checked by company alone, for any year; a company that already has
        // units keeps them, and a new unit uses the sede as its ul.
        if (!executaComando(db, u"select 'a' from t_cadul where empresa = :emp"_s, emp).next())
            executaComando(db,
                u"insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica, ulunicaold, ulnovanova) "
                "values (:emp, :ul, :dv, '1', '1', '1', '0', '1')"_s,
                { { u"emp"_s, raiz }, { u"ul"_s, sede }, { u"dv"_s, dv } });
        // Only the missing rows: a row left by an earlier registration or by
        // the company program's unit routines must not make this one fail.
        etapa(2);
        // Copies each productive unit of T_CadUL into the year's INFCADUL, with UL becoming
        // SUFIXOUL; the not exists clause skips units that already have a row for that year.
        executaComando(db,
            u"insert into InfCadUl (anopesq, empresa, sufixoul, dvul, ind_importado) "
            "select :ano, t.empresa, t.ul, t.dvul, 0 from t_cadul t where t.empresa = :emp and t.tipoul = "
            "'1' "
            "and not exists (select 1 from InfCadUl c where c.anopesq = :ano and c.empresa = t.empresa "
            "and c.sufixoul = t.ul)"_s,
            anoEmp);
        etapa(3);
        executaComando(db,
            u"insert into InfEcoUl (anopesq, empresa, sufixoul, dvul) "
            "select :ano, t.empresa, t.ul, t.dvul from t_cadul t where t.empresa = :emp and t.tipoul = '1' "
            "and not exists (select 1 from InfEcoUl e where e.anopesq = :ano and e.empresa = t.empresa "
            "and e.sufixoul = t.ul)"_s,
            anoEmp);
        etapa(4);
        // Unlike the unit inserts, this one has no existence check.
        executaComando(db,
            u"insert into InfCadEmp (anopesq, empresa, sede, dvcnpj, retifica, gravaqst, ind_importado, "
            "marcaerro) values (:ano, :emp, :sede, :dv, 0, 0, 0, 'E')"_s,
            { { u"ano"_s, ano }, { u"emp"_s, raiz }, { u"sede"_s, sede }, { u"dv"_s, dv } });
        // The hook runs before confirma, so a throw at step 5 still leaves nothing committed.
        etapa(5);
        t.confirma();
    } catch (const ErroBanco&) {
        throw;
    } catch (const VexErro& e) {
        throw ErroBanco(e.texto());
    } catch (const std::exception& e) {
        throw ErroBanco(QString::fromLocal8Bit(e.what()));
    }
}

void ExcluiQuestionarioPrd(const QSqlDatabase& db, const QString& raiz)
{
    Transacao t(db);
    // Rows are deleted by company for every year, not only for the survey year.
    for (const QString& tabela : TabelasQuestionarioPrd())
        executaComando(db, u"delete from %1 where empresa = :emp"_s.arg(tabela), { { u"emp"_s, raiz } });
    t.confirma();
}

QList<EmpresaListada> CadastroVexPrd::Empresas(OrigemEmpresas origem, const QString& raiz)
{
    // The backup origin reads the staging table that restauraConjunto also reads after Prepara.
    const QString tabela = origem == OrigemEmpresas::Questionarios ? u"InfCadEmp"_s : u"BkpRstInfCadEmp"_s;
    QString sql = u"select empresa, razao from %1"_s.arg(tabela);
    QVariantMap valores;
    // An empty raiz lists every company.
    if (!raiz.isEmpty()) {
        sql += u" where empresa = :emp"_s;
        valores.insert(u"emp"_s, raiz);
    }
    sql += u" order by empresa"_s;
    QSqlQuery q = executaComando(m_dm.dbPrd(), sql, valores);
    QList<EmpresaListada> lista;
    while (q.next())
        lista.append({ q.value(0).toString(), q.value(1).toString() });
    return lista;
}

bool CadastroVexPrd::Cadastrada(const QString& raiz)
{
    // True when the company has a row for any year.
    return executaComando(
        m_dm.dbPrd(), u"select 'a' from InfCadEmp where empresa = :emp"_s, { { u"emp"_s, raiz } })
        .next();
}

// An empty string means success; the error text is returned to the caller, not shown.
QString CadastroVexPrd::Cria(const QString& raiz, const QString& sede, const QString& dv)
{
    try {
        CadastraEmpresaPrd(m_dm.dbPrd(), m_dm.principal().AnoPesq(), raiz, sede, dv, m_passo);
    } catch (const VexErro& e) {
        return u"Erro de gravação na tabela InfCadEmp: "_s + e.texto();
    }
    return {};
}

// Returns false both when the user declines and when the deletion fails.
bool CadastroVexPrd::Exclui(const QString& raiz, IInteracao& ui)
{
    if (!ui.msgConfirmacao(u"Confirma a exclusão do questionário?"_s))
        return false;
    try {
        ExcluiQuestionarioPrd(m_dm.dbPrd(), raiz);
    } catch (const VexErro& e) {
        ui.msgErro(u"Erro na exclusão do questionário: "_s + e.texto());
        return false;
    }
    return true;
}

} // namespace vex::prd
