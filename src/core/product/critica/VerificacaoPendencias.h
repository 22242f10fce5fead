#pragma once
// "&Verificar Pendências" of the product program without its window, and the
// closing of a questionnaire that records its outcome: the desktop program
// and vexctl prd-check share both.
#include "core/common/base/Interacao.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/product/critica/TCriticaROZAVA.h"

#include <functional>
#include <memory>

namespace vex::prd
{

class TdmForm;

class VerificacaoPendencias
{
public:
    // Makes the check object of one run.
    using FabricaCritica
        = std::function<std::unique_ptr<TCriticaROZAVA>(IInteracao& ui, IPrincipal& principal)>;

    // Runs a TCriticaROZAVA in mode 0 with its progress window unless another factory is given.
    VerificacaoPendencias(TdmForm& dm, IInteracao& ui, ModeloListaErros& lista, FabricaCritica fabrica = {});

    // A questionnaire was opened: no check ran yet, so no errors recorded.
    void aoAbrirQuestionario() { m_errosEncontrados = false; }

    // The check: takes the data module's snapshot "OwnVerifica" (put back on
    // every path), posts the questionnaire datasets being edited, clears the
    // list and runs TCriticaROZAVA::ExecutaCompleta (stored justifications
    // read once for the run), then sorts the list by caption. After a
    // complete run without errors the list shows the single line "Nenhum
    // Erro Encontrado!". Returns false when the run did not complete: the
    // user cancelled it, or a failure ended it (its text shown in an error
    // box); such a run counts as leaving errors and never shows that line.
    // REQUIRES: the questionnaire is open (qryCadEmp for IPrincipal::CnpjAtual).
    bool Executa();

    // Whether the last run since opening left errors (or did not complete).
    bool errosEncontrados() const { return m_errosEncontrados; }

    // Closing the questionnaire: MARCAERRO "E" when the last run left errors,
    // else empty; NOMEMAQ the computer's name cut to 60 characters; the row
    // posted (GravaEContinua, which reports a failure). The flag is cleared.
    // False when the row could not be written.
    bool GravaFechamento(const QString& nomeComputador);

private:
    void postaEditados();

    TdmForm& m_dm;
    IInteracao& m_ui;
    ModeloListaErros& m_lista;
    FabricaCritica m_fabrica;
    bool m_errosEncontrados = false;
};

} // namespace vex::prd
