// Opening and closing a questionnaire over the data module.
#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/product/TdmForm.h"

namespace vex::prd
{

using namespace Qt::StringLiterals;

// Returns true only when the company row exists and is left in edit mode. When there is no row or
// a VexErro is caught, it closes the query and clears the current CNPJ.
bool TdmForm::AbreQuestionario(const QString& raiz)
{
    m_principal.DefineCnpjAtual(raiz);
    try {
        // The query is closed first so that its SQL and parameter can be replaced even if a
        // previous questionnaire is still open.
        qryCadEmp.fecha();
        qryCadEmp.defineSql(u"Select * from InfCadEmp Where empresa =:pemp "_s);
        qryCadEmp.defineParametro(u"pemp"_s, raiz);
        qryCadEmp.abre();
        if (!qryCadEmp.vazio()) {
            qryCadEmp.edita();
            return true;
        }
    } catch (const VexErro&) {
        m_ui.msgErro(u"Erro de abertura das tabelas!"_s);
    }
    qryCadEmp.fecha();
    m_principal.DefineCnpjAtual({});
    return false;
}

void TdmForm::FechaQuestionario()
{
    // Unsaved edits are written before every dataset is closed.
    if (qryCadEmp.emEdicao())
        GravaEContinua(qryCadEmp, m_ui);
    for (Dataset* ds : todosDatasets())
        ds->fecha();
    m_principal.DefineCnpjAtual({});
}

} // namespace vex::prd
