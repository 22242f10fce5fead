#pragma once
// A rule written as the rows of its table: each row is one sub-condition
// with its kind, its message and the controls it focuses. A rule runs only
// when its code is in the catalogue and takes one progress step (one per
// unit for a per-unit rule).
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

// Reports one row through RegistraErro, RegistraConfirmavel or RegistraJustificavel.
void RegistraLinha(RegistradorErros& reg, int codigo, const LinhaRegra& linha);

// A company-level rule: when critica holds the code, reports linhas() in
// order and takes one step. linhas is not called otherwise.
void AplicaRegra(TProgressCustomCritica& critica, RegistradorErros& reg, int codigo,
    const std::function<LinhasRegra()>& linhas);

// A per-unit rule: when critica holds the code, walks UL (see PercorreUL)
// and reports linhas(id) for every unit.
void AplicaRegraUL(TProgressCustomCritica& critica, RegistradorErros& reg, DatasetBase& UL, int codigo,
    const std::function<LinhasRegra(const QString& id)>& linhas);

} // namespace vex
