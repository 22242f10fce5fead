// The table definitions: field counts, sets, look-up and the DDL they yield.
#include "core/common/base/VexErro.h"
#include "core/install/Esquema.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace vex::esquema;

namespace
{

// Turns a list of definitions into their names, writing "<nulo>" for a null pointer. A missing
// table then shows in the failure message instead of crashing the test.
QStringList nomes(const QList<const DefinicaoTabela*>& l)
{
    QStringList r;
    for (const auto* t : l)
        r << (t ? t->nomeTabela() : QStringLiteral("<nulo>"));
    return r;
}

} // namespace

TEST(Esquema, QuestionnaireTablesHaveTheirFieldCounts)
{
    const struct {
        const char* tabela;
        int campos;
    } casos[] = {
        { "INFCADC", 85 },
        { "INFEMPC", 144 },
        { "INFREGC", 84 },
        { "INFUL", 51 },
        { "INFJUST", 5 },
        { "INFJUSTUL", 6 },
        { "T_CADUL", 10 },
        { "INFCADEMP", 34 },
        { "INFCADUL", 21 },
        { "INFECOUL", 9 },
        { "INFPRODUL", 13 },
        { "INFJUSTULS", 6 },
        { "INFJUSTULPRD", 7 },
    };
    // ASSERT_NE stops the test at the first table the look-up does not find, before campos is read
    // through a null pointer.
    for (const auto& c : casos) {
        const DefinicaoTabela* t = procuraTabela(QLatin1String(c.tabela));
        ASSERT_NE(t, nullptr) << c.tabela;
        EXPECT_EQ(int(t->campos.size()), c.campos) << c.tabela;
    }
}

TEST(Esquema, SetsHoldTheirTables)
{
    // Each set is compared as an ordered list, so the order tabelasDoConjunto returns is part of
    // what is checked.
    EXPECT_EQ(nomes(tabelasDoConjunto(Conjunto::Empresa)),
        QStringList({ "INFCADC", "INFEMPC", "INFREGC", "INFJUST", "INFJUSTUL", "INFUL" }));
    EXPECT_EQ(nomes(tabelasDoConjunto(Conjunto::Produto)),
        QStringList({ "INFCADEMP", "INFCADUL", "INFECOUL", "INFPRODUL", "INFJUSTULS", "INFJUSTULPRD" }));
    EXPECT_EQ(nomes(tabelasDoConjunto(Conjunto::Compartilhado)), QStringList({ "T_CADUL" }));
    EXPECT_EQ(nomes(tabelasDoConjunto(Conjunto::Referencia)),
        QStringList({ "MUNICIPIOS", "DISTRITOS", "V_BAIRRO", "LOGRAD", "LOGRAD_DF", "CNAE", "V_CEP",
            "CADPROD", "UNMEDIDAS", "CADCNAE", "PRODNCM", "INFPRECOMEDIO", "DEPARA", "EMPPRD" }));
    EXPECT_EQ(nomes(tabelasDoConjunto(Conjunto::Layout)),
        QStringList({ "T_DEF_INF", "T_DEF_INF_UL", "T_DEF_INF_PRD_CADEMP", "T_DEF_INF_PRD_UL",
            "T_DEF_INF_PRD_PROD" }));
    // The two questionnaire helpers must return the same tables, in the same order, as the Empresa
    // and Produto sets.
    EXPECT_EQ(nomes(tabelasQuestionarioEmpresa()),
        QStringList({ "INFCADC", "INFEMPC", "INFREGC", "INFJUST", "INFJUSTUL", "INFUL" }));
    EXPECT_EQ(nomes(tabelasQuestionarioProduto()),
        QStringList({ "INFCADEMP", "INFCADUL", "INFECOUL", "INFPRODUL", "INFJUSTULS", "INFJUSTULPRD" }));
}

// Checks the rules the schema keeps. Table names are upper case and unique. Field names are upper
// case and unique within their table. A field is Texto exactly when its width is positive. Every
// index names only existing fields.
TEST(Esquema, NamesAreUniqueUpperCaseAndFoundWithoutRegardToCase)
{
    QSet<QString> tabelas;
    for (const DefinicaoTabela& t : todasTabelas()) {
        EXPECT_EQ(t.nomeTabela(), t.nomeTabela().toUpper());
        EXPECT_FALSE(tabelas.contains(t.nomeTabela())) << t.nome;
        tabelas.insert(t.nomeTabela());
        QSet<QString> campos;
        for (const Campo& c : t.campos) {
            const QString n = QLatin1String(c.nome);
            EXPECT_EQ(n, n.toUpper()) << t.nome;
            EXPECT_FALSE(campos.contains(n)) << t.nome << "." << c.nome;
            campos.insert(n);
            EXPECT_EQ(c.tipo == Tipo::Texto, c.largura > 0) << t.nome << "." << c.nome;
        }
        // Every index column is a field of the table.
        for (const char* indice : t.indices) {
            for (const QString& col : QString::fromLatin1(indice).split(QLatin1Char(',')))
                EXPECT_NE(t.campo(col), nullptr) << t.nome << " index " << indice;
        }
    }
    // Look-up ignores case and returns the same definition pointer. It matches whole names only,
    // so the prefix "INFCAD" finds nothing.
    EXPECT_EQ(procuraTabela(u"InfJustUl"), procuraTabela(u"INFJUSTUL"));
    EXPECT_EQ(procuraTabela(u"t_CadUl")->nomeTabela(), QStringLiteral("T_CADUL"));
    EXPECT_EQ(procuraTabela(u"INFCAD"), nullptr);
    const Campo* v0001 = procuraTabela(u"infempc")->campo(u"v0001");
    ASSERT_NE(v0001, nullptr);
    EXPECT_EQ(v0001->tipo, Tipo::Real);
}

// Checks field positions, types and widths. UCALT is at 0-based position 27. OBSGERAL is 500 wide
// in INFREGC and 200 in INFEMPC, so widths belong to each table and not to the field name.
TEST(Esquema, FieldsKeepTheirStoredOrderTypesAndWidths)
{
    const DefinicaoTabela* cad = procuraTabela(u"INFCADC");
    const QStringList campos = cad->nomesCampos();
    EXPECT_EQ(campos.first(), QStringLiteral("ANOPESQ"));
    EXPECT_EQ(campos.last(), QStringLiteral("OUTFORMASLIG"));
    EXPECT_EQ(campos.indexOf(QStringLiteral("UCALT")), 27);
    EXPECT_EQ(cad->campo(u"NOMEMAQ")->largura, 60);
    EXPECT_EQ(cad->campo(u"GRAVAQST")->tipo, Tipo::Inteiro);

    const QStringList emp = procuraTabela(u"INFEMPC")->nomesCampos();
    EXPECT_EQ(emp.mid(emp.size() - 5), QStringList({ "V237A", "V237B", "V237C", "V237D", "V237E" }));
    // V0019A must come directly after V0019.
    EXPECT_EQ(emp.indexOf(QStringLiteral("V0019A")), emp.indexOf(QStringLiteral("V0019")) + 1);
    EXPECT_EQ(procuraTabela(u"INFREGC")->campo(u"OBSGERAL")->largura, 500);
    EXPECT_EQ(procuraTabela(u"INFEMPC")->campo(u"OBSGERAL")->largura, 200);

    const DefinicaoTabela* just = procuraTabela(u"INFJUSTUL");
    EXPECT_EQ(just->nomesCampos(),
        QStringList({ "ANOPESQ", "EMPRESA", "CODERRO", "JUSTERRO", "ULALT", "JUSTERRO2" }));
    EXPECT_TRUE(just->campo(u"ULALT")->obrigatorio);
    EXPECT_FALSE(just->campo(u"JUSTERRO")->obrigatorio);
}

// ddl returns the CREATE TABLE statement followed by one CREATE INDEX per index. Texto maps to
// VARCHAR(width), Real to DOUBLE and Inteiro to INTEGER, and required fields get NOT NULL. A given
// name is upper-cased ("GInfPrecoMedio" becomes GINFPRECOMEDIO) and used both for the table and in
// the index name IX_<name>_<n>.
TEST(Esquema, DdlMapsTypesAndNamesIndexesAfterTheTableUsed)
{
    const DefinicaoTabela* just = procuraTabela(u"INFJUST");
    const QStringList sql = ddl(*just);
    ASSERT_EQ(sql.size(), 2);
    EXPECT_EQ(sql.at(0),
        QStringLiteral("CREATE TABLE INFJUST (ANOPESQ VARCHAR(4) NOT NULL, EMPRESA VARCHAR(8) NOT NULL, "
                       "CODERRO VARCHAR(3) NOT NULL, JUSTERRO VARCHAR(200), JUSTERRO2 VARCHAR(200))"));
    EXPECT_EQ(sql.at(1), QStringLiteral("CREATE INDEX IX_INFJUST_1 ON INFJUST (ANOPESQ,EMPRESA,CODERRO)"));

    const QStringList copia = ddl(*procuraTabela(u"INFPRECOMEDIO"), QStringLiteral("GInfPrecoMedio"));
    EXPECT_EQ(copia.at(0),
        QStringLiteral("CREATE TABLE GINFPRECOMEDIO (CODPROD VARCHAR(9), VALPRECOMEDIO DOUBLE)"));
    EXPECT_EQ(copia.at(1), QStringLiteral("CREATE INDEX IX_GINFPRECOMEDIO_1 ON GINFPRECOMEDIO (CODPROD)"));
    EXPECT_TRUE(ddl(*procuraTabela(u"INFCADC")).at(0).contains(QStringLiteral("IND_IMPORTADO INTEGER")));

    // A name with ';' and spaces, an inner space, or a leading digit throws ErroInterno instead of
    // producing SQL.
    for (const QString& ruim :
        { QStringLiteral("x; drop table INFCADC"), QStringLiteral("G INFCADC"), QStringLiteral("1X") })
        EXPECT_THROW(ddl(*just, ruim), vex::ErroInterno) << ruim.toStdString();
}
