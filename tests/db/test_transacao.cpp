#include "BancoTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Dataset.h"
#include "core/common/db/Savepoint.h"
#include "core/common/db/Transacao.h"

using namespace vex;

namespace
{

class TransacaoTeste : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        sql(QStringLiteral("CREATE TABLE T_CADUL (EMPRESA VARCHAR(8), UL VARCHAR(4) UNIQUE)"));
    }
    void insere(const QString& ul) { sql(QStringLiteral("INSERT INTO T_CADUL VALUES ('1', '%1')").arg(ul)); }
    int linhas() { return valor(QStringLiteral("select count(*) from T_CADUL")).toInt(); }
    int linhasVistasDeFora()
    {
        QSqlQuery q(outraConexao());
        q.exec(QStringLiteral("select count(*) from T_CADUL"));
        return q.next() ? q.value(0).toInt() : -1;
    }
};

TEST_F(TransacaoTeste, TransactionCommitsOnlyWhenConfirmed)
{
    {
        Transacao t(m_db);
        insere(QStringLiteral("0001"));
    }
    EXPECT_EQ(linhas(), 0);
    {
        Transacao t(m_db);
        insere(QStringLiteral("0001"));
        EXPECT_THROW({ Transacao aninhada(m_db); }, ErroBanco) << "no nested BEGIN";
        t.confirma();
    }
    EXPECT_EQ(linhasVistasDeFora(), 1);
}

TEST_F(TransacaoTeste, SavepointInsideATransactionUndoesOnlyItsOwnStatements)
{
    {
        Transacao externa(m_db);
        insere(QStringLiteral("0001"));
        // A register operation that fails half-way (duplicate unit) throws out of its savepoint.
        auto operacao = [&] {
            Savepoint sp(m_db);
            insere(QStringLiteral("0002"));
            QSqlQuery q(m_db);
            if (!q.exec(QStringLiteral("INSERT INTO T_CADUL VALUES ('1', '0001')")))
                throw ErroBanco(q.lastError().text());
            sp.confirma();
        };
        EXPECT_THROW(operacao(), ErroBanco);
        EXPECT_EQ(linhas(), 1) << "0002 undone, 0001 of the caller kept";
        {
            Savepoint sp(m_db);
            insere(QStringLiteral("0003"));
            sp.confirma();
        }
        EXPECT_EQ(linhasVistasDeFora(), 0) << "nothing committed before the outer transaction";
        externa.confirma();
    }
    EXPECT_EQ(linhasVistasDeFora(), 2);

    {
        Transacao externa(m_db);
        Savepoint sp(m_db);
        insere(QStringLiteral("0004"));
        sp.confirma();
        // outer transaction not confirmed: the released savepoint goes too
    }
    EXPECT_EQ(linhas(), 2);
}

TEST_F(TransacaoTeste, SavepointAloneActsAsATransaction)
{
    {
        Savepoint sp(m_db);
        insere(QStringLiteral("0001"));
    }
    EXPECT_EQ(linhas(), 0);
    {
        Savepoint sp(m_db);
        insere(QStringLiteral("0001"));
        sp.confirma();
    }
    EXPECT_EQ(linhasVistasDeFora(), 1);

    // A dataset posting inside a savepoint is undone with it.
    Dataset ds(QStringLiteral("qryUls"));
    ds.defineSql(QStringLiteral("select * from T_CADUL"));
    ds.abre();
    {
        Savepoint sp(m_db);
        ds.acrescenta();
        ds.campo(QStringLiteral("UL")).defineTexto(QStringLiteral("0009"));
        ds.posta();
        sp.desfaz();
    }
    EXPECT_EQ(linhas(), 1);
}

} // namespace
