/*
 * Keeps each dataset with the state it had when last posted, so one call can post the group and a
 * later call can reopen for edit only those that were in edit. A QPointer lets a destroyed dataset
 * be skipped.
 */
#include "core/common/db/TDatasetGroup.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Dataset.h"

namespace vex
{

void TDatasetGroup::Adiciona(QObject* conjunto)
{
    // qobject_cast gives null both for a null pointer and for any object that is not a Dataset, so
    // both reach the throw.
    auto* ds = qobject_cast<Dataset*>(conjunto);
    if (!ds)
        throw ErroInterno(QStringLiteral("Dataset incompativel"));
    m_entradas.append({ ds, EstadoDataset::Navegacao });
}

void TDatasetGroup::GravaTodos()
{
    for (Entrada& e : m_entradas) {
        if (e.dataset && e.dataset->emEdicao()) {
            // This is read before posta() changes the state, so RetomaEdicao can still tell edit
            // from insert.
            e.estadoGravado = e.dataset->estado();
            e.dataset->posta();
        }
    }
}

void TDatasetGroup::RetomaEdicao()
{
    for (Entrada& e : m_entradas)
        if (e.dataset && e.estadoGravado == EstadoDataset::Edicao
            && e.dataset->estado() == EstadoDataset::Navegacao)
            e.dataset->edita();
}

void TDatasetGroup::AtualizaTodos()
{
    for (Entrada& e : m_entradas)
        if (e.dataset)
            e.dataset->atualiza();
}

} // namespace vex
