#include "SessaoQuestionario.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"

#include <QDir>
#include <QRegularExpression>

namespace vexctl
{

bool RaizValida(const QString& raiz)
{
    static const QRegularExpression oitoDigitos(QStringLiteral("^[0-9]{8}$"));
    return oitoDigitos.match(raiz).hasMatch();
}

SessaoQuestionario::SessaoQuestionario(Contexto& ctx)
    : m_ctx(ctx)
{
}

SessaoQuestionario::~SessaoQuestionario()
{
    fechaDatasets();
}

bool SessaoQuestionario::abre(const QString& pasta, const QString& raiz)
{
    vex::RegisterSysId(vex::vexcom::IdPrograma);
    m_dm = std::make_unique<vex::TdmForm>(m_principal, m_ctx.ui);
    if (!m_dm->cria(pasta)) {
        m_ctx.err << "vexctl: não foi possível abrir o banco de " << QDir::toNativeSeparators(pasta) << ": "
                  << m_dm->erroCriacao() << '\n';
        return false;
    }
    try {
        if (!vex::ExisteSQL(QStringLiteral("select empresa from infcadc where empresa = :pemp"), nullptr,
                { { QStringLiteral("pemp"), raiz } })) {
            m_ctx.err << "vexctl: a empresa " << raiz << " não está cadastrada\n";
            return false;
        }
        m_principal.DefineCnpjAtual(raiz);
        m_dm->qryCad.defineSql(QStringLiteral("Select * from InfCadC Where empresa =:pemp "));
        m_dm->AbreQuestionario(true);
        m_aberto = true;
        m_dm->CheckUlUnica();
    } catch (const vex::VexErro& e) {
        m_ctx.err << "vexctl: " << e.texto() << '\n';
        return false;
    }
    m_pendencias = std::make_unique<vex::VerificacaoPendencias>(*m_dm, m_ctx.ui, m_lista);
    m_pendencias->aoAbrirQuestionario();
    return true;
}

bool SessaoQuestionario::fecha()
{
    if (!m_aberto || !m_pendencias)
        return false;
    const bool ok = m_pendencias->fechaQuestionario();
    fechaDatasets();
    return ok;
}

void SessaoQuestionario::fechaDatasets()
{
    if (!m_aberto)
        return;
    m_aberto = false;
    for (vex::Dataset* ds : { &m_dm->qryCad, &m_dm->qryEmp, &m_dm->qryReg, &m_dm->qryUL, &m_dm->qryCadUl,
             &m_dm->qryJust, &m_dm->qryTeste })
        ds->fecha();
    m_principal.DefineCnpjAtual({});
}

} // namespace vexctl
