/*
 * vexcom's print commands. Most go through verificacaoPrevia (printer check, open screen
 * refreshed, pending rows saved), then escolheImpressora (print dialog and copy count), then build
 * the reports and pass them to visualiza, whose preview can print them. Printer detection, the
 * print dialog and modal showing are held as function members set in the constructor. Without a
 * printer every command still shows the preview, with no print action.
 */
#include "gui/company/ImpressaoVexCom.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/SessaoQuestionario.h"
#include "core/company/TdmForm.h"
#include "gui/common/Dispositivos.h"
#include "gui/common/JanelaVisualizacao.h"
#include "gui/company/ControladorErros.h"
#include "gui/company/ControladorQuestionario.h"
#include "gui/company/IJanelaPrincipal.h"
#include "gui/company/TFrmPrintCapPai.h"
#include "gui/company/TfrmResumoUl.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"
#include "report/common/Impressao.h"
#include "report/company/ImpressaoQuestionario.h"
#include "report/company/TrptRecibo.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace vex
{

namespace
{

const QString kSemImpressora = QStringLiteral("Não existe nenhuma impressora instalada no sistema.");

} // namespace

ImpressaoVexCom::ImpressaoVexCom(TfrmVexInfC& principal, TdmForm& dm, IInteracao& ui,
    IJanelaPrincipal& janela, ControladorQuestionario& questionario, ControladorErros& erros, QObject* pai)
    : QObject(pai)
    , impressoraInstalada(&ImpressoraInstalada)
    , dialogoImpressora([&principal](QPrinter& p) {
        QPrintDialog d(&p, &principal);
        return d.exec() == QDialog::Accepted;
    })
    , mostraJanela([](QDialog& d) { return d.exec() == QDialog::Accepted; })
    , m_principal(principal)
    , m_dm(dm)
    , m_ui(ui)
    , m_janela(janela)
    , m_questionario(questionario)
    , m_erros(erros)
{
}

ImpressaoVexCom::~ImpressaoVexCom() = default;

void ImpressaoVexCom::erroImpressao(const QString& erro)
{
    m_ui.mensagem(rpt::TituloErroImpressao(), rpt::MensagemErroImpressao(erro), Icone::Erro, BotaoOk);
}

bool ImpressaoVexCom::verificacaoPrevia(bool& impressora)
{
    impressora = impressoraInstalada();
    // A missing printer is reported but does not stop the command; the preview still follows.
    if (!impressora)
        m_ui.msgErro(kSemImpressora);
    // An open screen keeping an unfinished justification stops the print.
    TmcFormVex* nav = m_questionario.Navegador();
    // Reopening the current chapter (row > 0) fails when the screen keeps an unfinished
    // justification; otherwise the pending rows are saved, so the reports read current data.
    if (nav && nav->LinhaAtual() > 0 && !nav->AbreCapitulo(nav->LinhaAtual()))
        return false;
    if (nav)
        SessaoQuestionario(m_dm, m_ui).GravaPendentes();
    return true;
}

bool ImpressaoVexCom::escolheImpressora(bool impressora, int& copias)
{
    copias = 1;
    // With no printer there is no dialog, and one copy is assumed so the preview goes ahead.
    if (!impressora)
        return true;
    QPrinter& p = m_principal.Impressora();
    if (!dialogoImpressora(p))
        return false;
    // Each copy is a job of its own.
    copias = std::max(1, p.copyCount());
    p.setCopyCount(1);
    return true;
}

void ImpressaoVexCom::visualiza(const std::vector<std::vector<rpt::Trpt00*>>& conjuntos, bool impressora,
    int copias, const QString& titulo)
{
    std::vector<rpt::Trpt00*> todas;
    for (const auto& c : conjuntos)
        todas.insert(todas.end(), c.begin(), c.end());
    // Nothing is shown when every set is empty.
    if (todas.empty())
        return;
    JanelaVisualizacao janela(todas, m_ui, titulo, &m_principal);
    if (impressora) {
        // conjuntos and janela are captured by reference, and both live until visualiza returns.
        janela.DefineImpressao([this, &janela, &conjuntos, copias] {
            rpt::DestinoDispositivo destino(m_principal.Impressora());
            // The preview closes only after a successful print.
            if (rpt::ImprimeCopias(destino, conjuntos, copias, m_ui))
                janela.accept();
        });
    }
    mostraJanela(janela);
}

void ImpressaoVexCom::ImprimirQuestionario(bool preenchido)
{
    bool impressora = false;
    int copias = 1;
    if (!verificacaoPrevia(impressora) || !escolheImpressora(impressora, copias))
        return;
    // An empty root prints the blank questionnaire.
    const QString raiz = preenchido ? m_principal.CnpjAtual() : QString();
    const QSqlDatabase db = m_dm.dbVexCom();
    TFrmPrintCapPai selecao(db, raiz, preenchido && m_questionario.Navegador(), &m_principal);
    if (!mostraJanela(selecao))
        return;
    std::vector<std::unique_ptr<rpt::Trpt00>> rels;
    try {
        rels = rpt::MontaQuestionario(
            db, raiz, vexcom::AnoPesquisa, selecao.Plano(), m_principal.TituloJanela());
    } catch (const VexErro& e) {
        erroImpressao(e.texto());
        return;
    }
    visualiza({ rpt::Ponteiros(rels) }, impressora, copias, QStringLiteral("Impressão de Questionário"));
}

void ImpressaoVexCom::ReciboDevolucao(const QString& raizPedida)
{
    bool impressora = false;
    if (!verificacaoPrevia(impressora))
        return;
    const QString raiz = raizPedida.isEmpty() ? m_principal.CnpjAtual() : raizPedida;
    // With a questionnaire open, the receipt needs a check that ran and found no errors; the wait
    // cursor covers only the check.
    if (m_questionario.Navegador()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool verificou = m_erros.VerificarPendencias();
        QApplication::restoreOverrideCursor();
        if (!verificou)
            return;
        if (m_janela.ErrosEncontrados()) {
            m_ui.msgAviso(QStringLiteral("Existem pendências para o Cnpj: ") + m_principal.CnpjAtual()
                + QStringLiteral("\rNão foi possível imprimir o recibo!!"));
            return;
        }
    }
    int copias = 1;
    // The printer dialog comes after the check, so a refused receipt never shows it.
    if (!escolheImpressora(impressora, copias))
        return;
    std::unique_ptr<rpt::Trpt00> recibo, lista;
    try {
        const QSqlDatabase db = m_dm.dbVexCom();
        recibo = rpt::CriaRecibo(db, raiz, m_principal.TituloJanela());
        lista = rpt::CriaListaUnidades(db, raiz, m_principal.TituloJanela());
    } catch (const VexErro& e) {
        erroImpressao(e.texto());
        return;
    }
    std::vector<std::vector<rpt::Trpt00*>> conjuntos;
    // Each report that exists forms its own set, and a missing one is skipped.
    for (const auto& r : { recibo.get(), lista.get() })
        if (r)
            conjuntos.push_back({ r });
    visualiza(conjuntos, impressora, copias, QStringLiteral("Recibo de Devolução"));
}

void ImpressaoVexCom::ImprimirErros()
{
    // Unlike the other commands, this neither reopens the screen nor saves pending rows.
    const bool impressora = impressoraInstalada();
    if (!impressora)
        m_ui.msgErro(kSemImpressora);
    int copias = 1;
    if (!escolheImpressora(impressora, copias))
        return;
    // The captions as the list shows them.
    const ModeloListaErros& modelo = m_erros.Modelo();
    QStringList legendas;
    // The captions are taken from column 0, in model row order.
    for (int i = 0; i < modelo.rowCount(); ++i)
        legendas << modelo.data(modelo.index(i, 0)).toString();
    std::unique_ptr<rpt::Trpt00> rel;
    try {
        rel = rpt::CriaListaErros(
            m_dm.dbVexCom(), m_principal.CnpjAtual(), legendas, m_principal.TituloJanela());
    } catch (const VexErro& e) {
        erroImpressao(e.texto());
        return;
    }
    if (rel)
        visualiza({ { rel.get() } }, impressora, copias, QStringLiteral("Relatório de Erros"));
}

void ImpressaoVexCom::ResumoUls()
{
    // Pending rows are saved so the summary reads current data.
    if (m_questionario.Navegador())
        SessaoQuestionario(m_dm, m_ui).GravaPendentes();
    TfrmResumoUl janela(m_dm.dbVexCom(), m_principal.CnpjAtual(), vexcom::AnoPesquisa, m_ui, &m_principal);
    // The summary goes to the printer of the page set-up, after its preview.
    janela.DefineImpressao([this](rpt::Trpt00& rel) {
        const bool impressora = impressoraInstalada();
        if (!impressora)
            m_ui.msgErro(kSemImpressora);
        visualiza({ { &rel } }, impressora, 1, QStringLiteral("Resumo Econômico das Unidades Locais"));
    });
    mostraJanela(janela);
}

} // namespace vex
