#pragma once
// vexprd's main window: the MDI frame with the menu, the tool bar and the
// status bar, the run-wide values of IPrincipal, the notice shown at the
// first activation, and the state that decides which commands are available
// (empty, idle, open). Commands whose work lives elsewhere (register, open,
// close, check, list, repair, and those of later work) are announced through
// comandoPedido; the window itself runs printer set-up, calculator, the
// documents beside the program, the company look-up page, the notice, the
// about box and exit.
#include "core/product/ConstantesVexPrd.h"
#include "gui/common/JanelaPrincipal.h"
#include "gui/product/ComandosVexPrd.h"

#include <QMap>
#include <QPointer>

class QMenu;
class QToolBar;

namespace vex::prd
{

namespace constantesVexPrd
{
inline const QString TituloAplicacao = QStringLiteral("DavAzi23");
// Caption and survey title, "%s" the year.
inline const QString PadraoCaption = QStringLiteral("Vexoria %s - Produto");
inline const QString PadraoTitulo = QStringLiteral("Vexoria de Produto %s");
inline const QString CaminhoPesquisaEmpresa = QStringLiteral("/UploadPesquisa/PesquisarEmpresa");
} // namespace constantesVexPrd

class TFrmRozAva : public JanelaPrincipal
{
    Q_OBJECT
public:
    // ui: the interaction channel of every box this window shows.
    // pastaPrograma: folder of the program (db/, documents); empty: the
    // application's folder.
    explicit TFrmRozAva(IInteracao& ui, const QString& pastaPrograma = {}, QWidget* pai = nullptr);

    // "Vexoria de Produto 2023".
    const QString& TituloPesquisa() const { return m_tituloPesquisa; }
    // file:// URL of "HelpVexProd2023.HTM" beside the program.
    const QString& ArquivoAjudaHtml() const { return m_ajudaHtml; }
    // The computer's name (at most 60 characters), taken at creation.
    const QString& NomeMaquina() const { return m_nomeMaquina; }

    // The error-list container (shown and hidden with the list).
    QWidget* ListaErros() const { return m_listaErros; }
    void DefineListaErros(QWidget* lista) { m_listaErros = lista; }

    EstadoPrd Estado() const { return m_estado; }
    void DefineEstado(EstadoPrd estado);
    // Empty/idle after the questionnaire list changed (no effect while open).
    void AtualizaAbrir(bool haQuestionario);
    // After a failed data-module creation: shows texto in an error box
    // captioned with the application title and disables every command that
    // needs the database.
    void FalhaModuloDados(const QString& texto);
    bool BancoDisponivel() const { return m_condicoes.bancoDisponivel; }
    // The last check listed errors ("Exibir Lista de &Erros" available).
    void DefineListaErrosDisponivel(bool disponivel);
    // The caption of "Exibir Lista de &Erros" follows the list ("Ocultar Lista de Erros").
    void DefineListaVisivel(bool visivel);

    // Shows the notice TFrmInicial (modal).
    void MostraInformacaoImportante();

    // Called from a handler of fechandoComQuestionario: the window stays.
    void RecusaFechamento() { m_fechamentoRecusado = true; }

    QAction* Acao(ComandoPrd c) const { return m_acoes.acao(c); }
    QMenu* Menu(MenuPrd m) const { return m_menus.value(m); }
    QToolBar* BarraFerramentas() const { return m_barra; }

    // Runs c as its menu entry does.
    void Executa(ComandoPrd c);

signals:
    // A command whose work lives outside this window was chosen.
    void comandoPedido(vex::prd::ComandoPrd comando);
    // The program is about to end while a questionnaire is open; a handler
    // that keeps it open calls RecusaFechamento.
    void fechandoComQuestionario();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void criaComandos();
    void aplicaEstado();

    QString m_tituloPesquisa;
    QString m_ajudaHtml;
    QString m_nomeMaquina;
    bool m_avisoMostrado = false;
    bool m_fechamentoRecusado = false;
    EstadoPrd m_estado = EstadoPrd::Ocioso;
    CondicoesPrd m_condicoes;
    comandos::Acoes<ComandoPrd, MenuPrd> m_acoes;
    QMap<MenuPrd, QMenu*> m_menus;
    QToolBar* m_barra = nullptr;
    QPointer<QWidget> m_listaErros;
};

} // namespace vex::prd
