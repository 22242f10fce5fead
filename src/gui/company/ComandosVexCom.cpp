/*
 * Holds two static tables: the command definitions in menu order, and the commands each window
 * state allows. Definicao finds a command's definition by linear search and throws
 * std::logic_error when none exists. ComandoHabilitado first applies the hidden and database
 * rules. It then switches off the file, print and tools menus in the locked state and judges the
 * rest as if open. Finally it reads the state table and adds the extra condition of the two
 * conditional commands.
 */
#include "gui/company/ComandosVexCom.h"

#include <stdexcept>

namespace vex
{

namespace
{

using M = MenuPrincipal;
using C = Comando;

// clang-format off
const QList<DefinicaoComando> definicoes = {
    // comando, objeto, menu, texto, dica, atalho, documento, precisaBanco, oculto
    {C::CadastrarCnpj, "actCadastrarCnpj", M::Arquivo, "&Cadastrar CNPJ", "Cadastrar  CNPJ ", nullptr, nullptr, true, false},
    {C::AbrirQuestionario, "actAbrirQuestionario", M::Arquivo, "&Abrir Questionário", "Abrir Questionário", nullptr, nullptr, true, false},
    {C::FecharQuestionario, "actFecharQuestionario", M::Arquivo, "&Fechar Questionário", "Fechar Questionário", nullptr, nullptr, true, false},
    {C::ConfigurarImpressora, "actConfigurarImpressora", M::Arquivo, "C&onfigurar Impressora...", "Configurar a Impressora", nullptr, nullptr, false, false},
    {C::ImprimirBranco, "actImprimirBranco", M::Imprimir, "Questionário em &Branco", "Imprimir questionário em branco", nullptr, nullptr, false, false},
    {C::ImprimirPreenchido, "actImprimirPreenchido", M::Imprimir, "Questionário &Preenchido", "Imprimir questionário preenchido", nullptr, nullptr, true, false},
    {C::VerificarPendencias, "actVerificarPendencias", M::Arquivo, "&Verificar Pendências", "Verificar Pendências", nullptr, nullptr, true, false},
    {C::ExibirListaErros, "actExibirListaErros", M::Arquivo, "Exibir Lista de &Erros", "Exibir Lista de Erros", nullptr, nullptr, true, false},
    {C::ReciboDevolucao, "actReciboDevolucao", M::Arquivo, "Recibo de Devolução de &Questionário", nullptr, nullptr, nullptr, true, true},
    {C::GravarEnvio, "actGravarEnvio", M::Arquivo, "&Gravar Questionário para envio ao KORV...", "Gravar Questionário para envio ao KORV", nullptr, nullptr, true, false},
    {C::GravarDisquete, "actGravarDisquete", M::Nenhum, "Gravar Questionário em disquete", "Gravar Questionário em disquete", nullptr, nullptr, true, true},
    {C::TransmitirInternet, "actTransmitirInternet", M::Arquivo, "&Transmitir Questionário via Internet", "Transmitir Questionário via Internet", nullptr, nullptr, true, false},
    {C::PesquisarEmpresa, "actPesquisarEmpresa", M::Arquivo, "&Pesquisar Empresa na Internet", "Pesquisar Empresa na Internet", nullptr, nullptr, false, false},
    {C::ObterRecibo, "actObterRecibo", M::Arquivo, "&Obter Recibo de Entrega", nullptr, nullptr, nullptr, true, false},
    {C::Sair, "actSair", M::Arquivo, "&Sair", "Sair do Programa", nullptr, nullptr, false, false},
    {C::ResumoUls, "actResumoUls", M::Relatorio, "Resumo das Informações Econômicas das ULs", "Resumo das Informações Econômicas das ULs", nullptr, nullptr, true, false},
    {C::Calculadora, "actCalculadora", M::Ferramentas, "&Calculadora", "Calculadora", nullptr, nullptr, false, false},
    {C::CopiaSeguranca, "actCopiaSeguranca", M::Ferramentas, "Cópia de &Segurança", "Gerar cópia de segurança", nullptr, nullptr, true, false},
    {C::RestaurarDados, "actRestaurarDados", M::Ferramentas, "&Restaurar Dados", "Restaurar dados (cópia de segurança)", nullptr, nullptr, true, false},
    {C::RepararBanco, "actRepararBanco", M::Ferramentas, "Reparar Banco de Dados", "Reparar Banco de Dados", "Ctrl+T", nullptr, true, false},
    {C::ImportarAnoAnterior, "actImportarAnoAnterior", M::Ferramentas, "Importar dados do ano anterior", "Importar dados do ano anterior", nullptr, nullptr, true, false},
    {C::ImportarQuestionarios, "actImportarQuestionarios", M::Ferramentas, "Importar Questionários", nullptr, nullptr, nullptr, true, false},
    {C::AjudaGeral, "actAjudaGeral", M::Ajuda, "Ajuda Geral", "Ajuda Geral", "F1", "help.pdf", false, false},
    {C::ManualImportacao, "actManualImportacao", M::ImportacaoAjuda, "Manual de Importação", nullptr, nullptr, "VEX_Completo.pdf", false, false},
    {C::LayoutCsv, "actLayoutCsv", M::ImportacaoAjuda, "Layout de Importação em CSV", nullptr, nullptr, "ModelodePreenchimento_VEX-Completo e UL 2023.xlsx", false, false},
    {C::AlteracoesLayout, "actAlteracoesLayout", M::ImportacaoAjuda, "Alterações no Layout de Importação (2023)", nullptr, nullptr, "Alteracoes_Leiaute_VEX_Completo_2023.pdf", false, false},
    {C::Faq, "actFaq", M::ImportacaoAjuda, "FAQ - Perguntas frequentes", nullptr, nullptr, "FAQ_Perguntas_Frequentes_VEX_Completo_2023.pdf", false, false},
    {C::Sobre, "actSobre", M::Ajuda, "&Sobre o Programa...", nullptr, nullptr, nullptr, false, false},
};
// clang-format on

// Which commands each state allows, before the conditions apply.
// The locked state is derived from the open one (see ComandoHabilitado).
struct Linha {
    Comando comando;
    // One row per command. vazio, ocioso and aberto say whether the command is allowed in the
    // empty, idle and open states.
    bool vazio, ocioso, aberto;
};
// clang-format off
const Linha tabelaEstados[] = {
    //                                vazio  ocioso aberto
    {C::CadastrarCnpj,                true,  true,  false},
    {C::AbrirQuestionario,            false, true,  false},
    {C::FecharQuestionario,           false, false, true},
    {C::ConfigurarImpressora,         true,  true,  true},
    {C::ImprimirBranco,               true,  true,  false},
    {C::ImprimirPreenchido,           false, false, true},
    {C::VerificarPendencias,          false, false, true},
    {C::ExibirListaErros,             false, false, true},  // and only after a check
    {C::ReciboDevolucao,              false, false, false},
    {C::GravarEnvio,                  false, true,  true},
    {C::GravarDisquete,               false, false, false},
    {C::TransmitirInternet,           true,  true,  true},
    {C::PesquisarEmpresa,             true,  true,  true},
    {C::ObterRecibo,                  true,  true,  true},
    {C::Sair,                         true,  true,  true},
    {C::ResumoUls,                    false, false, true},  // and only when V0105 is "T"
    {C::Calculadora,                  true,  true,  true},
    {C::CopiaSeguranca,               false, true,  false},
    {C::RestaurarDados,               true,  true,  false},
    {C::RepararBanco,                 true,  true,  false},
    {C::ImportarAnoAnterior,          true,  true,  false},
    {C::ImportarQuestionarios,        true,  true,  false},
    {C::AjudaGeral,                   true,  true,  true},
    {C::ManualImportacao,             true,  true,  true},
    {C::LayoutCsv,                    true,  true,  true},
    {C::AlteracoesLayout,             true,  true,  true},
    {C::Faq,                          true,  true,  true},
    {C::Sobre,                        true,  true,  true},
};
// clang-format on

} // namespace

// Returns the same list object every time; the window builds its actions in this order.
const QList<DefinicaoComando>& DefinicoesComandos()
{
    return definicoes;
}

const DefinicaoComando& Definicao(Comando c)
{
    // Linear search over the 28 rows. Each of the enum's 28 named values has a row, so only a
    // value outside those names misses.
    for (const DefinicaoComando& d : definicoes) {
        if (d.comando == c)
            return d;
    }
    // Reached only by a Comando value with no row in the definitions.
    throw std::logic_error("Definicao: comando sem definição");
}

bool ComandoHabilitado(Comando c, EstadoPrincipal estado, const CondicoesComandos& condicoes)
{
    const DefinicaoComando& def = Definicao(c);
    // A hidden row is never enabled, whatever the state table says. Without the database, every
    // row marked precisaBanco is off in every state.
    if (def.oculto || (def.precisaBanco && !condicoes.bancoDisponivel))
        return false;
    // Locked: every Arquivo, Imprimir and Ferramentas command is off. The Relatorio, Ajuda and
    // ImportacaoAjuda commands are then judged as when open. Example: ResumoUls stays enabled
    // while locked if resumoPermitido is true, and AjudaGeral stays enabled.
    if (estado == EstadoPrincipal::Bloqueado) {
        if (def.menu == MenuPrincipal::Arquivo || def.menu == MenuPrincipal::Imprimir
            || def.menu == MenuPrincipal::Ferramentas)
            return false;
        estado = EstadoPrincipal::Aberto;
    }
    // A command missing from the state table falls through to false below.
    for (const Linha& l : tabelaEstados) {
        if (l.comando != c)
            continue;
        // Any state other than empty or idle reads the open column; after the remapping above,
        // that can only be Aberto.
        const bool base = estado == EstadoPrincipal::Vazio ? l.vazio
            : estado == EstadoPrincipal::Ocioso            ? l.ocioso
                                                           : l.aberto;
        // Example: open state with resumoPermitido false gives base true but result false.
        if (c == C::ResumoUls)
            return base && condicoes.resumoPermitido;
        // The error-list command also needs a check to have run on the open questionnaire.
        if (c == C::ExibirListaErros)
            return base && condicoes.listaErrosDisponivel;
        return base;
    }
    // Reached only when c has no row in the state table.
    return false;
}

} // namespace vex
