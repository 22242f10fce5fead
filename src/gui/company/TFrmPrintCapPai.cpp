#include "gui/company/TFrmPrintCapPai.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace vex
{

using rpt::Capitulo;
using rpt::GrupoCapitulo;

TFrmPrintCapPai::TFrmPrintCapPai(const QSqlDatabase& db, const QString& raiz, bool aberto, QWidget* pai)
    : QDialog(pai)
    , m_raiz(raiz)
{
    setObjectName(QStringLiteral("FrmPrintCap"));
    setWindowTitle(QStringLiteral("Impressão"));
    m_todos = new QCheckBox(QStringLiteral("Imprimir todos os capítulos"));
    m_todos->setObjectName(QStringLiteral("chkTodos"));
    m_todos->setChecked(true);
    auto* selecione = new QGroupBox(QStringLiteral("Selecione os Capítulos que deverão ser impressos:"));
    auto* colunas = new QGridLayout(selecione);
    QHash<int, QVBoxLayout*> layouts;
    // All four group layouts exist before any chapter box is placed, so layouts.value finds the
    // layout of each chapter's group.
    const GrupoCapitulo ordem[] = { GrupoCapitulo::Cadastrais, GrupoCapitulo::Economicas,
        GrupoCapitulo::Justificativas, GrupoCapitulo::Unidade };
    for (GrupoCapitulo g : ordem) {
        auto* grupo = new QGroupBox(QString::fromUtf8(rpt::TituloGrupo(g)));
        grupo->setObjectName(QStringLiteral("grp%1").arg(int(g)));
        m_grupos.insert(int(g), grupo);
        layouts.insert(int(g), new QVBoxLayout(grupo));
    }
    for (const rpt::DefCapitulo& d : rpt::CapitulosImpressao()) {
        auto* caixa = new QCheckBox(QString::fromUtf8(d.legenda));
        caixa->setObjectName(QStringLiteral("chk_") + QString::fromLatin1(d.chave));
        layouts.value(int(d.grupo))->addWidget(caixa);
        m_caixas.insert(d.capitulo, caixa);
        // Group III boxes report to aoMarcarUnidade; every other box reports to aoMarcarCapitulo.
        connect(caixa, &QCheckBox::toggled, this,
            d.grupo == GrupoCapitulo::Unidade ? &TFrmPrintCapPai::aoMarcarUnidade
                                              : &TFrmPrintCapPai::aoMarcarCapitulo);
    }
    // Group III: its boxes, the unit list and "Imprimir UL's".
    auto* unidade = layouts.value(int(GrupoCapitulo::Unidade));
    unidade->addWidget(new QLabel(QStringLiteral("UL's")));
    m_lista = new QListWidget;
    m_lista->setObjectName(QStringLiteral("lstUls"));
    m_lista->setContextMenuPolicy(Qt::CustomContextMenu);
    unidade->addWidget(m_lista, 1);
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Marcar todas"), this, &TFrmPrintCapPai::MarcarTodas);
    menu->addAction(QStringLiteral("Desmarcar todas"), this, &TFrmPrintCapPai::DesmarcarTodas);
    // The point arrives in the list's viewport coordinates, so it is mapped from the viewport and
    // not from the list itself.
    connect(m_lista, &QWidget::customContextMenuRequested, this,
        [this, menu](const QPoint& p) { menu->popup(m_lista->viewport()->mapToGlobal(p)); });
    m_imprimirUls = new QCheckBox(QStringLiteral("Imprimir UL's"));
    m_imprimirUls->setObjectName(QStringLiteral("chkImprimirUls"));
    unidade->addWidget(m_imprimirUls);
    // Ticking "Imprimir UL's" clears every group III box; unticking it changes nothing else.
    // m_ajustando is held true during the loop, so aoMarcarUnidade ignores each box it clears.
    connect(m_imprimirUls, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado || m_ajustando)
            return;
        // QScopedValueRollback puts m_ajustando back to its previous value when the lambda
        // returns.
        const QScopedValueRollback guarda(m_ajustando, true);
        for (QCheckBox* c : caixasDe({ GrupoCapitulo::Unidade }))
            c->setChecked(false);
    });
    connect(m_todos, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado || m_ajustando)
            return;
        const QScopedValueRollback guarda(m_ajustando, true);
        for (QCheckBox* c :
            caixasDe({ GrupoCapitulo::Cadastrais, GrupoCapitulo::Economicas, GrupoCapitulo::Justificativas }))
            c->setChecked(false);
    });

    colunas->addWidget(m_grupos.value(int(GrupoCapitulo::Cadastrais)), 0, 0);
    colunas->addWidget(m_grupos.value(int(GrupoCapitulo::Justificativas)), 1, 0);
    colunas->addWidget(m_grupos.value(int(GrupoCapitulo::Unidade)), 2, 0);
    // Group II takes the whole second column, spanning the three rows of the first.
    colunas->addWidget(m_grupos.value(int(GrupoCapitulo::Economicas)), 0, 1, 3, 1);
    colunas->setRowStretch(2, 1);

    auto* botoes = new QDialogButtonBox;
    botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnOk"));
    botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnCancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_todos);
    layout->addWidget(selecione, 1);
    layout->addWidget(botoes);

    // The company's answer on its local units decides what group III offers.
    const bool varias = !raiz.isEmpty() && rpt::MaisDeUmaUnidade(db, raiz);
    const bool unica = aberto && !varias;
    // Example: the blank form (raiz empty, aberto false) gives varias false and unica false. Group
    // III and H are enabled, "Imprimir UL's" is ticked, and the justification boxes are disabled.
    // An open questionnaire with one unit gives unica true: group III and H are disabled and
    // "Imprimir UL's" is left unticked.
    m_hHabilitado = !unica;
    m_caixas.value(Capitulo::H)->setEnabled(!unica);
    m_grupos.value(int(GrupoCapitulo::Unidade))->setEnabled(!unica);
    m_imprimirUls->setChecked(!unica);
    m_caixas.value(Capitulo::UlJust)->setEnabled(aberto && varias && !raiz.isEmpty());
    m_caixas.value(Capitulo::Justificativas)->setEnabled(!raiz.isEmpty());
    m_grupos.value(int(GrupoCapitulo::Justificativas))->setEnabled(!raiz.isEmpty());

    // m_unidades is kept for Plano. Each unit becomes a checkable item that starts unticked, and
    // the first row is made current.
    m_unidades = rpt::UnidadesDaLista(db, raiz);
    for (const QString& u : m_unidades) {
        auto* item = new QListWidgetItem(u, m_lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (m_lista->count() > 0)
        m_lista->setCurrentRow(0);
}

QList<QCheckBox*> TFrmPrintCapPai::caixasDe(std::initializer_list<GrupoCapitulo> grupos) const
{
    QList<QCheckBox*> l;
    for (const rpt::DefCapitulo& d : rpt::CapitulosImpressao())
        if (std::find(grupos.begin(), grupos.end(), d.grupo) != grupos.end())
            l << m_caixas.value(d.capitulo);
    return l;
}

void TFrmPrintCapPai::aoMarcarCapitulo()
{
    if (m_ajustando)
        return;
    bool algum = false;
    for (QCheckBox* c :
        caixasDe({ GrupoCapitulo::Cadastrais, GrupoCapitulo::Economicas, GrupoCapitulo::Justificativas }))
        algum = algum || c->isChecked();
    const QScopedValueRollback guarda(m_ajustando, true);
    m_todos->setChecked(!algum);
}

// This is the group III counterpart: "Imprimir UL's" follows whether any unit chapter box is
// ticked.
void TFrmPrintCapPai::aoMarcarUnidade()
{
    if (m_ajustando)
        return;
    bool algum = false;
    for (QCheckBox* c : caixasDe({ GrupoCapitulo::Unidade }))
        algum = algum || c->isChecked();
    const QScopedValueRollback guarda(m_ajustando, true);
    m_imprimirUls->setChecked(!algum);
}

void TFrmPrintCapPai::MarcarTodas()
{
    for (int i = 0; i < m_lista->count(); ++i)
        m_lista->item(i)->setCheckState(Qt::Checked);
}

void TFrmPrintCapPai::DesmarcarTodas()
{
    for (int i = 0; i < m_lista->count(); ++i)
        m_lista->item(i)->setCheckState(Qt::Unchecked);
}

// A box counts only when it is both ticked and enabled. Boxes inside a disabled group box report
// isEnabled false, so a single-unit company never passes group III boxes or imprimirUls. Units are
// taken by the text of their ticked items.
rpt::SelecaoQuestionario TFrmPrintCapPai::Selecao() const
{
    rpt::SelecaoQuestionario s;
    s.todos = m_todos->isChecked();
    for (auto it = m_caixas.cbegin(); it != m_caixas.cend(); ++it)
        if (it.value()->isChecked() && it.value()->isEnabled())
            s.marcados.insert(it.key());
    s.imprimirUls = m_imprimirUls->isChecked() && m_imprimirUls->isEnabled();
    s.hHabilitado = m_hHabilitado;
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->checkState() == Qt::Checked)
            s.ulsMarcadas << m_lista->item(i)->text();
    return s;
}

rpt::PlanoQuestionario TFrmPrintCapPai::Plano() const
{
    // Whether a company is given is passed on as a non-empty m_raiz.
    return rpt::PlanejaQuestionario(Selecao(), !m_raiz.isEmpty(), m_unidades);
}

} // namespace vex
