#pragma once
// A small list of SQL datasets that are posted, put back into edit state and
// refreshed together (the regional and local-unit datasets of the data
// module). The group does not own the datasets.
#include "core/common/db/DatasetBase.h"

#include <QList>
#include <QPointer>

namespace vex
{

class Dataset;

class TDatasetGroup
{
public:
    TDatasetGroup() = default;
    ~TDatasetGroup() { Limpa(); }

    // Appends a dataset. Only SQL datasets (Dataset and its descendants) are
    // accepted; a memory table, a null pointer or any other object throws
    // ErroInterno "Dataset incompativel".
    void Adiciona(QObject* conjunto);
    // Posts every dataset in edit or insert state, remembering that state.
    void GravaTodos();
    // Puts back into edit state every dataset whose remembered state is edit
    // and that is now browsing.
    void RetomaEdicao();
    // Refreshes every dataset (ErroInterno for a closed one).
    void AtualizaTodos();
    // Removes all entries.
    void Limpa() { m_entradas.clear(); }
    int quantidade() const { return int(m_entradas.size()); }

    TDatasetGroup(const TDatasetGroup&) = delete;
    TDatasetGroup& operator=(const TDatasetGroup&) = delete;

private:
    struct Entrada {
        QPointer<Dataset> dataset;
        EstadoDataset estadoGravado = EstadoDataset::Navegacao;
    };
    QList<Entrada> m_entradas;
};

} // namespace vex
