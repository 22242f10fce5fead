/*
 * Shows the errors from the check in a panel with a title bar that asks to close it when clicked,
 * a header, and a list view over the error model. ModeloComIcones sits between the model and the
 * view, supplying icons and greying entries already resolved; IconeErro draws those icons and
 * caches them. User actions leave the panel only as the signals erroClicado, detalhesPedidos,
 * fecharPedido and imprimirPedido, so the owner decides what happens. Copied text is read from the
 * core model in row order, each line ending in CR LF.
 */
#include "gui/common/PainelListaErros.h"

#include "core/common/critica/ModeloListaErros.h"
#include "gui/common/CabecalhoPendencias.h"
#include "gui/common/TeclaPropria.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// Draws one icon lado pixels square on a transparent background; r leaves a one-pixel margin so
// antialiased edges are not cut. An index without a case gives a blank pixmap. Letters are two
// thirds of the side: 16 gives 10-pixel glyphs.
QPixmap desenhaIcone(int indice, int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, lado - 2, lado - 2);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(lado * 2 / 3);
    g.setFont(f);
    switch (indice) {
    case 19: // correct: a red disc with a cross
        g.setBrush(QColor(0xd0, 0x20, 0x20));
        g.setPen(Qt::NoPen);
        g.drawEllipse(r);
        g.setPen(QPen(Qt::white, lado / 8.0));
        g.drawLine(QPointF(lado * 0.32, lado * 0.32), QPointF(lado * 0.68, lado * 0.68));
        g.drawLine(QPointF(lado * 0.68, lado * 0.32), QPointF(lado * 0.32, lado * 0.68));
        break;
    case 21: { // confirm: a yellow triangle with a question mark
        QPainterPath t;
        // The apex is at the top centre, so the "?" box is moved down a sixth of the side into the
        // wider lower part.
        t.moveTo(lado / 2.0, 1);
        t.lineTo(lado - 1, lado - 1);
        t.lineTo(1, lado - 1);
        t.closeSubpath();
        g.fillPath(t, QColor(0xf0, 0xc0, 0x10));
        g.setPen(Qt::black);
        g.drawText(r.adjusted(0, lado / 6.0, 0, 0), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 18: // justify: a blue square with a "J"
        g.setBrush(QColor(0x20, 0x50, 0xc0));
        g.setPen(Qt::NoPen);
        g.drawRoundedRect(r, lado / 6.0, lado / 6.0);
        g.setPen(Qt::white);
        g.drawText(r, Qt::AlignCenter, QStringLiteral("J"));
        break;
    case 23: // no error: a green tick
        g.setBrush(QColor(0x20, 0xa0, 0x40));
        g.setPen(Qt::NoPen);
        g.drawEllipse(r);
        g.setPen(QPen(Qt::white, lado / 8.0));
        g.drawPolyline(QPolygonF({ QPointF(lado * 0.28, lado * 0.52), QPointF(lado * 0.45, lado * 0.70),
            QPointF(lado * 0.74, lado * 0.32) }));
        break;
    default:
        break;
    }
    return p;
}

// The core model with a picture per icon index. An entry justified or
// confirmed since the check shows at once: the tick, grey text and a tip
// (its caption stays as listed).
class ModeloComIcones : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // For a resolved entry, the tick, the grey text and the tip replace the model's own; every
        // other role, including the caption, passes through.
        const auto resolucao
            = Resolucao(QIdentityProxyModel::data(index, ModeloListaErros::PapelResolucao).toInt());
        if (resolucao != Resolucao::Pendente) {
            if (role == Qt::DecorationRole)
                return IconeErro(23);
            if (role == Qt::ForegroundRole)
                return QColor(Qt::darkGray);
            if (role == Qt::ToolTipRole)
                return resolucao == Resolucao::Justificada ? QStringLiteral("Justificada nesta sessão")
                                                           : QStringLiteral("Confirmada nesta sessão");
        }
        // Pending entries take their picture from the core model's icon index; an index that
        // IconeErro does not draw gives an empty icon.
        if (role == Qt::DecorationRole)
            return IconeErro(QIdentityProxyModel::data(index, ModeloListaErros::PapelIcone).toInt());
        return QIdentityProxyModel::data(index, role);
    }
};

// Rows with room above the text for the accents of capitals ("Ú"), which
// the bare font height can clip.
class DelegadoLinhaAlta : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics fm(option.font);
        // The bounding box of accented capitals can be taller than fm.height(); the row takes the
        // larger of the two plus 6 pixels, and never less than the default hint.
        const int acento = fm.boundingRect(QStringLiteral("ÚÃÊ")).height();
        s.setHeight(qMax(s.height(), qMax(fm.height(), acento) + 6));
        return s;
    }
};

} // namespace

QIcon IconeErro(int indice)
{
    // Only these four indices have drawings; any other returns a null QIcon without touching the
    // cache.
    if (indice != 18 && indice != 19 && indice != 21 && indice != 23)
        return {};
    // Each icon is drawn once and then reused; the 16, 24 and 32 pixel versions let Qt pick the
    // closest size for each view.
    static QHash<int, QIcon> cache;
    auto it = cache.find(indice);
    if (it == cache.end()) {
        QIcon icone;
        for (int lado : { 16, 24, 32 })
            icone.addPixmap(desenhaIcone(indice, lado));
        it = cache.insert(indice, icone);
    }
    return *it;
}

PainelListaErros::PainelListaErros(ModeloListaErros& modelo, const QKeySequence& atalhoCopia, QWidget* pai)
    : QWidget(pai)
    , m_modelo(modelo)
{
    setObjectName(QStringLiteral("panListErros"));

    auto* titulo = new QFrame;
    titulo->setObjectName(QStringLiteral("panListTitle"));
    titulo->setFrameShape(QFrame::StyledPanel);
    titulo->setStyleSheet(
        QStringLiteral("#panListTitle { background: #00007f; } #panListTitle QLabel { color: white; }"));
    titulo->setToolTip(QStringLiteral("Clique aqui  para fechar a janela \"Lista de Erros\""));
    titulo->setCursor(Qt::PointingHandCursor);
    // Clicks on the title frame are handled in eventFilter, and its labels are made transparent to
    // the mouse so a click anywhere on the bar reaches the frame.
    titulo->installEventFilter(this);
    m_titulo = titulo;
    auto* lt = new QHBoxLayout(titulo);
    lt->setContentsMargins(4, 2, 4, 2);
    m_rotuloTitulo = new QLabel(QStringLiteral(" Lista de Erros"));
    m_rotuloTitulo->setObjectName(QStringLiteral("lblListTitle"));
    QFont negrito = m_rotuloTitulo->font();
    negrito.setBold(true);
    m_rotuloTitulo->setFont(negrito);
    auto* dica1 = new QLabel(QStringLiteral("[Clique no Erro c/botão  direito do mouse = Imprime Erros]"));
    dica1->setObjectName(QStringLiteral("lblDicaImprime"));
    auto* dica2 = new QLabel(QStringLiteral("[Duplo Clique no Erro=Detalhes do Erro]"));
    dica2->setObjectName(QStringLiteral("lblDicaDetalhes"));
    for (QLabel* l : { m_rotuloTitulo, dica1, dica2 })
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    lt->addWidget(m_rotuloTitulo, 1);
    lt->addWidget(dica1);
    lt->addSpacing(12);
    lt->addWidget(dica2);

    auto* proxy = new ModeloComIcones(this);
    proxy->setSourceModel(&modelo);
    m_lista = new QListView;
    m_lista->setObjectName(QStringLiteral("lstListErros"));
    m_lista->setModel(proxy);
    m_lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setUniformItemSizes(true);
    m_lista->setItemDelegate(new DelegadoLinhaAlta(m_lista));
    m_lista->setMinimumHeight(40); // the frame opens the list 123 pixels high
    m_lista->setContextMenuPolicy(Qt::CustomContextMenu);
    m_lista->installEventFilter(this);
    DefineCorLista(Qt::red);

    m_menu = new QMenu(this);
    m_imprimir = m_menu->addAction(QStringLiteral("Imprimir Erros"), this, &PainelListaErros::imprimirPedido);
    m_imprimir->setObjectName(QStringLiteral("mnImprimirErros"));
    auto* copiar = m_menu->addAction(QStringLiteral("Copiar"), this, &PainelListaErros::Copiar);
    copiar->setObjectName(QStringLiteral("mnCopiar"));
    copiar->setShortcut(atalhoCopia);
    auto* tudo
        = m_menu->addAction(QStringLiteral("Selecionar tudo"), this, &PainelListaErros::SelecionarTudo);
    tudo->setObjectName(QStringLiteral("mnSelecionarTudo"));
    tudo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Tied to the list with WidgetWithChildrenShortcut, Copy and Ctrl+A answer their keys only
    // while the list has focus; the context menu shows the same actions.
    for (QAction* a : { copiar, tudo }) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_lista->addAction(a);
    }
    connect(m_lista, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& p) { m_menu->popup(m_lista->viewport()->mapToGlobal(p)); });

    // A click reports its row only when it leaves exactly one row selected, so Shift or Ctrl
    // clicks that extend the selection do not jump to an error.
    connect(m_lista, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (m_lista->selectionModel()->selectedRows().size() == 1)
            emit erroClicado(i.row());
    });
    connect(m_lista, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex& i) { emit detalhesPedidos(i.row()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titulo);
    m_cabecalho = new CabecalhoPendencias(modelo, m_lista);
    layout->addWidget(m_cabecalho);
    layout->addWidget(m_lista, 1);
}

void PainelListaErros::DefineTitulo(const QString& titulo)
{
    m_rotuloTitulo->setText(
        titulo.isEmpty() ? QStringLiteral(" Lista de Erros") : QStringLiteral(" Lista de Erros - ") + titulo);
}

void PainelListaErros::DefineCorLista(const QColor& cor)
{
    // Only the Text role of the list's palette changes; item text uses it unless a row's
    // ForegroundRole overrides it, as resolved rows do with grey.
    QPalette p = m_lista->palette();
    p.setColor(QPalette::Text, cor);
    m_lista->setPalette(p);
}

QString PainelListaErros::TextoCopia() const
{
    QList<int> linhas;
    for (const QModelIndex& i : m_lista->selectionModel()->selectedRows())
        linhas << i.row();
    // With no selection, the current row alone is copied; with neither, the text is empty and
    // Copiar leaves the clipboard as it was.
    if (linhas.isEmpty() && m_lista->currentIndex().isValid())
        linhas << m_lista->currentIndex().row();
    // Sorting puts the lines in list order, whatever order selectedRows returns them in.
    std::sort(linhas.begin(), linhas.end());
    QString texto;
    for (int l : linhas)
        texto += m_modelo.data(m_modelo.index(l), Qt::DisplayRole).toString() + QStringLiteral("\r\n");
    return texto;
}

void PainelListaErros::Copiar()
{
    const QString texto = TextoCopia();
    if (!texto.isEmpty())
        QGuiApplication::clipboard()->setText(texto);
}

void PainelListaErros::SelecionarTudo()
{
    m_lista->selectAll();
}

bool PainelListaErros::eventFilter(QObject* alvo, QEvent* evento)
{
    // Only a left-button release on the title frame asks to close; the event is consumed so
    // nothing else handles it.
    if (alvo == m_titulo && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        emit fecharPedido();
        return true;
    }
    // F1 here is the list's own, also where the window's "Ajuda Geral" holds it.
    if (alvo == m_lista && TeclaPropria(evento, Qt::Key_F1)) {
        // Every event TeclaPropria matches is consumed, so F1 on the list goes no further; only a
        // key press with a current row asks for details.
        if (evento->type() == QEvent::KeyPress && m_lista->currentIndex().isValid())
            emit detalhesPedidos(m_lista->currentIndex().row());
        return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

} // namespace vex
