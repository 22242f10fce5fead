// Recording a company questionnaire for delivery, through the core as the
// recording window and vexctl drive it: the package checked independently
// (trailer against the published key, unzip, sqlite3, JSON), the refusals
// with the system's texts, rectification and overwrite, the clean-up of
// "Próxima", removable destinations and the header lines.
#include "LeituraPacote.h"
#include "company/BancoTeste.h"
#include "support/QuestionarioLimpo.h"

#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"
#include "core/common/entrega/GravacaoQuestionario.h"
#include "core/company/EntregaVexCom.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace vex;
using namespace vextest;

namespace
{

// kRaiz is the company recorded. kOutra is a second company given rows in every table, so the
// package checks can show that only kRaiz's rows are taken.
const QString kRaiz = QStringLiteral("11222333");
const QString kOutra = QStringLiteral("11444777");
// The package file name expected for kRaiz in the destination folder, with the .pck extension.
const QString kPacote = QStringLiteral("RJVEXXX2300-11222333000181.pck");

// Builds a ConsultaUnidade that answers every path with the same destination, made of whether it
// is removable and its root folder; the path asked about is ignored.
ConsultaUnidade unidadeFixa(bool removivel, const QString& raiz)
{
    return [=](const QString&) { return UnidadeDestino { removivel, raiz }; };
}

// Whole contents of a file, or an empty array if it cannot be opened, used to compare packages
// byte for byte.
QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fixture for the recording flow. SetUp seeds both companies, puts an unrelated file in the
// destination, and builds the data module over the test folder. It then builds a
// GravacaoQuestionario whose destination is a non-removable root. TearDown destroys the recording
// before the EntregaVexCom it was built from, and both before the base fixture's own tear-down.
class Gravacao : public ModuloTeste
{
protected:
    void SetUp() override
    {
        ModuloTeste::SetUp();
        ASSERT_TRUE(m_pasta.ok());
        // m_destino receives the package and m_leitura is where lePacote unpacks it, so both
        // temporary folders must exist.
        ASSERT_TRUE(m_destino.isValid() && m_leitura.isValid());
        m_db = m_pasta.abre(QStringLiteral("apoio"));
        QString erro;
        ASSERT_TRUE(insereQuestionarioLimpo(m_db, kRaiz, QStringLiteral("81"), &erro)) << qPrintable(erro);
        // Another company with rows in every table: none of them may reach the package.
        ASSERT_TRUE(insereQuestionarioLimpo(m_db, kOutra, QStringLiteral("61"), &erro)) << qPrintable(erro);
        // kOutra also gets a unit and justification rows, so each table the package copies has a
        // foreign row that must stay out.
        sql(QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, sglufulalt) "
                           "values ('2023', :e, '0002', '42', 'MG')"),
            { { "e", kOutra } });
        sql(QStringLiteral(
                "insert into infjust (anopesq, empresa, coderro, justerro) values ('2023', :e, '024', 'x')"),
            { { "e", kOutra } });
        sql(QStringLiteral("insert into infjustul (anopesq, empresa, coderro, ulalt, justerro) "
                           "values ('2023', :e, '150', '0002', 'x')"),
            { { "e", kOutra } });
        // This file is already in the destination. Later checks expect it untouched beside the
        // package, and on a removable root it triggers the question about a disk holding files.
        QFile outro(QDir(m_destino.path()).filePath(QStringLiteral("outro.txt")));
        ASSERT_TRUE(outro.open(QIODevice::WriteOnly) && outro.write("já estava aqui") > 0);
        outro.close();

        // The data module is created first because EntregaVexCom is built from it; creation
        // failure stops the test with the module's own error text.
        m_dm = std::make_unique<TdmForm>(m_principal, m_ui);
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
        m_pesquisa = std::make_unique<EntregaVexCom>(*m_dm);
        // The default destination is a non-removable root, so no removable-disk question is asked
        // unless a test replaces the unit query.
        defineUnidade(unidadeFixa(false, QStringLiteral("/")));
    }
    void TearDown() override
    {
        m_gravacao.reset();
        m_pesquisa.reset();
        ModuloTeste::TearDown();
    }

    void defineUnidade(ConsultaUnidade u)
    {
        // The unit query is fixed when the recording object is built, so changing it means
        // building a new object and dropping the previous one.
        m_gravacao = std::make_unique<GravacaoQuestionario>(*m_pesquisa, m_ui, std::move(u));
    }
    // The window opens, "Próxima" on raiz, "Gravar" with the stored receipt
    // into the destination folder.
    ResultadoGravacao grava(const QString& raiz = kRaiz)
    {
        // The folder answer is queued before inicia asks for it. If seleciona refuses the company
        // the result is empty; otherwise the recording uses the receipt that seleciona prepared.
        m_ui.respondePasta(m_destino.path());
        m_gravacao->inicia();
        if (!m_gravacao->seleciona(raiz))
            return {};
        return m_gravacao->grava(m_gravacao->recibo());
    }
    QString pacote() const { return QDir(m_destino.path()).filePath(kPacote); }
    // What is left in the db folder besides the store and its reference files.
    QStringList restosPreparacao() const
    {
        // Leftovers are matched by name: files or folders starting with G or g, or containing
        // '.gravando-'.
        return QDir(m_pasta.pastaBanco())
            .entryList({ QStringLiteral("G*"), QStringLiteral("g*"), QStringLiteral("*.gravando-*") },
                QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QString campo(const QString& coluna, const QString& raiz = kRaiz)
    {
        // Reads one infcadc column of a company as text, turning NULL into '' so unset flags
        // compare equal to an empty string.
        return valor(
            QStringLiteral("select coalesce(%1, '') from infcadc where empresa = '%2'").arg(coluna, raiz));
    }

    QTemporaryDir m_destino;
    QTemporaryDir m_leitura;
    std::unique_ptr<EntregaVexCom> m_pesquisa;
    std::unique_ptr<GravacaoQuestionario> m_gravacao;
};

} // namespace

// nomePacote joins state, survey, year and the fourteen-digit CNPJ; for example SP, VEXXX, 2023
// and 11222333000181 give SPVEXXX2300-11222333000181. Each invalid case below throws VexErro: an
// empty, unknown, path-like or lower-case state, a two-digit year, a CNPJ one digit short, or one
// holding a separator.
TEST(NomePacote, EstadoDaTabelaEDigitosApenas)
{
    EXPECT_EQ(
        nomePacote("SP", "VEXXX", "2023", "11222333000181"), QStringLiteral("SPVEXXX2300-11222333000181"));
    struct Caso {
        const char *uf, *ano, *cnpj;
    };
    const Caso invalidos[] = {
        { "", "2023", "11222333000181" },
        { "XX", "2023", "11222333000181" },
        { "../", "2023", "11222333000181" },
        { "sp", "2023", "11222333000181" },
        { "SP", "23", "11222333000181" },
        { "SP", "2023", "1122233300018" },
        { "SP", "2023", "11222333/00018" },
    };
    for (const Caso& c : invalidos)
        EXPECT_THROW(nomePacote(c.uf, "VEXXX", c.ano, c.cnpj), VexErro)
            << c.uf << ' ' << c.ano << ' ' << c.cnpj;
}

// caminhoPacote appends .pck and leaves exactly one separator between folder and name, whether the
// folder is the root, ends in a slash or has doubled slashes.
TEST(CaminhoPacote, UmSeparadorEntrePastaENome)
{
    const struct {
        const char *caso, *pasta, *esperado;
    } casos[] = {
        { "raiz", "/", "/SPVEXXX2300-1.pck" },
        { "raiz de disco removível", "/media/pen", "/media/pen/SPVEXXX2300-1.pck" },
        { "raiz removível com barra", "/media/pen/", "/media/pen/SPVEXXX2300-1.pck" },
        { "subpasta de disco removível", "/media/pen/envio", "/media/pen/envio/SPVEXXX2300-1.pck" },
        { "separador no fim", "/home/u/envio/", "/home/u/envio/SPVEXXX2300-1.pck" },
        { "separadores dobrados", "/home//u///envio//", "/home/u/envio/SPVEXXX2300-1.pck" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(caminhoPacote(c.pasta, "SPVEXXX2300-1"), QString::fromUtf8(c.esperado)) << c.caso;
}

// linhaHeader writes KEY=value with each control or line-separator character replaced by one
// space, so a value cannot start a new header line. '\r\n' becomes two spaces, while tab, 0x01,
// U+2028 and U+0085 become one space each.
TEST(LinhaHeader, ValorSemCaracteresDeControle)
{
    EXPECT_EQ(
        linhaHeader("RAZAO001", "ALFA\r\nPESQ=PRDXX\tX\x01"), QStringLiteral("RAZAO001=ALFA  PESQ=PRDXX X "));
    EXPECT_EQ(
        linhaHeader("RAZAO001", QString(QChar(0x2028)) + "B" + QChar(0x85)), QStringLiteral("RAZAO001= B "));
    EXPECT_EQ(linhaHeader("UF", "SP"), QStringLiteral("UF=SP"));
}

// campoReciboVazio names the first empty required receipt field in the system's order. The empty
// values in the initializer belong to fields that are not required, since the check still answers
// Nenhum.
TEST(CamposRecibo, ObrigatoriosNaOrdemDoSistema)
{
    ReciboEntrega r { "MARIA", "11", "33334444", "", "", "CENTRO", "SP", "São Paulo", "CENTRO", "RJ", "Rio" };
    EXPECT_EQ(campoReciboVazio(r), CampoRecibo::Nenhum);
    const std::pair<QString ReciboEntrega::*, QString> ordem[] = {
        { &ReciboEntrega::nresp, "Nome do Responsável sem preenchimento" },
        { &ReciboEntrega::dddresp, "ddd do responsável sem preenchimento" },
        { &ReciboEntrega::telresp, "Telefone do responsável sem preenchimento" },
        { &ReciboEntrega::bairroEmp, "Bairro da Empresa sem preenchimento" },
        { &ReciboEntrega::bairroUc, "Bairro da Unidade de Coleta sem preenchimento" },
        { &ReciboEntrega::ufEmp, "Sigla da UF da Empresa sem preenchimento" },
        { &ReciboEntrega::munEmp, "Nome do município da Empresa sem preenchimento" },
        { &ReciboEntrega::ufUc, "Sigla da UF da UC sem preenchimento" },
        { &ReciboEntrega::munUc, "Nome do município da UC sem preenchimento" },
    };
    // Blanks count as empty; emptying the fields from the last one up, each
    // time the earliest empty one is named.
    for (int i = int(std::size(ordem)) - 1; i >= 0; --i) {
        // Blanking from the last field upwards makes the field just blanked the earliest empty one
        // each time, so it is the one named; two spaces count as empty.
        r.*(ordem[i].first) = QStringLiteral("  ");
        EXPECT_EQ(textoCampoRecibo(campoReciboVazio(r)), ordem[i].second);
    }
}

TEST_F(Gravacao, EmpresaLimpaViraUmPacoteQueOutroLeitorConfere)
{
    // A clean company records on the first try with one success message and no receipt printing.
    // The size in KB is bytes / 1024 + 1, so a 2048-byte package reports 3.
    const ResultadoGravacao r = grava();
    ASSERT_TRUE(r.gravado) << qPrintable(m_ui.mensagens().join('\n'));
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Aviso!|Questionário 11222333, gravado com sucesso!" });
    EXPECT_EQ(r.pacote.caminho, pacote());
    EXPECT_EQ(r.pacote.tamanhoKb, QFileInfo(pacote()).size() / 1024 + 1);
    EXPECT_EQ(r.textoPacote(),
        QStringLiteral("Atenção!! Pacote gerado: %1 (%2 KB)").arg(pacote()).arg(r.pacote.tamanhoKb));
    EXPECT_FALSE(r.imprimirRecibo);

    // The package is read without the program's packer, so trailer, entries and header are checked
    // as an outside reader would.
    const PacoteLido p = lePacote(pacote(), m_leitura.path());
    EXPECT_TRUE(p.trailerOk);
    QStringList entradas;
    // Six table files with .dat, .idx and .json each, in this stored order, followed by the header
    // entry last.
    for (const char* t : { "GInfCadc", "GInfEmpc", "GInfRegc", "GInfJust", "GInfJustul", "GInfulc" })
        for (const char* ext : { ".dat", ".idx", ".json" })
            entradas << QString::fromLatin1(t) + QString::fromLatin1(ext);
    entradas << "_HDRFL__";
    EXPECT_EQ(p.entradas, entradas);
    // The header holds the company's place names and codes and its single-unit flag; TOTALDEULS=0
    // because kRaiz has no units.
    EXPECT_EQ(p.header,
        QStringList(
            { "PESQ=VEXXX", "TIPO=C", "UF=RJ", "ANO=23", "VER=1.02", "MODULO=INF", "COUNT=1", "MES001=00",
                "CNPJ001=11222333000181", "RAZAO001=INDUSTRIA DE TESTE LTDA", "UCMUNIC001=Rio de Janeiro",
                "UCBAIRRO001=CENTRO", "SEMUNIC001=São Paulo", "SEBAIRRO001=BELA VISTA", "CODUFUC001=33",
                "CODMUNUC001=04557", "CODUFEMP001=35", "CODMUNEMP001=50308", "DISTREMP001=Bela Vista",
                "CODDISTREMP001=", "DISTRUC001=", "CODDISTRUC001=", "ULUNICA=T", "TOTALDEULS=0" }));

    // Every table file holds only this company's rows.
    const QDir c(p.pasta);
    // Tables with an empty expected list hold no rows at all, although kOutra has rows in them in
    // the store.
    const struct {
        const char *arquivo, *tabela, *empresas;
    } tabelas[] = {
        { "GInfCadc.dat", "GINFCADC", "11222333" },
        { "GInfEmpc.dat", "GINFEMPC", "11222333" },
        { "GInfRegc.dat", "GINFREGC", "11222333" },
        { "GInfJust.dat", "GINFJUST", "" },
        { "GInfJustul.dat", "GINFJUSTUL", "" },
        { "GInfulc.dat", "GINFULC", "" },
    };
    for (const auto& t : tabelas) {
        EXPECT_EQ(
            consultaSqlite(c.filePath(t.arquivo),
                QStringLiteral("select coalesce(group_concat(distinct empresa), '') from %1").arg(t.tabela)),
            QString::fromLatin1(t.empresas))
            << t.arquivo;
        // Each table file must also pass SQLite's integrity check on its own.
        EXPECT_EQ(consultaSqlite(c.filePath(t.arquivo), "pragma integrity_check"), "ok") << t.arquivo;
    }

    // The JSON texts parse and carry the same rows.
    const auto json = [&](const char* nome) {
        // The JSON files are stored in Windows-1252, so they are decoded before parsing; 'São
        // Paulo' comes through only if that encoding is honoured.
        const QByteArray texto
            = cp1252::decodifica(conteudo(c.filePath(QString::fromLatin1(nome) + ".json"))).toUtf8();
        QJsonParseError erro;
        const QJsonDocument d = QJsonDocument::fromJson(texto, &erro);
        EXPECT_EQ(erro.error, QJsonParseError::NoError) << nome << ": " << texto.constData();
        return d.object().value(QString::fromLatin1(nome)).toArray();
    };
    const QJsonArray cad = json("GInfCadc");
    ASSERT_EQ(cad.size(), 1);
    EXPECT_EQ(cad.at(0).toObject().value("EMPRESA").toString(), kRaiz);
    EXPECT_EQ(cad.at(0).toObject().value("NMUNEMPREC").toString(), QStringLiteral("São Paulo"));
    const QJsonArray ul = json("GInfulc");
    ASSERT_EQ(ul.size(), 1);
    // GInfulc's JSON carries a single empty object although its table file has no rows.
    EXPECT_TRUE(ul.at(0).toObject().isEmpty());

    // The store: the receipt with its codes, the package recorded.
    EXPECT_EQ(campo("CODUFEMPREC") + campo("CODMUNEMPREC") + campo("CODUFUCREC") + campo("CODMUNUCREC"),
        QStringLiteral("3550308"
                       "3304557"));
    // After recording, the store marks GRAVAQST as 1, while RETIFICA stays unset on a first
    // recording.
    EXPECT_EQ(campo("GRAVAQST"), "1");
    EXPECT_EQ(campo("RETIFICA"), "");
    // The destination holds only the unrelated file and the package, and the db folder keeps no
    // preparation leftovers.
    EXPECT_EQ(QDir(m_destino.path()).entryList(QDir::Files), QStringList({ "outro.txt", kPacote }));
    EXPECT_EQ(restosPreparacao(), QStringList());
}

TEST_F(Gravacao, RecusasComOsTextosDoSistema)
{
    // Each case breaks one rule and expects its own refusal text: errors left by the verification,
    // MARCAERRO 'E', or a survey year other than 2023.
    const struct {
        const char* caso;
        const char* mudanca;
        QString mensagem;
    } casos[] = {
        { "a verificação deixa erros", "update infcadc set dddresp = '1' where empresa = '11222333'",
            "Aviso!|Existem pendências para o Cnpj selecionado: 11222333.\rNão foi possível efetuar a "
            "gravação!!" },
        { "MARCAERRO E", "update infcadc set marcaerro = 'E' where empresa = '11222333'",
            "Aviso!|Há pendências para o Cnpj selecionado: 11222333.\rNão será possível efetuar a "
            "Gravação." },
        { "ano de outra pesquisa", "update infcadc set anopesq = '2022' where empresa = '11222333'",
            "Aviso!|Não será possível gravar questionário do CNPJ: 11222333.\rAno da Pesquisa inválido. "
            "Ano=2022" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Every case first restores the passing values, so only its own change is in force.
        sql(QStringLiteral("update infcadc set dddresp = '11', marcaerro = null, anopesq = '2023'"));
        sql(QString::fromUtf8(c.mudanca));
        m_ui.limpa();
        const ResultadoGravacao r = grava();
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(m_ui.mensagens(), QStringList { c.mensagem });
        EXPECT_FALSE(QFileInfo::exists(pacote()));
        // A refusal writes no package, leaves GRAVAQST unset and leaves no preparation files
        // behind.
        EXPECT_EQ(campo("GRAVAQST"), "");
        EXPECT_EQ(restosPreparacao(), QStringList());
    }
}

TEST_F(Gravacao, SegundaGravacaoPerguntaRetificacaoESobrescrita)
{
    // The first recording sets GRAVAQST, so the next one asks whether it is a rectification.
    ASSERT_TRUE(grava().gravado);
    const QByteArray primeiro = conteudo(pacote());

    // No to the overwrite: the first package stays byte for byte.
    m_ui.limpa();
    // Answers are consumed in the order the questions come: yes to rectification, then no to
    // overwrite.
    m_ui.respondeBotao(BotaoSim); // rectification
    m_ui.respondeBotao(BotaoNao); // overwrite
    EXPECT_FALSE(grava().gravado);
    const QString sobrescrever
        = QStringLiteral("Confirmação!|Já existe um arquivo gravado com o nome: %1\rDeseja sobrescrever?")
              .arg(pacote());
    EXPECT_EQ(m_ui.mensagens(),
        QStringList({ "Confirmação!|Questionário já gravado. É uma retificação? ", sobrescrever,
            "Erro!|Não foi possível efetuar a gravação do questionário do CNPJ 11222333" }));
    // Refusing the overwrite keeps the first package byte for byte, yet the yes to rectification
    // is already stored as RETIFICA 1.
    EXPECT_EQ(conteudo(pacote()), primeiro);
    EXPECT_EQ(campo("RETIFICA"), "1");

    // The question is asked only while RETIFICA is 0.
    sql(QStringLiteral("update infcadc set retifica = 0"));
    m_ui.limpa();
    m_ui.respondeBotao(BotaoSim);
    m_ui.respondeBotao(BotaoSim);
    // With RETIFICA back at 0 the question comes again, and yes to both writes a new package whose
    // GInfCadc row carries retifica and gravaqst as 1.
    ASSERT_TRUE(grava().gravado);
    EXPECT_EQ(m_ui.mensagens().mid(0, 2),
        QStringList({ "Confirmação!|Questionário já gravado. É uma retificação? ", sobrescrever }));
    EXPECT_NE(conteudo(pacote()), primeiro);
    const PacoteLido p = lePacote(pacote(), m_leitura.path());
    EXPECT_TRUE(p.trailerOk);
    EXPECT_EQ(
        consultaSqlite(QDir(p.pasta).filePath("GInfCadc.dat"), "select retifica, gravaqst from GINFCADC"),
        "1|1");
    // Overwriting replaces the file, so the destination still holds one package beside the
    // unrelated file.
    EXPECT_EQ(QDir(m_destino.path()).entryList(QDir::Files), QStringList({ "outro.txt", kPacote }));
}

TEST_F(Gravacao, ProximaTiraUnidadesDeEmpresaDeUnidadeUnica)
{
    // kRaiz gets a unit and a unit justification, so the effect of seleciona on them can be
    // counted.
    sql(QStringLiteral(
            "insert into inful (anopesq, empresa, ulalt, dvulalt) values ('2023', :e, '0002', '00')"),
        { { "e", kRaiz } });
    sql(QStringLiteral("insert into infjustul (anopesq, empresa, coderro, ulalt, justerro) "
                       "values ('2023', :e, '150', '0002', 'x')"),
        { { "e", kRaiz } });
    // Counts one company's units and unit justifications as 'units/justifications'.
    const QString contagem
        = QStringLiteral("select (select count(*) from inful where empresa = '%1') || '/' || "
                         "(select count(*) from infjustul where empresa = '%1')");

    // A several-unit company keeps them.
    sql(QStringLiteral("update infempc set v0098 = 'F' where empresa = :e"), { { "e", kRaiz } });
    // With V0098 'F' the company has several units, and seleciona keeps its rows: 1/1.
    ASSERT_TRUE(m_gravacao->seleciona(kRaiz));
    EXPECT_EQ(valor(contagem.arg(kRaiz)), "1/1");

    // A lower-case 't' still marks a single-unit company. seleciona deletes its units and their
    // justifications, leaves kOutra's alone, and shows no message.
    sql(QStringLiteral("update infempc set v0098 = 't' where empresa = :e"), { { "e", kRaiz } });
    ASSERT_TRUE(m_gravacao->seleciona(kRaiz));
    EXPECT_EQ(valor(contagem.arg(kRaiz)), "0/0");
    EXPECT_EQ(valor(contagem.arg(kOutra)), "1/1");
    EXPECT_EQ(m_ui.mensagens(), QStringList());

    // The receipt starts from the register's address and is saved so.
    EXPECT_EQ(m_gravacao->recibo().bairroUc, "CENTRO");
    // The receipt starts from the register's address rather than from empty fields.
    EXPECT_EQ(m_gravacao->recibo().munEmp, QStringLiteral("São Paulo"));
    // Those values are already written back to infcadc's receipt columns by seleciona.
    EXPECT_EQ(campo("SGLUFUCREC") + campo("NMUNUCREC") + campo("BAIRROEMPREC"), "RJRio de JaneiroBELA VISTA");
    // The selected CNPJ is the full fourteen digits, not the eight-digit root passed in.
    EXPECT_EQ(m_gravacao->cnpjSelecionado(), "11222333000181");
}

TEST_F(Gravacao, HeaderListaAsUnidadesDaEmpresa)
{
    // Keeps only the unit-related header lines for kRaiz in 2023.
    const auto unidades = [this] {
        QStringList r;
        for (const QString& l : linhasHeaderVexCom(m_db, kRaiz, "2023"))
            if (l.startsWith("TOTALDEULS=") || l.startsWith("CNPJUL"))
                r << l;
        return r;
    };
    EXPECT_EQ(unidades(), QStringList { "TOTALDEULS=0" });
    // Units inserted out of order are listed sorted by unit code and numbered from 001. Each line
    // holds root, state, unit and check digit separated by two spaces.
    for (const char* ul : { "0003", "0002", "0010" })
        sql(QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, sglufulalt) "
                           "values ('2023', :e, :u, '55', 'MG')"),
            { { "e", kRaiz }, { "u", QString::fromLatin1(ul) } });
    EXPECT_EQ(unidades(),
        QStringList({ "TOTALDEULS=3", "CNPJUL001=11222333  UF=MG  UL=0002  DV=55",
            "CNPJUL002=11222333  UF=MG  UL=0003  DV=55", "CNPJUL003=11222333  UF=MG  UL=0010  DV=55" }));
}

TEST_F(Gravacao, RazaoComQuebraDeLinhaDaUmaLinhaDeHeader)
{
    // A company name with CR LF and a fake PESQ line must stay one header line: the break becomes
    // two spaces, PESQ appears once, and the header keeps its 24 lines.
    sql(QStringLiteral("update infcadc set razao = :r where empresa = :e"),
        { { "r", QStringLiteral("INDUSTRIA\r\nPESQ=PRDXX") }, { "e", kRaiz } });
    ASSERT_TRUE(grava().gravado) << qPrintable(m_ui.mensagens().join('\n'));
    const PacoteLido p = lePacote(pacote(), m_leitura.path());
    EXPECT_TRUE(p.trailerOk);
    EXPECT_EQ(
        p.header.filter(QRegularExpression("^RAZAO001=")), QStringList { "RAZAO001=INDUSTRIA  PESQ=PRDXX" });
    EXPECT_EQ(p.header.filter(QRegularExpression("^PESQ=")), QStringList { "PESQ=VEXXX" });
    EXPECT_EQ(p.header.size(), 24);
}

TEST_F(Gravacao, DiscoRemovivelComArquivosPergunta)
{
    // The question asked when a removable destination root already holds files.
    const QString removivel
        = QStringLiteral("O disco de envio contem arquivos gravados. Deseja gravar assim mesmo? \r"
                         "Obs.: \"Caso haja espaço suficiente nesta mídia, o questionário será "
                         "gravado.\"");
    // The removable root is m_destino, which already holds outro.txt, so the question is asked.
    defineUnidade(unidadeFixa(true, m_destino.path()));
    // Without a yes to that question nothing is written, and the general failure message follows.
    EXPECT_FALSE(grava().gravado);
    EXPECT_EQ(m_ui.mensagens(),
        QStringList({ "Confirmação!|" + removivel,
            "Erro!|Não foi possível efetuar a gravação do questionário do CNPJ 11222333" }));
    EXPECT_FALSE(QFileInfo::exists(pacote()));
    EXPECT_EQ(restosPreparacao(), QStringList());

    // Three queued answers: write anyway, close the success box, and print the receipt, which sets
    // imprimirRecibo.
    m_ui.limpa();
    m_ui.respondeBotao(BotaoSim); // write anyway
    m_ui.respondeBotao(BotaoOk); // the success box
    m_ui.respondeBotao(BotaoSim); // print the receipt
    const ResultadoGravacao r = grava();
    ASSERT_TRUE(r.gravado);
    EXPECT_TRUE(r.pacote.removivel);
    EXPECT_TRUE(r.imprimirRecibo);
    EXPECT_EQ(m_ui.mensagens(),
        QStringList({ "Confirmação!|" + removivel, "Aviso!|Questionário 11222333, gravado com sucesso!",
            "Confirmação!|Deseja imprimir o recibo de devolução de disquete ?\r\rOBS.: Caso deseje imprimir "
            "o "
            "recibo em outra ocasião, use o Menu \"Arquivo/Imprimir\"" }));

    // An empty removable root asks nothing.
    QTemporaryDir vazia;
    // The root is now an empty folder, so no disk question is asked. The package still goes to
    // m_destino, where the earlier one makes the rectification and overwrite questions come,
    // answered no and yes.
    defineUnidade(unidadeFixa(true, vazia.path()));
    m_ui.limpa();
    m_ui.respondeBotao(BotaoNao); // rectification
    m_ui.respondeBotao(BotaoSim); // overwrite
    ASSERT_TRUE(grava().gravado);
    EXPECT_FALSE(m_ui.mensagens().join('\n').contains("O disco de envio"));
}

TEST_F(Gravacao, DestinoCanceladoOuInexistente)
{
    // With no folder answer queued, the destination choice counts as cancelled and only the
    // general failure is shown.
    m_gravacao->inicia();
    ASSERT_TRUE(m_gravacao->seleciona(kRaiz));
    EXPECT_FALSE(m_gravacao->grava(m_gravacao->recibo()).gravado);
    EXPECT_EQ(m_ui.mensagens(),
        QStringList { "Erro!|Não foi possível efetuar a gravação do questionário do CNPJ 11222333" });

    m_ui.limpa();
    // A folder that does not exist gets its own message before the general one, and no preparation
    // files remain.
    m_ui.respondePasta(QDir(m_destino.path()).filePath("nao-existe"));
    EXPECT_FALSE(m_gravacao->grava(m_gravacao->recibo()).gravado);
    EXPECT_EQ(m_ui.mensagens(),
        QStringList({ "Erro!|Unidade ou diretório não disponível.",
            "Erro!|Não foi possível efetuar a gravação do questionário do CNPJ 11222333" }));
    EXPECT_EQ(restosPreparacao(), QStringList());
}

TEST_F(Gravacao, EncerrarApagaAsTabelasDePreparacao)
{
    QStringList criados;
    // Preparation and backup files named in mixed case; encerra must delete all of them regardless
    // of case.
    for (const char* nome : { "GInfCadc.dat", "GINFCADC.IDX", "GInful.dat", "GInfJustUl.json",
             "BkpRstInfCadc.dat", "BkpRstT_CadUL.idx" }) {
        QFile f(QDir(m_pasta.pastaBanco()).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        criados << nome;
    }
    // encerra also clears the current CNPJ, while the store file itself stays.
    m_principal.DefineCnpjAtual(kRaiz);
    m_gravacao->encerra();
    for (const QString& n : criados)
        EXPECT_FALSE(QFileInfo::exists(QDir(m_pasta.pastaBanco()).filePath(n))) << qPrintable(n);
    EXPECT_EQ(m_principal.CnpjAtual(), QString());
    EXPECT_TRUE(QFileInfo::exists(m_pasta.arquivoBanco()));
}
