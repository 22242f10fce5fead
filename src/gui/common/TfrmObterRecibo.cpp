/*
 * A dialog that reads a CNPJ through a masked line edit and, when its button is clicked, checks
 * the value and starts the transmitter program with receipt arguments. The arguments are built
 * from the code, kind and year stored by DefineDados, so that call must come before the click. If
 * it does not, empty strings are passed. Errors from the check or from starting the transmitter go
 * to the IInteracao's msgErro. The dialog stays open either way.
 */
#include "gui/common/TfrmObterRecibo.h"

#include "core/common/base/Interacao.h"
#include "core/common/entrega/Transmissor.h"
#include "core/common/text/LFormata.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vex
{

TfrmObterRecibo::TfrmObterRecibo(IInteracao& ui, const QString& pastaProgramas, QWidget* pai)
    : QDialog(pai)
    , m_ui(ui)
    , m_pastaProgramas(pastaProgramas)
{
    setObjectName(QStringLiteral("frmObterRecibo"));
    setWindowTitle(QStringLiteral("Obter Recibo de Entrega"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* rotulo = new QLabel(QStringLiteral("Informe o CNPJ para obter o Recibo de Entrega:"));
    rotulo->setObjectName(QStringLiteral("Label1"));
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);
    m_cnpj = new QLineEdit;
    m_cnpj->setObjectName(QStringLiteral("edtCnpj"));
    // Fourteen required digits with literal punctuation and "_" as the blank character. Counting
    // 2+1+3+1+3+1+4+1+2 gives 18, the maximum length set below.
    m_cnpj->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
    m_cnpj->setMaxLength(18);
    m_botao = new QPushButton(QStringLiteral("Obter Recibo"));
    m_botao->setObjectName(QStringLiteral("btnObterRecibo"));
    m_botao->setFont(negrito);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(12, 12, 12, 12);
    l->addWidget(rotulo);
    l->addWidget(m_cnpj);
    l->addWidget(m_botao, 0, Qt::AlignRight);
    connect(m_botao, &QPushButton::clicked, this, &TfrmObterRecibo::ObtemRecibo);
}

void TfrmObterRecibo::DefineDados(const QString& codigoPesquisa, const QString& tipo, const QString& ano)
{
    m_codigo = codigoPesquisa;
    m_tipo = tipo;
    m_ano = ano;
}

void TfrmObterRecibo::showEvent(QShowEvent* e)
{
    // Centred on the desktop, as the system shows it.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TfrmObterRecibo::ObtemRecibo()
{
    // A masked QLineEdit returns its literal separators in text(), so the value passes through
    // SoDigitos before it is checked.
    const QString cnpj = SoDigitos(m_cnpj->text()).trimmed();
    // An empty string from the check means the CNPJ passed.
    if (const QString erro = confereCnpjRecibo(cnpj); !erro.isEmpty()) {
        m_ui.msgErro(erro);
        // On failure the field gets the focus back and keeps what was typed, so the user can
        // correct it.
        m_cnpj->setFocus();
        return;
    }
    // iniciaTransmissor also reports failure as a non-empty message and success as an empty one.
    const QString erro = iniciaTransmissor(
        caminhoTransmissor(m_pastaProgramas), argumentosRecibo(m_ano, cnpj, m_codigo, m_tipo));
    if (!erro.isEmpty())
        m_ui.msgErro(erro);
}

} // namespace vex
