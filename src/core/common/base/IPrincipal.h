#pragma once
// Run-wide values of a survey program, published by its main window: survey
// year, open company, window title and survey kind. Core operations that need
// the year or the open company read them here.
#include <QString>

namespace vex
{

class IPrincipal
{
public:
    virtual ~IPrincipal() = default;

    // Survey year, four digits ("2023"); set once when the window is created.
    virtual QString AnoPesq() const = 0;
    virtual void DefineAnoPesq(const QString& ano) = 0;

    // CNPJ root (8 digits) of the open questionnaire; empty when none is open.
    virtual QString CnpjAtual() const = 0;
    virtual void DefineCnpjAtual(const QString& cnpj) = 0;

    // Main window caption; DefineTituloJanela stores (and shows) only a
    // value that differs from the current one.
    virtual QString TituloJanela() const = 0;
    virtual void DefineTituloJanela(const QString& titulo) = 0;

    // Survey kind: "C" for the company survey.
    virtual QString TipoPesquisa() const = 0;
    virtual void DefineTipoPesquisa(const QString& tipo) = 0;
};

} // namespace vex
