#pragma once
// The run-wide values the desktop program's main window publishes, for the
// commands that open a company questionnaire: survey year, open company,
// title and survey kind of the company program.
#include "core/company/ConstantesVexCom.h"
#include "core/company/IPrincipal.h"

namespace vexctl
{

class PrincipalVexctl : public vex::IPrincipal
{
public:
    QString AnoPesq() const override { return m_ano; }
    void DefineAnoPesq(const QString& ano) override { m_ano = ano; }
    QString CnpjAtual() const override { return m_cnpj; }
    void DefineCnpjAtual(const QString& cnpj) override { m_cnpj = cnpj; }
    QString TituloJanela() const override { return m_titulo; }
    void DefineTituloJanela(const QString& titulo) override { m_titulo = titulo; }
    QString TipoPesquisa() const override { return m_tipo; }
    void DefineTipoPesquisa(const QString& tipo) override { m_tipo = tipo; }

private:
    QString m_ano = vex::vexcom::AnoPesquisa;
    QString m_cnpj;
    QString m_titulo;
    QString m_tipo = vex::vexcom::TipoPesquisa;
};

} // namespace vexctl
