/*
 * Runs backup, restore, the previous-year import and the questionnaire import for vexprd, each
 * through a TFrmAbreCnpj or import dialog over the frame, refreshing the frame's Abrir state after
 * restore and import. It holds references only, so the data module, frame, interaction and
 * registry must outlive it.
 */
#include "gui/product/ControladorCopiaPrd.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/product/CadastroVexPrd.h"
#include "core/product/ConstantesVexPrd.h"
#include "core/product/CopiaVexPrd.h"
#include "core/product/ImportacaoQuestionarios.h"
#include "core/product/TTextBackup.h"
#include "core/product/TdmForm.h"
#include "gui/common/TCursorStack.h"
#include "gui/common/TFrmAbreCnpj.h"
#include "gui/common/TfrmImportaQuest.h"
#include "gui/product/TFrmRozAva.h"

namespace vex::prd
{

ControladorCopiaPrd::ControladorCopiaPrd(
    TdmForm& dm, TFrmRozAva& principal, IInteracao& ui, CadastroVexPrd& cadastro, QObject* pai)
    : QObject(pai)
    , m_dm(dm)
    , m_principal(principal)
    , m_ui(ui)
    , m_cadastro(cadastro)
{
}

// Only the first selected root is saved; a cancelled, unconfirmed or empty selection returns
// false. Success means a non-empty result from GravaCopiaSeguranca.
bool ControladorCopiaPrd::CopiaSeguranca()
{
    QString raiz;
    {
        TFrmAbreCnpj dialogo(m_cadastro, m_principal, m_ui, ModoAbreCnpj::Backup, &m_principal);
        dialogo.DefineTextos(QStringLiteral("Gravação de Cópia de Segurança"),
            QStringLiteral("Selecione o CNPJ que deseja salvar:"), QStringLiteral("&Avançar"));
        dialogo.Executa();
        const QStringList escolhidas = dialogo.RaizesSelecionadas();
        if (dialogo.Cancelado() || !dialogo.Confirmado() || escolhidas.isEmpty())
            return false;
        raiz = escolhidas.first();
    }
    return !GravaCopiaSeguranca(m_dm, raiz).isEmpty();
}

// Called back by the restore with the backup's companies; varias turns on multi-selection and its
// CTRL hint. A cancel or no confirmation gives an empty list.
QStringList ControladorCopiaPrd::EscolheEmpresas(const QList<EmpresaCopiaTexto>& empresas, bool varias)
{
    QList<EmpresaListada> lista;
    for (const EmpresaCopiaTexto& e : empresas)
        lista.append({ e.raiz, e.razao });
    TFrmAbreCnpj dialogo(m_cadastro, m_principal, m_ui, ModoAbreCnpj::Restaurar, &m_principal);
    dialogo.DefineEmpresas(lista);
    dialogo.DefineSelecaoMultipla(varias);
    if (varias) {
        dialogo.DefineTextos(QStringLiteral("Restauração de Cópia de Segurança"),
            QStringLiteral("Selecione o CNPJ que deseja recuperar:"), QStringLiteral("Restaurar"));
        dialogo.DefineObservacao(
            QStringLiteral("Obs. Para selecionar mais de uma empresa, mantenha a tecla CTRL pressionada."));
    } else {
        dialogo.DefineTextos(QStringLiteral("Restauração de Cópia de Segurança"),
            QStringLiteral("Selecione o(s) CNPJ(s) que deseja recuperar: "), QStringLiteral("Restaurar"));
    }
    dialogo.Executa();
    if (dialogo.Cancelado() || !dialogo.Confirmado())
        return {};
    return dialogo.RaizesSelecionadas();
}

bool ControladorCopiaPrd::RestaurarDados()
{
    // The chooser's outcome is not examined: no file chosen is a file not
    // found, which the restore reports.
    const QString padrao = QStringLiteral("BkpVexPrd") + AnoPesquisa.right(2) + QStringLiteral("*.dat");
    const QString arquivo
        = m_ui.escolheArquivo(textosCopiaTexto::TituloArquivo, padrao + QLatin1Char('|') + padrao, QString());
    const bool ok = RestauraCopiaSeguranca(
        m_dm, arquivo, [this](const QList<EmpresaCopiaTexto>& empresas, bool varias) {
            return EscolheEmpresas(empresas, varias);
        });
    // The frame's Abrir state follows the data after the restore, whether or not it succeeded.
    m_principal.AtualizaAbrir(ComandosHabilitadosAposRestauracao(m_dm, ok));
    return ok;
}

bool ControladorCopiaPrd::ImportarAnoAnterior(const QString& raiz)
{
    return ImportaProdutosAnoAnterior(m_dm, raiz);
}

void ControladorCopiaPrd::ImportarQuestionarios()
{
    TfrmImportaQuest::Executa(
        m_ui, &m_principal,
        [this](const QString& arquivo, ISaidaImportacao& saida) {
            // Only whether the file was read goes back to the dialog; the company refresh is
            // passed separately as the dialog's second callback.
            return ImportaArquivo(m_dm, arquivo, saida).arquivoLido;
        },
        [this] { atualizaEmpresas(); });
}

// A read failure of the company table is shown with a fixed message rather than the error's own
// text.
void ControladorCopiaPrd::atualizaEmpresas()
{
    try {
        m_principal.AtualizaAbrir(!m_cadastro.Empresas(OrigemEmpresas::Questionarios).isEmpty());
    } catch (const VexErro&) {
        m_ui.msgErro(QStringLiteral("Não foi possível abrir a tabela InfCadEmp"));
    }
}

} // namespace vex::prd
