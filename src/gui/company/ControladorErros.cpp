/*
 * Drives the error list of an open questionnaire. VerificarPendencias runs the check into the
 * model the panel shows. Picking an entry opens that error's chapter in the navigator, with an
 * error bar built by criaBarra. The bar's buttons step through the error's fields or record a
 * confirmation or justification, and the model entry is marked at once. The selected error's code,
 * unit, caption, icon, fields and current field are set by VaiParaErro and cleared by limpa.
 * DefineNavegador resets that state and installs the bar factory whenever the navigator changes.
 */
#include "gui/company/ControladorErros.h"

#include "core/company/CapitulosVexCom.h"
#include "core/company/CodigosJustificativa.h"
#include "core/company/TdmForm.h"
#include "core/company/critica/JustificativaErro.h"
#include "core/company/critica/TCriticaVEXComINF.h"
#include "gui/common/BarraErro.h"
#include "gui/common/PainelListaErros.h"
#include "gui/common/PosicaoJanela.h"
#include "gui/common/TfrmJust.h"
#include "gui/company/IJanelaPrincipal.h"
#include "gui/company/TmcFormVex.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// Zero-pads the code to three digits: 7 gives "007" and 123 stays "123". Longer codes are kept
// whole.
QString codigoTexto(int codigo)
{
    return QString::number(codigo).rightJustified(3, QLatin1Char('0'));
}

} // namespace

ControladorErros::ControladorErros(TdmForm& dm, IInteracao& ui, IJanelaPrincipal& janela, QWidget* paiPainel,
    QObject* pai, VerificacaoPendencias::FabricaCritica fabrica)
    : QObject(pai)
    , m_dm(dm)
    , m_ui(ui)
    , m_janela(janela)
    , m_verificacao(dm, ui, m_modelo, std::move(fabrica))
    , m_justificativa(std::make_unique<JustificativaErro>(dm, ui))
    , m_painel(new PainelListaErros(m_modelo, QKeySequence(Qt::CTRL | Qt::Key_R), paiPainel))
    , m_recipiente(m_painel)
{
    // The panel starts as its own container. AplicacaoVexCom later sets a dock as the container,
    // and the dock is toggled instead.
    m_painel->hide();
    connect(m_painel, &PainelListaErros::erroClicado, this, [this](int linha) { VaiParaErro(linha); });
    connect(m_painel, &PainelListaErros::detalhesPedidos, this, [this](int linha) { MostraDetalhes(linha); });
    connect(m_painel, &PainelListaErros::fecharPedido, this, [this] { DefineListaVisivel(false); });
}

ControladorErros::~ControladorErros()
{
    delete m_detalhes;
    delete m_dialogo;
    // The navigator's bar factory captures this. Clearing it keeps the navigator from calling into
    // a destroyed controller.
    if (m_navegador)
        m_navegador->DefineFabricaBarraErro({});
}

void ControladorErros::limpa()
{
    // Clears the model and all selected-error state. With m_listou false, VaiParaErro and
    // MostraDetalhes refuse until the next check.
    m_modelo.limpa();
    m_listou = false;
    m_campos.clear();
    m_campo = 0;
    m_codigo.clear();
    m_ul.clear();
    m_legenda.clear();
    m_icone = 0;
    delete m_detalhes;
}

void ControladorErros::DefineNavegador(TmcFormVex* navegador)
{
    // The factory is cleared only on a different, older navigator. The same navigator keeps its
    // factory, which is installed again below.
    if (m_navegador && m_navegador != navegador)
        m_navegador->DefineFabricaBarraErro({});
    m_navegador = navegador;
    limpa();
    m_verificacao.aoAbrirQuestionario();
    DefineListaVisivel(false);
    emit listaDisponivel(false);
    if (!navegador)
        return;
    navegador->DefineFabricaBarraErro(
        [this](const ErroSelecionado& e, TmcFormVex&) { return criaBarra(e.campo); });
    // When the navigator closes, the controller detaches only if no other navigator has been set
    // meanwhile.
    connect(navegador, &TmcFormVex::fechado, this, [this, navegador] {
        if (m_navegador == navegador)
            DefineNavegador(nullptr);
    });
}

bool ControladorErros::VerificarPendencias()
{
    // Chapter G shows no alert while the check runs (its screen may be reopened below).
    const QPointer<TmcFormVex> navegador = m_navegador;
    if (navegador)
        navegador->estadoDasTelas().alertaCapituloG = false;
    const auto restaura = qScopeGuard([navegador] {
        if (navegador)
            navegador->estadoDasTelas().alertaCapituloG = true;
    });
    // A shown chapter, with a line above 0, is reopened before the check. If the reopening is
    // refused, the check stops and returns false.
    if (m_navegador && m_navegador->LinhaAtual() > 0 && !m_navegador->AbreCapitulo(m_navegador->LinhaAtual()))
        return false; // the screen keeps an unfinished justification (or is being switched)
    m_campos.clear();
    m_painel->DefineTitulo(m_verificacao.tituloLista());
    m_painel->DefineCorLista(Qt::red);
    if (m_navegador)
        DefineListaVisivel(true);
    m_verificacao.Executa();
    // m_listou decides whether entries can be navigated and whether the list command is available.
    // An empty result leaves both off.
    m_listou = !m_modelo.vazio();
    if (!m_listou)
        m_painel->DefineCorLista(Qt::blue);
    emit listaDisponivel(m_listou);
    if (m_listou)
        emit listaVisivel(m_visivel);
    m_janela.DefineErrosEncontrados(m_verificacao.errosEncontrados());
    return true;
}

void ControladorErros::ExibirListaErros()
{
    const bool mostrar = !m_visivel;
    // Showing an empty list sets the model's no-error flag first.
    if (mostrar && m_modelo.vazio())
        m_modelo.defineNenhumErroVisivel(true);
    DefineListaVisivel(mostrar);
    if (m_navegador && m_navegador->LinhaAtual() > 0)
        m_navegador->AbreCapitulo(m_navegador->LinhaAtual());
}

void ControladorErros::DefineListaVisivel(bool visivel)
{
    m_visivel = visivel;
    if (m_recipiente)
        m_recipiente->setVisible(visivel);
    // With a dock as the container, the panel inside it stays visible and only the dock is
    // toggled.
    if (m_recipiente != m_painel)
        m_painel->setVisible(true);
    emit listaVisivel(visivel);
}

int ControladorErros::linhaDoCampo(const QString& nome) const
{
    // Maps a field name to its chapter line. 0 means no chapter has the field, and callers report
    // it as a missing form.
    return vexcom::LinhaDoCodigo(vexcom::CodigoDoControle(nome).toUpper());
}

bool ControladorErros::VaiParaErro(int linha)
{
    // Refused without a navigator, before a check has listed entries, or for a row outside the
    // model.
    if (!m_navegador || !m_listou || linha < 0 || linha >= m_modelo.quantidade())
        return false;
    const EntradaErro& e = m_modelo.entrada(linha);
    const QStringList campos = m_modelo.campos(linha);
    // Each unknown field is reported, but the jump fails only when the first field is unknown.
    for (const QString& nome : campos)
        if (linhaDoCampo(nome) == 0)
            m_ui.msgErro(QStringLiteral("Formulário ") + nome + QStringLiteral("  não encontrado."));
    if (campos.isEmpty() || linhaDoCampo(campos.first()) == 0)
        return false;

    m_codigo = codigoTexto(e.codigo);
    m_ul = e.ul;
    m_legenda = e.legenda;
    m_icone = IconeDoTipo(e.tipo);
    m_campos = campos;
    m_campo = 0;
    // The members are set before the jump because the bar factory reads m_codigo, m_icone and
    // m_campos when the navigator builds the bar.
    return m_navegador->AbreCapituloDoErro(ErroSelecionado { m_codigo, m_legenda, m_campos, 0 });
}

QWidget* ControladorErros::criaBarra(int campo)
{
    auto* barra = new BarraErro(m_codigo, m_icone);
    // m_barra keeps the latest bar, so Anterior and Proximo can update its field position.
    barra->DefineCampo(campo, int(m_campos.size()));
    connect(barra, &BarraErro::anteriorPedido, this, &ControladorErros::Anterior);
    connect(barra, &BarraErro::proximoPedido, this, &ControladorErros::Proximo);
    connect(barra, &BarraErro::justifiquePedido, this, &ControladorErros::Justifique);
    connect(barra, &BarraErro::confirmaPedido, this, &ControladorErros::Confirma);
    m_barra = barra;
    return barra;
}

void ControladorErros::Anterior()
{
    vaiParaCampo(m_campo - 1);
}

void ControladorErros::Proximo()
{
    vaiParaCampo(m_campo + 1);
}

void ControladorErros::vaiParaCampo(int campo)
{
    if (!m_navegador || m_campos.isEmpty())
        return;
    // Clamped, so Anterior on the first field or Proximo on the last stays put. With 3 fields, 3
    // becomes 2 and -1 becomes 0.
    campo = std::clamp(campo, 0, int(m_campos.size()) - 1);
    m_campo = campo;
    const QString nome = m_campos.at(campo);
    const int linha = linhaDoCampo(nome);
    if (linha == 0) {
        m_ui.msgErro(QStringLiteral("Formulário ") + nome + QStringLiteral("  não encontrado."));
    } else if (linha != m_navegador->LinhaAtual()) {
        // Another chapter: the navigator rebuilds the screen, the bar and the focus.
        m_navegador->AbreCapituloDoErro(ErroSelecionado { m_codigo, m_legenda, m_campos, campo });
        // m_barra is left untouched here; the navigator builds a new bar with this field already
        // set.
        return;
    } else {
        m_navegador->FocaCampo(m_codigo, nome);
    }
    if (m_barra)
        m_barra->DefineCampo(m_campo, int(m_campos.size()));
}

void ControladorErros::Confirma()
{
    // Only a selected error whose icon asks for confirmation can be confirmed.
    if (m_icone != icones::Confirme || m_codigo.isEmpty())
        return;
    if (!m_ui.msgConfirmacao(QStringLiteral("Confirmação do erro: ") + m_codigo))
        return;
    // The button is disabled before the write, so a second press cannot repeat it. The entry is
    // marked only when the write reports Gravada.
    if (m_barra)
        m_barra->DesabilitaConfirma();
    if (m_justificativa->Confirma(m_codigo.toInt(), m_ul, m_legenda) == ResultadoJustificativa::Gravada)
        m_modelo.marcaResolucao(m_codigo.toInt(), m_ul, Resolucao::Confirmada);
}

void ControladorErros::Justifique()
{
    if (m_icone != icones::Justifique || m_codigo.isEmpty())
        return;
    const int codigo = m_codigo.toInt();
    // An error that is already justified opens no dialog.
    if (m_justificativa->JaJustificado(codigo, m_ul))
        return;
    delete m_dialogo;
    QWidget* pai = m_navegador ? m_navegador->window() : m_painel->window();
    // The error's unit is stored only with a local-unit code.
    const QString ul = CodigoUnidadeLocal(codigo) ? m_ul : QString();
    JustificativaErro* justificativa = m_justificativa.get();
    // The values are captured when the dialog opens, so selecting another error meanwhile does not
    // change what this dialog stores. The model entry is matched by the error's own unit even when
    // the stored unit is empty.
    auto grava = [justificativa, modelo = &m_modelo, codigo, ul, ulDoErro = m_ul, legenda = m_legenda](
                     const QString& texto) {
        const ResultadoJustificativa r = justificativa->Justifica(codigo, ul, texto, legenda);
        // The list shows the entry as justified at once, not only after the next check.
        if (r == ResultadoJustificativa::Gravada)
            modelo->marcaResolucao(codigo, ulDoErro, Resolucao::Justificada);
        return r;
    };
    auto* dlg = new TfrmJust(grava, m_ui, codigo, pai);
    // The dialog deletes itself on close. open() returns at once instead of blocking.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    m_dialogo = dlg;
    dlg->open();
}

void ControladorErros::MostraDetalhes(int linha)
{
    if (!m_listou || linha < 0 || linha >= m_modelo.quantidade())
        return;
    const int codigo = m_modelo.entrada(linha).codigo;
    QString ajuda;
    // Help text exists only for codes 1 to 200; any other code shows an empty window.
    if (codigo >= 1 && codigo <= 200)
        ajuda = TCriticaVEXComINF(0, m_ui, m_dm.principal()).AjudaErro(codigo);

    delete m_detalhes; // a second request replaces the window
    QWidget* pai = m_navegador ? static_cast<QWidget*>(m_navegador) : m_painel->window();
    // A top-level window with a parent, so it is destroyed with its parent; it also deletes itself
    // when closed.
    auto* janela = new QWidget(pai, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    janela->setObjectName(QStringLiteral("frmDetalheErro"));
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->setWindowTitle(QStringLiteral(" Informações detalhadas do Erro: ") + codigoTexto(codigo));
    janela->resize(500, 300);
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setStyleHint(QFont::SansSerif);
    janela->setFont(fonte);
    auto* memo = new QPlainTextEdit(ajuda);
    memo->setObjectName(QStringLiteral("memDetalhe"));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = memo->palette();
    p.setColor(QPalette::Text, Qt::blue);
    memo->setPalette(p);
    auto* l = new QVBoxLayout(janela);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(memo);
    // The window starts 25 pixels below the parent's top-left corner.
    if (pai)
        janela->move(pai->mapToGlobal(QPoint(0, 25)));
    // Not over the list entry it explains.
    if (QListView* lista = m_painel->Lista(); lista->isVisible()) {
        // visualRect is in viewport coordinates, so it is mapped through the viewport to global
        // coordinates before AfastaDe moves the window off the row.
        const QRect r = lista->visualRect(lista->model()->index(linha, 0));
        AfastaDe(janela, QRect(lista->viewport()->mapToGlobal(r.topLeft()), r.size()));
    }
    // The window is kept, so a later request, limpa or the destructor deletes it.
    m_detalhes = janela;
    janela->show();
}

} // namespace vex
