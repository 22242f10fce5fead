#pragma once
// Constants of the company-survey program: survey year, version and its date,
// program identity, and the system's list of questionnaire tables (the order
// repair, delivery and backup walk them in).
#include <QString>
#include <QStringList>

namespace vex::vexcom
{

inline const QString AnoPesquisa = QStringLiteral("2023");
inline const QString Versao = QStringLiteral("1.02");
inline const QString DataVersao = QStringLiteral("12/11/2024");
inline const QString IdPrograma = QStringLiteral("#PC");
inline const QString TipoPesquisa = QStringLiteral("C");
// The survey's code in package names, package headers (PESQ) and receipt
// requests: "VEX" padded with "X" to five characters.
inline const QString CodigoPesquisa = QStringLiteral("VEXXX");
// Yearly mean minimum wage of the survey year in reais (SM): the measure of
// the mean-salary checks and of their help texts.
inline constexpr int SM = 1320;

// The six questionnaire tables as the system spells them, in system order.
inline const QStringList& TabelasQuestionario()
{
    static const QStringList t { QStringLiteral("InfCadc"), QStringLiteral("InfEmpc"),
        QStringLiteral("InfRegc"), QStringLiteral("InfJust"), QStringLiteral("InfJustUl"),
        QStringLiteral("InfUl") };
    return t;
}

} // namespace vex::vexcom
