// "Importar Questionários" of the product program: the three record types
// over the edge cases of the line rules, the register's single-unit mark,
// refused companies, a failing record rolled back, the log word for word.
#include "QuestionarioProduto.h"

#include "core/common/base/Cp1252.h"
#include "core/common/valida/ImportacaoCsv.h"
#include "core/product/ImportacaoQuestionarios.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vextest;

namespace
{

// Collects every line the import writes, in order, so tests can search for whole lines or count
// them.
class Log : public vex::ISaidaImportacao
{
public:
    void registra(const QString& texto) override { linhas << texto; }
    QStringList linhas;
};

// Prefix that some log lines start with; tests prepend it wherever the import does.
const QString M = vex::MargemImportacao;

// A record of type 1 (company), separated by semicolons, with the root, head office suffix and
// check digits filled in and every other field fixed.
QString registroEmpresa(const QString& raiz, const QString& sede, const QString& dv)
{
    return QStringLiteral(
        "1;%1;%2;%3;DOCES NOVOS LTDA;www.novos.com.br;JOSE;GERENTE;11;33334444;;jose@novos.com.br;"
        "0;;01;;;00;;;;;;;;;;00")
        .arg(raiz, sede, dv);
}

// A record of type 2 (unit). The state is written in lowercase "sp" and the municipality as "SÃO
// PAULO"; the test expects them stored as "SP" and "São Paulo".
QString registroUnidade(const QString& raiz, const QString& sufixo, const QString& dv)
{
    return QStringLiteral("2;%1;%2;%3;;;;sp;SÃO PAULO;;1093;01;1000;900;Cacau;;").arg(raiz, sufixo, dv);
}

class ImportacaoTexto : public QuestionarioProduto
{
protected:
    // Writes the lines as one file joined with CRLF, then runs the import on it with a cleared
    // log.
    vex::prd::ResultadoImportacaoPrd importa(const QStringList& linhas)
    {
        QFile f(m_dir.filePath("quest.txt"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Encoded with cp1252::codifica, so accented text such as Ã reaches the import in that
        // encoding.
        f.write(vex::cp1252::codifica(linhas.join("\r\n")));
        f.close();
        // The log is cleared so that each call's lines are searched on their own.
        m_log.linhas.clear();
        return vex::prd::ImportaArquivo(*m_dm, f.fileName(), m_log);
    }
    // Matches a whole log line exactly; leading spaces and spelling are part of the expected text.
    bool noLog(const QString& linha) const { return m_log.linhas.contains(linha); }

    QTemporaryDir m_dir;
    Log m_log;
};

} // namespace

TEST_F(ImportacaoTexto, RegrasDasLinhasDeProduto)
{
    // One company, one unit, and records of type 3 (product) that each exercise one line rule.
    const auto r
        = importa({ registroEmpresa("22333444", "0001", "81"), registroUnidade("22333444", "0001", "81"),
            // A service: only its value.
            "3;22333444;0001;81;1011.9010;0201.10;abate;t;t;5;4;700",
            // Not in the product list: as given, an unknown unit null.
            "3;22333444;0001;81;9999.0001;1234.56;Coisa nova;xyz;kg;1;2;10",
            // A QUORAL product whose informed unit does not convert: refused.
            "3;22333444;0001;81;1093.2040;;;;xyz;1;1;10",
            // A QUORAL product: description, unit and NCM from the list.
            "3;22333444;0001;81;1093.2060;;;;t;3;2;30",
            // An unknown code; a unit without questionnaire row.
            "3;22333444;0001;81;1234.5678;;;;t;1;1;1", "3;22333444;0009;35;1093.2060;;;;t;1;1;1" });
    EXPECT_TRUE(r.arquivoLido);
    // Only one company is found and imported, even though several of its product lines are
    // refused.
    EXPECT_EQ(r.encontradas, 1);
    EXPECT_EQ(r.importadas, 1);
    for (const QString& l : QStringList { "-----------Inicializando a importação da empresa: 1",
             M + "Dados gravados para a empresa/UL: 22333444/0001",
             "-----------Inicializando a importação da UL: 0001 para a empresa: 22333444",
             "-----------Inicializando a importação do produto 1011.9010 da Empresa/UL (22333444/0001",
             "Código NCM gravado como nulo por se tratar de um serviço.",
             "Valor consultado na tabela de produto e incluído na base de dados: Serviço de abate de bovinos "
             "por "
             "conta de terceiros (amostra)",
             "Valor consultado na tabela de produto e incluído na base de dados: nenhuma",
             "Quantidade produzida gravada como nulo por se tratar de um serviço.",
             "Quantidade de Vendas gravada como nulo por se tratar de um serviço.",
             M + "Produto: 1011.9010 gravado para a Empresa/UL: 22333444/0001",
             "   O produto/serviço (1093.2040) não será importado para a Empresa/UL 22333444/0001. Motivo: "
             "Unidade "
             "de Medida Informada não é válida ou não é convertível com a Unidade de Medida KORV para o "
             "produto.",
             "   Valor consultado na tabela de produto e incluído na base de dados: Cacau em pó (amostra) "
             "para o "
             "campo NPRODUTO.",
             "   Valor consultado na tabela de produto e incluído na base de dados: kg para o campo UNIDMED.",
             "   Valor consultado na tabela de produto e incluído na base de dados: 1805.00.00 para o campo "
             "CODNCM.",
             "   O produto/serviço (1234.5678) é inválido e não será importado para a Empresa/UL "
             "22333444/0001.",
             "    O Sufixo do CNPJ da Empresa para inclusão de produto deve ter 4 posições ser válido e ser "
             "alguma "
             "UL válida. O produto (1093.2060) não será importado!",
             M
                 + "Todos os questionários foram importados, mas possuem restrições. Verifique nas mensagens "
                   "acima." })
        EXPECT_TRUE(noLog(l)) << qPrintable(l) << "\n" << qPrintable(m_log.linhas.join('\n'));

    // Joins one product row into a single string with '-' for each null, so values and nulls are
    // checked in one comparison.
    const QString linhas
        = "select codprod || '|' || coalesce(nproduto, '-') || '|' || coalesce(unidmed, '-') || '|' "
          "|| coalesce(unidmedalt, '-') || '|' || coalesce(qtdeprod, '-') || '|' || "
          "coalesce(qtdevend, '-') || '|' || coalesce(totprodvend, '-') || '|' || coalesce(codncm, "
          "'-') || '|' || ind_importado from infprodul where empresa = '22333444' and codprod = '%1'";
    // The service keeps only its value 700.0: quantities and NCM are null, and its description and
    // units come from the product list.
    EXPECT_EQ(valor(linhas.arg("1011.9010")),
        "1011.9010|Serviço de abate de bovinos por conta de terceiros "
        "(amostra)|nenhuma|nenhuma|-|-|700.0|-|1");
    // A code missing from the list is stored as given: UNIDMED is null, the informed kg goes to
    // unidmedalt, and 1234.56 becomes the NCM.
    EXPECT_EQ(valor(linhas.arg("9999.0001")), "9999.0001|Coisa nova|-|kg|1.0|2.0|10.0|1234.56|1");
    // A listed product gets its description, kg and NCM from the list, while the informed t goes
    // to unidmedalt.
    EXPECT_EQ(
        valor(linhas.arg("1093.2060")), "1093.2060|Cacau em pó (amostra)|kg|t|3.0|2.0|30.0|1805.00.00|1");
    // Three rows remain: the refused unit conversion, the invalid code and the line for unit 0009
    // add nothing.
    EXPECT_EQ(valor("select count(*) from infprodul where empresa = '22333444'"), "3");
    // The unit: reference spellings and codes, its only register row single-unit.
    EXPECT_EQ(
        valor("select sgluful || '|' || nmunul || '|' || coduful || '|' || codmunul || '|' || dvcnae from "
              "infcadul where empresa = '22333444'"),
        "SP|São Paulo|35|50308|7");
    // The company's only unit is marked single (ulunica 1) in t_cadul.
    EXPECT_EQ(valor("select ulunica || tipoul from t_cadul where empresa = '22333444'"), "11");
    // The imported register row carries marcaerro E and ind_importado 1.
    EXPECT_EQ(valor("select marcaerro || ind_importado from infcademp where empresa = '22333444'"), "E1");
}

TEST_F(ImportacaoTexto, EmpresasRecusadasUnidadeUnicaEFalhaDeUmRegistro)
{
    // The trigger aborts any insert into infecoul for company 33444555, unit 0001, so that unit's
    // record fails partway through.
    sql("create trigger falha before insert on infecoul when new.empresa = '33444555' and new.sufixoul = "
        "'0001' "
        "begin select raise(abort, 'recusado pelo teste'); end");
    // Three companies are found: 11222333 is already registered and refused, 44555666 has head
    // office "01" and is refused, and 33444555 is imported. That gives 3 found and 1 imported.
    const auto r = importa({ // A second unit of a registered company: neither unit single any more.
        registroUnidade(kRaiz, "0002", "62"),
        // A company already registered, one whose head office is short: their
        // units and lines are refused.
        registroEmpresa(kRaiz, "0001", "81"), registroEmpresa("44555666", "01", "81"),
        registroUnidade("44555666", "0001", "81"), "3;44555666;0001;81;1093.2060;;;;t;1;1;1",
        // A unit whose record fails: nothing of it stays, the next line goes on.
        registroEmpresa("33444555", "0001", "81"), registroUnidade("33444555", "0001", "81"),
        registroUnidade("33444555", "0002", "62") });
    EXPECT_EQ(r.encontradas, 3);
    EXPECT_EQ(r.importadas, 1);
    // After its second unit arrives, both units of 11222333 show ulunica 0: "0001" followed by
    // "0", then "0002" followed by "0".
    EXPECT_EQ(
        valor("select group_concat(ul || ulunica) from (select * from t_cadul where empresa = '11222333' "
              "order by ul)"),
        "00010,00020");
    for (const QString& l : QStringList { "   A Empresa 11222333 já possui questionário cadastrado. Caso "
                                          "deseje importar os dadaso da empresa exclua "
                                          "o questionário e tente novamente.",
             "   O Sufixo do CNPJ da Empresa deve ter 4 posições e ser válido. A empresa(44555666) não foi "
             "importada!",
             "   Não existe questionário cadastrado para a Empresa 44555666. A UL (0001) não será importada.",
             "   Não existe questionário cadastrado para a Empresa 44555666. O produto (1093.2060) não será "
             "importado  "
             "para a UL 0001.",
             M
                 + "Ocorreu um erro na importação e não foram gravados os dados para a empresa/UL: "
                   "33444555/0001",
             M + "Por favor, verifique se o layout do arquivo está correto.",
             M
                 + "Importação concluída parcialmente. Questionários importados 1 do total de 3. Um ou mais "
                   "questionários possuem restrições verifique nas mensagens acima." })
        EXPECT_TRUE(noLog(l)) << qPrintable(l) << "\n" << qPrintable(m_log.linhas.join('\n'));
    // The failed record produces exactly one support line, and that line carries the trigger's
    // abort text.
    EXPECT_EQ(m_log.linhas.filter("   Mensagem de erro para o suporte: ").size(), 1);
    EXPECT_TRUE(
        m_log.linhas.filter("   Mensagem de erro para o suporte: ").first().contains("recusado pelo teste"));
    // The failed unit left nothing; the next unit came in, alone in the register.
    EXPECT_EQ(valor("select group_concat(sufixoul) from infcadul where empresa = '33444555'"), "0002");
    // "0002" followed by "1": the surviving unit is alone in the register and marked single.
    EXPECT_EQ(valor("select group_concat(ul || ulunica) from t_cadul where empresa = '33444555'"), "00021");
}

TEST_F(ImportacaoTexto, ArquivoIlegivelEArquivoSemEmpresas)
{
    // A missing file is not read at all; the error goes to a message box instead of the log.
    const auto r = vex::prd::ImportaArquivo(*m_dm, m_dir.filePath("nao-existe.txt"), m_log);
    EXPECT_FALSE(r.arquivoLido);
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Erro!|" + vex::prd::ArquivoImportacaoInvalido });
    // A line of no known record type imports nothing, and the log ends with the no-import message.
    importa({ "x;y" });
    EXPECT_EQ(m_log.linhas.last(),
        M + "Nenhum questionário foi importado. Verifique se o arquivo está no leiaute correto.");
}
