// The head-office, collection-unit and complementary-data rules, one row per
// case: the fields changed from a clean questionnaire, the code looked at and
// the captions that code must list (word for word, trailing blanks included).
#include "QuestionarioTeste.h"

#include "core/common/valida/Cnpj.h"
#include "core/common/valida/Email.h"
#include "core/company/critica/TCriticaVEXComINF.h"

using namespace vextest;
using Campos = QMap<QString, QString>;

namespace
{

// Check digits of root + order number.
QString dv(const QString& raiz, const QString& ordem)
{
    // The first digit is a mod-11 digit over root plus order (12 characters). The second is taken
    // over those 12 plus the first digit (13), so the second digit depends on the first.
    const QString d1 = vex::DigitoMod11(raiz + ordem, 12);
    return d1 + vex::DigitoMod11(raiz + ordem + d1, 13);
}

// One table row. cad and emp are the fields set on the two data sets, and codigo is the code whose
// captions are compared.
struct Caso {
    const char* nome;
    Campos cad;
    Campos emp;
    int codigo;
    QStringList esperado; // captions of the code, in the list's final order
    QList<int> codigos; // every code listed, one per entry, sorted: no other rule may fire
};

class RegrasCadastrais : public QuestionarioTeste
{
protected:
    // Each case's expectations cover only what its own fields cause. For example, "DDD da UF"
    // expects nothing although the case before it set DDD to "21". So define applies each case
    // over a clean questionnaire.
    void roda(const QList<Caso>& casos)
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            define(c.cad, c.emp);
            verifica();
            // Only the chosen code's captions are compared. codigosListados then checks every
            // other code: "DDD com um dígito" also lists 184, because a one-digit DDD is not valid
            // for the UF either.
            EXPECT_EQ(legendasDoCodigo(c.codigo), c.esperado);
            EXPECT_EQ(codigosListados(), c.codigos);
        }
    }
};

} // namespace

// A clean questionnaire reports nothing and the pending-errors flag stays false.
TEST_F(RegrasCadastrais, ACleanQuestionnaireListsNothing)
{
    EXPECT_EQ(verifica(), QStringList());
    EXPECT_FALSE(m_pendencias->errosEncontrados());
    // The list view shows its single "no error" line; the errors stay none.
    EXPECT_EQ(m_lista.quantidade(), 0);
    // rowCount is 1 while quantidade is 0: the model shows a placeholder row with icon 23 when it
    // has no errors.
    ASSERT_EQ(m_lista.rowCount(), 1);
    EXPECT_EQ(m_lista.data(m_lista.index(0)).toString(), QStringLiteral("Nenhum Erro Encontrado!"));
    EXPECT_EQ(m_lista.data(m_lista.index(0), vex::ModeloListaErros::PapelIcone).toInt(), 23);
    // Once RAZAO is emptied, the single row is code 21's real entry, not the placeholder.
    define({ { "RAZAO", "" } });
    verifica();
    EXPECT_EQ(m_lista.rowCount(), 1);
    EXPECT_EQ(m_lista.data(m_lista.index(0)).toString(),
        QStringLiteral(" 021: Sede da Empresa - Razão Social da Empresa requerida. Corrija."));
    // verifica must show no dialog message. If it does, the failure prints every message.
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));
}

// Within one code the captions come in the list's sorted order, for example "Bairro", "DDD",
// "Telefone", "Tipo". Doubled blanks and doubled dots are part of the expected wording.
TEST_F(RegrasCadastrais, HeadOffice)
{
    // Some cases mark the edges of the rules. "S/N" is accepted as a number, "12A" counts as zero,
    // and "  " counts as empty. A fully blank address lists five code 1 entries and no CEP error.
    // A CEP outside every range lists 24 and never 26. A CEP in another municipality's range lists
    // 26 and never 24, and lists only code 1 when the municipality name is empty. A new company
    // with V0098 "F" lists 64 instead of 20. An old company without CNAE lists only 68. The
    // district is required in São Paulo and Brasília but not in municipality 09502.
    roda({
        { "logradouro vazio", { { "NOMLOGEMPALT", "" } }, {}, 1,
            { " 001: Sede da Empresa - Campo \"Nome do Logradouro\" requerido." }, { 1 } },
        { "complemento sem logradouro", { { "NOMLOGEMPALT", "" }, { "COMPLEMPALT", "SALA 2" } }, {}, 1,
            { " 001: Sede da Empresa - Campo \"Complemento\" informado sem \"Nome do Logradouro\"..",
                " 001: Sede da Empresa - Campo \"Nome do Logradouro\" requerido." },
            { 1, 1 } },
        { "UF e município vazios", { { "SGLUFEMPALT", "" }, { "NMUNEMPALT", "" } }, {}, 1,
            { " 001: Sede da Empresa - Campo \"Município\"  requerido.",
                " 001: Sede da Empresa - Campo \"UF\"  requerido." },
            { 1, 1 } },
        { "número zero", { { "NUMLOGEMPALT", "0" } }, {}, 1,
            { " 001: Sede da Empresa - Campo \"Número do Logradouro\"  inválido. Campo deve ser diferente de "
              "ZERO." },
            { 1 } },
        { "número S/N é aceito", { { "NUMLOGEMPALT", "S/N" } }, {}, 1, {}, {} },
        { "número ilegível conta como inválido", { { "NUMLOGEMPALT", "12A" } }, {}, 1,
            { " 001: Sede da Empresa - Campo \"Número do Logradouro\"  inválido. Campo deve ser diferente de "
              "ZERO." },
            { 1 } },
        { "número vazio", { { "NUMLOGEMPALT", "  " } }, {}, 1,
            { " 001: Sede da Empresa - Campo \"Número do Logradouro\"  requerido." }, { 1 } },
        { "tipo, bairro, DDD e telefone vazios",
            { { "DESC_LOG_EMP", "" }, { "BAIRROEMPALT", "" }, { "DDDEMPALT", "" }, { "TELEMPALT", "" } }, {},
            1,
            { " 001: Sede da Empresa - Campo \"Bairro/Distrito\"  requerido.",
                " 001: Sede da Empresa - Campo \"DDD\"   requerido.",
                " 001: Sede da Empresa - Campo \"Telefone\"  requerido.",
                " 001: Sede da Empresa - Campo \"Tipo do Logradouro\" requerido." },
            { 1, 1, 1, 1 } },
        { "DDD com um dígito", { { "DDDEMPALT", "1" } }, {}, 2,
            { " 002: Sede da Empresa - Campo \"DDD\" deve ter 2 dígitos ." }, { 2, 184 } },
        { "telefone curto", { { "TELEMPALT", "3333444" } }, {}, 2,
            { " 002: Sede da Empresa - Campo \"Telefone\"  deve estar compreendido entre 8 e 9 dígitos." },
            { 2 } },
        { "telefone sem DDD", { { "DDDEMPALT", "" } }, {}, 2,
            { " 002: Sede da Empresa - Campo \"DDD\"   requerido." }, { 1, 2 } },
        { "ramal sem telefone: só a mensagem do ramal",
            { { "DDDEMPALT", "" }, { "TELEMPALT", "" }, { "RAMALEMPALT", "123" } }, {}, 2,
            { " 002: Sede da Empresa - Campo \"Ramal\" informado sem telefone." }, { 1, 1, 2 } },
        { "DDD de outra UF", { { "DDDEMPALT", "21" } }, {}, 184,
            { " 184: Sede da Empresa - Campo \"DDD\" não é válido para a UF informada. Corrija ou "
              "justifique." },
            { 184 } },
        { "DDD da UF", { { "DDDEMPALT", "19" } }, {}, 184, {}, {} },
        { "CEP requerido com endereço", { { "CEPEMPALT", "" } }, {}, 3,
            { " 003: Sede da Empresa - Campo \"CEP\"  requerido." }, { 3 } },
        { "endereço todo em branco: sem erro de CEP",
            { { "NOMLOGEMPALT", "" }, { "NUMLOGEMPALT", "" }, { "BAIRROEMPALT", "" }, { "NMUNEMPALT", "" },
                { "SGLUFEMPALT", "" }, { "CEPEMPALT", "" } },
            {}, 3, {}, { 1, 1, 1, 1, 1 } },
        { "CEP com 7 dígitos", { { "CEPEMPALT", "0131010" } }, {}, 3,
            { " 003: Sede da Empresa - Campo \"CEP\" deve ter 8 dígitos." }, { 3 } },
        { "CEP de outra UF", { { "CEPEMPALT", "20010000" } }, {}, 3,
            { " 003: Sede da Empresa - Campo \"CEP\" não é válido para a UF informada." }, { 3, 26 } },
        { "CEP da unidade de coleta requerido", { { "CEPUCALT", "" } }, {}, 3,
            { " 003: Unidade de Coleta - Campo \"CEP\"  requerido." }, { 3 } },
        { "CEP da unidade de coleta curto", { { "CEPUCALT", "2001000" } }, {}, 3,
            { " 003: Unidade de Coleta - Campo \"CEP\" deve ter 8 dígitos." }, { 3 } },
        { "CEP da unidade de coleta de outra UF", { { "CEPUCALT", "01310100" } }, {}, 3,
            { " 003: Unidade de Coleta - Campo \"CEP\" não é válido para a UF informada." }, { 3, 27 } },
        { "informante", { { "NRESP", "" }, { "DDDRESP", "1" }, { "TELRESP", "9876543" } }, {}, 7,
            { " 007: Sede da Empresa - Campo \"DDD do Informante\" deve ser com 2 dígitos .",
                " 007: Sede da Empresa - Campo \"Nome do Informante\"  requerido.",
                " 007: Sede da Empresa - Campo \"Telefone do Informante\"  deve estar compreendido entre 8 e "
                "9 dígitos." },
            { 7, 7, 7 } },
        { "DDD e telefone do informante vazios", { { "DDDRESP", "" }, { "TELRESP", "" } }, {}, 7,
            { " 007: Sede da Empresa - Campo \"DDD do Informante\"  requerido.",
                " 007: Sede da Empresa - Campo \"Telefone do Informante\"  requerido." },
            { 7, 7 } },
        { "empresa nova sem CNAE", { { "EMPNOVA", "1" } }, { { "CNAE", "" } }, 20,
            { " 020: Preenchimento obrigatório do Código CNAE de Empresa Nova.." }, { 20, 68 } },
        { "empresa nova sem descrição", { { "EMPNOVA", "1" } }, { { "V0221", "" } }, 20,
            { " 020: Preenchimento obrigatório do Código CNAE de Empresa Nova.." }, { 20 } },
        { "empresa nova de várias unidades", { { "EMPNOVA", "1" } }, { { "CNAE", "" }, { "V0098", "F" } }, 20,
            {}, { 64, 68 } },
        { "empresa antiga sem CNAE", {}, { { "CNAE", "" } }, 20, {}, { 68 } },
        { "razão social vazia", { { "RAZAO", "" } }, {}, 21,
            { " 021: Sede da Empresa - Razão Social da Empresa requerida. Corrija." }, { 21 } },
        { "distrito de São Paulo vazio", { { "NDISTREMP", "" } }, {}, 22,
            { " 022: Sede da Empresa - Distrito  do Município requerido." }, { 22 } },
        { "distrito de Brasília vazio",
            { { "NDISTREMP", "" }, { "CODUFEMP", "53" }, { "CODMUNEMP", "00108" }, { "SGLUFEMPALT", "DF" },
                { "CEPEMPALT", "70040010" }, { "DDDEMPALT", "61" } },
            {}, 22, { " 022: Sede da Empresa - Distrito  do Município requerido." }, { 22 } },
        { "distrito fora das três capitais", { { "NDISTREMP", "" }, { "CODMUNEMP", "09502" } }, {}, 22, {},
            { 26 } },
        { "CEP fora de toda faixa: 24 e não 26", { { "CEPEMPALT", "17000000" } }, {}, 24,
            { " 024: Sede da Empresa - CEP do Endereço inexistente na tabela de CEP. Corrija ou "
              "justifique." },
            { 24 } },
        { "CEP fora de toda faixa não dá 26", { { "CEPEMPALT", "17000000" } }, {}, 26, {}, { 24 } },
        { "CEP de outro município", { { "CEPEMPALT", "06000000" } }, {}, 26,
            { " 026: Sede da Empresa - CEP do Endereço divergente com o Nome do Município. Corrija ou "
              "justifique." },
            { 26 } },
        { "CEP de outro município não dá 24", { { "CEPEMPALT", "06000000" } }, {}, 24, {}, { 26 } },
        { "CEP de outro município sem nome do município",
            { { "CEPEMPALT", "06000000" }, { "NMUNEMPALT", "" } }, {}, 26, {}, { 1 } },
    });
}

// A head office outside the large cities (Uberlândia, MG) with a matching
// address: its municipality is listed, its code found and its CEP range known.
TEST_F(RegrasCadastrais, AHeadOfficeInAnInlandMunicipalityIsClean)
{
    // Uberlândia with code 70206 and CEP 38400100 in MG, DDD 34: all the address rules agree, so
    // nothing is listed.
    define({ { "SGLUFEMPALT", "MG" }, { "CODUFEMP", "31" }, { "NMUNEMPALT", "Uberlândia" },
        { "CODMUNEMP", "70206" }, { "NDISTREMP", "" }, { "BAIRROEMPALT", "CENTRO" },
        { "CEPEMPALT", "38400100" }, { "DDDEMPALT", "34" } });
    EXPECT_EQ(verifica(), QStringList());
    // The same CEP under a neighbouring municipality is told apart.
    define({ { "SGLUFEMPALT", "MG" }, { "CODUFEMP", "31" }, { "NMUNEMPALT", "Araguari" },
        { "CODMUNEMP", "03504" }, { "NDISTREMP", "" }, { "BAIRROEMPALT", "CENTRO" },
        { "CEPEMPALT", "38400100" }, { "DDDEMPALT", "34" } });
    // The same CEP under Araguari (code 03504) falls outside that municipality's range, so code 26
    // is listed.
    verifica();
    EXPECT_EQ(legendasDoCodigo(26),
        QStringList {
            " 026: Sede da Empresa - CEP do Endereço divergente com o Nome do Município. Corrija ou "
            "justifique." });
}

TEST_F(RegrasCadastrais, EmailOfTheInformant)
{
    QString motivo;
    // ValidaEmail fills motivo with its reason. The caption embeds that reason as it is, so the
    // test does not fix the reason's wording.
    ASSERT_FALSE(vex::ValidaEmail(QStringLiteral("maria@"), motivo));
    // An empty e-mail lists nothing: code 28 checks only the address that is filled.
    roda({
        { "e-mail inválido", { { "EMAILRESP", "maria@" } }, {}, 28,
            { " 028: Sede da Empresa - E-mail do responsável  inválido. " + motivo + "." }, { 28 } },
        { "e-mail vazio", { { "EMAILRESP", "" } }, {}, 28, {}, {} },
    });
}

// Code 9 covers required and zero fields of the collection unit, 10 the DDD, telephone and
// extension formats, 185 a DDD that does not fit the UF, 23 the district, and 25/27 the CEP
// ranges.
TEST_F(RegrasCadastrais, CollectionUnit)
{
    // Code 10 captions end with two dots. A long telephone with a short DDD also lists 185.
    // Goiânia needs a district, while the clean questionnaire's own unit lists nothing. As at the
    // head office, 25 and 27 never fire together.
    roda({
        { "site vazio", { { "SITE", "" } }, {}, 8,
            { " 008: Sede da Empresa - Endereço virtual da empresa não informado, registre N/T caso não "
              "tenha." },
            { 8 } },
        { "identificação e endereço vazios",
            { { "UCALT", "" }, { "DVUCALT", "" }, { "NOMLOGUCALT", "" }, { "COMPLUCALT", "FUNDOS" },
                { "DESC_LOG_UC", "" } },
            {}, 9,
            { " 009: Unidade de Coleta - Campo \"Complemento\" informado sem \"Nome do Logradouro\"..",
                " 009: Unidade de Coleta - Campo \"DV\"  requerido.",
                " 009: Unidade de Coleta - Campo \"Nome do Logradouro\"  requerido.",
                " 009: Unidade de Coleta - Campo \"Sufixo\"  requerido.",
                " 009: Unidade de Coleta - Campo \"Tipo do Logradouro\"  requerido." },
            { 9, 9, 9, 9, 9 } },
        { "UF, município, número e bairro vazios",
            { { "SGLUFUCALT", "" }, { "NMUNUCALT", "" }, { "NUMLOGUCALT", "" }, { "BAIRROUCALT", "" } }, {},
            9,
            { " 009: Unidade de Coleta - Campo \"Bairro/Distrito\"  requerido.",
                " 009: Unidade de Coleta - Campo \"Município\"  requerido.",
                " 009: Unidade de Coleta - Campo \"Número do Logradouro\"  requerido.",
                " 009: Unidade de Coleta - Campo \"UF\"  requerido." },
            { 9, 9, 9, 9 } },
        { "número zero", { { "NUMLOGUCALT", "000" } }, {}, 9,
            { " 009: Unidade de Coleta - Campo \"Número do Logradouro\"  inválido. Campo deve ser diferente "
              "de ZERO." },
            { 9 } },
        { "DDD e telefone vazios", { { "DDDUCALT", "" }, { "TELUCALT", "" } }, {}, 9,
            { " 009: Unidade de Coleta - Campo \"DDD\"  requerido.",
                " 009: Unidade de Coleta - Campo \"Telefone\"  requerido." },
            { 9, 9 } },
        { "DDD curto e telefone longo", { { "DDDUCALT", "2" }, { "TELUCALT", "2222333344" } }, {}, 10,
            { " 010: Unidade de Coleta - Campo \"DDD\" deve ter 2 dígitos..",
                " 010: Unidade de Coleta - Campo \"Telefone\"  deve estar compreendido entre 8 e 9 "
                "dígitos.." },
            { 10, 10, 185 } },
        { "telefone sem DDD", { { "DDDUCALT", "" } }, {}, 10,
            { " 010: Unidade de Coleta - Campo \"DDD\"  requerido." }, { 9, 10 } },
        { "ramal sem telefone", { { "DDDUCALT", "" }, { "TELUCALT", "" }, { "RAMALUCALT", "45" } }, {}, 10,
            { " 010: Unidade de Coleta - Campo \"Ramal\" informado sem telefone.." }, { 9, 9, 10 } },
        { "DDD de outra UF", { { "DDDUCALT", "11" } }, {}, 185,
            { " 185: Unidade de Coleta - Campo \"DDD\" não é válido para a UF informada.. Corrija ou "
              "justifique." },
            { 185 } },
        { "distrito de Goiânia vazio",
            { { "CODUFUC", "52" }, { "CODMUNUC", "08707" }, { "SGLUFUCALT", "GO" },
                { "NMUNUCALT", "Goiânia" }, { "CEPUCALT", "74000000" }, { "DDDUCALT", "62" } },
            {}, 23, { " 023: Unidade de Coleta - Distrito  do Município requerido." }, { 23 } },
        { "distrito do Rio vazio", {}, {}, 23, {}, {} },
        { "CEP fora de toda faixa", { { "CEPUCALT", "28999999" } }, {}, 25,
            { " 025: Unidade de Coleta - CEP do Endereço inexistente na tabela de CEP. Corrija ou "
              "justifique." },
            { 25 } },
        { "CEP fora de toda faixa não dá 27", { { "CEPUCALT", "28999999" } }, {}, 27, {}, { 25 } },
        { "CEP de outro município", { { "CEPUCALT", "24000000" } }, {}, 27,
            { " 027: Unidade de Coleta - CEP do Endereço divergente com o Nome do Município. Corrija ou "
              "justifique." },
            { 27 } },
    });
}

TEST_F(RegrasCadastrais, ComplementaryData)
{
    // Two link roots with valid check digits from dv: A with order 0001 and B with order 0002.
    const QString raizA = QStringLiteral("44555666");
    const QString dvA = dv(raizA, QStringLiteral("0001"));
    const QString raizB = QStringLiteral("77888999");
    const QString dvB = dv(raizB, QStringLiteral("0002"));
    // A complete, valid first link, merged into the cases that need one.
    const Campos ligA { { "RAIZLIG1", raizA }, { "SUFLIG1", "0001" }, { "DVLIG1", dvA } };
    // Copies a and inserts every pair of b into the copy. QMap::insert replaces an existing key,
    // so b wins on a duplicate.
    auto com = [](Campos a, const Campos& b) {
        for (auto it = b.begin(); it != b.end(); ++it)
            a.insert(it.key(), it.value());
        return a;
    };
    // A structural change (02) with month 03 and year 2023. On its own it lists only code 18,
    // because a change needs a link.
    const Campos mudanca { { "MUDESTR", "02" }, { "DATMES", "03" }, { "DATANO", "2023" } };
    const QString ligRequerido
        = " 018: Dados Cadastrais Complementares - Campo \"CNPJ de Ligação requerido\" .";

    // The year 2023 sets the limits: extinct in 2020 lists 13 and 175, and an occurrence in 2024
    // lists 14. Situation "X" lists 11 and two 12 entries. Change 06 asks for no date. A link with
    // no change or other form lists only the "sem Mudança Estrutural" caption. A root alone counts
    // as invalid. kEmpresa with check digits "81" equals the company. The second link needs the
    // first, and the third needs the first two. Three equal roots list 19 three times.
    roda({
        { "situação vazia", { { "SITCAD", "" } }, {}, 11,
            { " 011: Dados Cadastrais Complementares - Campo \"Situação Cadastral\" requerido." }, { 11 } },
        { "situação zero", { { "SITCAD", "00" } }, {}, 11,
            { " 011: Dados Cadastrais Complementares - Campo \"Situação Cadastral\" requerido." }, { 11 } },
        { "situação ilegível", { { "SITCAD", "X" } }, {}, 11,
            { " 011: Dados Cadastrais Complementares - Campo \"Situação Cadastral\" requerido." },
            { 11, 12, 12 } },
        { "paralisada sem data", { { "SITCAD", "03" } }, {}, 12,
            { " 012: Dados Cadastrais Complementares - Campo \"Ano da Data da Ocorrência\"  requerido.",
                " 012: Dados Cadastrais Complementares - Campo \"Mês da Data da Ocorrência\"  requerido." },
            { 12, 12 } },
        { "em operação sem data", { { "SITCAD", "02" } }, {}, 12, {}, {} },
        { "extinta em ano anterior", { { "SITCAD", "04" }, { "DATMES", "05" }, { "DATANO", "2020" } }, {}, 13,
            { " 013: Dados Cadastrais Complementares - Empresa paralisada / extinta com ano anterior a "
              "2023." },
            { 13, 175 } },
        { "extinta no ano", { { "SITCAD", "04" }, { "DATMES", "05" }, { "DATANO", "2023" } }, {}, 13, {},
            { 175 } },
        { "ocorrência depois do ano", { { "SITCAD", "03" }, { "DATMES", "05" }, { "DATANO", "2024" } }, {},
            14,
            { " 014: Dados Cadastrais Complementares - Empresa com Campo \"Ano da Ocorrência\" maior que "
              "2023." },
            { 14 } },
        { "mudança estrutural sem data", { { "MUDESTR", "05" } }, {}, 15,
            { " 015: Dados Cadastrais Complementares - Campo \"Ano da Data da Ocorrência\"   requerido.",
                " 015: Mudança Estrutural sem data. requerido." },
            { 15, 15, 18 } },
        { "mudança 06 não pede data", { { "MUDESTR", "06" } }, {}, 15, {}, { 17, 18 } },
        { "em operação, sem mudança, com data", { { "DATMES", "05" } }, {}, 16,
            { " 016: Dados Cadastrais Complementares - Empresa em operação sem mudança estrutural com data. "
              "Corrija." },
            { 16 } },
        { "em operação, mudança vazia, com ano", { { "MUDESTR", "" }, { "DATANO", "2023" } }, {}, 16,
            { " 016: Dados Cadastrais Complementares - Empresa em operação sem mudança estrutural com data. "
              "Corrija." },
            { 16 } },
        { "em operação com mudança e data", mudanca, {}, 16, {}, { 18 } },
        { "sem ligação e sem mudança: nada", {}, {}, 18, {}, {} },
        { "ligação sem motivo: só essa mensagem",
            { { "RAIZLIG1", kEmpresa }, { "SUFLIG1", "0001" }, { "DVLIG1", "00" } }, {}, 18,
            { " 018: Dados Cadastrais Complementares - Campo \"CNPJ  Ligação\" sem Mudança Estrutural nem "
              "Outras formas de "
              "ligação entre empresas." },
            { 18 } },
        { "mudança sem ligação", mudanca, {}, 18, { ligRequerido }, { 18 } },
        { "outras formas sem ligação", { { "OUTFORMASLIG", "01" } }, {}, 18, { ligRequerido }, { 17, 18 } },
        { "ligação válida com mudança", com(mudanca, ligA), {}, 18, {}, {} },
        { "ligação inválida",
            com(mudanca, { { "RAIZLIG1", raizA }, { "SUFLIG1", "0001" }, { "DVLIG1", "99" } }), {}, 18,
            { " 018: Dados Cadastrais Complementares - Campo \"CNPJ de Ligação 01\" inválido." }, { 18 } },
        { "ligação incompleta conta como inválida", com(mudanca, { { "RAIZLIG1", raizA } }), {}, 18,
            { " 018: Dados Cadastrais Complementares - Campo \"CNPJ de Ligação 01\" inválido." }, { 18 } },
        { "ligação igual à empresa",
            com(mudanca, { { "RAIZLIG1", kEmpresa }, { "SUFLIG1", "0001" }, { "DVLIG1", "81" } }), {}, 18,
            { " 018: Dados Cadastrais Complementares - Campo \"CNPJ  Ligação 01\" igual ao CNPJ da "
              "empresa." },
            { 18 } },
        { "segunda sem a primeira",
            com(mudanca, { { "RAIZLIG2", raizB }, { "SUFLIG2", "0002" }, { "DVLIG2", dvB } }), {}, 18,
            { " 018: É necessário preencher o primeiro campo de CNPJ de ligação para preencher o "
              "segundo.." },
            { 18 } },
        { "terceira sem a segunda",
            com(com(mudanca, ligA), { { "RAIZLIG3", raizB }, { "SUFLIG3", "0002" }, { "DVLIG3", dvB } }), {},
            18,
            { " 018: É necessário preencher os dois primeiros campos de CNPJ de ligação para preencher o "
              "terceiro.." },
            { 18 } },
        { "raiz repetida",
            com(com(mudanca, ligA), { { "RAIZLIG2", raizA }, { "SUFLIG2", "0001" }, { "DVLIG2", dvA } }), {},
            19,
            { " 019: Dados Cadastrais Complementares - Campo \"CNPJ de ligação\" da empresa duplicado. "
              "Corrija." },
            { 19 } },
        { "três raízes iguais",
            com(com(com(mudanca, ligA), { { "RAIZLIG2", raizA }, { "SUFLIG2", "0001" }, { "DVLIG2", dvA } }),
                { { "RAIZLIG3", raizA }, { "SUFLIG3", "0001" }, { "DVLIG3", dvA } }),
            {}, 19,
            { " 019: Dados Cadastrais Complementares - Campo \"CNPJ de ligação\" da empresa duplicado. "
              "Corrija.",
                " 019: Dados Cadastrais Complementares - Campo \"CNPJ de ligação\" da empresa duplicado. "
                "Corrija.",
                " 019: Dados Cadastrais Complementares - Campo \"CNPJ de ligação\" da empresa duplicado. "
                "Corrija." },
            { 19, 19, 19 } },
        { "raízes diferentes",
            com(com(mudanca, ligA), { { "RAIZLIG2", raizB }, { "SUFLIG2", "0002" }, { "DVLIG2", dvB } }), {},
            19, {}, {} },
    });
}

// Each entry must point at the screen fields that take the focus and carry the expected kind and
// icon. The field names are compared exactly, including their case.
TEST_F(RegrasCadastrais, FocusTargetsAndKinds)
{
    // One questionnaire that raises several rules at once: blank street types, a São Paulo CEP
    // under DF, and a link root of a single digit.
    define(
        { { "DESC_LOG_EMP", "" }, { "SGLUFEMPALT", "DF" }, { "CEPEMPALT", "06000000" }, { "DESC_LOG_UC", "" },
            { "RAIZLIG1", "1" }, { "MUDESTR", "02" }, { "DATMES", "01" }, { "DATANO", "2023" } });
    verifica();
    // Returns the first entry whose caption contains the fragment. If none does, it records a
    // failure and returns -1, so the other focus checks still run.
    auto entradaCom = [&](const QString& trecho) -> int {
        for (int i = 0; i < m_lista.quantidade(); ++i)
            if (m_lista.entrada(i).legenda.contains(trecho))
                return i;
        ADD_FAILURE() << "sem " << qPrintable(trecho);
        return -1;
    };
    struct Foco {
        QString trecho;
        QStringList campos;
        vex::TipoErro tipo;
    };
    // The CEP divergence focuses two fields, the CEP and the municipality name. The invalid first
    // link focuses the structural-change field.
    const QList<Foco> focos = {
        { "Tipo do Logradouro\" requerido", { "DBC03ADESC_LOGDF_EMP" }, vex::ekCorrija },
        { "Unidade de Coleta - Campo \"Tipo do Logradouro\"", { "DBC03BDESC_LOG_UC" }, vex::ekCorrija },
        { "divergente com o Nome do Município", { "dbc03ACEPEMPALT", "dbc03ANMUNEMPALT" },
            vex::ekJustifique },
        { "DDD\" não é válido", { "dbc03ADDDEMPALT" }, vex::ekJustifique },
        { "CNPJ de Ligação 01\" inválido", { "dbc004MUDESTR" }, vex::ekCorrija },
    };
    for (const Foco& f : focos) {
        SCOPED_TRACE(qPrintable(f.trecho));
        const int i = entradaCom(f.trecho);
        if (i < 0)
            continue;
        EXPECT_EQ(m_lista.campos(i), f.campos);
        EXPECT_EQ(m_lista.entrada(i).tipo, f.tipo);
        EXPECT_EQ(m_lista.data(m_lista.index(i), vex::ModeloListaErros::PapelIcone).toInt(),
            vex::IconeDoTipo(f.tipo));
    }
}

// A catalogue without a code switches its rule off, except the collection
// unit's extension check, which runs without code 10.
TEST_F(RegrasCadastrais, RulesFollowTheCatalogue)
{
    // Removes codes 1, 10 and 24 from the catalogue after the base constructor has loaded it.
    class SemCodigos : public vex::TCriticaVEXComINF
    {
    public:
        SemCodigos(vex::IInteracao& ui, vex::IPrincipal& p)
            : TCriticaVEXComINF(0, ui, p)
        {
            RemoveErro(1);
            RemoveErro(10);
            RemoveErro(24);
        }
    };
    // From here on verifica builds its check through this factory, so the reduced catalogue is
    // used.
    m_fabrica = [](vex::IInteracao& ui, vex::IPrincipal& p) { return std::make_unique<SemCodigos>(ui, p); };
    // These fields would raise code 1 (empty street), code 10 (extension without a telephone) and
    // code 24 (CEP outside every range).
    define({ { "NOMLOGEMPALT", "" }, { "DDDUCALT", "" }, { "TELUCALT", "" }, { "RAMALUCALT", "45" },
        { "CEPEMPALT", "17000000" } });
    verifica();
    EXPECT_EQ(legendasDoCodigo(1), QStringList());
    EXPECT_EQ(legendasDoCodigo(24), QStringList());
    // Codes 1 and 24 list nothing. The extension caption under code 10 is still listed, although
    // code 10 was removed.
    EXPECT_EQ(legendasDoCodigo(10),
        QStringList { " 010: Unidade de Coleta - Campo \"Ramal\" informado sem telefone.." });
}
