// Installing a data folder: the tables, the sample data, and the rules for an
// installation that is complete, partial or extended by the other survey.
#include "Arquivos.h"
#include "support/PastaInstalada.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/install/Esquema.h"
#include "core/install/Instalacao.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace vextest;
using vex::esquema::Conjunto;
using vex::esquema::DefinicaoTabela;

namespace
{

// Each test gets its own temporary folder holding the sample reference files and phrase lists,
// which serve as the installation's source data.
class Instalacao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dados.isValid());
        escreveDadosExemplo(m_dados.path());
    }
    // opcoes feeds PastaInstalada and opcoesCore feeds vex::instala directly. Both point at the
    // same reference and frases subfolders.
    vextest::PastaInstalada::Opcoes opcoes(bool empresa = true, bool produto = true) const
    {
        return { empresa, produto, QDir(m_dados.path()).filePath(QStringLiteral("reference")),
            QDir(m_dados.path()).filePath(QStringLiteral("frases")) };
    }
    vex::OpcoesInstalacao opcoesCore(bool empresa, bool produto) const
    {
        vex::OpcoesInstalacao o;
        o.empresa = empresa;
        o.produto = produto;
        o.pastaReferencia = QDir(m_dados.path()).filePath(QStringLiteral("reference"));
        o.pastaFrases = QDir(m_dados.path()).filePath(QStringLiteral("frases"));
        return o;
    }
    QTemporaryDir m_dados;
};

// Declared type of each column, as PRAGMA table_info reports it.
QMap<QString, QString> tiposDeclarados(QSqlDatabase& db, const QString& tabela)
{
    QMap<QString, QString> r;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabela));
    while (q.next())
        r.insert(q.value(1).toString(),
            q.value(2).toString() + (q.value(3).toInt() ? QStringLiteral(" NOT NULL") : QString()));
    return r;
}

QStringList colunasEmOrdem(QSqlDatabase& db, const QString& tabela)
{
    QStringList r;
    const QSqlRecord rec = db.record(tabela);
    for (int i = 0; i < rec.count(); ++i)
        r << rec.fieldName(i);
    return r;
}

} // namespace

// Every table in the schema must exist with its columns in definition order and with declared
// types equal to tipoSql plus NOT NULL for required fields. The INFUL index must match its SQL
// text exactly.
TEST_F(Instalacao, CreatesEveryTableWithItsDeclaredTypesAndIndexes)
{
    PastaInstalada pasta(opcoes());
    ASSERT_TRUE(pasta.ok());
    QSqlDatabase db = pasta.abre();
    for (const DefinicaoTabela& t : vex::esquema::todasTabelas()) {
        ASSERT_TRUE(vex::existeTabela(db, t.nomeTabela())) << t.nome;
        EXPECT_EQ(colunasEmOrdem(db, t.nomeTabela()), t.nomesCampos()) << t.nome;
        const auto tipos = tiposDeclarados(db, t.nomeTabela());
        for (const auto& c : t.campos)
            EXPECT_EQ(tipos.value(QLatin1String(c.nome)),
                vex::esquema::tipoSql(c) + (c.obrigatorio ? QStringLiteral(" NOT NULL") : QString()))
                << t.nome << "." << c.nome;
    }
    EXPECT_EQ(consulta(db,
                  QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'INFUL'"))
                  .toString(),
        QStringLiteral("CREATE INDEX IX_INFUL_1 ON INFUL (ANOPESQ,EMPRESA,ULALT)"));

    // Text affinity: codes made of digits keep their leading zeros.
    QSqlQuery q(db);
    // The columns are declared VARCHAR, which gives them text affinity in SQLite, so '00123456' is
    // not turned into a number. The concatenation returns all 14 characters with their zeros.
    ASSERT_TRUE(
        q.exec(QStringLiteral("INSERT INTO T_CADUL (EMPRESA, UL, DVUL) VALUES ('00123456', '0001', '07')")));
    EXPECT_EQ(consulta(db, QStringLiteral("SELECT EMPRESA || UL || DVUL FROM T_CADUL")).toString(),
        QStringLiteral("00123456000107"));
}

TEST_F(Instalacao, LoadsSampleDataAndCopiesPhraseLists)
{
    PastaInstalada pasta(opcoes());
    ASSERT_TRUE(pasta.ok());
    QSqlDatabase db = pasta.abre();
    EXPECT_EQ(contaLinhas(db, QStringLiteral("MUNICIPIOS")), 3);
    EXPECT_EQ(
        consulta(db, QStringLiteral("SELECT CODMUNIC FROM MUNICIPIOS WHERE upper(DSCMUNIC) = 'BRASÍLIA'"))
            .toString(),
        QStringLiteral("00108"));
    EXPECT_EQ(consulta(db, QStringLiteral("SELECT DSCCNAE FROM CNAE")).toString(),
        QStringLiteral("Abate de reses, exceto suínos"));
    EXPECT_EQ(consulta(db, QStringLiteral("SELECT VALPRECOMEDIO FROM INFPRECOMEDIO")).toDouble(), 12.5);
    EXPECT_EQ(contaLinhas(db, QStringLiteral("T_DEF_INF")), 2);
    EXPECT_TRUE(consulta(db, QStringLiteral("SELECT TAMANHO FROM T_DEF_INF WHERE POSICAO = 1")).isNull());
    EXPECT_EQ(contaLinhas(db, QStringLiteral("CADPROD")), 0);
    // The phrase list is copied byte for byte, keeping its CRLF endings and its non-UTF-8 byte.
    EXPECT_EQ(conteudo(QDir(pasta.pastaBanco()).filePath(QStringLiteral("srcjcomum.dat"))),
        QByteArray("n\xe3o sei\r\nteste\r\n"));
    EXPECT_TRUE(QFileInfo::exists(QDir(pasta.pastaBanco()).filePath(QStringLiteral("srcjust.dat"))));
}

TEST_F(Instalacao, SecondInstallChangesNothing)
{
    PastaInstalada pasta(opcoes());
    ASSERT_TRUE(pasta.ok());
    {
        QSqlDatabase db = pasta.abre();
        QSqlQuery(db).exec(
            QStringLiteral("INSERT INTO INFCADC (ANOPESQ, EMPRESA) VALUES ('2023', '12345678')"));
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM MUNICIPIOS WHERE UF = '35'"));
    }
    // The connection is closed before the file is hashed and before instala opens the store again.
    vex::fechaConexao(QStringLiteral("teste"));
    const QByteArray antes = resumo(pasta.arquivoBanco());

    // Every selection of surveys that is already installed gives NadaAFazer with exactly one
    // information message and no tables created.
    for (const auto& [empresa, produto] : { std::pair { true, true }, { true, false }, { false, true } }) {
        vex::InteracaoGravada ui;
        const auto r = vex::instala(pasta.pasta(), opcoesCore(empresa, produto), ui);
        EXPECT_EQ(r.resultado, vex::ResultadoInstalacao::NadaAFazer);
        EXPECT_EQ(ui.mensagens(),
            QStringList { QStringLiteral("Informação!|Instalação já completa: nada a fazer.") });
        EXPECT_TRUE(r.tabelasCriadas.isEmpty());
    }
    // The store's hash is unchanged, so neither the user's inserted INFCADC row nor the deleted
    // MUNICIPIOS rows were touched.
    EXPECT_EQ(resumo(pasta.arquivoBanco()), antes);
    QSqlDatabase db = pasta.abre();
    EXPECT_EQ(contaLinhas(db, QStringLiteral("MUNICIPIOS")), 2); // sample data not reloaded over the user's
}

TEST_F(Instalacao, PartialSetIsReportedAndNothingIsWritten)
{
    PastaInstalada pasta(opcoes(true, true));
    ASSERT_TRUE(pasta.ok());
    {
        QSqlDatabase db = pasta.abre();
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DROP TABLE INFECOUL")));
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DROP TABLE infjustulprd")));
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DROP TABLE V_CEP")));
    }
    vex::fechaConexao(QStringLiteral("teste"));
    const QByteArray antes = resumo(pasta.arquivoBanco());
    QFile::remove(QDir(pasta.pastaBanco()).filePath(QStringLiteral("srcjust.dat")));

    vex::InteracaoGravada ui;
    const auto r = vex::instala(pasta.pasta(), opcoesCore(true, true), ui);
    EXPECT_EQ(r.resultado, vex::ResultadoInstalacao::Incompleta);
    const QString esperado
        = QStringLiteral("Instalação da VEX produto incompleta; faltam as tabelas: INFECOUL, INFJUSTULPRD.\n"
                         "Instalação da referência incompleta; faltam as tabelas: V_CEP.\n"
                         "Nada foi gravado.");
    EXPECT_EQ(r.mensagem, esperado);
    EXPECT_EQ(ui.mensagens(), QStringList { QStringLiteral("Erro!|") + esperado });
    EXPECT_EQ(resumo(pasta.arquivoBanco()), antes);
    EXPECT_FALSE(QFileInfo::exists(QDir(pasta.pastaBanco()).filePath(QStringLiteral("srcjust.dat"))));

    // Choosing only the complete survey is still refused: the shared reference set is partial.
    vex::InteracaoGravada ui2;
    // Choosing only the complete company survey is still refused, because the reference set the
    // surveys share is missing V_CEP.
    EXPECT_EQ(vex::instala(pasta.pasta(), opcoesCore(true, false), ui2).resultado,
        vex::ResultadoInstalacao::Incompleta);
    EXPECT_EQ(resumo(pasta.arquivoBanco()), antes);
}

TEST_F(Instalacao, AddsTheOtherSurveyNextToAnInstalledOne)
{
    PastaInstalada pasta(opcoes(true, false));
    ASSERT_TRUE(pasta.ok());
    {
        QSqlDatabase db = pasta.abre();
        for (const auto* t : vex::esquema::tabelasDoConjunto(Conjunto::Produto))
            EXPECT_FALSE(vex::existeTabela(db, t->nomeTabela())) << t->nome;
        QSqlQuery(db).exec(
            QStringLiteral("INSERT INTO INFCADC (ANOPESQ, EMPRESA) VALUES ('2023', '12345678')"));
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM MUNICIPIOS"));
    }
    vex::fechaConexao(QStringLiteral("teste"));

    vex::InteracaoGravada ui;
    // With only the company survey installed, choosing the product survey creates its 6 tables in
    // set order. The user's INFCADC row is kept, and the emptied MUNICIPIOS is not reloaded.
    const auto r = vex::instala(pasta.pasta(), opcoesCore(false, true), ui);
    ASSERT_EQ(r.resultado, vex::ResultadoInstalacao::Instalada) << r.mensagem.toStdString();
    EXPECT_EQ(r.tabelasCriadas,
        QStringList({ "INFCADEMP", "INFCADUL", "INFECOUL", "INFPRODUL", "INFJUSTULS", "INFJUSTULPRD" }));
    EXPECT_EQ(ui.mensagens(),
        QStringList { QStringLiteral("Informação!|Instalação concluída (VEX produto): 6 tabelas criadas.") });
    QSqlDatabase db = pasta.abre();
    for (const auto& s : vex::situacaoConjuntos(db))
        EXPECT_EQ(s.estado, vex::EstadoConjunto::Completo)
            << vex::esquema::nomeConjunto(s.conjunto).toStdString();
    EXPECT_EQ(contaLinhas(db, QStringLiteral("INFCADC")), 1);
    EXPECT_EQ(contaLinhas(db, QStringLiteral("MUNICIPIOS")), 0); // reference tables already there: left alone
}

// Adding a survey to an installed store is one transaction: when the last of
// its tables cannot be created, the tables made before it are gone again and
// the store holds what it held.
TEST_F(Instalacao, AnInstallationOverAStoreThatFailsHalfWayLeavesTheStoreAsItWas)
{
    PastaInstalada pasta(opcoes(true, false));
    ASSERT_TRUE(pasta.ok());
    QStringList tabelasAntes;
    {
        QSqlDatabase db = pasta.abre();
        QSqlQuery(db).exec(
            QStringLiteral("INSERT INTO INFCADC (ANOPESQ, EMPRESA) VALUES ('2023', '12345678')"));
        // Not a table: the product survey still counts as absent, and its last table cannot be created.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE VIEW INFJUSTULPRD AS SELECT 1 AS X")));
        // Listing with QSql::AllTables includes views, so the INFJUSTULPRD view is part of the
        // before-and-after comparison.
        tabelasAntes = db.tables(QSql::AllTables);
        tabelasAntes.sort();
    }
    vex::fechaConexao(QStringLiteral("teste"));

    vex::InteracaoGravada ui;
    const auto r = vex::instala(pasta.pasta(), opcoesCore(false, true), ui);
    EXPECT_EQ(r.resultado, vex::ResultadoInstalacao::Falhou);
    EXPECT_TRUE(r.mensagem.startsWith(QStringLiteral("Não foi possível instalar: ")))
        << r.mensagem.toStdString();
    QSqlDatabase db = pasta.abre();
    QStringList tabelas = db.tables(QSql::AllTables);
    tabelas.sort();
    // The same sorted list of tables and views as before shows that the product tables created
    // before the failure were removed.
    EXPECT_EQ(tabelas, tabelasAntes);
    EXPECT_FALSE(vex::existeTabela(db, QStringLiteral("INFCADEMP")));
    EXPECT_EQ(contaLinhas(db, QStringLiteral("INFCADC")), 1);
    EXPECT_GT(contaLinhas(db, QStringLiteral("MUNICIPIOS")), 0);
    EXPECT_EQ(consulta(db, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST_F(Instalacao, BadSampleDataLeavesTheFolderAsItWas)
{
    escreveArquivo(QDir(m_dados.path()).filePath(QStringLiteral("reference")), QStringLiteral("LOGRAD.csv"),
        "DESC_LOG\nRua\n\"Avenida\n");
    QTemporaryDir destino;
    vex::InteracaoGravada ui;
    const auto r = vex::instala(destino.path(), opcoesCore(true, true), ui);
    EXPECT_EQ(r.resultado, vex::ResultadoInstalacao::Falhou);
    EXPECT_EQ(r.mensagem,
        QStringLiteral("Dados de referência inválidos: LOGRAD.csv, linha 3: aspas sem fechamento"));
    // The data folder under destino was never created, so the failed installation left no trace in
    // the destination.
    EXPECT_FALSE(QFileInfo::exists(vex::pastaBanco(destino.path())));
}

TEST_F(Instalacao, MissingFolderIsRefused)
{
    vex::InteracaoGravada ui;
    // The destination folder does not exist, and the refusal is reported through a single error
    // message.
    const auto r = vex::instala(
        QDir(m_dados.path()).filePath(QStringLiteral("nao-existe")), opcoesCore(true, true), ui);
    EXPECT_EQ(r.resultado, vex::ResultadoInstalacao::Falhou);
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(ui.mensagens().first().startsWith(QStringLiteral("Erro!|A pasta ")))
        << ui.mensagens().first().toStdString();
}

TEST(PastaInstaladaFixture, DefaultInstallsBothSurveysWithEmbeddedData)
{
    PastaInstalada pasta;
    ASSERT_TRUE(pasta.ok());
    EXPECT_TRUE(QFileInfo(pasta.arquivoBanco()).isFile());
    // The connection is opened under the name "fixture" instead of the default.
    QSqlDatabase db = pasta.abre(QStringLiteral("fixture"));
    EXPECT_TRUE(db.isOpen());
    for (const auto& s : vex::situacaoConjuntos(db))
        EXPECT_EQ(s.estado, vex::EstadoConjunto::Completo);
    // Unicode upper() is registered on the fixture's connections.
    EXPECT_EQ(consulta(db, QStringLiteral("SELECT upper('são')")).toString(), QStringLiteral("SÃO"));
}

TEST_F(Instalacao, AFileThatIsNotADatabaseIsLeftUntouched)
{
    QTemporaryDir destino;
    // A 4096-byte file of 'x' stands where the store should be. Installation must fail rather than
    // overwrite it.
    escreveArquivo(vex::pastaBanco(destino.path()), QStringLiteral("vex.db"), QByteArray(4096, 'x'));
    const QByteArray antes = resumo(vex::arquivoBanco(destino.path()));
    vex::InteracaoGravada ui;
    const auto r = vex::instala(destino.path(), opcoesCore(true, true), ui);
    EXPECT_EQ(r.resultado, vex::ResultadoInstalacao::Falhou);
    EXPECT_TRUE(r.mensagem.startsWith(QStringLiteral("Não foi possível instalar: ")))
        << r.mensagem.toStdString();
    EXPECT_EQ(resumo(vex::arquivoBanco(destino.path())), antes);
    EXPECT_FALSE(
        QFileInfo::exists(QDir(vex::pastaBanco(destino.path())).filePath(QStringLiteral("srcjust.dat"))));
}
