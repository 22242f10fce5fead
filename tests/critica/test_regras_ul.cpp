// Per-unit rules (Part III) and the company measured against its units and
// chapter H: one row per case over a questionnaire that breaks no rule, then
// the walk over every unit, progress and the units read once.
#include "QuestionarioEconomico.h"

#include "core/common/valida/Cnpj.h"

using namespace vextest;

namespace
{

// A several-unit company with the clean unit "0002" and, for the company
// totals, a second productive unit "0003".
class RegrasUL : public QuestionarioEconomico
{
protected:
    // One table row for a unit rule. The company is the several-unit one with V0106 set to 1, and
    // only unit 0002 is inserted. With unit 0003 absent, the unit sums fall short of the company
    // totals (10 people against 15 in A4). That is why 165, 166, 172 and 173 sit in nearly every
    // row's code list.
    struct Caso {
        const char* nome;
        Campos emp; // company changes (over the several-unit company)
        Campos unidade; // changes of unit 0002
        // Only the legends of this code are compared with esperado; every other code a row raises
        // is checked only by count through codigos.
        int codigo;
        // May be written in message order: roda sorts a copy before comparing, to match the sorted
        // output of ordenadas.
        QStringList esperado;
        QList<int> codigos; // every code listed, one per entry, sorted: no other rule may fire
        // Passed as the third argument of insereUL. The rows for rule 129 pass "1"; the same
        // incomplete address with the default "0" raises 110 but not 129.
        QString novaNova = QStringLiteral("0");
    };
    // Runs each row from scratch: unit rows are removed, the company is redefined, and unit 0002
    // alone is inserted. No row depends on the units of the row before it.
    void roda(const QList<Caso>& casos)
    {
        for (const Caso& c : casos) {
            // Failures are labelled with the row's name, since every row shares one test body.
            SCOPED_TRACE(c.nome);
            // Must come before insereUL; otherwise the units of the previous row would still be
            // read and add to the sums.
            removeULs();
            // The row's company changes are layered over V0106 = 1, and that over kVariasUnidades.
            // A row such as "tipo zero numa empresa de uma unidade" can still change further
            // company fields through c.emp.
            defineEco({}, com(kVariasUnidades, com({ { "V0106", "1" } }, c.emp)));
            insereUL("0002", c.unidade, c.novaNova);
            // The returned legends are not used here; the checks below read the run's results
            // through ordenadas and codigosListados.
            verifica();
            QStringList esperado = c.esperado;
            std::sort(esperado.begin(), esperado.end());
            // Compares only the legends of c.codigo, against the sorted copy of esperado.
            EXPECT_EQ(ordenadas(c.codigo), esperado);
            // The count of each code matters. Leaving UF and município empty gives 110 twice, and
            // the row lists 110 twice.
            EXPECT_EQ(codigosListados(), c.codigos);
        }
    }
};

// Several units whose sums match the company: the company-total rules.
class Conjunto : public QuestionarioEconomico
{
protected:
    // One row for the company-total rules. The three field sets feed defineEco in order, and ul1
    // and ul2 change units 0002 and 0003. The unidades field sets how many of those two units are
    // inserted.
    struct Caso {
        const char* nome;
        // First argument of defineEco. Rows use it for fields such as MUDESTR, SITCAD and
        // OUTFORMASLIG.
        Campos cad;
        Campos emp;
        // Third argument of defineEco. Rows put chapter H counts and OBSGERAL here.
        Campos reg;
        Campos ul1; // changes of unit 0002
        Campos ul2; // changes of unit 0003
        // Selects the code whose legends are compared with esperado.
        int codigo;
        QStringList esperado;
        QList<int> codigos; // every code listed, one per entry, sorted: no other rule may fire
        // With 0 no unit is inserted and with 1 only 0002. "G105 sem unidades" and every row of
        // TheWholeCompany use 0.
        int unidades = 2;
    };
    // Like RegrasUL::roda, but the base company is a parameter. CompanyAgainstItsUnitsAndChapterH
    // passes kVariasUnidades, and TheWholeCompany passes an empty set so that defineEco's own
    // company is used.
    void roda(const QList<Caso>& casos, const Campos& empresa)
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Clears the units of the previous row before the count in unidades decides which
            // units come back.
            removeULs();
            // The row's emp changes are layered over the base company given to roda.
            defineEco(c.cad, com(empresa, c.emp), c.reg);
            if (c.unidades > 0)
                insereUL("0002", c.ul1);
            if (c.unidades > 1)
                insereUL("0003", com(kSegundaUnidade, c.ul2));
            verifica();
            QStringList esperado = c.esperado;
            // Sorted for the same reason as in RegrasUL::roda: ordenadas returns legends in sorted
            // order.
            std::sort(esperado.begin(), esperado.end());
            EXPECT_EQ(ordenadas(c.codigo), esperado);
            EXPECT_EQ(codigosListados(), c.codigos);
        }
    }
};

// Builds a unit legend the way the listing prints it, with one leading space before the code. For
// example, ul("110: UL : 0002-00 - ...") gives " 110: UL : 0002-00 - ...". Company legends below
// are written out with that space directly.
QString ul(const char* resto)
{
    return QStringLiteral(" %1").arg(QString::fromUtf8(resto));
}

} // namespace

// The baseline that every table row departs from. The several-unit company with both units 0002
// and 0003 breaks no rule, and nothing is listed or shown to the user.
TEST_F(RegrasUL, ACleanSeveralUnitCompanyListsNothing)
{
    defineEco({}, kVariasUnidades);
    insereUL("0002");
    insereUL("0003", kSegundaUnidade);
    EXPECT_EQ(verifica(), QStringList());
    // The UI messages are printed on failure, so an unexpected message shows its text.
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));
}

// Address and telephone rules, checked on unit 0002 alone. Each row blanks or bends one or a few
// fields of an otherwise valid unit.
TEST_F(RegrasUL, AddressAndTelephones)
{
    // The rows fix these rules. The number "S/N" is accepted, but "000" is rejected. An address
    // left blank in every field raises no 110, unless a complemento remains. Each empty field
    // gives its own 110 entry. A CEP outside every range raises 110 and 132 together. A short DDD
    // and telephone also raise 186. Rule 133 stays silent when the municipality name is empty,
    // leaving only the 110 for that name.
    roda({
        { "logradouro vazio", {}, { { "NOMLOGULALT", "" } }, 110,
            { ul("110: UL : 0002-00 - Campo \"Nome do Logradouro\"  requerido.") },
            { 110, 165, 166, 172, 173 } },
        { "UF e município vazios", {}, { { "SGLUFULALT", "" }, { "NMUNULALT", " " } }, 110,
            { ul("110: UL : 0002-00 - Campo \"UF \"  requerido."),
                ul("110: UL : 0002-00 - Campo \"Município\"  requerido.") },
            { 110, 110, 165, 166, 172, 173 } },
        { "número vazio", {}, { { "NUMLOGULALT", "" } }, 110,
            { ul("110: UL : 0002-00 - Campo \"Número do Logradouro\"   requerido.") },
            { 110, 165, 166, 172, 173 } },
        { "número zero", {}, { { "NUMLOGULALT", "000" } }, 110,
            { ul("110: UL : 0002-00 - Campo \"Número do Logradouro\"   inválido. Campo deve ser diferente de "
                 "ZERO.") },
            { 110, 165, 166, 172, 173 } },
        { "número S/N", {}, { { "NUMLOGULALT", "S/N" } }, 110, {}, { 165, 166, 172, 173 } },
        { "tipo, bairro e CEP vazios", {}, { { "DESC_LOG", "" }, { "BAIRROULALT", "" }, { "CEPULALT", "" } },
            110,
            { ul("110: UL : 0002-00 - Campo \"Tipo do Logradouro\"  requerido."),
                ul("110: UL : 0002-00 - Campo \"Bairro/Distrito\"   requerido."),
                ul("110: UL : 0002-00 - Campo \"CEP\"   requerido.") },
            { 110, 110, 110, 165, 166, 172, 173 } },
        { "CEP com 7 dígitos", {}, { { "CEPULALT", "2004003" } }, 110,
            { ul("110: UL : 0002-00 - Campo \"CEP\" deve ter 8 dígitos.") }, { 110, 165, 166, 172, 173 } },
        { "CEP de outra UF", {}, { { "CEPULALT", "01310100" } }, 110,
            { ul("110: UL : 0002-00 - Campo \"CEP\" não é válido para a UF informada .") },
            { 110, 133, 165, 166, 172, 173 } },
        { "complemento sem logradouro", {}, { { "NOMLOGULALT", "" }, { "COMPLULALT", "FUNDOS" } }, 110,
            { ul("110: UL : 0002-00 - Campo \"Nome do Logradouro\"  requerido."),
                ul("110: UL : 0002-00 - Campo \"Complemento\" informado sem \"Nome do Logradouro\" .") },
            { 110, 110, 165, 166, 172, 173 } },
        { "endereço todo em branco: só o complemento", {},
            { { "NOMLOGULALT", "" }, { "NUMLOGULALT", "" }, { "BAIRROULALT", "" }, { "CEPULALT", "" },
                { "NMUNULALT", "" }, { "DESC_LOG", "" }, { "SGLUFULALT", "" }, { "COMPLULALT", "FUNDOS" } },
            110, { ul("110: UL : 0002-00 - Campo \"Complemento\" informado sem \"Nome do Logradouro\" .") },
            { 110, 165, 166, 172, 173 } },
        { "endereço todo em branco", {},
            { { "NOMLOGULALT", "" }, { "NUMLOGULALT", "" }, { "BAIRROULALT", "" }, { "CEPULALT", "" },
                { "NMUNULALT", "" }, { "DESC_LOG", "" }, { "SGLUFULALT", "" } },
            110, {}, { 165, 166, 172, 173 } },
        { "telefone sem DDD", {}, { { "DDDULALT", "" } }, 111,
            { ul("111: UL : 0002-00 - Campo \"DDD \"  requerido.") }, { 111, 165, 166, 172, 173 } },
        { "DDD sem telefone", {}, { { "TELULALT", "" } }, 111,
            { ul("111: UL : 0002-00 - Campo \"Telefone \"  requerido.") }, { 111, 165, 166, 172, 173 } },
        { "DDD curto e telefone curto", {}, { { "DDDULALT", "2" }, { "TELULALT", "2222333" } }, 111,
            { ul("111: UL : 0002-00 - Campo \"DDD\" deve ter 2 dígitos."),
                ul("111: UL : 0002-00 - Campo \"Telefone\"  deve estar compreendido entre 8 e 9 "
                   "dígitos.") },
            { 111, 111, 165, 166, 172, 173, 186 } },
        { "ramal sem telefone", {}, { { "DDDULALT", "" }, { "TELULALT", "" }, { "RAMALULALT", "12" } }, 111,
            { ul("111: UL : 0002-00 - Campo \"Ramal\" informado sem telefone.") },
            { 111, 165, 166, 172, 173 } },
        { "DDD de outra UF", {}, { { "DDDULALT", "11" } }, 186,
            { ul("186: UL : 0002-00 - Campo \"DDD\" não é válido para a UF informada . Corrija ou "
                 "justifique.") },
            { 165, 166, 172, 173, 186 } },
        { "distrito de São Paulo vazio", {},
            { { "CODUFUL", "35" }, { "CODMUNUL", "50308" }, { "SGLUFULALT", "SP" },
                { "CEPULALT", "01310100" }, { "DDDULALT", "11" } },
            131, { ul("131: UL : 0002-00 - Distrito  do Município da Unidade  Local requerido.") },
            { 131, 165, 166, 172, 173 } },
        { "distrito do Rio vazio", {}, {}, 131, {}, { 165, 166, 172, 173 } },
        { "CEP fora de toda faixa", {}, { { "CEPULALT", "17000000" } }, 132,
            { ul("132: UL : 0002-00 - CEP do Endereço da Unidade Local inexistente na tabela de CEP. Corrija "
                 "ou "
                 "justifique.") },
            { 110, 132, 165, 166, 172, 173 } },
        { "CEP de outro município", {}, { { "CEPULALT", "24000000" } }, 133,
            { ul("133: UL : 0002-00 - CEP do Endereço da Unidade Local divergente com o Nome do Município. "
                 "Corrija ou "
                 "justifique.") },
            { 133, 165, 166, 172, 173 } },
        { "CEP de outro município sem nome do município", {},
            { { "CEPULALT", "24000000" }, { "NMUNULALT", "" } }, 133, {}, { 110, 165, 166, 172, 173 } },
    });
}

// Situation, link CNPJ, unit type, new-unit and CNAE rules for unit 0002.
TEST_F(RegrasUL, SituationLinksAndType)
{
    // A fixed CNPJ base. The link cases build a valid CNPJ from it with branch "0001" and two
    // computed check digits.
    const QString raiz = QStringLiteral("44555666");
    // First check digit, computed over the base plus the branch.
    const QString d1 = vex::DigitoMod11(raiz + "0001", 12);
    // The second check digit is computed over the base, the branch and the first digit, as CNPJ
    // check digits are. Both are joined into the two-character DVLIGUL value. "00" serves as the
    // invalid one.
    const QString dv = d1 + vex::DigitoMod11(raiz + "0001" + d1, 13);
    // The missing-year legend of rule 113, listed next to the missing-month legend in "paralisada
    // sem data".
    const QString anoRequerido = ul("113: UL : 0002-00 - Campo \"Ano da Data da Ocorrência \" requerido .");
    // The rows show these rules. Situation "0" counts as empty. With company V0105 = F, an empty
    // situation raises only 64, and even the unit-sum codes drop out. A year of 2024 breaks 115,
    // while 2023 passes. A link CNPJ equal to the company's own base raises 119 and 118 together.
    // A CNAE outside the table gives both 130 legends. A DV of " 3 " with spaces is still checked.
    roda({
        { "situação vazia", {}, { { "SITCADUL", "" } }, 112,
            { ul("112: UL : 0002-00 - Campo \"Situação Cadastral\" requerido.") },
            { 112, 165, 166, 172, 173 } },
        { "situação zero", {}, { { "SITCADUL", "0" } }, 112,
            { ul("112: UL : 0002-00 - Campo \"Situação Cadastral\" requerido.") },
            { 112, 165, 166, 172, 173 } },
        { "situação vazia sem G105", { { "V0105", "F" } }, { { "SITCADUL", "" } }, 112, {}, { 64 } },
        { "paralisada sem data", {}, { { "SITCADUL", "3" } }, 113,
            { ul("113: UL : 0002-00 - Campo \"Mês da Data da Ocorrência\" requerido."), anoRequerido },
            { 113, 113, 141, 165, 166, 172, 173 } },
        { "em operação com data", {}, { { "DATMESUL", "05" } }, 114,
            { ul("114: UL : 0002-00 - UL em operação sem Mudança Estrutural com data. Corrija.") },
            { 114, 165, 166, 172, 173 } },
        { "ano posterior ao da pesquisa", {},
            { { "DATANOUL", "2024" }, { "SITCADUL", "4" }, { "DATMESUL", "01" } }, 115,
            { ul("115: UL : 0002-00 - Campo \"Ano da Ocorrência\" maior que 2023.") },
            { 115, 141, 165, 166, 172, 173 } },
        { "ano da pesquisa", {}, { { "DATANOUL", "2023" }, { "SITCADUL", "4" }, { "DATMESUL", "01" } }, 115,
            {}, { 141, 165, 166, 172, 173 } },
        { "outra situação sem data", {}, { { "OUTRASSIT", "1" } }, 116,
            { ul("116: UL : 0002-00 - Campo \"Mês da Data da Ocorrência\"  requerido."),
                ul("116: UL : 0002-00 - Campo \"Ano da Data da Ocorrência \" requerido .") },
            { 116, 116, 117, 165, 166, 172, 173 } },
        { "outra situação sem CNPJ completo", {}, { { "OUTRASSIT", "3" }, { "RAIZLIGUL", raiz } }, 117,
            { ul("117: UL : 0002-00 - Campo \"CNPJ de Ligação\" requerido .") },
            { 116, 116, 117, 118, 165, 166, 172, 173 } },
        { "outra situação com CNPJ", {},
            { { "OUTRASSIT", "3" }, { "RAIZLIGUL", raiz }, { "SUFLIGUL", "0001" }, { "DVLIGUL", dv } }, 117,
            {}, { 116, 116, 165, 166, 172, 173 } },
        { "CNPJ de ligação inválido", {},
            { { "RAIZLIGUL", raiz }, { "SUFLIGUL", "0001" }, { "DVLIGUL", "00" } }, 118,
            { ul("118: UL : 0002-00 - Campo \"CNPJ de Ligação\" informado inválido. Corrija.") },
            { 118, 165, 166, 172, 173 } },
        { "CNPJ de ligação válido", {}, { { "RAIZLIGUL", raiz }, { "SUFLIGUL", "0001" }, { "DVLIGUL", dv } },
            118, {}, { 165, 166, 172, 173 } },
        { "CNPJ de ligação da própria empresa", {}, { { "RAIZLIGUL", kEmpresa } }, 119,
            { ul("119: UL : 0002-00 - CNPJ de Ligação igual ao CNPJ informado da UL. Corrija.") },
            { 118, 119, 165, 166, 172, 173 } },
        { "tipo vazio", {}, { { "DSC_TIPO_UL", "" } }, 120,
            { ul("120: UL : 0002-00 - Campo \"Tipo de Unidade Local\"  requerido.") },
            { 120, 165, 166, 172, 173, 182, 187 } },
        { "tipo zero numa empresa de uma unidade", { { "V0098", "T" } }, { { "DSC_TIPO_UL", "0" } }, 120, {},
            { 64, 65, 65, 65, 65, 165, 166, 172, 173, 182, 187 } },
        { "unidade nova com endereço incompleto", {}, { { "NUMLOGULALT", "" } }, 129,
            { ul("129: UL : 0002-00 - Preenchimento obrigatório dos Dados Cadastrais de Unidade Local Nova. "
                 "Corrija.") },
            { 110, 129, 165, 166, 172, 173 }, "1" },
        { "unidade nova sem CNAE nem atividade", {}, { { "CNAE", "" }, { "DSCATIVUL", "" } }, 129,
            { ul("129: UL : 0002-00 - Preenchimento obrigatório dos Dados Cadastrais de Unidade Local Nova. "
                 "Corrija.") },
            { 129, 130, 165, 166, 172, 173 }, "1" },
        { "unidade antiga com endereço incompleto", {}, { { "NUMLOGULALT", "" } }, 129, {},
            { 110, 165, 166, 172, 173 } },
        { "CNAE fora da tabela", {}, { { "CNAE", "9999" }, { "DVCNAE", "1" } }, 130,
            { ul("130: UL : 0002-00 - Código CNAE inválido."),
                ul("130: UL : 0002-00 - Código CNAE inválido. DV não confere.") },
            { 130, 130, 165, 166, 172, 173 } },
        { "DV do CNAE", {}, { { "DVCNAE", " 3 " } }, 130,
            { ul("130: UL : 0002-00 - Código CNAE inválido. DV não confere.") },
            { 130, 165, 166, 172, 173 } },
    });
}

// Chapter J products, chapter K fundamentals and the type-versus-data rules for unit 0002.
TEST_F(RegrasUL, ProductsAndEconomicData)
{
    // Shared legends: the product and participation pair plus the 0 to 100 total check. The first
    // row expects all three at once.
    const QString j188 = ul("121: UL : 0002-00 - Capítulo J item 188 - Produto / Serviço requerido.");
    const QString j191 = ul("121: UL : 0002-00 - Capítulo J item 191 - Participações percentuais requerido.");
    const QString total
        = ul("121: UL : 0002-00 - Total soma (J191 + J192 + J193) fora do intervalo de 0 a 100.");
    // The rows show these rules. A second participation of "0" with no product is accepted. A
    // commercial unit (type 2) is exempt from chapter J. Blank chapter K values count as zero for
    // 122. An industrial unit that is paralisada is exempt from 122. For a type 5 unit, rule 128
    // fires while any single economic field, even the product, is filled; it is silent only when
    // all are blank.
    roda({
        { "capítulo J todo vazio: três entradas", {}, { { "V0188", "" }, { "V0191", "" } }, 121,
            { j188, j191, total }, { 121, 121, 121, 165, 166, 172, 173 } },
        { "produto sem participação", {}, { { "V0191", "0" } }, 121, { j191, total },
            { 121, 121, 165, 166, 172, 173 } },
        { "participação sem produto", {}, { { "V0188", "" } }, 121, { j188 }, { 121, 165, 166, 172, 173 } },
        { "segundo produto sem participação", {}, { { "V0189", "PORCAS" } }, 121,
            { ul("121: UL : 0002-00 - Capítulo J item 192 - Participações percentuais requerido .") },
            { 121, 165, 166, 172, 173 } },
        { "terceira participação sem produto", {}, { { "V0191", "95" }, { "V0193", "5" } }, 121,
            { ul("121: UL : 0002-00 - Capítulo J item 190 - Produto / Serviço requerido.") },
            { 121, 165, 166, 172, 173 } },
        { "segunda participação zero sem produto", {}, { { "V0192", "0" } }, 121, {},
            { 165, 166, 172, 173 } },
        { "unidade comercial sem capítulo J", {},
            { { "V0188", "" }, { "V0191", "" }, { "DSC_TIPO_UL", "2" }, { "V0198", "600000" } }, 121, {},
            { 165, 166, 167, 172, 173, 187 } },
        { "industrial com salários 1", {}, { { "V0195", "1" } }, 122,
            { ul("122: UL : 0002-00 - UL Industrial com valor igual a branco, zero ou 1 em algum dos itens "
                 "fundamentais "
                 "(K194, K195, K197 ou K196, K201, K202, K203). Corrija ou justifique.") },
            { 122, 165, 166, 172, 173 } },
        { "industrial com K em branco (NULL conta 0)", {}, { { "V0201", "" }, { "V0202", "" } }, 122,
            { ul("122: UL : 0002-00 - UL Industrial com valor igual a branco, zero ou 1 em algum dos itens "
                 "fundamentais "
                 "(K194, K195, K197 ou K196, K201, K202, K203). Corrija ou justifique.") },
            { 122, 165, 166, 172, 173 } },
        { "industrial paralisada", {},
            { { "V0195", "1" }, { "SITCADUL", "3" }, { "DATMESUL", "01" }, { "DATANOUL", "2023" } }, 122, {},
            { 141, 165, 166, 172, 173 } },
        { "comercial sem revenda", {}, { { "DSC_TIPO_UL", "2" } }, 123,
            { ul("123: UL : 0002-00 - UL Comercial com valor igual a branco, zero ou 1 em algum dos itens "
                 "fundamentais "
                 "(K194, K195, K198, K203). Corrija ou justifique.") },
            { 123, 125, 165, 166, 172, 173, 187 } },
        { "tipo 3 com outros custos 1", {}, { { "DSC_TIPO_UL", "3" }, { "V0203", "1" } }, 124,
            { ul("124: UL : 0002-00 - UL do tipo 3 ou 4 com valor igual a branco, zero ou 1 em algum dos "
                 "itens "
                 "fundamentais (K194, K195, K203). Corrija ou justifique.") },
            { 124, 125, 165, 166, 172, 173, 187 } },
        { "comercial com receita industrial maior", {}, { { "DSC_TIPO_UL", " 2 " } }, 125,
            { ul("125: UL : 0002-00 - Confirmação da UL industrial. Corrija..") },
            { 123, 125, 165, 166, 172, 173, 187 } },
        { "industrial com revenda maior", {}, { { "V0198", "700000" } }, 126,
            { ul("126: UL : 0002-00 - Confirmação da UL não industrial. Corrija ou Confirme.") },
            { 126, 165, 166, 167, 172, 173 } },
        { "industrial com prejuízo", {}, { { "V0197", "400000" } }, 127,
            { ul("127: UL : 0002-00 - Prejuízo Operacional na Unidade Local produtiva Industrial é  R$ "
                 "30.000,00. Corrija "
                 "ou Confirme.") },
            { 127, 165, 166, 172, 173 } },
        { "não produtiva com dados", {}, { { "DSC_TIPO_UL", "5" } }, 128,
            { ul("128: UL : 0002-00 - Informações Econômicas na UL não produtiva. Corrija.") },
            { 128, 140, 165, 166, 172, 173, 182, 187 } },
        { "não produtiva só com produto", {},
            { { "DSC_TIPO_UL", "5" }, { "V0191", "" }, { "V0194", "" }, { "V0195", "" }, { "V0196", "" },
                { "V0197", "" }, { "V0201", "" }, { "V0202", "" }, { "V0203", "" } },
            128, { ul("128: UL : 0002-00 - Informações Econômicas na UL não produtiva. Corrija.") },
            { 128, 140, 162, 165, 166, 172, 173, 182, 187 } },
        { "não produtiva vazia", {},
            { { "DSC_TIPO_UL", "5" }, { "V0188", "" }, { "V0191", "" }, { "V0194", "" }, { "V0195", "" },
                { "V0196", "" }, { "V0197", "" }, { "V0201", "" }, { "V0202", "" }, { "V0203", "" } },
            128, {}, { 140, 162, 165, 166, 172, 173, 182, 187 } },
    });
}

// Three units with different faults. It reads the raw entries of codes 110 and 111 in the order
// the check emits them, together with the unit each entry belongs to.
TEST_F(RegrasUL, EveryUnitIsWalkedAndReportedOnItsOwn)
{
    // V0106 is set to 3 so that the G105 unit count matches the three inserted units.
    defineEco({}, com(kVariasUnidades, { { "V0106", "3" } }));
    insereUL("0002", { { "NOMLOGULALT", "" } });
    insereUL("0003", { { "DDDULALT", "" } });
    // The check digit "45" given here reappears in this unit's legend as "0004-45". The other two
    // units keep "00".
    insereUL("0004", { { "NOMLOGULALT", "" }, { "DDDULALT", "" }, { "DVULALT", "45" } });
    vex::ModeloListaErros lista;
    QList<std::pair<int, QString>> relatadas;
    // executaDireto fills lista and returns its entries. Filtering by code keeps the other rules'
    // entries out of the ordering check.
    for (const vex::EntradaErro& e : executaDireto(lista))
        if (e.codigo == 110 || e.codigo == 111)
            relatadas << std::pair { e.codigo, e.ul };
    // Rule by rule, each walking every unit from the first.
    const QList<std::pair<int, QString>> esperadas { { 110, "0002" }, { 110, "0004" }, { 111, "0003" },
        { 111, "0004" } };
    // Grouped by rule, not by unit: all 110s come before any 111, and within a rule the units
    // follow in order.
    EXPECT_EQ(relatadas, esperadas);
    EXPECT_EQ(lista.entrada(lista.linhasDoCodigo(110, "0004").first()).legenda,
        ul("110: UL : 0004-45 - Campo \"Nome do Logradouro\"  requerido."));
    // The 111 entry for 0003 points at exactly one field, which the listing uses to take the user
    // to it.
    EXPECT_EQ(lista.campos(lista.linhasDoCodigo(111, "0003").first()), QStringList { "DBCULIDDDULALT" });
}

// Progress counts one step per company rule plus one per unit rule per unit. The unit rows are
// read when the questionnaire opens, not again during the check.
TEST_F(RegrasUL, ProgressStepsPerUnitAndUnitsReadOnce)
{
    defineEco({}, kVariasUnidades);
    insereUL("0002");
    insereUL("0003", kSegundaUnidade);
    // Counts the UI records of type "passo", each of which is one progress step.
    auto passos = [this] {
        int n = 0;
        for (const auto& r : m_ui.registros())
            if (r.tipo == QStringLiteral("passo"))
                ++n;
        return n;
    };
    // Clears earlier records so that only this run's steps are counted.
    m_ui.limpa();
    verifica();
    const int comDuas = passos();
    // A separate checker instance, used only to read the rule counts: 25 per-unit rules out of
    // QtdErros.
    vex::TCriticaVEXComINF c(0, m_ui, m_principal);
    ASSERT_EQ(c.QtdErrosUL(), 25);
    ASSERT_FALSE(m_ui.registros().isEmpty());
    EXPECT_EQ(m_ui.registros().first().tipo, QStringLiteral("progresso"));
    // The first record announces the total steps. With N rules in all and two units this is (N -
    // 25) + 2 * 25, so N + 25.
    EXPECT_EQ(m_ui.registros().first().numero, (c.QtdErros() - 25) + 2 * 25);

    // One more unit: one more step for each of the 25 per-unit rules.
    insereUL("0004", kSegundaUnidade);
    // Keeps the company totals in line with three units: 10 + 5 + 5 = 20 people, and 400 000 + 114
    // 800 + 114 800 = 629 600 in salaries. V0106 = 3 matches the unit count. Without this, the
    // third unit would not be the only change between the runs.
    sql("update infempc set v0106 = 3, v0004 = 20, v0012 = 629600 where empresa = :e", { { "e", kEmpresa } });
    m_ui.limpa();
    int aberturas = 0;
    // Counts every open of the unit dataset from here on.
    QObject::connect(&m_dm->qryUL, &vex::DatasetBase::aposAbrir, [&aberturas] { ++aberturas; });
    // Opening the questionnaire reads the units, so its opens happen here. The counter is reset
    // right after, leaving only opens made by Executa.
    m_dm->AbreQuestionario(true);
    aberturas = 0;
    m_pendencias->Executa();
    // One extra unit adds exactly one step for each of the 25 per-unit rules.
    EXPECT_EQ(passos(), comDuas + 25);
    // The check walks the rows already read; it never reads the units again.
    EXPECT_EQ(aberturas, 0);
}

// A several-unit company with no unit rows. V0098 = F is a company value under which, per the
// comment below, every unit rule would fire, yet none does.
TEST_F(RegrasUL, ACompanyWithoutUnitRowsRunsHiddenAndUnitRulesAddNothing)
{
    // Every unit rule would fire on a unit with these company values; there is none.
    defineEco({}, com(kVariasUnidades, { { "V0098", "F" } }));
    const QStringList legendas = verifica();
    // The absence of a "progresso" record means the run shows no progress, which this test's name
    // calls running hidden.
    for (const auto& r : m_ui.registros())
        EXPECT_NE(r.tipo, QStringLiteral("progresso"));
    for (const auto& e : m_lista.entradas()) {
        // The unit rules occupy codes 110 to 133 plus 186, and none of them may appear. Every
        // entry must also have an empty unit.
        EXPECT_TRUE(e.codigo < 110 || e.codigo > 133) << qPrintable(e.legenda);
        EXPECT_NE(e.codigo, 186);
        EXPECT_TRUE(e.ul.isEmpty());
    }
    // Only 163 (G105 with no unit), 165/166 (A4/A12 against chapter H alone),
    // 182 and 187; the units-against-company sums judge no unit.
    QList<int> codigos;
    for (const auto& e : m_lista.entradas())
        codigos << e.codigo;
    std::sort(codigos.begin(), codigos.end());
    // The exact set of codes. Any other company rule that fired would also break this comparison.
    EXPECT_EQ(codigos, (QList<int> { 163, 165, 166, 182, 187 }));
    // The unit sum is 0, so A4's 15 people are set against nothing.
    EXPECT_TRUE(legendas.contains(" 165: Total do Pessoal Ocupado em 31/12/2023 na Empresa (A4) é 15 e a "
                                  "soma do pessoal nas UL's é 0. Corrija."));
}

// Company totals against the sum of units 0002 and 0003 and chapter H. Most rows leave the totals
// at the units-only values (15 people, 514 800 in salaries). Adding h then makes them disagree.
TEST_F(Conjunto, CompanyAgainstItsUnitsAndChapterH)
{
    // Unit 0002: 10 people, 400 000 in salaries; unit 0003: 5 and 114 800. Rio
    // de Janeiro in chapter H: 1 unit, 3 people, 30 000 in salaries.
    const Campos h { { "V0157", "1" }, { "V0161", "3" }, { "V0165", "30000" } };
    // Totals that include chapter H: 15 + 3 = 18 people, 514 800 + 30 000 = 544 800 in salaries,
    // and 2 + 1 = 3 units for V0106. The first row passes with these.
    const Campos comH { { "V0004", "18" }, { "V0012", "544800" }, { "V0106", "3" }, { "V0033", "544800" } };
    // The rows show these rules. Without comH, the company reports 15 people, 514 800 in salaries
    // and a unit count that differs from units plus H. A type 5 unit in Part III does not count
    // towards 182. Rule 163 needs unidades set to 0. Rule 141 needs every unit paralisada or
    // extinta; one unit in operation silences it.
    roda(
        {
            { "totais com o capítulo H conferem", {}, comH, h, {}, {}, 165, {}, {} },
            { "pessoal sem o capítulo H", {}, {}, h, {}, {}, 165,
                { " 165: Total do Pessoal Ocupado em 31/12/2023 na Empresa (A4) é 15 e a soma do pessoal nas "
                  "UL's é 18. "
                  "Corrija." },
                { 165, 166, 182 } },
            { "salários sem o capítulo H", {}, {}, h, {}, {}, 166,
                { " 166: Total dos Salários na Empresa (A12) é R$ 514.800,00 e a soma dos salários nas UL's "
                  "é  R$ "
                  "544.800,00. Corrija." },
                { 165, 166, 182 } },
            { "unidades sem o capítulo H", {}, {}, h, {}, {}, 182,
                { " 182: O somatório do número de unidades locais registradas no Capítulo H e na Parte III "
                  "diverge do número "
                  "de unidades locais informadas no item 106 do Capítulo G." },
                { 165, 166, 182 } },
            { "unidade administrativa na Parte III não conta", {}, { { "V0106", "3" } }, {}, {},
                { { "DSC_TIPO_UL", "5" } }, 182,
                { " 182: O somatório do número de unidades locais registradas no Capítulo H e na Parte III "
                  "diverge do número "
                  "de unidades locais informadas no item 106 do Capítulo G." },
                { 128, 182 } },
            { "receitas das unidades maiores", {}, {}, {}, {}, { { "V0198", "100000" } }, 167,
                { " 167: Total das Receitas Líquidas das UL's ( R$ 900.000,00) é maior que na Empresa (R$ "
                  "800.000,00). "
                  "Corrija." },
                { 167 } },
            { "custos industriais das unidades maiores", {}, {}, {}, { { "V0202", "20000" } }, {}, 168,
                { " 168: Total dos Custos Industriais das UL's ( R$ 30.000,00) é maior que na Empresa ( R$ "
                  "20.000,00). "
                  "Corrija ou justifique." },
                { 168 } },
            { "custos e despesas das unidades maiores", {}, {}, {}, { { "V0203", "300000" } }, {}, 169,
                { " 169: Total dos Custos e Despesas das UL's ( R$ 540.000,00) é maior que na Empresa ( R$ "
                  "394.144,00). "
                  "Corrija ou Confirme." },
                { 127, 169 } },
            { "aquisições das unidades maiores", {}, {}, {}, { { "V0204", "60000" } }, {}, 170,
                { " 170: Total das Aquisições das UL's ( R$ 60.000,00) é maior que na Empresa ( R$ "
                  "50.000,00). Corrija." },
                { 170 } },
            { "consumo das unidades menor", {}, {}, {}, { { "V0201", "50000" } }, {}, 172,
                { " 172: Soma do Consumo de Matérias-primas nas UL's ( R$ 150.000,00) é menor que o Consumo "
                  "total na Empresa "
                  "( R$ 200.000,00). Corrija ou justifique." },
                { 172 } },
            { "outros custos das unidades menores", {}, {}, {}, { { "V0202", "5000" } }, {}, 173,
                { " 173: Soma dos Outros Custos de Operação Industrial nas UL's( R$ 15.000,00) é menor que o "
                  "total na "
                  "Empresa ( R$ 20.000,00). Corrija ou justifique." },
                { 173 } },
            { "unidade comercial e pessoal só ligado", {}, { { "V0002", "" }, { "V0001", "15" } }, {}, {},
                { { "DSC_TIPO_UL", "2" }, { "V0198", "300000" }, { "V0197", "0" } }, 161,
                { " 161: Empresa com UL('s) não industrial(is) e Pessoal Ocupado e/ou Salários apenas Lig. à "
                  "Prod. "
                  "Industrial. Corrija. Corrija ou justifique." },
                { 161 } },
            { "só unidades industriais", {}, { { "V0002", "" }, { "V0001", "15" } }, {}, {}, {}, 161, {},
                {} },
            { "unidades sem capítulo K", {}, {}, {},
                { { "V0194", "" }, { "V0195", "" }, { "V0196", "" }, { "V0197", "" }, { "V0201", "" },
                    { "V0202", "" }, { "V0203", "" } },
                { { "V0194", "" }, { "V0195", "" }, { "V0197", "" }, { "V0201", "" }, { "V0202", "" },
                    { "V0203", "" } },
                162, { " 162: Empresa com todas as Unidades Locais Produtivas  sem informação. Corrija.." },
                { 122, 122, 162, 165, 166, 172, 173 } },
            { "G105 sem unidades", {}, {}, {}, {}, {}, 163,
                { " 163: Empresa com mais de uma Unidade Local(G105) e  sem UL Produtiva (Parte III). "
                  "Corrija.." },
                { 163, 165, 166, 182, 187 }, 0 },
            { "unidades todas não produtivas", {}, {}, {}, { { "DSC_TIPO_UL", "5" } },
                { { "DSC_TIPO_UL", "5" } }, 140,
                { " 140: Empresa com todas as Unidades Locais não Produtivas. Corrija." },
                { 128, 128, 140, 182, 187 } },
            { "unidades todas paralisadas", {}, {}, {}, { { "SITCADUL", "3" } }, { { "SITCADUL", "4" } }, 141,
                { " 141: Empresa em operação e todas as Unidades Locais paralisadas ou extintas. "
                  "Corrija." },
                { 113, 113, 113, 113, 141 } },
            { "uma unidade em operação", {}, {}, {}, { { "SITCADUL", "3" } }, {}, 141, {}, { 113, 113 } },
            { "empresa extinta com unidade em operação", { { "SITCAD", "04" } }, {}, {}, {}, {}, 142,
                { " 142: Empresa paralisada ou extinta com pelo menos uma Unidade Local em operação. "
                  "Corrija." },
                { 12, 12, 142, 175 } },
            { "revenda maior com unidade comercial", {}, { { "V0015", "2000000" } }, {}, {},
                { { "DSC_TIPO_UL", "2" }, { "V0198", "300000" }, { "V0197", "0" } }, 180,
                { " 180: Empresa Industrial com Receita de Revenda de Mercadorias  maior que a Receita de "
                  "Produtos e Serviços "
                  "Industriais com Unidade Local comercial.. Corrija ou justifique." },
                { 151, 180 } },
            { "receita total igual à industrial das unidades", {}, { { "V0015", "100" } }, {}, {}, {}, 181,
                { " 181: Empresa com Receita não Industrial (itens 15 e/ou 16) e total das Receitas (item "
                  "20), igual a "
                  "somatório da(s) Receita(s) Industrial(is) na(s) Unidade(s) Industrial(is). Corrija.." },
                { 151, 181 } },
            { "nenhuma unidade industrial", {}, {}, {}, { { "DSC_TIPO_UL", "2" }, { "V0198", "600000" } },
                { { "DSC_TIPO_UL", "3" }, { "V0198", "400000" } }, 187,
                { " 187: Empresa com todas as Unidades Locais não industriais. Corrija ou justifique." },
                { 167, 187 } },
        },
        kVariasUnidades);
}

// Rules 179 and 149 depend on the CNAE of head-office unit 0001 as stored in t_cadul. Each row
// rewrites that stored row before defining the company.
TEST_F(Conjunto, HeadOfficeCnaeFromTheRegister)
{
    // Replaces the head-office row with one carrying the given CNAE. Deleting first means a row
    // run twice never leaves two 0001 rows.
    auto sede = [this](const QString& cnae) {
        sql("delete from t_cadul where empresa = :e and ul = '0001'", { { "e", kEmpresa } });
        sql("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica, ulunicaold, ulnovanova, cnae) "
            "values (:e, '0001', '81', '0', '1', '0', '0', '0', :c)",
            { { "e", kEmpresa }, { "c", cnae } });
    };
    // Turns unit 0003 into a commercial unit with resale revenue and no industrial revenue. This
    // is the commercial unit that rule 179 looks for.
    const Campos comercial { { "DSC_TIPO_UL", "2" }, { "V0198", "300000" }, { "V0197", "0" } };
    const QString t179
        = " 179: Empresa Industrial com Receita de Revenda de Mercadorias e com Unidade Local comercial.. "
          "Corrija ou Confirme.";
    const QString t149
        = " 149: Empresa em operação sem informações de Compras de Matérias-primas. Corrija ou justifique.";
    struct Caso {
        const char* nome;
        QString cnaeSede;
        Campos emp;
        int codigo;
        QStringList esperado;
        QList<int> codigos; // every code listed, one per entry, sorted: no other rule may fire
    };
    // The rows show these rules. Rule 179 fires for a confecção head office but not for another
    // industry. When the company CNAE is empty, rule 149 uses the register's CNAE and spares an
    // extractive one. An extractive company CNAE also spares 149.
    const QList<Caso> casos {
        { "sede de confecção", "14118", { { "V0015", "100" } }, 179, { t179 }, { 151, 179 } },
        { "sede de outra indústria", "25390", { { "V0015", "100" } }, 179, {}, { 151 } },
        { "sem compras e CNAE vazio: o do registro", "25390",
            { { "V0040", "" }, { "V0050", "" }, { "CNAE", "" } }, 149, { t149 },
            { 49, 68, 149, 155, 159, 169 } },
        { "CNAE do registro extrativo", "08100", { { "V0040", "" }, { "V0050", "" }, { "CNAE", "" } }, 149,
            {}, { 49, 68, 155, 159, 169 } },
        { "CNAE da empresa extrativo", "25390",
            { { "V0040", "" }, { "V0050", "" }, { "CNAE", "0500" }, { "DVCNAE", "3" } }, 149, {},
            { 49, 155, 159, 169 } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the units before rewriting the head office, so that unit rows never carry over
        // from the previous row.
        removeULs();
        sede(c.cnaeSede);
        defineEco({}, com(kVariasUnidades, c.emp));
        insereUL("0002");
        insereUL("0003", com(kSegundaUnidade, comercial));
        verifica();
        // Not sorted: each row expects at most one legend, so the order cannot differ.
        EXPECT_EQ(ordenadas(c.codigo), c.esperado);
        EXPECT_EQ(codigosListados(), c.codigos);
    }
}

// Rules judged on the company alone. Every row uses defineEco's own company as the base and sets
// unidades to 0, so no unit sum takes part.
TEST_F(Conjunto, TheWholeCompany)
{
    // The rows show worked values. A reported profit of 113 820 times 0.8 gives 91 056, so a
    // computed 91 056 is still listed, while an equal report passes. Adding 200 000 to V0032 moves
    // the computed loss of 108 944 to a profit of 91 056, which raises 159. V0020 = 100000.6 is
    // printed as 100 001 by rule 171. For rule 178, V0014 = 5 000 001 fires while 5 000 000
    // passes.
    roda(
        {
            { "observação exigida pela mudança estrutural 06", { { "MUDESTR", "06" } }, {}, {}, {}, {}, 17,
                { " 017: Dados Cadastrais Complementares - Campo \"Mudança Estrutural com código 06 ou "
                  "Outras Mudanças com "
                  "código 01, 02 ou 03\". Corrija ou justifique." },
                { 17, 18 }, 0 },
            { "... e feita", { { "MUDESTR", "06" } }, {}, { { "OBSGERAL", "INCORPORADA EM 2023" } }, {}, {},
                17, {}, { 18 }, 0 },
            { "não optante sem FGTS", {}, { { "V0035", "" } }, {}, {}, {}, 143,
                { " 143: Empresa não optante do Simples Nacional sem informação de Contribuição e FGTS. "
                  "Corrija." },
                { 48, 143 }, 0 },
            { "optante sem FGTS", {}, { { "V0035", "0" }, { "V0013", "T" } }, {}, {}, {}, 144,
                { " 144: Empresa optante do SIMPLES NACIONAL sem FGTS. Corrija ou justifique." },
                { 48, 144, 145 }, 0 },
            { "optante com previdência", {}, { { "V0013", "T" } }, {}, {}, {}, 145,
                { " 145: Empresa optante do Simples Nacional com informação de Contribuição para Previdência "
                  "Social. "
                  "Corrija ou Confirme." },
                { 145 }, 0 },
            { "optante sem previdência", {}, { { "V0013", "T" }, { "V0034", "" } }, {}, {}, {}, 145, {}, {},
                0 },
            { "sem ativo imobilizado", {}, { { "V210A", "" } }, {}, {}, {}, 146,
                { " 146: Empresa não optante do Simples Nacional sem informação do Ativo Imobilizado e/ou "
                  "Ativo Total. "
                  "Corrija ou justifique." },
                { 146 }, 0 },
            { "imobilizado = total e menor que aquisições", {},
                { { "V210A", "2000000" }, { "V0080", "3000000" } }, {}, {}, {}, 147,
                { " 147: Empresa com Ativo Imobilizado maior ou igual ao Ativo Total e menor que o total das "
                  "Aquisições. "
                  "Corrija ou justifique.. Corrija ou justifique." },
                { 147 }, 0 },
            { "imobilizado = total", {}, { { "V210A", "2000000" } }, {}, {}, {}, 147,
                { " 147: Empresa com Ativo Imobilizado maior ou igual ao Ativo Total. Corrija ou "
                  "justifique." },
                { 147 }, 0 },
            { "imobilizado menor que aquisições", {}, { { "V0080", "600000" } }, {}, {}, {}, 147,
                { " 147: Empresa com Ativo Imobilizado menor que o total das Aquisições. Corrija ou "
                  "justifique." },
                { 147 }, 0 },
            { "sem salários nem serviços de terceiros", {}, { { "V0009", "" } }, {}, {}, {}, 148,
                { " 148: Empresa em operação sem Salários e Serviços Industriais de terceiros. Corrija ou "
                  "justifique." },
                { 31, 48, 77, 148 }, 0 },
            { "sem custos industriais", {}, { { "V0053", "" }, { "V0233", "" } }, {}, {}, {}, 150,
                { " 150: Empresa em operação sem Custos das Operações Industriais. Corrija ou justifique." },
                { 150 }, 0 },
            { "revenda sem custo", {}, { { "V0015", "1000" } }, {}, {}, {}, 151,
                { " 151: Empresa com Receita de Revenda sem Custo das Mercadorias Revendidas. Corrija ou "
                  "justifique." },
                { 151 }, 0 },
            { "custo da revenda maior que a revenda", {}, { { "V0015", "1000" }, { "V0041", "5000" } }, {},
                {}, {}, 152,
                { " 152: O custo das mercadorias revendidas (C2.41 + C2.45 - C2.49) é maior ou igual à "
                  "receita bruta de "
                  "revenda (B1.15). Corrija ou justifique." },
                { 152 }, 0 },
            { "demais receitas acima da receita líquida", {}, { { "V0032", "1000000" } }, {}, {}, {}, 153,
                { " 153: Total das Demais Receitas é  R$ 1.000.000,00  que é  superior à Receita Líquida de "
                  "Vendas R$ "
                  "800.000,00. Corrija ou justifique." },
                { 153, 155, 159 }, 0 },
            { "custo da revenda negativo", {}, { { "V0049", "5000" } }, {}, {}, {}, 154,
                { " 154: O custo das mercadorias revendidas (C2.41 + C2.45 - C2.49) é igual a zero ou "
                  "negativo. Corrija ou "
                  "justifique." },
                { 154 }, 0 },
            { "custo da revenda zero", {}, {}, {}, {}, {}, 154, {}, {}, 0 },
            { "lucro calculado no limite de 0,8 do informado", {},
                { { "V0032", "200000" }, { "V0074", "113820" }, { "V0075", "" } }, {}, {}, {}, 155,
                { " 155: Lucro Calc. na Empresa é  R$ 91.056,00 e foi informado de  R$ 113.820,00. Corrija "
                  "ou justifique." },
                { 155 }, 0 },
            { "lucro calculado igual ao informado", {},
                { { "V0032", "200000" }, { "V0074", "91056" }, { "V0075", "" } }, {}, {}, {}, 155, {}, {},
                0 },
            { "prejuízo calculado fora da faixa", {}, { { "V0075", "90000" } }, {}, {}, {}, 156,
                { " 156: Prejuízo Calc. na Empresa é  -R$ 108.944,00 e foi informado de  (R$ 90.000,00). "
                  "Corrija ou "
                  "justifique." },
                { 156 }, 0 },
            { "prejuízo sem valor não é julgado", {}, { { "V0075", "" }, { "V0074", "" } }, {}, {}, {}, 156,
                {}, { 58 }, 0 },
            { "lucro maior que as receitas", {}, { { "V0074", "2000000" }, { "V0075", "" } }, {}, {}, {}, 157,
                { " 157: O lucro informado (R$ 2.000.000,00) é maior que a soma de todas as Receitas (R$ "
                  "1.000.000,00). "
                  "Corrija ou justifique." },
                { 157, 160 }, 0 },
            { "prejuízo maior que os custos", {}, { { "V0075", "1000000" } }, {}, {}, {}, 158,
                { " 158: O prejuízo informado (R$ 1.000.000,00) é maior que a soma de todos os Custos e "
                  "Despesas (R$ "
                  "908.944,00). Corrija ou justifique." },
                { 156, 158 }, 0 },
            { "lucro calculado e prejuízo informado", {}, { { "V0032", "200000" } }, {}, {}, {}, 159,
                { " 159: Lucro  Calc. na Empresa é  R$ 91.056,00 e foi informado Prejuízo de  (R$ "
                  "108.944,00). Corrija ou "
                  "justifique." },
                { 155, 159 }, 0 },
            { "prejuízo calculado e lucro informado", {}, { { "V0075", "" }, { "V0074", "5000" } }, {}, {},
                {}, 160,
                { " 160: Prejuízo Calc. na Empresa é  -R$ 108.944,00 e foi informado Lucro de  R$ 5.000,00. "
                  "Corrija ou "
                  "justifique." },
                { 160 }, 0 },
            { "receita industrial abaixo dos custos diretos (arredondados)", {}, { { "V0020", "100000.6" } },
                {}, {}, {}, 171,
                { " 171: Receita líquida industrial mais a variação de estoques de produtos (R$ 100.001,00) "
                  "menor que os "
                  "custos diretos de produção (R$ 220.000,00). . Corrija ou justifique." },
                { 156, 171, 177 }, 0 },
            { "sem pessoal em 31/12", {}, { { "V0001", "" }, { "V0002", "" } }, {}, {}, {}, 174,
                { " 174: Empresa em Operação sem Pessoal Ocupado em 31/12 . Corrija ou justifique." },
                { 174 }, 0 },
            { "sem pessoal com ligação 02", { { "OUTFORMASLIG", "02" } },
                { { "V0001", "" }, { "V0002", "" } }, {}, {}, {}, 174, {}, { 17, 18 }, 0 },
            { "extinta com pessoal", { { "SITCAD", "04" } }, {}, {}, {}, {}, 175,
                { " 175: Empresa Extinta com Pessoal Ocupado em 31/12. . Corrija ou justifique." },
                { 12, 12, 175 }, 0 },
            { "salários acima da receita", {}, { { "V0020", "500000" } }, {}, {}, {}, 177,
                { " 177: Empresa com Total dos Salários maior que o Total da Receita Líquida de Vendas.. "
                  "Corrija ou "
                  "justifique." },
                { 156, 177 }, 0 },
            { "optante acima do limite", {}, { { "V0013", "T" }, { "V0014", "5000001" } }, {}, {}, {}, 178,
                { " 178: Empresa optante do Simples Nacional com Receita bruta superior a R$ 4.800.000,00. "
                  "Corrija ou "
                  "justifique." },
                { 145, 178 }, 0 },
            { "optante no limite", {}, { { "V0013", "T" }, { "V0014", "5000000" } }, {}, {}, {}, 178, {},
                { 145 }, 0 },
            { "sem pessoal ligado", {}, { { "V0001", "" }, { "V0005", "" }, { "V0009", "" } }, {}, {}, {},
                183,
                { " 183: Empresa Em Operação sem Pessoal Ocupado ligado à operação industrial no ano. "
                  "Corrija ou "
                  "justifique." },
                { 48, 148, 183 }, 0 },
        },
        {});
}

// The catalogue of rules. Codes 110 to 133 and 186 are per-unit and titled "UL : %s - ". The
// listed company codes are not per-unit and each has help text. Codes 164 and 176 are absent.
TEST_F(Conjunto, CatalogueEntries)
{
    vex::TCriticaVEXComINF c(0, m_ui, m_principal);
    // Each unit rule must exist before its index is used. ASSERT stops the loop at the first code
    // that is missing.
    for (int codigo = 110; codigo <= 133; ++codigo) {
        ASSERT_TRUE(c.ExisteErro(codigo)) << codigo;
        EXPECT_EQ(c.Erros().at(c.IndiceErro(codigo)).PorUL, 1) << codigo;
        EXPECT_TRUE(c.TituloErro(codigo).startsWith(QStringLiteral("UL : %s - "))) << codigo;
    }
    EXPECT_EQ(c.Erros().at(c.IndiceErro(186)).PorUL, 1);
    // Company-level rules: PorUL 0 and non-empty help text for each one.
    for (int codigo : { 140, 141, 142, 143, 150, 161, 165, 178, 181, 182, 183, 187 }) {
        EXPECT_EQ(c.Erros().at(c.IndiceErro(codigo)).PorUL, 0) << codigo;
        EXPECT_FALSE(c.AjudaErro(codigo).isEmpty()) << codigo;
    }
    EXPECT_FALSE(c.ExisteErro(164));
    EXPECT_FALSE(c.ExisteErro(176));
    EXPECT_EQ(c.TituloErro(115), QStringLiteral("UL : %s - Campo \"Ano da Ocorrência\" maior que 2023"));
    // The title keeps its printf-style placeholders. The legend " 165: ... é 15 e a soma ... é 0"
    // is this title with the two values filled in.
    EXPECT_EQ(c.TituloErro(165),
        QStringLiteral("Total do Pessoal Ocupado em 31/12/2023 na Empresa (A4) é %1.0f e a "
                       "soma do pessoal nas UL's é %1.0f. Corrija"));
    EXPECT_EQ(c.TituloErro(178),
        QStringLiteral("Empresa optante do Simples Nacional com Receita bruta superior a R$ 4.800.000,00"));
    // 182, 183 and 187 complete the catalogue.
    EXPECT_GT(c.IndiceErro(182), c.IndiceErro(181));
    EXPECT_EQ(c.IndiceErro(187), c.QtdErros() - 1);
    EXPECT_EQ(c.AjudaErro(165),
        QStringLiteral(
            "O total do pessoal ocupado em 31-12-2023 em todas as Unidades Produtivas, Auxiliares ou "
            "Administrativas (soma todas Parte III: K194 + Capítulo H) é diferente do  total "
            "informado na empresa (A4). Certifique-se que alguma Unidade Produtiva ou Administrativa "
            "ou Auxiliar deixou de ser informada ou  alguma foi duplamente informada. Corrija."));
    EXPECT_EQ(c.AjudaErro(178),
        QStringLiteral(
            "Sua empresa declara que é optante do Simples Nacional, no entanto a receita bruta anual "
            "(B1.14 + B1.15 + B1.16 - B1.17) informada, ultrapassa o limite estabelecido pela "
            "legislação vigente do ano de referência da pesquisa. Corrija ou justifique."));
    EXPECT_TRUE(c.AjudaErro(169).endsWith(QStringLiteral("Corrija ou confirme.")));
    EXPECT_TRUE(c.AjudaErro(122).startsWith(QStringLiteral(
        "A Unidade Local é do tipo produtiva industrial e encontra-se em operação. Assim, espera-se como "
        "informação "
        "mínima o preenchimento dos seguintes itens do capítulo K: pessoal ocupado (item 194), salários, "
        "retiradas e "
        "outras remunerações (item 195) e valor das transferências efetuadas (item 196) e/ou receita líquida "
        "de venda "
        "de produtos e serviços industriais (item 197); consumo de matérias-primas (item 201) e/ou outros "
        "custos de "
        "operação industrial (item 202); e outros custos e despesas (item 203). Corrija ou justifique.")));
    EXPECT_TRUE(c.AjudaErro(161).startsWith(
        QStringLiteral("A estrutura apresentada por esta empresa aponta a existência de Unidade Local "
                       "Auxiliar ou Administrativa "
                       "(Capítulo H informado), e/ou Unidade Produtiva não industrial (Parte III, Capítulo I "
                       "-   Campo 16 - igual a 2, "
                       "3 ou 4).")));
}

// Justifications stored for a unit rule are read again on every run and apply only to their own
// unit. A justification whose error no longer fires is deleted, while the others remain.
TEST_F(RegrasUL, StoredUnitJustificationsAreReadAgainForEveryRun)
{
    // V0106 = 2 matches the two inserted units. Both units have V0195 = 1, so rule 122 fires on
    // each.
    defineEco({}, com(kVariasUnidades, { { "V0106", "2" } }));
    insereUL("0002", { { "V0195", "1" } });
    insereUL("0003", com(kSegundaUnidade, { { "V0195", "1" } }));
    // Stores a rule 122 justification for one unit, keyed by company, code and unit, between runs.
    auto justifica = [this](const QString& unidade) {
        sql("insert into infjustul (anopesq, empresa, coderro, justerro, ulalt) values ('2023', :e, '122', "
            "'Unidade em implantação no ano', :u)",
            { { "e", kEmpresa }, { "u", unidade } });
    };
    // The units that still have a 122 entry after the last run, in listing order.
    auto unidades = [this] {
        QStringList r;
        for (int linha : m_lista.linhasDoCodigo(122))
            r << m_lista.entrada(linha).ul;
        return r;
    };
    verifica();
    // With no justification both units are listed.
    EXPECT_EQ(unidades(), (QStringList { "0002", "0003" }));
    // Stored between two runs: the next run sees it, for its unit only.
    justifica("0003");
    verifica();
    // Only 0003 was justified, so only 0002 remains.
    EXPECT_EQ(unidades(), QStringList { "0002" });
    justifica("0002");
    verifica();
    EXPECT_EQ(unidades(), QStringList());
    // The error of 0002 is gone: its justification is deleted, 0003's stays.
    sql("update inful set v0195 = 400000 where empresa = :e and ulalt = '0002'", { { "e", kEmpresa } });
    verifica();
    EXPECT_EQ(unidades(), QStringList());
    // Only 0003's justification remains in the table; 0002's was removed by the last run.
    EXPECT_EQ(valor("select group_concat(ulalt) from infjustul"), QStringLiteral("0003"));
}
