/*
 * Builds the error bar: a label with the code, two navigation buttons and two action buttons whose
 * clicks are re-emitted as the bar's own signals. The icon number given at construction decides
 * which action button starts enabled. DefineCampo then sets the navigation buttons for the field
 * on show, and DesabilitaConfirma turns the confirm button off.
 */
#include "gui/common/BarraErro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vex
{

namespace
{

// The button is created without a parent and becomes a child of the bar when the layout adds it.
// Highlighted buttons get bold, underlined text that is red only while enabled.
QPushButton* botao(const QString& texto, const char* nome, bool destaque)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setFocusPolicy(Qt::NoFocus); // the focus stays on the field of the error
    if (destaque) {
        QFont f = b->font();
        f.setBold(true);
        f.setUnderline(true);
        b->setFont(f);
        b->setStyleSheet(QStringLiteral("QPushButton:enabled { color: #c00000; }"));
    }
    return b;
}

} // namespace

BarraErro::BarraErro(const QString& codigo, int icone, QWidget* pai)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("pnlBarraErro"));
    setFixedHeight(30);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xd6));
    setPalette(p);

    // There is no space after the colon: code 123 reads "Erro:123".
    m_rotulo = new QLabel(QStringLiteral("Erro:") + codigo);
    m_rotulo->setObjectName(QStringLiteral("lblErro"));
    QFont f = m_rotulo->font();
    f.setBold(true);
    m_rotulo->setFont(f);
    m_rotulo->setStyleSheet(QStringLiteral("color: #c00000;"));

    m_anterior = botao(QStringLiteral("<<< Anterior"), "btnAnterior", false);
    m_anterior->setToolTip(QStringLiteral("Campo anterior referente ao erro selecionado"));
    m_proximo = botao(QStringLiteral("Próximo >>>"), "btnProximo", false);
    m_proximo->setToolTip(QStringLiteral("Próximo campo referente ao erro selecionado"));
    m_justifique = botao(QStringLiteral("Justifique"), "btnJustifique", true);
    m_confirma = botao(QStringLiteral("Confirma?"), "btnConfirma", true);
    // Icon 18 enables only Justifique, icon 21 only Confirma, and any other icon leaves both off.
    m_justifique->setEnabled(icone == 18);
    m_confirma->setEnabled(icone == 21);

    connect(m_anterior, &QPushButton::clicked, this, &BarraErro::anteriorPedido);
    connect(m_proximo, &QPushButton::clicked, this, &BarraErro::proximoPedido);
    connect(m_justifique, &QPushButton::clicked, this, &BarraErro::justifiquePedido);
    connect(m_confirma, &QPushButton::clicked, this, &BarraErro::confirmaPedido);

    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(8, 2, 8, 2);
    l->addWidget(m_rotulo);
    l->addSpacing(16);
    l->addWidget(m_anterior);
    l->addWidget(m_proximo);
    l->addSpacing(16);
    l->addWidget(m_justifique);
    l->addWidget(m_confirma);
    l->addStretch(1);
    // Starts as field 0 of 1, so both navigation buttons begin disabled.
    DefineCampo(0, 1);
}

void BarraErro::DefineCampo(int campo, int total)
{
    // Example: with total 3, field 0 enables only Próximo, field 1 enables both and field 2 only
    // Anterior; a total of 0 or 1 disables both.
    m_anterior->setEnabled(total > 1 && campo > 0);
    m_proximo->setEnabled(total > 1 && campo < total - 1);
}

void BarraErro::DesabilitaConfirma()
{
    m_confirma->setEnabled(false);
}

} // namespace vex
