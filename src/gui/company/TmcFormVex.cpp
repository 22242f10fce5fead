/*
 * Hosts an open questionnaire: a header with the company's CNPJ and name, an outline of the
 * questionnaire lines on the left, and a scroll area holding one chapter screen at a time.
 * trocaCapitulo is the single switching path. It closes the current screen, saves every answer,
 * positions the unit datasets where needed, builds the new screen from the RegistroTelas factory
 * or a PainelCapitulo, and focuses its first field. Answers are also saved when the focus leaves a
 * bound field. m_ocupado blocks re-entry during a switch, and m_fechado makes everything inert
 * after FechaNavegador.
 */
#include "gui/company/TmcFormVex.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/company/CapitulosVexCom.h"
#include "core/company/SessaoQuestionario.h"
#include "core/company/TdmForm.h"
#include "gui/common/AuxiliaresEdicao.h"
#include "gui/common/TClipBoardKORV.h"
#include "gui/common/TCursorStack.h"
#include "gui/common/TeclaPropria.h"
#include "gui/company/FiltroTeclasTela.h"
#include "gui/company/IJanelaPrincipal.h"
#include "gui/company/PainelCapitulo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// Item data role holding the questionnaire line of each outline entry; clicks and Enter read it
// back.
constexpr int PapelLinha = Qt::UserRole + 1;

QLabel* rotulo(const QString& texto, bool negrito)
{
    auto* l = new QLabel(texto);
    if (negrito) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Only these editors get the context-menu hook and the clipboard helper in preparaTela.
bool ehEditorTexto(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w);
}

// The first control of tela that takes the focus by Tab.
QWidget* primeiroFocavel(QWidget* tela)
{
    // Walks the focus chain from tela until it wraps back to tela or ends. It skips widgets
    // outside tela and those with a focus proxy, because the proxy itself comes up in the chain.
    for (QWidget* w = tela->nextInFocusChain(); w && w != tela; w = w->nextInFocusChain()) {
        if (!tela->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(tela) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

} // namespace

TmcFormVex::TmcFormVex(TdmForm& dm, IPrincipal& principal, IInteracao& ui, IJanelaPrincipal& janela,
    const RegistroTelas& telas, QWidget* pai)
    : QWidget(pai)
    , m_dm(dm)
    , m_principal(principal)
    , m_ui(ui)
    , m_janela(janela)
    , m_telas(telas)
    , m_clip(new TClipBoardKORV(this))
    , m_filtro(new FiltroTeclasTela(this))
{
    setObjectName(QStringLiteral("mcFormVex"));
    setWindowTitle(QStringLiteral("Questionário"));

    auto* cabecalho = new QFrame;
    cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    cabecalho->setFrameShape(QFrame::StyledPanel);
    cabecalho->setStyleSheet(QStringLiteral("#pnlCabecalho { background: #e8eef7; }"));
    auto* lc = new QHBoxLayout(cabecalho);
    lc->setContentsMargins(10, 6, 10, 6);
    m_cnpj = rotulo({}, false);
    m_cnpj->setObjectName(QStringLiteral("lblCnpj"));
    m_razao = rotulo({}, false);
    m_razao->setObjectName(QStringLiteral("lblRazao"));
    m_cnpj->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_razao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lc->addWidget(rotulo(QStringLiteral("CNPJ:"), true));
    lc->addWidget(m_cnpj);
    lc->addSpacing(30);
    lc->addWidget(rotulo(QStringLiteral("Razão Social:"), true));
    lc->addWidget(m_razao, 1);

    criaRoteiro();

    m_area = new QScrollArea;
    m_area->setObjectName(QStringLiteral("sbCapitulo"));
    m_area->setWidgetResizable(true);
    m_area->setFrameShape(QFrame::NoFrame);

    auto* direita = new QWidget;
    m_layoutPainel = new QVBoxLayout(direita);
    m_layoutPainel->setContentsMargins(0, 0, 0, 0);
    m_layoutPainel->setSpacing(0);
    m_layoutPainel->addWidget(m_area, 1);

    auto* divisor = new QSplitter(Qt::Horizontal);
    divisor->addWidget(m_roteiro);
    divisor->addWidget(direita);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({ 420, 700 });
    // With collapsing off, the splitter can never shrink the outline or the screen to nothing.
    divisor->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(cabecalho);
    layout->addWidget(divisor, 1);

    // After the focus events, so a field's own exit handler has run when the answers are saved.
    connect(qApp, &QApplication::focusChanged, this, &TmcFormVex::aoMudarFoco);
}

TmcFormVex::~TmcFormVex() = default;

void TmcFormVex::criaRoteiro()
{
    m_roteiro = new QTreeWidget;
    m_roteiro->setObjectName(QStringLiteral("Outline"));
    m_roteiro->setHeaderHidden(true);
    m_roteiro->setColumnCount(1);
    m_roteiro->setMinimumWidth(220);
    m_roteiro->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_roteiro->header()->setStretchLastSection(false);
    QList<QTreeWidgetItem*> pais;
    for (const vexcom::LinhaRoteiro& l : vexcom::RoteiroQuestionario()) {
        QTreeWidgetItem* item = nullptr;
        // pais[k] holds the latest item at depth k. For levels 0,1,2,1 the items A,B,C,D nest as B
        // under A, C under B, and D under A, because pais is cut back to [A] before D is added. A
        // level deeper than pais allows falls back to pais.last().
        if (l.nivel == 0 || pais.isEmpty()) {
            item = new QTreeWidgetItem(m_roteiro, { l.texto });
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        } else {
            item = new QTreeWidgetItem(pais.value(l.nivel - 1, pais.last()), { l.texto });
        }
        item->setData(0, PapelLinha, l.linha);
        item->setToolTip(0, l.texto);
        pais = pais.mid(0, l.nivel);
        pais.append(item);
        m_itens.append(item);
    }
    m_roteiro->expandAll();
    // A refused switch leaves the clicked row selected; the focusChanged handler below puts the
    // selection back.
    connect(m_roteiro, &QTreeWidget::itemClicked, this,
        [this](QTreeWidgetItem* item) { AbreCapitulo(item->data(0, PapelLinha).toInt()); });
    // eventFilter handles F1 and Enter on the outline.
    m_roteiro->installEventFilter(this);
    // A click the screen refused (its field kept the focus, e.g. an invalid
    // head-office suffix) leaves the pressed line highlighted: once the focus
    // is back in the screen, the outline shows the line of the screen shown.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora && m_area->isAncestorOf(agora))
            mostraLinhaNoRoteiro();
    });
}

void TmcFormVex::mostraLinhaNoRoteiro()
{
    QTreeWidgetItem* item = ItemDaLinha(m_linhaRoteiro);
    if (!item || m_roteiro->currentItem() == item)
        return;
    // Signals are blocked so that re-selecting the row emits nothing the outline's users might act
    // on.
    QSignalBlocker bloqueio(m_roteiro);
    m_roteiro->setCurrentItem(item);
}

QTreeWidgetItem* TmcFormVex::ItemDaLinha(int linha) const
{
    // A line outside the list gives nullptr.
    return m_itens.value(linha - 1, nullptr);
}

void TmcFormVex::CriaNavegador(const QString& raiz)
{
    // The labels are read after Abre, from qryCad's current record.
    SessaoQuestionario(m_dm, m_ui).Abre(raiz);
    m_cnpj->setText(m_dm.qryCad.campo(QStringLiteral("EMPRESA")).texto());
    m_razao->setText(m_dm.qryCad.campo(QStringLiteral("RAZAO")).texto());
}

void TmcFormVex::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Runs on the first show only; a navigator closed before being shown never opens a chapter.
    if (m_mostrado || m_fechado)
        return;
    m_mostrado = true;
    AbreCapitulo(1);
    m_roteiro->collapseAll();
    m_roteiro->setCurrentItem(ItemDaLinha(1));
    // The main window enters the open state only after chapter 1 is in place.
    m_janela.EntraEstadoAberto(resumoPermitido());
}

void TmcFormVex::DefineRazaoSocial(const QString& razao)
{
    m_razao->setText(razao);
}

bool TmcFormVex::resumoPermitido() const
{
    // Allowed only while qryEmp is active and V0105 holds exactly "T".
    return m_dm.qryEmp.ativo() && m_dm.qryEmp.campo(QStringLiteral("V0105")).texto() == QLatin1String("T");
}

void TmcFormVex::AtualizaEstadoPrincipal()
{
    m_janela.DefineResumoPermitido(resumoPermitido());
}

bool TmcFormVex::AbreCapitulo(int linha)
{
    return trocaCapitulo(linha, nullptr);
}

bool TmcFormVex::AbreCapituloDoErro(const ErroSelecionado& erro)
{
    const QString campo = erro.campos.value(erro.campo);
    const int linha = vexcom::LinhaDoCodigo(vexcom::CodigoDoControle(campo));
    if (linha == 0) {
        m_ui.msgErro(QStringLiteral("Erro: %1 -  Variável: %2 não encontrada!").arg(erro.codigo, campo));
        return false;
    }
    return trocaCapitulo(linha, &erro);
}

bool TmcFormVex::trocaCapitulo(int linha, const ErroSelecionado* erro)
{
    // Refuses while busy or closed, and any line outside 1..LinhasRoteiro.
    if (m_ocupado || m_fechado || linha < 1 || linha > vexcom::LinhasRoteiro)
        return false;
    // A screen holding an unfinished justification keeps the user there.
    if (auto* t = dynamic_cast<ITelaCapitulo*>(m_tela.data()); t && t->JustificativaPendente()) {
        // The outline returns to the line still shown.
        mostraLinhaNoRoteiro();
        return false;
    }
    // Libera resets m_ocupado on every return, including an exception.
    m_ocupado = true;
    struct Libera {
        bool& ocupado;
        ~Libera() { ocupado = false; }
    } libera { m_ocupado };
    CursorEspera espera;

    // The old screen is closed before the save, so its AoFechar runs first. Focus then moves to
    // the outline so it leaves no field of a screen about to go.
    fechaTela();
    m_roteiro->setFocus();
    m_linhaRoteiro = linha;
    mostraLinhaNoRoteiro();

    // Save everything; the unit list keeps its row across the reloads a save may cause.
    const QVariant marcaLista = m_dm.qryRelacaoULCnae.ativo() ? m_dm.qryRelacaoULCnae.marcador() : QVariant();
    salvaQuestionario();
    // The row is restored only if the marker was taken and the list is still active after the
    // save.
    if (marcaLista.isValid() && m_dm.qryRelacaoULCnae.ativo())
        m_dm.qryRelacaoULCnae.vaiParaMarcador(marcaLista);

    const int linhaTela = vexcom::LinhaDaTela(linha);
    if (linhaTela >= 28 && linhaTela <= 30) {
        QString ulDoErro;
        if (erro) {
            // The unit is the four characters just before the first '-'. If the dash sits at index
            // 10, the unit is characters 6 to 9. A dash before index 4 leaves ulDoErro empty, and
            // posicionaUnidade falls back to the current unit.
            const int traco = erro->texto.indexOf(QLatin1Char('-'));
            if (traco >= 4)
                ulDoErro = erro->texto.mid(traco - 4, 4);
        }
        posicionaUnidade(ulDoErro);
    }

    QWidget* tela = nullptr;
    if (const FabricaTela fabrica = m_telas.Fabrica(linha)) {
        try {
            // m_estadoTelas is a member, so whatever screens keep there survives their own
            // deletion.
            tela = fabrica(ContextoTela { m_dm, m_principal, m_ui, *this, linhaTela, &m_estadoTelas });
        } catch (const VexErro& e) {
            m_ui.msgErro(e.texto());
        }
    }
    // No factory, a failing factory or a null result all end in the placeholder panel.
    if (!tela)
        tela = new PainelCapitulo(linhaTela);
    // Hooks are installed before the screen enters the scroll area.
    preparaTela(tela);
    m_area->setWidget(tela);
    m_tela = tela;
    m_linhaAtual = linhaTela;

    QWidget* primeiro = nullptr;
    if (auto* t = dynamic_cast<ITelaCapitulo*>(tela))
        primeiro = t->PrimeiroCampo();
    // The screen's own first field wins; otherwise the first Tab-focusable control is used.
    if (!primeiro)
        primeiro = primeiroFocavel(tela);
    if (primeiro)
        primeiro->setFocus();

    if (erro) {
        if (m_fabricaBarra) {
            m_barra = m_fabricaBarra(*erro, *this);
            if (m_barra) {
                // Index 0 puts the error bar above the scroll area. FocaCampo runs after it so the
                // scroll takes the bar's height into account.
                m_layoutPainel->insertWidget(0, m_barra);
                m_barra->show(); // now, not on the next pass: the field below is scrolled to
            }
        }
        FocaCampo(erro->codigo, erro->campos.value(erro->campo));
    }
    // Emits the screen line, not the outline line.
    emit capituloAberto(linhaTela);
    return true;
}

void TmcFormVex::fechaTela(bool avisaTela)
{
    // The focus leaving the screen taken down is no field the user left.
    const QScopedValueRollback<bool> ocupado(m_ocupado, true);
    // The error bar goes even when there is no screen.
    if (m_barra) {
        m_barra->hide();
        m_barra->deleteLater();
        m_barra = nullptr;
    }
    if (!m_tela)
        return;
    // FechaNavegador passes false because it has already called AoFechar itself.
    if (auto* t = dynamic_cast<ITelaCapitulo*>(m_tela.data()); t && avisaTela)
        t->AoFechar();
    // The switch may have been asked for from inside the screen: free it later.
    QWidget* tela = m_area->takeWidget();
    if (tela) {
        tela->hide();
        tela->deleteLater();
    }
    m_tela = nullptr;
}

bool TmcFormVex::salvaQuestionario()
{
    // A failed save has been reported; the switch goes on.
    const bool ok = SessaoQuestionario(m_dm, m_ui).GravaCapitulos();
    // Emitted on failure as well, with ok false.
    emit respostasGravadas(ok);
    return ok;
}

void TmcFormVex::aoMudarFoco(QWidget* antes, QWidget* agora)
{
    // Ignored while switching or closed, and without a screen. A move to another window, such as a
    // message box, does not save. Neither does leaving a widget outside the screen, or any move
    // while the session is closed.
    if (m_ocupado || m_fechado || !m_tela || !antes || !agora || antes->window() != agora->window()
        || !m_tela->isAncestorOf(antes) || !SessaoQuestionario(m_dm, m_ui).Aberta())
        return;
    // The field may be a part of its editor (the line edit inside a spin box).
    for (QWidget* w = antes; w && w != m_tela; w = w->parentWidget())
        if (!w->property(PropriedadeCampo).toString().isEmpty()) {
            // One save per focus change, at the first bound ancestor found.
            salvaQuestionario();
            return;
        }
}

void TmcFormVex::posicionaUnidade(const QString& ulDoErro)
{
    // The unit comes from the error, or else the last one positioned. Failing both, it is the
    // current row of the unit list, or of qryCadUl, together with its check digit. Only that last
    // case fills dv.
    QString ul = ulDoErro.isEmpty() ? m_ulAtual : ulDoErro;
    QString dv;
    if (ul.isEmpty()) {
        DatasetBase* lista = nullptr;
        if (m_dm.qryRelacaoULCnae.ativo() && !m_dm.qryRelacaoULCnae.vazio())
            lista = &m_dm.qryRelacaoULCnae;
        else if (m_dm.qryCadUl.ativo() && !m_dm.qryCadUl.vazio())
            lista = &m_dm.qryCadUl;
        // With no unit known and both lists empty, m_ulAtual is left unchanged.
        if (!lista)
            return;
        ul = lista->campo(QStringLiteral("UL")).texto();
        dv = lista->campo(QStringLiteral("DVUL")).texto();
    }
    try {
        if (m_dm.qryCadUl.ativo())
            m_dm.qryCadUl.localiza(QStringLiteral("UL"), { ul });
        Dataset& qryUL = m_dm.qryUL;
        if (qryUL.ativo() && !qryUL.vazio()) {
            const QString empresa = m_principal.CnpjAtual();
            if (dv.isEmpty())
                qryUL.localiza(QStringLiteral("EMPRESA;ULALT"), { empresa, ul });
            else
                qryUL.localiza(QStringLiteral("EMPRESA;ULALT;DVULALT"), { empresa, ul, dv });
            if (!qryUL.emEdicao())
                qryUL.edita();
        }
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    }
    // Recorded even when locating failed, so the next unit screen asks for the same unit.
    m_ulAtual = ul;
}

void TmcFormVex::preparaTela(QWidget* tela)
{
    // The key filter covers the whole screen; the context-menu hook and clipboard helper go only
    // to text editors bound by PropriedadeCampo.
    m_filtro->Instala(tela);
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        if (!ehEditorTexto(w) || w->property(PropriedadeCampo).toString().isEmpty())
            continue;
        // Connected before the helper's own handler, so the datasets are editable when the menu acts.
        connect(w, &QWidget::customContextMenuRequested, this, [this] { editaDatasets(); });
        m_clip->Instala(w);
    }
}

void TmcFormVex::editaDatasets()
{
    // Puts the answer datasets into edit, so the editor's context-menu actions can write to them.
    SessaoQuestionario(m_dm, m_ui).EditaRespostas();
}

bool TmcFormVex::FocaCampo(const QString& codigo, const QString& nome)
{
    // The exact name is tried first, then a case-insensitive match among all descendants.
    QWidget* campo = m_tela && !nome.isEmpty() ? m_tela->findChild<QWidget*>(nome) : nullptr;
    if (!campo && m_tela && !nome.isEmpty()) {
        // The rules name some controls in upper case.
        for (QWidget* w : m_tela->findChildren<QWidget*>())
            if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0) {
                campo = w;
                break;
            }
    }
    // Not found: an error box and false. A found but hidden control without a proxy returns true
    // without taking the focus.
    if (!campo) {
        m_ui.msgErro(QStringLiteral("Erro: %1 -  Variável: %2 não encontrada!").arg(codigo, nome));
        return false;
    }
    // A hidden control is left alone, unless it hands the focus on to another.
    if (campo->isVisibleTo(m_tela) || campo->focusProxy()) {
        campo->setFocus();
        rolaAte(campo->focusProxy() ? campo->focusProxy() : campo);
    }
    return true;
}

void TmcFormVex::rolaAte(QWidget* campo)
{
    // A hidden target is not scrolled to.
    if (!campo->isVisibleTo(m_tela))
        return;
    // A screen or error bar put in place just now is laid out only on the
    // next pass of the event loop: lay out now, so that the scroll area knows
    // its own height and where the field lies.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_area->ensureWidgetVisible(campo);
}

bool TmcFormVex::FechaNavegador(bool mesmoComFalha)
{
    // Repeated calls after a close return true at once.
    if (m_fechado)
        return true;
    auto* tela = dynamic_cast<ITelaCapitulo*>(m_tela.data());
    // An unfinished justification keeps the navigator open.
    if (tela && tela->JustificativaPendente())
        return false;
    if (tela)
        tela->AoFechar();

    SessaoQuestionario sessao(m_dm, m_ui);
    // After a reported failure the navigator stays open with its edits.
    if (!sessao.GravaAoFechar(m_janela.ErrosEncontrados()) && !mesmoComFalha)
        return false;

    fechaTela(false); // the screen finished its edits above
    sessao.Fecha();
    // m_fechado is set before the main window goes idle and fechado is emitted, so handlers find
    // the navigator already inert.
    m_fechado = true;
    m_janela.VoltaEstadoOcioso();
    emit fechado();
    return true;
}

void TmcFormVex::closeEvent(QCloseEvent* e)
{
    // A refused FechaNavegador leaves the widget open.
    if (m_fechado || FechaNavegador())
        e->accept();
    else
        e->ignore();
}

bool TmcFormVex::eventFilter(QObject* alvo, QEvent* evento)
{
    // F1 on the outline is its own, also where the main window's "Ajuda Geral" holds it.
    if (alvo == m_roteiro && TeclaPropria(evento, Qt::Key_F1)) {
        if (evento->type() == QEvent::KeyPress && !m_ajudaHtml.isEmpty())
            QDesktopServices::openUrl(QUrl(m_ajudaHtml));
        return true;
    }
    if (alvo == m_roteiro && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Return or Enter opens the chapter of the current row and is consumed, even when the
        // switch is refused.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && m_roteiro->currentItem()) {
            AbreCapitulo(m_roteiro->currentItem()->data(0, PapelLinha).toInt());
            return true;
        }
    }
    return QWidget::eventFilter(alvo, evento);
}

} // namespace vex
