#include "BancoTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/VerificaTabela.h"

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
    exportaTabela(
        m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"), { QStringLiteral("22222222") });
    EXPECT_EQ(consultaArquivo(dat(), "SELECT EMPRESA FROM GINFCADC"), (Linhas { { "22222222" } }));

    exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("BkpRstInfCadC"),
        { QStringLiteral("11111111"), QStringLiteral("33333333") });
    EXPECT_EQ(consultaArquivo(arquivo("BkpRstInfCadC.dat"), "SELECT EMPRESA FROM BKPRSTINFCADC ORDER BY 1"),
        (Linhas { { "11111111" }, { "33333333" } }));
    EXPECT_TRUE(verificaTabela(arquivo("BkpRstInfCadC.dat")));
}

TEST_F(ExportaTabela, ReplacesAnExistingFileInAnySpellingAndLeavesNoTemporaryFile)
{
    exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GINFCADC"));
    ASSERT_TRUE(QFile::exists(arquivo("GINFCADC.dat")));

    exportaTabela(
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
    EXPECT_THROW(
        exportaTabela(m_db, QStringLiteral("SEMEMPRESA"), pasta(), QStringLiteral("GInfCadc"), { "1" }),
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
    EXPECT_THROW(
        exportaTabela(m_db, QStringLiteral("CHECADA"), pasta(), QStringLiteral("GInfCadc"), { "1", "2" }),
        ErroBanco);

    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_EQ(arquivosDaPasta(), (QStringList { "GInfCadc.dat", "GInfCadc.idx" }));
    EXPECT_EQ(consulta("SELECT name FROM pragma_database_list ORDER BY seq"), (Linhas { { "main" } }));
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
