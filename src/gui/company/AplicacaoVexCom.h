#pragma once
// Connects vexcom's main window to the parts that carry out its commands:
// the questionnaire controller (register, open, close, repair, program end),
// the error list (check, show or hide the list, the error bar), the
// delivery windows (recording, transmission, receipt), the backup,
// restore and previous-year import, and the prints.
// Commands of later parts are connected here as they arrive; until then each
// says in an "Informação!" box that it is not available yet.
#include "gui/company/AdaptadorJanelaVexInfC.h"
#include "gui/company/ComandosVexCom.h"
#include "gui/company/ControladorCopia.h"
#include "gui/company/ControladorErros.h"
#include "gui/company/ControladorQuestionario.h"
#include "gui/company/ImpressaoVexCom.h"

#include <QObject>

namespace vex
{

class TfrmVexInfC;

class AplicacaoVexCom : public QObject
{
    Q_OBJECT
public:
    // REQUIRES: dm was created with principal as its IPrincipal; all three outlive this object.
    AplicacaoVexCom(TfrmVexInfC& principal, TdmForm& dm, IInteracao& ui, QObject* pai = nullptr);
    ~AplicacaoVexCom() override;

    ControladorQuestionario& questionario() { return m_questionario; }
    ControladorErros& erros() { return m_erros; }
    ImpressaoVexCom& impressao() { return m_impressao; }

private:
    void executa(Comando c);
    // "Gravar Questionário para envio ao KORV": closes an open questionnaire
    // and runs the recording window on the company survey's package.
    void gravarEnvio();

    TfrmVexInfC& m_principal;
    TdmForm& m_dm;
    IInteracao& m_ui;
    AdaptadorJanelaVexInfC m_adaptador;
    ControladorQuestionario m_questionario;
    ControladorErros m_erros;
    ControladorCopia m_copia;
    ImpressaoVexCom m_impressao;
};

} // namespace vex
