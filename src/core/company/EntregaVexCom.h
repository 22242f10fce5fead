#pragma once
// The company survey's part of recording for delivery (GravacaoQuestionario):
// the six questionnaire tables and their package names, the header lines,
// the check of the chosen company through the questionnaire session, and the
// clean-up "Próxima" does (a single-unit company loses its unit rows, a
// company without unit rows their justifications).
#include "core/common/entrega/GravacaoQuestionario.h"

namespace vex
{

class TdmForm;

// The company package: InfCadc ... InfUl as GInfCadc, GInfEmpc, GInfRegc,
// GInfJust, GInfJustul, GInfulc; count check on GINFCADC, GINFEMPC, GINFREGC.
const DefinicaoPacote& definicaoPacoteVexCom();

// The header lines of raiz's package, in the order KORV reads them, values
// as stored (uncleaned). ano: the survey year. ErroBanco when unreadable.
QStringList linhasHeaderVexCom(const QSqlDatabase& db, const QString& raiz, const QString& ano);

class EntregaVexCom : public PesquisaEntrega
{
public:
    // dm must outlive this object and be created (TdmForm::cria).
    explicit EntregaVexCom(TdmForm& dm);

    const DefinicaoPacote& definicao() const override { return definicaoPacoteVexCom(); }
    QSqlDatabase banco() const override;
    QString pastaBanco() const override;
    QString pastaPrograma() const override;
    IPrincipal& principal() override;
    // In one transaction: with V0098 "T" the company's INFUL rows go; then,
    // when it has no INFUL rows, its INFJUSTUL rows. A failure is shown with
    // the system's text and undoes both.
    bool preparaEmpresa(const QString& raiz, IInteracao& ui) override;
    // Opens raiz through SessaoQuestionario, runs VerificacaoPendencias and
    // closes the questionnaire without writing MARCAERRO.
    bool temPendencias(const QString& raiz, IInteracao& ui) override;
    QStringList linhasHeader(const QString& raiz, const ReciboEntrega& recibo) override;

private:
    TdmForm& m_dm;
};

} // namespace vex
