/*
 * Implements the local-unit inclusion dialog: the root is shown read-only, with digit fields for
 * the four-character order number and the two check digits. Filling a field moves the focus to the
 * next one. Leaving the check-digit field, or pressing OK, checks the CNPJ formed by root, order
 * number and check digits. IncluiUL shows the dialog modally and hands back what was typed.
 */
#include "gui/company/TfrmIncUL.h"

#include "core/common/base/Interacao.h"
#include "core/common/valida/Cnpj.h"
#include "gui/common/CampoDigitos.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex
{

TfrmIncUL::TfrmIncUL(const QString& raiz, IInteracao& ui, QWidget* pai)
    : QDialog(pai)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("frmIncUL"));
    setWindowTitle(QStringLiteral("Inclusão de Unidade Local"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* texto = new QLabel(QStringLiteral("Para inclusão de Unidade Local é necessário informar o Sufixo e "
                                            "o DV da Unidade Local a ser incluída"));
    texto->setWordWrap(true);
    texto->setMinimumWidth(320);

    // The root cannot be edited or focused and is painted with the window background, so tabbing
    // goes straight between the order number and the check digits.
    m_raiz = campoDigitos(QStringLiteral("edtRaiz"), 8);
    m_raiz->setText(raiz);
    m_raiz->setReadOnly(true);
    m_raiz->setFocusPolicy(Qt::NoFocus);
    m_raiz->setStyleSheet(QStringLiteral("background: palette(window);"));
    m_sufixo = campoDigitos(QStringLiteral("edtSufixo"), 4);
    m_dv = campoDigitos(QStringLiteral("edtDv"), 2);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Raiz"), m_raiz);
    campos->addRow(QStringLiteral("Sufixo"), m_sufixo);
    campos->addRow(QStringLiteral("DV"), m_dv);

    m_ok = new QPushButton(QStringLiteral("OK"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_cancelar = new QPushButton(QStringLiteral("Cancelar"));
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_ok->setDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(texto);
    layout->addSpacing(6);
    layout->addLayout(campos);
    layout->addSpacing(6);
    layout->addLayout(botoes);

    // When the fourth character is typed, the focus moves to the check digits.
    connect(m_sufixo, &QLineEdit::textChanged, this, [this] {
        if (m_sufixo->text().size() == 4)
            m_dv->setFocus(Qt::TabFocusReason);
    });
    // Moving from the second check digit to OK makes the check-digit field lose focus, so the CNPJ
    // is checked before OK is pressed.
    connect(m_dv, &QLineEdit::textChanged, this, [this] {
        if (m_dv->text().size() == 2)
            m_ok->setFocus(Qt::TabFocusReason);
    });
    m_dv->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &TfrmIncUL::Confirma);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_sufixo->setFocus();
}

int TfrmIncUL::IncluiUL(const QString& raiz, IInteracao& ui, QString& sufixo, QString& dv, QWidget* pai)
{
    TfrmIncUL dialogo(raiz, ui, pai);
    const int resultado = dialogo.exec();
    // sufixo and dv are written whatever the result, so callers must test the returned code.
    sufixo = dialogo.Sufixo();
    dv = dialogo.Dv();
    return resultado;
}

QString TfrmIncUL::Sufixo() const
{
    return m_sufixo->text();
}

QString TfrmIncUL::Dv() const
{
    return m_dv->text();
}

bool TfrmIncUL::valida()
{
    // The root, order number and check digits are joined into one string, for example 8 + 4 + 2 =
    // 14 digits, and passed to CnpjValidoCadastro.
    if (CnpjValidoCadastro(m_raiz->text() + m_sufixo->text() + m_dv->text()))
        return true;
    m_ui.msgErro(QStringLiteral("CNPJ inválido"));
    m_sufixo->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TfrmIncUL::eventFilter(QObject* alvo, QEvent* evento)
{
    // Leaving the check digits checks the CNPJ, except toward Cancel or away from the dialog.
    if (alvo == m_dv && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        const bool paraCancelar = m_cancelar->underMouse() || m_cancelar->hasFocus();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && !paraCancelar
            && !m_dv->text().isEmpty())
            valida();
    }
    // The event is passed on, so the field still handles its own loss of focus.
    return QDialog::eventFilter(alvo, evento);
}

void TfrmIncUL::Confirma()
{
    // The dialog closes with Accepted only when the CNPJ is valid. Otherwise valida has already
    // shown the message and moved the focus.
    if (valida())
        accept();
}

} // namespace vex
