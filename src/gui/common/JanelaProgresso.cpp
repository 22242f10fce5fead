/*
 * Builds a modal, always-on-top progress dialog that a long operation drives step by step from the
 * GUI thread. The caller calls Avanca for each step and stops once it returns false. m_continua is
 * the one flag shared by the button, Escape (reject) and Avanca, and in this code it only ever
 * goes from true to false. Every close event is refused, so the window stays up until its owner
 * hides or deletes it.
 */
#include "gui/common/JanelaProgresso.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex
{

JanelaProgresso::JanelaProgresso(const QString& legenda, int maximo, bool podeCancelar, QWidget* pai)
    : QDialog(pai, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("processando . . ."));
    setModal(true);
    setMinimumWidth(380);

    m_legenda = new QLabel(legenda.isEmpty() ? QStringLiteral("Processamento em andamento") : legenda, this);
    QFont negrito = m_legenda->font();
    negrito.setBold(true);
    m_legenda->setFont(negrito);

    m_barra = new QProgressBar(this);
    // qMax keeps the range at least 0..1, so a maximum of 0 or less never leaves a 0..0 range,
    // which QProgressBar shows as a busy indicator.
    m_barra->setRange(0, qMax(1, maximo));
    m_barra->setValue(0);
    m_barra->setTextVisible(false);
    m_barra->setStyleSheet(
        QStringLiteral("QProgressBar { background: silver; border: 1px solid gray; height: 16px; }"
                       "QProgressBar::chunk { background: navy; }"));

    m_detalhe = new QLabel(this);
    m_detalhe->setMinimumHeight(m_detalhe->fontMetrics().height());

    m_cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    m_cancelar->setVisible(podeCancelar);
    connect(m_cancelar, &QPushButton::clicked, this, [this] { m_continua = false; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_legenda);
    layout->addWidget(m_barra);
    layout->addWidget(m_detalhe);
    layout->addWidget(m_cancelar, 0, Qt::AlignHCenter);
}

bool JanelaProgresso::Avanca(int posicao, const QString& detalhe)
{
    // A position past the maximum widens the bar rather than being clamped: with maximum 10,
    // Avanca(12, ...) sets the maximum to 12 and fills the bar.
    if (posicao > m_barra->maximum())
        m_barra->setMaximum(posicao);
    m_barra->setValue(posicao);
    m_detalhe->setText(detalhe);
    // Without this, the bar and labels would not repaint, and a click on "Cancelar" would not be
    // seen until the operation ended.
    QCoreApplication::processEvents();
    return m_continua;
}

void JanelaProgresso::closeEvent(QCloseEvent* e)
{
    // Only the operation closes the window; the title bar offers no close.
    e->ignore();
}

void JanelaProgresso::reject()
{
    // Escape cancels only when cancelling is offered.
    if (m_cancelar->isVisible())
        m_continua = false;
}

} // namespace vex
