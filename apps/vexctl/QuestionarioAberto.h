#pragma once
// A company questionnaire opened for a vexctl command the way the desktop
// program opens it (data module on D/db, SessaoQuestionario), with the
// check's error list, for the check, confirm and justify commands. This
// class only prints: opening, saving and closing are the core session's.
#include "Comando.h"
#include "PrincipalVexctl.h"

#include "core/common/critica/ModeloListaErros.h"
#include "core/company/SessaoQuestionario.h"
#include "core/company/TdmForm.h"
#include "core/company/critica/VerificacaoPendencias.h"

#include <memory>

namespace vexctl
{

class QuestionarioAberto
{
public:
    explicit QuestionarioAberto(Contexto& ctx);
    // Closes the questionnaire's datasets if still open (without saving MARCAERRO).
    ~QuestionarioAberto();

    // Opens the store of the data folder and the questionnaire of the CNPJ
    // root. False (message printed) when the store cannot be opened or the
    // company is not registered.
    bool abre(const QString& pasta, const QString& raiz);
    // Only the store of the data folder, with no questionnaire (the blank
    // form); false (message printed) when it cannot be opened.
    bool abreBanco(const QString& pasta);
    // Runs the check; false when it could not complete.
    bool verifica() { return m_pendencias->Executa(); }
    // Saves as the desktop program closes a questionnaire (MARCAERRO from the
    // last check) and closes the datasets; false when a save failed (its
    // message was shown).
    bool fecha();

    vex::TdmForm& dm() { return *m_dm; }
    vex::ModeloListaErros& lista() { return m_lista; }
    vex::VerificacaoPendencias& pendencias() { return *m_pendencias; }

private:
    Contexto& m_ctx;
    PrincipalVexctl m_principal;
    vex::ModeloListaErros m_lista;
    std::unique_ptr<vex::TdmForm> m_dm;
    std::unique_ptr<vex::SessaoQuestionario> m_sessao;
    std::unique_ptr<vex::VerificacaoPendencias> m_pendencias;
};

// True for a CNPJ root: 8 digits.
bool RaizValida(const QString& raiz);

} // namespace vexctl
