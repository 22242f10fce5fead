/*
 * Saves the open questionnaire and sets or clears the error flag on the company row when the
 * questionnaire is closed. Pending edits in the data module's datasets are saved only when no
 * errors were found. The company row is then flagged and saved last, and every save result is
 * folded into the one returned flag.
 */
#include "core/company/critica/FechamentoQuestionario.h"

#include "core/common/db/GravaEContinua.h"
#include "core/company/TdmForm.h"

namespace vex
{

namespace
{

// Saves a dataset left in edit state; true when there was nothing to save.
bool salva(DatasetBase& ds, IInteracao& ui)
{
    // A dataset that is not in edit state counts as saved, so calling this on every dataset is
    // harmless.
    return !ds.emEdicao() || GravaEContinua(ds, ui);
}

} // namespace

bool GravaMarcaErro(TdmForm& dm, IInteracao& ui, bool errosEncontrados)
{
    bool ok = true;
    if (!errosEncontrados) {
        for (DatasetBase* ds : { static_cast<DatasetBase*>(&dm.qryCad), static_cast<DatasetBase*>(&dm.qryEmp),
                 static_cast<DatasetBase*>(&dm.qryReg), static_cast<DatasetBase*>(&dm.qryJust),
                 static_cast<DatasetBase*>(&dm.qryJustUl) })
            ok = salva(*ds, ui) && ok;
        // The local-unit dataset is skipped when the economic dataset is closed or its V0098 reads
        // true. Any other company also saves the unit row.
        const bool unidadeUnica
            = !dm.qryEmp.ativo() || dm.qryEmp.campo(QStringLiteral("V0098")).comoBooleano();
        if (!unidadeUnica)
            ok = salva(dm.qryUL, ui) && ok;
    }
    // With no company row there is nothing to flag, so the result of the saves above is returned
    // unchanged.
    if (!dm.qryCad.ativo() || dm.qryCad.vazio())
        return ok;
    try {
        dm.qryCad.edita();
        dm.qryCad.campo(QStringLiteral("MARCAERRO"))
            .defineTexto(errosEncontrados ? QStringLiteral("E") : QString());
    } catch (const std::exception& e) {
        ui.msgErro(QString::fromStdString(e.what()));
        return false;
    }
    // The company row is saved even when an earlier save failed, and both results decide the
    // return value.
    return GravaEContinua(dm.qryCad, ui) && ok;
}

} // namespace vex
