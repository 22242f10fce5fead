/*
 * Opens, saves and closes one company questionnaire by calling the data module. Abre sets the
 * company in IPrincipal before opening the datasets, and Fecha closes them before clearing that
 * company. Each save method passes a fixed list of datasets through salva. A failed save is kept
 * in the result, and the datasets after it are still tried. The session has no state of its own:
 * everything it reads is in TdmForm and IPrincipal.
 */
#include "core/company/SessaoQuestionario.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/company/TdmForm.h"

namespace vex
{

namespace
{

// Saves a dataset left in edit state; true when there was nothing to save.
bool salva(Dataset& ds, IInteracao& ui)
{
    // The short-circuit counts a dataset that is not in edit state as saved, without calling
    // GravaEContinua.
    return !ds.emEdicao() || GravaEContinua(ds, ui);
}

} // namespace

SessaoQuestionario::SessaoQuestionario(TdmForm& dm, IInteracao& ui)
    : m_dm(dm)
    , m_ui(ui)
{
}

QList<Dataset*> SessaoQuestionario::Datasets(TdmForm& dm)
{
    return dm.DatasetsQuestionario()
        + QList<Dataset*> { &dm.qryJust, &dm.qryJustUl, &dm.qryTeste, &dm.qryRelacaoULCnae };
}

void SessaoQuestionario::Abre(const QString& raiz)
{
    // The company is set first because AbreQuestionario opens the datasets for
    // IPrincipal::CnpjAtual.
    m_dm.principal().DefineCnpjAtual(raiz);
    try {
        m_dm.AbreQuestionario(true);
        if (m_dm.qryCad.quantidade() == 0 || m_dm.qryEmp.quantidade() == 0)
            throw ErroInterno(QStringLiteral(
                "[TmcFormVex.CriaNavegador] erro interno: questionário da empresa %1 não encontrado")
                                  .arg(raiz));
        m_dm.CheckUlUnica();
    } catch (...) {
        // Fecha also clears the company set above, so a failed open leaves no company open.
        Fecha();
        throw;
    }
}

bool SessaoQuestionario::Aberta() const
{
    return !m_dm.principal().CnpjAtual().isEmpty() && m_dm.qryCad.ativo();
}

bool SessaoQuestionario::UnidadeUnica() const
{
    return !m_dm.qryEmp.ativo() || m_dm.qryEmp.campo(QStringLiteral("V0098")).comoBooleano();
}

bool SessaoQuestionario::GravaCapitulos()
{
    bool ok = true;
    for (Dataset* ds : { &m_dm.qryUL, &m_dm.qryReg, &m_dm.qryEmp, &m_dm.qryCad })
        ok = salva(*ds, m_ui) && ok;
    return ok;
}

bool SessaoQuestionario::GravaPendentes()
{
    bool ok = true;
    for (Dataset* ds : { &m_dm.qryCad, &m_dm.qryEmp, &m_dm.qryReg, &m_dm.qryJust, &m_dm.qryJustUl })
        ok = salva(*ds, m_ui) && ok;
    if (!UnidadeUnica())
        ok = salva(m_dm.qryUL, m_ui) && ok;
    return ok;
}

bool SessaoQuestionario::GravaMarcaErro(bool errosEncontrados)
{
    // When errors were found, the pending rows are not saved here and ok starts true. Otherwise ok
    // is the result of GravaPendentes.
    bool ok = errosEncontrados || GravaPendentes();
    // A closed or empty register row gets no mark, and the result is just that of the pending
    // saves.
    if (!m_dm.qryCad.ativo() || m_dm.qryCad.vazio())
        return ok;
    try {
        m_dm.qryCad.edita();
        m_dm.qryCad.campo(QStringLiteral("MARCAERRO"))
            .defineTexto(errosEncontrados ? QStringLiteral("E") : QString());
    } catch (const std::exception& e) {
        m_ui.msgErro(QString::fromStdString(e.what()));
        // A failure to put the row in edit state or set the mark returns false at once, and the
        // register row is not saved.
        return false;
    }
    return GravaEContinua(m_dm.qryCad, m_ui) && ok;
}

bool SessaoQuestionario::GravaAoFechar(bool errosEncontrados)
{
    // If the mark could not be saved, the other rows are left unsaved and still in edit state.
    if (!GravaMarcaErro(errosEncontrados))
        return false;
    bool ok = true;
    for (Dataset* ds : { &m_dm.qryEmp, &m_dm.qryReg, &m_dm.qryJust, &m_dm.qryJustUl })
        ok = salva(*ds, m_ui) && ok;
    if (!UnidadeUnica())
        ok = salva(m_dm.qryUL, m_ui) && ok;
    return ok;
}

void SessaoQuestionario::EditaRespostas()
{
    for (Dataset* ds : { &m_dm.qryCad, &m_dm.qryEmp, &m_dm.qryReg, &m_dm.qryUL }) {
        // Rows already in edit state, read-only datasets and empty ones are skipped.
        if (!ds->editavel() || ds->emEdicao() || ds->vazio())
            continue;
        try {
            ds->edita();
        } catch (const VexErro& e) {
            m_ui.msgErro(e.texto());
        }
    }
}

void SessaoQuestionario::Fecha()
{
    // Datasets are closed in the order that Datasets lists them, and no pending edit is posted.
    for (Dataset* ds : Datasets(m_dm))
        ds->fecha();
    m_dm.principal().DefineCnpjAtual({});
}

} // namespace vex
