#pragma once
// Fixture of the questionnaire widget tests: a fresh installed data folder,
// the company data module on it, a plain IPrincipal, the recording
// interaction and a main window stand-in that records the navigator's calls.
#include "company/PrincipalFalso.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/company/CadastroVexCom.h"
#include "core/company/TdmForm.h"
#include "gui/company/IJanelaPrincipal.h"
#include "support/PastaInstalada.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vextest
{

// Records what the navigator asks of the main window.
class JanelaFalsa : public vex::IJanelaPrincipal
{
public:
    void EntraEstadoAberto(bool resumo) override
    {
        eventos << (resumo ? QStringLiteral("aberto+resumo") : QStringLiteral("aberto"));
        erros = false;
    }
    void DefineResumoPermitido(bool permitido) override
    {
        eventos << (permitido ? QStringLiteral("resumo") : QStringLiteral("sem resumo"));
    }
    void VoltaEstadoOcioso() override { eventos << QStringLiteral("ocioso"); }
    void AtualizaEmpresas(bool haEmpresa) override
    {
        eventos << (haEmpresa ? QStringLiteral("empresas") : QStringLiteral("vazio"));
    }
    bool ErrosEncontrados() const override { return erros; }
    void DefineErrosEncontrados(bool e) override { erros = e; }

    QStringList eventos;
    bool erros = false;
};

class AmbienteVexCom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
        vex::RegisterSysId(QStringLiteral("#PC"));
        ASSERT_TRUE(pasta.ok());
        db = pasta.abre(QStringLiteral("apoio"));
        dm = std::make_unique<vex::TdmForm>(principal, ui);
        ASSERT_TRUE(dm->cria(pasta.pasta())) << qPrintable(dm->erroCriacao());
        cadastro = std::make_unique<vex::CadastroVexCom>(*dm);
    }
    void TearDown() override
    {
        cadastro.reset();
        dm.reset();
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
    }

    void sql(const QString& s)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(s)) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
    }
    // First column of the first row as text; "<nenhuma>" without rows.
    QString valor(const QString& s)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(s)) << qPrintable(q.lastError().text());
        return q.next() ? q.value(0).toString() : QStringLiteral("<nenhuma>");
    }
    // A register unit of 11222333 (nova "1": typed in by the respondent).
    void unidade(
        const QString& ul, const QString& tipo, const QString& uf, const QString& nova = QStringLiteral("0"))
    {
        sql(QStringLiteral(
            "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, uful, ulunica, ulunicaold, "
            "ulnovanova) values ('11222333','%1','11','%4','%2','%3','0','0','%4')")
                .arg(ul, tipo, uf, nova));
    }

    PastaInstalada pasta;
    QSqlDatabase db;
    PrincipalFalso principal;
    vex::InteracaoGravada ui;
    JanelaFalsa janela;
    std::unique_ptr<vex::TdmForm> dm;
    std::unique_ptr<vex::CadastroVexCom> cadastro; // the dialogs' register over dm
};

// The control of tela whose name is nome without regard to case, as the
// rules' names are matched.
inline QWidget* controleSemCaixa(QWidget* tela, const QString& nome)
{
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// "Erro!|texto" as InteracaoGravada::mensagens() lists it.
inline QString erro(const QString& texto)
{
    return QStringLiteral("Erro!|") + texto;
}
inline QString aviso(const QString& texto)
{
    return QStringLiteral("Aviso!|") + texto;
}

} // namespace vextest
