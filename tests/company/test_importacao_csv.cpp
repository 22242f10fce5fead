// The questionnaire import: the line reader, the field checks as a table of
// cases, and whole files whose log is compared line by line with what the
// respondent must read, with the rows they leave in the store.
#include "ImportacaoCsvTeste.h"

#include "core/common/base/Cp1252.h"
#include "core/common/valida/ImportacaoCsv.h"

#include <QDir>

using namespace vex;
using vextest::digitos;

namespace
{

// The register rows seeded in ContentChecksAcceptRepairOrBlank give A one unit and B two, which
// the ULUNICA cases rely on.
const QString kA = QStringLiteral("11222333");
const QString kB = QStringLiteral("44555666");
// The run of spaces that begins each summary and result line of the import's log.
const QString M = QStringLiteral("                             ");

class LogColetado : public ISaidaImportacao
{
public:
    // Each text is kept in order, so tests can compare the log line by line.
    void registra(const QString& texto) override { linhas << texto; }
    void linhaTratada() override { ++tratadas; }
    // The log without the accepted-field lines, which the counts check.
    QStringList semCampos() const
    {
        QStringList r;
        for (const QString& l : linhas)
            if (!l.startsWith(QStringLiteral("   Posição: ")))
                r << l;
        return r;
    }
    // The number of accepted-field lines, found as all lines less those kept by semCampos.
    int campos() const { return int(linhas.size() - semCampos().size()); }
    QStringList linhas;
    int tratadas = 0;
};

class ImportacaoCsv : public vextest::ModuloTeste
{
protected:
    void SetUp() override
    {
        ModuloTeste::SetUp();
        ASSERT_TRUE(m_pasta.ok());
        m_db = m_pasta.abre(QStringLiteral("apoio"));
        m_dm = std::make_unique<TdmForm>(m_principal, m_ui);
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
        // LinhasCsv reads the layout through m_db, so it is built only after that connection is
        // open.
        m_linhas = std::make_unique<vextest::LinhasCsv>(m_db);
    }

    ResultadoImportacao importa(const QStringList& linhas, LogColetado& log, bool bom = false)
    {
        // Every line, the last included, ends with CRLF.
        const QString texto = linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        // With bom the text is UTF-8 behind the three BOM bytes, otherwise Windows-1252; the tests
        // use this to show both encodings are read alike.
        const QByteArray bytes = bom ? QByteArray("\xEF\xBB\xBF") + texto.toUtf8() : cp1252::codifica(texto);
        // The same file name is used each time, so each import replaces the file of the one
        // before.
        const QString arquivo = QDir(m_pasta.pasta()).filePath(QStringLiteral("q.csv"));
        vextest::LinhasCsv::grava(arquivo, bytes);
        return m_dm->ImportaQuestionarios(arquivo, log);
    }

    int conta(const QString& tabela, const QString& onde = QStringLiteral("1=1"))
    {
        // onde is placed into the statement as written, so a caller passes a complete SQL
        // condition.
        return valor(QStringLiteral("select count(*) from %1 where %2").arg(tabela, onde)).toInt();
    }

    std::unique_ptr<vextest::LinhasCsv> m_linhas;
};

QString restricao(int pos, const QString& campo, const QString& resto)
{
    // For pos 7 and campo "C" the line begins "   Dados na posição 7 para inclusão no campo (C)",
    // and resto follows straight after it.
    return QStringLiteral("   Dados na posição %1 para inclusão no campo (%2)%3").arg(pos).arg(campo, resto);
}

} // namespace

TEST(LeitorImportacao, LinesFieldsControlCharactersAndEncodings)
{
    // A trailing ';' is optional: both lines split into the same fields.
    EXPECT_EQ(CamposImportacao(QStringLiteral("0;a;;b")), CamposImportacao(QStringLiteral("0;a;;b;")));
    // Empty fields between separators are kept, so positions do not shift.
    EXPECT_EQ(CamposImportacao(QStringLiteral("0;a;;b;")), (QStringList { "0", "a", "", "b" }));
    // The tab becomes a space, the empty line is dropped, and CRLF, LF and a lone CR each end a
    // line.
    EXPECT_EQ(LinhasImportacao(QStringLiteral("0;a\tb;c\r\n\r\n1;x\n1;y\r")),
        (QStringList { "0;a b;c", "1;x", "1;y" }));
    const QString texto = QStringLiteral("0;São João;Ação€\r\n");
    // Windows-1252 bytes and UTF-8 bytes behind a BOM both decode to the same text, including the
    // euro sign.
    EXPECT_EQ(DecodificaArquivoImportacao(cp1252::codifica(texto)), texto);
    EXPECT_EQ(DecodificaArquivoImportacao(QByteArray("\xEF\xBB\xBF") + texto.toUtf8()), texto);
}

TEST_F(ImportacaoCsv, ContentChecksAcceptRepairOrBlank)
{
    // A has only 0001 and B has 0001 and 0002, so a single-unit answer of "1" fits A's register
    // but not B's.
    sql(QStringLiteral("insert into t_cadul (empresa, ul, dvul) values ('%1','0001','81'),('%2','0001','00'),"
                       "('%2','0002','00')")
            .arg(kA, kB));
    struct Caso {
        const char* validacao;
        const char* tipo;
        int tamanho;
        bool soNumeros;
        QString entrada;
        ContextoCampo ctx;
        QString saida;
        // ok is expected to be true exactly when mensagem is empty, so the same field gives both
        // the message and the verdict.
        QString mensagem; // after "Dados na posição 7 para inclusão no campo (C)"; empty: accepted
    };
    const ContextoCampo sp { "SP", "São Paulo", kA, "0001", "2539", "2023" };
    const ContextoCampo ro { "RO", "Alta Floresta D'Oeste", kA, "0001", "", "2023" };
    const ContextoCampo df { "DF", "Brasília", kA, "0001", "", "2023" };
    const ContextoCampo b { "SP", "São Paulo", kB, "0001", "", "2023" };
    // Rejections end either with this text, when the value is blanked or nulled, or with the value
    // the check writes instead, as in the second DVCNPJ case.
    const QString fora
        = QStringLiteral(" está fora da faixa válida ou não consta na base de dados. Valor Informado: ");
    const QString nulo = QStringLiteral(" será gravado nulo para este campo");
    // A rejected value comes back either empty or as the text "null", depending on the check:
    // SIGLAUF, SUFIXO and the numbers-only "S" case give "", while LOGRADOURO, CEP and DDD give
    // "null".
    const QList<Caso> casos {
        { "SIGLAUF", "S", 2, false, "sp", sp, "SP", "" },
        { "SIGLAUF", "S", 2, false, "XX", sp, "", fora + "XX" + nulo },
        { "MUNICIPIO", "S", 45, false, "alta floresta d´oeste", ro, "Alta Floresta D'Oeste", "" },
        { "MUNICIPIO", "S", 45, false, "Nenhures", sp, "", fora + "Nenhures" + nulo },
        { "DISTRITO", "S", 45, false, "bela vista", sp, "Bela Vista", "" },
        { "DISTRITO", "S", 45, false, "Vila Inventada", sp, "", fora + "Vila Inventada" + nulo },
        { "DISTRITO", "S", 45, false, "Vila Inventada", ro, "Vila Inventada", "" },
        { "LOGRADOURO", "S", 60, false, "sqs", df, "SQS", "" },
        { "LOGRADOURO", "S", 60, false, "RUA", sp, "Rua", "" },
        { "LOGRADOURO", "S", 60, false, "Trilha Élfica", sp, "null", fora + "Trilha Élfica" + nulo },
        { "DVCNPJ", "S", 2, true, digitos(kA, "0001"), sp, digitos(kA, "0001"), "" },
        { "DVCNPJ", "S", 2, true, "99", sp, digitos(kA, "0001"),
            fora + "99 será gravado " + digitos(kA, "0001") + " para este campo" },
        { "DVCNPJ", "S", 2, true, "99", { "SP", "", kA, "null", "", "2023" }, "", fora + "99" + nulo },
        { "ULUNICA", "S", 1, false, "1", sp, "1", "" },
        { "ULUNICA", "S", 1, false, "1", b, "0", fora + "1" + nulo },
        { "ULUNICA", "S", 1, false, "7", sp, "1", fora + "7" + nulo },
        { "ULUNICA", "S", 1, false, "0", { "", "", "x", "", "", "2023" }, "0", fora + "0" + nulo },
        { "CEP", "S", 8, true, "01310100", sp, "01310100", "" },
        { "CEP", "S", 8, true, "70000000", sp, "null", fora + "70000000" + nulo },
        { "DDD", "S", 2, true, "61", sp, "null", fora + "61" + nulo },
        { "DDDGERAL", "S", 2, true, "61", sp, "61", "" },
        { "CNAE", "S", 4, true, "2539", sp, "2539", "" },
        { "DVCNAE", "S", 1, true, "3", sp, "null", fora + "3" + nulo },
        { "DATANO", "S", 4, true, "2024", sp, "null", fora + "2024" + nulo },
        { "DATANO", "S", 4, true, "", sp, "", "" },
        { "DATMES", "S", 2, true, "13", sp, "null", fora + "13" + nulo },
        { "MUDESTR", "S", 2, true, "6", sp, "null", fora + "6" + nulo },
        { "SUFIXO", "S", 4, true, "0000", sp, "", fora + "0000" + nulo },
        { "SUFIXOPRD", "S", 4, true, "0002", sp, "null", fora + "0002" + nulo },
        { "OUTRO", "S", 4, false, "1", sp, "null", fora + "1" + nulo },
        { "", "F", 0, false, "", sp, "null", "" },
        { "", "F", 0, false, "null", sp, "null", "" },
        { "", "F", 0, false, "12,5", sp, "0",
            " deve ser numérico mas possui caracter(es) alfanumérico(s). Será gravado zero para este campo. "
            "Valor Informado: 12,5" },
        { "", "F", 0, false, "-3", sp, "0",
            " deve ser numérico mas possui caracter(es) alfanumérico(s). Será gravado zero para este campo. "
            "Valor Informado: -3" },
        { "", "S", 9, true, "3333-444", sp, "",
            " não deve possuir caracteres alfanuméricos. O valor será gravado vazio para este campo. Valor "
            "Informado: 3333-444" },
        { "IGNORAR", "S", 9, false, "abc", sp, "",
            " serão ignorados porque o campo foi removido do questionario" },
        { "", "S", 9, false, "null", sp, "null", "" },
    };
    // Each case builds a one-field layout at position 7 named C, so campo must come back as "C"
    // whether the value passes or not.
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 '%2'").arg(QLatin1String(c.validacao), c.entrada)));
        // The layout row gives position, name, type, size, the numbers-only flag and the check's
        // name, taken from the case.
        const LayoutImportacao layout(QStringLiteral("T"),
            { { 7, QStringLiteral("C"), QLatin1String(c.tipo), c.tamanho, c.soNumeros,
                QLatin1String(c.validacao) } });
        QString v = c.entrada, mensagem, campo;
        const bool ok = ValidaCampoImportacao(layout, 7, v, mensagem, c.ctx, campo);
        EXPECT_EQ(campo, QStringLiteral("C"));
        EXPECT_EQ(v, c.saida);
        EXPECT_EQ(ok, c.mensagem.isEmpty());
        EXPECT_EQ(mensagem, c.mensagem.isEmpty() ? QString() : restricao(7, "C", c.mensagem));
    }
    // Truncation shows both values, then the later checks see the cut value.
    const LayoutImportacao layout(QStringLiteral("T"), { { 3, "SGLUF", "S", 2, false, "SIGLAUF" } });
    QString v = QStringLiteral("spx"), mensagem, campo;
    EXPECT_FALSE(ValidaCampoImportacao(layout, 3, v, mensagem, sp, campo));
    EXPECT_EQ(v, QStringLiteral("SP"));
    EXPECT_EQ(mensagem,
        QStringLiteral(
            "   Dados na posição 3 excedeu o tamanho do campo (SGLUF) que é de 2 caracteres. O valor "
            "para este campo será truncado. Valor informado: spx\r - Valor truncado: sp"));
    // A position without a layout row passes unchecked.
    v = QStringLiteral("qualquer");
    // Position 4 has no layout row, so the value is left as it is, campo stays empty and the
    // result is true.
    EXPECT_TRUE(ValidaCampoImportacao(layout, 4, v, mensagem, sp, campo));
    EXPECT_EQ(v, QStringLiteral("qualquer"));
    EXPECT_TRUE(campo.isEmpty());
}

// One file goes through every outcome: a company stored with repairs, a company already present, a
// known unit, a new unit, a unit whose insert fails, a line without its final ';' and a unit of an
// unknown company.
TEST_F(ImportacaoCsv, EdgeCaseFileLogAndRows)
{
    // B is already there with unit 0002; its line is skipped, its new unit 0003 comes in.
    sql(QStringLiteral(
        "insert into infcadc (anopesq, empresa, sede, dvcnpj) values ('2023','%1','0001','00')")
            .arg(kB));
    sql(QStringLiteral("insert into infempc (anopesq, empresa, v0098, v0105) values ('2023','%1','F','T')")
            .arg(kB));
    sql(QStringLiteral("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica) values "
                       "('%1','0002','%2','0','1','0')")
            .arg(kB, digitos(kB, "0002")));
    sql(QStringLiteral(
        "insert into inful (anopesq, empresa, ulalt, dvulalt) values ('2023','%1','0002','%2')")
            .arg(kB, digitos(kB, "0002")));
    // A unit whose INFUL insert fails is rolled back; the next lines go on.
    sql(QStringLiteral("create trigger falha before insert on inful when new.ulalt = '0666' "
                       "begin select raise(abort, 'falha simulada'); end"));
    // Sixty characters against the 55 that the RAZAO field allows.
    const QString razaoLonga = QString(60, QLatin1Char('R'));
    QString semPontoEVirgula = m_linhas->unidade(kA, "0004");
    // Dropping the final ';' shows a line without it is read the same as one with it.
    semPontoEVirgula.chop(1);
    const QStringList linhas {
        m_linhas->empresa(kA,
            { { "V0001", "12,5" }, { "V0002", "-3" }, { "RAZAO", razaoLonga }, { "SGLUFUCALT", "ro" },
                { "NMUNUCALT", "alta floresta d´oeste" }, { "CEPUCALT", "76800000" }, { "DDDUCALT", "69" },
                { "NDISTRUC", "Distrito Livre" }, { "BAIRROUCALT", "Centro" } }),
        m_linhas->empresa(kB),
        m_linhas->unidade(kB, "0002"),
        m_linhas->unidade(kB, "0003"),
        m_linhas->unidade(kA, "0666"),
        semPontoEVirgula,
        m_linhas->unidade("99999999", "0002"),
    };
    LogColetado log;
    const ResultadoImportacao r = importa(linhas, log);
    // Two company lines are found and only A is imported, since B already has a questionnaire; B's
    // known unit is skipped and its unit 0003 still comes in.
    EXPECT_EQ(r.encontradas, 2);
    EXPECT_EQ(r.importadas, 1);
    EXPECT_TRUE(r.restricoes);
    EXPECT_FALSE(r.completa());

    // The separator line logged before each record.
    const QString tracos(73, QLatin1Char('-'));
    const QStringList esperado {
        tracos,
        "-----------Inicializando a importação da empresa: 1",
        "   Dados na posição 5 excedeu o tamanho do campo (RAZAO) que é de 55 caracteres. O valor para este "
        "campo "
        "será truncado. Valor informado: "
            + razaoLonga + "\r - Valor truncado: " + razaoLonga.left(55),
        restricao(54, "V0001",
            " deve ser numérico mas possui caracter(es) alfanumérico(s). Será gravado zero para este campo. "
            "Valor Informado: 12,5"),
        restricao(55, "V0002",
            " deve ser numérico mas possui caracter(es) alfanumérico(s). Será gravado zero para este campo. "
            "Valor Informado: -3"),
        M + "Dados gravados para a empresa: " + kA,
        tracos,
        "-----------Inicializando a importação da empresa: 2",
        "   A Empresa " + kB
            + " ) já possui questionário cadastrado. Caso deseje importar os dadaso da empresa exclua o "
              "questionário e tente novamente.",
        tracos,
        "-----------Inicializando a importação da UL (0002) da empresa: " + kB,
        "   UL já cadastrada para a Empresa " + kB + ". A UL (0002) não será importada.",
        tracos,
        "-----------Inicializando a importação da UL (0003) da empresa: " + kB,
        M + "UL: 0003 gravado para a empresa: " + kB,
        tracos,
        "-----------Inicializando a importação da UL (0666) da empresa: " + kA,
        M + "Ocorreu um erro na importação e não foi gravada a UL 0666 para a empresa: " + kA,
        M + "Por favor, verifique se o layout do arquivo está correto.",
        // The database's text as the driver gives it.
        "   Mensagem de erro para o suporte: falha simulada Unable to fetch row",
        tracos,
        "-----------Inicializando a importação da UL (0004) da empresa: " + kA,
        M + "UL: 0004 gravado para a empresa: " + kA,
        tracos,
        "-----------Inicializando a importação da UL (0002) da empresa: 99999999",
        "   Não existe questionário cadastrado para a Empresa 99999999. A UL (0002) não será importada.",
        "",
        "",
        M
            + "Importação concluída parcialmente. Questionários importados 1 do total de 2. Um ou mais "
              "questionários possuem restrições verifique nas mensagens acima.",
    };
    const QStringList obtido = log.semCampos();
    // Both lists are walked to the longer length, with value(i) giving an empty string past either
    // end, so a missing or extra line shows up as a mismatch at its own index.
    for (qsizetype i = 0; i < std::max(esperado.size(), obtido.size()); ++i)
        EXPECT_EQ(qPrintable(obtido.value(i)), std::string(qPrintable(esperado.value(i)))) << "line " << i;
    // Every field read is logged: A's 267 less its 3 restrictions, position 1
    // and 2 of B, 4 fields of the known unit, 29 of each unit read in full, 4 of the unknown company's.
    EXPECT_EQ(log.campos(), 264 + 2 + 4 + 29 * 3 + 4);
    // The file has seven lines, so linhaTratada must have been called eight times.
    EXPECT_EQ(log.tratadas, linhas.size() + 1);

    // Company A: stored with the repairs and the import's own fields.
    EXPECT_EQ(valor("select v0001 || '/' || v0002 from infempc where empresa = '" + kA + "'"), "0.0/0.0");
    // RAZAO keeps only the first 55 characters, as the truncation line in the log said.
    EXPECT_EQ(valor("select razao from infcadc where empresa = '" + kA + "'"), razaoLonga.left(55));
    // The district typed for the collection unit in Rondônia is kept as written, since the RO
    // context accepts districts outside the base, and gets the code 05.
    EXPECT_EQ(valor("select ndistruc || '/' || coddistruc from infcadc where empresa = '" + kA + "'"),
        "Distrito Livre/05");
    EXPECT_EQ(valor("select nmunucalt || '|' || ndistruc || '|' || sglufucalt from infcadc where empresa = '"
                  + kA + "'"),
        "Alta Floresta D'Oeste|Distrito Livre|RO");
    // "1E11" is empnova 1, marcaerro E, ind_importado 1, and a nomemaq of non-zero length.
    EXPECT_EQ(
        valor("select empnova || marcaerro || ind_importado || (length(nomemaq) > 0) from infcadc where "
              "empresa = '"
            + kA + "'"),
        "1E11");
    EXPECT_EQ(valor("select codufemp || codmunemp || coddistremp from infcadc where empresa = '" + kA + "'"),
        "355030807");
    // The failing unit left nothing; the units that came in are registered.
    EXPECT_EQ(conta("inful", "ulalt = '0666'"), 0);
    EXPECT_EQ(conta("t_cadul", "ul = '0666'"), 0);
    EXPECT_EQ(valor("select ind_importado || v0188 || v0195 from inful where empresa = '" + kA
                  + "' and ulalt = '0004'"),
        "1Fábrica4321.0");
    EXPECT_EQ(conta("inful", "empresa = '" + kB + "' and ulalt = '0003' and ind_importado = 1"), 1);
    // B ends with two register rows: 0002 from before the import and 0003 brought in by it.
    EXPECT_EQ(conta("t_cadul", "empresa = '" + kB + "'"), 2);
}

// A's default line declares a single unit and its register already holds one, while B declares
// several units in chapter G.
TEST_F(ImportacaoCsv, SingleUnitMarksFollowTheRegisterAndChapterG)
{
    // A declares a single unit and brings the one unit the register already
    // holds; B declares several.
    sql(QStringLiteral("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica) values "
                       "('%1','0002','%2','0','1','0')")
            .arg(kA, digitos(kA, "0002")));
    LogColetado log;
    const ResultadoImportacao r = importa(
        { m_linhas->empresa(kA), m_linhas->unidade(kA, "0002"),
            m_linhas->empresa(kB, { { "V0098", "F" }, { "V0106", "3" } }), m_linhas->unidade(kB, "0002") },
        log);
    EXPECT_TRUE(r.completa());
    EXPECT_EQ(log.linhas.last(), M + "Importação concluída com sucesso!");
    // A's register already had a unit, so A is not marked new; B had none and is.
    EXPECT_EQ(valor("select empnova from infcadc where empresa = '" + kA + "'"), "0");
    EXPECT_EQ(valor("select empnova from infcadc where empresa = '" + kB + "'"), "1");
    EXPECT_EQ(valor("select group_concat(ulunica) from t_cadul where empresa = '" + kA + "'"), "1");
    // A keeps v0105 F, v0098 T and its CNAE 2539; B, declaring several units with V0098 F, gets
    // v0105 T, v0106 3.0 and no CNAE.
    EXPECT_EQ(valor("select v0105 || v0098 || ifnull(cnae, '-') from infempc where empresa = '" + kA + "'"),
        "FT2539");
    EXPECT_EQ(valor("select group_concat(ulunica) from t_cadul where empresa = '" + kB + "'"), "0");
    EXPECT_EQ(valor("select v0105 || v0098 || v0106 || ifnull(cnae, '-') from infempc where empresa = '" + kB
                  + "'"),
        "TF3.0-");
}

TEST_F(ImportacaoCsv, TheSameFileInWindows1252AndUtf8WithBomGivesTheSameRows)
{
    // The tab inside COMPLEMPALT is read as a space, so both runs store "Sala 3".
    const QStringList linhas { m_linhas->empresa(kA, { { "COMPLEMPALT", "Sala\t3" } }),
        m_linhas->unidade(kA, "0002") };
    LogColetado log1252, logUtf8;
    EXPECT_TRUE(importa(linhas, log1252).completa());
    const QString consulta
        = QStringLiteral("select c.razao, c.complempalt, c.nmunempalt, c.outformaslig, e.cnae, "
                         "u.v0188 from infcadc c join infempc e on e.empresa = c.empresa join inful u "
                         "on u.empresa = c.empresa where c.empresa = '%1'")
              .arg(kA);
    QSqlQuery q(m_db);
    ASSERT_TRUE(q.exec(consulta) && q.next());
    const QStringList antes { q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
        q.value(3).toString(), q.value(4).toString(), q.value(5).toString() };
    // The company name is stored upper-case, while the municipality and the unit's description
    // keep their accents as typed.
    EXPECT_EQ(
        antes, (QStringList { "METALÚRGICA SÃO JOÃO LTDA", "Sala 3", "São Paulo", "00", "2539", "Fábrica" }));
    // q is reused after the second import, so its first result set is closed before the tables are
    // emptied.
    q.finish();
    sql(QStringLiteral("delete from infcadc"));
    sql(QStringLiteral("delete from infempc"));
    sql(QStringLiteral("delete from infregc"));
    sql(QStringLiteral("delete from inful"));
    sql(QStringLiteral("delete from t_cadul"));
    EXPECT_TRUE(importa(linhas, logUtf8, true).completa());
    // The logs of both encodings must match line for line, not only the rows they leave.
    EXPECT_EQ(log1252.linhas, logUtf8.linhas);
    ASSERT_TRUE(q.exec(consulta) && q.next());
    for (int i = 0; i < antes.size(); ++i)
        EXPECT_EQ(q.value(i).toString(), antes.at(i));
}

TEST_F(ImportacaoCsv, ClosingLines)
{
    struct Caso {
        QStringList linhas;
        QString final;
    };
    // The partial and none cases use root "123", which has fewer than 8 digits and is rejected;
    // the last case has a unit line with no company line.
    const QList<Caso> casos {
        { { m_linhas->empresa(kA) }, "Importação concluída com sucesso!" },
        { { m_linhas->empresa(kA, { { "V0001", "x" } }) },
            "Todos os questionários foram importados, mas possuem restrições. Verifique nas mensagens "
            "acima." },
        { { m_linhas->empresa(kA), m_linhas->empresa("123") },
            "Importação concluída parcialmente. Questionários importados 1 do total de 2" },
        { { m_linhas->empresa("123") },
            "Importação concluída. Nenhum questionário foi importado. Verifique as restrições nas mensagens "
            "acima" },
        { { m_linhas->unidade(kA, "0002") },
            "Nenhum questionário foi importado. Verifique se o arquivo está no leiaute correto." },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(c.final));
        // The tables are emptied before each case, so a company imported in one case is not
        // already present in the next.
        for (const char* t : { "infcadc", "infempc", "infregc", "inful", "t_cadul" })
            sql(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        LogColetado log;
        importa(c.linhas, log);
        ASSERT_GE(log.linhas.size(), 3);
        // Every closing line is preceded by two empty lines.
        EXPECT_EQ(log.linhas.mid(log.linhas.size() - 3), (QStringList { "", "", M + c.final }));
    }
    // A units-only file logs each unit before its closing line.
    sql(QStringLiteral("insert into infcadc (anopesq, empresa) values ('2023','%1')").arg(kA));
    LogColetado log;
    importa({ m_linhas->unidade(kA, "0002") }, log);
    EXPECT_TRUE(log.linhas.contains(M + "UL: 0002 gravado para a empresa: " + kA));
    EXPECT_EQ(log.linhas.last(),
        M + "Nenhum questionário foi importado. Verifique se o arquivo está no leiaute correto.");
}

TEST_F(ImportacaoCsv, RecordProblemsSkipTheRecord)
{
    LogColetado log;
    // A seven-digit root fails the 8-position rule, and order number 0000 fails the SUFIXO check,
    // which blanks the value, so the unit's message shows "A UL ()".
    importa({ m_linhas->empresa("1234567"), m_linhas->unidade(kA, "0000") }, log);
    const QStringList l = log.semCampos();
    EXPECT_TRUE(l.contains(
        "   A Raiz do CNPJ da Empresa deve ter 8 posições. A empresa(1234567) não foi importada!"));
    EXPECT_TRUE(l.contains("   A UL () não será importada porque há problema no Sufixo ou DV."));
    // Neither record leaves a row behind.
    EXPECT_EQ(conta("infcadc"), 0);
    EXPECT_EQ(conta("t_cadul"), 0);
}

TEST_F(ImportacaoCsv, AFileThatCannotBeReadSaysSo)
{
    LogColetado log;
    // The file does not exist in the folder, so reading it fails before any line is handled.
    const ResultadoImportacao r = m_dm->ImportaQuestionarios(QDir(m_pasta.pasta()).filePath("nada.csv"), log);
    EXPECT_FALSE(r.arquivoLido);
    // A file that cannot be read writes nothing to the log; the only report is one error box
    // through m_ui.
    EXPECT_TRUE(log.linhas.isEmpty());
    ASSERT_EQ(m_ui.registros().size(), 1);
    EXPECT_EQ(m_ui.registros().first().titulo, QStringLiteral("Erro!"));
    EXPECT_EQ(m_ui.registros().first().texto,
        QStringLiteral("Arquivo com estrutura inválida! Verifique se o arquivo CSV não está aberto antes de "
                       "importá-lo."));
}
