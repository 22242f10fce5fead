// The engine: catalogue operations, the reporters' captions and kinds, the
// list order, progress sizing, the reference look-ups in both modes and the
// end of a run when a reference table cannot be read.
#include "QuestionarioTeste.h"

#include "core/common/base/VexErro.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/company/critica/CatalogoCadastral.h"
#include "core/company/critica/TCriticaVEXComINF.h"

#include <QSqlQuery>

using namespace vextest;

namespace
{

// A check class with a fixed catalogue, for the base-class operations.
class CriticaMinima : public vex::TCustomCritica
{
public:
    // The constructor loads its own catalogue. Virtual calls made here reach these overrides, so
    // codes 1, 2 and 3 are present in that order.
    explicit CriticaMinima(vex::IInteracao& ui, quint8 modo = 0)
        : TCustomCritica(modo, ui)
    {
        CarregaErros();
        CarregaErrosComp();
    }

protected:
    void CarregaErros() override
    {
        AdicionaErro(1, "um", "ajuda um", 0);
        // The last argument 1 makes code 2 the only per-unit code, which is why QtdErrosUL starts
        // at 1.
        AdicionaErro(2, "dois", "", 1);
    }
    void CarregaErrosComp() override { AdicionaErro(3, "três", "", 0); }
};

// Appends each catalogue code in catalogue order and returns the list's size.
int codigos(const vex::TCustomCritica& c, QList<int>* lista)
{
    for (const vex::RErro& e : c.Erros())
        *lista << e.Codigo;
    return int(lista->size());
}

} // namespace

TEST(Catalogo, AddRemoveAndLookUp)
{
    vex::InteracaoGravada ui;
    CriticaMinima c(ui);
    // Counts cover both loaders: three codes in all, one of them per unit.
    EXPECT_EQ(c.QtdErros(), 3);
    EXPECT_EQ(c.QtdErrosUL(), 1);
    // IndiceErro is the position in the catalogue and -1 when the code is absent; titles and help
    // for an absent code come back empty.
    EXPECT_EQ(c.IndiceErro(3), 2);
    EXPECT_EQ(c.IndiceErro(9), -1);
    EXPECT_FALSE(c.ExisteErro(9));
    EXPECT_EQ(c.TituloErro(9), QString());
    EXPECT_EQ(c.AjudaErro(9), QString());

    // Adding a code again keeps only the last definition, moved to the end.
    c.AdicionaErro(1, "um de novo", "", 1);
    QList<int> ordem;
    codigos(c, &ordem);
    EXPECT_EQ(ordem, (QList<int> { 2, 3, 1 }));
    EXPECT_EQ(c.TituloErro(1), QStringLiteral("um de novo"));
    EXPECT_EQ(c.QtdErrosUL(), 2);

    // Removing an absent code changes nothing. Removing 2 shifts positions: 3 goes to 0 and 1 goes
    // to 1.
    c.RemoveErro(2);
    c.RemoveErro(42);
    EXPECT_EQ(c.IndiceErro(3), 0);
    EXPECT_EQ(c.IndiceErro(1), 1);
    EXPECT_FALSE(c.ExisteErro(2));
}

TEST(Catalogo, CadastralTitlesAndHelpTexts)
{
    vextest::PrincipalFalso principal;
    // The survey year from the program is written into the texts of codes 13 and 14.
    principal.DefineAnoPesq(QStringLiteral("2023"));
    vex::InteracaoGravada ui;
    vex::TCriticaVEXComINF c(0, ui, principal);
    // The expected title of every cadastral code, including both loaders' parts.
    const QMap<int, QString> titulos = {
        { 1, "Dados cadastrais da Sede da Empresa são de preeenchimento obrigatório" },
        { 2, "Sede da Empresa - Campo \"DDD\" não é válido para a UF informada" },
        { 3, "Sede da Empresa - Campo \"CEP\" não é válido para a UF informada" },
        { 7, "Sede da Empresa - Campo \"Nome do Informante\" " },
        { 8, "Sede da Empresa - Endereço virtual da empresa não informado, registre N/T caso não tenha" },
        { 9, "Dados cadastrais da unidade de coleta é de preenchimento obrigatório" },
        { 10, "Unidade de Coleta - Campo \"DDD\" não é válido para a UF informada." },
        { 11, "Dados Cadastrais Complementares - Campo \"Situação Cadastral\" requerido" },
        { 12, "Dados Cadastrais Complementares - Campo \"Mês da Data da Ocorrência\" " },
        { 13, "Dados Cadastrais Complementares - Empresa paralisada / extinta com ano anterior a 2023" },
        { 14, "Dados Cadastrais Complementares - Empresa com Campo \"Ano da Ocorrência\" maior que 2023" },
        { 15, "Mudança Estrutural sem data." },
        { 16,
            "Dados Cadastrais Complementares - Empresa em operação sem mudança estrutural com data. "
            "Corrija" },
        { 17,
            "Dados Cadastrais Complementares - Campo \"Mudança Estrutural com código 06 ou Outras Mudanças "
            "com "
            "código 01, 02 ou 03\"" },
        { 18, "Dados Cadastrais Complementares - Campo \"CNPJ de Ligação\" " },
        { 19, "Dados Cadastrais Complementares - Campo \"CNPJ de ligação\" da empresa duplicado. Corrija" },
        { 20, "Preenchimento obrigatório do Código CNAE de Empresa Nova." },
        { 21, "Sede da Empresa - Razão Social da Empresa requerida. Corrija" },
        { 22, "Sede da Empresa - Distrito  do Município" },
        { 23, "Unidade de Coleta - Distrito  do Município" },
        { 24, "Sede da Empresa - CEP do Endereço inexistente na tabela de CEP" },
        { 25, "Unidade de Coleta - CEP do Endereço inexistente na tabela de CEP" },
        { 26, "Sede da Empresa - CEP do Endereço divergente com o Nome do Município" },
        { 27, "Unidade de Coleta - CEP do Endereço divergente com o Nome do Município" },
        { 28, "Sede da Empresa - E-mail do responsável  inválido" },
        { 184, "Sede da Empresa - Campo \"DDD\" não é válido para a UF informada" },
        { 185, "Unidade de Coleta - Campo \"DDD\" não é válido para a UF informada." },
    };
    // The base and complementary cadastral catalogues together have exactly the mapped codes, and
    // none is per unit.
    const vex::TArrRecErro cadastrais = vex::CatalogoCadastral("2023") + vex::CatalogoCadastralComp();
    EXPECT_EQ(cadastrais.size(), titulos.size());
    for (const vex::RErro& e : cadastrais)
        EXPECT_EQ(e.PorUL, 0) << e.Codigo;
    // Every cadastral code has the expected title and some help text.
    for (auto it = titulos.begin(); it != titulos.end(); ++it) {
        EXPECT_EQ(c.TituloErro(it.key()), it.value()) << it.key();
        EXPECT_FALSE(c.AjudaErro(it.key()).isEmpty()) << it.key();
    }
    EXPECT_EQ(c.AjudaErro(1),
        QStringLiteral(
            "Ajuda : Os campos dos dados cadastrais da sede da empresa são de preenchimento "
            "obrigatório, exceto para complemento (campo 05).\nNota: Quando no endereço não existir "
            "referência ao número do logradouro, informar S/N no campo 04. Caso não tenha "
            "oficialmente nome do Bairro/distrito (campo 06), registre  o nome da localidade para "
            "facilitar a localização da empresa."));
    EXPECT_EQ(c.AjudaErro(13),
        QStringLiteral(
            "Dados Cadastrais Complementares (campo 02). Se sua empresa foi paralisada ou extinta em "
            "ano anterior a 2023, ano de referência da pesquisa, entre em contato com nossos técnicos "
            "para aplicação de uma FAC (Folha de Atualização Cadastral)."));
    EXPECT_EQ(c.AjudaErro(14),
        QStringLiteral("Dados Cadastrais Complementares (campo 02). A atual pesquisa refere-se "
                       "ao  ano de  2023. Modificações ocorridas em data posterior a 31/12/2023 "
                       "não devem constar deste questionário."));
    EXPECT_EQ(c.AjudaErro(17),
        QStringLiteral(
            "Quando marcar código 06 ou em 0403 ou códigos 01, 02 ou 03 em 0403A é fundamental fazer "
            "a justificativa no campo ‘Observações’. Essa justificativa deve ser clara e concisa. "
            "Isso ajuda o KORV a classificar e analisar melhor sua empresa"));
    EXPECT_EQ(c.AjudaErro(24),
        QStringLiteral(
            "O código do CEP da Sede da Empresa é inexistente na tabela de CEP utilizada pelo KORV.\n"
            "Caso a informação esteja correta, e o CEP informado constar na tabela dos Correios, "
            "clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja "
            "feita a justificativa."));
    // The year comes from the running program.
    principal.DefineAnoPesq(QStringLiteral("2031"));
    // A check built after the year changes reads the new year; titles are built at construction.
    vex::TCriticaVEXComINF outroAno(0, ui, principal);
    EXPECT_TRUE(outroAno.TituloErro(13).endsWith(QStringLiteral("anterior a 2031")));
}

TEST(Registrador, CaptionsKindsAndSuffixes)
{
    vex::ModeloListaErros lista;
    QStringList perguntas;
    // The callback receives the three-digit code and the condition and returns whether the error
    // may be listed. Here it hides 024, and it records every question asked.
    vex::RegistradorErros r(lista, [&](const QString& codigo, bool condicao) {
        perguntas << codigo + (condicao ? "+" : "-");
        return codigo != QStringLiteral("024"); // 024 has a stored justification
    });
    r.reinicia();
    // A plain report lists " 007: mensagem." only when its condition is true, and it never asks
    // the callback.
    r.RegistraErro(7, true, "mensagem", { "dbc03ANRESP" });
    r.RegistraErro(8, false, "não listada", {});
    r.RegistraConfirmavel(5, true, "confirmável", { "a", "b" });
    // The kind returns to ekCorrija after each report, so a confirmable report does not change the
    // kind of later ones.
    EXPECT_EQ(r.TipoAtual(), vex::ekCorrija); // reset after every report
    // Justifiable reports ask even when the condition is false (026-). 024 is hidden because the
    // callback answers false.
    r.RegistraJustificavel(24, true, "oculta", {});
    r.RegistraJustificavel(26, false, "sem condição", {});
    // The optional last argument replaces the title in the caption, giving " 184: da lista.
    // Corrija ou justifique.".
    r.RegistraJustificavel(184, true, "justificável", {}, "da lista");
    // A blank value is listed and a filled one is not. The flag decides whether " requerido"
    // follows the label; the label's trailing space makes the double space.
    r.RegistraRequerido(1, "  ", "Rótulo ", true, { "x" });
    r.RegistraRequerido(1, "  ", "Sem sufixo", false, { "x" });
    r.RegistraRequerido(1, "valor", "Preenchido", true, { "x" });
    // Only a zero value is listed, with the "diferente de ZERO" suffix.
    r.RegistraNaoZero(1, "Número ", {}, { "n" }, 0);
    r.RegistraNaoZero(1, "Número ", {}, { "n" }, 3);
    // In these calls an empty value is not listed, while values shorter or longer than the size
    // are, captioned with the given text alone.
    r.RegistraTamanho(3, "", 8, {}, {}, "vazio nunca", 8);
    r.RegistraTamanho(3, " 123 ", 4, {}, {}, "curto", 0);
    r.RegistraTamanho(3, "123456789", 8, {}, {}, "longo", 8);
    r.RegistraTamanho(3, "12345678", 8, {}, {}, "certo", 8);

    // The registrar lists in report order; sorting happens later, in the check.
    EXPECT_EQ(lista.legendas(),
        (QStringList {
            " 007: mensagem.",
            " 005: confirmável. Corrija ou Confirme.",
            " 184: da lista. Corrija ou justifique.",
            " 001: Rótulo  requerido.",
            " 001: Sem sufixo.",
            " 001: Número  inválido. Campo deve ser diferente de ZERO.",
            " 003: curto.",
            " 003: longo.",
        }));
    EXPECT_EQ(perguntas, (QStringList { "005+", "024+", "026-", "184+" }));
    EXPECT_EQ(lista.entrada(1).tipo, vex::ekConfirme);
    EXPECT_EQ(lista.entrada(2).tipo, vex::ekJustifique);
    EXPECT_EQ(lista.entrada(3).tipo, vex::ekCorrija);
    EXPECT_EQ(lista.campos(1), (QStringList { "a", "b" }));
    EXPECT_EQ(lista.entrada(2).codigo, 184);
    // ContadorLista counts listed entries only: 8 of the 14 reports.
    EXPECT_EQ(r.ContadorLista(), 8);
    EXPECT_EQ(vex::FormataCodigo(7), QStringLiteral("007"));
}

class Motor : public QuestionarioTeste
{
};

// Clearing fields and giving DDD 21 raises codes 1, 184, 7 and 9 (twice) in that report order,
// each with a tag equal to its report position.
TEST_F(Motor, TheListEndsSortedByCaptionAndKeepsEachRowsTargets)
{
    // Reported in group order: 1 (head office), 184, 7, then 9 (collection unit).
    define({ { "NOMLOGEMPALT", "" }, { "DDDEMPALT", "21" }, { "NRESP", "" }, { "UCALT", "" },
        { "DVUCALT", "" } });
    const QStringList legendas = verifica();
    // The final list is sorted by caption: " 001" through " 184", and the two 009 entries by their
    // text ("DV" before "Sufixo").
    EXPECT_EQ(legendas,
        (QStringList {
            " 001: Sede da Empresa - Campo \"Nome do Logradouro\" requerido.",
            " 007: Sede da Empresa - Campo \"Nome do Informante\"  requerido.",
            " 009: Unidade de Coleta - Campo \"DV\"  requerido.",
            " 009: Unidade de Coleta - Campo \"Sufixo\"  requerido.",
            " 184: Sede da Empresa - Campo \"DDD\" não é válido para a UF informada. Corrija ou "
            "justifique.",
        }));
    // Tags are report positions: the focus targets follow their rows.
    EXPECT_EQ(m_lista.entrada(4).tag, 1);
    EXPECT_EQ(m_lista.campos(4), QStringList { "dbc03ADDDEMPALT" });
    EXPECT_EQ(m_lista.entrada(3).tag, 3);
    EXPECT_EQ(m_lista.campos(3), QStringList { "dbc03BUCALT" });
    EXPECT_EQ(m_lista.campos(2), QStringList { "dbc03BDVUCALT" });
    EXPECT_TRUE(m_pendencias->errosEncontrados());
    // The list title is the company name from the clean data.
    EXPECT_EQ(m_pendencias->tituloLista(), QStringLiteral("INDUSTRIA DE TESTE LTDA"));
}

TEST_F(Motor, ProgressIsSizedFromTheCatalogueAndShownOnlyWithUnits)
{
    // Without unit rows the run goes without a window.
    verifica();
    // With no unit rows, not a single progress record is made.
    for (const auto& r : m_ui.registros())
        EXPECT_NE(r.tipo, QStringLiteral("progresso"));

    class ComRegraPorUL : public vex::TCriticaVEXComINF
    {
    public:
        // Two per-unit codes, so the bar's maximum grows with the number of units.
        ComRegraPorUL(vex::IInteracao& ui, vex::IPrincipal& p)
            : TCriticaVEXComINF(0, ui, p)
        {
            AdicionaErro(120, "UL : %s", "", 1);
            AdicionaErro(121, "UL : %s", "", 1);
        }
    };
    m_fabrica
        = [](vex::IInteracao& ui, vex::IPrincipal& p) { return std::make_unique<ComRegraPorUL>(ui, p); };
    adicionaUL("0001");
    adicionaUL("0002");
    adicionaUL("0003");
    m_ui.limpa();
    verifica();
    const auto& regs = m_ui.registros();
    ASSERT_FALSE(regs.isEmpty());
    const ComRegraPorUL catalogo(m_ui, m_principal);
    // Company-level codes count once and per-unit codes once per unit: (QtdErros - QtdErrosUL) + 3
    // * QtdErrosUL for the three units.
    const int maximo = (catalogo.QtdErros() - catalogo.QtdErrosUL()) + 3 * catalogo.QtdErrosUL();
    EXPECT_EQ(regs.first().tipo, QStringLiteral("progresso"));
    EXPECT_EQ(regs.first().titulo, QStringLiteral("Processamento em andamento"));
    EXPECT_EQ(regs.first().numero, maximo);
    // A run with units starts with the progress window, titled and sized to the maximum, and ends
    // with its closing record.
    EXPECT_EQ(regs.last().tipo, QStringLiteral("fim"));
    // One step per company-level rule that ran, then the bar goes to its maximum.
    QList<int> posicoes;
    for (const auto& r : regs)
        if (r.tipo == QStringLiteral("passo"))
            posicoes << r.numero;
    ASSERT_FALSE(posicoes.isEmpty());
    // Steps start at 1, and the last one sets the bar to its maximum.
    EXPECT_EQ(posicoes.first(), 1);
    EXPECT_EQ(posicoes.last(), maximo);
    // Every rule takes its step (a unit rule one per unit) but chapter H,
    // whose 27 codes share the steps of its 5 regional groups.
    EXPECT_EQ(posicoes.at(posicoes.size() - 2), maximo - (27 - 5));
}

TEST_F(Motor, AnUnreadableReferenceTableEndsTheRunWithItsMessage)
{
    define({ { "NOMLOGEMPALT", "" } });
    // Removing v_cep makes the CEP look-up fail partway through the run.
    sql("drop table v_cep");
    verifica();
    // The failure shows one error message and ends the run.
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Erro!|Erro na Abertura da tabela de CEP" });
    // The rules before the look-up reported; the run counts as leaving errors.
    EXPECT_EQ(legendasDoCodigo(1),
        QStringList { " 001: Sede da Empresa - Campo \"Nome do Logradouro\" requerido." });
    EXPECT_EQ(legendasDoCodigo(28), QStringList());
    EXPECT_TRUE(m_pendencias->errosEncontrados());

    // Even with nothing listed before it, a failed run never counts as clean.
    define({});
    m_ui.limpa();
    EXPECT_EQ(verifica(), QStringList());
    // Even when the failure leaves the list empty, errosEncontrados stays true.
    EXPECT_TRUE(m_pendencias->errosEncontrados());
}

TEST_F(Motor, PostcodeAndCnaeLookUps)
{
    // A check built directly on the fixture's interaction and program, in mode 0, reading the test
    // data folder's tables.
    vex::TCriticaVEXComINF c(0, m_ui, m_principal);
    // "1" means the CEP is in a range of the given municipality, "2" in a range of another, and
    // "0" in no range or an empty CEP.
    EXPECT_EQ(c.ConsultaCep("01310100", "3550308"), QStringLiteral("1"));
    EXPECT_EQ(c.ConsultaCep("06000000", "3550308"), QStringLiteral("2"));
    EXPECT_EQ(c.ConsultaCep("17000000", "3550308"), QStringLiteral("0"));
    EXPECT_EQ(c.ConsultaCep("", "3550308"), QStringLiteral("0"));
    // Overlapping ranges: the one with the lowest start decides.
    sql("insert into v_cep (cepini, cepfin, munic) values ('01300000', '01399999', '9999999')");
    // A range added with a later start does not change the answer. One starting lower takes over
    // and, with another municipality, gives "2".
    EXPECT_EQ(c.ConsultaCep("01310100", "3550308"), QStringLiteral("1"));
    sql("insert into v_cep (cepini, cepfin, munic) values ('00900000', '01399999', '9999999')");
    EXPECT_EQ(c.ConsultaCep("01310100", "3550308"), QStringLiteral("2"));
    // A value is data, never SQL.
    EXPECT_EQ(c.ConsultaCep("0' or '1'='1", "3550308"), QStringLiteral("0"));

    // The answer is the CNAE followed by its check digit, e.g. "2539" with "0" gives "25390"; an
    // unknown CNAE gives an empty string.
    EXPECT_EQ(c.ConsultaCnae("2539"), QStringLiteral("25390"));
    EXPECT_EQ(c.ConsultaCnae("9999"), QString());
    sql("drop table cnae");
    // A failed CNAE open both throws ErroBanco and shows its message.
    EXPECT_THROW(c.ConsultaCnae("2539"), vex::ErroBanco);
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Erro!|Erro na Abertura da tabela CNAE" });
}

TEST(ModoServidor, LookUpsGoToTheNamedConnection)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // A SQLite connection named ZOLTA with databases attached as ZOLTA and kel, holding the
        // tables that mode 1 reads under those schema names.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ZOLTA"));
        db.setDatabaseName(dir.filePath("principal.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("attach database '%1' as ZOLTA").arg(dir.filePath("zolta.db"))));
        ASSERT_TRUE(q.exec(QStringLiteral("attach database '%1' as kel").arg(dir.filePath("kel.db"))));
        ASSERT_TRUE(q.exec("create table ZOLTA.v_cep (cepini text, cepfin text, munic text)"));
        ASSERT_TRUE(q.exec("insert into ZOLTA.v_cep values ('69900000', '69923999', '1200401')"));
        ASSERT_TRUE(q.exec("create table kel.v_infcnae2 (cnae text, dvcnae text)"));
        ASSERT_TRUE(q.exec("insert into kel.v_infcnae2 values ('1011', '2')"));

        vex::InteracaoGravada ui;
        CriticaMinima servidor(ui, 1);
        // Mode 1 queries the ZOLTA connection: the CEP in the range gives "1", and a CEP outside
        // every range gives "0".
        EXPECT_EQ(servidor.ConsultaCep("69900100", "1200401"), QStringLiteral("1"));
        EXPECT_EQ(servidor.ConsultaCep("01310100", "3550308"), QStringLiteral("0"));
        // The CNAE and its check digit come from kel.v_infcnae2: "1011" with "2" gives "10112".
        EXPECT_EQ(servidor.ConsultaCnae("1011"), QStringLiteral("10112"));

        // Another connection name, or a mode without queries, cannot look up.
        servidor.defineConexaoServidor(QStringLiteral("OUTRO"));
        EXPECT_THROW(servidor.ConsultaCep("69900100", "1200401"), vex::ErroBanco);
        // Mode 7 makes no query object, so its look-ups throw and report.
        CriticaMinima semModo(ui, 7);
        EXPECT_EQ(semModo.NovaConsulta(), nullptr);
        EXPECT_THROW(semModo.ConsultaCnae("1011"), vex::ErroBanco);
        EXPECT_EQ(ui.mensagens(),
            (QStringList {
                "Erro!|Erro na Abertura da tabela de CEP", "Erro!|Erro na Abertura da tabela CNAE" }));
    }
    // The connection is removed only after the block, once the database and query objects that use
    // it are destroyed.
    QSqlDatabase::removeDatabase(QStringLiteral("ZOLTA"));
}
