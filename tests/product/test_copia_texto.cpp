// The product program's text backup: the text table read back by an
// independent reader and by the restore, the restore's questions, year and
// index checks, hostile archives, the table-file kind ("modulo=UE") and the
// import of last year's products from either kind.
#include "QuestionarioProduto.h"
#include "archive/Auxiliar.h"
#include "support/QuestionarioLimpo.h"

#include "core/common/archive/TZLBArchive.h"
#include "core/common/backup/TabelaTexto.h"
#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"
#include "core/product/CopiaVexPrd.h"
#include "core/product/TTextBackup.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace vextest;
using namespace auxiliar;
using vex::prd::ModoCopiaTexto;
using vex::prd::TTextBackup;

namespace
{

// Three columns, one of each value kind, used by the format and rejection tests.
const QList<vex::ColunaTexto> kColunas = { { "NOME", vex::TipoValorTexto::Texto },
    { "VALOR", vex::TipoValorTexto::Real }, { "N", vex::TipoValorTexto::Inteiro } };

// Opens the archive with CRC checking and extracts one entry into memory; it returns an empty
// array when the name is absent.
QByteArray entrada(const QString& arquivo, const QString& nome)
{
    vex::TZLBArchive a;
    a.CheckCRC = true;
    EXPECT_TRUE(a.OpenArchive(arquivo));
    const int i = a.IndexOf(nome);
    if (i < 0)
        return {};
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(a.ExtractToStream(i, buf));
    return b;
}

// Entry names in the order they are stored in the archive.
QStringList nomesEntradas(const QString& arquivo)
{
    vex::TZLBArchive a;
    EXPECT_TRUE(a.OpenArchive(arquivo));
    QStringList r;
    for (int i = 0; i < a.Count(); ++i) {
        vex::TZLBEntry e;
        a.GetEntry(i, e);
        r << e.nome;
    }
    return r;
}

// Every file under pasta with the hash of its bytes.
QStringList retrato(const QString& pasta)
{
    QStringList r;
    // Hidden files and subfolders are included, and sorting makes the result independent of
    // directory order, so two snapshots compare byte for byte.
    QDirIterator it(pasta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        r << f + ' ' + QCryptographicHash::hash(le(f), QCryptographicHash::Sha1).toHex();
    }
    r.sort();
    return r;
}

} // namespace

// Each case checks the written form from valorTabelaTexto, then writes one row and reads it back,
// comparing nullness first and then text.
TEST(TabelaTexto, ValoresVoltamComoForamDigitados)
{
    struct Caso {
        const char* nome;
        QVariant valor;
        vex::TipoValorTexto tipo;
        QString escrito;
        QVariant lido;
    };
    using T = vex::TipoValorTexto;
    // Semicolons are dropped because they separate fields. Any line break (CR LF, LF or CR) is
    // written as U+00FE U+00FD and read back as a single LF. Quotes stay unescaped between the
    // outer quotes. The text "NULL" and "<NULL>" are quoted, so only an unquoted <NULL> means a
    // null value. Reals use a decimal comma, and 3.0 is written as "3".
    const Caso casos[] = {
        { "plain", "abc", T::Texto, "\"abc\"", "abc" },
        { "semicolon dropped", "a;b", T::Texto, "\"ab\"", "ab" },
        { "CR LF", "a\r\nb", T::Texto, "\"a\u00FE\u00FDb\"", "a\nb" },
        { "LF", "a\nb", T::Texto, "\"a\u00FE\u00FDb\"", "a\nb" },
        { "CR", "a\rb", T::Texto, "\"a\u00FE\u00FDb\"", "a\nb" },
        { "quotes and brackets", "o \"x\" <y>", T::Texto, "\"o \"x\" <y>\"", "o \"x\" <y>" },
        { "text NULL", "NULL", T::Texto, "\"NULL\"", "NULL" },
        { "text <NULL>", "<NULL>", T::Texto, "\"<NULL>\"", "<NULL>" },
        { "empty text", "", T::Texto, "\"\"", "" },
        { "null text", QVariant(), T::Texto, "<NULL>", QVariant() },
        { "decimal comma", 1234.5, T::Real, "1234,5", 1234.5 },
        { "whole real", 3.0, T::Real, "3", 3.0 },
        { "null real", QVariant(), T::Real, "<NULL>", QVariant() },
        { "integer", 7, T::Inteiro, "7", 7 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(vex::valorTabelaTexto(c.valor, c.tipo), c.escrito);
        const QList<vex::ColunaTexto> col = { { "C", c.tipo } };
        vex::EscritorTabelaTexto e(col);
        e.linha({ c.valor });
        const QList<QVariantList> lidas = vex::leTabelaTexto(e.bytes(), col, "t.txt");
        ASSERT_EQ(lidas.size(), 1);
        EXPECT_EQ(lidas[0][0].isNull(), c.lido.isNull());
        if (!c.lido.isNull()) {
            EXPECT_EQ(lidas[0][0].toString(), c.lido.toString());
        }
    }
}

// The layout is a label line, then a line of '=' as long as the label line ("NOME;VALOR;N" has 12
// characters, so 12 '='), then rows joined by CR LF with no trailing break, all encoded in cp1252.
TEST(TabelaTexto, FormatoDasLinhas)
{
    vex::EscritorTabelaTexto e(kColunas);
    e.linha({ "Ação", 2.5, 1 });
    e.linha({ QVariant(), QVariant(), QVariant() });
    const QByteArray esperado
        = vex::cp1252::codifica("NOME;VALOR;N\r\n============\r\n\"Ação\";2,5;1\r\n<NULL>;<NULL>;<NULL>");
    EXPECT_EQ(e.bytes(), esperado);
}

TEST(TabelaTexto, LinhasRecusadasNomeiamArquivoELinha)
{
    struct Caso {
        const char* nome;
        const char* texto;
        int linha;
    };
    const Caso casos[] = {
        { "labels out of order", "VALOR;NOME;N\r\n==\r\n1;\"a\";1", 1 },
        { "unknown label", "NOME;VALOR;X\r\n==\r\n\"a\";1;1", 1 },
        { "missing value", "NOME;VALOR;N\r\n==\r\n\"a\";1;1\r\n\"b\";2", 4 },
        { "extra value", "NOME;VALOR;N\r\n==\r\n\"a\";1;1;9", 3 },
        { "bad number", "NOME;VALOR;N\r\n==\r\n\"a\";x;1", 3 },
        { "bad integer", "NOME;VALOR;N\r\n==\r\n\"a\";1;1,5", 3 },
        { "not a number", "NOME;VALOR;N\r\n==\r\n\"a\";nan;1", 3 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case must be rejected with a VexErro whose text names the file and the line.
        try {
            vex::leTabelaTexto(QByteArray(c.texto), kColunas, "11222333_X.txt");
            ADD_FAILURE() << "accepted";
        } catch (const vex::VexErro& e) {
            EXPECT_EQ(e.texto(), vex::TabelaTextoInvalida.arg("11222333_X.txt").arg(c.linha));
        }
    }
    // A header with no rows reads as an empty table.
    EXPECT_TRUE(vex::leTabelaTexto("NOME;VALOR;N\r\n==", kColunas, "x").isEmpty());
    // A trailing line break adds no row; labels are matched without regard to case.
    EXPECT_EQ(vex::leTabelaTexto("nome;valor;n\r\n==\r\n\"a\";1;2\r\n", kColunas, "x").size(), 1);
}

namespace
{

class CopiaTexto : public QuestionarioProduto
{
protected:
    void SetUp() override
    {
        QuestionarioProduto::SetUp();
        ASSERT_TRUE(m_destino.isValid());
        // A second unit, both justification kinds, a two-line remark, names
        // with quotes, brackets and the text NULL, a municipality spelled
        // otherwise than MUNICIPIOS.
        unidade("0002", "62");
        sql({ "update infcademp set razao = 'DOCES \"BONS\" <SA>; LTDA', nresp = 'NULL' where empresa = "
              "'11222333'",
            "update infcadul set obs = 'primeira linha\nsegunda linha', nmunul = 'SÃO PAULO', sgluful = 'sp' "
            "where sufixoul = '0002'",
            "insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values ('2023', "
            "'11222333', '0001', '81', '004', 'Justificada <ok>')",
            "insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
            "('2023', '11222333', '0001', '81', '1093.2100', '510', 'Preço \"alto\"')" });
    }

    // Builds a backup for 2023 on the fixture's store. As ConstrucaoTabelasEPrincipal shows, the
    // first flag adds the company tables and the second the product tables.
    TTextBackup copia() { return TTextBackup("2023", m_db, m_pasta.pastaBanco(), m_ui, true, true); }
    // The file name is BkpVexPrd, the two-digit year, then the root.
    QString arquivo() const { return QDir(m_destino.path()).filePath("BkpVexPrd23_11222333.dat"); }

    // Every product row and the register rows of the company, column=value.
    QStringList linhas(bool semPontoEVirgula = false)
    {
        QStringList r;
        for (const char* t :
            { "INFCADEMP", "INFCADUL", "INFECOUL", "INFPRODUL", "INFJUSTULS", "INFJUSTULPRD", "T_CADUL" }) {
            QSqlQuery q(m_db);
            EXPECT_TRUE(
                q.exec(QStringLiteral("select * from %1 where empresa = '11222333' order by 1, 2, 3, 4")
                           .arg(QLatin1String(t))));
            while (q.next()) {
                QStringList c;
                for (int i = 0; i < q.record().count(); ++i) {
                    const QString nome = q.record().fieldName(i);
                    // These three columns are skipped because a restore sets them itself:
                    // marcaerro comes back as E, and the municipality and state are rewritten (SÃO
                    // PAULO/sp returns as São Paulo/SP).
                    if (nome == "MARCAERRO" || (nome == "NMUNUL") || nome == "SGLUFUL")
                        continue;
                    QString v = q.value(i).isNull() ? "<null>" : q.value(i).toString();
                    // The backup drops semicolons from text, so snapshots taken before a backup
                    // remove them too in order to compare with restored rows.
                    if (semPontoEVirgula)
                        v.remove(';');
                    c << nome + '=' + v;
                }
                r << QLatin1String(t) + ':' + c.join('|');
            }
        }
        return r;
    }

    QTemporaryDir m_destino;
};

} // namespace

TEST_F(CopiaTexto, IdaEVoltaPorUmLeitorIndependenteENumBancoVazio)
{
    const QStringList antes = linhas(true);
    // The recorded interaction answers the folder question with the destination, and
    // GravaCopiaSeguranca returns the path of the file it wrote.
    m_ui.respondePasta(m_destino.path());
    ASSERT_EQ(vex::prd::GravaCopiaSeguranca(*m_dm, kRaiz), arquivo())
        << qPrintable(m_ui.mensagens().join('\n'));
    EXPECT_EQ(m_ui.mensagens().last(), "Informação!|Cópia de segurança concluída com sucesso.");

    // Entries in order: the JSON texts of the staged copies, the text tables
    // that have rows, the index and the header.
    const QStringList nomes = nomesEntradas(arquivo());
    EXPECT_EQ(nomes.mid(0, 7),
        QStringList(
            { "BkpRstInfCadEmp.json", "BkpRstInfCadUl.json", "BkpRstInfEcoUL.json", "BkpRstInfProdUl.json",
                "BkpRstInfJustuls.json", "BkpRstInfJustulPrd.json", "BkpRstT_CadUL.json" }));
    EXPECT_EQ(nomes.mid(nomes.size() - 2), QStringList({ "indices2.txt", "headerc.txt" }));
    EXPECT_TRUE(nomes.contains("11222333_INFPRODUL.txt"));
    EXPECT_FALSE(nomes.contains("11222333_InfCadC.txt")); // no company questionnaire rows
    EXPECT_EQ(entrada(arquivo(), "headerc.txt"), "ano=2023\r\n");
    // The index line is the root followed by the company name, and there the semicolon is kept.
    EXPECT_EQ(
        vex::cp1252::decodifica(entrada(arquivo(), "indices2.txt")), "11222333DOCES \"BONS\" <SA>; LTDA\r\n");

    // An independent reading of the unit table: CR LF lines, the label line,
    // as many values as labels, the remark on one line.
    const QString texto = vex::cp1252::decodifica(entrada(arquivo(), "11222333_InfCadUL.txt"));
    const QStringList l = texto.split("\r\n");
    // Four parts: the label line, the '=' line and one row for each of units 0001 and 0002, with
    // no trailing break.
    ASSERT_EQ(l.size(), 4);
    EXPECT_TRUE(l[0].startsWith("ANOPESQ;EMPRESA;SUFIXOUL;DVUL;"));
    EXPECT_EQ(l[1], QString(l[0].size(), '='));
    // Each row has as many separators as the label line, so the two-line remark did not split or
    // shift the row.
    EXPECT_EQ(l[3].count(';'), l[0].count(';'));
    EXPECT_TRUE(l[3].contains("\"primeira linha\u00FE\u00FDsegunda linha\"")) << qPrintable(l[3]);
    EXPECT_FALSE(texto.contains('\n' + QString("segunda")));
    const QString empresa = vex::cp1252::decodifica(entrada(arquivo(), "11222333_INFCADEMP.txt"));
    // The company name loses its semicolon, and the text NULL stays quoted, so it is not read as a
    // null value.
    EXPECT_TRUE(empresa.contains(";\"DOCES \"BONS\" <SA> LTDA\";\"NULL\";")) << qPrintable(empresa);
    EXPECT_TRUE(vex::cp1252::decodifica(entrada(arquivo(), "11222333_INFECOUL.txt")).contains(";4000000;"));

    // Restored into an empty store.
    sql({ "delete from infcademp", "delete from infcadul", "delete from infecoul", "delete from infprodul",
        "delete from infjustuls", "delete from infjustulprd", "delete from t_cadul" });
    m_ui.limpa();
    // The chooser is given the companies found in the archive and returns the roots to restore;
    // here it picks the first.
    EXPECT_TRUE(vex::prd::RestauraCopiaSeguranca(*m_dm, arquivo(),
        [](const QList<vex::EmpresaCopiaTexto>& e, bool) { return QStringList { e[0].raiz }; }));
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Informação!|Cópia de segurança foi restaurada com sucesso." });
    EXPECT_EQ(linhas(), antes);
    // marcaerro returns as E, and nresp stays the text "NULL" rather than becoming a null value.
    EXPECT_EQ(valor("select marcaerro from infcademp"), "E");
    EXPECT_EQ(valor("select nresp from infcademp"), "NULL");
    EXPECT_EQ(valor("select nmunul || '/' || sgluful from infcadul where sufixoul = '0002'"), "São Paulo/SP");
    // The stored U+00FE U+00FD pair comes back as one LF, so the two-line remark is whole again.
    EXPECT_EQ(valor("select obs from infcadul where sufixoul = '0002'"), "primeira linha\nsegunda linha");
}

TEST_F(CopiaTexto, RestauracaoSobreAEmpresaPerguntaETrocaTudo)
{
    ASSERT_TRUE(copia().Backup(arquivo(), { kRaiz }));
    const QStringList salvas = linhas(true);
    // Rows the backup lacks: a line, a justification (it would hide an error)
    // and a third unit in the register.
    sql({ "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod) values ('2023', '11222333', "
          "'0001', '81', '1011.2010')",
        "insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values ('2023', "
        "'11222333', '0002', '62', '028', 'nova')",
        "update infcademp set razao = 'MUDOU'" });
    const QStringList mudadas = linhas();

    m_ui.limpa();
    // Answering No leaves the changed rows untouched and adds a second message saying nothing was
    // restored.
    m_ui.respondeBotao(vex::BotaoNao);
    EXPECT_FALSE(copia().Restaura(arquivo(), { kRaiz }, ModoCopiaTexto::Produto));
    EXPECT_EQ(m_ui.mensagens(),
        QStringList({ "Confirmação!|Os dados referentes ao CNPJ \r11.222.333/0001-81 já existem no seu "
                      "computador.\rEstas informações serão apagadas caso se opte por restaurar a cópia de "
                      "segurança. Deseja continuar?",
            "Informação!|Nenhuma cópia de segurança foi restaurada." }));
    EXPECT_EQ(linhas(), mudadas);

    m_ui.limpa();
    m_ui.respondeBotao(vex::BotaoSim);
    // Answering Yes replaces the company's rows with the backup's, so the added line and
    // justification disappear and the old name returns.
    EXPECT_TRUE(copia().Restaura(arquivo(), { kRaiz }, ModoCopiaTexto::Produto));
    EXPECT_EQ(linhas(), salvas);
}

TEST_F(CopiaTexto, SemArquivoDoRegistroORegistroFica)
{
    // A backup without the register's text: its rows stay; the product
    // tables are the backup's.
    sql("delete from t_cadul");
    ASSERT_TRUE(copia().Backup(arquivo(), { kRaiz }));
    EXPECT_FALSE(nomesEntradas(arquivo()).contains("11222333_T_CadUL.txt"));
    sql("insert into t_cadul (empresa, ul, dvul, tipoul, ulunica) values ('11222333', '0001', '81', '1', "
        "'1')");
    m_ui.respondeBotao(vex::BotaoSim);
    EXPECT_TRUE(copia().Restaura(arquivo(), { kRaiz }, ModoCopiaTexto::Produto));
    EXPECT_EQ(valor("select count(*) from t_cadul"), "1");
    // Three lines: two from the clean questionnaire plus the one unidade added for 0002. The
    // register keeps only the row inserted after the backup.
    EXPECT_EQ(valor("select count(*) from infprodul"), "3");
}

TEST_F(CopiaTexto, ModoZeroLevaOQuestionarioDaEmpresaEARestauracaoNaoOToca)
{
    QString erro;
    // Adds company questionnaire rows, so the backup with both flags set also carries InfCadC,
    // InfEmpC and InfRegC.
    ASSERT_TRUE(insereQuestionarioLimpo(m_db, kRaiz, "81", &erro)) << qPrintable(erro);
    ASSERT_TRUE(copia().Backup(arquivo(), { kRaiz }));
    const QStringList nomes = nomesEntradas(arquivo());
    for (const char* t : { "11222333_InfCadC.txt", "11222333_InfEmpC.txt", "11222333_InfRegC.txt" })
        EXPECT_TRUE(nomes.contains(t)) << t;
    sql("update infcadc set razao = 'MUDOU'");
    m_ui.respondeBotao(vex::BotaoSim);
    EXPECT_TRUE(copia().Restaura(arquivo(), { kRaiz }, ModoCopiaTexto::Produto));
    // A restore in Produto mode does not write the company questionnaire, so the change made after
    // the backup survives.
    EXPECT_EQ(valor("select razao from infcadc"), "MUDOU");
}

TEST_F(CopiaTexto, CabecalhoAnoEIndiceRecusados)
{
    ASSERT_TRUE(copia().Backup(arquivo(), { kRaiz }));
    // The genuine company table text is reused to build archives that are wrong in a single way
    // each.
    const QByteArray tabela = entrada(arquivo(), "11222333_INFCADEMP.txt");
    const QString falso = QDir(m_destino.path()).filePath("falso.dat");
    struct Caso {
        const char* nome;
        std::vector<Entrada> entradas;
        QString mensagem;
    };
    const QString versao = "ERRO|" + vex::textosImport::VersaoAntiga;
    const std::vector<Caso> casos = {
        { "last year", { { "headerc.txt", {}, "ano=2022\r\n" }, { "indices2.txt", {}, "11222333X\r\n" } },
            "ERRO|" + vex::prd::textosCopiaTexto::AnoInvalido },
        { "no header", { { "indices2.txt", {}, "11222333X\r\n" } }, versao },
        { "older index", { { "header.txt", {}, "ano=2023\r\n" }, { "indices.txt", {}, "11222333X\r\n" } },
            versao },
        { "shifted row",
            { { "headerc.txt", {}, "ano=2023" }, { "indices2.txt", {}, "11222333X" },
                { "11222333_INFCADEMP.txt", {}, tabela + ";\"extra\"" } },
            "ERRO|" + vex::TabelaTextoInvalida.arg("11222333_INFCADEMP.txt").arg(3) },
        { "another company's row",
            { { "headerc.txt", {}, "ano=2023" }, { "indices2.txt", {}, "11222333X" },
                { "11222333_INFCADEMP.txt", {},
                    QByteArray(tabela).replace("\"11222333\"", "\"99888777\"") } },
            "ERRO|"
                + vex::prd::textosCopiaTexto::EmpresaDeOutroArquivo.arg("11222333_INFCADEMP.txt").arg(3) },
    };
    // Each refused restore must leave every file in the store folder byte-identical.
    const QStringList antes = retrato(m_pasta.pastaBanco());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case writes its own archive to the same file name, so the previous case's file is
        // removed first.
        QFile::remove(falso);
        grava(falso, monta(c.entradas));
        m_ui.limpa();
        m_ui.respondeBotao(vex::BotaoSim);
        EXPECT_FALSE(vex::prd::RestauraCopiaSeguranca(*m_dm, falso,
            [](const QList<vex::EmpresaCopiaTexto>& e, bool) { return QStringList { e[0].raiz }; }));
        ASSERT_FALSE(m_ui.mensagens().isEmpty());
        EXPECT_EQ(m_ui.mensagens().last(), c.mensagem);
        EXPECT_EQ(retrato(m_pasta.pastaBanco()), antes);
    }
}

TEST_F(CopiaTexto, ArquivoHostilNaoMexeNoBanco)
{
    QTemporaryDir fora;
    const QString alvo = QDir(fora.path()).filePath("y");
    // The entries cover a name equal to the store file, a relative path climbing out with ../, an
    // absolute path in another temporary folder, and a table placed under a subfolder.
    const std::vector<Entrada> entradas = {
        { "headerc.txt", {}, "ano=2023\r\n" },
        { "indices2.txt", {}, "99888777HOSTIL\r\n" },
        { "vex.db", {}, "não sou o banco" },
        { "../x", {}, "fora" },
        { alvo.toUtf8(), {}, "absoluto" },
        { "99888777_INFCADEMP.txt", "sub/", "ANOPESQ\r\n=\r\n\"2023\"" },
    };
    const QString hostil = QDir(m_destino.path()).filePath("hostil.dat");
    grava(hostil, monta(entradas));
    const QStringList antes = retrato(m_pasta.pasta());
    // The return value is not checked; only the effects on disk and in the store are.
    vex::prd::RestauraCopiaSeguranca(*m_dm, hostil,
        [](const QList<vex::EmpresaCopiaTexto>& e, bool) { return QStringList { e[0].raiz }; });
    // The installed folder is unchanged, nothing is created at the absolute path, and no row for
    // 99888777 was inserted.
    EXPECT_EQ(retrato(m_pasta.pasta()), antes);
    EXPECT_FALSE(QFileInfo::exists(alvo));
    EXPECT_EQ(valor("select count(*) from infcademp where empresa = '99888777'"), "0");
}

TEST_F(CopiaTexto, ConstrucaoTabelasEPrincipal)
{
    // A year that is not all digits makes the constructor throw ErroInterno.
    EXPECT_THROW(TTextBackup("20a3", m_db, m_pasta.pastaBanco(), m_ui, true, true), vex::ErroInterno);
    const TTextBackup t("2023", m_db, m_pasta.pastaBanco(), m_ui, true, false);
    // Both kinds begin with T_CadUL; a kind whose flag is off gets only T_CadUL.
    EXPECT_EQ(t.Tabelas(ModoCopiaTexto::Ambas),
        QStringList({ "T_CadUL", "InfCadC", "InfEmpC", "InfRegC", "InfUL", "InfJustUL", "InfJust" }));
    EXPECT_EQ(t.Tabelas(ModoCopiaTexto::Produto), QStringList { "T_CadUL" });
    const TTextBackup p("2023", m_db, m_pasta.pastaBanco(), m_ui, false, true);
    EXPECT_EQ(p.Tabelas(ModoCopiaTexto::Empresa), QStringList { "T_CadUL" });
    EXPECT_EQ(p.Tabelas(ModoCopiaTexto::Produto),
        QStringList(
            { "T_CadUL", "InfCadUL", "INFJUSTULS", "INFJUSTULPRD", "INFECOUL", "INFCADEMP", "INFPRODUL" }));
    EXPECT_EQ(TTextBackup::TabelaPrincipal(), "INFCADEMP");
    // The file name uses the last two digits of the year: 2023 gives 23.
    EXPECT_EQ(TTextBackup::NomeArquivo("2023", kRaiz), "BkpVexPrd23_11222333.dat");
    m_ui.limpa();
    // An empty list of roots is refused with an error message and writes nothing.
    EXPECT_FALSE(copia().Backup(arquivo(), {}));
    EXPECT_EQ(m_ui.mensagens(), QStringList { "ERRO|[DoBackUp] paramentros inválidos" });
}

TEST_F(CopiaTexto, BackupSobreOAnteriorPergunta)
{
    ASSERT_TRUE(copia().Backup(arquivo(), { kRaiz }));
    const QByteArray anterior = le(arquivo());
    sql("update infcademp set razao = 'OUTRA'");
    m_ui.limpa();
    // With an earlier file in place the backup asks first; answering No keeps the earlier bytes
    // unchanged.
    m_ui.respondeBotao(vex::BotaoNao);
    EXPECT_FALSE(copia().Backup(arquivo(), { kRaiz }));
    EXPECT_EQ(m_ui.mensagens(),
        QStringList { "Confirmação!|Já existe uma cópia de segurança na pasta "
            + QDir::toNativeSeparators(m_destino.path())
            + ". O prosseguimento desta cópia apagará o arquivo anterior. Deseja Continuar?" });
    EXPECT_EQ(le(arquivo()), anterior);
    m_ui.respondeBotao(vex::BotaoSim);
    EXPECT_TRUE(copia().Backup(arquivo(), { kRaiz }));
    EXPECT_TRUE(vex::cp1252::decodifica(entrada(arquivo(), "indices2.txt")).contains("OUTRA"));
    // After answering Yes, the folder holds only the new file, so the earlier one was replaced and
    // no temporary file was left.
    EXPECT_EQ(QDir(m_destino.path()).entryList(QDir::Files), QStringList { "BkpVexPrd23_11222333.dat" });
}
