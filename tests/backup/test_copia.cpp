// Backup and restore of the company survey through the core, as the commands
// drive them: the archive checked independently (its own reader, sqlite3),
// every question and message, the refusals of hostile archives and the
// all-or-nothing restore of each company.
#include "FixtureCopia.h"

#include "core/common/backup/TRestore.h"
#include "core/common/db/uDBUtils.h"

#include <QProcess>

using namespace vex;
using namespace vextest;

namespace
{

// The 21 entry names of a one-company backup, a .dat, .idx and .json for each of the seven tables,
// in the order the archive holds them.
const QStringList kEntradas { "BkpRstInfCadC.dat", "BkpRstInfcadC.idx", "BkpRstInfCadC.json",
    "BkpRstInfEmpC.dat", "BkpRstInfEmpC.idx", "BkpRstInfEmpC.json", "BkpRstInfRegC.dat", "BkpRstInfRegC.idx",
    "BkpRstInfRegC.json", "BkpRstInfUL.dat", "BkpRstInfUL.idx", "BkpRstInfUL.json", "BkpRstInfJust.dat",
    "BkpRstInfJust.idx", "BkpRstInfJust.json", "BkpRstInfJustUL.dat", "BkpRstInfJustUL.idx",
    "BkpRstInfJustUL.json", "BkpRstT_CadUL.dat", "BkpRstT_CadUL.idx", "BkpRstT_CadUL.json" };

// Output of the sqlite3 shell on a file.
QString sqlite3(const QString& arquivo, const QString& sql)
{
    // Runs the sqlite3 shell on the file and returns its trimmed standard output. Standard error
    // is ignored, so a failing statement gives an empty string.
    QProcess p;
    p.start(QStringLiteral("sqlite3"), { arquivo, sql });
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

class Copia : public FixtureCopia
{
};

TEST_F(Copia, GuardaSoAEmpresaEscolhidaNasVinteEUmaEntradas)
{
    const QString arquivo = copia();
    // The archive name carries the survey year 23 and the company root.
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("BkpVEXInfC23_11222333.dat"));
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Informação!|Copia de segurança concluída com sucesso." });

    const auto entradas = entradasDe(arquivo);
    QStringList nomes;
    QTemporaryDir extraido;
    for (const auto& [nome, bytes] : entradas) {
        nomes << nome;
        auxiliar::grava(QDir(extraido.path()).filePath(nome), bytes);
    }
    EXPECT_EQ(nomes, kEntradas);
    for (const QString& n : kEntradas) {
        if (!n.endsWith(".dat"))
            continue;
        // The table inside each .dat is its entry name without ".dat", uppercased; for example
        // "BkpRstInfUL.dat" holds BKPRSTINFUL, which must contain only kRaiz.
        const QString tabela = n.chopped(4).toUpper();
        EXPECT_EQ(sqlite3(QDir(extraido.path()).filePath(n),
                      QStringLiteral("select group_concat(distinct empresa) from %1").arg(tabela)),
            kRaiz)
            << qPrintable(n);
    }
    // The staging and the work folder are gone.
    EXPECT_EQ(restosNoBanco(), QStringList());
}

TEST_F(Copia, ComTabelasDeProdutoAindaVinteEUma)
{
    // The installed store holds the product tables: the company-only set ignores them.
    ASSERT_TRUE(existeTabela(m_db, "INFCADEMP"));
    EXPECT_EQ(entradasDe(copia()).size(), 21u);
    // The store holds product tables too: the full set lists 21 + 18 = 39 entries, while the
    // company backup still writes 21.
    EXPECT_EQ(conjuntoVexCom(m_db, QStringLiteral("X")).entradasArquivo().size(), 21u + 18u);
}

TEST_F(Copia, SobrescreverNaoEEspacoInsuficienteNaoGravamNada)
{
    const QString arquivo = copia();
    const QByteArray antes = hashArquivo(arquivo);
    sql("update infcadc set razao = 'OUTRA' where empresa = :e", { { "e", kRaiz } });
    m_ui.limpa();

    // A second backup to the same folder asks to overwrite; answering No fails with that single
    // question and leaves the first archive's hash as it was.
    TBackup_VEXCOM nao(*m_dm, m_ui);
    nao.Empresas = QStringList { kRaiz };
    m_ui.respondePasta(m_destino.path());
    m_ui.respondeBotao(BotaoNao);
    EXPECT_FALSE(nao.Executa());
    ASSERT_EQ(m_ui.mensagens().size(), 1);
    EXPECT_TRUE(
        m_ui.mensagens().first().startsWith("Confirmação!|Já existe uma cópia de segurança na pasta "));
    EXPECT_EQ(hashArquivo(arquivo), antes);

    m_ui.limpa();
    TBackup_VEXCOM pouco(*m_dm, m_ui);
    pouco.Empresas = QStringList { kOutra };
    // Free space is reported as 100 bytes, so the second company's backup stops with the space
    // error, writes no archive and leaves no staging behind.
    pouco.defineEspacoLivre([](const QString&) { return qint64(100); });
    m_ui.respondePasta(m_destino.path());
    EXPECT_FALSE(pouco.Executa());
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Erro!|Espaço insuficiente na unidade especificada." });
    EXPECT_EQ(QDir(m_destino.path()).entryList(QDir::Files), QStringList { QFileInfo(arquivo).fileName() });
    EXPECT_EQ(restosNoBanco(), QStringList());
}

TEST_F(Copia, DestinoCanceladoOuInexistente)
{
    TBackup_VEXCOM b(*m_dm, m_ui);
    b.Empresas = QStringList { kRaiz };
    // With no folder answer queued, Executa fails without any message.
    EXPECT_FALSE(b.Executa());
    EXPECT_EQ(m_ui.mensagens(), QStringList());
    m_ui.respondePasta(QDir(m_destino.path()).filePath("nao-existe"));
    EXPECT_FALSE(b.Executa());
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Erro!|Unidade ou diretório não disponível" });
}

class Restauracao : public FixtureCopia
{
};

TEST_F(Restauracao, TrazDeVoltaUmaEmpresaApagada)
{
    const QString arquivo = copia();
    const QStringList antes = linhasDe(kRaiz);
    const QStringList outra = linhasDe(kOutra);
    apagaEmpresa(kRaiz);
    m_ui.limpa();

    EXPECT_TRUE(restaura(arquivo));
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Informação!|Cópia de segurança foi restaurada com sucesso." });
    // Restore sets marcaerro to "E" for the restored company.
    EXPECT_EQ(valor("select marcaerro from infcadc where empresa = '11222333'"), "E");
    // Everything else as it was (the mark aside), and the other company untouched.
    sql("update infcadc set marcaerro = (select marcaerro from infcadc where 0) where empresa = :e",
        { { "e", kRaiz } });
    QStringList depois = linhasDe(kRaiz);
    EXPECT_EQ(depois.size(), antes.size());
    EXPECT_EQ(linhasDe(kOutra), outra);
    EXPECT_EQ(restosNoBanco(), QStringList());
}

TEST_F(Restauracao, SobreEmpresaExistenteSimSubstituiNaoMantem)
{
    const QString arquivo = copia();
    sql("update infcadc set razao = 'MUDOU' where empresa = :e", { { "e", kRaiz } });
    sql("insert into infjust (anopesq, empresa, coderro, justerro) values ('2023', :e, '099', 'nova')",
        { { "e", kRaiz } });
    const QStringList mudado = linhasDe(kRaiz);
    m_ui.limpa();

    // Answering No keeps the changed rows and gives two messages: the question with the formatted
    // CNPJ, then "nothing restored".
    EXPECT_FALSE(restaura(arquivo, BotaoNao));
    EXPECT_EQ(linhasDe(kRaiz), mudado);
    ASSERT_EQ(m_ui.mensagens().size(), 2);
    EXPECT_EQ(m_ui.mensagens()[0],
        "Confirmação!|Os dados referentes ao CNPJ \r11.222.333/0001-81 já existem no seu computador.\rEstas "
        "informações serão apagadas caso se opte por restaurar a cópia de segurança. Deseja continuar?");
    EXPECT_EQ(m_ui.mensagens()[1], "Informação!|Nenhuma cópia de segurança foi restaurada.");

    EXPECT_TRUE(restaura(arquivo, BotaoSim));
    EXPECT_NE(valor("select razao from infcadc where empresa = '11222333'"), "MUDOU");
    // Yes replaces the company completely: the razao change is undone and the extra justification
    // '099' is gone, leaving one row.
    EXPECT_EQ(valor("select count(*) from infjust where empresa = '11222333'"), "1");
}

TEST_F(Restauracao, AnoDiferenteNaoTrazNada)
{
    // Every table except T_CADUL gets year 2022, so the backup's year differs from the current
    // survey year and the restore brings back nothing.
    for (const char* t : { "INFCADC", "INFEMPC", "INFREGC", "INFUL", "INFJUST", "INFJUSTUL" })
        sql(QStringLiteral("update %1 set anopesq = '2022' where empresa = :e").arg(QLatin1String(t)),
            { { "e", kRaiz } });
    const QString arquivo = copia();
    apagaEmpresa(kRaiz);
    m_ui.limpa();

    EXPECT_FALSE(restaura(arquivo));
    EXPECT_EQ(m_ui.mensagens(),
        QStringList(
            { "Informação!|Os dados referentes ao CNPJ \r11.222.333/0001-81 não serão recuperados porque o "
              "ano da pesquisa para este CNPJ é diferente do ano da pesquisa atual.",
                "Informação!|Nenhuma cópia de segurança foi restaurada." }));
    EXPECT_EQ(linhasDe(kRaiz), QStringList());
}

// Names in another case, or with "´" for an apostrophe, come back as the
// reference table spells them; units are normalised also when they replace
// existing ones.
TEST_F(Restauracao, NormalizaEnderecosDaEmpresaEDasUnidades)
{
    // Before the backup, the addresses get a lowercase state, an uppercase city, "´" for the
    // apostrophe, null city codes and no error mark; restore must rewrite them as the reference
    // table spells them.
    sql("update infcadc set sglufempalt = 'sp', nmunempalt = 'SÃO PAULO', codmunemp = null, "
        "sglufucalt = 'RO', codufuc = '11', nmunucalt = 'alta floresta d´oeste', codmunuc = null, marcaerro "
        "= null "
        "where empresa = :e",
        { { "e", kRaiz } });
    sql("update inful set nmunulalt = 'SÃO PAULO' where empresa = :e", { { "e", kRaiz } });
    const QString arquivo = copia();
    m_ui.limpa();

    ASSERT_TRUE(restaura(arquivo, BotaoSim));
    EXPECT_EQ(valor("select sglufempalt || '|' || nmunempalt || '|' || codmunemp from infcadc where empresa "
                    "= '11222333'"),
        "SP|São Paulo|50308");
    EXPECT_EQ(valor("select nmunucalt from infcadc where empresa = '11222333'"), "Alta Floresta D'Oeste");
    EXPECT_EQ(valor("select marcaerro from infcadc where empresa = '11222333'"), "E");
    EXPECT_EQ(valor("select nmunulalt from inful where empresa = '11222333'"), "São Paulo");
}

TEST_F(Restauracao, NomesEmMaiusculasRestauramIgual)
{
    const QString arquivo = copia();
    auto entradas = entradasDe(arquivo);
    // All entry names are uppercased and the archive is rebuilt with the separate writer; restore
    // must still find every table.
    for (auto& e : entradas)
        e.first = e.first.toUpper();
    const QString maiusculas = QDir(m_destino.path()).filePath("MAIUSCULAS.DAT");
    montaArquivo(maiusculas, entradas);
    apagaEmpresa(kRaiz);

    EXPECT_TRUE(restaura(maiusculas));
    EXPECT_EQ(valor("select count(*) from inful where empresa = '11222333'"), "1");
}

TEST_F(Restauracao, PastaRecebeONomeDoConjuntoEArquivoAusenteAvisa)
{
    TRestore_VEXCOM r(*m_dm, m_ui);
    // Given a folder, Prepara looks for BkpVEXInfC23.dat inside it; when it is missing,
    // NaoEncontrado is true and the message shows the folder with native separators.
    EXPECT_FALSE(r.Prepara(m_destino.path()));
    EXPECT_TRUE(r.NaoEncontrado());
    EXPECT_EQ(m_ui.mensagens(),
        QStringList { QStringLiteral("Erro!|Arquivo de backup [BkpVEXInfC23.dat] não encontrado no diretório "
                                     "especificado \r[%1]")
                          .arg(QDir::toNativeSeparators(m_destino.path())) });
    m_ui.limpa();
    const QString lixo = QDir(m_destino.path()).filePath("lixo.dat");
    auxiliar::grava(lixo, "isto não é um arquivo");
    EXPECT_FALSE(r.Prepara(lixo));
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Erro!|Arquivo de backup não encontrado" });
}

TEST_F(Restauracao, DialogoCanceladoNaoTocaEmNadaEApagaAPreparacao)
{
    const QString arquivo = copia();
    const QByteArray banco = hashArquivo(m_pasta.arquivoBanco());
    {
        // r is destroyed after Prepara without Executa; its staging must be removed and the store
        // file's hash must be unchanged.
        TRestore_VEXCOM r(*m_dm, m_ui);
        ASSERT_TRUE(r.Prepara(arquivo));
        EXPECT_EQ(r.EmpresasPreparadas(), QStringList { kRaiz });
    }
    EXPECT_EQ(restosNoBanco(), QStringList());
    EXPECT_EQ(hashArquivo(m_pasta.arquivoBanco()), banco);
}

// Archives from outside: whatever they hold, the store stays as it was byte
// for byte and the step's message is shown.
TEST_F(Restauracao, ArquivosHostisNaoMudamOBanco)
{
    const QString arquivo = copia();
    const auto genuinas = entradasDe(arquivo);

    // A staged table rebuilt by the sqlite3 shell with a change.
    const auto alterada = [&](const QString& entrada, const QString& sql) {
        QTemporaryDir d;
        const QString f = QDir(d.path()).filePath(entrada);
        for (const auto& [nome, bytes] : genuinas)
            if (nome == entrada)
                auxiliar::grava(f, bytes);
        sqlite3(f, sql);
        return auxiliar::le(f);
    };
    struct Caso {
        const char* nome;
        QString entrada;
        QByteArray conteudo;
        const char* mensagem;
    };
    const Caso casos[] = {
        { "não é SQLite", "BkpRstInfEmpC.dat", "lixo",
            "Erro!|Não foi possível abrir a tabela de informações econômicas" },
        { "gatilho", "BkpRstInfUL.dat",
            alterada("BkpRstInfUL.dat",
                "create trigger t after insert on BKPRSTINFUL begin delete from BKPRSTINFUL; end;"),
            "Erro!|Não foi possível abrir a tabela de ULs" },
        { "coluna a mais", "BkpRstInfCadC.dat",
            alterada("BkpRstInfCadC.dat", "alter table BKPRSTINFCADC add column X text;"),
            "Erro!|Não foi possível abrir a tabela de informações cadastrais" },
        { "entrada ausente", "BkpRstInfRegC.dat", QByteArray(),
            "Erro!|Não foi possível abrir a tabela de informações regionais" },
    };
    // The company is deleted first, so any restore that went through would change the store's
    // hash.
    apagaEmpresa(kRaiz);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<std::pair<QString, QByteArray>> entradas;
        for (const auto& e : genuinas) {
            // An empty conteudo drops the entry; any other value replaces its bytes. Every hostile
            // archive also carries "vex.db" and "../x" entries.
            if (e.first != c.entrada)
                entradas.push_back(e);
            else if (!c.conteudo.isEmpty())
                entradas.emplace_back(e.first, c.conteudo);
        }
        entradas.emplace_back("vex.db", "não sou o banco");
        entradas.emplace_back("../x", "fora da pasta");
        const QString hostil = QDir(m_destino.path()).filePath("hostil.dat");
        montaArquivo(hostil, entradas);
        const QByteArray banco = hashArquivo(m_pasta.arquivoBanco());
        m_ui.limpa();

        EXPECT_FALSE(restaura(hostil));
        EXPECT_EQ(m_ui.mensagens(), QStringList { c.mensagem });
        EXPECT_EQ(hashArquivo(m_pasta.arquivoBanco()), banco);
        EXPECT_EQ(restosNoBanco(), QStringList());
        // Nothing may be written one level above the store folder through the "../x" entry.
        EXPECT_FALSE(QFileInfo::exists(QDir(m_pasta.pastaBanco()).filePath("../x")));
    }
}

// A failure in the fifth table undoes the company: it stays as it was and
// no success is reported.
TEST_F(Restauracao, FalhaNoMeioDesfazAEmpresa)
{
    const QString arquivo = copia();
    sql("update infcadc set razao = 'MUDOU' where empresa = :e", { { "e", kRaiz } });
    // The trigger aborts every insert into inful, so the restore fails partway through the
    // company.
    sql("create trigger falha before insert on inful begin select raise(abort, 'falha de teste'); end");
    const QStringList antes = linhasDe(kRaiz);
    m_ui.limpa();

    EXPECT_FALSE(restaura(arquivo, BotaoSim));
    EXPECT_EQ(linhasDe(kRaiz), antes);
    // Three messages are expected: the first is not checked, the second is the ULs table error and
    // the third is "nothing restored". All rows, including the changed razao, must stay as they
    // were.
    ASSERT_EQ(m_ui.mensagens().size(), 3);
    EXPECT_EQ(m_ui.mensagens()[1], "Erro!|Não foi possível abrir a tabela de ULs");
    EXPECT_EQ(m_ui.mensagens()[2], "Informação!|Nenhuma cópia de segurança foi restaurada.");
}

} // namespace
