#pragma once
// Titles and help texts of the product check's error codes, as the error
// list and its detail view show them.
#include "core/common/critica/RErro.h"

#include <QHash>
#include <QString>

namespace vex::prd
{

// Name and address of the agency's on-line classification search page, as
// the help text of code 506 cites it.
inline const QString kPaginaClassificacao
    = QStringLiteral("Busca de Classificações do KORV (https://classificacoes.korv.gov.br)");

// The catalogue entries of every code, by code (PorUL 0), with ano (the
// survey year of the running program) in the texts of 513, 514, 517 and 523.
// There are no codes 9, 19, 37 to 49 or 510.
QHash<int, RErro> TextosProduto(const QString& ano);

// The codes each class adds, in catalogue order.
QList<int> CodigosCarregaErrosPRD(); // 0 to 8, 10 to 18, 20 to 30, 34, 35
QList<int> CodigosCarregaErrosComp(); // 500 to 509, 511 to 529
QList<int> CodigosROZAVA(); // 31, 32, 33, 36
QList<int> CodigosPRDAG(); // 50, 51, 52 (catalogue only, no rule)

} // namespace vex::prd
