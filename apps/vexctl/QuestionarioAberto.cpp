/*
 * Opens a registered company's questionnaire for a command. abre creates the data module on the
 * given folder, opens the session for the root, then starts the pending-item check over the shared
 * error list. fecha runs that check's closing step before closing the session, and the destructor
 * closes a session that is still open.
 */
#include "QuestionarioAberto.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/ListaEmpresas.h"

#include <QDir>
#include <QRegularExpression>

namespace vexctl
{

bool RaizValida(const QString& raiz)
{
    // Exactly eight ASCII digits, such as "11222333". Leading zeros count, so "1122233" fails.
    static const QRegularExpression oitoDigitos(QStringLiteral("^[0-9]{8}$"));
    return oitoDigitos.match(raiz).hasMatch();
}

QuestionarioAberto::QuestionarioAberto(Contexto& ctx)
    : m_ctx(ctx)
{
}

QuestionarioAberto::~QuestionarioAberto()
{
    if (m_sessao && m_sessao->Aberta())
        m_sessao->Fecha();
}

bool QuestionarioAberto::abreBanco(const QString& pasta)
{
    vex::RegisterSysId(vex::vexcom::IdPrograma);
    m_dm = std::make_unique<vex::TdmForm>(m_principal, m_ctx.ui);
    return criaModulo(*m_dm, pasta, m_ctx);
}

bool QuestionarioAberto::abre(const QString& pasta, const QString& raiz)
{
    if (!abreBanco(pasta))
        return false;
    m_sessao = std::make_unique<vex::SessaoQuestionario>(*m_dm, m_ctx.ui);
    try {
        if (!vex::EmpresaCadastrada(*m_dm, raiz)) {
            m_ctx.err << "vexctl: a empresa " << raiz << " não está cadastrada\n";
            return false;
        }
        m_sessao->Abre(raiz);
    } catch (const vex::VexErro& e) {
        m_ctx.err << "vexctl: " << e.texto() << '\n';
        return false;
    }
    // m_pendencias is set only after a successful open, so fecha returns false after any failed
    // abre.
    m_pendencias = std::make_unique<vex::VerificacaoPendencias>(*m_dm, m_ctx.ui, m_lista);
    m_pendencias->aoAbrirQuestionario();
    return true;
}

bool QuestionarioAberto::fecha()
{
    // Without a completed abre nothing is closed and false is returned. Otherwise the session is
    // closed even when the check's closing step fails, and that step's result is what is returned.
    if (!m_sessao || !m_sessao->Aberta() || !m_pendencias)
        return false;
    const bool ok = m_pendencias->fechaQuestionario();
    m_sessao->Fecha();
    return ok;
}

} // namespace vexctl
