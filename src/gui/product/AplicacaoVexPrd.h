#pragma once
// Connects vexprd's main window to the parts that carry out its commands:
// register, open (and delete), close, the check and the error list, repair,
// backup, restore and the imports (ControladorCopiaPrd), recording for
// delivery, transmission and the receipt request; the navigator of
// the open questionnaire lives here. Commands of later work say in an
// "Informação!" box that they are not available yet. No exception of a
// command leaves a slot: its text is shown.
#include "core/common/critica/ModeloListaErros.h"
#include "core/product/CadastroVexPrd.h"
#include "core/product/critica/VerificacaoPendencias.h"
#include "gui/common/TfrmNovoCNPJ.h"
#include "gui/product/ComandosVexPrd.h"
#include "gui/product/ControladorCopiaPrd.h"

#include <QObject>
#include <QPointer>

class QDockWidget;
class QMdiSubWindow;

namespace vex
{
class PainelListaErros;
}

namespace vex::prd
{

class TFrmRozAva;
class TmFormPrd;

class AplicacaoVexPrd : public QObject
{
    Q_OBJECT
public:
    // REQUIRES: dm was created with principal as its IPrincipal; all three
    // outlive this object. fabrica: the check object of a run (tests).
    AplicacaoVexPrd(TFrmRozAva& principal, TdmForm& dm, IInteracao& ui, QObject* pai = nullptr,
        VerificacaoPendencias::FabricaCritica fabrica = {});
    ~AplicacaoVexPrd() override;

    // Runs a command (every failure shown, none thrown).
    void Executa(ComandoPrd c);

    bool CadastrarCnpj();
    bool AbrirQuestionario();
    // Opens raiz's questionnaire: qryCadEmp in edit state, the navigator at
    // its first position. False when the row cannot be opened.
    bool AbreQuestionario(const QString& raiz);
    // Closing: the unit-justification clean-up, the check, MARCAERRO and
    // NOMEMAQ, the navigator freed, the datasets closed. False when the user
    // kept an empty justification or a screen refused to close.
    bool FecharQuestionario();
    // "&Verificar Pendências": the list filled, shown (while a questionnaire
    // is open) and, afterwards, the navigator's screen built again unless
    // reselecionaTela is false (closing). Returns whether the run completed.
    bool VerificarPendencias(bool reselecionaTela = true);
    void ExibirListaErros();
    void RepararBancoDados();
    // Recording for delivery (also the diskette command): the open
    // questionnaire is closed first and preselected in the window.
    void GravarEnvio();

    // The error list: a click leads the navigator to the entry's error.
    void ClicaErro(int linha);
    void MostraDetalhes(int linha);

    // The "Sim" of the registration's previous-year question (by default last
    // year's products; unset: as "Não").
    void DefineImportacaoAnoAnterior(TfrmNovoCNPJ::ImportacaoAnoAnterior importacao)
    {
        m_importacao = std::move(importacao);
    }

    TmFormPrd* Navegador() const;
    ModeloListaErros& Modelo() { return m_modelo; }
    PainelListaErros* Painel() const { return m_painel; }
    CadastroVexPrd& Cadastro() { return m_cadastro; }
    ControladorCopiaPrd& Copia() { return m_copia; }
    QWidget* JanelaDetalhes() const { return m_detalhes; }
    bool ListaVisivel() const { return m_visivel; }

private:
    // The clean-up of an open unit-justification screen; false: the user
    // kept an empty justification (its memo has the focus).
    bool limpaJustificativas();
    void defineListaVisivel(bool visivel);
    void limpaLista();
    void reabreListaEmpresas();

    TFrmRozAva& m_principal;
    TdmForm& m_dm;
    IInteracao& m_ui;
    CadastroVexPrd m_cadastro;
    ControladorCopiaPrd m_copia;
    ModeloListaErros m_modelo;
    VerificacaoPendencias m_verificacao;
    PainelListaErros* m_painel;
    QDockWidget* m_doca;
    QPointer<TmFormPrd> m_navegador;
    QPointer<QMdiSubWindow> m_subjanela;
    QPointer<QWidget> m_detalhes;
    TfrmNovoCNPJ::ImportacaoAnoAnterior m_importacao;
    bool m_visivel = false;
};

} // namespace vex::prd
