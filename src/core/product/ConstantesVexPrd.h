#pragma once
// Constants of the product-survey program: survey year, version and its
// date, program identity and the survey kind it publishes.
#include <QString>

namespace vex::prd
{

inline const QString AnoPesquisa = QStringLiteral("2023");
inline const QString Versao = QStringLiteral("1.03");
inline const QString DataVersao = QStringLiteral("12/11/2024");
inline const QString IdPrograma = QStringLiteral("#PR");
// The company program publishes "C"; this one "P".
inline const QString TipoPesquisa = QStringLiteral("P");
// The delivery package's survey code and questionnaire kind (header PESQ
// and TIPO), also the receipt request's.
inline const QString CodigoPesquisa = QStringLiteral("PRDXX");
inline const QString TipoQuestionario = QStringLiteral("X");
// The title the main window and the prints carry ("Vexoria de Produto 2023").
inline const QString TituloPesquisa = QStringLiteral("Vexoria de Produto %1");

} // namespace vex::prd
