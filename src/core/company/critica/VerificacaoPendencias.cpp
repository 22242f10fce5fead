/*
 * One "Verificar Pendências" run. It saves pending edits, reloads the stored justifications so the
 * reporter can consult them, and makes a check object through the factory. The check runs over the
 * data module's datasets into the error list. ErroBanco ends the run as incomplete.
 * m_errosEncontrados carries the outcome until fechaQuestionario hands it to GravaAoFechar and
 * clears it.
 */
#include "core/company/critica/VerificacaoPendencias.h"

#include "core/common/base/VexErro.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/company/SessaoQuestionario.h"
#include "core/company/TdmForm.h"
#include "core/company/critica/TCriticaVEXComINF.h"

namespace vex
{

VerificacaoPendencias::VerificacaoPendencias(
    TdmForm& dm, IInteracao& ui, ModeloListaErros& lista, FabricaCritica fabrica)
    : m_dm(dm)
    , m_ui(ui)
    , m_lista(lista)
    , m_fabrica(std::move(fabrica))
{
    // An empty factory is replaced by the default one, so m_fabrica can always be called in
    // Executa.
    if (!m_fabrica)
        m_fabrica = [](IInteracao& u, IPrincipal& p) { return std::make_unique<TCriticaVEXComINF>(0, u, p); };
}

QString VerificacaoPendencias::tituloLista() const
{
    return m_dm.qryCad.ativo() ? m_dm.qryCad.campo(QStringLiteral("RAZAO")).texto() : QString();
}

bool VerificacaoPendencias::Executa()
{
    SessaoQuestionario(m_dm, m_ui).GravaPendentes();

    m_lista.limpa();
    // The stored confirmations and justifications as they are now.
    m_dm.AbreJustificativas();
    // For each code and condition, the reporter asks ChkJustificativa. AbreJustificativas has to
    // run before this so that the answers reflect the current rows.
    RegistradorErros reg(m_lista,
        [this](const QString& codigo, bool condicao) { return m_dm.ChkJustificativa(codigo, condicao); });
    bool concluida = true;
    try {
        // A fresh check object per run, destroyed when the try block ends, including on ErroBanco.
        const std::unique_ptr<TCriticaVEXCom> critica = m_fabrica(m_ui, m_dm.principal());
        critica->Executa(reg, m_dm.qryCad, m_dm.qryUL, m_dm.qryEmp, m_dm.qryReg, m_dm.qryTCadUl);
    } catch (const ErroBanco&) {
        // A reference table could not be read (its box was shown); what was
        // listed stays listed.
        concluida = false;
    }
    // An incomplete run counts as errors found even when nothing was listed.
    m_errosEncontrados = !concluida || !m_lista.vazio();
    m_lista.ordenaPorLegenda();
    // The "no error" marker shows only for a complete run with an empty list; a failed run with an
    // empty list shows neither.
    m_lista.defineNenhumErroVisivel(concluida && m_lista.vazio());
    return concluida;
}

bool VerificacaoPendencias::fechaQuestionario()
{
    // The flag is cleared even when a save fails, so a later close without a new run passes false.
    const bool ok = SessaoQuestionario(m_dm, m_ui).GravaAoFechar(m_errosEncontrados);
    m_errosEncontrados = false;
    return ok;
}

} // namespace vex
