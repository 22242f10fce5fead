/*
 * Runs the backup, restore and previous-year import. Each asks for a file or shows TFrmAbreCnpj to
 * choose companies, then hands the chosen roots to the core's TBackup_VEXCOM or TRestore_VEXCOM.
 * Afterwards it tells the main window whether any company exists, so the window can refresh its
 * commands. The dialogs' parent is held through a QPointer, so a destroyed window gives a null
 * parent instead of a dangling one.
 */
#include "gui/company/ControladorCopia.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/company/CadastroVexCom.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/CopiaVexCom.h"
#include "core/company/ListaEmpresas.h"
#include "core/company/TdmForm.h"
#include "gui/common/TFrmAbreCnpj.h"
#include "gui/company/IJanelaPrincipal.h"

#include <QWidget>

namespace vex
{

namespace
{

// Uses the same pattern as both the label and the filter, joined by '|'. Example: yy "24" gives
// "BkpVEXInfC24*.dat|BkpVEXInfC24*.dat".
QString filtroCopia(const QString& yy)
{
    const QString padrao = QStringLiteral("BkpVEXInfC") + yy + QStringLiteral("*.dat");
    return padrao + QLatin1Char('|') + padrao;
}

} // namespace

ControladorCopia::ControladorCopia(TdmForm& dm, IPrincipal& principal, IInteracao& ui,
    IJanelaPrincipal& janela, QWidget* janelaDialogos, QObject* pai)
    : QObject(pai)
    , m_dm(dm)
    , m_principal(principal)
    , m_ui(ui)
    , m_janela(janela)
    , m_janelaDialogos(janelaDialogos)
{
}

bool ControladorCopia::haEmpresa()
{
    // True when the questionnaire-origin company list has at least one entry. A VexErro while
    // reading shows an error and counts as no company.
    try {
        return !ListaEmpresas(m_dm, OrigemEmpresas::Questionarios).isEmpty();
    } catch (const VexErro&) {
        m_ui.msgErro(QStringLiteral("Não foi possível abrir a tabela InfCadC"));
        return false;
    }
}

bool ControladorCopia::CopiaSeguranca()
{
    CadastroVexCom cadastro(m_dm);
    TFrmAbreCnpj dialogo(cadastro, m_principal, m_ui, ModoAbreCnpj::Backup, m_janelaDialogos.data());
    dialogo.DefineTextos(QStringLiteral("Gravação de Cópia de Segurança"),
        QStringLiteral("Selecione o CNPJ que deseja salvar:"), QStringLiteral("Avançar"));
    dialogo.Executa();
    const QStringList escolhidas = dialogo.RaizesSelecionadas();
    // A cancelled dialog, an unconfirmed one, or an empty choice ends here: nothing is written and
    // the window is not refreshed.
    if (dialogo.Cancelado() || !dialogo.Confirmado() || escolhidas.isEmpty())
        return false;
    TBackup_VEXCOM copia(m_dm, m_ui);
    copia.Empresas = escolhidas;
    const bool ok = copia.Executa();
    // The company list is read again after the backup, whatever its result.
    m_janela.AtualizaEmpresas(haEmpresa());
    return ok;
}

bool ControladorCopia::RestaurarDados()
{
    const QString arquivo = m_ui.escolheArquivo(
        QStringLiteral("Escolha um arquivo"), filtroCopia(vexcom::AnoPesquisa.right(2)), QString());
    // An empty name, such as from a cancelled file dialog, is reported with the unreadable-file
    // message.
    if (arquivo.isEmpty()) {
        m_ui.msgErro(textosCopia::ArquivoIlegivel);
        return false;
    }
    bool ok = false;
    {
        TRestore_VEXCOM restauracao(m_dm, m_ui);
        if (restauracao.Prepara(arquivo)) {
            CadastroVexCom cadastro(m_dm);
            TFrmAbreCnpj dialogo(
                cadastro, m_principal, m_ui, ModoAbreCnpj::Restaurar, m_janelaDialogos.data());
            dialogo.DefineTextos(QStringLiteral("Restauração de Cópia de Segurança"),
                QStringLiteral("Selecione o CNPJ que deseja recuperar:"), QStringLiteral("Restaurar"));
            dialogo.Executa();
            const QStringList escolhidas = dialogo.RaizesSelecionadas();
            if (!dialogo.Cancelado() && dialogo.Confirmado() && !escolhidas.isEmpty()) {
                restauracao.Empresas = escolhidas;
                ok = restauracao.Executa();
            }
        }
    }
    // A successful restore counts as proof that a company exists and skips the list read.
    // Otherwise the list decides.
    m_janela.AtualizaEmpresas(ok || haEmpresa());
    return ok;
}

bool ControladorCopia::ImportarAnoAnterior(const QString& raiz)
{
    const QString anterior = anoAnteriorVexCom();
    const QString yy = anterior.right(2);
    m_ui.msgAviso(textosImportacao::Aviso.arg(QStringLiteral("VEX Empresa"), anterior,
        QStringLiteral("BkpVEXInfC") + yy + QStringLiteral("_*.dat")));
    const QString arquivo = m_ui.escolheArquivo(textosImportacao::TituloArquivo, filtroCopia(yy), QString());
    if (arquivo.isEmpty()) {
        m_ui.msgErro(textosCopia::ArquivoIlegivel);
        return false;
    }
    bool ok = false;
    {
        TRestore_VEXCOM importacao(m_dm, m_ui, TRestore_VEXCOM::Uso::ImportacaoAnoAnterior);
        if (importacao.Prepara(arquivo)) {
            CadastroVexCom cadastro(m_dm);
            TFrmAbreCnpj dialogo(
                cadastro, m_principal, m_ui, ModoAbreCnpj::Importar, m_janelaDialogos.data());
            dialogo.DefineRaizImportacao(raiz);
            dialogo.Executa();
            const QString escolhida = dialogo.RaizImportacao();
            if (!dialogo.Cancelado() && dialogo.Confirmado() && !escolhida.isEmpty()) {
                // The import takes a single root, the one the dialog reports.
                importacao.Empresas = QStringList { escolhida };
                ok = importacao.Importa();
            }
        }
    }
    // The message to check the imported data appears only when Importa succeeded.
    if (ok)
        m_ui.msgAviso(textosImportacao::Confira.arg(anterior));
    m_janela.AtualizaEmpresas(haEmpresa());
    // Only the menu command, with an empty raiz, asks for the questionnaire dialog next. It asks
    // whether or not the import succeeded.
    if (raiz.isEmpty())
        emit abrirQuestionarioPedido();
    return ok;
}

} // namespace vex
