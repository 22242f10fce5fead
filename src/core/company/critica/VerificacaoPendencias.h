#pragma once
// "Verificar Pendências" without its window: saves pending edits, runs the
// company check over the data module's datasets into the error list, sorts
// the list and keeps the errors-found flag that closing the questionnaire
// turns into MARCAERRO. The desktop program and vexctl share it.
#include "core/common/base/Interacao.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/company/critica/TCriticaVEXCom.h"

#include <functional>
#include <memory>

namespace vex
{

class TdmForm;

class VerificacaoPendencias
{
public:
    // Makes the check object of one run.
    using FabricaCritica
        = std::function<std::unique_ptr<TCriticaVEXCom>(IInteracao& ui, IPrincipal& principal)>;

    // Runs a TCriticaVEXComINF in mode 0 unless another factory is given.
    VerificacaoPendencias(TdmForm& dm, IInteracao& ui, ModeloListaErros& lista, FabricaCritica fabrica = {});

    // A questionnaire was opened: no check ran yet, so no errors recorded.
    void aoAbrirQuestionario() { m_errosEncontrados = false; }

    // Saves the pending rows (SessaoQuestionario::GravaPendentes), clears the
    // list and runs the check; the list ends sorted by caption,
    // or showing "Nenhum Erro Encontrado!" after a complete run without errors.
    // Returns false when the run could not complete (a reference table could
    // not be read: its box was shown); such a run counts as leaving errors.
    // REQUIRES: the questionnaire is open (TdmForm::AbreQuestionario).
    bool Executa();

    // Whether the last run since opening left errors (or failed).
    bool errosEncontrados() const { return m_errosEncontrados; }
    // Title of the list: the company's RAZAO.
    QString tituloLista() const;

    // Closing the questionnaire: SessaoQuestionario::GravaAoFechar with the
    // flag, which is then cleared. False when a save failed (reported).
    bool fechaQuestionario();

private:
    TdmForm& m_dm;
    IInteracao& m_ui;
    ModeloListaErros& m_lista;
    FabricaCritica m_fabrica;
    bool m_errosEncontrados = false;
};

} // namespace vex
