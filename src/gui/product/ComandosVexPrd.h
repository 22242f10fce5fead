#pragma once
// The command set of vexprd's main window and which commands each state of
// the window allows. The window builds its actions from the table of
// definitions (comandos::Acoes); the enabled state of every action comes
// from ComandoHabilitadoPrd.
#include "gui/common/ComandosJanela.h"

#include <QList>

namespace vex::prd
{

enum class ComandoPrd {
    CadastrarCnpj,
    AbrirQuestionario,
    FecharQuestionario,
    ConfigurarImpressora,
    ImprimirBranco,
    ImprimirPreenchido,
    VerificarPendencias,
    ExibirListaErros,
    ConsultarProdutos,
    ReciboDevolucao,
    GravarEnvio,
    GravarDisquete,
    TransmitirInternet,
    PesquisarEmpresa,
    ObterRecibo,
    Sair,
    ResumoUls,
    Calculadora,
    CopiaSeguranca,
    RestaurarDados,
    RepararBanco,
    ImportarQuestionarios,
    AjudaGeral,
    InformacaoImportante,
    ManualImportacao,
    Sobre,
};

// empty: no questionnaire registered; idle: questionnaires, none open; open:
// the navigator shows one.
enum class EstadoPrd { Vazio, Ocioso, Aberto };

enum class MenuPrd { Arquivo, Imprimir, Relatorio, Ferramentas, Ajuda, Nenhum };

// Conditions besides the state that switch single commands.
struct CondicoesPrd {
    bool bancoDisponivel = true; // false after a failed data-module creation
    bool listaErrosDisponivel = false; // the last check of the open questionnaire listed errors
};

using DefinicaoComandoPrd = comandos::Definicao<ComandoPrd, MenuPrd>;

// Every command in menu order.
const QList<DefinicaoComandoPrd>& DefinicoesComandosPrd();
const DefinicaoComandoPrd& DefinicaoPrd(ComandoPrd c);

// Whether c is enabled in estado under condicoes. Hidden commands are never
// enabled; without the database no command that needs it is.
bool ComandoHabilitadoPrd(ComandoPrd c, EstadoPrd estado, const CondicoesPrd& condicoes);

} // namespace vex::prd
