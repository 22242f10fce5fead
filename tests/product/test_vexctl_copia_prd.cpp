// The built vexctl: prd-backup, prd-restore and prd-import-previous end to
// end, the older table-file kind restored where the company survey is not
// installed, and restores, backups and previous-year imports killed at each
// of their progress steps in turn: the company whole (restored or
// untouched), the store sound, the old archive or the complete new one.
#include "QuestionarioProduto.h"
#include "archive/Auxiliar.h"
#include "support/QuestionarioLimpo.h"
#include "support/Suporte.h"
#include "support/Vexctl.h"

#include "core/common/archive/TZLBArchive.h"
#include "core/common/backup/TabelaTexto.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/product/CopiaVexPrd.h"

#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace vextest;

namespace
{

// The name vexctl's backup of the company must have in m_destino; the last test expects it to be
// the only file there.
const QString kArquivo = QStringLiteral("BkpVexPrd23_11222333.dat");

// Runs the sqlite3 command-line tool on the store and returns its trimmed output, which is "ok"
// when the check passes. If the tool does not start or prints nothing, the result is empty and any
// comparison with "ok" fails.
QString integridade(const QString& banco)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), { banco, QStringLiteral("pragma integrity_check") });
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// An archive counts as complete only if it opens and headerc.txt is its last entry; any VexErro
// thrown while reading counts as incomplete rather than failing the test.
bool arquivoCompleto(const QString& arquivo)
{
    try {
        vex::TZLBArchive a;
        return a.OpenArchive(arquivo) && a.IndexOf(QStringLiteral("headerc.txt")) == a.Count() - 1;
    } catch (const vex::VexErro&) {
        return false;
    }
}

// Last year's text backup of 11222333: unit 0001 with a line DEPARA converts
// (1093.2010), the line it converts to (1093.2100) and a QUORAL line; unit
// 0002 with an uncoded line ("9...").
QByteArray copiaAnoAnterior(const QString& ano = QStringLiteral("2022"))
{
    // Thirteen columns, in the order of the thirteen values each linha passes: QTDE* and
    // TOTPRODVEND real, IND_IMPORTADO integer, the rest text.
    QList<vex::ColunaTexto> colunas;
    for (const char* c : { "ANOPESQ", "EMPRESA", "SUFIXOUL", "DVUL", "CODPROD", "NPRODUTO", "UNIDMED",
             "UNIDMEDALT", "QTDEPROD", "QTDEVEND", "TOTPRODVEND", "CODNCM", "IND_IMPORTADO" })
        colunas.append({ QString::fromLatin1(c),
            QByteArray(c).startsWith("QTDE") || QByteArray(c) == "TOTPRODVEND" ? vex::TipoValorTexto::Real
                : QByteArray(c) == "IND_IMPORTADO"                             ? vex::TipoValorTexto::Inteiro
                                                   : vex::TipoValorTexto::Texto });
    vex::EscritorTabelaTexto t(colunas);
    // Every line has the same description, units, quantities (10, 9, 800), NCM "0000" and
    // importado 0; only unit, check digit and code differ.
    const auto linha = [&](const char* ul, const char* dv, const char* cod) {
        t.linha({ ano, kRaiz, ul, dv, cod, "velho", "kg", "kg", 10.0, 9.0, 800.0, "0000", 0 });
    };
    linha("0001", "81", "1093.2010");
    linha("0001", "81", "1093.2100");
    linha("0001", "81", "1011.2010");
    linha("0002", "62", "1093.2040");
    linha("0002", "62", "9999.9999");
    // The year in headerc.txt follows ano, so copiaAnoAnterior("2023") builds an archive of the
    // current year, which the import refuses.
    return auxiliar::monta({ { "headerc.txt", {}, "ano=" + ano.toLatin1() + "\r\n" },
        { "indices2.txt", {}, "11222333DOCES\r\n" }, { "11222333_INFPRODUL.txt", {}, t.bytes() } });
}

class VexctlCopiaPrd : public ::testing::Test
{
protected:
    // Any failed ASSERT here stops the test before its body runs. The store gets the clean
    // questionnaire plus unit 0002-62, with ulunica "0" on every unit, one product line and one
    // justification for that unit.
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(programaVexctl()).isExecutable()) << qPrintable(programaVexctl());
        ASSERT_TRUE(m_dir.isValid() && m_destino.isValid());
        ASSERT_EQ(rodaVexctl({ "install", "--dir", m_dir.path() }).codigo, 0);
        executa(SqlQuestionarioLimpo()
            + QStringList { "insert into t_cadul (empresa, ul, dvul, tipoul, ulunica) values ('11222333', "
                            "'0002', '62', '1', "
                            "'0')",
                "update t_cadul set ulunica = '0'",
                "insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul) values ('2023', "
                "'11222333', '0002', '62', 'SP', 'São Paulo')",
                "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod) values ('2023', "
                "'11222333', "
                "'0002', '62', '1093.2040')",
                "insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values "
                "('2023', "
                "'11222333', '0002', '62', '004', 'ok')" });
    }
    QString banco() const { return m_dir.filePath("db/vex.db"); }
    QString arquivo() const { return QDir(m_destino.path()).filePath(kArquivo); }
    // The connection lives in an inner scope so every QSqlDatabase and QSqlQuery using it is
    // destroyed before fechaConexao, which Qt requires before a connection is removed. A failed
    // ASSERT returns from executa only.
    void executa(const QStringList& comandos)
    {
        {
            QSqlDatabase db = vex::abreConexao(banco(), QStringLiteral("e2e"), false);
            for (const QString& s : comandos) {
                QSqlQuery q(db);
                ASSERT_TRUE(q.exec(s)) << qPrintable(s);
            }
        }
        vex::fechaConexao(QStringLiteral("e2e"));
    }
    // The company's rows in every product table and the register, as text.
    QStringList linhas(const QString& outroBanco = {})
    {
        QStringList r;
        {
            QSqlDatabase db
                = vex::abreConexao(outroBanco.isEmpty() ? banco() : outroBanco, QStringLiteral("e2e"), false);
            for (const char* t : { "INFCADEMP", "INFCADUL", "INFECOUL", "INFPRODUL", "INFJUSTULS",
                     "INFJUSTULPRD", "T_CADUL" }) {
                QSqlQuery q(db);
                EXPECT_TRUE(q.exec(
                    QStringLiteral("select * from %1 where empresa = '11222333' order by 1, 2, 3, 4, 5")
                        .arg(QLatin1String(t))));
                while (q.next()) {
                    QStringList c;
                    for (int i = 0; i < q.record().count(); ++i)
                        c << q.value(i).toString();
                    r << QLatin1String(t) + ':' + c.join('|');
                }
            }
        }
        vex::fechaConexao(QStringLiteral("e2e"));
        return r;
    }
    // The table-file archive ("modulo=UE") of the company as the store
    // holds it now, written by the set of earlier versions.
    QString conjuntoDeTabelas()
    {
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
        vex::RegisterSysId(QStringLiteral("#PR"));
        QString arquivo;
        {
            vex::PrincipalValores principal(QStringLiteral("2023"), QStringLiteral("P"));
            vex::InteracaoGravada ui;
            vex::prd::TdmForm dm(principal, ui);
            EXPECT_TRUE(dm.cria(m_dir.path())) << qPrintable(dm.erroCriacao());
            vex::prd::TBackup_VEXPrd b(dm, ui);
            b.Empresas = QStringList { kRaiz };
            ui.respondePasta(m_destino.path());
            ui.respondeBotao(vex::BotaoSim);
            EXPECT_TRUE(b.Executa()) << qPrintable(ui.mensagens().join('\n'));
            arquivo = b.Arquivo();
        }
        vex::EsqueceDatabasePadrao();
        vex::ZeraSysIdParaTestes();
        EXPECT_TRUE(arquivo.endsWith("BkpVEXPrd23_11222333.dat"));
        return arquivo;
    }
    // prd-backup of kRaiz into m_destino; the extra arguments go last.
    QStringList copia(const QStringList& extra = {}) const
    {
        return QStringList { "prd-backup", "--dir", m_dir.path(), kRaiz, "--to", m_destino.path() } + extra;
    }
    // prd-restore of the file the backup writes, so it must follow a successful copia run.
    QStringList restaura(const QStringList& extra = {}) const
    {
        return QStringList { "prd-restore", "--dir", m_dir.path(), arquivo() } + extra;
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_destino;
};

} // namespace

// A backup prints the archive's path as its last output line. A restore answered --nao exits 1 and
// changes no row; --sim exits 0, prints the company and brings back every saved row, including the
// deleted justification. Each call missing an argument exits 2.
TEST_F(VexctlCopiaPrd, BackupRestauracaoEUso)
{
    const ExecucaoVexctl b = rodaVexctl(copia());
    ASSERT_EQ(b.codigo, 0) << qPrintable(b.erros);
    EXPECT_EQ(b.saida.split('\n', Qt::SkipEmptyParts).last(), arquivo());
    EXPECT_TRUE(b.erros.contains("Cópia de segurança concluída com sucesso.")) << qPrintable(b.erros);
    const QStringList salvas = linhas();

    executa({ "update infcademp set razao = 'MUDOU'", "delete from infjustuls" });
    const QStringList mudadas = linhas();
    const ExecucaoVexctl nao = rodaVexctl(restaura({ "--nao" }));
    EXPECT_EQ(nao.codigo, 1);
    EXPECT_TRUE(nao.erros.contains("Nenhuma cópia de segurança foi restaurada.")) << qPrintable(nao.erros);
    EXPECT_EQ(linhas(), mudadas);
    const ExecucaoVexctl sim = rodaVexctl(restaura({ "--sim" }));
    ASSERT_EQ(sim.codigo, 0) << qPrintable(sim.erros);
    EXPECT_EQ(sim.saida, kRaiz + "\n");
    EXPECT_EQ(linhas(), salvas);

    for (const QStringList& errado : { QStringList { "prd-backup", "--dir", m_dir.path(), kRaiz },
             QStringList { "prd-restore", "--dir", m_dir.path() },
             QStringList { "prd-import-previous", "--dir", m_dir.path(), arquivo() } })
        EXPECT_EQ(rodaVexctl(errado).codigo, 2) << qPrintable(errado.join(' '));
}

TEST_F(VexctlCopiaPrd, ConjuntoDeTabelasVaiParaARestauracaoDoConjunto)
{
    // A table-file archive ("modulo=UE") made where both surveys are
    // installed, restored where only the product survey is: product and
    // register rows come back.
    executa({ "update infcademp set marcaerro = null" });
    {
        QSqlDatabase db = vex::abreConexao(banco(), QStringLiteral("ue"), false);
        QString erro;
        ASSERT_TRUE(insereQuestionarioLimpo(db, kRaiz, "81", &erro)) << qPrintable(erro);
    }
    vex::fechaConexao(QStringLiteral("ue"));
    // The archive is written from the store where both surveys are installed, then restored into a
    // second install made with --product.
    const QString ue = conjuntoDeTabelas();
    EXPECT_EQ(auxiliar::le(ue).isEmpty(), false);
    QTemporaryDir produto;
    ASSERT_EQ(rodaVexctl({ "install", "--dir", produto.path(), "--product" }).codigo, 0);
    const ExecucaoVexctl r = rodaVexctl({ "prd-restore", "--dir", produto.path(), ue, "--sim" });
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    EXPECT_TRUE(r.erros.contains("Cópia de segurança foi restaurada com sucesso.")) << qPrintable(r.erros);
    const QStringList agora = linhas(produto.filePath("db/vex.db"));
    EXPECT_EQ(agora.filter("INFPRODUL:").size(), 3);
    EXPECT_EQ(agora.filter("T_CADUL:").size(), 2);
    EXPECT_EQ(agora.filter("INFJUSTULS:").size(), 1);
    EXPECT_TRUE(agora.filter("INFCADEMP:").first().contains("|E|")) << qPrintable(agora.join('\n'));

    // Restored over the company where both surveys are: its company
    // questionnaire comes back too.
    executa({ "update infcadc set razao = 'MUDOU'", "delete from infprodul" });
    // Restoring the same archive over the store where both surveys are installed must also bring
    // back infcadc's razao along with the product lines.
    const ExecucaoVexctl sobre = rodaVexctl({ "prd-restore", "--dir", m_dir.path(), ue, "--sim" });
    ASSERT_EQ(sobre.codigo, 0) << qPrintable(sobre.erros);
    EXPECT_EQ(linhas().filter("INFPRODUL:").size(), 3);
    {
        QSqlDatabase db = vex::abreConexao(banco(), QStringLiteral("ue"), false);
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("select razao from infcadc") && q.next());
        EXPECT_EQ(q.value(0).toString(), "INDUSTRIA DE TESTE LTDA");
    }
    vex::fechaConexao(QStringLiteral("ue"));
}

// The import warns that last year's backup is needed, names its file pattern and points out unit
// 0002's lines against the QUORAL. The result: 1093.2010 and 1093.2100 become one 1093.2100 line
// with the list's texts and NCM, 1011.2010 keeps its old text, and unit 0002 gets nothing.
TEST_F(VexctlCopiaPrd, ProdutosDoAnoAnterior)
{
    const QString anterior = QDir(m_destino.path()).filePath("BkpVexPrd22_11222333.dat");
    auxiliar::grava(anterior, copiaAnoAnterior());
    executa({ "delete from infprodul" });
    const ExecucaoVexctl r
        = rodaVexctl({ "prd-import-previous", "--dir", m_dir.path(), anterior, "--company", kRaiz });
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.erros);
    EXPECT_TRUE(
        r.erros.contains("Para importar os produtos declarados no ano anterior é necessário ter a cópia "
                         "de segurança da VEX Produto 2022."))
        << qPrintable(r.erros);
    EXPECT_TRUE(r.erros.contains("\"BkpVexPrd22_*.dat\"")) << qPrintable(r.erros);
    EXPECT_TRUE(
        r.erros.contains("A Unidade Local [0002] têm produto(s) não declarado(s) de acordo com a QUORAL."))
        << qPrintable(r.erros);
    // Two old codes to one new code give one line; the unit with a "9" line
    // gets nothing; quantities, informed units and values stay empty.
    EXPECT_EQ(linhas().filter("INFPRODUL:"),
        QStringList({ "INFPRODUL:2023|11222333|0001|81|1011.2010|velho|kg|||||0000|0",
            "INFPRODUL:2023|11222333|0001|81|1093.2100|Gomas de mascar|t|||||1704.10 + 2106.90.50|0" }));

    // Last year's index without the company; this year's backup.
    const QString ano2023 = QDir(m_destino.path()).filePath("BkpVexPrd23_x.dat");
    // The same archive with year 2023 is refused with exit 1.
    auxiliar::grava(ano2023, copiaAnoAnterior("2023"));
    const ExecucaoVexctl atual
        = rodaVexctl({ "prd-import-previous", "--dir", m_dir.path(), ano2023, "--company", kRaiz });
    EXPECT_EQ(atual.codigo, 1);
    EXPECT_TRUE(atual.erros.contains("Ano do arquivo de backup inválido: 2023")) << qPrintable(atual.erros);
}

TEST_F(VexctlCopiaPrd, ProdutosDoAnoAnteriorDeUmConjuntoDeTabelas)
{
    // Table-file archives of two years ago and of last year, with a line
    // DEPARA converts to a code the unit also has.
    executa(
        { "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod, nproduto, unidmed, unidmedalt, "
          "qtdeprod) values ('2023', '11222333', '0001', '81', '1093.2010', 'velho', 't', 't', 5)",
            "update infcademp set anopesq = '2021'" });
    // Both calls to conjuntoDeTabelas write under the same name, so the first archive is moved
    // away before the second would replace it.
    const QString antigo = QDir(m_destino.path()).filePath("antigo.dat");
    ASSERT_TRUE(QFile::rename(conjuntoDeTabelas(), antigo));
    executa({ "update infcademp set anopesq = '2022'" });
    const QString anterior = conjuntoDeTabelas();
    // The import must start from an empty infprodul, so any line found afterwards comes from the
    // archive.
    executa({ "update infcademp set anopesq = '2023'", "delete from infprodul" });

    // Two years ago: refused with both outcome texts.
    const ExecucaoVexctl r
        = rodaVexctl({ "prd-import-previous", "--dir", m_dir.path(), antigo, "--company", kRaiz });
    EXPECT_EQ(r.codigo, 1);
    // indexOf gives -1 when the text is missing, which fails EXPECT_GE; the second text must come
    // after the first.
    const qsizetype ano = r.erros.indexOf("Ano da pesquisa contida no arquivo inválido.");
    EXPECT_GE(ano, 0) << qPrintable(r.erros);
    EXPECT_GT(r.erros.indexOf("Nenhuma importação foi realizada.\nUnidade(s) Local(is) com produto(s) não "
                              "declarado(s) de acordo com a QUORAL."),
        ano)
        << qPrintable(r.erros);
    EXPECT_TRUE(linhas().filter("INFPRODUL:").isEmpty());

    // Last year: every line of both units, converted where DEPARA says and
    // once per code, without quantities, informed units or values.
    const ExecucaoVexctl ok
        = rodaVexctl({ "prd-import-previous", "--dir", m_dir.path(), anterior, "--company", kRaiz });
    ASSERT_EQ(ok.codigo, 0) << qPrintable(ok.erros);
    EXPECT_TRUE(ok.erros.contains("Importação foi realizada com sucesso.")) << qPrintable(ok.erros);
    EXPECT_EQ(linhas().filter("INFPRODUL:"),
        QStringList(
            { "INFPRODUL:2023|11222333|0001|81|1093.2040|Chocolate em barras e tabletes|t|||||1806.31.10|0",
                "INFPRODUL:2023|11222333|0001|81|1093.2100|Gomas de mascar|t|||||1704.10 + 2106.90.50|0",
                "INFPRODUL:2023|11222333|0002|62|1093.2040||||||||0" }));
}

TEST_F(VexctlCopiaPrd, RestauracaoMortaEmCadaPassoDeixaAEmpresaInteira)
{
    ASSERT_EQ(rodaVexctl(copia()).codigo, 0);
    const QStringList salvas = linhas();
    const QStringList mudanca { "update infcademp set razao = 'MUDOU'",
        "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod) values ('2023', '11222333', "
        "'0001', "
        "'81', '1011.2010')" };
    executa(mudanca);
    const QStringList mudadas = linhas();
    int passo = 1;
    for (; mataVexctlNaLinha(restaura({ "--progresso", "--sim" }), passo, LinhasContadas::Progresso);
         ++passo) {
        SCOPED_TRACE(passo);
        const QStringList agora = linhas();
        EXPECT_TRUE(agora == salvas || agora == mudadas);
        EXPECT_EQ(integridade(banco()), "ok");
        if (agora == salvas)
            executa(mudanca);
        ASSERT_LT(passo, 100);
    }
    // At least seven progress steps must have been killed; the last, unkilled run leaves the saved
    // rows.
    EXPECT_GE(passo, 7);
    EXPECT_EQ(linhas(), salvas);
}

// Each kill must leave infprodul either empty or fully imported; emptying it after each kill makes
// every attempt start from nothing, and the final unkilled run must give the same rows as the
// first full import.
TEST_F(VexctlCopiaPrd, ImportacaoAnteriorMortaEmCadaPassoDeixaAEmpresaInteira)
{
    const QString anterior = QDir(m_destino.path()).filePath("BkpVexPrd22_11222333.dat");
    auxiliar::grava(anterior, copiaAnoAnterior());
    executa({ "delete from infprodul" });
    const QStringList vazia = linhas();
    const QStringList args { "prd-import-previous", "--dir", m_dir.path(), anterior, "--company", kRaiz,
        "--progresso" };
    ASSERT_EQ(rodaVexctl(args).codigo, 0);
    const QStringList importada = linhas();
    ASSERT_NE(importada, vazia);
    executa({ "delete from infprodul" });
    int passo = 1;
    for (; mataVexctlNaLinha(args, passo, LinhasContadas::Progresso); ++passo) {
        SCOPED_TRACE(passo);
        const QStringList agora = linhas();
        EXPECT_TRUE(agora == vazia || agora == importada);
        EXPECT_EQ(integridade(banco()), "ok");
        executa({ "delete from infprodul" });
        ASSERT_LT(passo, 100);
    }
    EXPECT_GE(passo, 2);
    EXPECT_EQ(linhas(), importada);
}

// Each kill must leave either the archive last seen, byte for byte, or a new complete one.
// Changing razao before every attempt makes each finished backup differ from the one before, so a
// replaced file is always noticed and checked. Afterwards the destination, hidden files included,
// must hold only kArquivo.
TEST_F(VexctlCopiaPrd, BackupMortoEmCadaPassoDeixaOArquivoAntigoOuONovo)
{
    ASSERT_EQ(rodaVexctl(copia()).codigo, 0);
    QByteArray anterior = auxiliar::le(arquivo());
    int passo = 1;
    for (int razao = 0;
         mataVexctlNaLinha(copia({ "--progresso", "--sim" }), passo, LinhasContadas::Progresso); ++passo) {
        SCOPED_TRACE(passo);
        const QByteArray agora = auxiliar::le(arquivo());
        if (agora != anterior) {
            EXPECT_TRUE(arquivoCompleto(arquivo()));
            anterior = agora;
        }
        executa({ QStringLiteral("update infcademp set razao = 'R%1'").arg(++razao) });
        ASSERT_LT(passo, 100);
    }
    EXPECT_GE(passo, 10);
    EXPECT_TRUE(arquivoCompleto(arquivo()));
    EXPECT_EQ(QDir(m_destino.path()).entryList(QDir::Files | QDir::Hidden), QStringList { kArquivo });
}
