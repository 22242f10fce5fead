/*
 * Runs the pending-items check inside a saved data-module state and writes its outcome to the
 * company row when a questionnaire closes. Executa saves the module's state under the owner key
 * and clears the list. It then posts pending edits, opens justification reading, builds the check
 * through the factory and runs it, catching its failures. A guard object ends justification
 * reading and restores the saved state on every exit. The result is kept in m_errosEncontrados,
 * which GravaFechamento writes to the company row and then clears.
 */
#include "core/product/critica/VerificacaoPendencias.h"

#include "core/common/base/OperacaoCancelada.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/common/db/GravaEContinua.h"
#include "core/product/TdmForm.h"

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{
// SalvaEstado and RestauraEstado must use this same key to pair up.
const QString kDono = u"OwnVerifica"_s;
} // namespace

VerificacaoPendencias::VerificacaoPendencias(
    TdmForm& dm, IInteracao& ui, ModeloListaErros& lista, FabricaCritica fabrica)
    : m_dm(dm)
    , m_ui(ui)
    , m_lista(lista)
    , m_fabrica(std::move(fabrica))
{
    if (!m_fabrica)
        m_fabrica = [](IInteracao& u, IPrincipal& p) { return std::make_unique<TCriticaROZAVA>(0, u, p); };
}

void VerificacaoPendencias::postaEditados()
{
    // Only datasets in edit mode are posted, and this happens before the check runs, so it
    // evaluates the values currently being edited.
    for (Dataset* ds : { &m_dm.qryCadUl, &m_dm.qryUls, &m_dm.qryEcoUl, &m_dm.qryCadEmp, &m_dm.qryJustUl,
             &m_dm.qryJustUlPrd, &m_dm.qryProdUl2 })
        if (ds->emEdicao())
            ds->posta();
}

bool VerificacaoPendencias::Executa()
{
    m_dm.SalvaEstado(kDono);
    struct Restaura {
        TdmForm& dm;
        IInteracao& ui;
        // A destructor must not throw, so a restore failure is shown in an error box instead.
        ~Restaura()
        {
            dm.FimLeituraJustificativas();
            try {
                dm.RestauraEstado(kDono);
            } catch (const std::exception& e) {
                ui.msgErro(QString::fromStdString(e.what()));
            }
        }
    } restaura { m_dm, m_ui };

    m_lista.limpa();
    bool concluida = false;
    // Each justification lookup the reporter needs is forwarded to the data module.
    RegistradorErros reg(
        m_lista,
        [this](const QString& codigo, bool condicao) { return m_dm.ChkJustificativa(codigo, condicao); },
        kTextosProduto);
    try {
        postaEditados();
        m_dm.InicioLeituraJustificativas();
        const std::unique_ptr<TCriticaROZAVA> critica = m_fabrica(m_ui, m_dm.principal());
        critica->ExecutaCompleta(reg, DatasetsCritica::DoModulo(m_dm));
        concluida = true;
    } catch (const OperacaoCancelada&) {
        // The user stopped it: nothing to show.
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    } catch (const std::exception& e) {
        m_ui.msgErro(QString::fromStdString(e.what()));
    }
    // Sorted even after a cancel or failure, so any partial results are shown in order.
    m_lista.ordenaPorLegenda();
    // Only a run that went through every rule can say that nothing is wrong.
    m_errosEncontrados = !concluida || !m_lista.vazio();
    m_lista.defineNenhumErroVisivel(!m_errosEncontrados);
    return concluida;
}

bool VerificacaoPendencias::GravaFechamento(const QString& nomeComputador)
{
    Dataset& cad = m_dm.qryCadEmp;
    // The flag is read and cleared before the checks below, so it is also cleared when the row is
    // missing or cannot be written.
    const bool erros = m_errosEncontrados;
    m_errosEncontrados = false;
    if (!cad.ativo() || cad.vazio())
        return false;
    try {
        cad.edita();
        cad.campo(u"MARCAERRO"_s).defineTexto(erros ? u"E"_s : QString());
        // left(60) keeps at most 60 characters; a shorter name is stored unchanged.
        cad.campo(u"NOMEMAQ"_s).defineTexto(nomeComputador.left(60));
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
        return false;
    }
    return GravaEContinua(cad, m_ui);
}

} // namespace vex::prd
