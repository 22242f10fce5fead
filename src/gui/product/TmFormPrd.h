#pragma once
// The product questionnaire's navigator: the tree of parts and chapters on
// the left, the screen of the selected position on the right, the header
// with the CNPJ root and the company name. It keeps the current unit, leads
// from an error of the list to its screen and field, builds the error bar
// there and carries out its "<<< Anterior", "Próximo >>>", "Justifique" and
// "Confirma?".
#include "gui/product/RegistroTelasPrd.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace vex
{
class BarraErro;
class TClipBoardKORV;
} // namespace vex

namespace vex::prd
{

// The error chosen in the list, as the navigator follows it.
struct ErroPrd {
    QString codigo; // three digits
    QString legenda; // the list entry's caption
    int icone = 0; // 18 justify, 21 confirm, other: correct only
    QStringList campos; // focus names ("db004Grid01"), at most 20
    QString sufixo; // the entry's unit: order number and check digits (empty: none)
    QString dv;
    QString codProd; // the entry's product line (empty: none)
};

// The position of a screen id ("02A" 2, "02C" 4, "02B" 6, "003" 7, "004" 8,
// "005" 9; case-insensitive); 0 for any other.
int PosicaoDoId(const QString& id);

class TmFormPrd : public QWidget
{
    Q_OBJECT
public:
    // Every reference outlives the navigator. REQUIRES: qryCadEmp is open
    // on the company's row.
    TmFormPrd(TdmForm& dm, IPrincipal& principal, IInteracao& ui,
        const RegistroTelasPrd& telas = TelasVexPrd(), QWidget* pai = nullptr);
    ~TmFormPrd() override;

    // "Creating the navigator": root and current unit from qryCadEmp, header.
    void CriaNavegador();

    // Selects a position as a click on the tree does.
    void SelecionaPosicao(int posicao);
    // Builds the screen of the selected position. doRoteiro: the call comes
    // from the tree itself (a pending focus name then does not move it).
    void Outline1Click(bool doRoteiro = true);

    // From the error list: the error becomes the selected one, its unit the
    // current unit (when it has one), and its first field's screen is shown
    // with the error bar and the field focused. False when the screen id of
    // the first focus name is unknown ("Formulário <nome>  não encontrado.").
    bool VaiParaErro(const ErroPrd& erro);
    const ErroPrd& ErroSelecionado() const { return m_erro; }
    // 1-based index of the selected error's field.
    int IndiceCampo() const { return m_indice; }

    // The error bar's buttons. Anterior/Proximo queue the move (it runs after
    // the click returned, since it destroys the bar).
    void spAntClick();
    void spProxClick();
    void spJustClick();
    void spConfClick();

    // Takes the screen down (its close query first) and frees the navigator's
    // state; false when the screen refused to close.
    bool Fecha();

    const QString& UlAtual() const { return m_ulAtual; }
    const QString& DvAtual() const { return m_dvAtual; }
    void DefineUlAtual(const QString& sufixo, const QString& dv);
    // Empty until a unit was chosen (unit register, error list, unit screens).
    const QString& UlEscolhida() const { return m_ulEscolhida; }
    bool UlPelaLista() const { return m_ulPelaLista; }
    void LimpaUlPelaLista() { m_ulPelaLista = false; }
    bool TemUnidades() const { return m_temUnidades; }

    int Posicao() const { return m_posicao; }
    QWidget* Tela() const { return m_tela; }
    BarraErro* Barra() const;
    QTreeWidget* Roteiro() const { return m_roteiro; }
    QTreeWidgetItem* ItemDaPosicao(int posicao) const { return m_itens.value(posicao - 1); }
    QWidget* PainelSemUnidade() const { return m_semUnidade; }
    QLabel* Razao() const { return m_razao; }
    QLabel* Cnpj() const { return m_cnpj; }
    // The area that holds the screen (and the detail window of the error list).
    QWidget* AreaTela() const;

    // file:// URL opened by F1 on the tree.
    void DefineAjudaHtml(const QString& url) { m_ajudaHtml = url; }

signals:
    // The main window's tool bar is to be enabled again (each selection).
    void reabilitaComandos();
    // "&Verificar Pendências" is to run (after a confirmation).
    void verificacaoPedida();

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void criaRoteiro();
    void destroiTela();
    void preparaTela(QWidget* tela);
    void criaCompo();
    void focaErro();
    void moveCampo(int passo);
    QWidget* localiza(const QString& nome) const;
    void avisaNaoEncontrada(const QString& nome);

    TdmForm& m_dm;
    IPrincipal& m_principal;
    IInteracao& m_ui;
    const RegistroTelasPrd& m_telas;
    TClipBoardKORV* m_clip;

    QLabel* m_cnpj = nullptr;
    QLabel* m_razao = nullptr;
    QTreeWidget* m_roteiro = nullptr;
    QList<QTreeWidgetItem*> m_itens; // index posicao - 1
    QScrollArea* m_area = nullptr;
    QWidget* m_painel = nullptr;
    QVBoxLayout* m_layoutPainel = nullptr;
    QWidget* m_semUnidade = nullptr;
    QPointer<QWidget> m_tela;
    QPointer<QWidget> m_barra;
    QString m_ajudaHtml;

    QString m_ulAtual;
    QString m_dvAtual;
    QString m_ulEscolhida;
    bool m_ulPelaLista = false;
    bool m_temUnidades = false;
    int m_posicao = 1;
    bool m_ocupado = false;

    ErroPrd m_erro;
    int m_indice = 1;
    QString m_focoPendente;
    bool m_movidoPelaLista = false;
    bool m_movendo = false; // a previous/next move is in progress
};

} // namespace vex::prd
