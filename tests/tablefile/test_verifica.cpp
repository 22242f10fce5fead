/*
 * Tests verificaTabela, reparaTabela and otimizaTabela on a table file pair, GInfCadc.dat with its
 * .idx companion, which SetUp produces by exporting the INFCADC table into the test folder. Each
 * operation returns true on success and, when given a QString pointer, fills it with the reason
 * for a failure. The tests damage the files with le, grava and inverte, then check the return
 * value and a fragment of that reason. Each kind of damage is applied to a fresh export, so a case
 * sees only its own change.
 */
#include "BancoTeste.h"

#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/VerificaTabela.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace vex;
using namespace vextest;

namespace
{

class VerificaTabela : public BancoTeste
{
protected:
    // Every test starts from a sound export of INFCADC as GInfCadc.dat and GInfCadc.idx.
    void SetUp() override
    {
        BancoTeste::SetUp();
        criaInfCadc();
        exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"));
    }
    QString dat() const { return arquivo(QStringLiteral("GInfCadc.dat")); }
    QString idx() const { return arquivo(QStringLiteral("GInfCadc.idx")); }
};

QByteArray le(const QString& arquivo)
{
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void grava(const QString& arquivo, const QByteArray& bytes)
{
    QFile f(arquivo);
    // A failed ASSERT here returns only from grava; the failure is still recorded for the test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Flips one byte of the file.
void inverte(const QString& arquivo, qsizetype pos)
{
    QByteArray b = le(arquivo);
    // pos must lie inside the file, so a pattern search that returns -1 or a value past the end
    // stops the helper instead of writing out of range.
    ASSERT_LT(pos, b.size());
    // The bitwise complement differs from every byte value, so the file always changes at pos.
    b[pos] = char(~uchar(b.at(pos)));
    grava(arquivo, b);
}

} // namespace

TEST_F(VerificaTabela, SoundFileIsFoundWithoutRegardToCase)
{
    QString motivo;
    // The upper-case path still finds GInfCadc.dat, and success leaves the reason empty.
    EXPECT_TRUE(verificaTabela(arquivo("GINFCADC.DAT"), &motivo)) << motivo.toStdString();
    EXPECT_TRUE(motivo.isEmpty());
}

TEST_F(VerificaTabela, EveryKindOfDamageIsReportedWithItsReason)
{
    struct Caso {
        const char* nome;
        std::function<void()> estraga;
        QString trecho; // part of the expected reason
        QString alvo = QStringLiteral("GInfCadc.dat");
    };
    // The sound file's bytes are taken once, before any case runs, so the truncation cases cut
    // from an intact copy.
    const QByteArray sql = le(dat());
    // With 4096-byte pages, cutting 4096 bytes drops the last whole page, and offset 4096 is the
    // first byte of the second page, which holds the b-tree page type.
    const qsizetype pagina = 4096;
    const Caso casos[] = {
        { "missing .dat", [this]() { QFile::remove(dat()); }, "Arquivo da tabela não encontrado" },
        { "missing .idx", [this]() { QFile::remove(idx()); }, "Arquivo de índices da tabela não encontrado" },
        { "not a SQLite file", [this]() { grava(dat(), QByteArray("EMPRESA;RAZAO\r\n1;x\r\n")); },
            "não é uma tabela do sistema" },
        { "empty file", [this]() { grava(dat(), {}); }, "não é uma tabela do sistema" },
        { "cut at a page boundary", [&]() { grava(dat(), sql.left(sql.size() - pagina)); },
            "está incompleto" },
        { "cut inside a page", [&]() { grava(dat(), sql.left(sql.size() - 100)); }, "está incompleto" },
        { "flipped b-tree page type", [&]() { inverte(dat(), pagina); }, "danificada" },
        { "flipped byte of an indexed text", [&]() { inverte(dat(), sql.indexOf("Outra")); }, "danificada" },
        { "statement edited in .idx",
            [&]() { grava(idx(), le(idx()).replace("VARCHAR(55)", "VARCHAR(60)")); },
            "difere do arquivo de índices" },
        { "index missing from .idx",
            [&]() {
                // Cutting at the last CREATE drops the final statement of the .idx, leaving the
                // index out.
                QByteArray x = le(idx());
                grava(idx(), x.left(x.lastIndexOf("CREATE")));
            },
            "difere do arquivo de índices" },
        { "a second table", [&]() { consultaArquivo(dat(), "CREATE TABLE OUTRA (X INTEGER)"); },
            "deve conter uma única tabela, mas contém 2" },
        // Code that would run when the table is used, even when the .idx lists it too.
        { "a view",
            [&]() {
                // The view is added to both files, so the .dat still matches the .idx and only the
                // rule that a table file holds just the table and its indexes can reject it.
                const QByteArray v = "CREATE VIEW V AS SELECT * FROM GINFCADC";
                consultaArquivo(dat(), QString::fromLatin1(v));
                grava(idx(), le(idx()) + v + ";\n");
            },
            "contém a visão V; uma tabela do sistema tem apenas a tabela e seus índices." },
        { "a trigger",
            [&]() {
                const QByteArray t
                    = "CREATE TRIGGER T AFTER INSERT ON GINFCADC BEGIN DELETE FROM GINFCADC; END";
                consultaArquivo(dat(), QString::fromLatin1(t));
                grava(idx(), le(idx()) + t + ";\n");
            },
            "contém o gatilho T; uma tabela do sistema tem apenas a tabela e seus índices." },
        { "table named otherwise",
            [this]() {
                // The table inside is still GINFCADC, while the name expected is taken from the
                // renamed file, GINFEMPC.
                QFile::rename(dat(), arquivo("GInfEmpc.dat"));
                QFile::rename(idx(), arquivo("GInfEmpc.idx"));
            },
            "chama-se GINFCADC; esperava-se GINFEMPC", "GInfEmpc.dat" },
    };
    // The files are exported again before each case, so damage never carries over; alvo names the
    // file to check, normally GInfCadc.dat.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"));
        c.estraga();
        QString motivo;
        EXPECT_FALSE(verificaTabela(arquivo(c.alvo), &motivo));
        EXPECT_TRUE(motivo.contains(c.trecho)) << motivo.toStdString();
    }
}

// Repair must rebuild a damaged index from the table rows and leave a file that verifies.
TEST_F(VerificaTabela, RepairRebuildsADamagedIndex)
{
    // The last "Outra" lives in the index b-tree: the table rows stay whole.
    const QByteArray bytes = le(dat());
    // Corrupting the last "Outra" damages only the index entry, which repair can rebuild from the
    // intact rows.
    inverte(dat(), bytes.lastIndexOf("Outra"));
    ASSERT_FALSE(verificaTabela(dat()));

    QString motivo;
    // A lower-case path is accepted here as well.
    EXPECT_TRUE(reparaTabela(arquivo("ginfcadc.dat"), &motivo)) << motivo.toStdString();
    EXPECT_TRUE(verificaTabela(dat(), &motivo)) << motivo.toStdString();
    // INDEXED BY forces the query through the rebuilt index, so the row is found only if the index
    // is whole again.
    EXPECT_EQ(
        consultaArquivo(dat(), "SELECT RAZAO FROM GINFCADC INDEXED BY GINFCADC_RAZAO WHERE RAZAO = 'Outra'"),
        (Linhas { { "Outra" } }));

    // A missing file cannot be repaired, and the reason says it was not found.
    EXPECT_FALSE(reparaTabela(arquivo("GInfEmpc.dat"), &motivo));
    EXPECT_TRUE(motivo.contains(QStringLiteral("não encontrado")));
}

// 2000 extra rows, each with OBS holding 90 random bytes as 180 hex characters, make a file of
// several hundred kilobytes. Deleting every row but one must let optimisation shrink it to under a
// tenth of its size.
TEST_F(VerificaTabela, OptimiseGivesBackTheSpaceOfDeletedRows)
{
    executa(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO INFCADC (EMPRESA, ANOPESQ, RAZAO, OBS) "
                       "SELECT printf('%08d', 40000000 + i), '2023', 'R' || i, hex(randomblob(90)) FROM n"));
    exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"));
    {
        TabelaAnexada anexo(m_db, dat());
        // The delete runs through the attachment, so it reaches the exported .dat, not INFCADC.
        executa(QStringLiteral("delete from GINFCADC where empresa <> :p"), { { ":p", "11111111" } });
    }
    const qint64 antes = QFileInfo(dat()).size();
    QString motivo;
    EXPECT_TRUE(otimizaTabela(dat(), &motivo)) << motivo.toStdString();
    EXPECT_LT(QFileInfo(dat()).size() * 10, antes);
    EXPECT_TRUE(verificaTabela(dat(), &motivo)) << motivo.toStdString();
    EXPECT_EQ(consultaArquivo(dat(), "SELECT EMPRESA FROM GINFCADC"), (Linhas { { "11111111" } }));

    // A file that is not a database is refused with the same reason that verification gives.
    grava(dat(), "texto");
    EXPECT_FALSE(otimizaTabela(dat(), &motivo));
    EXPECT_TRUE(motivo.contains(QStringLiteral("não é uma tabela do sistema")));
}

TEST_F(VerificaTabela, ADamagedSchemaIsReportedInTheWordsOfEachOperation)
{
    // The table's statement in the schema page no longer parses; the header stays sound.
    QByteArray bytes = le(dat());
    const qsizetype pos = bytes.indexOf("CREATE TABLE");
    ASSERT_GT(pos, 0);
    // pos + 3 is the A of CREATE, so the statement reads CREZTE TABLE and no longer parses. SQLite
    // then reports a malformed schema while the header stays readable.
    bytes[pos + 3] = 'Z';
    grava(dat(), bytes);

    // Each reason names the file with native separators, after a prefix that is specific to the
    // operation.
    const QString nome = QDir::toNativeSeparators(dat());
    const struct {
        const char* nome;
        std::function<bool(QString*)> operacao;
        QString inicio;
    } casos[] = {
        { "verify", [this](QString* m) { return verificaTabela(dat(), m); },
            QStringLiteral("A tabela %1 está danificada: ").arg(nome) },
        { "repair", [this](QString* m) { return reparaTabela(dat(), m); },
            QStringLiteral("Não foi possível reparar a tabela %1: ").arg(nome) },
        { "optimise", [this](QString* m) { return otimizaTabela(dat(), m); },
            QStringLiteral("Não foi possível otimizar a tabela %1: ").arg(nome) },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QString motivo;
        EXPECT_FALSE(c.operacao(&motivo));
        EXPECT_TRUE(motivo.startsWith(c.inicio + QStringLiteral("malformed database schema")))
            << motivo.toStdString();
    }
    // None of the three failed operations may rewrite the file.
    EXPECT_EQ(le(dat()), bytes) << "a failed operation leaves the file as it was";
}
