/*
 * Table-driven checks of the SQL text helpers. analisaParametros replaces each named :param with a
 * positional ?, lists each distinct name once in nomes, and records in ocorrencias the nomes index
 * behind every ? in order. Text inside quotes and comments, and :: casts, are left alone.
 * indiceParametro looks a name up without regard to case or a leading colon. analisaSelect reports
 * a select's tables, their qualifiers, whether rows are grouped, whether the source is a subquery,
 * and where the FROM keyword starts.
 */
#include "core/common/db/SqlTexto.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(SqlTexto, ParametersAreNamedCaseInsensitivelyAndSkippedInsideLiteralsAndComments)
{
    // A case holds the input, the expected positional text, the distinct names in their first-seen
    // spelling, and, for each ?, the index of its name.
    struct Caso {
        const char* sql;
        const char* posicional;
        QStringList nomes;
        QList<int> ocorrencias;
    };
    // In the third case :pEmp and :PEMP are one name kept as first spelled, so ocorrencias is {0,
    // 0}. In the last case the doubled quote keeps the literal open, so ':x' is not taken.
    const Caso casos[] = {
        { "select * from INFCADC where empresa = :pemp", "select * from INFCADC where empresa = ?",
            { "pemp" }, { 0 } },
        { "Update InfJust set Justerro =:pjust Where empresa =:Pempresa And Coderro = :perro",
            "Update InfJust set Justerro =? Where empresa =? And Coderro = ?",
            { "pjust", "Pempresa", "perro" }, { 0, 1, 2 } },
        // the same name in two cases is one parameter, bound twice
        { "select 1 where :pEmp = :PEMP", "select 1 where ? = ?", { "pEmp" }, { 0, 0 } },
        // a time inside a literal, a comment and a cast are not parameters
        { "select '12:30', x::text -- :naoe\n from t /* :tambem */ where a = :a",
            "select '12:30', x::text -- :naoe\n from t /* :tambem */ where a = ?", { "a" }, { 0 } },
        { "select 'it''s :x' from t where b=:b", "select 'it''s :x' from t where b=?", { "b" }, { 0 } },
    };
    for (const Caso& c : casos) {
        const SqlParametrizado p = analisaParametros(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.textoPosicional, QString::fromUtf8(c.posicional)) << c.sql;
        EXPECT_EQ(p.nomes, c.nomes) << c.sql;
        EXPECT_EQ(p.ocorrencias, c.ocorrencias) << c.sql;
    }
    // Lookup ignores case and a leading colon: ':PEMP' finds 'Pemp' at 0, 'PUL' finds 'pul' at 1,
    // and a name not present gives -1.
    const SqlParametrizado p = analisaParametros(QStringLiteral("x = :Pemp and y = :pul"));
    EXPECT_EQ(indiceParametro(p, QStringLiteral(":PEMP")), 0);
    EXPECT_EQ(indiceParametro(p, QStringLiteral("PUL")), 1);
    EXPECT_EQ(indiceParametro(p, QStringLiteral("pano")), -1);
}

TEST(SqlTexto, SelectShapeTellsSingleTablesFromJoinsAndGroupedResults)
{
    // qualificadores holds one entry per table: the alias when one is given, otherwise the table
    // as written, including schema and quotes.
    struct Caso {
        const char* sql;
        QStringList tabelas;
        QStringList qualificadores;
        bool agrupado;
        bool complexa;
    };
    // distinct, group by and union all count as grouped. A subquery in FROM makes the source
    // complex with no tables listed. Subqueries in the select list or WHERE leave only the outer
    // table.
    const Caso casos[] = {
        { "select * from INFCADC where empresa = :pemp", { "INFCADC" }, { "INFCADC" }, false, false },
        { "SELECT a, b FROM t_cadul u WHERE u.x = 1 ORDER BY a", { "t_cadul" }, { "u" }, false, false },
        { "select * from t_cadul AS u", { "t_cadul" }, { "u" }, false, false },
        { "SELECT * FROM infregc r,inful u WHERE u.EMPRESA =:CNPJRAIZ", { "infregc", "inful" }, { "r", "u" },
            false, false },
        { "select u.*, c.dsccnae from t_cadul u left join cnae c on (substr(u.cnae,1,4) = c.cnae) where "
          "u.empresa = :pemp",
            { "t_cadul", "cnae" }, { "u", "c" }, false, false },
        { "select distinct uf from municipios", { "municipios" }, { "municipios" }, true, false },
        { "select uf, count(*) from municipios group by uf", { "municipios" }, { "municipios" }, true,
            false },
        { "select a from t union select a from s", { "t" }, { "t" }, true, false },
        { "select * from (select * from t) x", {}, {}, false, true },
        { "select (select max(a) from s) m from t where a in (select a from s)", { "t" }, { "t" }, false,
            false },
        { "select * from main.\"INFUL\"", { "INFUL" }, { "main.\"INFUL\"" }, false, false },
    };
    for (const Caso& c : casos) {
        const QString sql = QString::fromUtf8(c.sql);
        const SelectAnalisado a = analisaSelect(sql);
        EXPECT_TRUE(a.ehSelect) << c.sql;
        EXPECT_EQ(a.tabelas, c.tabelas) << c.sql;
        EXPECT_EQ(a.qualificadores, c.qualificadores) << c.sql;
        EXPECT_EQ(a.agrupado, c.agrupado) << c.sql;
        EXPECT_EQ(a.fonteComplexa, c.complexa) << c.sql;
        // For plain sources posicaoFrom must point at the outer FROM keyword in whatever case it
        // was typed; for example it is 9 in 'select * from INFCADC'.
        if (!c.complexa) {
            EXPECT_EQ(sql.mid(a.posicaoFrom, 4).toUpper(), QStringLiteral("FROM")) << c.sql;
        }
    }
    // A statement that is not a select is reported as not one instead of being analysed.
    EXPECT_FALSE(analisaSelect(QStringLiteral("update t set a = 1")).ehSelect);
}
