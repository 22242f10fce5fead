// Catalogue rows of the head-office, collection-unit and complementary-data rules.
#include "core/company/critica/CatalogoCadastral.h"

namespace vex
{
namespace
{

// Short text shared by rules 2 and 184, which differ only in their help text.
const QString kDddSede = QStringLiteral("Sede da Empresa - Campo \"DDD\" não é válido para a UF informada");
// Short text shared by rules 10 and 185.
const QString kDddUnidadeColeta
    = QStringLiteral("Unidade de Coleta - Campo \"DDD\" não é válido para a UF informada.");
// Appended after a line break to the help of rules 24 to 27, which all concern a CEP not matching
// the postal table.
const QString kJustifiqueSeCorreto = QStringLiteral(
    "Caso a informação esteja correta, e o CEP informado constar na tabela dos Correios, clicar no "
    "botão \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja feita a "
    "justificativa.");

} // namespace

// Builds the catalogue of cadastral rules, each entry holding a rule number, a short message, a
// help text and 0. The reference year ano is joined into the short message and help of rules 13
// and 14, so the catalogue must be rebuilt when the survey year changes.
TArrRecErro CatalogoCadastral(const QString& ano)
{
    // Line break placed between parts of a help text, as in rule 1 and rules 24 to 27.
    const QString q = QStringLiteral("\n");
    // Every entry here ends with 0; the rule numbers are listed in ascending order.
    return {
        { 1, QStringLiteral("Dados cadastrais da Sede da Empresa são de preeenchimento obrigatório"),
            QStringLiteral(
                "Ajuda : Os campos dos dados cadastrais da sede da empresa são de preenchimento obrigatório, "
                "exceto para complemento (campo 05).")
                + q
                + QStringLiteral(
                    "Nota: Quando no endereço não existir referência ao número do logradouro, informar S/N "
                    "no campo 04. Caso não tenha oficialmente nome do Bairro/distrito (campo 06), registre  "
                    "o "
                    "nome da localidade para facilitar a localização da empresa."),
            0 },
        { 2, kDddSede,
            QStringLiteral("Sede da Empresa. O DDD e o telefone da sede devem ser informados juntos: o DDD "
                           "com 2 dígitos "
                           "e o telefone com 8 ou 9 dígitos. O ramal só pode ser informado junto com o "
                           "telefone. Corrija"),
            0 },
        { 3, QStringLiteral("Sede da Empresa - Campo \"CEP\" não é válido para a UF informada"),
            QStringLiteral(
                "Sede da Empresa e Unidade de Coleta. Quando o endereço for preenchido, o CEP é obrigatório, "
                "deve ter 8 dígitos e deve pertencer a uma das faixas de CEP da UF informada. Corrija"),
            0 },
        { 7, QStringLiteral("Sede da Empresa - Campo \"Nome do Informante\" "),
            QStringLiteral(
                "Sede da Empresa. O nome, o DDD (2 dígitos) e o telefone (8 ou 9 dígitos) do informante são "
                "de preenchimento obrigatório. Corrija"),
            0 },
        { 8,
            QStringLiteral(
                "Sede da Empresa - Endereço virtual da empresa não informado, registre N/T caso não tenha"),
            QStringLiteral("Sede da Empresa. O endereço virtual (site) da empresa deve ser informado; caso a "
                           "empresa não "
                           "tenha, registre N/T. Corrija"),
            0 },
        { 9, QStringLiteral("Dados cadastrais da unidade de coleta é de preenchimento obrigatório"),
            QStringLiteral(
                "Unidade de Coleta. Os campos dos dados cadastrais da unidade de coleta são de preenchimento "
                "obrigatório, exceto o complemento. Quando no endereço não existir referência ao número do "
                "logradouro, informar S/N. Corrija"),
            0 },
        { 10, kDddUnidadeColeta,
            QStringLiteral(
                "Unidade de Coleta. O DDD e o telefone da unidade de coleta devem ser informados juntos: o "
                "DDD "
                "com 2 dígitos e o telefone com 8 ou 9 dígitos. O ramal só pode ser informado junto com o "
                "telefone. Corrija"),
            0 },
        { 11, QStringLiteral("Dados Cadastrais Complementares - Campo \"Situação Cadastral\" requerido"),
            QStringLiteral(
                "Dados Cadastrais Complementares. A situação cadastral da empresa é de preenchimento "
                "obrigatório. Corrija"),
            0 },
        { 12, QStringLiteral("Dados Cadastrais Complementares - Campo \"Mês da Data da Ocorrência\" "),
            QStringLiteral("Dados Cadastrais Complementares. Para empresa paralisada ou extinta, o mês e o "
                           "ano da data da "
                           "ocorrência são de preenchimento obrigatório. Corrija"),
            0 },
        { 13,
            QStringLiteral(
                "Dados Cadastrais Complementares - Empresa paralisada / extinta com ano anterior a ")
                + ano,
            QStringLiteral(
                "Dados Cadastrais Complementares (campo 02). Se sua empresa foi paralisada ou extinta em ano "
                "anterior a ")
                + ano + QStringLiteral(",")
                + QStringLiteral(" ano de referência da pesquisa, entre em contato com nossos")
                + QStringLiteral(" técnicos para aplicação de uma FAC (Folha de Atualização Cadastral)."),
            0 },
        { 14,
            QStringLiteral(
                "Dados Cadastrais Complementares - Empresa com Campo \"Ano da Ocorrência\" maior que ")
                + ano,
            QStringLiteral(
                "Dados Cadastrais Complementares (campo 02). A atual pesquisa refere-se ao  ano de  ")
                + ano + QStringLiteral(". Modificações ocorridas em data posterior a 31/12/") + ano
                + QStringLiteral(" não devem constar deste questionário."),
            0 },
        { 15, QStringLiteral("Mudança Estrutural sem data."),
            QStringLiteral("Dados Cadastrais Complementares. Quando houver mudança estrutural (códigos 01 a "
                           "05), o mês e o "
                           "ano da data da ocorrência são de preenchimento obrigatório. Corrija"),
            0 },
        { 16,
            QStringLiteral("Dados Cadastrais Complementares - Empresa em operação sem mudança estrutural com "
                           "data. Corrija"),
            QStringLiteral(
                "Dados Cadastrais Complementares. Empresa em operação e sem mudança estrutural não deve "
                "informar a data da ocorrência. Corrija"),
            0 },
        { 17,
            QStringLiteral(
                "Dados Cadastrais Complementares - Campo \"Mudança Estrutural com código 06 ou Outras "
                "Mudanças com código 01, 02 ou 03\""),
            QStringLiteral(
                "Quando marcar código 06 ou em 0403 ou códigos 01, 02 ou 03 em 0403A é fundamental fazer a "
                "justificativa no campo ‘Observações’. Essa justificativa deve ser clara e concisa. Isso "
                "ajuda o KORV a classificar e analisar melhor sua empresa"),
            0 },
        { 18, QStringLiteral("Dados Cadastrais Complementares - Campo \"CNPJ de Ligação\" "),
            QStringLiteral(
                "Dados Cadastrais Complementares. O CNPJ de ligação só pode ser informado com mudança "
                "estrutural ou outras formas de ligação entre empresas, que por sua vez o exigem; deve ser "
                "válido, diferente do CNPJ da empresa e preenchido na ordem dos campos. Corrija"),
            0 },
        { 19,
            QStringLiteral(
                "Dados Cadastrais Complementares - Campo \"CNPJ de ligação\" da empresa duplicado. Corrija"),
            QStringLiteral(
                "Dados Cadastrais Complementares. O mesmo CNPJ de ligação foi informado mais de uma vez. "
                "Corrija"),
            0 },
        { 20, QStringLiteral("Preenchimento obrigatório do Código CNAE de Empresa Nova."),
            QStringLiteral("Empresa nova de unidade local única: o código CNAE e a descrição da atividade "
                           "(item 221) são "
                           "de preenchimento obrigatório. Corrija"),
            0 },
        { 21, QStringLiteral("Sede da Empresa - Razão Social da Empresa requerida. Corrija"),
            QStringLiteral(
                "Sede da Empresa. A razão social da empresa é de preenchimento obrigatório. Corrija"),
            0 },
        { 22, QStringLiteral("Sede da Empresa - Distrito  do Município"),
            QStringLiteral(
                "Sede da Empresa. Para sede localizada nos municípios de São Paulo, Brasília ou Goiânia, o "
                "distrito do município é de preenchimento obrigatório. Corrija"),
            0 },
        { 23, QStringLiteral("Unidade de Coleta - Distrito  do Município"),
            QStringLiteral("Unidade de Coleta. Para unidade de coleta localizada nos municípios de São "
                           "Paulo, Brasília ou "
                           "Goiânia, o distrito do município é de preenchimento obrigatório. Corrija"),
            0 },
        { 24, QStringLiteral("Sede da Empresa - CEP do Endereço inexistente na tabela de CEP"),
            QStringLiteral(
                "O código do CEP da Sede da Empresa é inexistente na tabela de CEP utilizada pelo KORV.")
                + q + kJustifiqueSeCorreto,
            0 },
        { 25, QStringLiteral("Unidade de Coleta - CEP do Endereço inexistente na tabela de CEP"),
            QStringLiteral(
                "O código do CEP da Unidade de Coleta é inexistente na tabela de CEP utilizada pelo KORV.")
                + q + kJustifiqueSeCorreto,
            0 },
        { 26, QStringLiteral("Sede da Empresa - CEP do Endereço divergente com o Nome do Município"),
            QStringLiteral("O código do CEP da Sede da Empresa é incompatível com o município informado, "
                           "segundo a tabela "
                           "de CEP utilizada pelo KORV.")
                + q + kJustifiqueSeCorreto,
            0 },
        { 27, QStringLiteral("Unidade de Coleta - CEP do Endereço divergente com o Nome do Município"),
            QStringLiteral(
                "O código do CEP da Unidade de Coleta é incompatível com o município informado, segundo a "
                "tabela de CEP utilizada pelo KORV.")
                + q + kJustifiqueSeCorreto,
            0 },
        { 28, QStringLiteral("Sede da Empresa - E-mail do responsável  inválido"),
            QStringLiteral("Sede da Empresa. O e-mail do responsável pelo preenchimento é inválido. Corrija"),
            0 },
    };
}

// Rules 184 and 185 reuse the DDD short texts of rules 2 and 10 but their help lets the user
// justify instead of only correcting; unlike CatalogoCadastral, nothing here depends on the year.
TArrRecErro CatalogoCadastralComp()
{
    return {
        { 184, kDddSede,
            QStringLiteral("Sede da Empresa. O DDD informado não pertence à UF da sede. Caso a informação "
                           "esteja correta, "
                           "clicar no botão \"JUSTIFIQUE\" e fazer a justificativa. Corrija ou justifique"),
            0 },
        { 185, kDddUnidadeColeta,
            QStringLiteral(
                "Unidade de Coleta. O DDD informado não pertence à UF da unidade de coleta. Caso a "
                "informação "
                "esteja correta, clicar no botão \"JUSTIFIQUE\" e fazer a justificativa. Corrija ou "
                "justifique"),
            0 },
    };
}

} // namespace vex
