// The previous-year import of the company survey (last year's backup ->
// this year's register row, fresh economic and regional rows) and TImport,
// the year and company list of a text backup, on archives built here.
#include "FixtureCopia.h"

#include "core/common/backup/TImport.h"
#include "core/common/base/Cp1252.h"

using namespace vex;
using namespace vextest;

namespace
{

// Fixture for the previous-year import. copiaDoAnoAnterior must run while kRaiz still has its
// rows, because it backs those rows up into the archive that importa later reads.
class Importacao : public FixtureCopia
{
protected:
    // Last year's backup of kRaiz (its rows moved to 2022 for the backup, and
    // a first link filled), then the company's 2023 questionnaire removed.
    QString copiaDoAnoAnterior()
    {
        // Moving every table of the set to 2022 makes the archive hold the previous survey year.
        // The third test moves the same six tables back to 2023.
        for (const char* t : { "INFCADC", "INFEMPC", "INFREGC", "INFUL", "INFJUST", "INFJUSTUL" })
            sql(QStringLiteral("update %1 set anopesq = '2022' where empresa = :e").arg(QLatin1String(t)),
                { { "e", kRaiz } });
        // Filling all three parts of the first link lets the first test show that none of them
        // reaches the imported register row. The razao 'DE 2022' marks which register row won.
        sql("update infcadc set raizlig1 = '99888777', suflig1 = '0001', dvlig1 = '12', razao = 'DE 2022' "
            "where empresa = :e",
            { { "e", kRaiz } });
        // The backup is taken after the edits, so the archive carries the 2022 rows. limpa then
        // drops the recorded messages, so each test sees only those of its own import.
        const QString arquivo = copia();
        m_ui.limpa();
        return arquivo;
    }

    // Imports kRaiz alone. resposta is queued before Importa, so a confirmation asked during the
    // import gets that answer. The method returns false without importing when Prepara rejects the
    // archive.
    bool importa(const QString& arquivo, Botao resposta = BotaoSim)
    {
        TRestore_VEXCOM r(*m_dm, m_ui, TRestore_VEXCOM::Uso::ImportacaoAnoAnterior);
        if (!r.Prepara(arquivo))
            return false;
        // Set after Prepara succeeds, so the import is limited to kRaiz whatever companies the
        // archive lists.
        r.Empresas = QStringList { kRaiz };
        m_ui.respondeBotao(resposta);
        return r.Importa();
    }
};

// The company is emptied first, so nothing has to be replaced. The register row keeps 2022's name
// but takes year 2023, marcaerro 'E' and zeroed import and e-mail flags, and the economic and
// regional rows are made for 2023.
TEST_F(Importacao, CarregaOCadastroELinhasNovas)
{
    const QString arquivo = copiaDoAnoAnterior();
    apagaEmpresa(kRaiz);
    // A unit is registered before importing, yet the last check expects no inful row for the
    // company after the import.
    sql("insert into t_cadul (empresa, ul, dvul, tipoul) values (:e, '0002', '42', '1')", { { "e", kRaiz } });

    ASSERT_TRUE(importa(arquivo));
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Informação!|Importação foi realizada com sucesso." });
    EXPECT_EQ(
        valor(
            "select anopesq || '|' || razao || '|' || marcaerro || '|' || ind_importado || '|' || utilemail "
            "from infcadc where empresa = '11222333'"),
        "2023|DE 2022|E|0|0");
    // No part of the first link comes along.
    EXPECT_EQ(valor("select count(*) from infcadc where empresa = '11222333' and raizlig1 is null and "
                    "suflig1 is null "
                    "and dvlig1 is null"),
        "1");
    // The economic row must exist for 2023 with v0001 still null.
    EXPECT_EQ(
        valor(
            "select count(*) from infempc where empresa = '11222333' and anopesq = '2023' and v0001 is null"),
        "1");
    EXPECT_EQ(valor("select count(*) from infregc where empresa = '11222333' and anopesq = '2023'"), "1");
    EXPECT_EQ(valor("select count(*) from inful where empresa = '11222333'"), "0");
}

// The single-unit answer follows the unit register: 0 or 1 unit is a
// single-unit company, 2 or more the reverse with their number.
TEST_F(Importacao, UnidadeUnicaPeloRegistro)
{
    const QString arquivo = copiaDoAnoAnterior();
    struct Caso {
        int unidades;
        const char* esperado;
    };
    for (const Caso& c : { Caso { 0, "T|F|0" }, Caso { 1, "T|F|1" }, Caso { 2, "F|T|2" } }) {
        SCOPED_TRACE(c.unidades);
        // The archive is made once and imported three times. Emptying the company before each case
        // keeps earlier cases' units from being counted.
        apagaEmpresa(kRaiz);
        // Unit codes come from i+2, so i=0 gives '0002' and i=1 gives '0003', and the two cases
        // never clash with each other.
        for (int i = 0; i < c.unidades; ++i)
            sql("insert into t_cadul (empresa, ul, dvul, tipoul) values (:e, :u, '00', '1')",
                { { "e", kRaiz }, { "u", QStringLiteral("000%1").arg(i + 2) } });
        ASSERT_TRUE(importa(arquivo));
        EXPECT_EQ(valor("select v0098 || '|' || v0105 || '|' || cast(v0106 as integer) from infempc "
                        "where empresa = '11222333'"),
            c.esperado);
    }
}

// The company already has this year's rows. Answering Não must leave every row unchanged and
// report that no import was made. Answering Sim brings the backup's register row and a fresh
// economic row, and leaves one unit row and one row in each justification table.
TEST_F(Importacao, EmpresaExistenteNaoMantemSimSubstituiTresLinhas)
{
    const QString arquivo = copiaDoAnoAnterior();
    // Moving the rows back to 2023 makes the company look already filled in for the current year,
    // so the import has to ask before replacing.
    for (const char* t : { "INFCADC", "INFEMPC", "INFREGC", "INFUL", "INFJUST", "INFJUSTUL" })
        sql(QStringLiteral("update %1 set anopesq = '2023' where empresa = :e").arg(QLatin1String(t)),
            { { "e", kRaiz } });
    sql("update infcadc set razao = 'ATUAL' where empresa = :e", { { "e", kRaiz } });
    sql("update infempc set v0001 = 123 where empresa = :e", { { "e", kRaiz } });
    // Taken after the edits, so the Não case is compared against the exact current state.
    const QStringList antes = linhasDe(kRaiz);

    EXPECT_FALSE(importa(arquivo, BotaoNao));
    EXPECT_EQ(linhasDe(kRaiz), antes);
    EXPECT_EQ(m_ui.mensagens().last(), "Informação!|Nenhuma importação foi realizada.");

    // Clears the messages of the refused attempt before the second import.
    m_ui.limpa();
    ASSERT_TRUE(importa(arquivo, BotaoSim));
    EXPECT_EQ(valor("select razao from infcadc where empresa = '11222333'"), "DE 2022");
    // The coalesce turns a null into 'vazio', so the test can see that the 123 written above is
    // gone.
    EXPECT_EQ(valor("select coalesce(v0001, 'vazio') from infempc where empresa = '11222333'"), "vazio");
    EXPECT_EQ(valor("select count(*) from inful where empresa = '11222333'"), "1");
    EXPECT_EQ(valor("select count(*) from infjust where empresa = '11222333'"), "1");
    EXPECT_EQ(valor("select count(*) from infjustul where empresa = '11222333'"), "1");
}

// copia() without the year move gives a backup of the current year. Prepara refuses it with two
// information messages, and no company rows and nothing else are left in the database.
TEST_F(Importacao, CopiaDesteAnoNaoImporta)
{
    const QString arquivo = copia();
    m_ui.limpa();
    apagaEmpresa(kRaiz);
    EXPECT_FALSE(importa(arquivo));
    EXPECT_EQ(m_ui.mensagens(),
        QStringList({ "Informação!|Ano da pesquisa contida no arquivo inválido.",
            "Informação!|Nenhuma importação foi realizada." }));
    EXPECT_EQ(linhasDe(kRaiz), QStringList());
    EXPECT_EQ(restosNoBanco(), QStringList());
}

// TImport over archives made here: header and index names in any case, the
// older index name, an empty index and a header of this year.
class LeituraTexto : public ::testing::Test
{
protected:
    // Each call writes a new archive, copiaN.dat, in the temporary folder. The counter m_n keeps
    // the names apart, so one TImport can read several archives in a row.
    QString arquivo(const std::vector<std::pair<QString, QByteArray>>& entradas)
    {
        const QString f = QDir(m_dir.path()).filePath(QStringLiteral("copia%1.dat").arg(++m_n));
        montaArquivo(f, entradas);
        return f;
    }
    QTemporaryDir m_dir;
    InteracaoGravada m_ui;
    int m_n = 0;
};

TEST_F(LeituraTexto, AnoDoCabecalho)
{
    TImport imp(QStringLiteral("2023"), m_ui);
    // Year 2022 differs from the 2023 given to TImport, so both headers pass without a message. In
    // the second, ano sits on the last line with no line break after it.
    EXPECT_TRUE(imp.VerificaAno(arquivo({ { "headerC.txt", "ano=2022\r\n" } })));
    EXPECT_TRUE(imp.VerificaAno(arquivo({ { "header.txt", "modulo=X\r\nano=2022" } })));
    EXPECT_EQ(m_ui.mensagens(), QStringList());

    // A header with TImport's own year is rejected, and the year appears in the message. The next
    // two calls fail on a missing file and on an archive with no header.
    EXPECT_FALSE(imp.VerificaAno(arquivo({ { "headerc.txt", "ano=2023\r\n" } })));
    EXPECT_FALSE(imp.VerificaAno(QDir(m_dir.path()).filePath("nao-existe.dat")));
    EXPECT_FALSE(imp.VerificaAno(arquivo({ { "outro.txt", "x" } })));
    EXPECT_EQ(m_ui.mensagens(),
        QStringList({ "ERRO|Ano do arquivo de backup inválido: 2023\r\nVerifique se o arquivo é válido ou se "
                      "o ano é o "
                      "mesmo.",
            "ERRO|Arquivo de backup não encontrado",
            "ERRO|Não foi possível abrir o arquivo de backup:\r\nverifique se o arquivo é válido ou se é uma "
            "versão "
            "mais antiga." }));
}

// Each index line is read as the root (here the first eight characters) followed by the company
// name. The index file's name, in any case, sets FormatoAntigo: INDICES2 is the current format and
// indices the older one.
TEST_F(LeituraTexto, ListaDeEmpresas)
{
    TImport imp(QStringLiteral("2023"), m_ui);
    // The index is encoded in CP1252, so Ú must come back decoded rather than as a raw byte.
    const QByteArray indice = cp1252::codifica(QStringLiteral("11222333INDÚSTRIA A\r\n11444777B LTDA\r\n"));
    const auto lista = imp.Empresas(arquivo({ { "INDICES2.TXT", indice } }));
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].raiz, "11222333");
    EXPECT_EQ(lista[0].razao, QStringLiteral("INDÚSTRIA A"));
    EXPECT_FALSE(imp.FormatoAntigo());

    // A single line with no line break at its end still yields one company.
    EXPECT_EQ(imp.Empresas(arquivo({ { "indices.txt", "11222333X" } })).size(), 1);
    EXPECT_TRUE(imp.FormatoAntigo());
    EXPECT_EQ(m_ui.mensagens(), QStringList());

    // An empty index gives an empty list and the error "nenhuma empresa encontrada".
    EXPECT_TRUE(imp.Empresas(arquivo({ { "indices2.txt", "" } })).isEmpty());
    EXPECT_EQ(m_ui.mensagens(), QStringList { "ERRO|nenhuma empresa encontrada" });
}

} // namespace
