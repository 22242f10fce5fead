/*
 * Tests abreConexao and the ErroConexao it throws. A read-only connection must still read and must
 * refuse writes. Each failure must say where opening stopped, report whether the file had been
 * opened, and keep the driver's cause. Every test uses one connection name, and TearDown closes it
 * so the next open under that name starts fresh. criaBanco writes a small store and closes it, and
 * the tests then reopen or copy that file.
 */
#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vex;

namespace
{

const QString kConexao = QStringLiteral("teste_conexao");

class ConexaoTeste : public ::testing::Test
{
protected:
    void TearDown() override { fechaConexao(kConexao); }

    QString arquivo(const QString& nome) const { return m_dir.filePath(nome); }

    // A store with one table, written and closed.
    QString criaBanco(const QString& nome)
    {
        const QString f = arquivo(nome);
        QSqlDatabase db = abreConexao(f, kConexao);
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE T_CADUL (UF VARCHAR(30))")));
        EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO T_CADUL VALUES ('São Paulo')")));
        // The query and database handles are released first, so nothing still refers to the
        // connection when fechaConexao closes it.
        q = QSqlQuery();
        db = QSqlDatabase();
        fechaConexao(kConexao);
        return f;
    }

    QTemporaryDir m_dir;
};

TEST_F(ConexaoTeste, AReadOnlyConnectionReadsWithTheStoresFunctionsAndWritesNothing)
{
    const QString f = criaBanco(QStringLiteral("vex.db"));
    QSqlDatabase db = abreConexao(f, kConexao, OpcoesConexao { .somenteLeitura = true });
    QSqlQuery q(db);
    // The expected "SÃO PAULO" and the match on 'SÃO%' need upper and like to fold "ã". SQLite's
    // built-ins fold only ASCII, so this checks the functions the connection adds.
    ASSERT_TRUE(q.exec(QStringLiteral("select upper(UF) from T_CADUL where UF like 'SÃO%'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("SÃO PAULO"));
    // The read-only option must make the driver refuse the delete.
    EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM T_CADUL")));
}

TEST_F(ConexaoTeste, EveryFailureSaysWhereItStoppedAndKeepsTheDriversCause)
{
    // Works on a copy, so vex.db stays intact.
    QFile::copy(criaBanco(QStringLiteral("vex.db")), arquivo(QStringLiteral("esquema.db")));
    {
        // The table's statement in the schema page no longer parses.
        QFile f(arquivo(QStringLiteral("esquema.db")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const qsizetype pos = bytes.indexOf("CREATE TABLE");
        // The schema text comes after the file header, so a real match is never at offset 0.
        ASSERT_GT(pos, 0);
        // Changes "CREATE" to "CREZTE", so the stored table statement fails to parse when the
        // schema is read.
        bytes[pos + 3] = 'Z';
        f.seek(0);
        f.write(bytes);
    }
    const QString faltando = arquivo(QStringLiteral("faltando.db"));
    struct Caso {
        const char* nome;
        QString arquivo;
        OpcoesConexao opcoes;
        QString inicio; // how texto() begins
        // True when the failure came after the file was already open.
        bool aberta;
    };
    const Caso casos[] = {
        { "missing, existing only", faltando, { .somenteExistente = true },
            QStringLiteral("Banco de dados não encontrado: ") + QDir::toNativeSeparators(faltando), false },
        { "missing, read-only", faltando, { .somenteLeitura = true },
            QStringLiteral("Não foi possível abrir o banco de dados %1: ")
                .arg(QDir::toNativeSeparators(faltando)),
            false },
        { "damaged schema", arquivo(QStringLiteral("esquema.db")), {},
            QStringLiteral("malformed database schema"), true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            abreConexao(c.arquivo, kConexao, c.opcoes);
            ADD_FAILURE() << "opened";
        } catch (const ErroConexao& e) {
            EXPECT_TRUE(e.texto().startsWith(c.inicio)) << qPrintable(e.texto());
            EXPECT_EQ(e.aberta(), c.aberta);
            // If the store had opened, the text is the driver's cause alone. For a missing file
            // opened read-only, it is the prefix followed by the cause. The existing-only case
            // checks its prefix only.
            if (c.aberta) {
                EXPECT_EQ(e.texto(), e.causa());
            } else if (c.opcoes.somenteLeitura) {
                EXPECT_EQ(e.texto(), c.inicio + e.causa());
            }
        }
        // Closed after each case, so the same connection name can be opened again in the next one.
        fechaConexao(kConexao);
    }
    // Neither option may create the missing file as a side effect of trying to open it.
    EXPECT_FALSE(QFile::exists(faltando)) << "a failed opening creates no file";
}

} // namespace
