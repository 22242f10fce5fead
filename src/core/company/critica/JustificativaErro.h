#pragma once
// Confirming and justifying a listed error, as the error bar and vexctl do
// it: the stored row goes to INFJUST (company codes) or INFJUSTUL (local-unit
// codes) with the text and the caption the check listed. The stored row
// hides the error from the next check on (ChkJustificativa).
#include "core/common/base/Interacao.h"
#include "core/common/critica/ResultadoJustificativa.h"

namespace vex
{

class TdmForm;

class JustificativaErro
{
public:
    // Works on the open questionnaire of dm (IPrincipal::CnpjAtual and
    // AnoPesq); messages go through ui.
    JustificativaErro(TdmForm& dm, IInteracao& ui);

    // "Confirma?": replaces any stored row of the error with the text
    // "Confirmação automática do erro :" + code and the caption legenda. A
    // local-unit code is stored for unit ul. Codes outside CodigoConfirmavel
    // store nothing. Asks nothing: the caller asked "Confirmação do erro: ".
    ResultadoJustificativa Confirma(int codigo, const QString& ul, const QString& legenda);

    // True when a justification of the error is stored (for a local-unit
    // code, one of unit ul); shows "Já existe Justificativa para o Erro: " + code.
    bool JaJustificado(int codigo, const QString& ul);

    // False when the text is meaningless: fewer than 4 characters, or a
    // phrase of "srcjcomum.dat" or "srcjust.dat" in the db folder.
    bool TextoAceito(const QString& texto) const;

    // "Justifique" and the dialog's closing in one: refuses a second
    // justification (message above), an empty text, a text TextoAceito
    // rejects ("A justificativa informada é inválida!!"); otherwise stores
    // the text (at most 200 characters) with the caption legenda.
    ResultadoJustificativa Justifica(
        int codigo, const QString& ul, const QString& texto, const QString& legenda);

    // The text a confirmation is stored with.
    static QString TextoConfirmacao(int codigo);

private:
    ResultadoJustificativa confirmaEmpresa(const QString& codigo, const QString& legenda);
    ResultadoJustificativa confirmaUL(const QString& codigo, const QString& ul, const QString& legenda);

    TdmForm& m_dm;
    IInteracao& m_ui;
};

} // namespace vex
