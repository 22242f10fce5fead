/*
 * Builds the transmission dialog and moves it through three states. Ticking the declaration
 * unlocks "...". Choosing a .pck file fills the read-only path and unlocks "Transmitir". Unticking
 * the declaration clears both paths again. Each show also clears the paths and disables both
 * buttons. Transmite hands the stored paths to iniciaTransmissor and shows any error text it
 * returns.
 */
#include "gui/common/TfrmEnviarQuestionario.h"

#include "core/common/base/Interacao.h"
#include "core/common/entrega/Transmissor.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vex
{

TfrmEnviarQuestionario::TfrmEnviarQuestionario(IInteracao& ui, const QString& pastaProgramas, QWidget* pai)
    : QDialog(pai)
    , m_ui(ui)
    , m_pastaProgramas(pastaProgramas)
{
    setObjectName(QStringLiteral("frmEnviarQuestionario"));
    setWindowTitle(QStringLiteral("Transmitir Questionário via Internet"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_declaracao = new QLabel(textosTransmissao::Declaracao);
    m_declaracao->setObjectName(QStringLiteral("lblCiente"));
    m_declaracao->setWordWrap(true);
    QFont negrito = m_declaracao->font();
    negrito.setBold(true);
    m_declaracao->setFont(negrito);
    m_ciente = new QCheckBox;
    m_ciente->setObjectName(QStringLiteral("cbCiente"));
    auto* rotulo = new QLabel(QStringLiteral("Selecione o questionário a ser enviado:"));
    rotulo->setObjectName(QStringLiteral("Label1"));
    m_pacote = new QLineEdit;
    m_pacote->setObjectName(QStringLiteral("edtPacote"));
    m_pacote->setReadOnly(true);
    // Click-only focus keeps Tab from stopping on the read-only path field.
    m_pacote->setFocusPolicy(Qt::ClickFocus);
    m_selecionar = new QPushButton(QStringLiteral("..."));
    m_selecionar->setObjectName(QStringLiteral("btnSelecionar"));
    m_selecionar->setToolTip(QStringLiteral("Selecionar questionário"));
    m_enviar = new QPushButton(QStringLiteral("Transmitir"));
    m_enviar->setObjectName(QStringLiteral("btnEnviar"));
    m_enviar->setToolTip(QStringLiteral("Transmitir Questionário"));

    auto* l = new QGridLayout(this);
    l->setContentsMargins(12, 12, 12, 12);
    l->addWidget(m_ciente, 0, 0, Qt::AlignTop);
    // The declaration spans columns 1 and 2 beside the checkbox; column 1 stretches, so the path
    // edit widens with the window.
    l->addWidget(m_declaracao, 0, 1, 1, 2);
    l->addWidget(rotulo, 1, 0, 1, 3);
    l->addWidget(m_pacote, 2, 0, 1, 2);
    l->addWidget(m_selecionar, 2, 2);
    l->addWidget(m_enviar, 3, 2);
    l->setColumnStretch(1, 1);
    setMinimumWidth(460);

    connect(m_ciente, &QCheckBox::toggled, this, &TfrmEnviarQuestionario::cienteMudou);
    connect(m_selecionar, &QPushButton::clicked, this, &TfrmEnviarQuestionario::Seleciona);
    connect(m_enviar, &QPushButton::clicked, this, &TfrmEnviarQuestionario::Transmite);
    // limpa runs after the connections, so both buttons start disabled while the checkbox is
    // unticked.
    limpa();
}

void TfrmEnviarQuestionario::limpa()
{
    m_pacote->clear();
    m_caminhoTransmissor.clear();
    m_caminhoPacote.clear();
    m_enviar->setEnabled(false);
    // "..." follows the checkbox, so a ticked declaration can still choose another package.
    m_selecionar->setEnabled(m_ciente->isChecked());
}

void TfrmEnviarQuestionario::showEvent(QShowEvent* e)
{
    m_selecionar->setEnabled(false);
    m_enviar->setEnabled(false);
    m_pacote->clear();
    m_caminhoTransmissor.clear();
    m_caminhoPacote.clear();
    // Packages are proposed in the data folder.
    m_pastaInicial = QDir(m_pastaProgramas).filePath(QStringLiteral("db"));
    QDialog::showEvent(e);
}

void TfrmEnviarQuestionario::cienteMudou(bool marcado)
{
    m_selecionar->setEnabled(marcado);
    if (!marcado)
        limpa();
}

void TfrmEnviarQuestionario::Seleciona()
{
    if (!m_ciente->isChecked())
        return;
    const QString arquivo = m_ui.escolheArquivo(QStringLiteral("Transmitir questionário via internet"),
        QStringLiteral("PCK|*.pck"),
        m_pastaInicial.isEmpty() ? QDir(m_pastaProgramas).filePath(QStringLiteral("db")) : m_pastaInicial);
    if (arquivo.isEmpty())
        return;
    // The transmitter path is resolved from the programs folder only once a file is chosen;
    // Transmite needs both paths to be non-blank.
    m_caminhoTransmissor = caminhoTransmissor(m_pastaProgramas);
    // Native separators make the shown path and the transmitter's argument use the platform's
    // separator.
    m_caminhoPacote = QDir::toNativeSeparators(arquivo);
    m_pacote->setText(m_caminhoPacote);
    m_enviar->setEnabled(true);
}

void TfrmEnviarQuestionario::Transmite()
{
    // Both paths are empty until a file is chosen, and again after limpa or a show, so
    // "Transmitir" then does nothing.
    if (m_caminhoTransmissor.trimmed().isEmpty() || m_caminhoPacote.trimmed().isEmpty())
        return;
    const QString erro = iniciaTransmissor(m_caminhoTransmissor, { m_caminhoPacote });
    if (!erro.isEmpty())
        m_ui.msgErro(erro);
}

} // namespace vex
