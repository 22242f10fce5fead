/*
 * Tests the address look-ups against a small SQLite reference database. The BaseReferencia fixture
 * creates MUNICIPIOS, DISTRITOS and V_BAIRRO in a temporary folder and fills them in one
 * transaction. It then registers the connection as the default database the look-up functions
 * query, and TearDown forgets that registration before closing the connection. kInjecao is text
 * with quotes: it must find nothing rather than every row, showing that names reach the queries as
 * values. The last test needs no database.
 */
#include "core/common/valida/Bairros.h"
#include "core/common/valida/Enderecos.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vex;

namespace
{

// The connection name is opened in SetUp and closed by that name in TearDown.
const QString kConexao = QStringLiteral("valida_referencia");

// A few rows of the reference tables, enough to tell the look-up rules apart:
// São Paulo (neighbourhoods per district, "Bela Vista" in two districts),
// Recife (district follows the neighbourhood), João Pessoa (list, but "05"),
// Santo André (no list), and names with apostrophes.
class BaseReferencia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // half-built database.
        ASSERT_TRUE(m_pasta.isValid());
        m_db = abreConexao(m_pasta.filePath(QStringLiteral("ref.db")), kConexao);
        executa("PRAGMA synchronous=OFF"); // a throw-away file
        executa("CREATE TABLE MUNICIPIOS (UF VARCHAR(2), CODMUNIC VARCHAR(5), DSCMUNIC VARCHAR(45))");
        executa("CREATE TABLE DISTRITOS (UF VARCHAR(2), CODMUNIC VARCHAR(5), CODDISTRITO VARCHAR(2), "
                "DSCDISTRITO VARCHAR(45))");
        executa("CREATE TABLE V_BAIRRO (CODUF VARCHAR(2), CODMUNIC VARCHAR(5), DIST VARCHAR(2), SETOR "
                "VARCHAR(4), "
                "BAIRRO VARCHAR(60))");
        // All rows go in within one transaction, and RegistraDatabase runs only after the commit,
        // so the functions under test see the full data.
        ASSERT_TRUE(m_db.transaction());
        for (const auto& m :
            { QStringList { "35", "50308", "São Paulo" }, QStringList { "25", "07507", "João Pessoa" },
                QStringList { "25", "10600", "Olho D'Água" }, QStringList { "35", "03000", "Santo André" } })
            insere("MUNICIPIOS", m);
        for (const auto& d :
            { QStringList { "35", "50308", "10", "Sé" }, QStringList { "35", "50308", "20", "Butantã" },
                QStringList { "26", "11606", "01", "Recife" },
                QStringList { "26", "11606", "02", "Distrito Olho D'Água" },
                QStringList { "25", "07507", "01", "João Pessoa" },
                QStringList { "25", "07507", "03", "Mandacaru" },
                QStringList { "35", "03000", "01", "Santo André" },
                QStringList { "35", "03000", "02", "Paranapiacaba" } })
            insere("DISTRITOS", d);
        // Bela Vista appears in two districts of 50308, the rows of 11606 use districts 01 and 02,
        // and municipality 04400 has neighbourhoods but no MUNICIPIOS row; the tests below rely on
        // each of these.
        for (const auto& b : { QStringList { "35", "50308", "10", "0001", "Bela Vista" },
                 QStringList { "35", "50308", "10", "0002", "Consolação" },
                 QStringList { "35", "50308", "20", "0001", "Butantã" },
                 QStringList { "35", "50308", "20", "0003", "Bela Vista" },
                 QStringList { "26", "11606", "01", "0004", "Boa Viagem" },
                 QStringList { "26", "11606", "02", "0005", "Olho D'Água" },
                 QStringList { "26", "11606", "01", "0006", "Derby" },
                 QStringList { "25", "07507", "01", "0001", "Tambaú" },
                 QStringList { "25", "07507", "03", "0002", "Mandacaru" },
                 QStringList { "25", "07507", "01", "0003", "Cabo Branco" },
                 QStringList { "35", "03000", "01", "0001", "Centro" },
                 QStringList { "35", "04400", "01", "0001", "Vila Nova" } })
            insere("V_BAIRRO", b);
        ASSERT_TRUE(m_db.commit());
        RegistraDatabase(m_db);
    }

    // The default registration is dropped and this handle released before fechaConexao, so no copy
    // of the connection is still held when it closes.
    void TearDown() override
    {
        EsqueceDatabasePadrao();
        m_db = QSqlDatabase();
        fechaConexao(kConexao);
    }

    // A failing ASSERT here returns only from this helper; the caller carries on.
    void executa(const char* sql)
    {
        QSqlQuery q(m_db);
        ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    }

    // Builds one ? per value and binds every value as text; only the table name is formatted into
    // the statement.
    void insere(const char* tabela, const QStringList& valores)
    {
        QSqlQuery q(m_db);
        QStringList marcas;
        for (qsizetype i = 0; i < valores.size(); ++i)
            marcas << QStringLiteral("?");
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                  .arg(QLatin1String(tabela), marcas.join(QLatin1Char(',')))));
        for (const QString& v : valores)
            q.addBindValue(v);
        ASSERT_TRUE(q.exec());
    }

    QTemporaryDir m_pasta;
    QSqlDatabase m_db;
};

const QString kInjecao = QStringLiteral("x' OR '1'='1");

} // namespace

TEST_F(BaseReferencia, CodigoMunicipioComparesUpperCasedNamesAsBoundValues)
{
    // Names are compared upper-cased, so lower-case accented input still matches. The state
    // narrows the search.
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("35"), QStringLiteral("são paulo")), QStringLiteral("50308"));
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("35"), QStringLiteral("SÃO PAULO")), QStringLiteral("50308"));
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("25"), QStringLiteral("olho d'água")), QStringLiteral("10600"));
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("35"), QStringLiteral("Olho D'Água")), QString()); // other state
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("35"), QStringLiteral("Campinas")), QString());
    // The quoted text finds nothing rather than every row.
    EXPECT_EQ(CodigoMunicipio(QStringLiteral("35"), kInjecao), QString());
}

// Traced: Bela Vista lies in districts 10 and 20 of 50308, and only district 20 is named Butantã,
// so the answer is 20; district names match regardless of case. A blank state, or a municipality
// of one space, returns "".
TEST_F(BaseReferencia, CodigoDistritoRules)
{
    struct Caso {
        const char* nome;
        QString bairro, distrito, codMunic, codUF, esperado;
    };
    const Caso casos[] = {
        { "no state", "Bela Vista", "Sé", "50308", "", "" },
        { "no municipality", "Bela Vista", "Sé", " ", "35", "" },
        // neighbourhood and district agree: that row's district, for any municipality
        { "per district, the agreeing row of two", "Bela Vista", "BUTANTÃ", "50308", "35", "20" },
        { "agreement outside the eleven", "Centro", "santo andré", "03000", "35", "01" },
        { "apostrophes on both names", "Olho D'Água", "Distrito Olho D'Água", "11606", "26", "02" },
        // per district: the named district's code
        { "per district, district named", "Consolação", "Butantã", "50308", "35", "20" },
        { "per district, unknown district keeps the neighbourhood's", "Consolação", "Ipiranga", "50308", "35",
            "10" },
        // the other eight: the neighbourhood's district
        { "neighbourhood's district wins", "Olho D'Água", "Recife", "11606", "26", "02" },
        { "only the district found", "Casa Forte", "Recife", "11606", "26", "01" },
        { "nothing found", "Casa Forte", "Olinda", "11606", "26", "" },
        // outside the eleven: "05"
        { "outside, nothing found", "Jardim", "Capuava", "03000", "35", "05" },
        { "outside, district found", "Centro", "Paranapiacaba", "03000", "35", "05" },
        { "2507507 has a list but follows 05", "Tambaú", "Mandacaru", "07507", "25", "05" },
        { "2507507 with a known district", "Cabo Branco", "Mandacaru", "07507", "25", "05" },
        { "quoted text stays a value", kInjecao, kInjecao, "11606", "26", "" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CodigoDistrito(c.bairro, c.distrito, c.codMunic, c.codUF), c.esperado) << c.nome;
}

// The code is state (2) + municipality (5) + district (2) + sector (4). "3550308200000" is 35,
// 50308, the given district 20 and sector 0000. For 11606, Olho D'Água gives 26, 11606, its row's
// 02 and its row's 0005.
TEST_F(BaseReferencia, CodigoBairroBuildsTheThirteenCharacterCode)
{
    struct Caso {
        const char* nome;
        QString bairro, codMunic, codUF, codDist, esperado;
    };
    const Caso casos[] = {
        { "per district: code of the given district", "Bela Vista", "50308", "35", "20", "3550308200000" },
        { "per district: other district", "Bela Vista", "50308", "35", "10", "3550308100000" },
        { "per district: not in that district", "Consolação", "50308", "35", "20", "" },
        { "row's DIST and SETOR, given district ignored", "Olho D'Água", "11606", "26", "01",
            "2611606020005" },
        { "list that follows 05", "Cabo Branco", "07507", "25", "05", "2507507010003" },
        { "outside the lists", "Centro", "03000", "35", "05", "3503000010001" },
        { "not found", "Casa Forte", "11606", "26", "01", "" },
        { "quoted text stays a value", kInjecao, "11606", "26", "01", "" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CodigoBairro(c.bairro, c.codMunic, c.codUF, c.codDist), c.esperado) << c.nome;
}

TEST_F(BaseReferencia, CarregaBairrosListsByMunicipalityOrDistrict)
{
    using T = ListaBairros::Texto;
    // The arguments are state, district, neighbourhood, municipality. For a per-district
    // municipality, only the given district's neighbourhoods are listed, after the "OUTRO BAIRRO"
    // entry. The neighbourhood is matched regardless of case, so "bela vista" selects index 1.
    const ListaBairros sp = CarregaBairros("35", "20", "bela vista", "50308");
    EXPECT_EQ(sp.itens, (QStringList { "OUTRO BAIRRO", "Bela Vista", "Butantã" }));
    EXPECT_EQ(sp.texto, T::Selecionar);
    EXPECT_EQ(sp.indice, 1);

    const ListaBairros spOutro = CarregaBairros("35", "10xx", "Butantã", "50308"); // district cut to 2
    EXPECT_EQ(spOutro.itens, (QStringList { "OUTRO BAIRRO", "Bela Vista", "Consolação" }));
    EXPECT_EQ(spOutro.texto, T::Selecionar);
    EXPECT_EQ(spOutro.indice, 0); // not listed: the first entry

    // Here the whole municipality is listed whatever the district, sorted by name: Derby comes
    // before Olho D'Água even though it was inserted after it.
    const ListaBairros recife = CarregaBairros("26", "01", "Olho D'Água", "11606");
    EXPECT_EQ(recife.itens, (QStringList { "OUTRO BAIRRO", "Boa Viagem", "Derby", "Olho D'Água" }));
    EXPECT_EQ(recife.indice, 3);

    // A blank district and neighbourhood give the Limpar action and no selection.
    const ListaBairros jp = CarregaBairros("25", "", "", "07507");
    EXPECT_EQ(jp.itens, (QStringList { "OUTRO BAIRRO", "Cabo Branco", "Mandacaru", "Tambaú" }));
    EXPECT_EQ(jp.texto, T::Limpar);
    EXPECT_EQ(jp.indice, -1);
}

TEST_F(BaseReferencia, CarregaBairrosWithoutAListEmptiesTheBox)
{
    using T = ListaBairros::Texto;
    // Outside the listed municipalities nothing is listed. With both state and district given the
    // text is kept; a blank district or state asks to clear it.
    const ListaBairros todos = CarregaBairros("35", "01", "Centro", "03000");
    EXPECT_TRUE(todos.itens.isEmpty());
    EXPECT_EQ(todos.texto, T::Manter);

    EXPECT_EQ(CarregaBairros("35", "", "Centro", "03000").texto, T::Limpar);
    EXPECT_EQ(CarregaBairros("", "01", "Centro", "03000").texto, T::Limpar);

    // A state code and a municipality code of two different listed
    // municipalities do not make a listed one.
    const ListaBairros cruzado = CarregaBairros("35", "", "", "04400");
    EXPECT_TRUE(cruzado.itens.isEmpty());
}

// A missing table surfaces as ErroBanco instead of an empty result.
TEST_F(BaseReferencia, DatabaseErrorsPropagate)
{
    executa("DROP TABLE V_BAIRRO");
    EXPECT_THROW(CarregaBairros("26", "01", "", "11606"), ErroBanco);
    EXPECT_THROW(CodigoBairro("Derby", "11606", "26", "01"), ErroBanco);
    EXPECT_THROW(CodigoDistrito("Derby", "Recife", "11606", "26"), ErroBanco);
    EXPECT_EQ(CodigoDistrito("Derby", "Recife", "11606", ""), QString()); // no statement runs

    // With no default database registered the calls throw ErroInterno. Registering again restores
    // the state TearDown expects.
    EsqueceDatabasePadrao();
    EXPECT_THROW(CodigoMunicipio("35", "São Paulo"), ErroInterno);
    EXPECT_THROW(CarregaBairros("26", "01", "", "11606"), ErroInterno);
    RegistraDatabase(m_db);
}

// Among these cases UFComDistritos is true only for SP, DF and GO; BairrosPorDistrito takes a
// state code and a municipality code.
TEST(Distritos, OnlyTheStatesOfThePerDistrictMunicipalitiesOfferADistrictFirst)
{
    struct Caso {
        const char* sigla;
        bool esperado;
    };
    const Caso casos[] = { { "SP", true }, { "DF", true }, { "GO", true }, { "RJ", false }, { "MG", false },
        { "", false }, { "XX", false } };
    for (const Caso& c : casos)
        EXPECT_EQ(vex::UFComDistritos(QString::fromLatin1(c.sigla)), c.esperado) << c.sigla;
    EXPECT_TRUE(vex::BairrosPorDistrito(QStringLiteral("52"), QStringLiteral("08707")));
    EXPECT_FALSE(vex::BairrosPorDistrito(QStringLiteral("52"), QStringLiteral("00108")));
}
