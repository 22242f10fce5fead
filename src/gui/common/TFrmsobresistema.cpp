/*
 * Shows the about box: system name and version, the agency's name and its clickable web address,
 * and three memory figures. The constructor builds everything once, reading memory through
 * LeMemoria and formatting it through TextosMemoria.
 */
#include "gui/common/TFrmsobresistema.h"

#include "core/common/text/Formata.h"
#include "gui/common/TCursorStack.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace vex
{

// Parses lines of the form "Key: value kB". simplified collapses the spaces, so "MemTotal:
// 8000000 kB" splits into key, number and unit. Lines with fewer than two parts, such as a
// trailing blank line, are skipped.
Memoria LeMemoria()
{
    Memoria m;
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return m;
    double total = 0, disponivel = 0;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const QList<QByteArray> partes = linha.simplified().split(' ');
        if (partes.size() < 2)
            continue;
        const double kb = partes.at(1).toDouble();
        if (partes.at(0) == "MemTotal:")
            total = kb;
        else if (partes.at(0) == "MemAvailable:")
            disponivel = kb;
        else if (partes.at(0) == "SwapTotal:")
            m.swapTotalKb = kb;
        else if (partes.at(0) == "SwapFree:")
            m.swapLivreKb = kb;
    }
    // Virtual memory is physical plus swap. For example, MemTotal 8000000 and SwapTotal 2000000
    // give a virtual total of 10000000, and MemAvailable 3000000 plus SwapFree 500000 give 3500000
    // free.
    m.fisicaKb = total;
    m.virtualTotalKb = total + m.swapTotalKb;
    m.virtualLivreKb = disponivel + m.swapLivreKb;
    return m;
}

QStringList TextosMemoria(const Memoria& m)
{
    // A zero total gives 0 instead of dividing by zero; 500000 swap free of 2000000 gives 25.
    auto percentual = [](double livre, double total) { return total > 0 ? livre * 100.0 / total : 0.0; };
    return { Format(QStringLiteral("%.0n KB"), { m.fisicaKb }),
        Format(QStringLiteral("%.0n %%"), { percentual(m.swapLivreKb, m.swapTotalKb) }),
        Format(QStringLiteral("%.0n %%"), { percentual(m.virtualLivreKb, m.virtualTotalKb) }) };
}

TFrmsobresistema::TFrmsobresistema(const QString& nome, const QString& sigla, const QString& versao,
    const QString& data, const QString& site, QWidget* pai)
    : QDialog(
        pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Keeps the wait cursor up while the window is built and memory is read.
    CursorEspera espera;
    setWindowTitle(QStringLiteral("Sobre o Sistema ..."));
    setModal(true);

    m_sistema = new QLabel(Format(QStringLiteral("%s - %s"), { nome, sigla }), this);
    QFont titulo = m_sistema->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.4);
    m_sistema->setFont(titulo);
    m_versao = new QLabel(Format(QStringLiteral("Ver %s - %s"), { versao, data }), this);
    auto* orgao = new QLabel(QStringLiteral("Korvanum"), this);
    auto* endereco = new QLabel(this);
    endereco->setObjectName(QStringLiteral("lblSite"));
    // The address is HTML-escaped for both the href and the visible text, while the click handler
    // opens the unescaped site captured by value.
    endereco->setText(QStringLiteral("<a href=\"%1\" style=\"color:blue\">%1</a>").arg(site.toHtmlEscaped()));
    endereco->setCursor(Qt::PointingHandCursor);
    endereco->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(endereco, &QLabel::linkActivated, this,
        [site](const QString&) { QDesktopServices::openUrl(QUrl(site)); });

    auto* linha = new QFrame(this);
    linha->setFrameShape(QFrame::HLine);
    linha->setFrameShadow(QFrame::Sunken);

    const QStringList memoria = TextosMemoria(LeMemoria());
    auto* grade = new QFormLayout;
    const char* rotulos[3] = { "Memória Física", "Swap Disponível", "Memória Disponível" };
    for (int i = 0; i < 3; ++i) {
        m_memoria[i] = new QLabel(memoria.at(i), this);
        m_memoria[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->addRow(QString::fromUtf8(rotulos[i]), m_memoria[i]);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sistema, 0, Qt::AlignHCenter);
    layout->addWidget(m_versao, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(orgao, 0, Qt::AlignHCenter);
    layout->addWidget(endereco, 0, Qt::AlignHCenter);
    layout->addWidget(linha);
    layout->addLayout(grade);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // A fixed-size constraint lets the layout set the dialog's size and prevents resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (QScreen* tela = QGuiApplication::primaryScreen()) {
        // The size must be final before centring, because rect() gives the offset; with no primary
        // screen the dialog keeps its default position.
        adjustSize();
        move(tela->availableGeometry().center() - rect().center());
    }
}

} // namespace vex
