#pragma once
// Chapter H's layout as the rules see it: the 27 states in five regional
// groups, each with its first error code and the first INFREGC item of its
// three columns (number of administrative or auxiliary units, their
// personnel at 31 December, their salaries).
#include "core/common/db/DatasetBase.h"

#include <QList>
#include <QString>

namespace vex
{

struct EstadoH {
    QString sigla; // "RO"
    QString noNome; // the state's name with its preposition: "em Rondônia", "no Acre"
};

struct RegiaoH {
    int primeiroCodigo; // code of the group's first state; state k (0-based) has primeiroCodigo + k
    int itemN; // item of the first state's number of units (V0 + item)
    int itemP; // ... of its personnel
    int itemS; // ... of its salaries
    QList<EstadoH> estados;
};

// The five groups in check order: North, Northeast, Southeast, South, Centre-West.
const QList<RegiaoH>& RegioesCapituloH();

// Sums over the 27 states of Reg's current row; NULL counts as 0.
struct TotaisH {
    double N = 0; // administrative or auxiliary units
    double P = 0; // their personnel
    double S = 0; // their salaries
};
TotaisH SomaCapituloH(const DatasetBase& Reg);

} // namespace vex
