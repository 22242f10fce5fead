#pragma once
// Confirming and justifying a listed error of the product check, as the
// error bar does it: unit-level codes go to INFJUSTULS, product-line codes
// to INFJUSTULPRD (TdmForm::ehCodigoProduto), under the unit and product
// line of the list entry. The stored row hides the error from the next
// check on (TdmForm::ChkJustificativa).
#include "core/common/base/Interacao.h"
#include "core/common/critica/ResultadoJustificativa.h"

namespace vex::prd
{

class TdmForm;

// Where a listed error belongs: its unit (order number and check digits)
// and, for a product-line code, the line's product code.
struct AlvoJustificativa {
    int codigo = 0;
    QString sufixo;
    QString dv;
    QString codProd;
};

class JustificativaPrd
{
public:
    // Works on the open questionnaire of dm (qryCadEmp); messages through ui.
    JustificativaPrd(TdmForm& dm, IInteracao& ui);

    // "Justifique": true when a justification of the error is stored for the
    // unit (any row of the code in INFJUSTULS) or, for a product-line code,
    // for the unit and product; then says "Já existe Justificativa para o
    // Erro: " + code.
    bool JaJustificado(const AlvoJustificativa& alvo);

    // The dialog's closing with text: an empty text stores nothing; a
    // meaningless one ("srcjcomum.dat", "srcjust.dat") shows "A
    // justificativa informada é inválida!!"; otherwise the row is inserted
    // (text cut to 200 characters) and qryJustUl reopened. A failed insert
    // shows "Erro de gravação na tabela.".
    ResultadoJustificativa Justifica(const AlvoJustificativa& alvo, const QString& texto);

    // "Confirma?" after the user said yes: stores "Confirmação automática do
    // erro :" + code; codes 28 and 29 under the head office (SEDE, DVCNPJ),
    // 31 to 33 and the other unit codes under the entry's unit, product-line
    // codes under its unit and product. A failure shows "Erro de gravação na
    // tabela.".
    ResultadoJustificativa Confirma(const AlvoJustificativa& alvo);

    static QString TextoConfirmacao(int codigo);

private:
    ResultadoJustificativa insere(const AlvoJustificativa& alvo, const QString& texto);

    TdmForm& m_dm;
    IInteracao& m_ui;
};

} // namespace vex::prd
