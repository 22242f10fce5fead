/*
 * Exercises the Dataset class against a small table that the DatasetTeste fixture creates and
 * fills before each test. Each TEST_F builds a named Dataset, gives it SQL text and parameters,
 * opens it, and checks one area: navigation, locating, field types and formats, editing and
 * posting, signals, calculated fields, refresh, statements or connections. Results are compared
 * with what plain SQL reads back through the fixture's sql and valor helpers, so the dataset's
 * view and the file are checked against each other. The calls follow one order: defineSql, then
 * abre, then edita, acrescenta or insere before fields are assigned, then posta or cancela to
 * leave edit state.
 */
#include "BancoTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Dataset.h"
#include "core/common/text/Formata.h"

using namespace vex;

namespace
{

// Fixture that extends BancoTeste with a three-row INFCADC table and two helpers, one that opens
// an ordered query and one that walks it; every test below builds on it.
class DatasetTeste : public BancoTeste
{
protected:
    // The column definitions are chosen for later checks. EMPRESA VARCHAR(8) gives width 8, and
    // RAZAO VARCHAR(10) cuts longer text to 10 characters. MARCAERRO's default 'E' only shows once
    // a posted row is read back, and NOTA's CHECK makes a negative value fail in the database
    // rather than in the dataset.
    void SetUp() override
    {
        // The base fixture's SetUp runs before the table is created, so the sql helper below runs
        // against whatever that setup prepared.
        BancoTeste::SetUp();
        // Semicolon-separated statements in one call. The rows are 11111111 (all values set),
        // 22222222 (V0019 and QTD NULL) and 33333333 (V0098 NULL, V0019 0.5), so tests can cover
        // set, NULL and fractional values.
        sql(QStringLiteral(
            "CREATE TABLE INFCADC (ANOPESQ VARCHAR(4), EMPRESA VARCHAR(8) NOT NULL, RAZAO VARCHAR(10),"
            " V0098 VARCHAR(1), V0019 DOUBLE, QTD INTEGER, MARCAERRO VARCHAR(1) DEFAULT 'E',"
            " NOTA INTEGER CHECK (NOTA IS NULL OR NOTA >= 0));"
            "INSERT INTO INFCADC (ANOPESQ,EMPRESA,RAZAO,V0098,V0019,QTD) VALUES "
            "('2023','11111111','Alfa','T',1234567,3);"
            "INSERT INTO INFCADC (ANOPESQ,EMPRESA,RAZAO,V0098,V0019,QTD) VALUES "
            "('2023','22222222','beta','F',NULL,NULL);"
            "INSERT INTO INFCADC (ANOPESQ,EMPRESA,RAZAO,V0098,V0019,QTD) VALUES "
            "('2023','33333333','Gama',NULL,0.5,7)"));
    }

    // qryCad over all companies, ordered, open.
    void abreTodas(Dataset& ds)
    {
        // Ordering by EMPRESA fixes the row indexes: 0 is 11111111, 1 is 22222222 and 2 is
        // 33333333. The position checks below depend on this order.
        ds.defineSql(QStringLiteral("select * from INFCADC order by empresa"));
        ds.abre();
    }

    // Collects EMPRESA for every row from primeiro until eof. As a side effect it leaves the
    // dataset at eof on its last row, so callers must reposition before using the current row.
    QStringList empresas(Dataset& ds)
    {
        QStringList r;
        for (ds.primeiro(); !ds.eof(); ds.proximo())
            r << ds.campo(QStringLiteral("EMPRESA")).texto();
        return r;
    }
};

// Parameters come from the :name placeholders in the SQL text. Names compare without regard to
// case, a leading colon is accepted when setting one, and naming a parameter that is not in the
// text throws ErroInterno.
TEST_F(DatasetTeste, ParametersAreReadFromTheTextAndBoundWithoutRegardToCase)
{
    Dataset ds(QStringLiteral("qryCad"));
    ds.defineSql(
        QStringLiteral("select * from INFCADC where empresa = :pEmp or razao = :PRAZAO or empresa = :PEMP"));
    // Three placeholders give two parameters, because :PEMP repeats :pEmp when case is ignored.
    // The list keeps the spelling of the first occurrence.
    EXPECT_EQ(ds.parametros(), (QStringList { QStringLiteral("pEmp"), QStringLiteral("PRAZAO") }));
    ds.defineParametro(QStringLiteral("PEMP"), QStringLiteral("11111111"));
    ds.defineParametro(QStringLiteral(":prazao"), QStringLiteral("beta"));
    ds.abre();
    // Two rows match: 11111111 through EMPRESA and 22222222 through RAZAO 'beta'. This shows both
    // bound values took effect.
    EXPECT_EQ(ds.quantidade(), 2);
    EXPECT_EQ(ds.parametro(QStringLiteral("pemp")).toString(), QStringLiteral("11111111"));
    EXPECT_THROW(ds.defineParametro(QStringLiteral("pano"), 1), ErroInterno);

    // New text: a parameter of the same name keeps its value.
    ds.defineSql(QStringLiteral("select * from INFCADC where EMPRESA = :pemp"));
    // Giving new SQL text closes the dataset, so abre is needed again before rows can be read.
    EXPECT_FALSE(ds.ativo());
    ds.abre();
    ASSERT_EQ(ds.quantidade(), 1);
    EXPECT_EQ(ds.campo(QStringLiteral("razao")).texto(), QStringLiteral("Alfa"));

    // A value with an apostrophe is bound, not formatted in.
    ds.defineSql(QStringLiteral("select * from INFCADC where razao = :r"));
    // :r has never been given a value, so abre refuses to run rather than binding NULL. The failed
    // open leaves the dataset inactive.
    EXPECT_THROW(ds.abre(), ErroInterno) << "a parameter without value must not run as NULL";
    EXPECT_FALSE(ds.ativo());
    // The quotes become part of one bound string rather than SQL text, so no RAZAO equals it and
    // the result is empty.
    ds.defineParametro(QStringLiteral("r"), QStringLiteral("x' or '1'='1"));
    ds.abre();
    EXPECT_TRUE(ds.vazio());
}

// Checks how primeiro, ultimo, anterior and movePara move, and when bof and eof are set, including
// on an empty result.
TEST_F(DatasetTeste, NavigationWalksRowsAndKeepsEofAndBof)
{
    Dataset ds(QStringLiteral("qryCad"));
    abreTodas(ds);
    EXPECT_EQ(empresas(ds), (QStringList { "11111111", "22222222", "33333333" }));
    EXPECT_TRUE(ds.eof());
    // Stepping past the last row sets eof but leaves the position on the last index, 2, and does
    // not move beyond it.
    EXPECT_EQ(ds.posicao(), 2);

    ds.primeiro();
    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());
    ds.ultimo();
    // ultimo sets eof while the row stays readable, so eof here means "on the last row", not "past
    // the end".
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.campo(QStringLiteral("EMPRESA")).texto(), QStringLiteral("33333333"));
    ds.anterior();
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(ds.campo(QStringLiteral("EMPRESA")).texto(), QStringLiteral("22222222"));
    ds.anterior();
    ds.anterior();
    // From position 1, the first anterior reaches row 0 and the second, with no earlier row, sets
    // bof and keeps the position at 0.
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.posicao(), 0);
    // With three rows the valid indexes are 0 to 2. movePara(3) returns false and leaves the
    // position unchanged.
    EXPECT_FALSE(ds.movePara(3));
    EXPECT_EQ(ds.posicao(), 0);

    // A query with no rows is both eof and bof. Reading a field does not throw: it gives a null
    // value and empty text.
    Dataset vazio(QStringLiteral("qryVazio"));
    vazio.defineSql(QStringLiteral("select * from INFCADC where empresa = 'x'"));
    vazio.abre();
    EXPECT_TRUE(vazio.vazio());
    EXPECT_TRUE(vazio.eof());
    EXPECT_TRUE(vazio.bof());
    EXPECT_TRUE(vazio.campo(QStringLiteral("RAZAO")).nulo());
    EXPECT_EQ(vazio.campo(QStringLiteral("RAZAO")).texto(), QString());
}

// localiza compares case-sensitively unless LocalizaSemCaixa is given. It searches from the first
// row whatever the current one is, so the match at 0 is found while standing at 2. On failure it
// keeps the position.
TEST_F(DatasetTeste, LocateMatchesSeveralFieldsAndLeavesThePositionWhenNothingMatches)
{
    Dataset ds(QStringLiteral("qryCad"));
    abreTodas(ds);
    ds.ultimo();
    EXPECT_FALSE(ds.localiza(QStringLiteral("RAZAO"), { QStringLiteral("ALFA") }));
    EXPECT_EQ(ds.posicao(), 2);
    EXPECT_TRUE(ds.localiza(QStringLiteral("razao"), { QStringLiteral("ALFA") }, LocalizaSemCaixa));
    EXPECT_EQ(ds.posicao(), 0);
    // Field names are separated by ';' and the values list follows the same order. Both must
    // match, which picks row 1.
    EXPECT_TRUE(ds.localiza(
        QStringLiteral("ANOPESQ;EMPRESA"), { QStringLiteral("2023"), QStringLiteral("22222222") }));
    EXPECT_EQ(ds.posicao(), 1);
    EXPECT_TRUE(ds.localiza(QStringLiteral("QTD"), { 7 }));
    EXPECT_EQ(ds.posicao(), 2);
    // The text "0,5" matches the stored 0.5. Text values are read with a comma decimal separator,
    // the same form texto shows for this row.
    EXPECT_TRUE(ds.localiza(QStringLiteral("V0019"), { QStringLiteral("0,5") }));
    // A null QVariant matches the NULL V0019 of row 1 (22222222).
    EXPECT_TRUE(ds.localiza(QStringLiteral("V0019"), { QVariant() })) << "NULL matches NULL";
    EXPECT_EQ(ds.posicao(), 1);
    // With LocalizaParcial, "GA" matches the start of "Gama" once case is ignored. No other RAZAO
    // contains it, so the search lands on row 2.
    EXPECT_TRUE(
        ds.localiza(QStringLiteral("RAZAO"), { QStringLiteral("GA") }, LocalizaSemCaixa | LocalizaParcial));
    EXPECT_EQ(ds.posicao(), 2);
    EXPECT_THROW(ds.localiza(QStringLiteral("NADA"), { 1 }), ErroInterno);
}

// Field types come from the declared column types: VARCHAR gives Texto with its width, DOUBLE
// gives Float and INTEGER gives Inteiro. Expression columns get types too but are read-only.
TEST_F(DatasetTeste, FieldsComeByNameWithDeclaredTypesAndAnUnknownNameNamesDatasetAndField)
{
    Dataset ds(QStringLiteral("qryCad"));
    ds.defineSql(
        QStringLiteral("select c.*, upper(razao) as R, qtd * 2 as Q2 from INFCADC c order by empresa"));
    ds.abre();
    // Field lookup ignores case and returns the same Campo object each time, so a reference held
    // by a caller stays valid while the dataset is open.
    EXPECT_EQ(&ds.campo(QStringLiteral("empresa")), &ds.campo(QStringLiteral("EMPRESA")));
    const Campo& empresa = ds.campo(QStringLiteral("Empresa"));
    EXPECT_EQ(empresa.tipo(), TipoCampo::Texto);
    EXPECT_EQ(empresa.largura(), 8);
    EXPECT_EQ(ds.campo(QStringLiteral("V0019")).tipo(), TipoCampo::Float);
    EXPECT_EQ(ds.campo(QStringLiteral("QTD")).tipo(), TipoCampo::Inteiro);
    EXPECT_EQ(ds.campo(QStringLiteral("R")).tipo(), TipoCampo::Texto);
    EXPECT_EQ(ds.campo(QStringLiteral("Q2")).tipo(), TipoCampo::Inteiro);
    EXPECT_TRUE(ds.campo(QStringLiteral("R")).somenteLeitura());
    EXPECT_FALSE(empresa.somenteLeitura());
    EXPECT_EQ(ds.campo(QStringLiteral("R")).texto(), QStringLiteral("ALFA"));
    // Ten fields: the eight INFCADC columns from c.* plus R and Q2.
    EXPECT_EQ(ds.campos().size(), 10);

    try {
        ds.campo(QStringLiteral("V9999"));
        FAIL() << "unknown field accepted";
    } catch (const ErroInterno& e) {
        // The error for an unknown field names both the dataset (qryCad) and the field. Only the
        // text content is checked, not its exact wording.
        EXPECT_TRUE(e.texto().contains(QStringLiteral("qryCad"))) << e.texto().toStdString();
        EXPECT_TRUE(e.texto().contains(QStringLiteral("V9999"))) << e.texto().toStdString();
    }
    ds.fecha();
    // The Campo reference outlives fecha, but reading it then throws ErroInterno because no row is
    // current.
    EXPECT_THROW(empresa.texto(), ErroInterno) << "a closed dataset has no current row";
}

// Checks the typed views of a field. A whole-valued Float reads as text with no decimals. NULL
// gives empty text, 0.0 and 0. Booleans are "T" for true, while "F" and NULL are both false.
TEST_F(DatasetTeste, ViewsOfValuesAndNulls)
{
    Dataset ds(QStringLiteral("qryCad"));
    abreTodas(ds);
    const Campo& v = ds.campo(QStringLiteral("V0019"));
    const Campo& qtd = ds.campo(QStringLiteral("QTD"));
    const Campo& b = ds.campo(QStringLiteral("V0098"));
    EXPECT_EQ(v.texto(), QStringLiteral("1234567"));
    EXPECT_EQ(v.comoFloat(), 1234567.0);
    EXPECT_EQ(qtd.comoInteiro(), 3);
    EXPECT_TRUE(b.comoBooleano());
    ds.proximo();
    EXPECT_TRUE(v.nulo());
    EXPECT_EQ(v.texto(), QString());
    EXPECT_EQ(v.comoFloat(), 0.0);
    EXPECT_EQ(qtd.comoInteiro(), 0);
    EXPECT_FALSE(b.comoBooleano()) << "\"F\"";
    // "F" reads as false but is still a stored value, so valor is not null. This differs from row
    // 2, where V0098 is truly NULL.
    EXPECT_FALSE(b.valor().isNull());
    ds.proximo();
    EXPECT_EQ(v.texto(), QStringLiteral("0,5"));
    EXPECT_FALSE(b.comoBooleano()) << "NULL";
    EXPECT_TRUE(b.nulo());
}

// Display and edit formats set on a Campo stay with it across fecha and abre, because the same
// Campo object is reused on reopen.
TEST_F(DatasetTeste, DisplayAndEditFormatsSurviveReopeningAndCanBeSetBeforeOpen)
{
    Dataset ds(QStringLiteral("qryEmp"));
    // As the data module does: formats set when the dataset opens, fields typed already.
    QList<TipoCampo> tiposVistos;
    // antesAbrir fires when the fields already carry their types, so formats can depend on type.
    // Only V0019 is a Float whose name contains 'V', since V0098 is VARCHAR.
    QObject::connect(&ds, &DatasetBase::antesAbrir, [&] {
        for (Campo* c : ds.campos()) {
            tiposVistos << c->tipo();
            if (c->tipo() == TipoCampo::Float && c->nome().contains(QLatin1Char('V'))) {
                c->defineFormatoExibicao(QStringLiteral("#,##0"));
                c->defineFormatoEdicao(QStringLiteral("0"));
            }
        }
    });
    abreTodas(ds);
    // Guards that the handler ran and saw fields. Without this, the format checks below could pass
    // or fail for the wrong reason.
    ASSERT_FALSE(tiposVistos.isEmpty());
    const Campo& v = ds.campo(QStringLiteral("V0019"));
    // "#,##0" groups thousands with dots: 1234567 shows as 1.234.567. The edit format "0" gives
    // the plain 1234567.
    EXPECT_EQ(v.textoExibicao(), QStringLiteral("1.234.567"));
    EXPECT_EQ(v.textoEdicao(), QStringLiteral("1234567"));
    ds.proximo();
    EXPECT_EQ(v.textoExibicao(), QString()) << "NULL shows empty";
    ds.proximo();
    // 0.5 under "#,##0", which has no decimals, shows as "1".
    EXPECT_EQ(v.textoExibicao(), QStringLiteral("1"));

    // Edit text falls back to the display format; settings survive close/open.
    ds.fecha();
    // Disconnecting stops the handler from setting the formats again on reopen, so the cleared
    // edit format below stays cleared.
    QObject::disconnect(&ds, &DatasetBase::antesAbrir, nullptr, nullptr);
    ds.campo(QStringLiteral("V0019")).defineFormatoEdicao(QString());
    ds.abre();
    EXPECT_EQ(&ds.campo(QStringLiteral("V0019")), &v);
    // With no edit format left, textoEdicao uses the display format. A field with no format at all
    // shows its raw text, as RAZAO does.
    EXPECT_EQ(v.textoEdicao(), QStringLiteral("1.234.567"));
    EXPECT_EQ(ds.campo(QStringLiteral("RAZAO")).textoExibicao(), QStringLiteral("Alfa"));
}

// Assignments go through the field's type and width. Text is cut to the declared width, booleans
// are written as T/F text or 1 in an integer column, empty text becomes NULL, and "1.234,5" parses
// as 1234.5.
TEST_F(DatasetTeste, AssignmentsCutToTheDeclaredWidthAndWriteTextBooleans)
{
    Dataset ds(QStringLiteral("qryCad"));
    abreTodas(ds);
    ds.edita();
    ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("Companhia Longa Ltda"));
    // "Companhia Longa Ltda" cut to RAZAO's 10 characters is "Companhia " with its trailing space:
    // 9 letters plus the space.
    EXPECT_EQ(ds.campo(QStringLiteral("RAZAO")).texto(), QStringLiteral("Companhia "));
    ds.campo(QStringLiteral("V0098")).defineBooleano(false);
    ds.campo(QStringLiteral("QTD")).defineBooleano(true);
    ds.campo(QStringLiteral("ANOPESQ")).defineTexto(QString());
    ds.campo(QStringLiteral("V0019")).defineTexto(QStringLiteral("1.234,5"));
    ds.posta();
    EXPECT_EQ(valor(QStringLiteral("select razao from INFCADC where empresa='11111111'")).toString(),
        QStringLiteral("Companhia "));
    EXPECT_EQ(valor(QStringLiteral("select v0098 from INFCADC where empresa='11111111'")).toString(),
        QStringLiteral("F"));
    EXPECT_EQ(valor(QStringLiteral("select qtd from INFCADC where empresa='11111111'")).toInt(), 1);
    EXPECT_TRUE(
        valor(QStringLiteral("select anopesq is null from INFCADC where empresa='11111111'")).toBool())
        << "an empty text is stored as NULL";
    EXPECT_EQ(valor(QStringLiteral("select v0019 from INFCADC where empresa='11111111'")).toDouble(), 1234.5);

    ds.edita();
    // Text that cannot be read as a number throws VexErro, and the field keeps the value posted
    // before, 1234.5.
    EXPECT_THROW(ds.campo(QStringLiteral("V0019")).defineTexto(QStringLiteral("doze")), VexErro);
    EXPECT_EQ(ds.campo(QStringLiteral("V0019")).comoFloat(), 1234.5) << "a refused text leaves the value";
    ds.cancela();
    // After cancela the dataset is no longer editing, so any assignment throws ErroInterno.
    EXPECT_THROW(ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("x")), ErroInterno)
        << "assigning outside edit state";
}

// defineValorMaximo sets an inclusive limit: 999999999999 is accepted and 1E12 is refused. The
// refusal's message contains the limit, and the earlier value stays in place.
TEST_F(DatasetTeste, MaximumValueRefusesLargerNumbers)
{
    Dataset ds(QStringLiteral("qryProdUl2"));
    abreTodas(ds);
    Campo& v = ds.campo(QStringLiteral("V0019"));
    v.defineValorMaximo(999999999999.0);
    ds.edita();
    v.defineFloat(999999999999.0);
    EXPECT_EQ(v.comoFloat(), 999999999999.0);
    try {
        v.defineFloat(1000000000000.0);
        FAIL() << "1E12 accepted";
    } catch (const VexErro& e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("999999999999"))) << e.texto().toStdString();
    }
    // The limit also applies to text assignments, not only to defineFloat.
    EXPECT_THROW(v.defineTexto(QStringLiteral("1000000000000")), VexErro);
    EXPECT_EQ(v.comoFloat(), 999999999999.0);
    ds.posta();
    EXPECT_EQ(valor(QStringLiteral("select v0019 from INFCADC where empresa='11111111'")).toDouble(),
        999999999999.0);
}

// Each write goes to the database and can be seen with plain SQL; cancela restores the row's
// values from before the edit.
TEST_F(DatasetTeste, EditPostCancelAndDeleteRoundTripThroughTheFile)
{
    Dataset ds(QStringLiteral("qryCad"));
    abreTodas(ds);
    ds.movePara(1);
    ds.edita();
    EXPECT_EQ(ds.estado(), EstadoDataset::Edicao);
    ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("Beta SA"));
    // Another statement changes another column meanwhile: post writes only what was assigned.
    sql(QStringLiteral("UPDATE INFCADC SET QTD = 42 WHERE empresa = '22222222'"));
    ds.posta();
    EXPECT_EQ(ds.estado(), EstadoDataset::Navegacao);
    EXPECT_EQ(valor(QStringLiteral("select razao from INFCADC where empresa='22222222'")).toString(),
        QStringLiteral("Beta SA"));
    EXPECT_EQ(valor(QStringLiteral("select qtd from INFCADC where empresa='22222222'")).toInt(), 42);
    EXPECT_EQ(ds.campo(QStringLiteral("QTD")).comoInteiro(), 42) << "the row is read back after the post";
    EXPECT_EQ(valor(QStringLiteral("select razao from INFCADC where empresa='11111111'")).toString(),
        QStringLiteral("Alfa"));

    ds.edita();
    ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("Outra"));
    ds.cancela();
    EXPECT_EQ(ds.campo(QStringLiteral("RAZAO")).texto(), QStringLiteral("Beta SA"));
    EXPECT_EQ(valor(QStringLiteral("select razao from INFCADC where empresa='22222222'")).toString(),
        QStringLiteral("Beta SA"));

    // Append: the table's defaults appear once the row is posted.
    ds.acrescenta();
    EXPECT_EQ(ds.estado(), EstadoDataset::Insercao);
    ds.campo(QStringLiteral("EMPRESA")).defineTexto(QStringLiteral("44444444"));
    ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("Delta"));
    EXPECT_TRUE(ds.campo(QStringLiteral("MARCAERRO")).nulo());
    ds.posta();
    EXPECT_EQ(ds.quantidade(), 4);
    EXPECT_EQ(ds.posicao(), 3);
    EXPECT_EQ(ds.campo(QStringLiteral("MARCAERRO")).texto(), QStringLiteral("E"));
    EXPECT_EQ(valor(QStringLiteral("select razao from INFCADC where empresa='44444444'")).toString(),
        QStringLiteral("Delta"));

    // Insert before the current row, then delete it again.
    ds.movePara(1);
    // insere places the new row at the current position, 1, ahead of the row that was there.
    ds.insere();
    ds.campo(QStringLiteral("EMPRESA")).defineTexto(QStringLiteral("15555555"));
    ds.posta();
    EXPECT_EQ(empresas(ds), (QStringList { "11111111", "15555555", "22222222", "33333333", "44444444" }));
    ds.movePara(1);
    // Deleting row 1 makes the following row current, here 22222222. Deleting the last row makes
    // the previous row current instead.
    ds.exclui();
    EXPECT_EQ(ds.campo(QStringLiteral("EMPRESA")).texto(), QStringLiteral("22222222"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from INFCADC where empresa='15555555'")).toInt(), 0);
    ds.ultimo();
    ds.exclui();
    EXPECT_EQ(ds.campo(QStringLiteral("EMPRESA")).texto(), QStringLiteral("33333333"))
        << "deleting the last row moves back";

    // What is in the file is what a fresh dataset reads.
    Dataset outro(QStringLiteral("qryOutro"));
    abreTodas(outro);
    EXPECT_EQ(empresas(outro), (QStringList { "11111111", "22222222", "33333333" }));
}

// Moving away while editing posts the changes. An appended row that nothing but the novoRegistro
// hook touched counts as unmodified and is dropped, with no row written.
TEST_F(DatasetTeste, MovingAwayPostsAModifiedRowAndDropsAnUntouchedInsert)
{
    Dataset ds(QStringLiteral("qryCad"));
    abreTodas(ds);
    QObject::connect(&ds, &DatasetBase::novoRegistro,
        [&] { ds.campo(QStringLiteral("ANOPESQ")).defineTexto(QStringLiteral("2023")); });
    ds.edita();
    ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("Alfa 2"));
    // proximo while editing posts RAZAO first, then moves. The dataset ends in Navegacao and the
    // file has "Alfa 2".
    ds.proximo();
    EXPECT_EQ(ds.estado(), EstadoDataset::Navegacao);
    EXPECT_EQ(valor(QStringLiteral("select razao from INFCADC where empresa='11111111'")).toString(),
        QStringLiteral("Alfa 2"));

    ds.acrescenta();
    EXPECT_EQ(ds.campo(QStringLiteral("ANOPESQ")).texto(), QStringLiteral("2023"))
        << "default of the new-record hook";
    // Values set by the novoRegistro hook do not mark the row as modified, which is why primeiro
    // discards the appended row and the counts stay at 3.
    EXPECT_FALSE(ds.modificado());
    ds.primeiro();
    EXPECT_EQ(ds.quantidade(), 3);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from INFCADC")).toInt(), 3);

    // Editing an empty dataset starts a new row, and the hook's defaults are written.
    Dataset vazio(QStringLiteral("qryReg"));
    vazio.defineSql(QStringLiteral("select * from INFCADC where empresa = :pemp"));
    vazio.defineParametro(QStringLiteral("pemp"), QStringLiteral("99999999"));
    QObject::connect(&vazio, &DatasetBase::novoRegistro, [&] {
        vazio.campo(QStringLiteral("EMPRESA")).defineTexto(QStringLiteral("99999999"));
        vazio.campo(QStringLiteral("ANOPESQ")).defineTexto(QStringLiteral("2023"));
    });
    vazio.abre();
    // edita on an empty result starts an insert (Insercao). posta then writes the hook's defaults
    // even though no other field was assigned.
    vazio.edita();
    EXPECT_EQ(vazio.estado(), EstadoDataset::Insercao);
    vazio.posta();
    EXPECT_EQ(valor(QStringLiteral("select anopesq from INFCADC where empresa='99999999'")).toString(),
        QStringLiteral("2023"));
}

// A failed posta leaves the dataset editing with its values intact, so the caller can fix the row
// and post again or cancel it.
TEST_F(DatasetTeste, RequiredFieldsAndFailedPostsKeepTheEditState)
{
    Dataset ds(QStringLiteral("qryCad"));
    abreTodas(ds);
    ds.campo(QStringLiteral("EMPRESA")).defineObrigatorio(true);
    ds.acrescenta();
    ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("Sem chave"));
    // The required EMPRESA is missing, so posta throws VexErro before anything reaches the
    // database.
    EXPECT_THROW(ds.posta(), VexErro);
    EXPECT_EQ(ds.estado(), EstadoDataset::Insercao);
    EXPECT_EQ(ds.campo(QStringLiteral("RAZAO")).texto(), QStringLiteral("Sem chave"));
    ds.cancela();

    ds.primeiro();
    ds.edita();
    ds.campo(QStringLiteral("NOTA")).defineInteiro(-1);
    // The CHECK on NOTA rejects -1 in the database itself, which throws ErroBanco. The dataset
    // stays in Edicao, so setting 5 and posting again succeeds.
    EXPECT_THROW(ds.posta(), ErroBanco);
    EXPECT_EQ(ds.estado(), EstadoDataset::Edicao);
    ds.campo(QStringLiteral("NOTA")).defineInteiro(5);
    ds.posta();
    EXPECT_EQ(valor(QStringLiteral("select nota from INFCADC where empresa='11111111'")).toInt(), 5);
}

// A query is editable only when writes can go to one table by rowid. Joins need
// defineTabelaAtualizacao, aggregates and SQLite WITHOUT ROWID tables stay read-only, and
// defineSomenteLeitura forces read-only.
TEST_F(DatasetTeste, JoinsAreReadOnlyUnlessTheWriteTableIsNamed)
{
    sql(QStringLiteral("CREATE TABLE CNAE (CNAE VARCHAR(4), DSCCNAE VARCHAR(100));"
                       "CREATE TABLE T_CADUL (EMPRESA VARCHAR(8), UL VARCHAR(4), CNAE VARCHAR(5), UFUL "
                       "VARCHAR(2), TIPOUL VARCHAR(1));"
                       "INSERT INTO CNAE VALUES ('1011','Abate');"
                       "INSERT INTO T_CADUL VALUES ('11111111','0001','10112','35','1')"));
    const QString juncao = QStringLiteral(
        "select u.*, case u.uful when '35' then 'SP' else '' end as SGLUF, c.DSCCNAE from t_cadul u "
        "left join cnae c on (substr(u.cnae,1,4) = c.cnae) where u.empresa = :pemp order by u.ul");
    Dataset ro(QStringLiteral("qryJunta"));
    ro.defineSql(juncao);
    ro.defineParametro(QStringLiteral("pemp"), QStringLiteral("11111111"));
    ro.abre();
    EXPECT_FALSE(ro.editavel());
    EXPECT_EQ(ro.campo(QStringLiteral("DSCCNAE")).texto(), QStringLiteral("Abate"));
    // Refused edita and acrescenta throw ErroInterno without changing the state, which stays
    // Navegacao.
    EXPECT_THROW(ro.edita(), ErroInterno);
    EXPECT_THROW(ro.acrescenta(), ErroInterno);
    EXPECT_EQ(ro.estado(), EstadoDataset::Navegacao);

    Dataset cadUl(QStringLiteral("qryCadUl"));
    cadUl.defineSql(juncao);
    cadUl.defineParametro(QStringLiteral("pemp"), QStringLiteral("11111111"));
    cadUl.defineTabelaAtualizacao(QStringLiteral("T_CADUL"));
    cadUl.abre();
    ASSERT_TRUE(cadUl.editavel());
    EXPECT_EQ(cadUl.campo(QStringLiteral("SGLUF")).texto(), QStringLiteral("SP"));
    // DSCCNAE is typed from the CNAE column it comes from, giving width 100, even though that
    // table is not the write table.
    EXPECT_EQ(cadUl.campo(QStringLiteral("DSCCNAE")).largura(), 100);
    cadUl.edita();
    // Columns from the joined table and computed columns stay read-only inside an editable join;
    // only T_CADUL's own columns accept values.
    EXPECT_THROW(cadUl.campo(QStringLiteral("DSCCNAE")).defineTexto(QStringLiteral("x")), ErroInterno);
    EXPECT_THROW(cadUl.campo(QStringLiteral("SGLUF")).defineTexto(QStringLiteral("RJ")), ErroInterno);
    cadUl.campo(QStringLiteral("TIPOUL")).defineTexto(QStringLiteral("0"));
    cadUl.posta();
    EXPECT_EQ(valor(QStringLiteral("select tipoul from t_cadul")).toString(), QStringLiteral("0"));
    // posta wrote only T_CADUL; the joined CNAE row is unchanged.
    EXPECT_EQ(valor(QStringLiteral("select dsccnae from cnae")).toString(), QStringLiteral("Abate"));

    Dataset total(QStringLiteral("qryTotal"));
    total.defineSql(QStringLiteral("select count(*) as qtd from INFCADC"));
    total.abre();
    EXPECT_FALSE(total.editavel());
    EXPECT_EQ(total.campo(QStringLiteral("qtd")).comoInteiro(), 3);

    sql(QStringLiteral("CREATE TABLE SEMROWID (K VARCHAR(3) PRIMARY KEY, V VARCHAR(3)) WITHOUT ROWID;"
                       "INSERT INTO SEMROWID VALUES ('a', 'b')"));
    Dataset semRowid(QStringLiteral("qrySemRowid"));
    semRowid.defineSql(QStringLiteral("select * from SEMROWID"));
    semRowid.abre();
    EXPECT_FALSE(semRowid.editavel()) << "no rowid to write by";
    EXPECT_EQ(semRowid.campo(QStringLiteral("V")).texto(), QStringLiteral("b"));

    Dataset errado(QStringLiteral("qryErrado"));
    errado.defineSql(QStringLiteral("select * from NAOEXISTE"));
    // A failing SQL statement throws ErroBanco from abre and leaves the dataset inactive.
    EXPECT_THROW(errado.abre(), ErroBanco);
    EXPECT_FALSE(errado.ativo());

    Dataset fixo(QStringLiteral("qryFixo"));
    fixo.defineSql(QStringLiteral("select * from INFCADC"));
    fixo.defineSomenteLeitura(true);
    fixo.abre();
    EXPECT_THROW(fixo.edita(), ErroInterno);
}

// The handler set with defineTratadorTexto runs only through defineTextoEdicao. Inside it,
// defineTexto on the same field stores the value without calling the handler again, which is why
// there is exactly one call.
TEST_F(DatasetTeste, SetTextHandlerRunsOnlyForScreenText)
{
    Dataset ds(QStringLiteral("qryCad"));
    abreTodas(ds);
    QStringList chamadas;
    ds.campo(QStringLiteral("RAZAO")).defineTratadorTexto([&](Campo& c, const QString& t) {
        chamadas << t;
        c.dataset()
            .campo(QStringLiteral("V0098"))
            .defineTexto(t == QStringLiteral("1") ? QStringLiteral("T") : QStringLiteral("F"));
        c.defineTexto(t.toUpper());
    });
    ds.edita();
    ds.campo(QStringLiteral("RAZAO")).defineTextoEdicao(QStringLiteral("nova"));
    EXPECT_EQ(chamadas, QStringList { QStringLiteral("nova") });
    EXPECT_EQ(ds.campo(QStringLiteral("RAZAO")).texto(), QStringLiteral("NOVA"));
    EXPECT_EQ(ds.campo(QStringLiteral("V0098")).texto(), QStringLiteral("F"));
    ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("direta"));
    EXPECT_EQ(chamadas.size(), 1) << "a plain assignment bypasses the handler";
    EXPECT_EQ(ds.campo(QStringLiteral("RAZAO")).texto(), QStringLiteral("direta"));

    // A handler that refuses the text (as the data module's assertions do) leaves the field alone.
    ds.campo(QStringLiteral("QTD")).defineTratadorTexto([](Campo&, const QString&) {
        throw ErroInterno(QStringLiteral("[TdmForm.qryULDSC_TIPO_ULSetText] Erro interno"));
    });
    // The handler throws before assigning anything, so QTD keeps 3.
    EXPECT_THROW(ds.campo(QStringLiteral("QTD")).defineTextoEdicao(QStringLiteral("9")), ErroInterno);
    EXPECT_EQ(ds.campo(QStringLiteral("QTD")).comoInteiro(), 3);
}

// The order of the signals is part of the contract. Read as int, estado is 1 after opening, 2
// while editing, 3 while inserting and 0 when closed.
TEST_F(DatasetTeste, SignalsComeInTheOrderScreensAndDataModulesRelyOn)
{
    Dataset ds(QStringLiteral("qryCad"));
    ds.defineSql(QStringLiteral("select * from INFCADC order by empresa"));
    QStringList ev;
    QObject::connect(&ds, &DatasetBase::antesAbrir, [&] { ev << "antesAbrir"; });
    QObject::connect(&ds, &DatasetBase::aposAbrir, [&] { ev << "aposAbrir"; });
    QObject::connect(&ds, &DatasetBase::aposRolar, [&] { ev << "aposRolar"; });
    QObject::connect(&ds, &DatasetBase::estadoMudou,
        [&](EstadoDataset e) { ev << QStringLiteral("estado%1").arg(int(e)); });
    QObject::connect(
        &ds, &DatasetBase::campoMudou, [&](Campo* c) { ev << "mudou:" + c->nome() + "=" + c->texto(); });
    QObject::connect(&ds, &DatasetBase::novoRegistro, [&] { ev << "novoRegistro"; });
    QObject::connect(&ds, &DatasetBase::antesPostar, [&] { ev << "antesPostar"; });
    QObject::connect(&ds, &DatasetBase::aposPostar, [&] { ev << "aposPostar"; });
    QObject::connect(&ds, &DatasetBase::aposInserir, [&] { ev << "aposInserir"; });
    QObject::connect(&ds, &DatasetBase::aposExcluir, [&] { ev << "aposExcluir"; });

    ds.abre();
    // estadoMudou fires between antesAbrir and aposAbrir. aposRolar follows the open because the
    // first row becomes current.
    EXPECT_EQ(ev, (QStringList { "antesAbrir", "estado1", "aposAbrir", "aposRolar" }));
    ev.clear();
    ds.proximo();
    ds.ultimo();
    // proximo from 0 and ultimo from 1 each move and emit aposRolar. This proximo is already on
    // the last row and emits nothing.
    ds.proximo(); // at the end: no scroll
    EXPECT_EQ(ev, (QStringList { "aposRolar", "aposRolar" }));
    ev.clear();
    ds.edita();
    ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("G"));
    ds.posta();
    // The state goes back to 1 before aposPostar, so a handler there already sees Navegacao.
    EXPECT_EQ(ev, (QStringList { "estado2", "mudou:RAZAO=G", "antesPostar", "estado1", "aposPostar" }));
    ev.clear();
    ds.acrescenta();
    ds.campo(QStringLiteral("EMPRESA")).defineTexto(QStringLiteral("5"));
    ds.posta();
    // An append emits estado3, novoRegistro, aposInserir and aposRolar before any assignment, so
    // hook defaults are in place before the caller writes fields.
    EXPECT_EQ(ev,
        (QStringList { "estado3", "novoRegistro", "aposInserir", "aposRolar", "mudou:EMPRESA=5",
            "antesPostar", "estado1", "aposPostar" }));
    ev.clear();
    ds.exclui();
    // Deleting emits no state change, only aposExcluir and then aposRolar for the row that becomes
    // current.
    EXPECT_EQ(ev, (QStringList { "aposExcluir", "aposRolar" }));
    ev.clear();
    ds.fecha();
    EXPECT_EQ(ev, (QStringList { "estado0" }));
}

// A calculated field added before abre is recomputed for each row and after each change to a field
// it reads. It refuses assignment, and adding one to an open dataset throws ErroInterno.
TEST_F(DatasetTeste, CalculatedFieldsFollowEveryRowAndEveryChange)
{
    Dataset ds(QStringLiteral("qryProdUl2"));
    ds.defineSql(QStringLiteral("select * from INFCADC order by empresa"));
    ds.adicionaCalculado(
        QStringLiteral("unitario"), TipoCampo::Texto, 255, [](const DatasetBase& d) -> QVariant {
            const double q = d.campo(QStringLiteral("QTD")).comoFloat();
            const double v = d.campo(QStringLiteral("V0019")).comoFloat();
            if (q > 0 && v > 0)
                return FormatFloat(QStringLiteral("\"R$ \"##,###,##0"), v / q);
            return {};
        });
    ds.abre();
    Campo& u = ds.campo(QStringLiteral("UNITARIO"));
    EXPECT_TRUE(u.calculado());
    EXPECT_EQ(u.texto(), QStringLiteral("R$ 411.522"));
    ds.proximo();
    EXPECT_TRUE(u.nulo());
    // valorNaLinha reads row 2 without moving the current row: 0.5 / 7 ≈ 0.07 shows as "R$ 0".
    EXPECT_EQ(ds.valorNaLinha(2, u).toString(), QStringLiteral("R$ 0")) << "every row is computed on fetch";
    ds.edita();
    ds.campo(QStringLiteral("V0019")).defineFloat(1500);
    ds.campo(QStringLiteral("QTD")).defineInteiro(3);
    // While editing, the field recomputes after each assignment: 1500 / 3 gives "R$ 500".
    EXPECT_EQ(u.texto(), QStringLiteral("R$ 500"));
    EXPECT_THROW(u.defineTexto(QStringLiteral("x")), ErroInterno);
    ds.posta();
    EXPECT_EQ(u.texto(), QStringLiteral("R$ 500"));
    EXPECT_THROW(ds.adicionaCalculado(QStringLiteral("outro"), TipoCampo::Texto, 10, {}), ErroInterno);
}

// Calculated values are computed lazily, once per row on first read, and then cached. Refresh
// clears the cache, and editing recomputes on each change.
TEST_F(DatasetTeste, CalculatedFieldsAreComputedOncePerRowWhenFirstRead)
{
    Dataset ds(QStringLiteral("qryProdUl2"));
    ds.defineSql(QStringLiteral("select * from INFCADC order by empresa"));
    QStringList calculadas;
    ds.adicionaCalculado(QStringLiteral("dobro"), TipoCampo::Float, 0, [&](const DatasetBase& d) -> QVariant {
        calculadas << d.campo(QStringLiteral("EMPRESA")).texto();
        return d.campo(QStringLiteral("QTD")).comoFloat() * 2;
    });
    ds.abre();
    Campo& dobro = ds.campo(QStringLiteral("DOBRO"));
    ds.ultimo();
    EXPECT_TRUE(calculadas.isEmpty()) << "rows nobody reads are not computed";
    // ultimo alone computes nothing. The first read computes 33333333 (QTD 7, giving 14); the
    // second read uses the cached value.
    EXPECT_EQ(dobro.comoFloat(), 14);
    EXPECT_EQ(dobro.comoFloat(), 14);
    EXPECT_EQ(ds.valorNaLinha(0, dobro).toDouble(), 6);
    EXPECT_EQ(calculadas, (QStringList { QStringLiteral("33333333"), QStringLiteral("11111111") }));

    calculadas.clear();
    // localiza has to read DOBRO on every row but computes only row 1, whose NULL QTD gives 0.
    // Rows 0 and 2 are already cached, and the match 14 is on row 2.
    EXPECT_TRUE(ds.localiza(QStringLiteral("DOBRO"), { 14 }));
    EXPECT_EQ(calculadas, QStringList { QStringLiteral("22222222") }) << "only the row not yet computed";

    // A refresh reads the rows again: their fields are computed anew, from the new values.
    sql(QStringLiteral("UPDATE INFCADC SET QTD = 10 WHERE EMPRESA = '33333333'"));
    calculadas.clear();
    ds.atualiza();
    EXPECT_EQ(dobro.comoFloat(), 20);
    // After atualiza only the row that is read is computed again, from QTD 10, giving 20.
    EXPECT_EQ(calculadas, QStringList { QStringLiteral("33333333") });

    // An edit computes on every change; the posted row keeps the result.
    calculadas.clear();
    ds.edita();
    ds.campo(QStringLiteral("QTD")).defineInteiro(4);
    EXPECT_EQ(dobro.comoFloat(), 8);
    ds.posta();
    EXPECT_EQ(dobro.comoFloat(), 8);
    EXPECT_EQ(ds.valorNaLinha(2, dobro).toDouble(), 8);
    // One computation for the change to QTD 4, and one for the posted row read back.
    EXPECT_EQ(calculadas.size(), 2) << "the change and the posted row";
}

// Reopening with new parameter values reuses the prepared statement; what it
// learnt of the columns must follow the schema, the values and the connection.
TEST_F(DatasetTeste, ReopeningWithNewValuesFollowsSchemaValuesAndConnection)
{
    // Reopening reuses the statement for each parameter value, with fecha before each
    // defineParametro and abre.
    Dataset ds(QStringLiteral("qryCad"));
    ds.defineSql(QStringLiteral("select * from INFCADC where EMPRESA = :pemp"));
    for (const char* empresa : { "11111111", "22222222" }) {
        ds.fecha();
        ds.defineParametro(QStringLiteral("pemp"), QString::fromLatin1(empresa));
        ds.abre();
        ASSERT_EQ(ds.quantidade(), 1);
        EXPECT_EQ(ds.campo(QStringLiteral("EMPRESA")).texto(), QString::fromLatin1(empresa));
    }
    ds.edita();
    ds.campo(QStringLiteral("RAZAO")).defineTexto(QStringLiteral("Beta 3"));
    ds.posta();
    EXPECT_EQ(valor(QStringLiteral("select RAZAO from INFCADC where EMPRESA = '22222222'")).toString(),
        QStringLiteral("Beta 3"))
        << "a reused statement still knows the table it writes to";

    // A column added since: "select *" shows it, with its declared type.
    ds.fecha();
    sql(QStringLiteral("ALTER TABLE INFCADC ADD COLUMN OBS VARCHAR(20)"));
    ds.abre();
    ASSERT_NE(ds.procuraCampo(QStringLiteral("OBS")), nullptr);
    // The OBS column added while the dataset was closed appears on reopen with its declared width
    // of 20.
    EXPECT_EQ(ds.campo(QStringLiteral("OBS")).largura(), 20);
    ds.edita();
    ds.campo(QStringLiteral("OBS")).defineTexto(QStringLiteral("nova"));
    ds.posta();
    EXPECT_EQ(valor(QStringLiteral("select OBS from INFCADC where EMPRESA = '22222222'")).toString(),
        QStringLiteral("nova"));
    // ... also when another connection added it.
    ds.fecha();
    // The column is added through the fixture's second connection; the reopen below still finds
    // OBS2.
    QSqlQuery(outraConexao()).exec(QStringLiteral("ALTER TABLE INFCADC ADD COLUMN OBS2 INTEGER"));
    ds.abre();
    ASSERT_NE(ds.procuraCampo(QStringLiteral("OBS2")), nullptr);
    EXPECT_EQ(ds.campo(QStringLiteral("OBS")).texto(), QStringLiteral("nova"));
    // Closes that second connection by name so the section below can check a connection opened
    // again under the same name.
    fechaConexao(nomeConexao() + QStringLiteral("_2"));

    // A column with no declared type takes the type of the value of each open.
    Dataset expr(QStringLiteral("qryAux"));
    expr.defineSql(QStringLiteral("select coalesce(QTD, RAZAO) as X from INFCADC where EMPRESA = :pemp"));
    // coalesce has no declared type, so the type follows the value of each open. QTD 3 gives
    // Inteiro; 22222222 has NULL QTD and falls back to RAZAO, giving Texto; then it returns to
    // Inteiro.
    const std::pair<const char*, TipoCampo> casos[] = { { "11111111", TipoCampo::Inteiro },
        { "22222222", TipoCampo::Texto }, { "11111111", TipoCampo::Inteiro } };
    for (const auto& [empresa, tipo] : casos) {
        expr.fecha();
        expr.defineParametro(QStringLiteral("pemp"), QString::fromLatin1(empresa));
        expr.abre();
        EXPECT_EQ(expr.campo(QStringLiteral("X")).tipo(), tipo) << empresa;
    }

    // The connection closed and opened again under the same name.
    Dataset outro(QStringLiteral("qryOutra"));
    outro.defineConexao(nomeConexao() + QStringLiteral("_2"));
    outro.defineSql(QStringLiteral("select EMPRESA from INFCADC where EMPRESA > :pemp order by EMPRESA"));
    outro.defineParametro(QStringLiteral("pemp"), QStringLiteral("1"));
    // Called for its effect of making the second connection available before abre; the returned
    // handle is not used.
    outraConexao();
    outro.abre();
    EXPECT_EQ(outro.quantidade(), 3);
    outro.fecha();
    fechaConexao(nomeConexao() + QStringLiteral("_2"));
    outraConexao();
    outro.defineParametro(QStringLiteral("pemp"), QStringLiteral("2"));
    outro.abre();
    // EMPRESA > '2' compares text, so it leaves 22222222 and 33333333, giving 2 rows with 22222222
    // first.
    EXPECT_EQ(outro.quantidade(), 2);
    EXPECT_EQ(outro.campo(QStringLiteral("EMPRESA")).texto(), QStringLiteral("22222222"));
}

// atualiza reads the rows again and keeps the current row by identity, not by index. If that row
// is gone it keeps the index and returns a bookmark that no longer matches false.
TEST_F(DatasetTeste, RefreshStaysOnTheSameRowWhenItStillExists)
{
    Dataset ds(QStringLiteral("qryCad"));
    abreTodas(ds);
    ds.movePara(1);
    sql(QStringLiteral("INSERT INTO INFCADC (EMPRESA, RAZAO) VALUES ('00000000', 'Zero');"
                       "UPDATE INFCADC SET RAZAO = 'Beta 2' WHERE EMPRESA = '22222222'"));
    ds.atualiza();
    EXPECT_EQ(ds.quantidade(), 4);
    // The new 00000000 sorts first and pushes 22222222 from index 1 to 2. The refresh follows the
    // row to its new index.
    EXPECT_EQ(ds.posicao(), 2);
    EXPECT_EQ(ds.campo(QStringLiteral("RAZAO")).texto(), QStringLiteral("Beta 2"));
    const QVariant marca = ds.marcador();

    sql(QStringLiteral("DELETE FROM INFCADC WHERE EMPRESA = '22222222'"));
    ds.atualiza();
    EXPECT_EQ(ds.posicao(), 2);
    EXPECT_EQ(ds.campo(QStringLiteral("EMPRESA")).texto(), QStringLiteral("33333333"));
    // The bookmark's row was deleted, so vaiParaMarcador fails and returns false.
    EXPECT_FALSE(ds.vaiParaMarcador(marca));
    ds.fecha();
    EXPECT_THROW(ds.atualiza(), ErroInterno);
}

// These checks rely on upper, like and localiza with LocalizaSemCaixa folding 'Ã' and 'ã'
// together, not only ASCII letters.
TEST_F(DatasetTeste, UnicodeUpperAndLikeThroughADataset)
{
    sql(QStringLiteral("CREATE TABLE MUNICIPIOS (UF VARCHAR(2), DSCMUNIC VARCHAR(45));"
                       "INSERT INTO MUNICIPIOS VALUES ('35', 'São Paulo');"
                       "INSERT INTO MUNICIPIOS VALUES ('35', 'Santos');"
                       "INSERT INTO MUNICIPIOS VALUES ('35', 'SÃO CARLOS')"));
    Dataset ds(QStringLiteral("qryMunic"));
    ds.defineSql(QStringLiteral("select * from MUNICIPIOS where upper(dscmunic) = upper(:p)"));
    ds.defineParametro(QStringLiteral("p"), QStringLiteral("SÃO PAULO"));
    ds.abre();
    ASSERT_EQ(ds.quantidade(), 1);
    EXPECT_EQ(ds.campo(QStringLiteral("DSCMUNIC")).texto(), QStringLiteral("São Paulo"));

    ds.defineSql(QStringLiteral("select * from MUNICIPIOS where dscmunic like :p order by dscmunic"));
    ds.defineParametro(QStringLiteral("p"), QStringLiteral("são%"));
    ds.abre();
    // Setting new SQL closes the dataset and abre runs the new text with the value just given to
    // p.
    EXPECT_EQ(ds.quantidade(), 2) << "'são%' matches 'SÃO CARLOS' and 'São Paulo', not 'Santos'";
    ds.defineSql(QStringLiteral("select * from MUNICIPIOS order by dscmunic"));
    ds.abre();
    EXPECT_TRUE(ds.localiza(QStringLiteral("DSCMUNIC"), { QStringLiteral("SÃO PAULO") }, LocalizaSemCaixa));
    EXPECT_EQ(ds.campo(QStringLiteral("DSCMUNIC")).texto(), QStringLiteral("São Paulo"));
}

// executa runs a statement that returns no rows and gives the number of rows changed. It leaves
// the dataset inactive, and parameters match placeholders without regard to case, so pAno binds
// :pano.
TEST_F(DatasetTeste, StatementDatasetsExecuteAndCountRows)
{
    Dataset del(QStringLiteral("qryDelJust"));
    del.defineSql(QStringLiteral("delete from INFCADC where anopesq = :pano and empresa = :pempresa"));
    del.defineParametro(QStringLiteral("pAno"), QStringLiteral("2023"));
    del.defineParametro(QStringLiteral("pEmpresa"), QStringLiteral("99999999"));
    EXPECT_EQ(del.executa(), 0);
    del.defineParametro(QStringLiteral("pEmpresa"), QStringLiteral("22222222"));
    EXPECT_EQ(del.executa(), 1);
    EXPECT_FALSE(del.ativo());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from INFCADC")).toInt(), 2);
    del.defineSql(QStringLiteral("update nada set x = 1"));
    // A statement on a table that does not exist throws ErroBanco from executa.
    EXPECT_THROW(del.executa(), ErroBanco);
}

TEST_F(DatasetTeste, ANamedConnectionIsUsedInsteadOfTheDefault)
{
    QSqlDatabase outra = outraConexao();
    // The row exists only for a dataset bound by defineConexao to this connection, so finding it
    // shows the named connection was used instead of the default.
    QSqlQuery(outra).exec(QStringLiteral("INSERT INTO INFCADC (EMPRESA) VALUES ('77777777')"));
    Dataset ds(QStringLiteral("qryOutra"));
    ds.defineConexao(outra.connectionName());
    ds.defineSql(QStringLiteral("select * from INFCADC where empresa = '77777777'"));
    ds.abre();
    EXPECT_EQ(ds.quantidade(), 1);
    ds.fecha();
    EsqueceDatabasePadrao();
    Dataset semBanco(QStringLiteral("qrySem"));
    semBanco.defineSql(QStringLiteral("select 1"));
    // After EsqueceDatabasePadrao, a dataset with no connection name of its own cannot open and
    // throws ErroInterno.
    EXPECT_THROW(semBanco.abre(), ErroInterno);
}

} // namespace
