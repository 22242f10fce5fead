#pragma once
// vexcom's prints: the questionnaire (blank or filled, through the selection
// window "Impressão"), the delivery receipt with the unit list, the error
// list and the local-unit summary window. Every print is shown in the
// preview first: "Imprimir" sends the copies chosen in the printer dialog,
// each its own job; "Salvar PDF" keeps one copy. Without a printer the
// system's message is shown and the preview is still offered.
#include "report/common/Trpt00.h"

#include <QObject>
#include <functional>
#include <vector>

class QDialog;
class QPrinter;

namespace vex
{

class ControladorErros;
class ControladorQuestionario;
class IInteracao;
class IJanelaPrincipal;
class TdmForm;
class TfrmVexInfC;

class ImpressaoVexCom : public QObject
{
    Q_OBJECT
public:
    // The references must outlive this object.
    ImpressaoVexCom(TfrmVexInfC& principal, TdmForm& dm, IInteracao& ui, IJanelaPrincipal& janela,
        ControladorQuestionario& questionario, ControladorErros& erros, QObject* pai = nullptr);
    ~ImpressaoVexCom() override;

    // "Questionário em Branco" (preenchido false) and "Questionário Preenchido".
    void ImprimirQuestionario(bool preenchido);
    // "Recibo de Devolução de Questionário" for raiz (empty: CnpjAtual).
    void ReciboDevolucao(const QString& raiz = {});
    // "Imprimir Erros" of the error list.
    void ImprimirErros();
    // "Resumo das Informações Econômicas das ULs".
    void ResumoUls();

    // Seams (the tests replace them): whether a printer is installed, the
    // printer dialog (false: cancelled; the copies are read from the
    // printer), and showing a modal window (the selection, the preview, the
    // summary; true when it was accepted).
    std::function<bool()> impressoraInstalada;
    std::function<bool(QPrinter&)> dialogoImpressora;
    std::function<bool(QDialog&)> mostraJanela;

private:
    // The pre-print check: printer (message when none), an unfinished
    // justification, pending edits saved. False: stop.
    bool verificacaoPrevia(bool& impressora);
    // The printer dialog when there is a printer; false when cancelled.
    bool escolheImpressora(bool impressora, int& copias);
    // The preview of the sets in order; "Imprimir" sends each set copias
    // times, set after set.
    void visualiza(const std::vector<std::vector<rpt::Trpt00*>>& conjuntos, bool impressora, int copias,
        const QString& titulo);
    void erroImpressao(const QString& erro);

    TfrmVexInfC& m_principal;
    TdmForm& m_dm;
    IInteracao& m_ui;
    IJanelaPrincipal& m_janela;
    ControladorQuestionario& m_questionario;
    ControladorErros& m_erros;
};

} // namespace vex
