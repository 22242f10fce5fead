#include "gui/common/TfrmImportaQuest.h"

#include "core/common/base/Interacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex
{

TfrmImportaQuest::TfrmImportaQuest(QWidget* pai)
    : QDialog(pai)
    , m_memo(new QPlainTextEdit(this))
    , m_fechar(new QPushButton(QStringLiteral("Fechar"), this))
{
    setObjectName(QStringLiteral("frmImportaQuest"));
    setWindowTitle(QStringLiteral("Importação de questionário"));
    m_memo->setObjectName(QStringLiteral("memoLog"));
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_fechar->setObjectName(QStringLiteral("btnFechar"));
    m_fechar->setEnabled(false);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addLayout(botoes);
    resize(760, 480);
}

void TfrmImportaQuest::registra(const QString& texto)
{
    m_memo->appendPlainText(QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QCoreApplication::processEvents();
}

void TfrmImportaQuest::linhaTratada()
{
    m_fechar->setEnabled(true);
}

TfrmImportaQuest* TfrmImportaQuest::Executa(
    IInteracao& ui, QWidget* pai, const Importacao& importa, const std::function<void()>& depois)
{
    // Qt's file dialog matches the pattern without regard to case, so "X.CSV" is listed too.
    const QString arquivo = ui.escolheArquivo(QStringLiteral("Escolha o arquivo que deseja importar"),
        QStringLiteral("CSV|*.csv"), QDir::homePath(), false);
    if (arquivo.isEmpty())
        return nullptr;
    // Modal while it lives: the import lets events through per line, and no
    // other command may start meanwhile. "Fechar" during the import only
    // hides it; the window is freed once the import is over.
    auto* janelaLog = new TfrmImportaQuest(pai);
    janelaLog->setWindowModality(Qt::ApplicationModal);
    janelaLog->show();
    const bool lido = importa(arquivo, *janelaLog);
    if (!lido || !janelaLog->isVisible()) {
        janelaLog->hide();
        janelaLog->deleteLater();
        janelaLog = nullptr;
    } else {
        janelaLog->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (depois)
        depois();
    return janelaLog;
}

} // namespace vex
