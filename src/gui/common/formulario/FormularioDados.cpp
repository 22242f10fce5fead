/*
 * Builds Qt editors from DefControle tables and keeps each one bound to a dataset field through a
 * heap-allocated Ligacao. Cria registers the binding by name, hooks the dataset's signals once
 * through liga, builds the widget with criaEditor, installs key rules and loads the current value.
 * User edits go through escreve, which puts the dataset into edit state, sets the field and leads
 * to mudou. Dataset signals come back through carrega. Two shared counters break the loop between
 * the two directions: m_carregando silences the editors' change handlers while carrega fills them,
 * and m_escrevendo keeps the binding being written from being reloaded.
 */
#include "gui/common/formulario/FormularioDados.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/DatasetBase.h"
#include "core/common/db/GravaEContinua.h"
#include "core/common/valida/NumeroLogradouro.h"
#include "gui/common/AuxiliaresEdicao.h"
#include "gui/common/LimiteDigitos.h"
#include "gui/common/TClipBoardKORV.h"
#include "gui/common/TFiltroTecla.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// Width of an editor for n characters; a number of n digits also takes its
// thousands separators and, when it may be negative, a sign.
int larguraPara(const QWidget* w, int n, bool numero, bool sinal = false)
{
    const QFontMetrics fm = w->fontMetrics();
    // Uses the wider of the digit advance and the average width, so that digit-heavy text fits.
    const int caractere = qMax(fm.horizontalAdvance(QLatin1Char('0')), fm.averageCharWidth());
    // Counts digits plus one separator per full group of three. For example, 7 digits give 7 + 6/3
    // = 9 characters; 12 digits with a sign give 12 + 3 + 1 = 16.
    const int chars = numero ? n + (n - 1) / 3 + (sinal ? 1 : 0) : n;
    // The count is clamped to 2..60. With an 8 px character, 9 characters give 9*8 + 16 = 88 px.
    return caractere * qBound(2, chars, 60) + 16;
}

// A total adds up many items of its width, and a difference may be negative:
// it is given this many digits more than its items.
constexpr int DigitosExtraTotal = 2;

// The separators of formatted numbers ("11.222.333/0001-81", "01310-100",
// "(11) 3333-4444", "1.234.567"): a paste into a digits-only field drops them
// before its characters meet the field's key rule. A decimal comma is no
// separator: "1.234,56" must not become 123456.
QString semSeparadores(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    // For example, "11.222.333/0001-81" becomes "11222333000181", while "1.234,56" becomes
    // "1234,56" and keeps its comma.
    for (QChar c : texto)
        if (!QStringView(u"./- ()").contains(c))
            r += c;
    return r;
}

QLabel* novoRotulo(const QString& texto, bool quebra = true)
{
    auto* l = new QLabel(texto);
    l->setWordWrap(quebra);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The editor followed by the definition's suffix ("%"), when it has one.
QWidget* comSufixo(const DefControle& d, QWidget* editor)
{
    // A null or empty suffix returns the editor itself, with no wrapper widget.
    if (!d.sufixo || !*d.sufixo)
        return editor;
    auto* caixa = new QWidget;
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    h->addWidget(editor);
    h->addWidget(new QLabel(QString::fromUtf8(d.sufixo)));
    return caixa;
}

} // namespace

FormularioDados::FormularioDados(QWidget* tela, const QString& prefixo, DatasetBase& ds, IInteracao& ui)
    : QObject(tela)
    , m_tela(tela)
    , m_prefixo(prefixo)
    , m_ds(ds)
    , m_ui(ui)
{
    // The default dataset is hooked at once, so its signals reach controls made later without
    // another connect.
    liga(&ds);
}

FormularioDados::~FormularioDados()
{
    // Only the bindings are deleted here; the controls belong to the widget tree.
    qDeleteAll(m_ligacoes);
}

void FormularioDados::liga(DatasetBase* ds)
{
    // Each dataset is connected once; a second connection would reload every control twice per
    // signal.
    if (m_ligados.contains(ds))
        return;
    m_ligados.append(ds);
    // Only bindings on the same dataset with the same field name (case-insensitive) are reloaded.
    // The binding being written is skipped when the write itself raises campoMudou.
    connect(ds, &DatasetBase::campoMudou, this, [this](Campo* c) {
        for (Ligacao* l : std::as_const(m_ligacoes))
            if (l != m_escrevendo && l->ds == &c->dataset()
                && l->campo.compare(c->nome(), Qt::CaseInsensitive) == 0)
                carrega(*l);
    });
    // A row move or state change reloads every binding on that dataset.
    auto todos = [this, ds] {
        for (Ligacao* l : std::as_const(m_ligacoes))
            if (l->ds == ds)
                carrega(*l);
    };
    connect(ds, &DatasetBase::aposRolar, this, todos);
    connect(ds, &DatasetBase::estadoMudou, this, todos);
}

Campo* FormularioDados::campoDe(const Ligacao& l) const
{
    // An inactive dataset yields nullptr, and carrega then empties the control.
    return l.ds->ativo() ? l.ds->procuraCampo(l.campo) : nullptr;
}

FormularioDados::Ligacao* FormularioDados::ligacaoDe(const QObject* controle)
{
    // Linear search by widget. Radio buttons are mapped to their group box by eventFilter before
    // this is called.
    for (Ligacao* l : std::as_const(m_ligacoes))
        if (l->controle == controle)
            return l;
    return nullptr;
}

QWidget* FormularioDados::Cria(const DefControle& d, DatasetBase* ds)
{
    auto* l = new Ligacao;
    // A null ds means the form's default dataset.
    l->ds = ds ? ds : &m_ds;
    l->campo = QString::fromUtf8(d.campo).toUpper();
    l->nome = NomeDe(d);
    l->tipo = d.tipo;
    l->regras = d.regras;
    l->largura = d.largura;
    l->opcoes = OpcoesDe(d);
    m_ligacoes.append(l);
    // The map is keyed by the upper-case name. A repeated name replaces the earlier entry for
    // lookups, but both bindings stay in m_ligacoes.
    m_porNome.insert(l->nome.toUpper(), l);
    // Hooks any other dataset a definition names.
    liga(l->ds);

    QWidget* w = criaEditor(d, *l);
    // l.controle must be set before aplicaRegras and carrega, which read it, and before the
    // editor's handlers call ligacaoDe.
    l->controle = w;
    w->setObjectName(m_prefixo + l->nome);
    w->setProperty(PropriedadeCampo, l->campo);
    if (d.regras & regra::Desabilitado)
        w->setEnabled(false);
    if (d.regras & regra::Oculto)
        w->setVisible(false);
    aplicaRegras(*l);
    carrega(*l);
    return w;
}

QWidget* FormularioDados::criaEditor(const DefControle& d, Ligacao& l)
{
    const QString rotulo = QString::fromUtf8(d.rotulo);
    switch (d.tipo) {
    case TipoControle::Texto:
    case TipoControle::Numero:
    case TipoControle::Calculado: {
        auto* e = new QLineEdit;
        const bool numero = d.tipo != TipoControle::Texto;
        if (numero)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (d.largura > 0) {
            // A number shows its thousands separators, so its limit counts
            // digits only (a maximum length would cut "1.234.567.890" to
            // "1.234.567.89"); a total shows any sum and has no limit.
            if (d.tipo == TipoControle::Texto)
                e->setMaxLength(d.largura);
            else if (d.tipo == TipoControle::Numero)
                e->setValidator(new LimiteDigitos(d.largura, false, e));
            const bool total = d.tipo == TipoControle::Calculado;
            // For example, a Calculado of largura 10 is sized for 12 digits with a sign: 12 + 3 +
            // 1 = 16 characters.
            e->setFixedWidth(larguraPara(e, d.largura + (total ? DigitosExtraTotal : 0), numero, total));
        }
        if (d.colunas > 0)
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('M')) * d.colunas);
        if (d.tipo == TipoControle::Calculado || (d.regras & regra::SomenteLeitura)) {
            // Shown greyed and skipped by Tab, yet the error list can still
            // put the focus on it.
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::ClickFocus);
            PintaSomenteLeitura(e);
        }
        // Every change of the text that is not the field being shown (typing,
        // paste, cut, undo, the context menu, code) is written to the field.
        connect(e, &QLineEdit::textChanged, this, [this, e](const QString& t) {
            // carrega's own setText raises textChanged too; without this guard the loaded value
            // would be written back to the field.
            if (m_carregando)
                return;
            if (Ligacao* lg = ligacaoDe(e); lg && escreve(*lg, t, true)) {
                emit mudou(lg->campo);
                if (lg->regras & regra::Avanca)
                    AvancaCampo(e, lg->largura, lg->ds->emEdicao());
            }
        });
        e->installEventFilter(this);
        return e;
    }
    case TipoControle::Memo: {
        auto* m = new QPlainTextEdit;
        m->setTabChangesFocus(true);
        // The property only records the maximum; the cut is done in the handler below.
        if (d.largura > 0)
            m->setProperty(PropriedadeTamanhoMaximo, d.largura);
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
            Ligacao* lg = ligacaoDe(m);
            if (!lg || m_carregando)
                return;
            QString t = m->toPlainText();
            // For example, with largura 200 a paste of 250 characters is cut to 200. setPlainText
            // raises textChanged again, so m_carregando guards that nested call. The cursor is
            // moved to the end because setPlainText resets it.
            if (lg->largura > 0 && t.size() > lg->largura) {
                t.truncate(lg->largura);
                ++m_carregando;
                m->setPlainText(t);
                m->moveCursor(QTextCursor::End);
                --m_carregando;
            }
            if (escreve(*lg, t, true))
                emit mudou(lg->campo);
        });
        m->installEventFilter(this);
        return m;
    }
    case TipoControle::Caixa: {
        auto* c = new QCheckBox(rotulo);
        // Option 0 is the checked value and option 1 the unchecked one; without options they
        // default to "T" and "F".
        if (l.opcoes.isEmpty())
            l.opcoes = { { QStringLiteral("T"), QStringLiteral("T") },
                { QStringLiteral("F"), QStringLiteral("F") } };
        connect(c, &QCheckBox::clicked, this, [this, c](bool marcado) {
            Ligacao* lg = ligacaoDe(c);
            // With a single option, value(1) returns an empty pair, so unchecking writes an empty
            // string.
            if (lg && escreve(*lg, lg->opcoes.value(marcado ? 0 : 1).second, true))
                emit mudou(lg->campo);
        });
        c->installEventFilter(this);
        return c;
    }
    case TipoControle::Radio: {
        auto* g = new QGroupBox(rotulo);
        auto* lay = new QVBoxLayout(g);
        lay->setSpacing(2);
        // The group is a child of the box so that carrega can find it with findChild.
        auto* grupo = new QButtonGroup(g);
        for (int i = 0; i < l.opcoes.size(); ++i) {
            auto* b = new QRadioButton(l.opcoes[i].first);
            // Each button is named prefixo + nome + "_" + index.
            b->setObjectName(QStringLiteral("%1%2_%3").arg(m_prefixo, l.nome).arg(i));
            grupo->addButton(b, i);
            lay->addWidget(b);
            b->installEventFilter(this);
            if (i == 0)
                g->setFocusProxy(b);
        }
        // The button id is the option index.
        connect(grupo, &QButtonGroup::idClicked, this, [this, g](int id) {
            Ligacao* lg = ligacaoDe(g);
            if (lg && escreve(*lg, lg->opcoes.value(id).second, true))
                emit mudou(lg->campo);
        });
        return g;
    }
    case TipoControle::Lista:
    case TipoControle::ListaDados: {
        auto* cb = new QComboBox;
        for (const auto& [legenda, valor] : std::as_const(l.opcoes))
            cb->addItem(legenda, valor);
        if (d.largura > 0)
            cb->setMinimumWidth(larguraPara(cb, d.largura, false) + 24);
        // activated fires only on a user choice, not on setCurrentIndex, so carrega's selection is
        // never written back.
        connect(cb, &QComboBox::activated, this, [this, cb](int i) {
            Ligacao* lg = ligacaoDe(cb);
            if (!lg)
                return;
            const QVariant dado = cb->itemData(i);
            // Items added without data, such as DefineFonte's, write their text instead.
            if (escreve(*lg, dado.isValid() ? dado.toString() : cb->itemText(i), true))
                emit mudou(lg->campo);
        });
        cb->installEventFilter(this);
        return cb;
    }
    }
    // An unknown kind gets a blank widget.
    return new QWidget;
}

void FormularioDados::aplicaRegras(Ligacao& l)
{
    auto* e = qobject_cast<QLineEdit*>(l.controle);
    // Only line edits with at least one of these rules get a key filter.
    if (!e
        || !(l.regras
            & (regra::Digitos | regra::Letras | regra::Maiusculas | regra::Minusculas | regra::NumeroRua)))
        return;
    // Capturing l by reference holds because each Ligacao stays at one heap address until the
    // destructor.
    auto* filtro = new TFiltroTecla(e, [this, &l](QChar c) { return filtraTecla(l, c); });
    if (l.regras & regra::Digitos)
        filtro->defineColagem(semSeparadores);
}

QChar FormularioDados::filtraTecla(Ligacao& l, QChar c)
{
    auto* e = qobject_cast<QLineEdit*>(l.controle);
    const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // A NumeroRua field ignores every other key rule.
    if (l.regras & regra::NumeroRua) {
        const TeclaNumero t = NumeroLogradouroTecla(e ? e->text() : QString(), c);
        // The edit's own changes are written to the field by the binder.
        if (t.limpaAntes && e) {
            e->clear();
            GravaEContinua(*l.ds, m_ui);
        }
        if (t.semNumero) {
            if (e) {
                e->setText(SemNumero);
                GravaEContinua(*l.ds, m_ui);
            }
            // The empty QChar is what this function returns for a rejected key.
            return {};
        }
        return c;
    }
    if ((l.regras & regra::Digitos) && !digito) {
        m_ui.msgAviso(QStringLiteral("Digite somente números."));
        return {};
    }
    if ((l.regras & regra::Letras) && digito) {
        m_ui.msgAviso(QStringLiteral("Digite somente letras."));
        return {};
    }
    // When both case rules are set, upper case wins.
    if (l.regras & regra::Maiusculas)
        return c.toUpper();
    if (l.regras & regra::Minusculas)
        return c.toLower();
    return c;
}

bool FormularioDados::escreve(Ligacao& l, const QVariant& valor, bool comoTexto)
{
    // Nothing is written while the dataset is inactive.
    if (!l.ds->ativo())
        return false;
    // The previous value is restored on both paths, so a write nested inside another write leaves
    // the outer one marked.
    Ligacao* antes = m_escrevendo;
    m_escrevendo = &l;
    bool ok = false;
    try {
        if (!l.ds->emEdicao())
            l.ds->edita();
        Campo& c = l.ds->campo(l.campo);
        if (comoTexto)
            c.defineTextoEdicao(valor.toString());
        else
            c.defineValor(valor);
        ok = true;
    } catch (const VexErro& e) {
        m_escrevendo = antes;
        m_ui.msgErro(e.texto());
        carrega(l);
        return false;
    }
    m_escrevendo = antes;
    return ok;
}

void FormularioDados::carrega(Ligacao& l)
{
    QWidget* w = l.controle;
    if (!w)
        return;
    Campo* c = campoDe(l);
    // A counter, not a flag, so that nested loads keep the guard up until the outermost one ends.
    ++m_carregando;
    const QString texto = c ? (w->hasFocus() ? c->textoEdicao() : c->textoExibicao()) : QString();
    const QString bruto = c ? c->texto() : QString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Comparing first avoids a needless setText, which would move the cursor and raise
        // textChanged.
        if (e->text() != texto)
            e->setText(texto);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        if (m->toPlainText() != bruto)
            m->setPlainText(bruto);
    } else if (auto* cx = qobject_cast<QCheckBox*>(w)) {
        // The box is checked only when the raw value equals option 0; with no options it is always
        // unchecked.
        cx->setChecked(!l.opcoes.isEmpty() && bruto == l.opcoes.value(0).second);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        auto* grupo = g->findChild<QButtonGroup*>();
        int id = -1;
        for (int i = 0; i < l.opcoes.size(); ++i)
            if (!bruto.isEmpty() && l.opcoes[i].second == bruto)
                id = i;
        if (grupo) {
            // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted
            // while the buttons are set.
            grupo->setExclusive(false);
            for (QAbstractButton* b : grupo->buttons())
                b->setChecked(grupo->id(b) == id);
            grupo->setExclusive(true);
        }
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        // Lista matches the item data, ListaDados the item text; MatchFixedString compares
        // case-insensitively.
        int i
            = l.tipo == TipoControle::Lista ? cb->findData(bruto) : cb->findText(bruto, Qt::MatchFixedString);
        // An empty value with no match selects the blank item, such as DefineFonte's first.
        // Otherwise -1 leaves nothing selected.
        if (i < 0 && bruto.isEmpty())
            i = cb->findText(QString());
        cb->setCurrentIndex(i);
    }
    --m_carregando;
}

bool FormularioDados::eventFilter(QObject* alvo, QEvent* evento)
{
    const auto tipo = evento->type();
    // Only focus changes matter here, and no event is ever consumed.
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut)
        return false;
    QObject* dono = alvo;
    // Radio buttons are children of the group box, which is the widget bound in the Ligacao.
    if (qobject_cast<QRadioButton*>(alvo))
        dono = alvo->parent();
    Ligacao* l = ligacaoDe(dono);
    if (!l)
        return false;
    // Only line edits show different text with and without the focus.
    if (qobject_cast<QLineEdit*>(alvo)) {
        // Show the edit text while editing, the display text afterwards.
        carrega(*l);
    }
    // A pop-up (the field's context menu, a list's drop-down) or another
    // window taking the focus for a while is no leaving of the field.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (tipo == QEvent::FocusOut && motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason)
        emit saiu(l->campo);
    return false;
}

QWidget* FormularioDados::rotuloItem(const DefControle& d)
{
    auto* l = new QLabel(QString::fromUtf8(d.item));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label is at least four zeros wide plus 4 px, so that item numbers line up.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 4);
    m_rotulosItem.insert(NomeDe(d).toUpper(), l);
    return l;
}

QWidget* FormularioDados::ListaItens(std::span<const DefControle> defs, DatasetBase* ds)
{
    auto* painel = new QWidget;
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 4, 0, 4);
    grade->setHorizontalSpacing(10);
    grade->setVerticalSpacing(6);
    grade->setColumnStretch(1, 1);
    int linha = 0;
    QHBoxLayout* celula = nullptr; // the editors of the last row of caption and editor
    for (const DefControle& d : defs) {
        QWidget* editor = Cria(d, ds);
        // A hidden editor is given the panel as parent so that it is owned, but it takes no row.
        if (d.regras & regra::Oculto) {
            editor->setParent(painel);
            editor->hide();
            continue;
        }
        // A mesmaLinha definition with no open cell, whether it comes first or follows a box,
        // radio group or memo, gets a row of its own.
        if (d.mesmaLinha && celula) {
            celula->addWidget(comSufixo(d, editor));
            continue;
        }
        QWidget* item = rotuloItem(d);
        const bool alto = d.tipo == TipoControle::Radio || d.tipo == TipoControle::Memo;
        grade->addWidget(item, linha, 0, (alto ? Qt::AlignTop : Qt::AlignVCenter) | Qt::AlignRight);
        if (d.tipo == TipoControle::Caixa || d.tipo == TipoControle::Radio || d.tipo == TipoControle::Memo) {
            grade->addWidget(editor, linha, 1, 1, 2);
            // Clearing the cell stops a following mesmaLinha editor from joining a spanning row.
            celula = nullptr;
        } else {
            auto* rot = novoRotulo(QString::fromUtf8(d.rotulo));
            // The buddy lets the caption's mnemonic move the focus to the editor.
            rot->setBuddy(editor);
            m_rotulos.insert(NomeDe(d).toUpper(), rot);
            grade->addWidget(rot, linha, 1);
            auto* caixa = new QWidget;
            celula = new QHBoxLayout(caixa);
            celula->setContentsMargins(0, 0, 0, 0);
            celula->setSpacing(6);
            celula->addWidget(comSufixo(d, editor));
            m_celulas.insert(NomeDe(d).toUpper(), celula);
            // Grid columns: 0 holds the item number, 1 the caption (which takes the spare width)
            // and 2 the right-aligned editors.
            grade->addWidget(caixa, linha, 2, Qt::AlignRight | Qt::AlignVCenter);
        }
        ++linha;
    }
    return painel;
}

QWidget* FormularioDados::MontaGrade(const QStringList& cabecalhos, const QStringList& linhas,
    std::span<const DefControle> defs, DatasetBase* ds)
{
    auto* painel = new QWidget;
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(0, 4, 0, 4);
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(6);
    grade->setColumnStretch(0, 1);
    for (int i = 0; i < cabecalhos.size(); ++i) {
        auto* cab = novoRotulo(cabecalhos[i]);
        QFont f = cab->font();
        f.setBold(true);
        cab->setFont(f);
        // The first header sits left and bottom above the row captions; the others are centred
        // over their columns.
        cab->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignCenter);
        grade->addWidget(cab, 0, i);
    }
    for (int i = 0; i < linhas.size(); ++i)
        grade->addWidget(novoRotulo(linhas[i]), i + 1, 0);
    for (const DefControle& d : defs) {
        QWidget* editor = Cria(d, ds);
        auto* celula = new QWidget;
        auto* h = new QHBoxLayout(celula);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        h->addStretch(1);
        if (*d.item)
            h->addWidget(rotuloItem(d));
        h->addWidget(comSufixo(d, editor));
        // Both indices shift by one past the headers and captions: (0,0) goes to grid cell (1,1).
        grade->addWidget(celula, d.linha + 1, d.coluna + 1);
    }
    return painel;
}

void FormularioDados::DefineFonte(const QString& nome, DatasetBase& fonte, const QString& coluna)
{
    // An unknown name or a control that is not a combo box is ignored.
    Ligacao* l = m_porNome.value(nome.toUpper());
    auto* cb = l ? qobject_cast<QComboBox*>(l->controle) : nullptr;
    if (!cb)
        return;
    auto recarrega = [this, l, cb, &fonte, coluna] {
        // Clearing and refilling raise no writes, and carrega afterwards reselects the field's
        // current value.
        ++m_carregando;
        cb->clear();
        cb->addItem(QString());
        if (fonte.ativo()) {
            if (Campo* c = fonte.procuraCampo(coluna)) {
                for (int i = 0; i < fonte.quantidade(); ++i)
                    cb->addItem(fonte.valorNaLinha(i, *c).toString());
            }
        }
        --m_carregando;
        carrega(*l);
    };
    // Using cb as context drops both connections when the combo box is destroyed.
    connect(&fonte, &DatasetBase::aposAbrir, cb, recarrega);
    connect(&fonte, &DatasetBase::estadoMudou, cb, [recarrega](EstadoDataset e) {
        // Of the state changes, only Inativo reloads, which leaves just the blank item.
        if (e == EstadoDataset::Inativo)
            recarrega();
    });
    recarrega();
}

QWidget* FormularioDados::Controle(const QString& nome) const
{
    Ligacao* l = m_porNome.value(nome.toUpper());
    // The QPointer gives nullptr once the control has been deleted.
    return l ? l->controle.data() : nullptr;
}

QLabel* FormularioDados::Rotulo(const QString& nome) const
{
    return m_rotulos.value(nome.toUpper());
}

QLabel* FormularioDados::RotuloItem(const QString& nome) const
{
    return m_rotulosItem.value(nome.toUpper());
}

void FormularioDados::AdicionaAoLado(const QString& nome, QWidget* w, bool antes)
{
    if (QHBoxLayout* c = m_celulas.value(nome.toUpper()).data())
        c->insertWidget(antes ? 0 : -1, w);
}

void FormularioDados::Habilita(const QString& nome, bool habilitado)
{
    if (QWidget* w = Controle(nome))
        w->setEnabled(habilitado);
    if (QLabel* r = Rotulo(nome))
        r->setEnabled(habilitado);
    if (QLabel* r = RotuloItem(nome))
        r->setEnabled(habilitado);
}

void FormularioDados::Atualiza()
{
    for (Ligacao* l : std::as_const(m_ligacoes))
        carrega(*l);
}

void FormularioDados::AtualizaCampo(const QString& campo)
{
    // Matches by field name alone, across all bound datasets.
    for (Ligacao* l : std::as_const(m_ligacoes))
        if (l->campo.compare(campo, Qt::CaseInsensitive) == 0)
            carrega(*l);
}

} // namespace vex
