#pragma once
// The questionnaire navigator: the window in which one company's
// questionnaire is filled in. A header with the company's CNPJ root and
// name, the 33-line outline on the left, the chapter screen of the selected
// line on the right. It saves the questionnaire on every chapter switch and
// whenever the user leaves a data field for another control of the window,
// puts the main window into its "open" state while it lives and, when
// closed, records whether the last check found errors (MARCAERRO).
#include "gui/company/RegistroTelas.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace vex
{

class FiltroTeclasTela;
class IJanelaPrincipal;
class TClipBoardKORV;

// An error chosen in the error list, as the navigator needs it.
struct ErroSelecionado {
    QString codigo; // three digits ("045")
    QString texto; // the list text; a unit's error starts with its order number and "-"
    QStringList campos; // control names of the fields the error concerns ("dbc03ARAZAO")
    int campo = 0; // the field to go to
};

class TmcFormVex : public QWidget
{
    Q_OBJECT
public:
    // Builds the window (nothing is opened until CriaNavegador). Every
    // reference must outlive the navigator; telas: the screen table
    // (TelasVexCom() in the program).
    TmcFormVex(TdmForm& dm, IPrincipal& principal, IInteracao& ui, IJanelaPrincipal& janela,
        const RegistroTelas& telas = TelasVexCom(), QWidget* pai = nullptr);
    ~TmcFormVex() override;

    // Makes raiz the open company, opens the questionnaire datasets in edit
    // state, runs the single-unit check and fills the header. On failure (also
    // ErroInterno when the company has no questionnaire rows) the datasets are
    // closed, the open company cleared and the error rethrown.
    void CriaNavegador(const QString& raiz);

    // Shows the screen of outline line linha (1..33), saving the
    // questionnaire first. Does nothing while a switch is running or after
    // the navigator was closed. Returns whether the switch took place.
    bool AbreCapitulo(int linha);
    // After chapter G's single/several switch: the main window's summary
    // entry follows the answer (V0105); the rest of its state is left alone.
    void AtualizaEstadoPrincipal();
    // Shows the company name the head-office screen holds in the header.
    void DefineRazaoSocial(const QString& razao);

    // From the error list: opens the chapter of the error's field, adds the
    // error bar (when a factory is set) and focuses the field; a field missing
    // from its screen is reported as "Erro: <code> -  Variável: <field> não
    // encontrada!". False when nothing was opened.
    bool AbreCapituloDoErro(const ErroSelecionado& erro);
    // Focuses the shown screen's control named nome, compared without regard
    // to case (the rules spell some names in another case), and scrolls the
    // screen to it; a hidden control keeps no focus unless it hands it on. A
    // missing one is reported as above with codigo and false is returned.
    bool FocaCampo(const QString& codigo, const QString& nome);

    // The error bar shown above a screen opened from the error list.
    using FabricaBarraErro = std::function<QWidget*(const ErroSelecionado& erro, TmcFormVex& navegador)>;
    void DefineFabricaBarraErro(FabricaBarraErro fabrica) { m_fabricaBarra = std::move(fabrica); }

    // Closes the questionnaire: writes MARCAERRO ("E" when the last check
    // found errors, empty otherwise), saves the company, economic, regional,
    // justification and (for a several-unit company) local-unit rows, takes
    // the chapter screen down, closes the questionnaire datasets, clears the
    // open company and returns the main window to its idle state. When the
    // screen holds an unfinished justification (the user chose to keep it,
    // ITelaCapitulo::JustificativaPendente), the navigator stays open and
    // false is returned; so it does after a failed save (the save routine
    // has told the user), unless mesmoComFalha (program end). True once closed.
    bool FechaNavegador(bool mesmoComFalha = false);
    bool Fechado() const { return m_fechado; }

    // file:// URL of the HTML help opened by F1 on the outline.
    void DefineAjudaHtml(const QString& url) { m_ajudaHtml = url; }

    // Order number (4 digits) of the local unit the unit chapters show.
    const QString& UlAtual() const { return m_ulAtual; }
    void DefineUlAtual(const QString& ul) { m_ulAtual = ul; }

    // What the screens built here share (ContextoTela::estado).
    EstadoTelas& estadoDasTelas() { return m_estadoTelas; }

    // The line whose screen is shown (after the heading rule), 0 before the first.
    int LinhaAtual() const { return m_linhaAtual; }
    QWidget* TelaAtual() const { return m_tela; }
    QWidget* BarraErro() const { return m_barra; }
    bool Ocupado() const { return m_ocupado; }
    QTreeWidget* Roteiro() const { return m_roteiro; }
    QTreeWidgetItem* ItemDaLinha(int linha) const;
    TClipBoardKORV& ClipBoard() const { return *m_clip; }

signals:
    // A screen was shown for linha (the line after the heading rule).
    void capituloAberto(int linha);
    // The navigator closed its questionnaire.
    void fechado();
    // The answers were saved (chapter switch or a data field left); ok is
    // false when a save failed (already reported, the typed values stay).
    void respostasGravadas(bool ok);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    bool trocaCapitulo(int linha, const ErroSelecionado* erro);
    void criaRoteiro();
    // Takes the screen down; avisaTela: let it finish its edits first (ITelaCapitulo::AoFechar).
    void fechaTela(bool avisaTela = true);
    // Saves the chapter rows (SessaoQuestionario::GravaCapitulos) and tells respostasGravadas.
    bool salvaQuestionario();
    // Focus moved from antes to agora: leaving a data field of the screen
    // for another control of the same window saves the answers, so a crash
    // loses at most the field being typed. Screen rules stay where they run
    // (their exit handlers, AoFechar on a switch): a save runs none of them.
    void aoMudarFoco(QWidget* antes, QWidget* agora);
    void posicionaUnidade(const QString& ulDoErro);
    void preparaTela(QWidget* tela);
    void editaDatasets();
    // V0105 is "T": the summary of the local units applies.
    bool resumoPermitido() const;
    // Makes the outline's current line the one whose screen is shown.
    void mostraLinhaNoRoteiro();
    // Scrolls the chapter area so that campo is in view.
    void rolaAte(QWidget* campo);

    TdmForm& m_dm;
    IPrincipal& m_principal;
    IInteracao& m_ui;
    IJanelaPrincipal& m_janela;
    const RegistroTelas& m_telas;
    TClipBoardKORV* m_clip;
    FiltroTeclasTela* m_filtro;
    FabricaBarraErro m_fabricaBarra;

    QLabel* m_cnpj = nullptr;
    QLabel* m_razao = nullptr;
    QTreeWidget* m_roteiro = nullptr;
    QList<QTreeWidgetItem*> m_itens; // index linha - 1
    QScrollArea* m_area = nullptr;
    QWidget* m_painel = nullptr;
    QVBoxLayout* m_layoutPainel = nullptr;
    QPointer<QWidget> m_tela;
    QPointer<QWidget> m_barra;

    QString m_ajudaHtml;
    QString m_ulAtual;
    EstadoTelas m_estadoTelas;
    int m_linhaAtual = 0;
    int m_linhaRoteiro = 0; // the outline line that opened the screen shown
    bool m_ocupado = false;
    bool m_mostrado = false;
    bool m_fechado = false;
};

} // namespace vex
