#pragma once
// The screens of "II - Informações Econômicas da Empresa": chapters A to F
// over the economic row (INFEMPC), described as data in DefinicoesEco,
// chapter H and the general remarks over the regional row (INFREGC). Each
// keeps its computed totals up to date (TotaisEconomicos) and never refuses
// a value: the consistency check does.
#include "gui/company/telas/DefinicoesEco.h"
#include "gui/company/telas/TelaQuestionario.h"

class QLineEdit;

namespace vex
{

// A screen of chapters A to F, built from its row of telasEconomicas(): the
// heading, its pieces in order and the clipboard rule. Every change or exit
// of a bound item recomputes the totals it enters, then runs the row's
// handler. A screen with behaviour of its own derives from it and adds that
// behaviour to the built screen.
class TelaEconomica : public TelaQuestionario
{
    Q_OBJECT
public:
    // def must outlive the screen (the rows of telasEconomicas() do).
    TelaEconomica(const ContextoTela& ctx, const DefTelaEconomica& def);

protected:
    // Recomputes campo's totals, then the row's handler; errors are shown, never thrown.
    void atualizaTotais(const QString& campo);

private:
    void monta(const BlocoTela& bloco);
    // t with {ANO} and {ANO-1} replaced by the survey year and the year before.
    QString texto(const char* t) const;
    QWidget* exibicao(const BlocoTela& bloco);

    const DefTelaEconomica& m_def;
};

// The screen of an economic row: its class when it has one, else a TelaEconomica.
QWidget* criaTelaEconomica(const ContextoTela& ctx, const DefTelaEconomica& def);

class TmdicEcoA : public TelaEconomica
{
    Q_OBJECT
public:
    TmdicEcoA(const ContextoTela& ctx, const DefTelaEconomica& def);
    // Saves INFEMPC; item 033 already follows item 012 on every change.
    void AoFechar() override;
};

// Chapter C2 shows the consumption of raw materials and the cost of the
// goods resold, computed from its items and not stored.
class TmdicEcoC2 : public TelaEconomica
{
    Q_OBJECT
public:
    TmdicEcoC2(const ContextoTela& ctx, const DefTelaEconomica& def);
    // The two display-only boxes (not stored).
    QLineEdit* ConsumoMaterias() const { return m_consumo; }
    QLineEdit* CustoMercadorias() const { return m_custo; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void atualizaCaixas();
    QLineEdit* m_consumo;
    QLineEdit* m_custo;
};

// Chapter F: the self-production answer (237) opens its five boxes.
class TmdicEcoF : public TelaEconomica
{
    Q_OBJECT
public:
    TmdicEcoF(const ContextoTela& ctx, const DefTelaEconomica& def);

private:
    // Opens the five boxes for "01 - Sim"; grava: otherwise zero them.
    void aplica237(bool grava);
};

// Chapter H: the 27 states by region, three columns each, over INFREGC.
// Hidden for a company without units in its register that did not answer
// "more than one unit"; disabled for a single-unit company.
class TmdicRegH : public TelaQuestionario
{
    Q_OBJECT
public:
    explicit TmdicRegH(const ContextoTela& ctx);
    QWidget* Grade() const { return m_grade; }

private:
    QWidget* m_grade = nullptr;
};

// The general remarks (OBSGERAL of INFREGC, up to 500 characters), saved on
// leaving the field and on closing.
class TmdicObs : public TelaQuestionario
{
    Q_OBJECT
public:
    explicit TmdicObs(const ContextoTela& ctx);
    void AoFechar() override;
};

} // namespace vex
