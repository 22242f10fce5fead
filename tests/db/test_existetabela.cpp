/*
 * Checks that existeTabela finds a table under any letter case but does not report a view or a
 * mere prefix of a table name. It treats the name as a bound value, so a quoted "or" trick matches
 * nothing. Once the connection is closed it throws ErroBanco.
 */
#include "BancoTeste.h"

#include "core/common/base/VexErro.h"

using namespace vex;

namespace
{

using ExisteTabelaTeste = BancoTeste;

TEST_F(ExisteTabelaTeste, ExisteTabelaFindsTablesOnlyWithoutRegardToCase)
{
    sql(QStringLiteral("CREATE TABLE InfCadUl (A TEXT); CREATE VIEW VisaoUl AS SELECT A FROM InfCadUl"));
    EXPECT_TRUE(existeTabela(m_db, QStringLiteral("InfCadUl")));
    EXPECT_TRUE(existeTabela(m_db, QStringLiteral("INFCADUL")));
    EXPECT_TRUE(existeTabela(m_db, QStringLiteral("infcadul")));
    EXPECT_FALSE(existeTabela(m_db, QStringLiteral("VisaoUl"))) << "a view is not a table";
    EXPECT_FALSE(existeTabela(m_db, QStringLiteral("InfCad")));
    EXPECT_FALSE(existeTabela(m_db, QStringLiteral("InfCadUl' or '1'='1"))) << "the name is a bound value";
}

TEST_F(ExisteTabelaTeste, ExisteTabelaOnAClosedConnectionThrows)
{
    m_db.close();
    EXPECT_THROW(existeTabela(m_db, QStringLiteral("InfCadUl")), ErroBanco);
}

} // namespace
