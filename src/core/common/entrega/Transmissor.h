#pragma once
// The agency's transmitter: a separate program beside the survey programs
// that sends a package or asks for a company's delivery receipt. The
// programs only start it (detached, with an argument list, never through a
// shell) and do not wait for it. Its file name is a deployment setting
// (vex.ini "[transmissor] arquivo=", Implantacao.h).
#include <QString>
#include <QStringList>

namespace vex
{

namespace textosTransmissao
{
inline const QString Declaracao = QStringLiteral(
    "Ciente de que as informações preenchidas no questionário do KORV são verdadeiras e que, no caso de "
    "declaração falsa, estarei sujeito às sanções previstas em lei.");
inline const QString CnpjIncompleto = QStringLiteral("CNPJ Incompleto.");
inline const QString SufixoInvalido = QStringLiteral("Sufixo inválido.");
inline const QString CnpjInvalido = QStringLiteral("CNPJ Inválido.");
inline const QString FalhaInicio = QStringLiteral("Não foi possível iniciar o transmissor: %1: %2");
} // namespace textosTransmissao

// The transmitter's file in pastaProgramas, its name (from vex.ini there)
// found without regard to case; pastaProgramas + the name when it is absent.
QString caminhoTransmissor(const QString& pastaProgramas);

// Starts the transmitter programa (caminhoTransmissor) with argumentos, each
// passed as one argument whatever blanks or quotes it holds, and does not
// wait for it. Returns an empty text when it started, otherwise FalhaInicio
// with the path and the cause (a missing file, a start the system refused).
QString iniciaTransmissor(const QString& programa, const QStringList& argumentos);

// The receipt window's checks of the digits typed for a CNPJ, in order:
// exactly 14 characters after trimming, an establishment number (characters
// 9 to 12) other than "0000", valid check digits. Empty when it passes,
// otherwise the text to show.
QString confereCnpjRecibo(const QString& digitos);

// The arguments of a receipt request: "-c", the survey year, the 14 digits,
// the survey code and the questionnaire kind.
QStringList argumentosRecibo(
    const QString& ano, const QString& cnpj, const QString& codigoPesquisa, const QString& tipo);

} // namespace vex
