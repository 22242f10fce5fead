/*
 * The questionnaire navigator: a tree of the 12 positions beside a scroll area holding one screen
 * at a time. Outline1Click is the single path to a screen. It posts pending edits and refreshes
 * the unit query, then closes the current screen, which may refuse. It builds the new screen from
 * the registry and, when reached from the error list, adds an error bar and focuses the named
 * field. VaiParaErro enters that path from an error, and the bar's buttons move between the
 * error's fields, open the justification dialog or confirm the error. m_ocupado stops a nested
 * call from rebuilding while a build is under way.
 */
#include "gui/product/TmFormPrd.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/critica/ResultadoJustificativa.h"
#include "core/product/JustificativaPrd.h"
#include "core/product/TdmForm.h"
#include "gui/common/BarraErro.h"
#include "gui/common/PainelInstrucoes.h"
#include "gui/common/TClipBoardKORV.h"
#include "gui/common/TfrmJust.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

// VaiParaErro keeps at most this many fields of an error and drops the rest.
constexpr int kMaximoCampos = 20;

// The tree: text and indentation of each position.
struct LinhaRoteiro {
    const char* texto;
    bool capitulo;
};
// clang-format off
const LinhaRoteiro roteiro[kPosicoesRoteiro] = {
    {"Informações Gerais do Sistema", false},
    {"I - Informações Cadastrais", false},
    {"Da Empresa", true},
    {"Complementares da Empresa", true},
    {"II - Informações Cadastrais e Econômicas da Unidade Local", false},
    {"02 - Informações Cadastrais", true},
    {"03 - Receita Líquida de Venda de Produtos e Serviços Industriais", true},
    {"04 - Informações dos Produtos fabricados e dos Serviços Industriais prestados pela Unidade Local", true},
    {"05 - Principais Matérias-Primas, Materiais Auxiliares e Componentes consumidos na Produção", true},
    {"Observações UL", true},
    {"Justificativas ULs", true},
    {"Justificativas ULs/Produto", true},
};
// clang-format on

// The positions whose content hides behind "Nenhuma UL Cadastrada" when the
// company has no unit rows.
bool precisaUnidade(int posicao)
{
    // Positions 7 to 10 and 12 need unit rows.
    return (posicao >= 7 && posicao <= 10) || posicao == 12;
}

bool ehMemo(const QWidget* w)
{
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

} // namespace

int PosicaoDoId(const QString& id)
{
    // The id is three characters taken from a field name at index 2 (mid(2, 3)). A match ignores
    // case, so "02c" gives 4, and an unknown id gives 0. Only positions 2, 4, 6, 7, 8 and 9 can be
    // reached this way.
    static const QList<QPair<QString, int>> ids { { u"02A"_s, 2 }, { u"02C"_s, 4 }, { u"02B"_s, 6 },
        { u"003"_s, 7 }, { u"004"_s, 8 }, { u"005"_s, 9 } };
    for (const auto& [texto, posicao] : ids)
        if (texto.compare(id, Qt::CaseInsensitive) == 0)
            return posicao;
    return 0;
}

TmFormPrd::TmFormPrd(
    TdmForm& dm, IPrincipal& principal, IInteracao& ui, const RegistroTelasPrd& telas, QWidget* pai)
    : QWidget(pai)
    , m_dm(dm)
    , m_principal(principal)
    , m_ui(ui)
    , m_telas(telas)
    , m_clip(new TClipBoardKORV(this))
{
    setObjectName(u"mFormPrd"_s);
    setWindowTitle(u"Questionário de Produto"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* cabecalho = new QWidget;
    cabecalho->setObjectName(u"pnlCabecalho"_s);
    auto* lc = new QHBoxLayout(cabecalho);
    auto* partes = new QLabel(u"Partes/Capítulos"_s);
    partes->setObjectName(u"lblPartes"_s);
    QFont negrito = partes->font();
    negrito.setBold(true);
    partes->setFont(negrito);
    m_cnpj = new QLabel(u"CNPJ: "_s);
    m_cnpj->setObjectName(u"lblCnpj"_s);
    m_razao = new QLabel(u"Razão Social:"_s);
    m_razao->setObjectName(u"lblRazao"_s);
    for (QLabel* l : { m_cnpj, m_razao })
        l->setFont(negrito);
    lc->addWidget(partes);
    lc->addSpacing(24);
    lc->addWidget(m_cnpj);
    lc->addSpacing(24);
    lc->addWidget(m_razao, 1);
    layout->addWidget(cabecalho);

    auto* divisor = new QSplitter;
    m_roteiro = new QTreeWidget;
    m_roteiro->setObjectName(u"Outline1"_s);
    m_roteiro->setHeaderHidden(true);
    m_roteiro->setMinimumWidth(260);
    m_roteiro->installEventFilter(this);
    criaRoteiro();
    divisor->addWidget(m_roteiro);

    m_area = new QScrollArea;
    m_area->setObjectName(u"scrPainel"_s);
    m_area->setWidgetResizable(true);
    m_painel = new QWidget;
    m_painel->setObjectName(u"pnlTela"_s);
    m_layoutPainel = new QVBoxLayout(m_painel);
    m_semUnidade = new QLabel(u"Nenhuma UL Cadastrada"_s);
    m_semUnidade->setObjectName(u"pnlNenhumaUl"_s);
    m_semUnidade->setFont(negrito);
    static_cast<QLabel*>(m_semUnidade)->setAlignment(Qt::AlignCenter);
    m_semUnidade->hide();
    m_layoutPainel->addWidget(m_semUnidade);
    m_layoutPainel->addStretch(); // the bar and a short screen stay at the top
    m_area->setWidget(m_painel);
    divisor->addWidget(m_area);
    divisor->setStretchFactor(1, 1);
    layout->addWidget(divisor, 1);

    // Nothing a screen or a rule throws leaves the click: the user gets its text.
    const auto clique = [this] {
        try {
            Outline1Click(true);
        } catch (const VexErro& e) {
            m_ui.msgErro(e.texto());
        } catch (const std::exception& e) {
            m_ui.msgErro(QString::fromStdString(e.what()));
        }
    };
    // A click and an activation by keyboard or double-click both run the same guarded handler.
    connect(m_roteiro, &QTreeWidget::itemClicked, this, clique);
    connect(m_roteiro, &QTreeWidget::itemActivated, this, clique);
}

TmFormPrd::~TmFormPrd() = default;

void TmFormPrd::criaRoteiro()
{
    QTreeWidgetItem* pai = nullptr;
    for (int i = 0; i < kPosicoesRoteiro; ++i) {
        const QString texto = QString::fromUtf8(roteiro[i].texto);
        // A chapter line hangs under the last non-chapter line before it; a chapter with no such
        // line yet goes to the top level.
        QTreeWidgetItem* item = roteiro[i].capitulo && pai ? new QTreeWidgetItem(pai, { texto })
                                                           : new QTreeWidgetItem(m_roteiro, { texto });
        if (!roteiro[i].capitulo)
            pai = item;
        // Each item stores its 1-based position, so the i-th line holds i+1, which Outline1Click
        // reads back.
        item->setData(0, Qt::UserRole, i + 1);
        m_itens.append(item);
    }
    m_roteiro->expandAll();
    m_roteiro->setCurrentItem(m_itens.first());
}

void TmFormPrd::CriaNavegador()
{
    m_roteiro->expandAll();
    // Reset so the first click after a company is loaded is never ignored.
    m_ocupado = false;
    // Reads the current company row. Its root becomes the run's current CNPJ, the current unit
    // becomes its SEDE, and the check digit and chosen unit are cleared.
    const QString raiz = m_dm.qryCadEmp.campo(u"EMPRESA"_s).texto();
    m_principal.DefineCnpjAtual(raiz);
    m_ulAtual = m_dm.qryCadEmp.campo(u"SEDE"_s).texto();
    m_dvAtual.clear();
    m_ulEscolhida.clear();
    m_cnpj->setText(u"CNPJ: "_s + raiz);
    m_razao->setText(u"Razão Social: "_s + m_dm.qryCadEmp.campo(u"RAZAO"_s).texto());
}

void TmFormPrd::DefineUlAtual(const QString& sufixo, const QString& dv)
{
    m_ulAtual = sufixo;
    m_dvAtual = dv;
    m_ulEscolhida = sufixo;
}

void TmFormPrd::SelecionaPosicao(int posicao)
{
    // A position with no tree item does nothing.
    if (QTreeWidgetItem* item = ItemDaPosicao(posicao)) {
        m_roteiro->setCurrentItem(item);
        Outline1Click(true);
    }
}

BarraErro* TmFormPrd::Barra() const
{
    return qobject_cast<BarraErro*>(m_barra.data());
}

QWidget* TmFormPrd::AreaTela() const
{
    return m_area;
}

void TmFormPrd::Outline1Click(bool doRoteiro)
{
    // With no current item, m_posicao keeps its previous value.
    if (QTreeWidgetItem* item = m_roteiro->currentItem())
        m_posicao = item->data(0, Qt::UserRole).toInt();
    emit reabilitaComandos();
    try {
        // Any dataset still in edit mode is posted before the unit query is touched or the screen
        // replaced.
        for (Dataset* ds : { &m_dm.qryCadUl, &m_dm.qryUls, &m_dm.qryEcoUl, &m_dm.qryCadEmp })
            if (ds->emEdicao())
                ds->posta();
        const QString sqlUnidades = u"select * from INFCADUL where empresa = :pemp"_s;
        // The SQL is replaced only when it differs, and the query is closed first. An already
        // active query is not given the parameter again.
        if (m_dm.qryCadUl.sql() != sqlUnidades) {
            m_dm.qryCadUl.fecha();
            m_dm.qryCadUl.defineSql(sqlUnidades);
        }
        if (!m_dm.qryCadUl.ativo()) {
            m_dm.qryCadUl.defineParametro(u"pemp"_s, m_dm.qryCadEmp.campo(u"EMPRESA"_s).texto());
            m_dm.qryCadUl.abre();
        }
        // If the block throws, m_temUnidades keeps its previous value.
        m_temUnidades = !m_dm.qryCadUl.vazio();
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    }

    // A nested call still does the dataset work above, then returns here. The Livre guard clears
    // m_ocupado on every exit from this point, including returns and exceptions.
    if (m_ocupado)
        return;
    m_ocupado = true;
    struct Livre {
        bool& ocupado;
        ~Livre() { ocupado = false; }
    } livre { m_ocupado };

    try {
        // destroiTela also deletes the error bar, even when the screen itself refuses to close.
        destroiTela();
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    }
    if (m_tela) // the screen refused to close: it stays, and so does its position
        return;

    // Only on the error path (doRoteiro false): the tree jumps to the form of the pending field.
    // The tree's signals are blocked during the jump so the click handler is not run again.
    if (!doRoteiro && !m_focoPendente.isEmpty()) {
        const int posicao = PosicaoDoId(m_focoPendente.mid(2, 3));
        if (posicao > 0 && posicao != m_posicao) {
            const QSignalBlocker bloqueio(m_roteiro);
            m_roteiro->setCurrentItem(ItemDaPosicao(posicao));
            m_posicao = posicao;
        }
    }

    QWidget* tela = nullptr;
    try {
        // Position 1 is the instructions panel built here. A position with no factory leaves the
        // panel empty. The context gets the mapped position, so position 3 builds with posicao 2.
        if (m_posicao == 1) {
            tela = new PainelInstrucoes(m_principal.AnoPesq());
        } else if (const auto fabrica = m_telas.Fabrica(m_posicao)) {
            tela = fabrica(ContextoTelaPrd { m_dm, m_principal, m_ui, *this, PosicaoDaTela(m_posicao) });
        }
    } catch (const VexErro& e) {
        delete tela;
        tela = nullptr;
        m_ui.msgErro(e.texto());
    } catch (const std::exception& e) {
        delete tela;
        tela = nullptr;
        m_ui.msgErro(QString::fromStdString(e.what()));
    }
    // For example, position 9 for a company with no unit rows shows the label and keeps the built
    // screen hidden.
    const bool semUnidade = precisaUnidade(m_posicao) && !m_temUnidades;
    m_semUnidade->setVisible(semUnidade);
    if (tela) {
        // Inserted at index 0, above the label and the stretch, and given stretch 1.
        m_layoutPainel->insertWidget(0, tela, 1);
        tela->setVisible(!semUnidade);
        m_tela = tela;
        preparaTela(tela);
    }

    const bool variosCampos = m_erro.campos.size() > 1;
    // The bar is added only when arriving from the error list outside position 1. It also needs
    // icon 18 or 21, several fields, or a move between fields.
    if (m_posicao != 1 && m_movidoPelaLista
        && (m_erro.icone == 18 || m_erro.icone == 21 || variosCampos || m_movendo))
        criaCompo();
    // Focus is set last, once the screen and the bar both exist.
    if (!m_focoPendente.isEmpty())
        focaErro();
}

void TmFormPrd::destroiTela()
{
    if (m_barra)
        delete m_barra.data();
    if (!m_tela)
        return;
    if (auto* capitulo = dynamic_cast<ITelaCapitulo*>(m_tela.data())) {
        // A chapter screen may refuse to close. m_tela then stays set, which Outline1Click and
        // Fecha test; AoFechar runs only when closing is allowed.
        if (!capitulo->PodeFechar())
            return;
        capitulo->AoFechar();
    }
    delete m_tela.data();
}

void TmFormPrd::preparaTela(QWidget* tela)
{
    const QList<QWidget*> filhos = tela->findChildren<QWidget*>();
    for (QWidget* w : filhos) {
        // Line edits and memos bound to a field (PropriedadeCampo set) get clipboard handling.
        // Every line edit, memo and combo box gets this object's filter for Enter and the wheel.
        if (qobject_cast<QLineEdit*>(w) || ehMemo(w)) {
            if (!w->property(PropriedadeCampo).isNull())
                m_clip->Instala(w);
            w->installEventFilter(this);
        } else if (qobject_cast<QComboBox*>(w)) {
            w->installEventFilter(this);
        }
    }
}

void TmFormPrd::criaCompo()
{
    auto* barra = new BarraErro(m_erro.codigo, m_erro.icone);
    // The bar is built with the original icon. Afterwards only 18 and 21 are kept and any other
    // icon is cleared, so later bars depend on the field count or a move.
    if (m_erro.icone != 18 && m_erro.icone != 21)
        m_erro.icone = 0;
    // m_indice is 1-based; the bar takes the 0-based index and the field count.
    barra->DefineCampo(m_indice - 1, int(m_erro.campos.size()));
    connect(barra, &BarraErro::anteriorPedido, this, &TmFormPrd::spAntClick);
    connect(barra, &BarraErro::proximoPedido, this, &TmFormPrd::spProxClick);
    connect(barra, &BarraErro::justifiquePedido, this, &TmFormPrd::spJustClick);
    connect(barra, &BarraErro::confirmaPedido, this, &TmFormPrd::spConfClick);
    m_layoutPainel->insertWidget(0, barra);
    m_barra = barra;
    // Cleared so a later plain click in the tree does not build another bar.
    m_movidoPelaLista = false;
}

QWidget* TmFormPrd::localiza(const QString& nome) const
{
    if (!m_tela || nome.isEmpty())
        return nullptr;
    // Compared without regard to case: first the screen itself, then its descendants, and the
    // first match wins.
    if (m_tela->objectName().compare(nome, Qt::CaseInsensitive) == 0)
        return m_tela;
    const QList<QWidget*> filhos = m_tela->findChildren<QWidget*>();
    for (QWidget* w : filhos)
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

void TmFormPrd::avisaNaoEncontrada(const QString& nome)
{
    m_ui.msgAviso(u"Erro: "_s + m_erro.codigo + u" -  Variável: "_s + nome + u" não encontrada!"_s);
}

// A control takes the focus itself or hands it on (a radio group to its first button).
static bool focavel(const QWidget* campo)
{
    // For example, a radio group with NoFocus but a focus proxy still counts as focusable.
    return campo->focusPolicy() != Qt::NoFocus || campo->focusProxy();
}

void TmFormPrd::focaErro()
{
    const QString nome = m_focoPendente;
    // Cleared before any check, so each early return below leaves no focus pending.
    m_focoPendente.clear();
    QWidget* campo = localiza(nome);
    if (!campo) {
        avisaNaoEncontrada(nome);
        return;
    }
    if (campo->isHidden())
        return; // a hidden control is left alone
    if (!focavel(campo)) {
        avisaNaoEncontrada(nome);
        return;
    }
    campo->setFocus(Qt::OtherFocusReason);
    // Scrolls the area until the focused field is in view.
    m_area->ensureWidgetVisible(campo);
}

bool TmFormPrd::VaiParaErro(const ErroPrd& erro)
{
    m_erro = erro;
    // For example, an error with 25 fields keeps its first 20.
    if (m_erro.campos.size() > kMaximoCampos)
        m_erro.campos = m_erro.campos.mid(0, kMaximoCampos);
    m_indice = 1;
    const QString primeiro = m_erro.campos.value(0);
    // The first field's form id must map to a position. If it does not, the call warns and returns
    // false without navigating; an error with no fields passes this check.
    if (!primeiro.isEmpty() && PosicaoDoId(primeiro.mid(2, 3)) == 0) {
        m_ui.msgAviso(u"Formulário "_s + primeiro + u"  não encontrado."_s);
        return false;
    }
    if (!m_erro.sufixo.isEmpty()) {
        DefineUlAtual(m_erro.sufixo, m_erro.dv);
        m_ulPelaLista = true;
    }
    m_movidoPelaLista = true;
    m_focoPendente = primeiro;
    Outline1Click(false);
    return true;
}

void TmFormPrd::spAntClick()
{
    // Queued because the move runs Outline1Click, which deletes the bar that emitted this signal.
    // The move therefore waits until the bar's handler returns.
    QMetaObject::invokeMethod(
        this, [this] { moveCampo(-1); }, Qt::QueuedConnection);
}

void TmFormPrd::spProxClick()
{
    QMetaObject::invokeMethod(
        this, [this] { moveCampo(+1); }, Qt::QueuedConnection);
}

void TmFormPrd::moveCampo(int passo)
{
    try {
        m_movendo = true;
        m_movidoPelaLista = true;
        // Clamped to the range 1..count. With 3 fields, index 3 plus 1 stays 3; with no fields the
        // index stays 1.
        m_indice = std::clamp(m_indice + passo, 1, std::max(1, int(m_erro.campos.size())));
        const QString nome = m_erro.campos.value(m_indice - 1);
        const int posicao = PosicaoDoId(nome.mid(2, 3));
        if (posicao > 0) {
            const QSignalBlocker bloqueio(m_roteiro);
            m_roteiro->setCurrentItem(ItemDaPosicao(posicao));
        }
        // Passing true skips the jump to the pending field's form; the field is focused right
        // after instead.
        Outline1Click(true);
        if (QWidget* campo = localiza(nome); campo && focavel(campo))
            campo->setFocus(Qt::OtherFocusReason);
        else
            avisaNaoEncontrada(nome);
    } catch (const std::exception&) {
        // A move that fails leaves the screen as it is.
    }
    // The flags and the pending focus are reset even when the move failed.
    m_movendo = false;
    m_movidoPelaLista = false;
    m_focoPendente.clear();
}

void TmFormPrd::spJustClick()
{
    try {
        JustificativaPrd justificativa(m_dm, m_ui);
        const int codigo = m_erro.codigo.toInt();
        const AlvoJustificativa alvo { codigo, m_ulAtual, m_dvAtual, m_erro.codProd };
        // An error that is already justified opens no dialog.
        if (justificativa.JaJustificado(alvo))
            return;
        // The save callback captures justificativa by reference. It is used only inside the modal
        // exec, while justificativa is still alive.
        TfrmJust dialogo(
            [&justificativa, alvo](const QString& texto) { return justificativa.Justifica(alvo, texto); },
            m_ui, codigo, this);
        dialogo.exec();
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    }
}

void TmFormPrd::spConfClick()
{
    try {
        if (m_ui.msgConfirmacao(u"Confirmação do erro: "_s + m_erro.codigo)) {
            if (BarraErro* barra = Barra())
                barra->DesabilitaConfirma();
            // The error's own unit and check digit are used when it carries a suffix; otherwise
            // the navigator's current ones are used.
            JustificativaPrd(m_dm, m_ui)
                .Confirma(AlvoJustificativa { m_erro.codigo.toInt(),
                    m_erro.sufixo.isEmpty() ? m_ulAtual : m_erro.sufixo,
                    m_erro.sufixo.isEmpty() ? m_dvAtual : m_erro.dv, m_erro.codProd });
        }
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    }
    m_movidoPelaLista = false;
    // Queued, so verificacaoPedida is emitted only after this handler has returned.
    QMetaObject::invokeMethod(this, &TmFormPrd::verificacaoPedida, Qt::QueuedConnection);
}

bool TmFormPrd::Fecha()
{
    // The same refusal rule as navigation: a chapter screen that will not close makes Fecha return
    // false, and nothing is reset.
    destroiTela();
    if (m_tela)
        return false;
    m_semUnidade->hide();
    m_erro = {};
    m_focoPendente.clear();
    m_movidoPelaLista = false;
    return true;
}

bool TmFormPrd::eventFilter(QObject* alvo, QEvent* evento)
{
    if (alvo == m_roteiro && evento->type() == QEvent::KeyPress) {
        // F1 in the tree opens the help page when one is set; every other key passes through.
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1 && !m_ajudaHtml.isEmpty()) {
            QDesktopServices::openUrl(QUrl(m_ajudaHtml));
            return true;
        }
        return false;
    }
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w)
        return false;
    // Swallowed only while the combo box has focus.
    if (evento->type() == QEvent::Wheel && qobject_cast<QComboBox*>(w) && w->hasFocus())
        return true; // the wheel must not change a drop-down list's choice
    if (evento->type() == QEvent::KeyPress && !ehMemo(w)) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Enter in a line edit or combo box moves focus on, as Tab does, and is consumed. Memos
        // are excluded so Enter still breaks a line there.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (QWidget* proximo = w->nextInFocusChain())
                proximo->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace vex::prd
