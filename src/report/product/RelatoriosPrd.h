#pragma once
// The printed forms of the product survey, on the common report base: the
// questionnaire's pages (landscape: the company register, and per unit its
// register and revenue, its product lines, its raw materials and
// observations, its unit and product-line justifications), the error list
// and the delivery receipt. Each report draws the rows its statement read
// (ImpressaoPrd.h); an empty row or list is the blank form.
#include "report/common/Registro.h"
#include "report/common/Trpt00.h"

#include <QStringList>

namespace vex::rpt::prd
{

// The base of the product's reports: the variant flag chooses the check
// class whose catalogue gives the titles of error codes (0 TCriticaROZAVA,
// 1 TCriticaPRDAG, 2 TCriticaPRDUE in mode 1); vexprd prints with 0.
class TrptPrd : public Trpt00
{
public:
    int variante() const { return m_variante; }
    void defineVariante(int variante) { m_variante = variante; }

private:
    int m_variante = 0;
};

// Pages of the questionnaire: landscape.
class TrptQuestPrd : public TrptPrd
{
public:
    bool paisagem() const override { return true; }
};

// "Dados Cadastrais da Empresa" and "Informações Complementares da Empresa".
// ano: the survey year of "Situação Cadastral em 31/12/".
class TrptQuestCadEmp : public TrptQuestPrd
{
public:
    TrptQuestCadEmp(Registro cad, QString ano)
        : m_cad(std::move(cad))
        , m_ano(std::move(ano))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    Registro m_cad;
    QString m_ano;
};

// Per unit: instructions, "I - Informações Cadastrais da Unidade Local" and
// the revenue of "II - Informações Econômicas".
class TrptQuest01 : public TrptQuestPrd
{
public:
    explicit TrptQuest01(Registro ul)
        : m_ul(std::move(ul))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    Registro m_ul;
};

// Per unit: chapter 04, one line per product and "Total: ". Without lines
// (the blank form) empty lines to fill in.
class TrptQuest02 : public TrptQuestPrd
{
public:
    explicit TrptQuest02(QList<Registro> linhas)
        : m_linhas(std::move(linhas))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    QList<Registro> m_linhas;
};

// Per unit: chapter 05 and the unit's observations.
class TrptQuest03 : public TrptQuestPrd
{
public:
    explicit TrptQuest03(Registro ul)
        : m_ul(std::move(ul))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    Registro m_ul;
};

// Per unit: one block per justification ("Justificativa", the code, "-",
// the description in DESCRICAO, the text JUSTERRO). comProduto: the
// product-line justifications ("Cod Prod:").
class TRptQuestJust : public TrptQuestPrd
{
public:
    explicit TRptQuestJust(QList<Registro> justificativas, bool comProduto = false)
        : m_just(std::move(justificativas))
        , m_comProduto(comProduto)
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    QList<Registro> m_just;
    bool m_comProduto;
};

class TRptQuestJustUL : public TRptQuestJust
{
public:
    explicit TRptQuestJustUL(QList<Registro> justificativas)
        : TRptQuestJust(std::move(justificativas), true)
    {
    }
};

// The situation of a unit in words, as the receipt prints it ("" for none).
QString SituacaoUnidade(const QString& sitcadul);

// The delivery receipt: the company and its informant, the collection unit
// (ufUc, munUc) and one line per unit (the receipt statement's rows).
class TRptReciboPrd : public TrptPrd
{
public:
    TRptReciboPrd(QList<Registro> unidades, Registro cad, QString ufUc, QString munUc)
        : m_uls(std::move(unidades))
        , m_cad(std::move(cad))
        , m_ufUc(std::move(ufUc))
        , m_munUc(std::move(munUc))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    QList<Registro> m_uls;
    Registro m_cad;
    QString m_ufUc, m_munUc;
};

} // namespace vex::rpt::prd
