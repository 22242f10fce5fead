// Opening the questionnaire and the single-unit switch.
#include "core/common/base/VexErro.h"
#include "core/common/db/Savepoint.h"
#include "core/common/db/uDBUtils.h"
#include "core/company/TdmForm.h"

namespace vex
{

// AbreQuestionario closes and opens the datasets in the order of this list, and closes the same
// five on failure.
QList<Dataset*> TdmForm::DatasetsQuestionario()
{
    return { &qryCad, &qryEmp, &qryReg, &qryUL, &qryCadUl };
}

void TdmForm::AbreQuestionario(bool edita)
{
    // Every dataset is opened with the same one-element list holding the current company's
    // CnpjAtual.
    const QStringList raiz { m_principal.CnpjAtual() };
    const QList<Dataset*> conjunto = DatasetsQuestionario();
    try {
        for (Dataset* ds : conjunto) {
            ds->fecha();
            AbreComParametros(*ds, raiz, 0);
        }
        // qryCadUl is opened but never put into edit mode.
        if (edita) {
            qryCad.edita();
            qryEmp.edita();
            qryReg.edita();
            // A company without unit rows gets none: editing an empty dataset would start a blank row.
            if (!qryUL.vazio())
                qryUL.edita();
        }
    } catch (...) {
        // On any failure all five datasets are closed, so none is left open with the others shut,
        // and the exception is rethrown.
        for (Dataset* ds : conjunto)
            ds->fecha();
        throw;
    }
}

void TdmForm::CheckUlUnica()
{
    if (!qryCadUl.ativo() || !qryEmp.ativo())
        throw ErroInterno(QStringLiteral("[TdmForm.CheckUlUnica] Erro interno: As querys estão fechadas"));
    QString qtd;
    ExisteSQL(QStringLiteral("select count(*) as qtd from t_cadul where empresa = :emp"), &qtd,
        { { QStringLiteral("emp"), m_principal.CnpjAtual() } });
    // With a qtd of 0 or 1 and V0105 false, unica is true. With a qtd of 2, it is false. Text that
    // is not a number converts to 0 and counts as single.
    const bool unica = qtd.toInt() <= 1 && !qryEmp.campo(QStringLiteral("V0105")).comoBooleano();
    DefineUlUnica(unica);
}

void TdmForm::DefineUlUnica(bool unica)
{
    const QString empresa = m_principal.CnpjAtual();
    const QString ano = m_principal.AnoPesq();
    // The respondent's pending answers are saved first and on their own: a
    // failure of the switch below undoes only the switch's statements.
    const bool postado = qryEmp.emEdicao();
    // Posting happens before the savepoint opens, so the posted answers are outside what the
    // savepoint covers.
    if (postado)
        qryEmp.posta();
    try {
        Savepoint sp(dbVexCom());
        // AplicaUlUnica writes V0098 'T' for single-unit, so this branch runs only when switching
        // from single-unit to multi-unit.
        if (!unica && qryEmp.campo(QStringLiteral("V0098")).comoBooleano()) {
            // Leaving single-unit: the main unit keeps its product questionnaire rows.
            Dataset principal(QStringLiteral("qryULPrincipal"));
            principal.defineConexao(dbVexCom().connectionName());
            principal.defineSql(QStringLiteral(
                "select empresa, ul, dvul from t_cadul where empresa = :emp and tipoul = '1'"));
            principal.defineParametro(QStringLiteral("emp"), empresa);
            principal.abre();
            // Rows are added only when a main unit (tipoul '1') exists and m_integridade reports
            // the product installed. If several main units exist, the first row read is used.
            if (!principal.vazio() && m_integridade.produtoInstalado()) {
                const QString ul = principal.campo(QStringLiteral("ul")).texto();
                const QString dv = principal.campo(QStringLiteral("dvul")).texto();
                for (const QString& tabela : { QStringLiteral("InfCadUl"), QStringLiteral("InfEcoUl") }) {
                    const QVariantMap chave { { QStringLiteral("emp"), empresa },
                        { QStringLiteral("ul"), ul } };
                    // A table gets an insert only when no row exists for this company and unit.
                    // Repeating the switch therefore adds no duplicate rows.
                    if (!ExisteSQL(QStringLiteral("select * from %1 where empresa = :emp and sufixoul = :ul ")
                                       .arg(tabela),
                            nullptr, chave))
                        ExecutaSQL(QStringLiteral("insert into %1 (anopesq, empresa, sufixoUl, dvUl) "
                                                  "values (:ano, :emp, :ul, :dv) ")
                                       .arg(tabela),
                            { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa },
                                { QStringLiteral("ul"), ul }, { QStringLiteral("dv"), dv } });
                }
            }
        }
        AplicaUlUnica(empresa, unica);
        // confirma is reached only after every statement above succeeded; an exception leaves the
        // block before it.
        sp.confirma();
    } catch (...) {
        if (postado) {
            // After the failure, qryEmp is re-read and put back into edit mode so the form stays
            // editable, and the exception is rethrown.
            qryEmp.atualiza();
            qryEmp.edita();
        }
        throw;
    }
    if (postado) {
        // Re-reading qryEmp shows the V0105 and V0098 values just written by AplicaUlUnica before
        // editing resumes.
        qryEmp.atualiza();
        qryEmp.edita();
    }
}

// Every unit row of the company gets the same ulunica mark. V0105 and V0098 are always set as
// opposites: single-unit clears V0106, and multi-unit clears V0099 to V0104, V0221, cnae and
// dvcnae.
void TdmForm::AplicaUlUnica(const QString& empresa, bool unica)
{
    ExecutaSQL(QStringLiteral("update t_cadul set ulunica = :marca where empresa = :emp"),
        { { QStringLiteral("marca"), unica ? QStringLiteral("1") : QStringLiteral("0") },
            { QStringLiteral("emp"), empresa } });
    if (unica)
        ExecutaSQL(
            QStringLiteral("update infempc set v0105 = 'F', v0098 = 'T', v0106 = null  where empresa = :emp"),
            { { QStringLiteral("emp"), empresa } });
    else
        ExecutaSQL(QStringLiteral("update infempc set v0105 = 'T', v0098 = 'F', v0099 = null, v0100 = null, "
                                  "v0101 = null, v0102 = null, v0103 = null, v0104 = null, v0221 = null, "
                                  "cnae = null, dvcnae = null  where empresa = :emp"),
            { { QStringLiteral("emp"), empresa } });
}

} // namespace vex
