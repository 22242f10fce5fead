#include "BancoTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/VerificaTabela.h"

#include <QFile>

using namespace vex;
using namespace vextest;

namespace
{

class AnexoTabela : public BancoTeste
{
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        criaInfCadc();
        exportaTabela(m_db, QStringLiteral("INFCADC"), pasta(), QStringLiteral("GInfCadc"));
    }
    Linhas schemas()
    {
        return consulta(QStringLiteral("SELECT name FROM pragma_database_list ORDER BY seq"));
    }
};

} // namespace

TEST_F(AnexoTabela, StagingTableAnswersToItsBareNameInTheSystemsStatements)
{
    {
        TabelaAnexada anexo(m_db, arquivo("GInfCadc.dat"));
        EXPECT_EQ(anexo.alias(), QStringLiteral("tf_GINFCADC"));
        executa(QStringLiteral("delete from GINFCADC where empresa <> :p"), { { ":p", "22222222" } });
        executa(QStringLiteral("delete from INFCADC"));
        executa(QStringLiteral("insert into INFCADC select * from GINFCADC"));
    }
    EXPECT_EQ(schemas(), (Linhas { { "main" } }));
    const Linhas vivas = consulta(QStringLiteral("SELECT EMPRESA, RAZAO, VALOR IS NULL FROM INFCADC"));
    EXPECT_EQ(vivas, (Linhas { { "22222222", QStringLiteral("Ação € “aspas” → seta"), 1 } }));
    // The deletion went to the file itself, which is still a sound table file.
    EXPECT_EQ(consultaArquivo(arquivo("GInfCadc.dat"), "SELECT count(*) FROM GINFCADC"), (Linhas { { 1 } }));
    QString motivo;
    EXPECT_TRUE(verificaTabela(arquivo("GInfCadc.dat"), &motivo)) << motivo.toStdString();
}

TEST_F(AnexoTabela, FindsTheFileWithoutRegardToCaseAndKeepsAliasesApart)
{
    const QString a = anexa(m_db, arquivo("GINFCADC.DAT"));
    const QString b = anexa(m_db, arquivo("ginfcadc.dat"));
    EXPECT_EQ(a, QStringLiteral("tf_GINFCADC"));
    EXPECT_EQ(b, QStringLiteral("tf_GINFCADC_2"));
    EXPECT_EQ(consulta(QStringLiteral("SELECT count(*) FROM tf_GINFCADC_2.GINFCADC")), (Linhas { { 3 } }));
    desanexa(m_db, b);
    desanexa(m_db, a);
    EXPECT_EQ(schemas(), (Linhas { { "main" } }));
}

TEST_F(AnexoTabela, FileNameTextNeverReachesTheStatement)
{
    const QString estranho = QStringLiteral("x\" AS y; DROP TABLE INFCADC; --'.dat");
    ASSERT_TRUE(QFile::copy(arquivo("GInfCadc.dat"), arquivo(estranho)));
    {
        TabelaAnexada anexo(m_db, arquivo(estranho));
        EXPECT_EQ(anexo.alias(), QStringLiteral("tf_X__AS_Y__DROP_TABLE_INFCADC_____"));
        EXPECT_EQ(consulta(QStringLiteral("SELECT count(*) FROM GINFCADC")), (Linhas { { 3 } }));
    }
    EXPECT_EQ(consulta(QStringLiteral("SELECT count(*) FROM INFCADC")), (Linhas { { 3 } }));
    EXPECT_THROW(desanexa(m_db, QStringLiteral("main; DROP TABLE INFCADC")), ErroInterno);
}

TEST_F(AnexoTabela, RefusesMissingAndForeignFilesWithoutLeavingASchemaBehind)
{
    EXPECT_THROW(anexa(m_db, arquivo("GInfEmpc.dat")), VexErro);
    QFile texto(arquivo("GInfEmpc.dat"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write(QByteArray(4096, 'x'));
    texto.close();
    EXPECT_THROW(anexa(m_db, texto.fileName()), ErroBanco);
    EXPECT_EQ(schemas(), (Linhas { { "main" } }));
}

TEST_F(AnexoTabela, GuardDetachesWhenTheScopeIsLeftByAnException)
{
    try {
        TabelaAnexada anexo(m_db, arquivo("GInfCadc.dat"));
        throw VexErro(QStringLiteral("falha no meio da operação"));
    } catch (const VexErro&) {
    }
    EXPECT_EQ(schemas(), (Linhas { { "main" } }));
}
