#pragma once
// vexcom's main window: the MDI frame with the menu, the tool bar and the
// status bar, the run-wide values of IPrincipal, and the state that decides
// which commands are available (empty, idle, open, locked). Commands whose
// work lives elsewhere (register, open, close, check, prints, recording,
// transmission, receipt, backup, restore, repair, imports) are announced
// through comandoPedido; the window itself runs printer set-up, calculator,
// help documents, the company look-up page, the about box and exit.
#include "core/company/ConstantesVexCom.h"
#include "gui/common/JanelaPrincipal.h"
#include "gui/company/ComandosVexCom.h"

#include <QMap>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace vex
{

namespace constantesVexCom
{
inline const QString TituloAplicacao = QStringLiteral("VexInfC23");
inline const QString PadraoTitulo = QStringLiteral("Vexoria %s - Empresa (Completo)");
inline const QString CaminhoPesquisaEmpresa = QStringLiteral("/UploadPesquisa/PesquisarEmpresa");
} // namespace constantesVexCom

// The notice shown once per run when the window is first activated.
extern const QString AvisoInicial;

class TfrmVexInfC : public JanelaPrincipal
{
    Q_OBJECT
public:
    // ui: the interaction channel of every box this window shows.
    // pastaPrograma: folder of the program (db/, documents, vex.ini); empty:
    // the application's folder.
    explicit TfrmVexInfC(IInteracao& ui, const QString& pastaPrograma = {}, QWidget* pai = nullptr);

    // The error-list view that the consistency check fills (nullptr until set).
    QWidget* ListaErros() const { return m_listaErros; }
    void DefineListaErros(QWidget* lista)
    {
        m_listaErros = lista;
        aplicaEstado();
    }

    // file:// URL of the HTML help ("HelpVexCom20yy.HTM" beside the program).
    QString ArquivoAjudaHtml() const { return m_ajudaHtml; }

    // Whether the last consistency check found errors.
    bool ErrosEncontrados() const { return m_errosEncontrados; }
    void DefineErrosEncontrados(bool erros) { m_errosEncontrados = erros; }

    EstadoPrincipal Estado() const { return m_estado; }
    // Enters a state and switches every command accordingly.
    void DefineEstado(EstadoPrincipal estado);
    // Empty/idle after the company list changed (no effect while a
    // questionnaire is open).
    void AtualizaAbrir(bool haEmpresaCadastrada);
    // Locks the window while the head-office chapter holds an invalid order
    // number (capituloSede: that chapter is the one open); Desbloqueia
    // returns to the open state.
    void Bloqueia(bool capituloSede);
    void Desbloqueia();

    // After a failed data-module creation: shows texto in an error box
    // captioned with the application title and disables every command that
    // needs the database.
    void FalhaModuloDados(const QString& texto);
    // Disables every command that needs the database for the rest of the run.
    void DesabilitaComandosBanco();
    bool BancoDisponivel() const { return m_condicoes.bancoDisponivel; }

    // The open company answered "T" in V0105 (the summary is available).
    void DefineResumoPermitido(bool permitido);
    // A check ran on the open questionnaire (the error-list command is available).
    void DefineListaErrosDisponivel(bool disponivel);

    // Called from a handler of fechandoComQuestionario: the questionnaire
    // stays open, so the window does not close.
    void RecusaFechamento() { m_fechamentoRecusado = true; }

    QAction* Acao(Comando c) const { return m_acoes.acao(c); }
    QMenu* Menu(MenuPrincipal m) const { return m_menus.value(m); }
    QToolBar* BarraFerramentas() const { return m_barra; }

signals:
    // A command whose work lives outside this window was chosen.
    void comandoPedido(vex::Comando comando);
    // The program is about to end while a questionnaire is open: the
    // navigator must close (and save) now. A handler whose questionnaire
    // stays open calls RecusaFechamento, and the window stays.
    void fechandoComQuestionario();

protected:
    // Runs c; the default hands unwired commands to comandoPedido.
    virtual void Executa(Comando c);

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void criaComandos();
    void aplicaEstado();
    void mostraAvisoInicial();

    QString m_ajudaHtml;
    bool m_errosEncontrados = false;
    bool m_avisoMostrado = false;
    bool m_capituloSede = false;
    bool m_fechamentoRecusado = false;
    EstadoPrincipal m_estado = EstadoPrincipal::Ocioso;
    CondicoesComandos m_condicoes;
    comandos::Acoes<Comando, MenuPrincipal> m_acoes;
    QMap<MenuPrincipal, QMenu*> m_menus;
    QToolBar* m_barra = nullptr;
    QPointer<QWidget> m_listaErros;
};

} // namespace vex
