#pragma once
// IPrincipal holding plain values, for runs without a main window (vexctl)
// and for tests; each survey gives its year and survey kind.
#include "core/common/base/IPrincipal.h"

namespace vex
{

class PrincipalValores : public IPrincipal
{
public:
    PrincipalValores(const QString& ano, const QString& tipo)
        : m_ano(ano)
        , m_tipo(tipo)
    {
    }

    QString AnoPesq() const override { return m_ano; }
    void DefineAnoPesq(const QString& ano) override { m_ano = ano; }
    QString CnpjAtual() const override { return m_cnpj; }
    void DefineCnpjAtual(const QString& cnpj) override { m_cnpj = cnpj; }
    QString TituloJanela() const override { return m_titulo; }
    void DefineTituloJanela(const QString& titulo) override { m_titulo = titulo; }
    QString TipoPesquisa() const override { return m_tipo; }
    void DefineTipoPesquisa(const QString& tipo) override { m_tipo = tipo; }

private:
    QString m_ano;
    QString m_cnpj;
    QString m_titulo;
    QString m_tipo;
};

} // namespace vex
