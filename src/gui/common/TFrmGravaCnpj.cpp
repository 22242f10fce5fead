/*
 * Drives the recording dialog as a three-page stack (company list, delivery receipt, success),
 * leaving all data work to the injected GravacaoQuestionario. The caller runs Carrega, which fills
 * the list and calls inicia, before showing the window. Próxima moves the selected company to the
 * receipt page and loads its stored receipt through seleciona and recibo. Gravar sends the typed
 * receipt to grava and either returns focus to the field it reports empty or moves to the success
 * page. Whichever comes first, done or the destructor, calls encerra, and the m_encerrado flag
 * keeps it to a single call.
 */
#include "gui/common/TFrmGravaCnpj.h"

#include "core/common/base/Implantacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/entrega/GravacaoQuestionario.h"
#include "core/common/text/LFormata.h"
#include "core/common/valida/TabelaUF.h"
#include "gui/common/TCursorStack.h"
#include "gui/common/TFiltroTecla.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// Path joined to the portal host, used both for the portal button's text and for the address
// AbrePortal opens, so the two always match.
const QString CaminhoPortal = QStringLiteral("/anual");

// The object name is set only when one is given, so decorative labels keep Qt's default empty
// name.
QLabel* rotulo(const QString& texto, const QString& nome = {})
{
    auto* l = new QLabel(texto);
    if (!nome.isEmpty())
        l->setObjectName(nome);
    return l;
}

} // namespace

TFrmGravaCnpj::TFrmGravaCnpj(
    GravacaoQuestionario& gravacao, IInteracao& ui, const QString& pastaPrograma, QWidget* pai)
    : QDialog(pai)
    , m_gravacao(gravacao)
    , m_ui(ui)
    , m_pastaPrograma(pastaPrograma)
{
    setObjectName(QStringLiteral("FrmGravaCnpj"));
    setWindowTitle(textosGravacao::Titulo);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_prompt = rotulo(textosGravacao::Prompt, QStringLiteral("lblPrompt"));
    m_paginas = new QStackedWidget;
    m_paginas->setObjectName(QStringLiteral("pgcGrava"));
    // Page order fixes the indices used elsewhere: 0 selection, 1 receipt, 2 success.
    m_paginas->addWidget(criaSelecao());
    m_paginas->addWidget(criaRecibo());
    m_paginas->addWidget(criaSucesso());

    m_proxima = new QPushButton(QStringLiteral("Próxima"));
    m_proxima->setObjectName(QStringLiteral("btnProxima"));
    m_gravar = new QPushButton(QStringLiteral("Gravar"));
    m_gravar->setObjectName(QStringLiteral("btnGravar"));
    m_cancelar = new QPushButton(QStringLiteral("Cancelar"));
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : { m_proxima, m_gravar, m_cancelar }) {
        // Enter belongs to the receipt's fields (next field), never to a button.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        botoes->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_prompt);
    layout->addWidget(m_paginas, 1);
    layout->addLayout(botoes);

    // The m_copia and m_portal connects below depend on criaSucesso having already run in the
    // addWidget calls above, because that is where those buttons are created.
    connect(m_proxima, &QPushButton::clicked, this, &TFrmGravaCnpj::Proxima);
    connect(m_gravar, &QPushButton::clicked, this, &TFrmGravaCnpj::Gravar);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_copia, &QPushButton::clicked, this, &TFrmGravaCnpj::copiaSegurancaPedida);
    connect(m_portal, &QPushButton::clicked, this, &TFrmGravaCnpj::AbrePortal);

    m_paginas->setCurrentIndex(0);
    m_gravar->setEnabled(false);
    m_gravar->setVisible(false);
}

TFrmGravaCnpj::~TFrmGravaCnpj()
{
    // Covers a window destroyed without passing through done, for example one whose Carrega
    // returned false and was never shown.
    if (!m_encerrado)
        m_gravacao.encerra();
}

QWidget* TFrmGravaCnpj::criaSelecao()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("pagina1"));
    m_lista = new QTreeWidget;
    m_lista->setObjectName(QStringLiteral("dbgCnpj"));
    m_lista->setColumnCount(5);
    m_lista->setHeaderLabels({ QStringLiteral("Empresa"), QStringLiteral("Sufixo"), QStringLiteral("DVCnpj"),
        QStringLiteral("Razão Social"), QStringLiteral("Erro") });
    m_lista->setRootIsDecorated(false);
    m_lista->setAllColumnsShowFocus(true);
    // With single selection, raizMarcada's first selected item is the only one.
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setColumnWidth(0, 80);
    m_lista->setColumnWidth(1, 55);
    m_lista->setColumnWidth(2, 55);
    m_lista->setColumnWidth(3, 300);
    m_lista->setMinimumSize(560, 220);
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_lista);
    return pagina;
}

QLineEdit* TFrmGravaCnpj::edit(const QString& nome, int tamanho)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    e->setMaxLength(tamanho);
    // Every receipt line edit goes through eventFilter, which turns Enter into a move to the next
    // field.
    e->installEventFilter(this);
    return e;
}

void TFrmGravaCnpj::filtraDigitos(QLineEdit* e)
{
    // The lambda returns the character unchanged when it is a digit; for anything else it warns
    // the user and returns a null QChar.
    new TFiltroTecla(e, [this](QChar c) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return c;
        m_ui.msgAviso(QStringLiteral("Digite somente números."));
        return QChar();
    });
}

QWidget* TFrmGravaCnpj::criaRecibo()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("dadosrec"));
    m_empresa = rotulo(QString(), QStringLiteral("lblEmpresa"));

    // The second argument is the maximum length, so the DDD field accepts 2 characters and the
    // extension 5.
    m_nresp = edit(QStringLiteral("edtNResp"), 55);
    m_ddd = edit(QStringLiteral("edtDddResp"), 2);
    m_tel = edit(QStringLiteral("edtTelResp"), 9);
    m_ramal = edit(QStringLiteral("edtRamalResp"), 5);
    m_email = edit(QStringLiteral("edtEmailResp"), 50);
    m_bairroEmp = edit(QStringLiteral("edtBairroEmpRec"), 45);
    m_bairroUc = edit(QStringLiteral("edtBairroUcRec"), 45);
    for (QLineEdit* e : { m_nresp, m_bairroEmp, m_bairroUc })
        new TFiltroTecla(e, [](QChar c) { return c.toUpper(); });
    for (QLineEdit* e : { m_ddd, m_tel, m_ramal })
        filtraDigitos(e);

    QStringList siglas = SiglasUF();
    // Sorted with a blank entry first, so index 0 means no state chosen; ufMudou then disables the
    // municipality combo.
    siglas.sort();
    siglas.prepend(QString());
    const auto combo = [this, &siglas](const QString& nome, bool uf) {
        auto* c = new QComboBox;
        c->setObjectName(nome);
        c->installEventFilter(this);
        if (uf) {
            c->addItems(siglas);
            new TFiltroTecla(c, [this](QChar ch) {
                if (ch.isDigit()) {
                    m_ui.msgAviso(QStringLiteral("Digite somente letras."));
                    return QChar();
                }
                return ch;
            });
        } else {
            // Municipality combos start disabled and empty, and only ufMudou fills and enables
            // them.
            c->setMinimumContentsLength(30);
            c->setEnabled(false);
        }
        return c;
    };
    m_ufEmp = combo(QStringLiteral("cbUfEmpRec"), true);
    m_munEmp = combo(QStringLiteral("cbMunEmpRec"), false);
    m_ufUc = combo(QStringLiteral("cbUfUcRec"), true);
    m_munUc = combo(QStringLiteral("cbMunUcRec"), false);
    // Any change of state, whether by the user or by defineUf's explicit call, reloads that side's
    // municipality list.
    connect(m_ufEmp, &QComboBox::currentIndexChanged, this, [this] { ufMudou(m_ufEmp, m_munEmp); });
    connect(m_ufUc, &QComboBox::currentIndexChanged, this, [this] { ufMudou(m_ufUc, m_munUc); });

    auto* informante = new QGroupBox(QStringLiteral("Informante"));
    auto* fi = new QFormLayout(informante);
    fi->addRow(QStringLiteral("Nome do responsável"), m_nresp);
    auto* telefone = new QHBoxLayout;
    telefone->addWidget(m_ddd);
    telefone->addWidget(rotulo(QStringLiteral("Telefone")));
    telefone->addWidget(m_tel, 1);
    telefone->addWidget(rotulo(QStringLiteral("Ramal")));
    telefone->addWidget(m_ramal);
    fi->addRow(QStringLiteral("DDD"), telefone);
    fi->addRow(QStringLiteral("E-mail"), m_email);

    // A receipt without addresses (the product survey's) asks only for the
    // collection unit's state and municipality.
    const bool enderecos = m_gravacao.reciboComEnderecos();
    const auto lado = [enderecos](const QString& titulo, QLineEdit* bairro, QComboBox* uf, QComboBox* mun) {
        auto* g = new QGroupBox(titulo);
        auto* f = new QFormLayout(g);
        f->addRow(QStringLiteral("Bairro"), bairro);
        f->addRow(QStringLiteral("UF"), uf);
        f->addRow(QStringLiteral("Município"), mun);
        // Only the neighbourhood row is hidden, so a receipt without addresses still shows the
        // collection unit's state and municipality.
        f->setRowVisible(bairro, enderecos);
        return g;
    };

    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_empresa);
    l->addWidget(informante);
    QWidget* daEmpresa = lado(QStringLiteral("Da Empresa"), m_bairroEmp, m_ufEmp, m_munEmp);
    // The company group is hidden entirely when the receipt carries no addresses.
    daEmpresa->setVisible(enderecos);
    l->addWidget(daEmpresa);
    l->addWidget(lado(QStringLiteral("Da Unidade de Coleta"), m_bairroUc, m_ufUc, m_munUc));
    l->addStretch(1);
    return pagina;
}

QWidget* TFrmGravaCnpj::criaSucesso()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("pagina2"));
    auto* ok = rotulo(QStringLiteral(
        "Ok! Você acaba de gerar o pacote com todos os dados necessários para envio ao KORV."));
    ok->setWordWrap(true);
    auto* importante = rotulo(QStringLiteral("IMPORTANTE!"));
    QFont negrito = importante->font();
    negrito.setBold(true);
    importante->setFont(negrito);
    auto* recomenda
        = rotulo(QStringLiteral("Recomendamos efetuar a cópia de segurança para auxiliar no\n"
                                "preenchimento do questionário do próximo ano e para futuras consultas."));
    m_copia = new QPushButton(QStringLiteral("Gerar Cópia de Segurança"));
    m_copia->setObjectName(QStringLiteral("btnCopiaSeguranca"));
    m_copia->setAutoDefault(false);
    auto* copia = new QHBoxLayout;
    copia->addWidget(m_copia);
    copia->addWidget(rotulo(QStringLiteral("(Gerar cópia de segurança)")));
    copia->addStretch(1);
    auto* agencia = rotulo(QStringLiteral("KORV"));
    agencia->setFont(negrito);
    // The button text is the full portal address, built the same way AbrePortal builds it.
    m_portal = new QPushButton(UrlPortal(LeImplantacao(m_pastaPrograma), CaminhoPortal).toString());
    m_portal->setObjectName(QStringLiteral("btnPortal"));
    m_portal->setAutoDefault(false);
    m_portal->setFlat(true);
    auto* link = new QHBoxLayout;
    link->addWidget(rotulo(QStringLiteral("Para envio pela Internet clique no link: ")));
    link->addWidget(m_portal);
    link->addStretch(1);
    m_pacote = rotulo(QString(), QStringLiteral("lblPacote"));
    m_pacote->setWordWrap(true);
    m_pacote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*> { ok, importante, recomenda })
        l->addWidget(w);
    l->addLayout(copia);
    l->addWidget(agencia);
    l->addLayout(link);
    l->addStretch(1);
    l->addWidget(m_pacote);
    return pagina;
}

bool TFrmGravaCnpj::Carrega(const QString& raizAberta)
{
    QList<EmpresaEntrega> empresas;
    try {
        empresas = m_gravacao.empresas();
    } catch (const VexErro&) {
        m_ui.msgErro(textosGravacao::ErroBanco);
        return false;
    }
    if (empresas.isEmpty()) {
        m_ui.msgInformacao(textosGravacao::NenhumCnpj);
        return false;
    }
    // Clearing first keeps a repeated Carrega from duplicating rows.
    m_lista->clear();
    for (const EmpresaEntrega& e : empresas) {
        auto* item = new QTreeWidgetItem(m_lista, { e.empresa, e.sede, e.dvcnpj, e.razao, e.marcaErro });
        // Preselects the row whose root (column 0) equals the questionnaire that was open; an
        // empty raizAberta selects nothing.
        if (!raizAberta.isEmpty() && e.empresa == raizAberta)
            m_lista->setCurrentItem(item);
    }
    // Reached only after a successful load, so inicia never runs when the method returns false.
    m_gravacao.inicia();
    return true;
}

QString TFrmGravaCnpj::raizMarcada() const
{
    const QList<QTreeWidgetItem*> itens = m_lista->selectedItems();
    return itens.isEmpty() ? QString() : itens.first()->text(0);
}

void TFrmGravaCnpj::Proxima()
{
    const QString raiz = raizMarcada();
    // Without a selection the click does nothing and the dialog stays on page 0.
    if (raiz.isEmpty())
        return;
    const QTreeWidgetItem* item = m_lista->selectedItems().first();
    m_paginas->setCurrentIndex(1);
    m_gravar->setEnabled(true);
    // The CNPJ is rebuilt from the root, suffix and check-digit columns before being formatted.
    m_empresa->setText(QStringLiteral("Empresa = ") + FormataCnpj(raiz + item->text(1) + item->text(2)));
    if (!m_gravacao.seleciona(raiz))
        return;
    mostraRecibo(m_gravacao.recibo());
    m_gravar->setVisible(true);
    m_proxima->setEnabled(false);
    m_nresp->setFocus();
}

void TFrmGravaCnpj::mostraRecibo(const ReciboEntrega& r)
{
    m_nresp->setText(r.nresp);
    m_ddd->setText(r.dddresp);
    m_tel->setText(r.telresp);
    m_ramal->setText(r.ramalresp);
    m_email->setText(r.emailresp);
    m_bairroEmp->setText(r.bairroEmp);
    m_bairroUc->setText(r.bairroUc);
    defineUf(m_ufEmp, m_munEmp, r.ufEmp, r.munEmp);
    defineUf(m_ufUc, m_munUc, r.ufUc, r.munUc);
}

void TFrmGravaCnpj::defineUf(QComboBox* uf, QComboBox* municipio, const QString& sigla, const QString& nome)
{
    // The stored state is trimmed and uppercased before the lookup, so " sp" finds "SP"; an
    // unknown state falls back to the blank entry.
    const int i = uf->findText(sigla.trimmed().toUpper());
    {
        // Blocking the signal stops the index change from triggering ufMudou, which is called
        // explicitly below so the list is refilled even when the index does not change.
        const QSignalBlocker bloqueio(uf);
        uf->setCurrentIndex(i < 0 ? 0 : i);
    }
    ufMudou(uf, municipio);
    // MatchFixedString compares without regard to case, so "sao paulo" selects the list's "SAO
    // PAULO".
    int m = municipio->findText(nome, Qt::MatchFixedString);
    if (m < 0 && !nome.isEmpty()) {
        // A stored name the list does not spell that way stays as it is.
        municipio->addItem(nome);
        m = municipio->count() - 1;
    }
    municipio->setCurrentIndex(m < 0 ? 0 : m);
}

void TFrmGravaCnpj::ufMudou(QComboBox* uf, QComboBox* municipio)
{
    municipio->clear();
    const QString sigla = uf->currentText();
    QStringList nomes;
    try {
        nomes = m_gravacao.municipios(sigla);
    } catch (const VexErro& e) {
        // On failure the user sees the error text and the combo still gets its blank entry, with
        // no names after it.
        m_ui.msgErro(e.texto());
    }
    municipio->addItem(QString());
    municipio->addItems(nomes);
    // A blank state leaves the municipality combo disabled with only its empty entry.
    municipio->setEnabled(!sigla.isEmpty());
}

ReciboEntrega TFrmGravaCnpj::Recibo() const
{
    return { m_nresp->text(), m_ddd->text(), m_tel->text(), m_ramal->text(), m_email->text(),
        m_bairroEmp->text(), m_ufEmp->currentText(), m_munEmp->currentText(), m_bairroUc->text(),
        m_ufUc->currentText(), m_munUc->currentText() };
}

QWidget* TFrmGravaCnpj::Campo(CampoRecibo campo) const
{
    switch (campo) {
    case CampoRecibo::NResp:
        return m_nresp;
    case CampoRecibo::DddResp:
        return m_ddd;
    case CampoRecibo::TelResp:
        return m_tel;
    case CampoRecibo::BairroEmp:
        return m_bairroEmp;
    case CampoRecibo::BairroUc:
        return m_bairroUc;
    case CampoRecibo::UfEmp:
        return m_ufEmp;
    case CampoRecibo::MunEmp:
        return m_munEmp;
    case CampoRecibo::UfUc:
        return m_ufUc;
    case CampoRecibo::MunUc:
        return m_munUc;
    case CampoRecibo::Nenhum:
        break;
    }
    // Nenhum, and any field not handled by the switch, yield null, which Gravar treats as nothing
    // to focus.
    return nullptr;
}

void TFrmGravaCnpj::Gravar()
{
    ResultadoGravacao r;
    {
        // The wait cursor is scoped to the grava call, so it is restored before any focus change
        // or page switch.
        CursorEspera espera;
        r = m_gravacao.grava(Recibo());
    }
    // A field reported as empty sends the user back to the receipt page with that control focused,
    // and nothing else changes.
    if (QWidget* campo = Campo(r.campoVazio)) {
        m_paginas->setCurrentIndex(1);
        campo->setFocus();
        return;
    }
    if (!r.gravado)
        return;
    m_paginas->setCurrentIndex(2);
    m_gravar->setEnabled(false);
    m_pacote->setText(r.textoPacote());
    // After a successful recording the only way out is closing, and reject still goes through
    // done, which calls encerra.
    m_cancelar->setText(QStringLiteral("Fechar"));
    if (r.imprimirRecibo)
        emit reciboPedido(raizMarcada());
}

void TFrmGravaCnpj::AbrePortal()
{
    QDesktopServices::openUrl(UrlPortal(LeImplantacao(m_pastaPrograma), CaminhoPortal));
    m_portal->setEnabled(false);
    // Closing right after opening the browser ends the recording session through done.
    reject();
}

bool TFrmGravaCnpj::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && alvo->isWidgetType()) {
            // Enter is consumed on any widget being filtered, so it never reaches a line edit's or
            // combo's own handling.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(alvo, evento);
}

void TFrmGravaCnpj::done(int resultado)
{
    // Guards encerra so it runs once, even when done is reached more than once or before the
    // destructor.
    if (!m_encerrado) {
        m_encerrado = true;
        m_gravacao.encerra();
    }
    QDialog::done(resultado);
}

} // namespace vex
