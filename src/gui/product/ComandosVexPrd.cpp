/*
 * Holds the fixed description of every vexprd command and a per-state table of which commands are
 * allowed. DefinicaoPrd finds a command's definition by linear search, and ComandoHabilitadoPrd
 * lays the hidden flag, the database need and the error-list condition over the state table. Both
 * tables follow the enum's order, but lookups match by value, so the order only sets the menu
 * order.
 */
#include "gui/product/ComandosVexPrd.h"

#include <stdexcept>

namespace vex::prd
{

namespace
{

using M = MenuPrd;
using C = ComandoPrd;

// clang-format off
const QList<DefinicaoComandoPrd> definicoes = {
    // comando, objeto, menu, texto, dica, atalho, documento, precisaBanco, oculto
    {C::CadastrarCnpj, "actCadastrarCnpj", M::Arquivo, "&Cadastrar CNPJ", "Cadastrar  CNPJ ", nullptr, nullptr, true, false},
    {C::AbrirQuestionario, "actAbrirQuestionario", M::Arquivo, "&Abrir Questionário", "Abrir Questionário", nullptr, nullptr, true, false},
    {C::FecharQuestionario, "actFecharQuestionario", M::Arquivo, "&Fechar Questionário", "Fechar Questionário", nullptr, nullptr, true, false},
    {C::ConfigurarImpressora, "actConfigurarImpressora", M::Arquivo, "C&onfigurar Impressora...", "Configurar a Impressora", nullptr, nullptr, false, false},
    {C::ImprimirBranco, "actImprimirBranco", M::Imprimir, "Questionário em &Branco", "Imprimir questionário em branco", nullptr, "Questionario_Vex_Produto_2023.pdf", false, false},
    {C::ImprimirPreenchido, "actImprimirPreenchido", M::Imprimir, "Questionário &Preenchido", "Imprimir questionário preenchido", nullptr, nullptr, true, false},
    {C::VerificarPendencias, "actVerificarPendencias", M::Arquivo, "&Verificar Pendências", "Verificar Pendências", nullptr, nullptr, true, false},
    {C::ExibirListaErros, "actExibirListaErros", M::Arquivo, "Exibir Lista de &Erros", "Exibir Lista de Erros", nullptr, nullptr, true, false},
    {C::ConsultarProdutos, "actConsultarProdutos", M::Arquivo, "Con&sultar Lista de Produtos", "Consultar Lista de Produtos", nullptr, nullptr, true, false},
    {C::ReciboDevolucao, "actReciboDevolucao", M::Arquivo, "Recibo de Devolução de &Questionário", nullptr, nullptr, nullptr, true, true},
    {C::GravarEnvio, "actGravarEnvio", M::Arquivo, "&Gravar Questionário para envio ao KORV...", "Gravar Questionário para envio ao KORV", nullptr, nullptr, true, false},
    {C::GravarDisquete, "actGravarDisquete", M::Arquivo, "&Gravar Questionário em disquete para entrega ao KORV", "Gravar Questionário em disquete", nullptr, nullptr, true, true},
    {C::TransmitirInternet, "actTransmitirInternet", M::Arquivo, "&Transmitir Questionário via Internet", "Transmitir Questionário via Internet", nullptr, nullptr, false, false},
    {C::PesquisarEmpresa, "actPesquisarEmpresa", M::Arquivo, "&Pesquisar Empresa na Internet", "Pesquisar Empresa na Internet", nullptr, nullptr, false, false},
    {C::ObterRecibo, "actObterRecibo", M::Arquivo, "&Obter Recibo de Entrega", nullptr, nullptr, nullptr, false, false},
    {C::Sair, "actSair", M::Arquivo, "&Sair", "Sair do Programa", nullptr, nullptr, false, false},
    {C::ResumoUls, "actResumoUls", M::Relatorio, "Resumo das Informações Econômicas das ULs", "Resumo das Informações Econômicas das ULs", nullptr, nullptr, true, false},
    {C::Calculadora, "actCalculadora", M::Ferramentas, "&Calculadora", "Calculadora", nullptr, nullptr, false, false},
    {C::CopiaSeguranca, "actCopiaSeguranca", M::Ferramentas, "Cópia de &Segurança", "Gerar cópia de segurança", nullptr, nullptr, true, false},
    {C::RestaurarDados, "actRestaurarDados", M::Ferramentas, "&Restaurar Dados", "Restaurar dados (cópia de segurança)", nullptr, nullptr, true, false},
    {C::RepararBanco, "actRepararBanco", M::Ferramentas, "Reparar Banco de Dados", "Reparar Banco de Dados", "Ctrl+T", nullptr, true, false},
    {C::ImportarQuestionarios, "actImportarQuestionarios", M::Ferramentas, "Importar Questionários", nullptr, nullptr, nullptr, true, false},
    {C::AjudaGeral, "actAjudaGeral", M::Ajuda, "&Ajuda Geral", "Ajuda Geral", "F1", "help_prd.pdf", false, false},
    {C::InformacaoImportante, "actInformacaoImportante", M::Ajuda, "&Informação Importante", nullptr, nullptr, nullptr, false, false},
    {C::ManualImportacao, "actManualImportacao", M::Ajuda, "Manual Importação", nullptr, nullptr, "VEX_Produto.pdf", false, false},
    {C::Sobre, "actSobre", M::Ajuda, "&Sobre o Programa...", nullptr, nullptr, nullptr, false, false},
};

// Which commands each state allows, before the conditions apply.
struct Linha {
    // The command this row gates; rows are matched by value, not by position.
    ComandoPrd comando;
    // Whether the command is allowed in the Vazio, Ocioso and Aberto states, in that order.
    bool vazio, ocioso, aberto;
};
// Each of the 26 commands has one row here; a command without a row would fall through to false
// and be disabled in every state.
const Linha tabelaEstados[] = {
    //                                vazio  ocioso aberto
    {C::CadastrarCnpj,                true,  true,  false},
    {C::AbrirQuestionario,            false, true,  false},
    {C::FecharQuestionario,           false, false, true},
    {C::ConfigurarImpressora,         true,  true,  true},
    {C::ImprimirBranco,               true,  true,  false},
    {C::ImprimirPreenchido,           false, false, true},
    {C::VerificarPendencias,          false, false, true},
    {C::ExibirListaErros,             false, false, true},  // and only after a check that listed errors
    {C::ConsultarProdutos,            true,  true,  true},
    {C::ReciboDevolucao,              false, false, true},
    {C::GravarEnvio,                  false, true,  true},
    {C::GravarDisquete,               false, true,  true},
    {C::TransmitirInternet,           true,  true,  true},
    {C::PesquisarEmpresa,             true,  true,  true},
    {C::ObterRecibo,                  true,  true,  true},
    {C::Sair,                         true,  true,  true},
    {C::ResumoUls,                    false, true,  true},
    {C::Calculadora,                  true,  true,  true},
    {C::CopiaSeguranca,               false, true,  false},
    {C::RestaurarDados,               true,  true,  false},
    {C::RepararBanco,                 true,  true,  false},
    {C::ImportarQuestionarios,        true,  true,  false},
    {C::AjudaGeral,                   true,  true,  true},
    {C::InformacaoImportante,         true,  true,  true},
    {C::ManualImportacao,             true,  true,  true},
    {C::Sobre,                        true,  true,  true},
};
// clang-format on

} // namespace

// The list is a namespace-level object that lives for the whole run, so the returned reference
// stays valid.
const QList<DefinicaoComandoPrd>& DefinicoesComandosPrd()
{
    return definicoes;
}

// Linear search over the definitions; a command with no definition throws std::logic_error, which
// Executa's catch shows as text.
const DefinicaoComandoPrd& DefinicaoPrd(ComandoPrd c)
{
    for (const DefinicaoComandoPrd& d : definicoes) {
        if (d.comando == c)
            return d;
    }
    throw std::logic_error("DefinicaoPrd: comando sem definição");
}

// Example: RepararBanco in the Aberto state is not hidden, needs the database and, with it
// present, reaches its row, whose Aberto column is false, so it is disabled. ExibirListaErros in
// Aberto is enabled only while condicoes.listaErrosDisponivel is true.
bool ComandoHabilitadoPrd(ComandoPrd c, EstadoPrd estado, const CondicoesPrd& condicoes)
{
    const DefinicaoComandoPrd& def = DefinicaoPrd(c);
    // The hidden and database checks come first, so they override every state column.
    if (def.oculto || (def.precisaBanco && !condicoes.bancoDisponivel))
        return false;
    for (const Linha& l : tabelaEstados) {
        if (l.comando != c)
            continue;
        // Any state other than Vazio or Ocioso reads the Aberto column.
        const bool base = estado == EstadoPrd::Vazio ? l.vazio
            : estado == EstadoPrd::Ocioso            ? l.ocioso
                                                     : l.aberto;
        if (c == C::ExibirListaErros)
            return base && condicoes.listaErrosDisponivel;
        return base;
    }
    // Reached only by a command with no row in the state table.
    return false;
}

} // namespace vex::prd
