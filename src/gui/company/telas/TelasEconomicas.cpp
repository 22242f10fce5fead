/*
 * Builds the chapter A to F screens from their definition rows and keeps their totals current. The
 * TelaEconomica constructor turns each BlocoTela of the row into widgets in order, binding items
 * through m_form; every change and every exit of a bound field then goes through atualizaTotais.
 * criaTelaEconomica uses the row's own factory when it has one. TmdicEcoA, TmdicEcoC2 and
 * TmdicEcoF first let the base screen be built, then add their behaviour: saving on close, two
 * computed read-only boxes, and opening the sub-items of answer 237.
 */
#include "gui/company/telas/TelasEconomicas.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/company/TdmForm.h"
#include "core/company/telas/TotaisEconomicos.h"
#include "gui/common/AuxiliaresEdicao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

namespace vex
{

namespace
{

// Part heading passed to Titulo by every screen built here.
const QString Parte = QStringLiteral("II - Informações Econômicas da Empresa");

// Grid headings and row captions arrive as one '|'-separated string; an empty text yields a list
// with one empty string.
QStringList partes(const QString& texto)
{
    return texto.split(QLatin1Char('|'));
}

} // namespace

TelaEconomica::TelaEconomica(const ContextoTela& ctx, const DefTelaEconomica& def)
    : TelaQuestionario(ctx, QString::fromLatin1(def.id), ctx.dm.qryEmp)
    , m_def(def)
{
    // Changes and exits both feed the same recomputation, so totals follow a value on either
    // signal.
    connect(&m_form, &FormularioDados::mudou, this, &TelaEconomica::atualizaTotais);
    connect(&m_form, &FormularioDados::saiu, this, &TelaEconomica::atualizaTotais);
    Titulo(Parte, texto(def.titulo), texto(def.secao));
    // Definition order is screen order, top to bottom.
    for (const BlocoTela& b : def.blocos)
        monta(b);
    Finaliza(def.limpaClipboard);
}

QString TelaEconomica::texto(const char* t) const
{
    // A survey year that is not a number converts to 0, so {ANO-1} would become -1.
    const int ano = m_ctx.principal.AnoPesq().toInt();
    return QString::fromUtf8(t)
        .replace(QLatin1String("{ANO-1}"), QString::number(ano - 1))
        .replace(QLatin1String("{ANO}"), QString::number(ano));
}

void TelaEconomica::monta(const BlocoTela& b)
{
    QLabel* rotulo = nullptr;
    switch (b.tipo) {
    case TipoBloco::Texto:
        rotulo = new QLabel(texto(b.texto));
        rotulo->setWordWrap(true);
        Adiciona(rotulo);
        break;
    // Nota and Secao return their label; it is kept so the block's name can be set below.
    case TipoBloco::Nota:
        rotulo = Nota(texto(b.texto));
        break;
    case TipoBloco::Secao:
        rotulo = Secao(texto(b.texto));
        break;
    case TipoBloco::Itens:
        // The '{' test catches any placeholder; a caption with no label found by NomeDe is left as
        // built.
        Adiciona(m_form.ListaItens(b.defs));
        // Captions that name a year get it now.
        for (const DefControle& d : b.defs)
            if (std::strchr(d.rotulo, '{'))
                if (QLabel* r = m_form.Rotulo(NomeDe(d)))
                    r->setText(texto(d.rotulo));
        break;
    case TipoBloco::Grade:
        // Year placeholders are replaced before the '|' split, in headings and row captions alike.
        Adiciona(m_form.MontaGrade(partes(texto(b.texto)), partes(texto(b.linhas)), b.defs));
        break;
    case TipoBloco::Exibicao:
        Adiciona(exibicao(b));
        break;
    }
    // Only the Texto, Nota and Secao labels take the block's name, and only when it is non-empty;
    // Exibicao gives it to its box instead.
    if (rotulo && *b.nome)
        rotulo->setObjectName(QString::fromLatin1(b.nome));
}

// The box carries the block's name as object name; TmdicEcoC2 finds its two boxes with findChild
// by that name.
QWidget* TelaEconomica::exibicao(const BlocoTela& b)
{
    auto* linha = new QWidget;
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(b.nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    PintaSomenteLeitura(e);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-00.000.000.000")) + 16);
    // Stretch factor 1 lets the caption take the spare width, pushing the box to the right edge.
    h->addWidget(new QLabel(texto(b.texto)), 1);
    h->addWidget(e);
    return linha;
}

void TelaEconomica::atualizaTotais(const QString& campo)
{
    // Separate try blocks: a failed recomputation is shown and the row's handler still runs.
    try {
        AtualizaTotais(m_form.Dataset(), campo);
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
    // The handler is optional; rows without one stop after the totals.
    if (!m_def.aoMudar)
        return;
    try {
        m_def.aoMudar(m_form.Dataset(), campo);
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
}

QWidget* criaTelaEconomica(const ContextoTela& ctx, const DefTelaEconomica& def)
{
    if (def.cria)
        return def.cria(ctx, def);
    return new TelaEconomica(ctx, def);
}

// --- A
TmdicEcoA::TmdicEcoA(const ContextoTela& ctx, const DefTelaEconomica& def)
    : TelaEconomica(ctx, def)
{
}

// Totals from V0012 are recomputed only when the dataset is still in edit state after
// GravaEContinua.
void TmdicEcoA::AoFechar()
{
    DatasetBase& ds = m_form.Dataset();
    GravaEContinua(ds, m_ctx.ui);
    if (ds.emEdicao()) {
        try {
            AtualizaTotais(ds, QStringLiteral("V0012"));
        } catch (const VexErro& e) {
            m_ctx.ui.msgErro(e.texto());
        }
    }
}

// --- C2
TmdicEcoC2::TmdicEcoC2(const ContextoTela& ctx, const DefTelaEconomica& def)
    : TelaEconomica(ctx, def)
    , m_consumo(findChild<QLineEdit*>(QStringLiteral("edtConsumo")))
    , m_custo(findChild<QLineEdit*>(QStringLiteral("edtCustoMerc")))
{
    // The boxes refresh on each field exit, not on each change.
    connect(&m_form, &FormularioDados::saiu, this, [this](const QString&) { atualizaCaixas(); });
    // Filled once at construction; showEvent refills them each time the screen is shown.
    atualizaCaixas();
}

void TmdicEcoC2::atualizaCaixas()
{
    const DatasetBase& ds = m_form.Dataset();
    // With an inactive dataset the boxes keep whatever text they had.
    if (!ds.ativo())
        return;
    m_consumo->setText(ConsumoMateriasPrimas(ds));
    m_custo->setText(CustoMercadoriasRevendidas(ds));
}

void TmdicEcoC2::showEvent(QShowEvent* e)
{
    TelaEconomica::showEvent(e);
    atualizaCaixas();
}

// --- F
TmdicEcoF::TmdicEcoF(const ContextoTela& ctx, const DefTelaEconomica& def)
    : TelaEconomica(ctx, def)
{
    // The caption lblSeSim mirrors the enabled state of V0237A.
    auto* seSim = findChild<QLabel*>(QStringLiteral("lblSeSim"));
    connect(&m_form, &FormularioDados::mudou, this, [this, seSim](const QString& campo) {
        // Only a change of V0237 reapplies the answer with writing; any change refreshes the
        // caption.
        if (campo == QLatin1String("V0237"))
            aplica237(true);
        seSim->setEnabled(m_form.Controle(QStringLiteral("V0237A"))->isEnabled());
    });
    // At construction the stored answer is only read, nothing is written.
    aplica237(false);
    seSim->setEnabled(m_form.Controle(QStringLiteral("V0237A"))->isEnabled());
}

void TmdicEcoF::aplica237(bool grava)
{
    // Stays false on an inactive dataset or an error, which disables all five boxes.
    bool sim = false;
    try {
        DatasetBase& ds = m_form.Dataset();
        if (ds.ativo())
            sim = grava ? AplicaAutoproducao(ds)
                        : ds.campo(QStringLiteral("V0237")).texto() == QLatin1String("1");
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
    for (const char* n : { "V0237A", "V0237B", "V0237C", "V0237D", "V0237E" })
        m_form.Habilita(QString::fromLatin1(n), sim);
}

} // namespace vex
