#include "gui/company/AplicacaoVexCom.h"

#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"

namespace vex {

AplicacaoVexCom::AplicacaoVexCom(TfrmVexInfC& principal, TdmForm& dm, IInteracao& ui, QObject* pai)
    : QObject(pai)
    , m_principal(principal)
    , m_adaptador(principal)
    , m_questionario(dm, principal, ui, m_adaptador, principal.Area(), &principal)
{
    m_questionario.DefineAjudaHtml(principal.ArquivoAjudaHtml());
    connect(&principal, &TfrmVexInfC::comandoPedido, this, &AplicacaoVexCom::executa);
    connect(&principal, &TfrmVexInfC::fechandoComQuestionario, this, [this] { m_questionario.EncerraPrograma(); });
}

AplicacaoVexCom::~AplicacaoVexCom() = default;

void AplicacaoVexCom::executa(Comando c)
{
    switch (c) {
    case Comando::CadastrarCnpj:
        m_questionario.CadastrarCnpj();
        break;
    case Comando::AbrirQuestionario:
        m_questionario.AbrirQuestionario();
        break;
    case Comando::FecharQuestionario:
        m_questionario.FecharQuestionario();
        break;
    case Comando::RepararBanco:
        m_questionario.RepararBancoDados();
        break;
    default:
        break;
    }
}

} // namespace vex
