#pragma once
// The product survey's part of recording for delivery (GravacaoQuestionario):
// the six product tables and their package names, the header lines, the
// check through the product check, and the receipt: the register row holds
// only the informant, the collection unit's state and municipality come from
// the head office's unit row for each recording.
#include "core/common/entrega/GravacaoQuestionario.h"

namespace vex::prd
{

class TdmForm;

// The product package: InfCadEmp ... InfJustUlPrd as GInfCadEmp, GInfCadUl,
// GInfEcoUl, GInfProdUl, GInfJustuls, GInfJustulPrd; counts of GINFCADEMP
// (one row), GINFCADUL and GINFECOUL (one per unit, the same).
const DefinicaoPacote& definicaoPacoteVexPrd();

// The header lines of raiz's package in the order KORV reads them: the
// collection unit from recibo (ufUc, munUc; its codes looked up), values as
// stored otherwise (uncleaned). ano: the survey year. ErroBanco when
// unreadable.
QStringList linhasHeaderVexPrd(
    const QSqlDatabase& db, const QString& raiz, const QString& ano, const ReciboEntrega& recibo);

// The collection unit a recording starts with: state and municipality of
// raiz's head-office unit row (SUFIXOUL = SEDE), else of its first unit in
// order; empty without units. ErroBanco when unreadable.
std::pair<QString, QString> unidadeColetaVexPrd(const QSqlDatabase& db, const QString& raiz);

class EntregaVexPrd : public PesquisaEntrega
{
public:
    // dm must outlive this object and be created (TdmForm::cria).
    explicit EntregaVexPrd(TdmForm& dm);

    const DefinicaoPacote& definicao() const override { return definicaoPacoteVexPrd(); }
    QSqlDatabase banco() const override;
    QString pastaBanco() const override;
    QString pastaPrograma() const override;
    IPrincipal& principal() override;
    // Nothing to clean: the product questionnaire has no single-unit answer.
    bool preparaEmpresa(const QString& raiz, IInteracao& ui) override;
    // Opens raiz as the program does, runs VerificacaoPendencias and closes
    // the questionnaire without writing MARCAERRO. A questionnaire that
    // cannot be opened counts as pending.
    bool temPendencias(const QString& raiz, IInteracao& ui) override;
    QStringList linhasHeader(const QString& raiz, const ReciboEntrega& recibo) override;
    bool enderecosNoCadastro() const override { return false; }
    std::pair<QString, QString> unidadeColetaPadrao(const QString& raiz) override;
    // Asked after every successful recording, wherever the package went.
    QString perguntaImprimirRecibo(bool removivel) const override;

private:
    TdmForm& m_dm;
};

} // namespace vex::prd
