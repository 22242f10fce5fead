#pragma once
// The screens of "II - Informações Econômicas da Empresa": chapters A to F
// over the economic row (INFEMPC), chapter H and the general remarks over
// the regional row (INFREGC). Each keeps its computed totals up to date
// (TotaisEconomicos) and never refuses a value: the consistency check does.
#include "gui/company/telas/TelaQuestionario.h"

class QLineEdit;

namespace vex
{

// Common to chapters A to F: every change or exit of a bound item
// recomputes the totals it enters.
class TelaEconomica : public TelaQuestionario
{
    Q_OBJECT
public:
    TelaEconomica(const ContextoTela& ctx, const QString& id, DatasetBase& ds, QWidget* pai = nullptr);

protected:
    // Recomputes campo's totals; errors are shown, never thrown.
    void atualizaTotais(const QString& campo);
    static QString parte();
};

class TmdicEcoA : public TelaEconomica
{
    Q_OBJECT
public:
    explicit TmdicEcoA(const ContextoTela& ctx);
    // Saves INFEMPC; item 033 already follows item 012 on every change.
    void AoFechar() override;
};

class TmdicEcoB1 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoB1(const ContextoTela& ctx);
};
class TmdicEcoB2 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoB2(const ContextoTela& ctx);
};
class TmdicEcoB3 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoB3(const ContextoTela& ctx);
};
class TmdicEcoC1 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoC1(const ContextoTela& ctx);
};

class TmdicEcoC2 : public TelaEconomica
{
    Q_OBJECT
public:
    explicit TmdicEcoC2(const ContextoTela& ctx);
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

class TmdicEcoC3 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoC3(const ContextoTela& ctx);
};
class TmdicEcoC4 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoC4(const ContextoTela& ctx);
};
class TmdicEcoC5 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoC5(const ContextoTela& ctx);
};
class TmdicEcoD : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoD(const ContextoTela& ctx);
};
class TmdicEcoE1 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoE1(const ContextoTela& ctx);
};
class TmdicEcoE2 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoE2(const ContextoTela& ctx);
};
class TmdicEcoE3 : public TelaEconomica
{
    Q_OBJECT public : explicit TmdicEcoE3(const ContextoTela& ctx);
};

class TmdicEcoF : public TelaEconomica
{
    Q_OBJECT
public:
    explicit TmdicEcoF(const ContextoTela& ctx);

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
