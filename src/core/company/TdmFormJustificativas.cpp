// Stored confirmations and justifications of check errors.
#include "core/common/base/VexErro.h"
#include "core/company/CodigosJustificativa.h"
#include "core/company/TdmForm.h"

namespace vex
{

namespace
{

// A stored row whose text was emptied (on a "Justificativas" screen) hides
// nothing: the error is still unanswered.
bool semTexto(const Dataset& justificativas)
{
    // The text is trimmed before the test, so a row holding only spaces counts as empty and the
    // error stays unanswered.
    return justificativas.campo(QStringLiteral("JUSTERRO")).texto().trimmed().isEmpty();
}

} // namespace

// Closing qryTeste here means the next unit-level check in ChkJustificativa finds it inactive and
// reopens it. A failure to open qryJust is reported through m_ui and not rethrown, so qryJust is
// left closed.
void TdmForm::AbreJustificativas()
{
    // A new run: the unit rows are read again at its first unit-level look-up.
    qryTeste.fecha();
    try {
        qryJust.fecha();
        qryJust.defineParametro(
            QStringLiteral("pempresa"), qryCad.campo(QStringLiteral("EMPRESA")).texto().left(8));
        qryJust.abre();
    } catch (const std::exception&) {
        qryJust.fecha();
        m_ui.msgErro(QStringLiteral("Erro na abertura da Query InfJust"));
    }
}

void TdmForm::AbreJustificativasUL()
{
    try {
        qryTeste.fecha();
        qryTeste.defineParametro(
            QStringLiteral("PEMPRESA"), qryCad.campo(QStringLiteral("EMPRESA")).texto().left(8));
        qryTeste.abre();
    } catch (const std::exception&) {
        qryTeste.fecha();
        m_ui.msgErro(QStringLiteral("Erro na abertura da Query InfJustUL"));
    }
}

// Returns true when the error still stands and false only when a matching stored row carries text.
// With condicao false, the stored justification is deleted and true is returned. Codes that are
// hideable neither per company nor per unit return true without any query.
bool TdmForm::ChkJustificativa(const QString& codigo, bool condicao)
{
    bool resultado = true;
    // QString::toInt yields 0 for non-numeric text, so such a code goes through both hideability
    // tests as 0.
    const int numero = codigo.trimmed().toInt();
    try {
        if (CodigoOcultavelEmpresa(numero)) {
            if (!qryJust.ativo())
                AbreJustificativas();
            for (qryJust.primeiro(); !qryJust.eof(); qryJust.proximo()) {
                // The match uses codigo untrimmed, so " 12" does not match a stored "12" even
                // though both give numero 12.
                if (qryJust.campo(QStringLiteral("CodErro")).texto() != codigo)
                    continue;
                if (condicao) {
                    resultado = semTexto(qryJust);
                } else {
                    // The error no longer applies, so its justification is removed. A failed
                    // delete is only reported, and the dataset is still re-read.
                    if (!ExcluiJust(qryCad.campo(QStringLiteral("ANOPESQ")).texto(),
                            qryCad.campo(QStringLiteral("EMPRESA")).texto(), codigo))
                        m_ui.msgErro(QStringLiteral("Erro na Exclusão da Justificativa"));
                    qryJust.atualiza();
                }
                // Only the first matching row is used; leaving the loop also avoids walking a
                // dataset that atualiza has just re-read.
                break;
            }
        } else if (CodigoOcultavelUL(numero)) {
            // Read once per run (AbreJustificativas closes it) rather than once per
            // report: a check asks here for every unit and every unit-level code.
            if (!qryTeste.ativo())
                AbreJustificativasUL();
            // With qryUL closed, ul is empty and only stored rows with an empty ULALT can match.
            const QString ul = qryUL.ativo() ? qryUL.campo(QStringLiteral("ULALT")).texto() : QString();
            // The ativo test covers a failed AbreJustificativasUL, which leaves qryTeste closed.
            for (qryTeste.primeiro(); qryTeste.ativo() && !qryTeste.eof(); qryTeste.proximo()) {
                if (qryTeste.campo(QStringLiteral("CodErro")).texto() != codigo
                    || qryTeste.campo(QStringLiteral("ULALT")).texto() != ul)
                    continue;
                if (condicao) {
                    resultado = semTexto(qryTeste);
                } else {
                    if (!ExcluiJustUl(qryCad.campo(QStringLiteral("ANOPESQ")).texto(),
                            qryCad.campo(QStringLiteral("EMPRESA")).texto(), ul, codigo))
                        m_ui.msgErro(QStringLiteral("Erro na Exclusão da Justificativa ul"));
                    qryTeste.atualiza();
                }
                break;
            }
        }
    } catch (const std::exception&) {
        // resultado keeps whatever value it held when the exception was thrown.
        m_ui.msgErro(QStringLiteral("Erro na Tabela InfJust"));
    }
    return resultado;
}

// A failure is returned as false instead of thrown, so the caller decides how to report it.
bool TdmForm::ExcluiJust(const QString& ano, const QString& empresa, const QString& codigo)
{
    try {
        qryDelJust.defineParametro(QStringLiteral("pAno"), ano);
        qryDelJust.defineParametro(QStringLiteral("pEmpresa"), empresa);
        qryDelJust.defineParametro(QStringLiteral("pErro"), codigo);
        qryDelJust.executa();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TdmForm::ExcluiJustUl(
    const QString& ano, const QString& empresa, const QString& ul, const QString& codigo)
{
    try {
        qryDelJustUL.defineParametro(QStringLiteral("pAno"), ano);
        qryDelJustUL.defineParametro(QStringLiteral("pEmpresa"), empresa);
        qryDelJustUL.defineParametro(QStringLiteral("pUL"), ul);
        qryDelJustUL.defineParametro(QStringLiteral("pErro"), codigo);
        qryDelJustUL.executa();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vex
