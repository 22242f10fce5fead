/*
 * Takes a CNPJ in three digit-only edits (root of 8, order number of 4, check digits of 2) and
 * enables OK from their contents. A complete root is looked up in the register; a registered one
 * locks the other edits and OK, while complete check digits are verified. An event filter on the
 * three edits refuses non-digit keys with a message, turns Enter into field advance, and checks
 * the order number when the check-digit edit is entered. Confirma repeats every check, then
 * creates the company and asks the previous-year question in the order DefinePerguntaImportacao
 * chose, storing the root before accepting.
 */
#include "gui/common/TfrmNovoCNPJ.h"

#include "core/common/base/ICadastroEmpresas.h"
#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/valida/Cnpj.h"
#include "gui/common/AuxiliaresEdicao.h"
#include "gui/common/CampoDigitos.h"
#include "gui/common/FuncaoIndisponivel.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// The CNPJ parts, typed in large centred digits.
QLineEdit* editNumerico(const QString& nome, int tamanho)
{
    QLineEdit* e = campoDigitos(nome, tamanho, 2);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QLabel* separador(const QString& texto)
{
    auto* l = new QLabel(texto);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

bool ehAlgarismo(QChar c)
{
    // Only ASCII 0 to 9 count; QChar::isDigit would also accept digits of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

TfrmNovoCNPJ::TfrmNovoCNPJ(ICadastroEmpresas& cadastro, IPrincipal& principal, IInteracao& ui, QWidget* pai)
    : QDialog(pai)
    , m_cadastro(cadastro)
    , m_principal(principal)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("frmNovoCNPJ"));
    setWindowTitle(QStringLiteral("Cadastrar CNPJ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* rotulo = new QLabel(QStringLiteral("CNPJ da Sede da Empresa"));
    QFont fr = rotulo->font();
    fr.setBold(true);
    rotulo->setFont(fr);

    // Lengths 8, 4 and 2 are the sizes that raizMudou, dvMudou, trataEnter and Confirma test
    // against.
    m_raiz = editNumerico(QStringLiteral("edtRaiz"), 8);
    m_sufixo = editNumerico(QStringLiteral("edtSufixo"), 4);
    m_dv = editNumerico(QStringLiteral("edtDv"), 2);

    m_status = new QLabel(QStringLiteral("Aguardando CNPJ..."));
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_status->setMinimumWidth(230);
    m_status->setContentsMargins(6, 2, 6, 2);

    m_balao
        = new QLabel(QStringLiteral(" ATENÇÃO: \n Enquanto o sufixo da sede \n for inválido,  o  sistema \n"
                                    " não prosseguirá!!!"));
    m_balao->setObjectName(QStringLiteral("lblBalao"));
    m_balao->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_balao->setStyleSheet(QStringLiteral("background: #ffff9e; color: #000000; padding-top: 12px;"));
    m_balao->setAutoFillBackground(true);
    // A yellow speech balloon: the 92-pixel body plus the pointer FormaBalao adds below it.
    m_balao->resize(200, 92);
    FormaBalao(m_balao);
    // The fixed size is read after FormaBalao, so the layout keeps the balloon's shape and cannot
    // stretch it.
    m_balao->setFixedSize(m_balao->size());

    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_cancela = new QPushButton(QStringLiteral("&Cancela"));
    m_cancela->setObjectName(QStringLiteral("btnCancela"));
    // OK stays disabled until a looked-up root is not registered, a full CNPJ verifies, or the
    // order number is edited after a free root.
    m_ok->setEnabled(false);
    // Enter belongs to the edits (field advance), never to a default button.
    m_ok->setAutoDefault(false);
    m_cancela->setAutoDefault(false);

    auto* cnpj = new QHBoxLayout;
    cnpj->setSpacing(4);
    cnpj->addWidget(m_raiz);
    cnpj->addWidget(separador(QStringLiteral("/")));
    cnpj->addWidget(m_sufixo);
    cnpj->addWidget(separador(QStringLiteral("-")));
    cnpj->addWidget(m_dv);
    cnpj->addStretch(1);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(rotulo);
    esquerda->addLayout(cnpj);
    esquerda->addSpacing(8);
    esquerda->addWidget(m_status);
    esquerda->addStretch(1);

    auto* topo = new QHBoxLayout;
    topo->addLayout(esquerda, 1);
    topo->addSpacing(12);
    topo->addWidget(m_balao, 0, Qt::AlignTop);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : { m_ok, m_cancela }) {
        b->setMinimumWidth(90);
        botoes->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addLayout(topo);
    layout->addSpacing(6);
    layout->addLayout(botoes);

    for (QLineEdit* e : { m_raiz, m_sufixo, m_dv })
        e->installEventFilter(this);
    connect(m_raiz, &QLineEdit::textChanged, this, &TfrmNovoCNPJ::raizMudou);
    connect(m_sufixo, &QLineEdit::textChanged, this, [this] {
        // A corrected order number lets OK check the whole CNPJ again.
        if (m_raiz->text().size() == 8 && !m_existe)
            m_ok->setEnabled(true);
    });
    connect(m_dv, &QLineEdit::textChanged, this, &TfrmNovoCNPJ::dvMudou);
    connect(m_ok, &QPushButton::clicked, this, &TfrmNovoCNPJ::Confirma);
    connect(m_cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNovoCNPJ::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Focus goes to the root after the base show, so typing starts in the first field each time
    // the dialog appears.
    m_raiz->setFocus();
}

QString TfrmNovoCNPJ::erroNaoNumerico(const QObject* edit) const
{
    if (edit == m_raiz)
        return QStringLiteral("Raiz deve ser numérica!");
    if (edit == m_sufixo)
        return QStringLiteral("Sufixo deve ser numérico!");
    return QStringLiteral("Dv deve ser numérico!");
}

bool TfrmNovoCNPJ::eventFilter(QObject* alvo, QEvent* evento)
{
    auto* edit = qobject_cast<QLineEdit*>(alvo);
    // Only the three edits have this filter installed; other objects go to the base filter.
    if (!edit)
        return QDialog::eventFilter(alvo, evento);
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            trataEnter(edit);
            // Returning true swallows Enter, so neither a button nor the edit itself receives it.
            return true;
        }
        const QString texto = tecla->text();
        // Keys without text (arrows, function keys) and Backspace reach the edit unchanged.
        if (texto.isEmpty() || tecla->key() == Qt::Key_Backspace)
            return false;
        const QChar c = texto.at(0);
        // Control characters (Tab, Escape, the editing shortcuts) keep their meaning; a
        // paste is cleaned of non-digits by the edit itself (campoDigitos).
        if (ehAlgarismo(c) || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
        // A printable non-digit is swallowed after a message naming its field; "a" in the order
        // number gives "Sufixo deve ser numérico!".
        m_ui.msgErro(erroNaoNumerico(edit));
        return true;
    }
    if (evento->type() == QEvent::FocusIn && edit == m_dv) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Focus that returns when the window is reactivated, such as after a message box closes,
        // or after a popup does not count as entering the field, so entraDv runs only on a real
        // move into it.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            entraDv();
    }
    return QDialog::eventFilter(alvo, evento);
}

void TfrmNovoCNPJ::raizMudou()
{
    if (m_raiz->text().size() == 8) {
        pesquisaRaiz();
        return;
    }
    // A shorter root is no longer the one searched: start over.
    m_existe = false;
    m_sufixo->setEnabled(true);
    m_dv->setEnabled(true);
    m_ok->setEnabled(false);
    m_status->setText(QStringLiteral("Aguardando CNPJ..."));
}

void TfrmNovoCNPJ::pesquisaRaiz()
{
    m_status->setText(QStringLiteral("Pesquisando..."));
    // repaint shows "Pesquisando..." at once, because the lookup blocks the event loop until it
    // returns.
    m_status->repaint();
    bool existe = false;
    try {
        existe = m_cadastro.Cadastrada(m_raiz->text());
    } catch (const VexErro&) {
        m_ui.msgErro(QStringLiteral("Não foi possível abrir a tabela!"));
        return;
    }
    m_existe = existe;
    // A registered root disables the order number, the check digits and OK, so only a new root or
    // Cancela leads anywhere.
    if (existe) {
        m_status->setText(QStringLiteral("Questionário já existe!"));
        m_sufixo->setEnabled(false);
        m_dv->setEnabled(false);
        m_ok->setEnabled(false);
    } else {
        m_status->setText(QStringLiteral("Nada Feito"));
        m_sufixo->setEnabled(true);
        m_dv->setEnabled(true);
        m_ok->setEnabled(true);
        m_sufixo->setFocus();
    }
}

void TfrmNovoCNPJ::dvMudou()
{
    // Nothing happens until both check digits are typed; deleting one leaves OK as it was.
    if (m_dv->text().size() != 2)
        return;
    if (m_raiz->text().size() != 8 || m_sufixo->text().size() != 4) {
        m_ui.msgAviso(QStringLiteral("CNPJ Incompleto!!"));
        return;
    }
    // The check takes the 8, 4 and 2 digits joined into one 14-digit string without separators.
    if (CnpjValidoCadastro(m_raiz->text() + m_sufixo->text() + m_dv->text())) {
        // A valid CNPJ enables OK only for a root that is not already registered.
        m_ok->setEnabled(!m_existe);
        m_status->setText(QStringLiteral("Nada feito!"));
    } else {
        m_ui.msgErro(QStringLiteral("CNPJ inválido"));
        m_status->setText(QStringLiteral("CNPJ inválido"));
        m_ok->setEnabled(false);
    }
}

void TfrmNovoCNPJ::entraDv()
{
    // Only a short or all-zero order number warns and sends focus back; a valid one leaves focus
    // in the check digits.
    const QString sufixo = m_sufixo->text();
    QString aviso;
    if (sufixo.size() < 4)
        aviso = QStringLiteral("É obrigatório o preenchimento dos quatro dígitos para o sufixo da sede.");
    else if (sufixo == QLatin1String("0000"))
        aviso = QStringLiteral("Sufixo da sede inválido!!");
    if (aviso.isEmpty())
        return;
    m_ui.msgAviso(aviso);
    m_sufixo->setFocus();
}

void TfrmNovoCNPJ::trataEnter(QLineEdit* edit)
{
    if (edit == m_raiz) {
        // A registered root leaves the order number disabled, so Enter then stays in the root.
        if (m_raiz->text().size() == 8 && m_sufixo->isEnabled())
            m_sufixo->setFocus(Qt::TabFocusReason);
    } else if (edit == m_sufixo) {
        if (m_sufixo->text().size() != 4)
            return;
        if (m_sufixo->text() == QLatin1String("0000"))
            m_ui.msgAviso(QStringLiteral("Sufixo da sede inválido!"));
        else
            m_dv->setFocus(Qt::TabFocusReason);
    } else if (edit == m_dv) {
        // Enter on complete check digits acts as OK; click does nothing while OK is disabled.
        if (m_dv->text().size() == 2)
            m_ok->click();
    }
}

void TfrmNovoCNPJ::Confirma()
{
    const QString raiz = m_raiz->text();
    const QString sufixo = m_sufixo->text();
    const QString dv = m_dv->text();
    // Confirma is public and can run without the typing checks, so it repeats them all here.
    if (raiz.size() != 8 || sufixo.size() != 4 || dv.size() != 2) {
        m_ui.msgAviso(QStringLiteral("CNPJ Incompleto!!"));
        return;
    }
    if (sufixo == QLatin1String("0000")) {
        m_ui.msgAviso(QStringLiteral("Sufixo da sede inválido!!!"));
        return;
    }
    if (!CnpjValidoCadastro(raiz + sufixo + dv)) {
        m_ui.msgAviso(QStringLiteral("CNPJ Inválido!!"));
        return;
    }

    const int anoAnterior = m_principal.AnoPesq().toInt() - 1;
    if (m_pergunta == PerguntaImportacao::DepoisDeCriar) {
        // In this order the company is created first; a creation error keeps the dialog open
        // without asking the question.
        const QString erro = m_cadastro.Cria(raiz, sufixo, dv);
        if (!erro.isEmpty()) {
            m_ui.msgErro(erro);
            return;
        }
        // Without the import "Sim" carries on as "Não": the questionnaire exists already.
        if (m_ui.msgConfirmacao(QStringLiteral("Deseja importar dados do ano de %1?").arg(anoAnterior))
            && m_importacao)
            m_importacao(raiz);
    } else {
        const bool recuperar = m_ui.msgConfirmacao(
            QStringLiteral("Caso tenha arquivado o questionário do ano de %1 poderá recuperar as informações "
                           "cadastrais. Deseja recuperar?")
                .arg(anoAnterior));
        if (recuperar && !m_importacao)
            AvisaFuncaoIndisponivel(m_ui, QStringLiteral("Importar dados do ano anterior"));
        // The import runs only after "Sim" and only when one is set; a true result means the
        // company was restored.
        const bool restaurada = recuperar && m_importacao && m_importacao(raiz);

        // Creation runs when the import was declined, unavailable or returned false; a restored
        // company is not created again.
        if (!restaurada) {
            const QString erro = m_cadastro.Cria(raiz, sufixo, dv);
            if (!erro.isEmpty()) {
                m_ui.msgErro(erro);
                return;
            }
        }
    }
    // The caller opens the questionnaire of this root.
    m_raizCriada = raiz;
    // The root is stored before accept, so the caller finds RaizCriada filled when the dialog
    // returns.
    accept();
}

} // namespace vex
