#pragma once
// Bases of the company tests over an installed folder. BancoTeste resets the
// default-database registry and the machine id around each test ("#PC"
// registered) and runs SQL on m_db; ModuloTeste adds the folder, an IPrincipal,
// a recording IInteracao and the data module, destroyed before the reset.
#include "PrincipalFalso.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/company/TdmForm.h"
#include "support/PastaInstalada.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>

namespace vextest
{

class BancoTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
        vex::RegisterSysId(QStringLiteral("#PC"));
    }
    // Drops the handle on m_db too: the folder of a derived fixture closes
    // its connections before this base is destroyed.
    void TearDown() override
    {
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
        m_db = QSqlDatabase();
    }
    // Runs s on m_db with valores bound to its ":name" parameters; a failure
    // ends the test with the statement and the error.
    void sql(const QString& s, const QVariantMap& valores = {})
    {
        QSqlQuery q(m_db);
        ASSERT_TRUE(q.prepare(s)) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
        for (auto it = valores.begin(); it != valores.end(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        ASSERT_TRUE(q.exec()) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
    }
    // First column of the first row of s, "<nenhuma>" without rows.
    QString valor(const QString& s)
    {
        QSqlQuery q(m_db);
        EXPECT_TRUE(q.exec(s)) << qPrintable(q.lastError().text());
        return q.next() ? q.value(0).toString() : QStringLiteral("<nenhuma>");
    }

    QSqlDatabase m_db;
};

class ModuloTeste : public BancoTeste
{
protected:
    void TearDown() override
    {
        m_dm.reset();
        BancoTeste::TearDown();
    }

    PastaInstalada m_pasta;
    PrincipalFalso m_principal;
    vex::InteracaoGravada m_ui;
    std::unique_ptr<vex::TdmForm> m_dm;
};

} // namespace vextest
