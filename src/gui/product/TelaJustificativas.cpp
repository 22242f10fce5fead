/*
 * Base of the two justification screens. The constructor lays out the title, the list with the
 * caller's column captions, the justification memo, the detail memo and a disabled delete button.
 * The justification memo stays read-only until mostraSelecionada opens it for an entry. A check
 * object built without a window supplies each error code's title pattern and help text. Subclasses
 * call mostraSelecionada when an entry is chosen and removeEntrada when one is deleted;
 * limpaSelecao returns the lower half to its empty state.
 */
#include "gui/product/TelaJustificativas.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"
#include "core/product/critica/TCriticaROZAVA.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vex::prd
{

using namespace Qt::StringLiterals;

TelaJustificativas::TelaJustificativas(
    TdmForm& dm, IPrincipal& principal, IInteracao& ui, const QStringList& colunas)
    : m_dm(dm)
    , m_principal(principal)
    , m_ui(ui)
    , m_critica(std::make_unique<TCriticaROZAVA>(0, ui, principal, TProgressCustomCritica::SemJanela {}))
{
    setWindowTitle(u"Justificativas"_s);
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(u"Justificativas dos erros da Pesquisa"_s);
    titulo->setObjectName(u"lblTitulo"_s);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 2);
    titulo->setFont(negrito);
    auto* texto
        = new QLabel(u"(Para visualizar a justificativa e o detalhe do erro, dê um clique no Nº do erro)"_s);
    texto->setObjectName(u"lblTexto"_s);
    layout->addWidget(titulo);
    layout->addWidget(texto);

    m_lista = new QTreeWidget;
    m_lista->setObjectName(u"LvJust"_s);
    m_lista->setRootIsDecorated(false);
    m_lista->setHeaderLabels(colunas);
    m_lista->header()->setStretchLastSection(true);
    m_lista->setMinimumHeight(160);
    layout->addWidget(m_lista, 1);

    m_rotulo = new QLabel(u"Justificativa"_s);
    m_rotulo->setObjectName(u"LblJust"_s);
    m_memo = new QPlainTextEdit;
    m_memo->setObjectName(u"memjus"_s);
    m_memo->setReadOnly(true);
    m_memo->setMaximumHeight(80);
    // At most 200 characters, as JUSTERRO.
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = m_memo->toPlainText();
        // Any text longer than 200 characters is cut back, so a 250-character paste keeps its
        // first 200. Signals are blocked during setPlainText so this handler is not re-entered.
        if (t.size() > 200) {
            const QSignalBlocker b(m_memo);
            m_memo->setPlainText(t.left(200));
            m_memo->moveCursor(QTextCursor::End);
        }
    });
    auto* rotuloDetalhe = new QLabel(u"Informações Detalhadas do Erro"_s);
    rotuloDetalhe->setObjectName(u"lblDetalhe"_s);
    m_detalhe = new QPlainTextEdit;
    m_detalhe->setObjectName(u"MemDet"_s);
    m_detalhe->setReadOnly(true);
    m_detalhe->setMaximumHeight(120);
    m_apagar = new QPushButton(u"Apagar Justificativa"_s);
    m_apagar->setObjectName(u"BtnDelJust"_s);
    m_apagar->setEnabled(false);
    layout->addWidget(m_rotulo);
    layout->addWidget(m_memo);
    layout->addWidget(rotuloDetalhe);
    layout->addWidget(m_detalhe);
    layout->addWidget(m_apagar, 0, Qt::AlignLeft);
}

// Defined here, where TCriticaROZAVA is complete, because destroying the unique_ptr needs the full
// type.
TelaJustificativas::~TelaJustificativas() = default;

QString TelaJustificativas::titulo(int codigo, const QStringList& args) const
{
    const QString padrao = m_critica->TituloErro(codigo);
    QVariantList valores;
    // The arguments fill the placeholders in order and are padded with empty strings to six: two
    // args give [a, b, "", "", "", ""].
    for (const QString& a : args)
        valores << a;
    // A title has at most a few placeholders; the ones not given stay empty.
    while (valores.size() < 6)
        valores << QString();
    // If Format throws VexErro, the raw pattern is returned unfilled instead.
    try {
        return Format(padrao, valores);
    } catch (const VexErro&) {
        return padrao;
    }
}

QString TelaJustificativas::ajuda(int codigo) const
{
    return m_critica->AjudaErro(codigo);
}

void TelaJustificativas::mostraSelecionada(const QString& codigo, const QString& texto)
{
    m_rotulo->setText(u"Justificativa para o Erro "_s + codigo);
    m_apagar->setToolTip(u"Apaga a Justificativa do Erro "_s + codigo);
    m_apagar->setEnabled(true);
    // Selecting an entry is the only step that makes the memo editable; limpaSelecao makes it
    // read-only again.
    m_memo->setReadOnly(false);
    m_memo->setPlainText(texto);
    m_textoOriginal = texto;
}

void TelaJustificativas::limpaSelecao()
{
    m_memo->clear();
    m_detalhe->clear();
    m_memo->setReadOnly(true);
    m_apagar->setEnabled(false);
    m_textoOriginal.clear();
}

void TelaJustificativas::removeEntrada(QTreeWidgetItem* item)
{
    {
        // Signals are blocked while the item is deleted and the current item cleared, so no
        // selection handler sees the dying item. The blocker ends at the closing brace.
        const QSignalBlocker b(m_lista);
        delete item;
        m_lista->setCurrentItem(nullptr);
    }
    limpaSelecao();
    // The first remaining entry is selected with signals live, so the subclass's handler fills the
    // memos for it. With the list empty, both memos stay empty and read-only.
    if (m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
}

} // namespace vex::prd
