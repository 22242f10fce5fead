#pragma once
// A rule written as the rows of its table: each row is one sub-condition
// with its kind, its message and the controls it focuses. A rule runs only
// when its code is in the catalogue and takes one progress step (one per
// unit for a per-unit rule). Also the walk over the local units that a
// per-unit rule makes, with the survey saying how a unit is identified.
#include "core/common/critica/RErro.h"
#include "core/common/db/DatasetBase.h"

#include <QStringList>
#include <functional>

namespace vex
{

class RegistradorErros;
class TProgressCustomCritica;

struct LinhaRegra {
    TipoErro tipo; // ekCorrija, ekConfirme or ekJustifique: picks the reporter
    bool condicao; // the row reports when true
    QString mensagem; // already formatted
    QStringList campos;
};
using LinhasRegra = QList<LinhaRegra>;

// The local unit a per-unit rule stands on, as its survey identifies it.
struct UnidadeVerificada {
    QString ul; // order number recorded with the reports (ULALT, SUFIXOUL)
    QString dv; // its check digits (DVULALT, DVUL)
    // As messages write it: order number, "-", check digits ("0001-91").
    QString identificacao() const { return ul + QLatin1Char('-') + dv; }
};
// Reads the unit of the current row of a survey's unit dataset.
using IdentificaUnidade = std::function<UnidadeVerificada(const DatasetBase& unidades)>;

namespace regras
{
// Opens the dataset when it is closed (a rule reads whatever is open).
void GaranteAberto(DatasetBase& ds);
} // namespace regras

// Reports one row through RegistraErro, RegistraConfirmavel or RegistraJustificavel.
void RegistraLinha(RegistradorErros& reg, int codigo, const LinhaRegra& linha);

// A company-level rule: when critica holds the code, reports linhas() in
// order and takes one step. linhas is not called otherwise.
void AplicaRegra(TProgressCustomCritica& critica, RegistradorErros& reg, int codigo,
    const std::function<LinhasRegra()>& linhas);

// Walks unidades from its first row (opening it if needed); for every unit
// tells reg which unit is being checked (identifica) and calls regra with
// the unit's identification. Afterwards, also when regra raises, reg has no
// unit and the dataset is back on the row it stood on.
void PercorreUnidades(DatasetBase& unidades, const IdentificaUnidade& identifica, RegistradorErros& reg,
    const std::function<void(const QString& id)>& regra);

// A per-unit rule: when critica holds the code, walks UL (PercorreUnidades),
// reports linhas(id) for every unit and takes one step per unit.
void AplicaRegraUL(TProgressCustomCritica& critica, RegistradorErros& reg, DatasetBase& UL,
    const IdentificaUnidade& identifica, int codigo,
    const std::function<LinhasRegra(const QString& id)>& linhas);

} // namespace vex
