#include "BancoTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Dataset.h"
#include "core/common/db/Savepoint.h"
#include "core/common/db/Transacao.h"

#include <QCryptographicHash>
#include <QFile>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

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

// A writer killed inside its transaction dies with its journal and part of
// its pages already in the file: the next connection puts the old pages back
// and finds the old rows in a sound store.
TEST_F(TransacaoTeste, AWriterKilledInsideATransactionLeavesTheOldRowsAndASoundStore)
{
    sql(QStringLiteral("CREATE TABLE DADOS (ID INTEGER PRIMARY KEY, V TEXT)"));
    {
        Transacao t(m_db);
        for (int i = 0; i < 2000; ++i)
            sql(QStringLiteral("INSERT INTO DADOS VALUES (%1, 'antigo %1')").arg(i));
        t.confirma();
    }
    const auto resumo = [this] {
        QFile f(arquivo());
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    };
    const QByteArray antes = resumo();

    int canal[2];
    ASSERT_EQ(pipe(canal), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        // The child: its own connection, as the programs open it; a small page
        // cache makes SQLite write changed pages into the file before the commit.
        close(canal[0]);
        try {
            QSqlDatabase db = abreConexao(arquivo(), QStringLiteral("escritor"));
            QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = 10"));
            Transacao t(db);
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("UPDATE DADOS SET V = 'novo ' || ID || printf('%.200c', 'x')")))
                _exit(2);
            if (write(canal[1], "1", 1) != 1)
                _exit(3);
            for (;;)
                pause();
        } catch (...) {
            _exit(4);
        }
    }
    close(canal[1]);
    char pronto = 0;
    const ssize_t lido = read(canal[0], &pronto, 1);
    close(canal[0]);
    kill(filho, SIGKILL);
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    ASSERT_EQ(lido, 1) << "the writer ended before writing: exit " << WEXITSTATUS(estado);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);
    // The kill came half-way: a journal beside the store and changed pages in it.
    EXPECT_TRUE(QFile::exists(arquivo() + QStringLiteral("-journal")));
    EXPECT_NE(resumo(), antes);

    QSqlDatabase outra = outraConexao();
    QSqlQuery q(outra);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*), min(V), max(V) FROM DADOS WHERE V LIKE 'antigo %'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2000);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from DADOS where V like 'novo%'")).toInt(), 0);
}
