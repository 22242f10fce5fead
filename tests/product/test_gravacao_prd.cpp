// Recording a product questionnaire for delivery through the shared
// recording code, as the recording window and vexctl prd-record drive it:
// the package read back by the independent reader (trailer, unzip, sqlite3,
// JSON), the header, the refusals with the system's texts, rectification and
// overwrite, the collection unit the receipt starts with, and the count
// check of one register row against the units.
#include "QuestionarioProduto.h"
#include "entrega/LeituraPacote.h"

#include "core/common/base/Cp1252.h"
#include "core/common/entrega/GeracaoPacote.h"
#include "core/common/entrega/GravacaoQuestionario.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/product/EntregaVexPrd.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace vex;
using namespace vextest;

namespace
{

const QString kPacote = QStringLiteral("SPPRDXX2300-11222333000181.pck");

// Reads a whole file so its bytes can be compared. A file that cannot be opened gives an empty
// array, so a missing package compares as empty instead of failing here.
QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fixture built on the product questionnaire fixture. It adds a destination folder where the
// package is written, a separate folder where the reader unpacks it, and the product delivery
// object with the recording driver built on top of it.
class GravacaoPrd : public QuestionarioProduto
{
protected:
    void SetUp() override
    {
        QuestionarioProduto::SetUp();
        // If the base setup failed fatally, the database is not usable, so the extra rows are not
        // inserted.
        if (HasFatalFailure())
            return;
        // Both temporary folders must exist, because each package is written into one and read
        // back into the other.
        ASSERT_TRUE(m_destino.isValid() && m_leitura.isValid());
        // The questionnaire is put in its clean two-unit state first; the rows of company 11444777
        // are then added on top of it.
        limpo();
        // Another company with rows in every table: none may reach the package.
        sql(QStringList {
            "insert into infcademp (anopesq, empresa, sede, dvcnpj, razao) values ('2023', '11444777', "
            "'0001', '61', 'OUTRA')",
            "insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful) values ('2023', '11444777', "
            "'0001', '61', 'MG')",
            "insert into infecoul (anopesq, empresa, sufixoul, dvul) values ('2023', '11444777', '0001', "
            "'61')",
            "insert into infprodul (anopesq, empresa, sufixoul, dvul, codprod) values ('2023', '11444777', "
            "'0001', '61', '1093.2100')",
            "insert into infjustuls (anopesq, empresa, sufixoul, dvul, coderro, justerro) values ('2023', "
            "'11444777', '0001', '61', '004', 'x')",
            "insert into infjustulprd (anopesq, empresa, sufixoul, dvul, codprod, coderro, justerro) values "
            "('2023', '11444777', '0001', '61', '1093.2100', '500', 'x')",
        });
        // The delivery object reads through the fixture's data manager, and the recording driver
        // is built from it.
        m_pesquisa = std::make_unique<prd::EntregaVexPrd>(*m_dm);
        // The lambda ignores the unit it is given and returns the same UnidadeDestino every time,
        // so the chosen destination never varies between tests.
        m_gravacao = std::make_unique<GravacaoQuestionario>(*m_pesquisa, m_ui, [](const QString&) {
            return UnidadeDestino { false, QStringLiteral("/") };
        });
    }
    void TearDown() override
    {
        // The recording driver was built from the delivery object, so it is released first, and
        // both go before the base fixture tears down the database they read.
        m_gravacao.reset();
        m_pesquisa.reset();
        QuestionarioProduto::TearDown();
    }

    // The clean questionnaire with a second unit, checked and closed without errors.
    void limpo()
    {
        reinicia();
        // Adds unit suffix 0002 with check digits 62, which the header is expected to list as
        // CNPJUL002.
        unidade(QStringLiteral("0002"), QStringLiteral("62"));
        // With marcaerro cleared, the company carries no error mark; setting it to 'E' is one of
        // the refusals tested below, with its own message.
        sql("update infcademp set marcaerro = null");
    }
    // The window opens, "Próxima", "Gravar" with the receipt as it starts.
    ResultadoGravacao grava()
    {
        // The folder answer is queued before anything runs, so the destination prompt gets the
        // temporary folder.
        m_ui.respondePasta(m_destino.path());
        m_gravacao->inicia();
        // If the test company cannot be selected, a default-constructed result comes back and
        // nothing is recorded.
        if (!m_gravacao->seleciona(kRaiz))
            return {};
        // Records with the receipt exactly as seleciona filled it, so the informant and collection
        // unit are the stored ones.
        return m_gravacao->grava(m_gravacao->recibo());
    }
    QString pacote() const { return QDir(m_destino.path()).filePath(kPacote); }
    // Lists files or folders starting with G or g in the database folder. The package's table
    // files carry that prefix, so anything left over from preparing them would match, and every
    // test expects the list to be empty.
    QStringList restosPreparacao() const
    {
        return QDir(m_pasta.pastaBanco())
            .entryList({ QStringLiteral("G*"), QStringLiteral("g*") },
                QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Reads one column of the test company's register row as text, with null read as an empty
    // string.
    QString campo(const QString& coluna)
    {
        return valor(
            QStringLiteral("select coalesce(%1, '') from infcademp where empresa = '11222333'").arg(coluna));
    }

    QTemporaryDir m_destino;
    QTemporaryDir m_leitura;
    std::unique_ptr<prd::EntregaVexPrd> m_pesquisa;
    std::unique_ptr<GravacaoQuestionario> m_gravacao;
};

// The receipt-print question that follows a successful recording.
const QString kPerguntaRecibo = QStringLiteral(
    "Confirmação!|Deseja imprimir o recibo de envio de questionário ?\r\rOBS.: Caso deseje imprimir o "
    "recibo em outra ocasião, use o Menu \"Arquivo/Imprimir\"");

} // namespace

TEST_F(GravacaoPrd, TwoCleanUnitsMakeAPackageTheIndependentReaderAccepts)
{
    // Answers are consumed in the order the prompts appear: OK dismisses the success box, then Sim
    // to the receipt question, which is what sets imprimirRecibo.
    m_ui.respondeBotao(BotaoOk); // the success box
    m_ui.respondeBotao(BotaoSim); // the receipt print
    const ResultadoGravacao r = grava();
    ASSERT_TRUE(r.gravado) << qPrintable(m_ui.mensagens().join('\n'));
    EXPECT_EQ(m_ui.mensagens(),
        QStringList({ "Aviso!|Questionário 11222333, gravado com sucesso!", kPerguntaRecibo }));
    EXPECT_TRUE(r.imprimirRecibo);
    EXPECT_EQ(r.pacote.caminho, pacote());

    const PacoteLido p = lePacote(pacote(), m_leitura.path());
    EXPECT_TRUE(p.trailerOk);
    QStringList entradas;
    // Expected entries are each of the six tables as .dat, .idx and .json in that order, then the
    // header entry, for 6×3+1 = 19 entries. The other company's rows must not add any entry.
    for (const char* t :
        { "GInfCadEmp", "GInfCadUl", "GInfEcoUl", "GInfProdUl", "GInfJustuls", "GInfJustulPrd" })
        for (const char* ext : { ".dat", ".idx", ".json" })
            entradas << QString::fromLatin1(t) + QString::fromLatin1(ext);
    entradas << "_HDRFL__";
    EXPECT_EQ(p.entradas, entradas);
    // COUNT=1 because one company is recorded, TOTALDEULS=2 for its two units, and the unit lines
    // are numbered 001 and 002.
    EXPECT_EQ(p.header,
        QStringList({ "PESQ=PRDXX", "TIPO=X", "UF=SP", "ANO=23", "VER=1.03", "MODULO=INF", "COUNT=1",
            "MES001=00", "CNPJ001=11222333000181", "RAZAO001=DOCES DE TESTE LTDA", "UCMUNIC001=São Paulo",
            "CODUFUC001=35", "CODMUNUC001=50308", "TOTALDEULS=2", "CNPJUL001=11222333  UF=SP  UL=0001  DV=81",
            "CNPJUL002=11222333  UF=SP  UL=0002  DV=62" }));

    const QDir c(p.pasta);
    // Expected rows per table for the test company alone: 1 register row, 2 units, 2 economic
    // rows, 3 products and no justifications, even though company 11444777 has a row in every
    // table.
    const struct {
        const char *arquivo, *tabela, *linhas;
    } tabelas[] = {
        { "GInfCadEmp.dat", "GINFCADEMP", "1" },
        { "GInfCadUl.dat", "GINFCADUL", "2" },
        { "GInfEcoUl.dat", "GINFECOUL", "2" },
        { "GInfProdUl.dat", "GINFPRODUL", "3" },
        { "GInfJustuls.dat", "GINFJUSTULS", "0" },
        { "GInfJustulPrd.dat", "GINFJUSTULPRD", "0" },
    };
    for (const auto& t : tabelas) {
        SCOPED_TRACE(t.arquivo);
        // Builds "count:companies". For an empty table group_concat gives null, which is coalesced
        // to empty, so "0:" is expected. Any other table must give only 11222333, for example
        // "2:11222333", which shows that 11444777 was filtered out.
        EXPECT_EQ(consultaSqlite(c.filePath(t.arquivo),
                      QStringLiteral("select count(*) || ':' || coalesce(group_concat(distinct empresa), '') "
                                     "from %1")
                          .arg(t.tabela)),
            QString::fromLatin1(t.linhas) + (QString::fromLatin1(t.linhas) == "0" ? ":" : ":11222333"));
        // Each .dat entry must open as an sqlite database and pass its integrity check.
        EXPECT_EQ(consultaSqlite(c.filePath(t.arquivo), "pragma integrity_check"), "ok");
    }
    // The JSON is decoded from cp1252 and re-encoded as UTF-8 before parsing, so "São Paulo"
    // compares as a Qt string.
    const QByteArray texto = cp1252::decodifica(conteudo(c.filePath("GInfCadUl.json"))).toUtf8();
    QJsonParseError erro;
    // The units array sits under the key GInfCadUl of the top object, in suffix order 0001 then
    // 0002.
    const QJsonArray unidades = QJsonDocument::fromJson(texto, &erro).object().value("GInfCadUl").toArray();
    EXPECT_EQ(erro.error, QJsonParseError::NoError) << texto.constData();
    ASSERT_EQ(unidades.size(), 2);
    EXPECT_EQ(unidades.at(1).toObject().value("SUFIXOUL").toString(), "0002");
    EXPECT_EQ(unidades.at(0).toObject().value("NMUNUL").toString(), QStringLiteral("São Paulo"));

    // A first successful recording sets GRAVAQST to 1 and leaves RETIFICA at 0.
    EXPECT_EQ(campo("GRAVAQST"), "1");
    EXPECT_EQ(campo("RETIFICA"), "0");
    // The destination folder must hold the package and nothing else.
    EXPECT_EQ(QDir(m_destino.path()).entryList(QDir::Files), QStringList { kPacote });
    EXPECT_EQ(restosPreparacao(), QStringList());
}

TEST_F(GravacaoPrd, RefusalsWithTheSystemsTexts)
{
    // Shared prefix of the receipt-field refusals; each case appends the text naming the missing
    // field.
    const QString obrigatorio
        = QStringLiteral("Erro!|Os campos do recibo são de preenchimento obrigatório!\r");
    const struct {
        const char* caso;
        QStringList mudancas;
        QString mensagem;
    } casos[] = {
        { "the check leaves errors", { "update infecoul set totvendano = 3899999 where sufixoul = '0001'" },
            "Aviso!|Existem pendências para o Cnpj selecionado: 11222333.\rNão foi possível efetuar a "
            "gravação!!" },
        { "MARCAERRO E", { "update infcademp set marcaerro = 'E'" },
            "Aviso!|Há pendências para o Cnpj selecionado: 11222333.\rNão será possível efetuar a "
            "Gravação." },
        { "another survey year", { "update infcademp set anopesq = '2022'" },
            "Aviso!|Não será possível gravar questionário do CNPJ: 11222333.\rAno da Pesquisa inválido. "
            "Ano=2022" },
        { "no informant", { "update infcademp set nresp = '  '" },
            obrigatorio + "Nome do Responsável sem preenchimento" },
        { "no telephone", { "update infcademp set telresp = null" },
            obrigatorio + "Telefone do responsável sem preenchimento" },
        { "no state for the collection unit", { "update infcadul set sgluful = null" },
            obrigatorio + "Sigla da UF da UC sem preenchimento" },
        { "no municipality for the collection unit", { "update infcadul set nmunul = ''" },
            obrigatorio + "Nome do município da UC sem preenchimento" },
    };
    // Each case starts again from the clean questionnaire, so a change made by one case cannot
    // leak into the next.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        limpo();
        sql(c.mudancas);
        // Earlier messages are cleared, so each case is compared against its single refusal text.
        m_ui.limpa();
        const ResultadoGravacao r = grava();
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(m_ui.mensagens(), QStringList { c.mensagem });
        // A refusal must leave no package, GRAVAQST still 0 and no preparation leftovers.
        EXPECT_FALSE(QFileInfo::exists(pacote()));
        EXPECT_EQ(campo("GRAVAQST"), "0");
        EXPECT_EQ(restosPreparacao(), QStringList());
    }
}

TEST_F(GravacaoPrd, SecondRecordingAsksRectificationAndOverwrite)
{
    ASSERT_TRUE(grava().gravado) << qPrintable(m_ui.mensagens().join('\n'));
    // The first package's bytes are kept to prove that declining the overwrite leaves the file
    // untouched.
    const QByteArray primeiro = conteudo(pacote());

    m_ui.limpa();
    // The rectification question comes before the overwrite question, so Sim answers the first and
    // Nao the second.
    m_ui.respondeBotao(BotaoSim); // rectification
    m_ui.respondeBotao(BotaoNao); // overwrite
    EXPECT_FALSE(grava().gravado);
    const QString sobrescrever
        = QStringLiteral("Confirmação!|Já existe um arquivo gravado com o nome: %1\rDeseja sobrescrever?")
              .arg(pacote());
    EXPECT_EQ(m_ui.mensagens(),
        QStringList({ "Confirmação!|Questionário já gravado. É uma retificação? ", sobrescrever,
            "Erro!|Não foi possível efetuar a gravação do questionário do CNPJ 11222333" }));
    // The first package is unchanged byte for byte, yet RETIFICA is already 1: the rectification
    // answer is stored before the overwrite is asked.
    EXPECT_EQ(conteudo(pacote()), primeiro);
    EXPECT_EQ(campo("RETIFICA"), "1");

    // With retifica reset, the next run asks both questions again, and both are answered Sim.
    sql("update infcademp set retifica = 0");
    m_ui.limpa();
    m_ui.respondeBotao(BotaoSim);
    m_ui.respondeBotao(BotaoSim);
    ASSERT_TRUE(grava().gravado) << qPrintable(m_ui.mensagens().join('\n'));
    const PacoteLido p = lePacote(pacote(), m_leitura.path());
    EXPECT_TRUE(p.trailerOk);
    // The rewritten package's register row carries retifica 1 and gravaqst 1.
    EXPECT_EQ(consultaSqlite(QDir(p.pasta).filePath("GInfCadEmp.dat"),
                  "select retifica || '|' || gravaqst from GINFCADEMP"),
        "1|1");
}

// The receipt's informant is stored; the collection unit is this recording's only.
TEST_F(GravacaoPrd, InformantIsStoredCollectionUnitIsNot)
{
    // Selection alone fills the receipt from the stored rows; inicia is not called here.
    ASSERT_TRUE(m_gravacao->seleciona(kRaiz));
    ReciboEntrega recibo = m_gravacao->recibo();
    EXPECT_EQ(recibo.nresp, "MARIA DA SILVA");
    EXPECT_EQ(
        std::pair(recibo.ufUc, recibo.munUc), std::pair(QStringLiteral("SP"), QStringLiteral("São Paulo")));
    // The informant fields and the collection unit are both changed, to see which of them get
    // stored.
    recibo.nresp = QStringLiteral("JOÃO");
    recibo.ramalresp = QStringLiteral("12");
    recibo.ufUc = QStringLiteral("RJ");
    recibo.munUc = QStringLiteral("Rio de Janeiro");
    m_ui.respondePasta(m_destino.path());
    const ResultadoGravacao r = m_gravacao->grava(recibo);
    ASSERT_TRUE(r.gravado) << qPrintable(m_ui.mensagens().join('\n'));
    // The package name takes the receipt's collection unit state: RJ here, where the clean run
    // produced SP.
    EXPECT_EQ(QFileInfo(r.pacote.caminho).fileName(), "RJPRDXX2300-11222333000181.pck");
    const PacoteLido p = lePacote(r.pacote.caminho, m_leitura.path());
    // Entries 10 to 12 of the header are the collection unit lines, which now follow the receipt's
    // state and municipality.
    EXPECT_EQ(p.header.mid(10, 3),
        QStringList({ "UCMUNIC001=Rio de Janeiro", "CODUFUC001=33", "CODMUNUC001=04557" }));
    // The edited informant name and extension are written back to the register row.
    EXPECT_EQ(campo("NRESP") + "|" + campo("RAMALRESP"), QStringLiteral("JOÃO|12"));
    // The units keep their stored state SP, so the receipt's collection unit is not saved to them.
    EXPECT_EQ(valor("select group_concat(sgluful) from infcadul where empresa = '11222333'"), "SP,SP");
}

TEST_F(GravacaoPrd, CollectionUnitIsTheHeadOfficesElseTheFirstUnit)
{
    // Unit 0002 gets a different state and municipality, so choosing it is distinguishable from
    // choosing 0001.
    sql("update infcadul set sgluful = 'RJ', nmunul = 'Niterói' where sufixoul = '0002'");
    const struct {
        const char* caso;
        const char* sede;
        std::pair<QString, QString> esperado;
    } casos[] = {
        { "head office among the units", "0002", { "RJ", QStringLiteral("Niterói") } },
        { "head office not a unit", "0009", { "SP", QStringLiteral("São Paulo") } },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // With head office 0002, which is a unit, its RJ location is returned. With 0009, which
        // matches no unit, the result falls back to the first unit's SP location.
        sql("update infcademp set sede = :s where empresa = '11222333'", { { "s", c.sede } });
        EXPECT_EQ(prd::unidadeColetaVexPrd(m_db, kRaiz), c.esperado);
    }
    // An unknown company root gives a pair of empty strings.
    EXPECT_EQ(prd::unidadeColetaVexPrd(m_db, QStringLiteral("99999999")), (std::pair<QString, QString> {}));
}

// One register row against one row per unit: two units pass (the company
// survey's rule, all counts equal, refuses them), units and economic rows
// that disagree do not.
TEST_F(GravacaoPrd, CountCheckComparesUnitTablesAmongThemselves)
{
    // The exported copies of the three tables, named with the G prefix, are compared against each
    // other.
    const QStringList tabelas { "GINFCADEMP", "GINFCADUL", "GINFECOUL" };
    const struct {
        const char* caso;
        QStringList mudancas;
        bool porUnidade;
        bool confere;
    } casos[] = {
        { "two units", {}, true, true },
        { "two units, company rule", {}, false, false },
        { "one unit, company rule",
            { "delete from infcadul where sufixoul = '0002'",
                "delete from infecoul where sufixoul = '0002'" },
            false, true },
        { "an economic row missing", { "delete from infecoul where sufixoul = '0002'" }, true, false },
        { "no units", { "delete from infcadul", "delete from infecoul" }, true, false },
        { "a unit of another year", { "update infcadul set anopesq = '2022'" }, true, false },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts from the clean two-unit questionnaire before applying its deletions or
        // updates.
        limpo();
        sql(c.mudancas);
        // A fresh export folder per case, so tables exported by an earlier case are never counted.
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        // Exports only kRaiz's rows of each table under its G-prefixed name, leaving company
        // 11444777 out of the counts.
        for (const char* t : { "INFCADEMP", "INFCADUL", "INFECOUL" })
            exportaTabelaDasEmpresas(
                m_db, QString::fromLatin1(t), pasta.path(), "G" + QString::fromLatin1(t), { kRaiz });
        // The year passed is 2023, so the case that moves the units to 2022 is expected not to
        // match.
        EXPECT_EQ(contagemConfere(m_db, pasta.path(), tabelas, "2023", c.porUnidade), c.confere);
    }
}
