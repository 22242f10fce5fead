#pragma once
// A company questionnaire opened the way the desktop program opens it (data
// module on D/db, the navigator's AbreQuestionario and CheckUlUnica) with the
// check's error list, for the check, confirm and justify commands. Closing
// writes MARCAERRO as "Fechar Questionário" does.
#include "Comando.h"
#include "PrincipalVexctl.h"

#include "core/company/TdmForm.h"
#include "core/company/critica/ModeloListaErros.h"
#include "core/company/critica/VerificacaoPendencias.h"

#include <memory>

namespace vexctl
{

class SessaoQuestionario
{
public:
    explicit SessaoQuestionario(Contexto& ctx);
    // Closes the questionnaire's datasets if still open (without saving MARCAERRO).
    ~SessaoQuestionario();

    // Opens the store of the data folder and the questionnaire of the CNPJ
    // root. False (message printed) when the store cannot be opened or the
    // company is not registered.
    bool abre(const QString& pasta, const QString& raiz);
    // Runs the check; false when it could not complete.
    bool verifica() { return m_pendencias->Executa(); }
    // Saves as the desktop program closes a questionnaire (MARCAERRO from the
    // last check) and closes the datasets; false when a save failed.
    bool fecha();

    vex::TdmForm& dm() { return *m_dm; }
    vex::ModeloListaErros& lista() { return m_lista; }
    vex::VerificacaoPendencias& pendencias() { return *m_pendencias; }

private:
    void fechaDatasets();

    Contexto& m_ctx;
    PrincipalVexctl m_principal;
    vex::ModeloListaErros m_lista;
    std::unique_ptr<vex::TdmForm> m_dm;
    std::unique_ptr<vex::VerificacaoPendencias> m_pendencias;
    bool m_aberto = false;
};

// True for a CNPJ root: 8 digits.
bool RaizValida(const QString& raiz);

} // namespace vexctl
