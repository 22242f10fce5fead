/*
 * Builds the justification screen for the company or for one local unit and keeps its memo in step
 * with the stored rows held by m_gravadas. The constructor loads the rows, fills the list and
 * selects the first one, and that selection runs through SelecionaLinha. Every row change first
 * saves the previous memo through salvaTexto, which writes only when m_editado is set. m_atual
 * holds the code shown and is empty when no row is shown, and then the memo and the delete button
 * are disabled. AoFechar and JustificativaPendente are the navigator's hooks for leaving: both
 * save, and the second then goes through the stored rows that have no text.
 */
#include "gui/company/TmdicJust.h"

#include "core/company/TdmForm.h"
#include "core/company/critica/TCriticaVEXComINF.h"
#include "gui/company/TmcFormVex.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// Cap on the justification text: the textChanged handler cuts anything longer, so a 230-character
// paste keeps its first 200.
constexpr int kMaximoTexto = 200;

// Codes whose own help text the company screen shows (80 to 106 carry the
// help of their state in the catalogue).
bool AjudaPropria(int codigo)
{
    // On the company screen, codes outside these ranges get an empty help box (see ajudaDe): 107
    // and 120 show nothing, while 108 and 150 show their help.
    return (codigo >= 1 && codigo <= 106) || codigo == 108 || (codigo >= 140 && codigo <= 185)
        || codigo == 187;
}

} // namespace

TmdicJust::TmdicJust(const ContextoTela& ctx, const QString& ul, QWidget* pai)
    : QWidget(pai)
    , m_ui(ctx.ui)
    , m_gravadas(ctx.dm, ctx.ui, ul)
    , m_critica(std::make_unique<TCriticaVEXComINF>(0, ctx.ui, ctx.principal))
    , m_unidade(!ul.isEmpty())
{
    setObjectName(m_unidade ? QStringLiteral("mdicJustUL") : QStringLiteral("mdicJust"));

    auto* titulo
        = new QLabel(m_unidade ? QStringLiteral("Justificativas ULs") : QStringLiteral("Justificativas"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titulo->setFont(f);

    m_lista = new QTreeWidget;
    m_lista->setObjectName(QStringLiteral("lvJust"));
    m_lista->setColumnCount(2);
    m_lista->setHeaderLabels({ QStringLiteral("Erro"), QStringLiteral("Descrição") });
    m_lista->setRootIsDecorated(false);
    m_lista->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_lista->setMinimumHeight(160);

    auto* rotuloAjuda = new QLabel(QStringLiteral("Descrição do Erro"));
    m_ajuda = new QPlainTextEdit;
    m_ajuda->setObjectName(QStringLiteral("memAjuda"));
    m_ajuda->setReadOnly(true);
    m_ajuda->setMaximumHeight(110);

    m_rotulo = new QLabel;
    m_rotulo->setObjectName(QStringLiteral("lblJust"));
    m_texto = new QPlainTextEdit;
    m_texto->setObjectName(QStringLiteral("memJust"));
    m_texto->setMaximumHeight(90);
    connect(m_texto, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = m_texto->toPlainText();
        if (t.size() > kMaximoTexto) {
            // Signals are blocked so that setPlainText does not run this handler again, and the
            // cursor is moved back to the end because replacing the text resets it.
            QSignalBlocker b(m_texto);
            m_texto->setPlainText(t.left(kMaximoTexto));
            m_texto->moveCursor(QTextCursor::End);
        }
        // The memo counts as edited only while a row is shown, so text with no code behind it is
        // never written.
        m_editado = !m_atual.isEmpty();
    });

    m_apagar = new QPushButton(QStringLiteral("Apagar Justificativa"));
    m_apagar->setObjectName(QStringLiteral("btnApagar"));
    connect(m_apagar, &QPushButton::clicked, this, &TmdicJust::ApagaJustificativa);

    auto* l = new QVBoxLayout(this);
    l->addWidget(titulo);
    l->addWidget(m_lista, 1);
    l->addWidget(rotuloAjuda);
    l->addWidget(m_ajuda);
    l->addWidget(m_rotulo);
    l->addWidget(m_texto);
    l->addWidget(m_apagar, 0, Qt::AlignLeft);

    m_gravadas.Abre();
    preencheLista();
    connect(m_lista, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            SelecionaLinha(m_lista->indexOfTopLevelItem(item));
    });
    // This selection reaches SelecionaLinha through the currentItemChanged connection above, which
    // fills the label, help and memo; an empty list leaves everything disabled instead.
    if (m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
    else
        limpaCampos();
}

TmdicJust::~TmdicJust() = default;

void TmdicJust::preencheLista()
{
    // Blocked so that clearing and re-adding items selects no row (and saves nothing) midway;
    // callers choose the row afterwards from the code kept in column 0's UserRole.
    QSignalBlocker b(m_lista);
    m_lista->clear();
    const QList<JustificativaGravada>& itens = m_gravadas.itens();
    for (int i = 0; i < itens.size(); ++i) {
        auto* item
            = new QTreeWidgetItem(m_lista, { itens.at(i).codigo, m_gravadas.TextoLista(i, *m_critica) });
        item->setData(0, Qt::UserRole, itens.at(i).codigo);
    }
}

QWidget* TmdicJust::PrimeiroCampo()
{
    return m_texto->isEnabled() ? static_cast<QWidget*>(m_texto) : m_lista;
}

QString TmdicJust::ajudaDe(const QString& codigo) const
{
    const int c = codigo.toInt();
    // The unit screen shows help for every code; the company screen shows it only for the codes
    // AjudaPropria accepts.
    return m_unidade || AjudaPropria(c) ? m_critica->AjudaErro(c) : QString();
}

void TmdicJust::limpaCampos()
{
    m_atual.clear();
    m_editado = false;
    m_rotulo->clear();
    m_ajuda->clear();
    {
        QSignalBlocker b(m_texto);
        m_texto->clear();
    }
    m_texto->setEnabled(false);
    m_apagar->setEnabled(false);
    m_apagar->setToolTip({});
}

bool TmdicJust::salvaTexto()
{
    // The flag is reset before writing, so one edit is written at most once; the write's result is
    // passed back to the caller.
    if (!m_editado || m_atual.isEmpty())
        return true;
    m_editado = false;
    return m_gravadas.GravaTexto(m_atual, m_texto->toPlainText());
}

void TmdicJust::SelecionaLinha(int i)
{
    QTreeWidgetItem* item = m_lista->topLevelItem(i);
    if (!item)
        return;
    const QString codigo = item->data(0, Qt::UserRole).toString();
    // The memo still holds the previous row's text at this point, so it is saved before m_atual
    // moves to the new code.
    if (codigo != m_atual)
        salvaTexto();
    // This syncs the list when the method is called directly, as from ApagaJustificativa. Signals
    // are blocked so the currentItemChanged connection does not call SelecionaLinha again.
    if (m_lista->currentItem() != item) {
        QSignalBlocker b(m_lista);
        m_lista->setCurrentItem(item);
    }
    m_atual = codigo;
    m_rotulo->setText(QStringLiteral("Justificativa para o Erro ") + codigo);
    m_ajuda->setPlainText(ajudaDe(codigo));
    QString texto;
    // When a code appears more than once, the last match wins; with no match the memo is left
    // empty.
    for (const JustificativaGravada& j : m_gravadas.itens())
        if (j.codigo == codigo)
            texto = j.texto;
    {
        // The text is loaded with signals blocked so that loading does not count as an edit.
        QSignalBlocker b(m_texto);
        m_texto->setPlainText(texto);
    }
    m_editado = false;
    m_texto->setEnabled(true);
    m_apagar->setEnabled(true);
    m_apagar->setToolTip(QStringLiteral("Apaga a Justificativa do Erro ") + codigo);
}

void TmdicJust::ApagaJustificativa()
{
    if (m_atual.isEmpty())
        return;
    // Only a confirmed and successful deletion changes state; after a refusal or a failed Apaga,
    // the row stays shown with its memo as typed.
    if (!m_ui.msgConfirmacao(
            QStringLiteral("Confirma a exclusão da justificativa ") + m_atual + QStringLiteral("?")))
        return;
    if (!m_gravadas.Apaga(m_atual))
        return;
    // m_atual is cleared before the refill so that SelecionaLinha(0) finds nothing to save for the
    // deleted code.
    m_editado = false;
    m_atual.clear();
    preencheLista();
    if (m_lista->topLevelItemCount() > 0)
        SelecionaLinha(0);
    else
        limpaCampos();
}

void TmdicJust::AoFechar()
{
    salvaTexto();
}

bool TmdicJust::JustificativaPendente()
{
    // The memo is saved and the rows are reread first, so CodigosSemTexto sees the text just
    // typed; atual keeps the shown code so it can be reselected later.
    salvaTexto();
    const QString atual = m_atual;
    m_gravadas.Abre();
    bool apagou = false;
    // Each empty row is offered in turn: "Yes" deletes it and moves on, while the first "No" shows
    // that row with its memo focused and returns true. For example, with 045 and 101 empty, Yes
    // then No deletes 045 and shows 101.
    for (const QString& codigo : m_gravadas.CodigosSemTexto()) {
        if (m_ui.msgConfirmacao(
                QStringLiteral("Confirma a exclusão da justificativa ") + codigo + QStringLiteral("?"))) {
            m_gravadas.Apaga(codigo);
            apagou = true;
            continue;
        }
        m_atual.clear();
        preencheLista();
        for (int i = 0; i < m_lista->topLevelItemCount(); ++i)
            if (m_lista->topLevelItem(i)->data(0, Qt::UserRole).toString() == codigo)
                SelecionaLinha(i);
        m_texto->setFocus();
        return true;
    }
    // The list is rebuilt only after a deletion, and the row shown before is reselected; if that
    // row was deleted, linha stays 0 and the first row is shown.
    if (apagou) {
        m_atual.clear();
        preencheLista();
        int linha = 0;
        for (int i = 0; i < m_lista->topLevelItemCount(); ++i)
            if (m_lista->topLevelItem(i)->data(0, Qt::UserRole).toString() == atual)
                linha = i;
        if (m_lista->topLevelItemCount() > 0)
            SelecionaLinha(linha);
        else
            limpaCampos();
    }
    return false;
}

QWidget* CriaTmdicJust(const ContextoTela& ctx)
{
    return new TmdicJust(ctx, {});
}

QWidget* CriaTmdicJustUL(const ContextoTela& ctx)
{
    // The unit screen needs a unit: the navigator's current one, or else the ULALT of qryUL's
    // current row when that dataset is open and has rows.
    QString ul = ctx.navegador.UlAtual();
    if (ul.isEmpty() && ctx.dm.qryUL.ativo() && !ctx.dm.qryUL.vazio())
        ul = ctx.dm.qryUL.campo(QStringLiteral("ULALT")).texto();
    if (ul.isEmpty())
        return nullptr; // no unit yet: the line shows its title only
    return new TmdicJust(ctx, ul);
}

} // namespace vex
