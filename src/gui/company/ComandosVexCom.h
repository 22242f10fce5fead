#pragma once
// The command set of vexcom's main window and which commands each state of
// the window allows. The window builds its actions from the table of
// definitions (comandos::Acoes); the enabled state of every action comes
// from ComandoHabilitado.
#include "gui/common/ComandosJanela.h"

#include <QList>
#include <QString>

namespace vex
{

enum class Comando {
    CadastrarCnpj,
    AbrirQuestionario,
    FecharQuestionario,
    ConfigurarImpressora,
    ImprimirBranco,
    ImprimirPreenchido,
    VerificarPendencias,
    ExibirListaErros,
    GravarEnvio,
    TransmitirInternet,
    PesquisarEmpresa,
    ObterRecibo,
    Sair,
    ResumoUls,
    Calculadora,
    CopiaSeguranca,
    RestaurarDados,
    RepararBanco,
    ImportarAnoAnterior,
    ImportarQuestionarios,
    AjudaGeral,
    ManualImportacao,
    LayoutCsv,
    AlteracoesLayout,
    Faq,
    Sobre,
    ReciboDevolucao,
    GravarDisquete,
};

// empty: no company registered; idle: companies, none open; open: the
// navigator shows a questionnaire; locked: the head-office chapter holds an
// invalid order number and the window must not be left.
enum class EstadoPrincipal { Vazio, Ocioso, Aberto, Bloqueado };

enum class MenuPrincipal { Arquivo, Imprimir, Relatorio, Ferramentas, Ajuda, ImportacaoAjuda, Nenhum };

// Conditions besides the state that switch single commands.
struct CondicoesComandos {
    bool bancoDisponivel = true; // false after a failed data-module creation
    bool resumoPermitido = false; // the open company answered V0105 "T"
    bool listaErrosDisponivel = false; // a check ran on the open questionnaire
};

using DefinicaoComando = comandos::Definicao<Comando, MenuPrincipal>;

// Every command in menu order.
const QList<DefinicaoComando>& DefinicoesComandos();
const DefinicaoComando& Definicao(Comando c);

// Whether c is enabled in estado under condicoes. Hidden commands are never
// enabled; without the database no command that needs it is; when locked the
// "Arquivo" and "Ferramentas" commands are off and the rest is as when open.
bool ComandoHabilitado(Comando c, EstadoPrincipal estado, const CondicoesComandos& condicoes);

} // namespace vex
