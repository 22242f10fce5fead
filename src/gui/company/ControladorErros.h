#pragma once
// The user's side of the consistency check in vexcom: "Verificar Pendências"
// fills the error-list panel, "Exibir Lista de Erros" shows or hides it, a
// click on an error opens its chapter in the navigator with the error bar and
// focuses its field, the bar moves through the error's fields and confirms or
// justifies it, and a double click shows the error's help text.
//
// Wiring (AplicacaoVexCom): the panel goes into the main window (Painel(),
// DefineRecipiente for its container), DefineNavegador follows the open
// navigator, listaDisponivel/listaVisivel drive the "Exibir Lista de Erros"
// command, and the errors-found flag is written to the IJanelaPrincipal.
#include "core/common/critica/ModeloListaErros.h"
#include "core/company/critica/VerificacaoPendencias.h"
#include "gui/common/BarraErro.h"
#include "gui/common/PainelListaErros.h"
#include "gui/common/TfrmJust.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QPlainTextEdit;

namespace vex
{

class IJanelaPrincipal;
class JustificativaErro;
class TmcFormVex;

class ControladorErros : public QObject
{
    Q_OBJECT
public:
    // The references must outlive the controller; the panel is created
    // hidden (parent paiPainel). fabrica: the check object of a run (the
    // company check by default).
    ControladorErros(TdmForm& dm, IInteracao& ui, IJanelaPrincipal& janela, QWidget* paiPainel = nullptr,
        QObject* pai = nullptr, VerificacaoPendencias::FabricaCritica fabrica = {});
    ~ControladorErros() override;

    ModeloListaErros& Modelo() { return m_modelo; }
    PainelListaErros* Painel() const { return m_painel; }
    // The widget shown and hidden with the list (the panel itself by default).
    void DefineRecipiente(QWidget* recipiente) { m_recipiente = recipiente; }

    // The navigator now open (nullptr: none). A new one starts with an empty
    // list, no errors found and the error bar of this controller.
    void DefineNavegador(TmcFormVex* navegador);

    // "Verificar Pendências": refreshes the open screen (stops when it keeps
    // an unfinished justification), runs the check into the list, shows the
    // panel, records whether errors remain. Returns whether the check ran.
    bool VerificarPendencias();
    // "Exibir Lista de Erros" / "Ocultar Lista de Erros".
    void ExibirListaErros();
    void DefineListaVisivel(bool visivel);
    bool ListaVisivel() const { return m_visivel; }

    // Going to the error of list row linha (model row): its chapter, the bar
    // and its first field. Nothing without a navigator or after a check that
    // listed no error. False when the error could not be followed.
    bool VaiParaErro(int linha);
    // The detail window of list row linha (its help text).
    void MostraDetalhes(int linha);

    // The error bar's commands, on the selected error.
    void Anterior();
    void Proximo();
    void Justifique();
    void Confirma();

    // The selected error's current field (0-based) and its names.
    int CampoAtual() const { return m_campo; }
    const QStringList& Campos() const { return m_campos; }
    BarraErro* Barra() const { return m_barra; }
    TfrmJust* DialogoJustificativa() const { return m_dialogo; }
    QWidget* JanelaDetalhes() const { return m_detalhes; }

signals:
    // The last check listed errors: "Exibir Lista de Erros" is available.
    void listaDisponivel(bool disponivel);
    // The panel was shown or hidden (the command's caption follows it).
    void listaVisivel(bool visivel);

private:
    void limpa();
    void vaiParaCampo(int campo);
    QWidget* criaBarra(int campo);
    int linhaDoCampo(const QString& nome) const;

    TdmForm& m_dm;
    IInteracao& m_ui;
    IJanelaPrincipal& m_janela;
    ModeloListaErros m_modelo;
    VerificacaoPendencias m_verificacao;
    std::unique_ptr<JustificativaErro> m_justificativa;
    PainelListaErros* m_painel;
    QPointer<QWidget> m_recipiente;
    QPointer<TmcFormVex> m_navegador;
    QPointer<BarraErro> m_barra;
    QPointer<TfrmJust> m_dialogo;
    QPointer<QWidget> m_detalhes;
    bool m_visivel = false;
    bool m_listou = false; // the last check listed errors

    // The selected error.
    QString m_codigo;
    QString m_ul;
    QString m_legenda;
    int m_icone = 0;
    QStringList m_campos;
    int m_campo = 0;
};

} // namespace vex
