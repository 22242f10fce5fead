// Loading reference tables from CSV files: the sound forms are accepted, every
// malformed file refuses the whole load with file, line and reason.
#include "Arquivos.h"
#include "support/PastaInstalada.h"
#include "support/Suporte.h"

#include "core/common/base/Cp1252.h"
#include "core/common/db/uDBUtils.h"
#include "core/install/CargaReferencia.h"
#include "core/install/Instalacao.h"
#include "core/install/LeitorCsv.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace vextest;

namespace
{

// An installed folder whose CNAE and MUNICIPIOS already hold one row each.
class CargaReferencia : public ::testing::Test
{
protected:
    // Every test starts from an installed store where CNAE and MUNICIPIOS each hold one known row,
    // so the snapshots can tell rows a load replaced from rows it left alone. A failed ASSERT here
    // stops the test before its body runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.ok());
        m_db = m_pasta.abre();
        QSqlQuery q(m_db);
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO CNAE VALUES ('9999', '9', 'antiga')")));
        ASSERT_TRUE(q.exec(
            QStringLiteral("INSERT INTO MUNICIPIOS VALUES ('11', '00015', 'Alta Floresta D''Oeste')")));
        // m_origem is the folder the tests write their CSV files into; carrega reads from it.
        ASSERT_TRUE(m_origem.isValid());
    }
    void arquivo(const QString& nome, const QByteArray& bytes)
    {
        escreveArquivo(m_origem.path(), nome, bytes);
    }
    // Loads every file in m_origem as UTF-8 unless a test asks for Windows-1252.
    vex::ResultadoCarga carrega(vex::CodificacaoCsv cod = vex::CodificacaoCsv::Utf8)
    {
        return vex::carregaReferencias(m_db, m_origem.path(), cod);
    }
    QString instantaneo()
    {
        QStringList r;
        for (const char* t : { "CNAE", "MUNICIPIOS", "V_CEP", "INFPRECOMEDIO", "T_DEF_INF" }) {
            QSqlQuery q(m_db);
            // The table names come only from the fixed list above, so building the statement with
            // arg() is limited to those five names.
            q.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t)));
            while (q.next()) {
                QStringList campos;
                for (int i = 0; i < q.record().count(); ++i)
                    campos << q.value(i).toString();
                r << QLatin1String(t) + QLatin1Char(':') + campos.join(QLatin1Char('|'));
            }
        }
        return r.join(QLatin1Char('\n'));
    }

    PastaInstalada m_pasta { PastaInstalada::Opcoes {
        true, true, QStringLiteral("/nenhuma"), QStringLiteral("/nenhuma") } };
    QSqlDatabase m_db;
    QTemporaryDir m_origem;
};

} // namespace

// A successful load empties each table that has a file and refills it. The SetUp row 9999 of CNAE
// is gone, and the header-only MUNICIPIOS file leaves MUNICIPIOS empty, so no MUNICIPIOS line
// appears in the snapshot.
TEST_F(CargaReferencia, LoadsEveryFileReplacingRows)
{
    // BOM, ';' separator, decimal comma, quoted separator, quote and line break, columns in any order and
    // case.
    arquivo(QStringLiteral("cnae.CSV"),
        "\xEF\xBB\xBF"
        "cnae;DSCCNAE;DvCnae\r\n"
        "1011;\"Abate; \"\"reses\"\"\nbovinos\";2\r\n"
        "\r\n"
        "1012;;3\r\n");
    // The file names differ in case from the tables ("cnae.CSV", "InfPrecoMedio.csv") and still
    // find them. The decimal comma in 1234,5 is accepted because ';' is the separator here.
    arquivo(QStringLiteral("InfPrecoMedio.csv"), "CODPROD;VALPRECOMEDIO\n101110010;1234,5\n101110020;\n");
    arquivo(QStringLiteral("MUNICIPIOS.csv"), "UF,CODMUNIC,DSCMUNIC\n");
    // A file that is not .csv is skipped and is not listed in r.tabelas.
    arquivo(QStringLiteral("leiame.txt"), "ignored");

    const auto r = carrega();
    ASSERT_TRUE(r.ok()) << r.erro.toStdString();
    // The blank line in the CNAE file produces no row, so CNAE counts 2 and not 3.
    EXPECT_EQ(r.tabelas,
        (QList<QPair<QString, int>> { { "CNAE", 2 }, { "INFPRECOMEDIO", 2 }, { "MUNICIPIOS", 0 } }));
    // Columns come out in the table's own order (CNAE, DVCNAE, DSCCNAE) even though the file
    // listed them as cnae;DSCCNAE;DvCnae. The quoted ';', the doubled quotes and the line break
    // survive inside the value.
    EXPECT_EQ(instantaneo(),
        QStringLiteral("CNAE:1011|2|Abate; \"reses\"\nbovinos\n"
                       "CNAE:1012|3|\n"
                       "INFPRECOMEDIO:101110010|1234.5\n"
                       "INFPRECOMEDIO:101110020|"));
    // The empty DSCCNAE field of row 1012 is stored as NULL, not as an empty string.
    EXPECT_TRUE(
        consulta(m_db, QStringLiteral("SELECT DSCCNAE IS NULL FROM CNAE WHERE CNAE = '1012'")).toBool());
    // "1234,5" is stored with SQLite's real storage class and not as text.
    EXPECT_EQ(
        consulta(m_db,
            QStringLiteral("SELECT typeof(VALPRECOMEDIO) FROM INFPRECOMEDIO WHERE CODPROD = '101110010'"))
            .toString(),
        QStringLiteral("real"));
}

// The load is one transaction: when a later table fails after an earlier one
// was emptied and refilled, the earlier one is back as it was.
TEST_F(CargaReferencia, ALaterTableThatFailsUndoesTheEarlierOnes)
{
    arquivo(QStringLiteral("CNAE.csv"), "CNAE;DSCCNAE;DVCNAE\n1011;Abate;2\n");
    arquivo(QStringLiteral("MUNICIPIOS.csv"), "UF,CODMUNIC,DSCMUNIC\n35,50308,São Paulo\n");
    const QString antes = instantaneo();
    ASSERT_EQ(antes, QStringLiteral("CNAE:9999|9|antiga\nMUNICIPIOS:11|00015|Alta Floresta D'Oeste"));
    QSqlQuery q(m_db);
    // The trigger aborts every insert into MUNICIPIOS with its own message. That message reaches
    // r.erro prefixed with the table name.
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TRIGGER falha BEFORE INSERT ON MUNICIPIOS BEGIN SELECT RAISE(ABORT, 'falha forçada'); END")));

    const auto r = carrega();
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.erro.startsWith(QStringLiteral("MUNICIPIOS: falha forçada"))) << r.erro.toStdString();
    EXPECT_TRUE(r.tabelas.isEmpty());
    EXPECT_EQ(instantaneo(), antes);
    // integrity_check returning "ok" confirms that the rolled-back store is still consistent.
    EXPECT_EQ(consulta(m_db, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(CargaReferencia, Windows1252FilesWithTheOption)
{
    // The text is encoded as Windows-1252, so its bytes are not valid UTF-8. The bad text sits on
    // the file's second line.
    arquivo(QStringLiteral("MUNICIPIOS.csv"),
        vex::cp1252::codifica(QStringLiteral("UF,CODMUNIC,DSCMUNIC\n35,50308,São Paulo – “SP”\n")));
    const auto utf8 = carrega();
    EXPECT_EQ(utf8.erro,
        QStringLiteral(
            "MUNICIPIOS.csv, linha 2: texto fora do padrão UTF-8 (use --cp1252 para arquivos Windows-1252)"));
    const auto r = carrega(vex::CodificacaoCsv::Cp1252);
    ASSERT_TRUE(r.ok()) << r.erro.toStdString();
    // Decoding with Cp1252 gives back the same characters that were encoded, including the dash
    // and the curly quotes.
    EXPECT_EQ(consulta(m_db, QStringLiteral("SELECT DSCMUNIC FROM MUNICIPIOS")).toString(),
        QStringLiteral("São Paulo – “SP”"));
}

TEST_F(CargaReferencia, MalformedFilesAreRefusedAndNothingIsLoaded)
{
    const struct {
        const char* arquivo;
        QByteArray bytes;
        QString erro;
    } casos[] = {
        { "CNAEX.csv", "CNAE\n1\n", "CNAEX.csv, linha 1: tabela desconhecida" },
        { "INFCADC.csv", "ANOPESQ\n2023\n",
            "INFCADC.csv, linha 1: a tabela INFCADC não é de referência nem de layout" },
        { "V_CEP.csv", "CEPINI,CEPFIN,MUNICIPIO\n1,2,3\n",
            "V_CEP.csv, linha 1: coluna desconhecida \"MUNICIPIO\" na tabela V_CEP" },
        { "V_CEP.csv", "CEPINI,cepini\n1,2\n", "V_CEP.csv, linha 1: coluna CEPINI repetida" },
        { "V_CEP.csv", "CEPINI,CEPFIN,MUNIC\n01000000,01099999,3550308\n01100000,01199999\n",
            "V_CEP.csv, linha 3: 2 campos, o cabeçalho tem 3" },
        { "V_CEP.csv", "CEPINI,CEPFIN,MUNIC\n1,2,3,4\n", "V_CEP.csv, linha 2: 4 campos, o cabeçalho tem 3" },
        { "CNAE.csv", "CNAE,DSCCNAE\n1011,\"ok\"\n1012,\"aberta\n",
            "CNAE.csv, linha 3: aspas sem fechamento" },
        { "CNAE.csv", "CNAE,DSCCNAE\n1011,\"fechada\"x\n",
            "CNAE.csv, linha 2: caractere após as aspas de fechamento" },
        { "INFPRECOMEDIO.csv", "CODPROD,VALPRECOMEDIO\n1,2.5\n2,dez\n",
            "INFPRECOMEDIO.csv, linha 3: \"dez\" não é um número (coluna VALPRECOMEDIO)" },
        { "INFPRECOMEDIO.csv", "CODPROD,VALPRECOMEDIO\n1,1,5\n",
            "INFPRECOMEDIO.csv, linha 2: 3 campos, o cabeçalho tem 2" },
        { "INFPRECOMEDIO.csv", "CODPROD,VALPRECOMEDIO\n1,nan\n",
            "INFPRECOMEDIO.csv, linha 2: \"nan\" não é um número (coluna VALPRECOMEDIO)" },
        { "T_DEF_INF.csv", "POSICAO,CAMPO\n1.5,X\n",
            "T_DEF_INF.csv, linha 2: \"1.5\" não é um número inteiro (coluna POSICAO)" },
        { "T_DEF_INF.csv", "POSICAO\n99999999999\n",
            "T_DEF_INF.csv, linha 2: \"99999999999\" não é um número inteiro (coluna POSICAO)" },
        { "CNAE.csv", "CNAE,DVCNAE\n10111,2\n",
            "CNAE.csv, linha 2: texto de 5 caracteres na coluna CNAE, que aceita 4" },
        { "CNAE.csv", "", "CNAE.csv, linha 1: arquivo sem cabeçalho" },
    };
    const QString antes = instantaneo();
    for (const auto& c : casos) {
        // A sound file beside the bad one must not be loaded either.
        QTemporaryDir origem;
        escreveArquivo(
            origem.path(), QStringLiteral("MUNICIPIOS.csv"), "UF,CODMUNIC,DSCMUNIC\n35,50308,São Paulo\n");
        escreveArquivo(origem.path(), QLatin1String(c.arquivo), c.bytes);
        const auto r = vex::carregaReferencias(m_db, origem.path(), vex::CodificacaoCsv::Utf8);
        EXPECT_EQ(r.erro, c.erro) << c.arquivo << ": " << c.bytes.toStdString();
        EXPECT_TRUE(r.tabelas.isEmpty());
        // The snapshot taken once before the loop must still match after every case, so no case
        // may leave rows behind for the next one.
        EXPECT_EQ(instantaneo(), antes) << c.arquivo;
    }
}

TEST_F(CargaReferencia, TwoFilesForOneTableAndEmptyFolderAreRefused)
{
    // With no files in m_origem, only the start of the error is checked, since the rest names the
    // folder.
    const auto vazia = carrega();
    EXPECT_TRUE(vazia.erro.startsWith(QStringLiteral("Nenhum arquivo CSV em "))) << vazia.erro.toStdString();
    arquivo(QStringLiteral("CNAE.csv"), "CNAE\n1\n");
    // Two file names that differ only in case map to the same table. The load is refused, and even
    // the sound first file does not replace the SetUp row, so CNAE still has 1 row.
    arquivo(QStringLiteral("cnae.csv"), "CNAE\n2\n");
    const auto r = carrega();
    EXPECT_EQ(r.erro, QStringLiteral("cnae.csv, linha 1: a tabela CNAE já vem do arquivo CNAE.csv"));
    EXPECT_EQ(contaLinhas(m_db, QStringLiteral("CNAE")), 1);
}

TEST_F(CargaReferencia, TableNotInstalledIsRefused)
{
    // EMPPRD belongs to the reference set in the schema, so after the drop it is a known table
    // that is missing from the store, not an unknown one.
    ASSERT_TRUE(QSqlQuery(m_db).exec(QStringLiteral("DROP TABLE EMPPRD")));
    arquivo(QStringLiteral("CNAE.csv"), "CNAE\n1\n");
    arquivo(QStringLiteral("EMPPRD.csv"), "EMPRESA\n12345678\n");
    EXPECT_EQ(carrega().erro, QStringLiteral("EMPPRD.csv, linha 1: a tabela EMPPRD não está instalada"));
    EXPECT_EQ(contaLinhas(m_db, QStringLiteral("CNAE")), 1);
}

TEST_F(CargaReferencia, FileNamesNeverReachSql)
{
    // Names that would change a statement built from them are only ever
    // looked up in the schema: they are unknown tables and no table is touched.
    for (const char* nome :
        { "x; drop table INFCADC.csv", "CNAE; DELETE FROM CNAE.csv", "\"CNAE\".csv", "CNAE .csv" }) {
        // Each name gets its own folder so that only one unknown file is present per load.
        QTemporaryDir d;
        escreveArquivo(d.path(), QString::fromUtf8(nome), "CNAE\n1\n");
        const auto r = vex::carregaReferencias(m_db, d.path(), vex::CodificacaoCsv::Utf8);
        EXPECT_EQ(r.erro, QString::fromUtf8(nome) + QStringLiteral(", linha 1: tabela desconhecida")) << nome;
    }
    // INFCADC still existing and CNAE still holding its one SetUp row show that none of the names
    // ran as SQL.
    EXPECT_TRUE(vex::existeTabela(m_db, QStringLiteral("INFCADC")));
    EXPECT_EQ(contaLinhas(m_db, QStringLiteral("CNAE")), 1);
}

TEST(LeitorCsv, SeparatorAndLineNumbers)
{
    // The separator is ';' only when the first line has a semicolon outside quotes. The quoted
    // "A;B" does not count, and semicolons after the first line break are ignored, so the last two
    // inputs give ','.
    EXPECT_EQ(vex::csv::detectaSeparador(u"A;B;C"), QChar(u';'));
    EXPECT_EQ(vex::csv::detectaSeparador(u"\"A;B\",C"), QChar(u','));
    EXPECT_EQ(vex::csv::detectaSeparador(u"A\nB;C;D"), QChar(u','));

    const auto l = vex::csv::le(QStringLiteral("A,B\n\"1\n2\",x\n\n3,\n"));
    ASSERT_TRUE(l.ok());
    ASSERT_EQ(l.registros.size(), 3);
    EXPECT_EQ(l.registros.at(1).linha, 2);
    EXPECT_EQ(l.registros.at(1).campos, QStringList({ "1\n2", "x" }));
    EXPECT_EQ(l.registros.at(2).linha, 5);
    EXPECT_EQ(l.registros.at(2).campos, QStringList({ "3", "" }));
}

TEST(DadosDeExemplo, ShippedFilesMatchTheSchema)
{
    // The sample data in the tree is what every installation loads.
    const auto p = vex::preparaPasta(arquivoDados(QStringLiteral("reference")), vex::CodificacaoCsv::Utf8);
    // On failure the message shows the load error, which names the file and the line.
    EXPECT_TRUE(p.ok()) << p.erro.toStdString();
}
