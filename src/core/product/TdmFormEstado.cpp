// The snapshot of the screens' datasets around a check, the unit the screens
// work on, the municipality list and the single-unit mark.
#include "core/common/base/VexErro.h"
#include "core/common/valida/TabelaUF.h"
#include "core/product/TdmForm.h"

#include <exception>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{
// Lock name held in the module's TLockMng from SalvaEstado until RestauraEstado.
const QString kTravaEstado = u"_chkCtrls_"_s;
} // namespace

QList<Dataset*> TdmForm::DatasetsEstado()
{
    return { &qryCadEmp, &qryCadUl, &qryTCadUl, &qryEcoUl, &qryProdUl, &qryProdUl2, &qryUls, &qryJustUlPrd };
}

void TdmForm::SalvaEstado(const QString& dono)
{
    // A held snapshot, or a lock that cannot be taken, makes the call do nothing, so a nested
    // owner such as ChkJustificativa inside a check leaves the outer snapshot untouched.
    if (!m_dono.isEmpty() || !m_locks.TryLock(kTravaEstado))
        return;
    m_dono = dono;
    m_estado.clear();
    for (Dataset* ds : DatasetsEstado()) {
        Instantaneo e;
        e.sql = ds->sql();
        for (const QString& p : ds->parametros())
            e.parametros.insert(p, ds->parametro(p));
        e.ativo = ds->ativo();
        // A position is recorded only for an open dataset.
        e.marcador = ds->ativo() ? ds->marcador() : QVariant();
        m_estado.insert(ds->objectName(), e);
    }
}

void TdmForm::RestauraEstado(const QString& dono)
{
    // A call by another owner returns at once and leaves the snapshot to its owner.
    if (m_dono.isEmpty() || dono != m_dono)
        return;
    std::exception_ptr falha;
    for (Dataset* ds : DatasetsEstado()) {
        const auto it = m_estado.constFind(ds->objectName());
        if (it == m_estado.constEnd())
            continue;
        try {
            // Closed first so the statement and parameters can be changed; on failure it is closed
            // again, and the next dataset is still restored.
            ds->fecha();
            ds->defineSql(it->sql);
            for (auto p = it->parametros.cbegin(); p != it->parametros.cend(); ++p)
                ds->defineParametro(p.key(), p.value());
            if (it->ativo) {
                ds->abre();
                if (!it->marcador.isNull())
                    ds->vaiParaMarcador(it->marcador);
            }
        } catch (...) {
            ds->fecha();
            if (!falha)
                falha = std::current_exception();
        }
    }
    // The snapshot and the lock are freed before the rethrow, so a failed restore never leaves
    // them held.
    m_dono.clear();
    m_estado.clear();
    m_locks.Unlock(kTravaEstado);
    if (falha)
        std::rethrow_exception(falha);
}

void TdmForm::LocalizaUl(QString& sufixo, QString& dv, const QString& ulNavegador, QString* legenda)
{
    const QString empresa = m_principal.CnpjAtual();
    qryCadUl.fecha();
    qryCadUl.defineParametro(u"pemp"_s, empresa);
    qryCadUl.abre();
    bool achou = false;
    // When qryUls is closed or empty, no look-up is made, and the unit is whatever row qryCadUl is
    // on after opening.
    if (qryUls.ativo() && !qryUls.vazio()) {
        achou = qryCadUl.localiza(u"EMPRESA;SUFIXOUL"_s, { empresa, qryUls.campo(u"UL"_s).texto() });
        if (!achou)
            achou = qryCadUl.localiza(u"EMPRESA;SUFIXOUL"_s, { empresa, ulNavegador });
        if (!achou)
            throw ErroInterno(u"[TmdiEco004.FrmCrt] Inconsistência da base de dados"_s);
    }
    sufixo = qryCadUl.campo(u"SUFIXOUL"_s).texto();
    dv = qryCadUl.campo(u"DVUL"_s).texto();
    if (legenda)
        *legenda = sufixo + u'-' + dv;
}

void TdmForm::ListaMunicipios(const QString& uf)
{
    try {
        qryMunic.fecha();
        qryMunic.defineParametro(u"puf"_s, CodigoUF(uf));
        qryMunic.abre();
    } catch (const std::exception&) {
        qryMunic.fecha();
        m_ui.msgErro(u"Erro na query de Municípios"_s);
    }
}

void TdmForm::ChkUlUnica(const Dataset& ds)
{
    // After deleting the last unit the dataset has no row: its parameter names the company.
    const QString empresa
        = ds.vazio() ? ds.parametro(u"xEmpresa"_s).toString() : ds.campo(u"EMPRESA"_s).texto();
    // Recomputed for the main window's survey year and the unit's company.
    m_integridade.RecalculaUlUnica(m_principal.AnoPesq(), empresa);
}

} // namespace vex::prd
