#include "BancoTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/VerificaTabela.h"
#include "support/DiscoCheio.h"

#include <QDir>
#include <QFile>

using namespace vex;
using namespace vextest;

namespace
{

class ExportaTabela : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        criaInfCadc();
    }
    QString dat() const { return arquivo(QStringLiteral("GInfCadc.dat")); }
    QStringList arquivosDaPasta() const
    {
        QStringList r = QDir(pasta()).entryList(QDir::Files | QDir::Hidden);
        r.removeAll(QStringLiteral("vex.db"));
        r.sort();
        return r;
    }
};

const QString todasAsLinhas = QStringLiteral("SELECT * FROM %1 ORDER BY EMPRESA");
const QString colunas
    = QStringLiteral("SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('%1')");

} // namespace

TEST_F(ExportaTabela, CopiesRowsColumnsTypesAndIndexesUnderTheNewName)
{
    exportaTabela(m_db, QStringLiteral("infcadc"), pasta(), QStringLiteral("GInfCadc"));

    EXPECT_EQ(arquivosDaPasta(), (QStringList { "GInfCadc.dat", "GInfCadc.idx" }));
    EXPECT_EQ(consultaArquivo(
                  dat(), "SELECT type, name FROM sqlite_master WHERE sql IS NOT NULL ORDER BY type, name"),
        (Linhas { { "index", "GINFCADC_IDX_ANO" }, { "index", "GINFCADC_RAZAO" }, { "table", "GINFCADC" } }));
    EXPECT_EQ(consultaArquivo(dat(), colunas.arg("GINFCADC")), consulta(colunas.arg("INFCADC")));
    // Every value survives with its type: NULLs, reals, integers, text beyond Windows-1252.
    const Linhas copia = consultaArquivo(dat(), todasAsLinhas.arg("GINFCADC"));
    EXPECT_EQ(copia, consulta(todasAsLinhas.arg("INFCADC")));
    ASSERT_EQ(copia.size(), 3);
    EXPECT_EQ(copia[1][2].toString(), QStringLiteral("Ação € “aspas” → seta"));
    EXPECT_TRUE(copia[1][3].isNull());
    EXPECT_EQ(copia[0][3].typeId(), QMetaType::Double);
    EXPECT_EQ(copia[0][4].typeId(), QMetaType::LongLong);
    // The unique index came along: a duplicate key is refused in the copy too.
    const Linhas dup
        = consultaArquivo(dat(), "SELECT count(*) FROM pragma_index_list('GINFCADC') WHERE \"unique\" = 1");
    EXPECT_EQ(dup, (Linhas { { 2 } })); // primary key + IDX_ANO

    QString motivo;
    EXPECT_TRUE(verificaTabela(dat(), &motivo)) << motivo.toStdString();
}

TEST_F(ExportaTabela, EmpresaFilterKeepsOnlyTheChosenCompanies)
{
    exportaTabelaDasEmpresas(
        m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"), { QStringLiteral("22222222") });
    EXPECT_EQ(consultaArquivo(dat(), "SELECT EMPRESA FROM GINFCADC"), (Linhas { { "22222222" } }));

    exportaTabelaDasEmpresas(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("BkpRstInfCadC"),
        { QStringLiteral("11111111"), QStringLiteral("33333333") });
    EXPECT_EQ(consultaArquivo(arquivo("BkpRstInfCadC.dat"), "SELECT EMPRESA FROM BKPRSTINFCADC ORDER BY 1"),
        (Linhas { { "11111111" }, { "33333333" } }));
    EXPECT_TRUE(verificaTabela(arquivo("BkpRstInfCadC.dat")));
}

// Every row is only ever asked for by name: a company list that comes out
// empty exports the table and no row.
TEST_F(ExportaTabela, AnEmptyCompanyListExportsNoRow)
{
    exportaTabelaDasEmpresas(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"), {});
    EXPECT_EQ(consultaArquivo(dat(), "SELECT count(*) FROM GINFCADC"), (Linhas { { 0 } }));
    EXPECT_TRUE(verificaTabela(dat()));
    exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"));
    EXPECT_EQ(consultaArquivo(dat(), "SELECT count(*) FROM GINFCADC"), (Linhas { { 3 } }));
}

TEST_F(ExportaTabela, ReplacesAnExistingFileInAnySpellingAndLeavesNoTemporaryFile)
{
    exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GINFCADC"));
    ASSERT_TRUE(QFile::exists(arquivo("GINFCADC.dat")));

    exportaTabelaDasEmpresas(
        m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"), { QStringLiteral("33333333") });

    EXPECT_EQ(arquivosDaPasta(), (QStringList { "GInfCadc.dat", "GInfCadc.idx" }));
    EXPECT_EQ(consultaArquivo(dat(), "SELECT EMPRESA FROM GINFCADC"), (Linhas { { "33333333" } }));
    EXPECT_TRUE(verificaTabela(dat()));
}

TEST_F(ExportaTabela, AFailedExportLeavesThePreviousFileAsItWas)
{
    exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"));
    QFile f(dat());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();

    executa(QStringLiteral("CREATE TABLE SEMEMPRESA (X INTEGER)"));
    EXPECT_THROW(
        exportaTabela(m_db, QStringLiteral("NAOEXISTE"), pasta(), QStringLiteral("GInfCadc")), ErroBanco);
    EXPECT_THROW(exportaTabelaDasEmpresas(
                     m_db, QStringLiteral("SEMEMPRESA"), pasta(), QStringLiteral("GInfCadc"), { "1" }),
        ErroBanco);
    EXPECT_THROW(exportaTabela(
                     m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("G\"; DROP TABLE INFCADC; --")),
        ErroInterno);
    // A row the copy refuses (stored while CHECK constraints were off; the
    // filter makes SQLite check each row): the copy fails half-way, is rolled
    // back and its temporary file removed.
    executa(QStringLiteral("CREATE TABLE CHECADA (EMPRESA VARCHAR(8), V INTEGER CHECK (V > 0))"));
    executa(QStringLiteral("PRAGMA ignore_check_constraints = 1"));
    executa(QStringLiteral("INSERT INTO CHECADA VALUES ('1', 5), ('2', -1)"));
    executa(QStringLiteral("PRAGMA ignore_check_constraints = 0"));
    EXPECT_THROW(exportaTabelaDasEmpresas(
                     m_db, QStringLiteral("CHECADA"), pasta(), QStringLiteral("GInfCadc"), { "1", "2" }),
        ErroBanco);

    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_EQ(arquivosDaPasta(), (QStringList { "GInfCadc.dat", "GInfCadc.idx" }));
    EXPECT_EQ(consulta("SELECT name FROM pragma_database_list ORDER BY seq"), (Linhas { { "main" } }));
}

// The .dat and the .idx are published together: when the .idx cannot take
// its place, the previous .dat stays too, so the pair never disagrees.
TEST_F(ExportaTabela, APairThatCannotBePublishedWholeIsNotPublishedAtAll)
{
    exportaTabelaDasEmpresas(
        m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"), { QStringLiteral("11111111") });
    QFile f(dat());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    // Something the .idx cannot replace stands in its place.
    ASSERT_TRUE(QFile::remove(arquivo("GInfCadc.idx")));
    ASSERT_TRUE(QDir(pasta()).mkpath(QStringLiteral("GInfCadc.idx/dentro")));

    EXPECT_THROW(
        exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc")), VexErro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    f.close();
    EXPECT_EQ(arquivosDaPasta(), QStringList { "GInfCadc.dat" });

    // Without a previous pair, a failure leaves no half of a new one.
    ASSERT_TRUE(QFile::remove(dat()));
    EXPECT_THROW(
        exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc")), VexErro);
    EXPECT_EQ(arquivosDaPasta(), QStringList());
}

// A disk that fills up while the copy is written: the previous pair and the
// store stay as they were and no temporary file is left.
TEST_F(ExportaTabela, AFullDiskLeavesThePreviousPairAndTheStore)
{
    exportaTabelaDasEmpresas(
        m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"), { QStringLiteral("11111111") });
    const auto bytes = [this](const QString& nome) {
        QFile f(arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray dados = bytes("GInfCadc.dat"), indices = bytes("GInfCadc.idx");
    // Rows enough for the copy to need more than the limit allows.
    for (int i = 0; i < 200; ++i)
        executa(QStringLiteral("INSERT INTO INFCADC (EMPRESA, ANOPESQ, RAZAO) VALUES (:e, '2023', :r)"),
            { { ":e", QStringLiteral("9%1").arg(i, 7, 10, QLatin1Char('0')) },
                { ":r", QString(50, QLatin1Char('x')) } });
    {
        DiscoCheio cheio(8192);
        ASSERT_TRUE(cheio.ok());
        EXPECT_THROW(
            exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc")), VexErro);
    }
    EXPECT_EQ(bytes("GInfCadc.dat"), dados);
    EXPECT_EQ(bytes("GInfCadc.idx"), indices);
    EXPECT_EQ(arquivosDaPasta(), (QStringList { "GInfCadc.dat", "GInfCadc.idx" }));
    EXPECT_EQ(consulta("SELECT count(*) FROM INFCADC"), (Linhas { { 203 } }));
    // Nothing left attached (before the integrity check, which opens the temp schema).
    EXPECT_EQ(consulta("SELECT name FROM pragma_database_list ORDER BY seq"), (Linhas { { "main" } }));
    EXPECT_EQ(consulta("PRAGMA integrity_check"), (Linhas { { "ok" } }));
}

TEST_F(ExportaTabela, EmptyStagingTableHasTheDefinitionAndNoRows)
{
    criaTabelaVazia(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("BkpRstInfCadC"));
    const QString arq = arquivo("BkpRstInfCadC.dat");
    EXPECT_EQ(consultaArquivo(arq, "SELECT count(*) FROM BKPRSTINFCADC"), (Linhas { { 0 } }));
    EXPECT_EQ(consultaArquivo(arq, colunas.arg("BKPRSTINFCADC")), consulta(colunas.arg("INFCADC")));
    QString motivo;
    EXPECT_TRUE(verificaTabela(arq, &motivo)) << motivo.toStdString();
}
