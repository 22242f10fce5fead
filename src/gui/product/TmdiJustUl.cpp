/*
 * Lists the company's unit-level justifications stored in InfJustUls, one tree entry per row. Each
 * entry keeps the row's unit suffix and stored text under private item roles. The shared base
 * supplies the list, the memo, the detail pane and the delete button. When another entry is
 * selected, the memo's edited text is first written back to the previous entry's row; closing or
 * destroying the screen does the same for the current entry. Every deletion, single or during the
 * clean-up, removes the database row before the list entry.
 */
#include "gui/product/TmdiJustUl.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/product/TdmForm.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

// Item data roles: the unit suffix, used as part of the key in the update and the delete, and the
// stored text, which the memo shows when the entry is selected.
enum Papel { PapelSufixo = Qt::UserRole, PapelTexto };

} // namespace

TmdiJustUl::TmdiJustUl(TdmForm& dm, IPrincipal& principal, IInteracao& ui, QWidget* pai)
    : TelaJustificativas(dm, principal, ui, { u"Nº Erro"_s, u"SufixoUL"_s, u"Descrição"_s })
{
    setParent(pai);
    setObjectName(u"mdiJustUl"_s);
    // The signal is connected before the first load, and the load fills the list with signals
    // blocked, so filling it triggers no save.
    connect(m_lista, &QTreeWidget::currentItemChanged, this, &TmdiJustUl::LvJustSelectItem);
    connect(m_apagar, &QPushButton::clicked, this, &TmdiJustUl::BtnDelJustClick);
    RefreshInfJust();
}

TmdiJustUl::~TmdiJustUl()
{
    // One last save of the text on screen; a failed write has already shown its own message.
    try {
        salvaTexto(m_lista->currentItem());
    } catch (...) {
        // Nothing may leave a destructor; salvaTexto reported what it could.
    }
}

void TmdiJustUl::AoFechar()
{
    salvaTexto(m_lista->currentItem());
}

void TmdiJustUl::RefreshInfJust()
{
    {
        // Signals are blocked so clearing does not fire currentItemChanged, which would save the
        // memo into an entry that is being removed.
        const QSignalBlocker b(m_lista);
        m_lista->clear();
    }
    limpaSelecao();
    Dataset& q = m_dm.qryJustUl;
    try {
        // The query is closed first so it can be re-run with a fresh text and parameter on each
        // refresh; on failure it is closed again and the list stays empty.
        q.fecha();
        q.defineSql(u"Select * from InfJustUls where empresa =:pempresa "_s);
        q.defineParametro(u"pempresa"_s, m_principal.CnpjAtual());
        q.abre();
    } catch (const VexErro&) {
        q.fecha();
        m_ui.msgErro(u"Não foi possível abrir a tabela de Justificativas!!"_s);
        return;
    }
    const QSignalBlocker b(m_lista);
    for (q.primeiro(); !q.eof(); q.proximo()) {
        const QString codigo = q.campo(u"CODERRO"_s).texto();
        const QString sufixo = q.campo(u"SUFIXOUL"_s).texto();
        const QString dv = q.campo(u"DVUL"_s).texto();
        const int n = codigo.toInt();
        // The caption gets the unit as "suffix-dv", plus two empty arguments for codes 31 to 33;
        // only codes 1 to 34 show the suffix in the second column. Example: code "032", suffix
        // "0001", dv "12" gives the arguments {"0001-12", "", ""}.
        QStringList args { sufixo + u"-"_s + dv };
        if (n >= 31 && n <= 33)
            args << QString() << QString();
        auto* item = new QTreeWidgetItem(
            m_lista, { codigo, n >= 1 && n <= 34 ? sufixo : QString(), titulo(n, args) });
        item->setData(0, PapelSufixo, sufixo);
        item->setData(0, PapelTexto, q.campo(u"JUSTERRO"_s).texto());
    }
}

bool TmdiJustUl::salvaTexto(QTreeWidgetItem* item)
{
    // There is nothing to write when no entry is given, the memo is read-only, or its text still
    // equals what was loaded; each of these counts as success.
    if (!item || m_memo->isReadOnly() || m_memo->toPlainText() == m_textoOriginal)
        return true;
    try {
        executaComando(m_dm.dbPrd(),
            u"Update InfJustUls set Justerro =:pjust Where empresa =:Pempresa and sufixoul = :psuf and "
            "Coderro = :perro"_s,
            { { u"pjust"_s, m_memo->toPlainText() }, { u"Pempresa"_s, m_principal.CnpjAtual() },
                { u"psuf"_s, item->data(0, PapelSufixo) }, { u"perro"_s, item->text(0) } });
    } catch (const VexErro&) {
        m_ui.msgErro(u"Erro de gravação na tabela."_s);
        return false;
    }
    // The entry and m_textoOriginal take the new text, so a repeated call with no further edit
    // writes nothing.
    item->setData(0, PapelTexto, m_memo->toPlainText());
    m_textoOriginal = m_memo->toPlainText();
    return true;
}

void TmdiJustUl::LvJustSelectItem(QTreeWidgetItem* atual, QTreeWidgetItem* anterior)
{
    // The previous entry is saved first, because the memo still shows its text. Help text exists
    // only for codes 1 to 30.
    salvaTexto(anterior);
    if (!atual)
        return;
    const QString codigo = atual->text(0);
    const int n = codigo.toInt();
    m_detalhe->setPlainText(n >= 1 && n <= 30 ? ajuda(n) : QString());
    mostraSelecionada(codigo, atual->data(0, PapelTexto).toString());
}

bool TmdiJustUl::exclui(QTreeWidgetItem* item, const QString& falha)
{
    try {
        executaComando(m_dm.dbPrd(),
            u" Delete From InfJustUls  Where coderro =:perro and empresa = :pempresa and sufixoul = :psuf"_s,
            { { u"perro"_s, item->text(0) }, { u"pempresa"_s, m_principal.CnpjAtual() },
                { u"psuf"_s, item->data(0, PapelSufixo) } });
    } catch (const VexErro&) {
        m_ui.msgErro(falha);
        return false;
    }
    // The entry leaves the list only after its row was deleted; on failure both stay.
    removeEntrada(item);
    return true;
}

void TmdiJustUl::BtnDelJustClick()
{
    QTreeWidgetItem* item = m_lista->currentItem();
    if (!item)
        return;
    if (m_ui.msgConfirmacao(u"Confirma a exclusão da justificativa "_s + item->text(0) + u"?"_s)) {
        // Marking the memo as unchanged keeps the save that runs when the entry leaves the list
        // from updating the deleted row.
        m_textoOriginal = m_memo->toPlainText(); // the row goes: nothing of it to save
        exclui(item, u"Erro de gravação na tabela."_s);
    }
}

bool TmdiJustUl::Limpa()
{
    // Reentry guard: selecting and deleting entries can call back in through the list's signals.
    // The Fim object resets the flag on every return path.
    if (m_limpando)
        return true;
    m_limpando = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim { m_limpando };
    if (!salvaTexto(m_lista->currentItem()))
        return true;
    // i advances only past entries that are kept, because a deletion shifts the next entry into
    // index i. Example: with texts "a", "", "b", index 1 is asked about; after its deletion "b"
    // moves to index 1 and is checked next.
    for (int i = 0; i < m_lista->topLevelItemCount();) {
        QTreeWidgetItem* item = m_lista->topLevelItem(i);
        if (!item->data(0, PapelTexto).toString().trimmed().isEmpty()) {
            ++i;
            continue;
        }
        m_lista->setCurrentItem(item);
        // Refusing stops the clean-up at the first empty entry kept: its memo gets the focus and
        // false makes the caller abandon its command.
        if (!m_ui.msgConfirmacao(u"Confirma a exclusão da justificativa "_s + item->text(0) + u"?"_s)) {
            m_memo->setFocus();
            return false;
        }
        if (!exclui(item, u"Erro de gravação na tabela de Justificativas."_s))
            return true;
    }
    return true;
}

} // namespace vex::prd
