#pragma once
// The page reports of the printed company questionnaire, in print order, each
// drawn from the rows the print queries read (an empty row: the blank form).
#include "report/common/Registro.h"
#include "report/common/Trpt00.h"
#include "report/company/Formulario.h"

namespace vex::rpt
{

// Part I: cadastral data of the head office, the collection unit and the
// complementary data (the cadastral print query's row).
class TrptQuest01C : public Trpt00
{
public:
    explicit TrptQuest01C(Registro cad)
        : m_cad(std::move(cad))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    Registro m_cad;
};

// Pages of part II on the company's economic row (02 to 05) or its regional
// row (06, observations). ano: the survey year of the run-time labels.
class TrptQuestEco : public Trpt00
{
public:
    TrptQuestEco(Registro linha, QString ano)
        : m_r(std::move(linha))
        , m_ano(std::move(ano))
    {
    }

protected:
    // Numbered items of the row, captioned as their screens show them.
    void itens(Fluxo& f, const QString& campos, int colunas = 3) const
    {
        GradeItens(f, m_r, campos, colunas, m_ano);
    }

    Registro m_r;
    QString m_ano;
};

// Chapters A and B.
class TrptQuest02c : public TrptQuestEco
{
public:
    // semEmpresa: the blank form, where V0013 is marked on neither answer.
    TrptQuest02c(Registro linha, QString ano, bool semEmpresa)
        : TrptQuestEco(std::move(linha), std::move(ano))
        , m_semEmpresa(semEmpresa)
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    bool m_semEmpresa;
};

// Chapter C, with the stock headings and the two computed values.
class TrptQuest03c : public TrptQuestEco
{
public:
    using TrptQuestEco::TrptQuestEco;

protected:
    void monta(Fluxo& f) override;
};

// Chapters D and E1.
class TrptQuest04c : public TrptQuestEco
{
public:
    using TrptQuestEco::TrptQuestEco;

protected:
    void monta(Fluxo& f) override;
};

// Chapters E2, E3, F and G and the company's CNAE block.
class TrptQuest05c : public TrptQuestEco
{
public:
    TrptQuest05c(Registro linha, QString ano, BlocoCnae cnae)
        : TrptQuestEco(std::move(linha), std::move(ano))
        , m_cnae(std::move(cnae))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    BlocoCnae m_cnae;
};

// Chapter H on the regional row.
class TrptQuest06c : public TrptQuestEco
{
public:
    using TrptQuestEco::TrptQuestEco;

protected:
    void monta(Fluxo& f) override;
};

// General observations (OBSGERAL of the regional row).
class TrptQuestObsC : public TrptQuestEco
{
public:
    using TrptQuestEco::TrptQuestEco;

protected:
    void monta(Fluxo& f) override;
};

// One block per justification: code, "-", the text. ulalt set: the unit's
// justifications (TrptQuestJustULc).
class TrptQuestJustc : public Trpt00
{
public:
    TrptQuestJustc(QList<Registro> justificativas, QString ulalt = {})
        : m_just(std::move(justificativas))
        , m_ulalt(std::move(ulalt))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    QList<Registro> m_just;
    QString m_ulalt;
};

class TrptQuestJustULc : public TrptQuestJustc
{
public:
    TrptQuestJustULc(QList<Registro> justificativas, QString ulalt)
        : TrptQuestJustc(std::move(justificativas), std::move(ulalt))
    {
    }
};

// Part III for one local unit (the unit query's row).
class TrptQuest07c : public TrptQuestEco
{
public:
    TrptQuest07c(Registro linha, QString ano, BlocoCnae cnae)
        : TrptQuestEco(std::move(linha), std::move(ano))
        , m_cnae(std::move(cnae))
    {
    }

protected:
    void monta(Fluxo& f) override;

private:
    BlocoCnae m_cnae;
};

} // namespace vex::rpt
