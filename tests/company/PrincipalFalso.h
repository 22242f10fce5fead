#pragma once
// IPrincipal for core tests: plain values, no window.
#include "core/company/IPrincipal.h"

namespace vextest {

class PrincipalFalso : public vex::IPrincipal {
public:
    QString AnoPesq() const override { return m_ano; }
    void DefineAnoPesq(const QString& ano) override { m_ano = ano; }
    QString CnpjAtual() const override { return m_cnpj; }
    void DefineCnpjAtual(const QString& cnpj) override { m_cnpj = cnpj; }
    QString TituloJanela() const override { return m_titulo; }
    void DefineTituloJanela(const QString& t) override { m_titulo = t; }
    QString TipoPesquisa() const override { return m_tipo; }
    void DefineTipoPesquisa(const QString& t) override { m_tipo = t; }

private:
    QString m_ano = QStringLiteral("2023");
    QString m_cnpj;
    QString m_titulo;
    QString m_tipo = QStringLiteral("C");
};

} // namespace vextest
