/*
 * Finds and starts the external transmitter program, and prepares a receipt request by checking
 * the typed CNPJ and building the argument list. Nothing waits on the started process, and each
 * failure comes back as text to show, with empty meaning success.
 */
#include "core/common/entrega/Transmissor.h"

#include "core/common/base/Arquivos.h"
#include "core/common/base/Implantacao.h"
#include "core/common/valida/Cnpj.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace vex
{

QString caminhoTransmissor(const QString& pastaProgramas)
{
    const QString nome = LeImplantacao(pastaProgramas).arquivoTransmissor;
    const QString achado = localizaSemCaixa(pastaProgramas, nome);
    // With no case-insensitive match the expected path is still returned, so the later start
    // failure names where the file was looked for.
    return achado.isEmpty() ? QDir(pastaProgramas).filePath(nome) : achado;
}

QString iniciaTransmissor(const QString& programa, const QStringList& argumentos)
{
    const auto falha = [&](const QString& causa) {
        return textosTransmissao::FalhaInicio.arg(QDir::toNativeSeparators(programa), causa);
    };
    // Tested before starting so a missing file gets its own cause rather than the system's error
    // text.
    if (!QFileInfo(programa).isFile())
        return falha(QStringLiteral("arquivo não encontrado"));
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(argumentos);
    // The QProcess object ends with this function while the detached program keeps running.
    if (!processo.startDetached())
        return falha(processo.errorString());
    return {};
}

QString confereCnpjRecibo(const QString& digitos)
{
    const QString cnpj = digitos.trimmed();
    if (cnpj.size() != 14)
        return textosTransmissao::CnpjIncompleto;
    // Index 8 takes characters 9 to 12. This runs before the check-digit test, so "0000" there
    // reports SufixoInvalido even when the digits are valid.
    if (cnpj.mid(8, 4) == QLatin1String("0000"))
        return textosTransmissao::SufixoInvalido;
    if (!CnpjValido(cnpj))
        return textosTransmissao::CnpjInvalido;
    return {};
}

QStringList argumentosRecibo(
    const QString& ano, const QString& cnpj, const QString& codigoPesquisa, const QString& tipo)
{
    return { QStringLiteral("-c"), ano, cnpj, codigoPesquisa, tipo };
}

} // namespace vex
