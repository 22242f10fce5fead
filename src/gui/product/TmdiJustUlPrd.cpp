/*
 * Shows the justifications of one unit's product-level errors from InfJustUlPrd, filtered by
 * company and by the suffix given at construction, under a label naming the unit. Each entry keeps
 * its product code and stored text under item roles; product code plus error code identifies an
 * entry within the unit. Choosing another entry saves the previous text and then runs the
 * clean-up, which asks about each empty text. An empty entry the user keeps is remembered in
 * m_mantidas and is not asked about again while the screen lives. Deletions remove the database
 * row before the list entry.
 */
#include "gui/product/TmdiJustUlPrd.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/product/TdmForm.h"

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

// Item data roles: the product code, which is part of every update and delete key, and the stored
// text shown in the memo.
enum Papel { PapelCodProd = Qt::UserRole, PapelTexto };

} // namespace

TmdiJustUlPrd::TmdiJustUlPrd(TdmForm& dm, IPrincipal& principal, IInteracao& ui, const QString& sufixo,
    const QString& dv, QWidget* pai)
    : TelaJustificativas(dm, principal, ui, { u"Nº do Erro"_s, u"Código do Produto"_s, u"Descrição"_s })
    , m_sufixo(sufixo)
    , m_dv(dv)
{
    setParent(pai);
    setObjectName(u"mdiJustUlPrd"_s);
    // For suffix "0001" and dv "12" the label reads "UL: 0001-12"; with an empty dv it reads "UL:
    // 0001". It is inserted at index 2 of the base's layout, which is cast to QBoxLayout.
    m_ul = new QLabel(u"UL: "_s + sufixo + (dv.isEmpty() ? QString() : u"-"_s + dv));
    m_ul->setObjectName(u"lblUL"_s);
    static_cast<QBoxLayout*>(layout())->insertWidget(2, m_ul);
    connect(m_lista, &QTreeWidget::currentItemChanged, this, &TmdiJustUlPrd::LvJustSelectItem);
    connect(m_apagar, &QPushButton::clicked, this, &TmdiJustUlPrd::BtnDelJustClick);
    Carrega();
}

TmdiJustUlPrd::~TmdiJustUlPrd()
{
    // When m_fechado is set, the text on screen is not saved again.
    try {
        if (!m_fechado)
            salvaTexto(m_lista->currentItem());
    } catch (...) {
        // Nothing may leave a destructor.
    }
}

void TmdiJustUlPrd::Carrega()
{
    {
        const QSignalBlocker b(m_lista);
        m_lista->clear();
    }
    limpaSelecao();
    Dataset& q = m_dm.qryJustUlPrd;
    bool temUnidades = false;
    try {
        // Whether the company has any InfCadUl row decides whether the memo is enabled. If either
        // query fails, the dataset is closed, the list stays empty and the memo's enabled state is
        // left as it was.
        temUnidades = executaComando(m_dm.dbPrd(), u"select 'a' from InfCadUl where empresa = :pemp"_s,
            { { u"pemp"_s, m_principal.CnpjAtual() } })
                          .next();
        q.fecha();
        q.defineSql(u"select * from InfJustUlPrd where empresa = :pemp and sufixoul = :psuf"_s);
        q.defineParametro(u"pemp"_s, m_principal.CnpjAtual());
        q.defineParametro(u"psuf"_s, m_sufixo);
        q.abre();
    } catch (const VexErro&) {
        q.fecha();
        m_ui.msgErro(u"Não foi possível abrir a tabela de Justificativas"_s);
        return;
    }
    m_memo->setEnabled(temUnidades);
    const QSignalBlocker b(m_lista);
    for (q.primeiro(); !q.eof(); q.proximo()) {
        const QString codigo = q.campo(u"CODERRO"_s).texto();
        const QString codProd = q.campo(u"CODPROD"_s).texto();
        const int n = codigo.toInt();
        // The caption gets the unit "suffix-dv" and the product code; the product column is filled
        // only for codes 1 to 60 and 500 upward.
        const QString unidade = q.campo(u"SUFIXOUL"_s).texto() + u"-"_s + q.campo(u"DVUL"_s).texto();
        auto* item = new QTreeWidgetItem(m_lista,
            { codigo, (n >= 1 && n <= 60) || n >= 500 ? codProd : QString(),
                titulo(n, { unidade, codProd }) });
        item->setData(0, PapelCodProd, codProd);
        item->setData(0, PapelTexto, q.campo(u"JUSTERRO"_s).texto());
    }
}

QString TmdiJustUlPrd::chave(const QTreeWidgetItem* item) const
{
    // The key for m_mantidas, e.g. product "123" and code "045" give "123|045"; two entries share
    // it only when both parts match.
    return item->data(0, PapelCodProd).toString() + u"|"_s + item->text(0);
}

bool TmdiJustUlPrd::salvaTexto(QTreeWidgetItem* item)
{
    // A missing entry, a read-only memo or an unchanged text means there is nothing to write,
    // which counts as success.
    if (!item || m_memo->isReadOnly() || m_memo->toPlainText() == m_textoOriginal)
        return true;
    try {
        executaComando(m_dm.dbPrd(),
            u"Update InfJustUlPrd set Justerro =:pjust Where empresa =:pempresa and sufixoul = :psuf and "
            "codprod = :pcodprod and coderro = :perro"_s,
            { { u"pjust"_s, m_memo->toPlainText() }, { u"pempresa"_s, m_principal.CnpjAtual() },
                { u"psuf"_s, m_sufixo }, { u"pcodprod"_s, item->data(0, PapelCodProd) },
                { u"perro"_s, item->text(0) } });
    } catch (const VexErro&) {
        m_ui.msgErro(u"Erro de gravação na tabela."_s);
        return false;
    }
    item->setData(0, PapelTexto, m_memo->toPlainText());
    m_textoOriginal = m_memo->toPlainText();
    return true;
}

bool TmdiJustUlPrd::Limpa()
{
    if (m_limpando)
        return true;
    m_limpando = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim { m_limpando };
    // When the text on screen cannot be saved, the clean-up ends with false before any entry is
    // asked about.
    if (!salvaTexto(m_lista->currentItem()))
        return false;
    for (int i = 0; i < m_lista->topLevelItemCount();) {
        QTreeWidgetItem* item = m_lista->topLevelItem(i);
        // Entries with text and entries kept earlier are skipped. An entry answered "no" joins
        // m_mantidas and i moves past it, so each empty entry is asked about at most once per run
        // and not again later.
        if (!item->data(0, PapelTexto).toString().trimmed().isEmpty() || m_mantidas.contains(chave(item))) {
            ++i;
            continue;
        }
        m_lista->setCurrentItem(item);
        if (!m_ui.msgConfirmacao(
                u"Confirma a exclusão da justificativa (a mesma está vazia)"_s + item->text(0) + u"?"_s)) {
            m_mantidas.insert(chave(item));
            ++i;
            continue;
        }
        // A failed delete ends the run with false, and the entries after it are not asked about.
        try {
            executaComando(m_dm.dbPrd(),
                u" Delete From InfJustUlPrd  Where coderro =:perro and empresa = :pempresa  and sufixoul = "
                u":psuf  "
                "and codprod = :pcodprod"_s,
                { { u"perro"_s, item->text(0) }, { u"pempresa"_s, m_principal.CnpjAtual() },
                    { u"psuf"_s, m_sufixo }, { u"pcodprod"_s, item->data(0, PapelCodProd) } });
        } catch (const VexErro&) {
            m_ui.msgErro(u"Erro de gravação na tabela InfJust"_s);
            return false;
        }
        // The memo counts as unchanged, so the save on the next selection change does not write
        // into the deleted row.
        m_textoOriginal = m_memo->toPlainText();
        removeEntrada(item);
    }
    return true;
}

void TmdiJustUlPrd::LvJustSelectItem(QTreeWidgetItem* atual, QTreeWidgetItem* anterior)
{
    // Outside the clean-up: save the previous entry, then run the clean-up. It may delete atual or
    // move the selection, so stop when atual has left the list; otherwise re-select it with
    // signals blocked so this handler does not run again. During the clean-up, its own
    // setCurrentItem calls only show the entry.
    if (!m_limpando) {
        salvaTexto(anterior);
        Limpa();
        if (!atual || m_lista->indexOfTopLevelItem(atual) < 0)
            return;
        const QSignalBlocker b(m_lista);
        m_lista->setCurrentItem(atual);
    }
    if (!atual)
        return;
    const QString codigo = atual->text(0);
    const int n = codigo.toInt();
    // Help is shown for the same code ranges as the product column.
    m_detalhe->setPlainText((n >= 1 && n <= 60) || n >= 500 ? ajuda(n) : QString());
    mostraSelecionada(codigo, atual->data(0, PapelTexto).toString());
}

void TmdiJustUlPrd::BtnDelJustClick()
{
    QTreeWidgetItem* item = m_lista->currentItem();
    if (!item)
        return;
    const QString codigo = item->text(0);
    if (!m_ui.msgConfirmacao(u"Confirma a exclusão da justificativa "_s + codigo + u"?"_s))
        return;
    // Only this unit's row: the same code of the same product in another
    // unit is that unit's justification.
    try {
        // The year and company come from qryCadEmp's current row, the suffix from this screen and
        // the product code from the entry.
        executaComando(m_dm.dbPrd(),
            u" Delete From InfJustUlPrd  Where anopesq =:pAnoPesq  and empresa = :pempresa  and sufixoul = "
            u":psuf  "
            "and codprod = :codprod    and coderro =:perro      "_s,
            { { u"pAnoPesq"_s, m_dm.qryCadEmp.campo(u"ANOPESQ"_s).texto() },
                { u"pempresa"_s, m_dm.qryCadEmp.campo(u"EMPRESA"_s).texto() }, { u"psuf"_s, m_sufixo },
                { u"codprod"_s, item->data(0, PapelCodProd) }, { u"perro"_s, codigo } });
    } catch (const VexErro&) {
        m_ui.msgErro(u"Erro de gravação na tabela."_s);
        return;
    }
    // The memo counts as unchanged, so removing the entry triggers no update of the deleted row.
    m_textoOriginal = m_memo->toPlainText();
    removeEntrada(item);
}

} // namespace vex::prd
