/*
 * Shows Part III's list of local units as a read-only, single-row-selection table over
 * qryRelacaoULCnae, with Include and Exclude buttons and fixed guidance text. The list's current
 * row decides the current unit. segueLinha runs on every aposRolar of the list. It records the
 * row's UL on the navigator and positions the unit datasets on it, with a flag stopping it from
 * re-entering itself. Incluir and Excluir hand the work to the local-unit functions, then
 * recompute the buttons from BotoesDaLista. A double click syncs the row and opens a chapter
 * through a queued call. Wheel events on the grid are swallowed.
 */
#include "gui/company/telas/TmdicUL.h"

#include "core/common/base/VexErro.h"
#include "core/company/TdmForm.h"
#include "core/company/UnidadesLocais.h"
#include "gui/common/ModeloDataset.h"
#include "gui/company/TfrmIncUL.h"
#include "gui/company/TmcFormVex.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// Label helper: word wrap on, optional bold, and the point size multiplied by escala. For example,
// 1.2 turns a 10 pt font into 12 pt, as the title uses.
QLabel* texto(const QString& t, bool negrito = false, double escala = 1.0)
{
    auto* l = new QLabel(t);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(negrito);
    f.setPointSizeF(f.pointSizeF() * escala);
    l->setFont(f);
    return l;
}

} // namespace

TmdicUL::TmdicUL(const ContextoTela& ctx, QWidget* pai)
    : QWidget(pai)
    , m_ctx(ctx)
    , m_grade(new QTableView)
    , m_incluir(new QPushButton(QStringLiteral("&Incluir")))
    , m_excluir(new QPushButton(QStringLiteral("&Excluir")))
{
    setObjectName(QStringLiteral("telaUL"));
    setMaximumWidth(1000);
    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins(16, 10, 16, 10);
    corpo->setSpacing(8);
    auto* titulo = texto(QStringLiteral("III. INFORMAÇÕES DA UNIDADE LOCAL PRODUTIVA"), true, 1.2);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    titulo->setStyleSheet(QStringLiteral("color: #1c3d6e;"));
    corpo->addWidget(titulo);
    corpo->addWidget(texto(QStringLiteral("Relação das Unidades Locais")));

    TdmForm& dm = m_ctx.dm;
    // The list dataset is prepared here, before ModeloDataset binds to it and before the
    // remembered unit is looked up in it below.
    AbreListaUnidades(dm, m_ctx.ui);

    // Each column is given as dataset field, header and width. DSCCNAE comes last, so the stretch
    // set on the last section gives it whatever width remains.
    m_modelo = new ModeloDataset(dm.qryRelacaoULCnae,
        { { QStringLiteral("UL"), QStringLiteral("UL"), 60 },
            { QStringLiteral("DVUL"), QStringLiteral("DV"), 40 },
            { QStringLiteral("SGLUF"), QStringLiteral("UF"), 40 },
            { QStringLiteral("CNAE2"), QStringLiteral("CNAE"), 70 },
            { QStringLiteral("DSCCNAE"), QStringLiteral("DESCRIÇÃO"), 0 } },
        this);
    m_grade->setObjectName(QStringLiteral("grdUL"));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->hide();
    m_grade->setMinimumHeight(220);
    m_modelo->Liga(m_grade);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    // Wheel events may reach either the table or its viewport, so the filter is installed on both,
    // and eventFilter checks both targets.
    m_grade->viewport()->installEventFilter(this);
    m_grade->installEventFilter(this);
    corpo->addWidget(m_grade);

    auto* botoes = new QHBoxLayout;
    m_incluir->setObjectName(QStringLiteral("btnIncluir"));
    m_excluir->setObjectName(QStringLiteral("btnExcluir"));
    botoes->addWidget(m_incluir);
    botoes->addWidget(m_excluir);
    botoes->addStretch(1);
    corpo->addLayout(botoes);

    corpo->addWidget(texto(QStringLiteral("Tipos de Unidade Local e capítulos a preencher:"), true));
    corpo->addWidget(texto(QStringLiteral(
        "Tipo 1 - Unidade local produtiva industrial: preencha os Capítulos I, J e K.\n"
        "Tipos 2, 3 e 4 - Unidades locais produtivas de comércio, de serviços não industriais, de "
        "transporte, "
        "construção, agropecuária ou geração de energia elétrica: preencha os Capítulos I e K.\n"
        "Tipo 5 - Unidade local não produtiva (administrativa ou auxiliar): informe-a no Capítulo H da Parte "
        "II.")));
    corpo->addWidget(
        texto(QStringLiteral("Use \"Incluir\" para acrescentar uma Unidade Local que não consta da "
                             "listagem de apoio. O sistema só realizará exclusão das Unidades Locais "
                             "incluídas que não constam na listagem de apoio.")));
    corpo->addWidget(texto(QStringLiteral("Observações:"), true));
    corpo->addWidget(texto(QStringLiteral(
        "1 - A soma do número de unidades locais informadas no Capítulo H (Tipo 5) e na Parte III (Tipos 1 a "
        "4) "
        "deverá ser igual ao número de unidades locais informado no item 106 do Capítulo G.")));
    corpo->addWidget(texto(QStringLiteral("2 - O total do número de pessoas ocupadas e salários informados "
                                          "no Capítulos H e na Parte III deverá ser "
                                          "igual aos valores informados campos 004 e 012 do Capítulo A.")));
    corpo->addStretch(1);

    connect(m_incluir, &QPushButton::clicked, this, &TmdicUL::Incluir);
    connect(m_excluir, &QPushButton::clicked, this, &TmdicUL::Excluir);
    connect(m_grade, &QTableView::doubleClicked, this, [this] { AbreUnidade(); });
    // Every move of the list, by the user or by code, reaches segueLinha; the m_seguindo guard
    // keeps its own moves from looping.
    connect(&dm.qryRelacaoULCnae, &DatasetBase::aposRolar, this, &TmdicUL::segueLinha);

    // The remembered unit is restored only when there is one and the list has rows. segueLinha
    // then syncs the unit datasets to whatever row is current, even when nothing was remembered.
    const QString lembrada = m_ctx.navegador.UlAtual();
    if (!lembrada.isEmpty() && !dm.qryRelacaoULCnae.vazio())
        PosicionaUnidade(dm, lembrada);
    segueLinha();
    defineBotoes();
}

QWidget* TmdicUL::PrimeiroCampo()
{
    return m_grade;
}

void TmdicUL::defineBotoes()
{
    // Both enabled states come from one BotoesDaLista call on the data module, so the constructor,
    // Incluir and Excluir all apply the same rule.
    const BotoesListaUL b = BotoesDaLista(m_ctx.dm);
    m_incluir->setEnabled(b.incluir);
    m_excluir->setEnabled(b.excluir);
}

void TmdicUL::segueLinha()
{
    Dataset& lista = m_ctx.dm.qryRelacaoULCnae;
    // Returns early when already running, when the list is closed and when it has no rows, so an
    // empty list never changes the current unit.
    if (m_seguindo || !lista.ativo() || lista.vazio())
        return;
    // Moving the unit datasets moves the list too: follow only the user's moves.
    m_seguindo = true;
    // Fim's destructor clears m_seguindo on every exit: the early return below, the normal end,
    // and any exception that escapes.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim { m_seguindo };
    const QString ul = lista.campo(QStringLiteral("UL")).texto();
    // Nothing is repositioned when the row's UL is already the navigator's unit and qryUL, open
    // and not empty, already sits on it (ULALT equals the row's UL).
    if (ul == m_ctx.navegador.UlAtual() && m_ctx.dm.qryUL.ativo() && !m_ctx.dm.qryUL.vazio()
        && m_ctx.dm.qryUL.campo(QStringLiteral("ULALT")).texto() == ul)
        return;
    // The navigator takes the new unit before positioning, so it keeps that unit even if
    // PosicionaUnidade throws.
    m_ctx.navegador.DefineUlAtual(ul);
    // A VexErro is shown through msgErro instead of propagating; any other exception still leaves
    // the method.
    try {
        PosicionaUnidade(m_ctx.dm, ul);
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
}

// Besides recording the row's UL, this moves qryCadUl to that UL when qryCadUl is open. With an
// empty or closed list, nothing changes.
void TmdicUL::AoFechar()
{
    Dataset& lista = m_ctx.dm.qryRelacaoULCnae;
    if (lista.ativo() && !lista.vazio()) {
        const QString ul = lista.campo(QStringLiteral("UL")).texto();
        m_ctx.navegador.DefineUlAtual(ul);
        if (m_ctx.dm.qryCadUl.ativo())
            m_ctx.dm.qryCadUl.localiza(QStringLiteral("UL"), { ul });
    }
}

void TmdicUL::Incluir()
{
    QString ul, dv;
    // The dialog fills ul and dv for the company's CNPJ. Any result other than Accepted leaves the
    // list and the buttons untouched.
    if (TfrmIncUL::IncluiUL(m_ctx.principal.CnpjAtual(), m_ctx.ui, ul, dv, this) != QDialog::Accepted)
        return;
    // The new unit becomes current only when IncluiUnidadeLocal reports success, but the buttons
    // are recomputed either way.
    if (IncluiUnidadeLocal(m_ctx.dm, m_ctx.ui, ul, dv))
        m_ctx.navegador.DefineUlAtual(ul);
    defineBotoes();
}

void TmdicUL::Excluir()
{
    // After the removal, segueLinha syncs the unit datasets with whatever row the list now sits
    // on, and then the buttons are recomputed.
    ExcluiUnidadeLocal(m_ctx.dm, m_ctx.ui);
    segueLinha();
    defineBotoes();
}

void TmdicUL::AbreUnidade()
{
    // The unit datasets are synced with the double-clicked row first, so the chapter opened next
    // shows that unit.
    segueLinha();
    // The navigator takes this screen down: switch once this event is over.
    QMetaObject::invokeMethod(
        &m_ctx.navegador, [nav = &m_ctx.navegador] { nav->AbreCapitulo(28); }, Qt::QueuedConnection);
}

// Returning true consumes the wheel event. Every other event, and wheel events on other objects,
// go to QWidget's default filter.
bool TmdicUL::eventFilter(QObject* alvo, QEvent* evento)
{
    // The wheel moves neither the list nor its current unit.
    if (evento->type() == QEvent::Wheel && (alvo == m_grade || alvo == m_grade->viewport())) {
        evento->ignore();
        return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

QWidget* CriaTmdicUL(const ContextoTela& ctx)
{
    return new TmdicUL(ctx);
}

} // namespace vex
