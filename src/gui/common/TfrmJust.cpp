/*
 * Collects a justification text for one error code, capped at 200 characters. "Fechar", Esc and
 * the close button all end in fecha, which either confirms leaving the text empty or passes it to
 * the grava callback. The callback's result decides whether the dialog closes accepted, closes
 * rejected or stays open.
 */
#include "gui/common/TfrmJust.h"

#include "core/common/base/Interacao.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex
{

namespace
{
constexpr int kMaximoTexto = 200;
}

TfrmJust::TfrmJust(GravaJustificativa grava, IInteracao& ui, int codigo, QWidget* pai)
    : QDialog(pai)
    , m_grava(std::move(grava))
    , m_ui(ui)
    , m_codigo(codigo)
{
    setObjectName(QStringLiteral("frmJust"));
    setWindowTitle(QStringLiteral("Justificativa do Erro: ")
        + QString::number(codigo).rightJustified(3, QLatin1Char('0')));
    setModal(true);
    resize(460, 220);

    m_memo = new QPlainTextEdit;
    m_memo->setObjectName(QStringLiteral("memJust"));
    // At most 200 characters, however they arrive (typed or pasted).
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = m_memo->toPlainText();
        if (t.size() <= kMaximoTexto)
            return;
        // Blocking signals keeps setPlainText from re-entering this handler; the cursor then goes
        // to the end of the cut text.
        QSignalBlocker b(m_memo);
        m_memo->setPlainText(t.left(kMaximoTexto));
        m_memo->moveCursor(QTextCursor::End);
    });
    m_fechar = new QPushButton(QStringLiteral("Fechar"));
    m_fechar->setObjectName(QStringLiteral("btnFechar"));
    m_fechar->setAutoDefault(false);
    connect(m_fechar, &QPushButton::clicked, this, &TfrmJust::fecha);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_fechar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_memo, 1);
    l->addLayout(botoes);
    m_memo->setFocus();
}

void TfrmJust::reject()
{
    // Routing reject through fecha makes Esc and the close button ask or store as "Fechar" does;
    // fecha calls QDialog::reject itself to really close.
    fecha();
}

void TfrmJust::fecha()
{
    const QString texto = m_memo->toPlainText();
    const QString codigo = QString::number(m_codigo).rightJustified(3, QLatin1Char('0'));
    if (texto.trimmed().isEmpty()) {
        if (m_ui.msgConfirmacao(
                QStringLiteral("O Erro: ") + codigo + QStringLiteral(" não foi justificado. Confirma?")))
            QDialog::reject();
        else
            m_memo->setFocus();
        return;
    }
    switch (m_grava(texto)) {
    case ResultadoJustificativa::TextoInvalido:
    case ResultadoJustificativa::Falhou:
        // The box was shown; the dialog stays with the text, to be stored again or changed.
        m_memo->setFocus();
        return;
    case ResultadoJustificativa::Gravada:
        m_gravada = true;
        accept();
        return;
    // Any other result closes as a rejection and leaves Gravada false.
    default:
        QDialog::reject();
        return;
    }
}

} // namespace vex
