/*
 * The main-window base that both programs share. It holds run-wide values behind IPrincipal,
 * builds two status panels and routes status tips to the first one. It also opens help documents,
 * portal pages, a desktop calculator and the about box. Failures are reported through the
 * interaction channel m_ui, and the program and database folders are fixed at construction.
 */
#include "gui/common/JanelaPrincipal.h"

#include "core/common/base/Arquivos.h"
#include "core/common/base/Implantacao.h"
#include "core/common/text/Formata.h"
#include "core/common/text/SysId.h"
#include "gui/common/TFrmsobresistema.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPageSetupDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QUrl>

namespace vex
{

QString LocalizaCalculadora()
{
    // Tried in this order; the first one found on PATH wins.
    static const char* const programas[]
        = { "gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc" };
    for (const char* nome : programas) {
        const QString caminho = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!caminho.isEmpty())
            return caminho;
    }
    return {};
}

JanelaPrincipal::JanelaPrincipal(IInteracao& ui, const QString& pastaPrograma, QWidget* pai)
    : TFormFrame(pai)
    , m_ui(ui)
    , m_pastaPrograma(pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma)
    , m_pastaBanco(QDir(m_pastaPrograma).filePath(QStringLiteral("db")))
{
}

void JanelaPrincipal::DefineTituloJanela(const QString& titulo)
{
    if (titulo == m_titulo)
        return;
    m_titulo = titulo;
    setWindowTitle(titulo);
}

void JanelaPrincipal::criaStatus(const QString& versao, const QString& data)
{
    QStatusBar* status = statusBar();
    QFont negrito = status->font();
    negrito.setBold(true);
    status->setFont(negrito);
    m_painel0 = new QLabel(QStringLiteral("Pronto..."), status);
    m_painel0->setObjectName(QStringLiteral("pnlDica"));
    m_painel0->setFixedWidth(600);
    m_painel0->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_painel1 = new QLabel(Format(QStringLiteral("Versão %s - %s"), { versao, data }), status);
    m_painel1->setObjectName(QStringLiteral("pnlVersao"));
    m_painel1->setFixedWidth(200);
    m_painel1->setAlignment(Qt::AlignCenter);
    m_painel1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    status->addWidget(m_painel0);
    status->addWidget(m_painel1);
}

bool JanelaPrincipal::AbreDocumento(const QString& nome)
{
    // A file not found and a file the desktop fails to open get different message codes (2 and
    // 31), each followed by a line break and the name.
    const QString caminho = localizaSemCaixa(m_pastaPrograma, nome);
    if (caminho.isEmpty()) {
        m_ui.msgErro(MensagemErroAbrirDocumento(2) + QStringLiteral(":\r") + nome);
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho))) {
        m_ui.msgErro(MensagemErroAbrirDocumento(31) + QStringLiteral(":\r") + nome);
        return false;
    }
    return true;
}

void JanelaPrincipal::configuraImpressora()
{
    // The dialog edits m_impressora itself, so the chosen page set-up stays for later prints.
    QPageSetupDialog dialogo(&m_impressora, this);
    dialogo.exec();
}

void JanelaPrincipal::abreCalculadora()
{
    const QString calculadora = LocalizaCalculadora();
    // A missing calculator and a failed start both get the same plain box, titled with the
    // application name.
    if (calculadora.isEmpty() || !QProcess::startDetached(calculadora, {})) {
        m_ui.mensagem(QCoreApplication::applicationName(),
            QStringLiteral("Não foi encontrada a calculadora do sistema."), Icone::Nenhum, BotaoOk);
    }
}

void JanelaPrincipal::abrePortal(const QString& caminho)
{
    const QUrl url = UrlPortal(LeImplantacao(m_pastaPrograma), caminho);
    if (!QDesktopServices::openUrl(url))
        m_ui.msgErro(MensagemErroAbrirDocumento(31) + QStringLiteral(":\r") + url.toString());
}

void JanelaPrincipal::mostraSobre(
    const QString& nome, const QString& sigla, const QString& versao, const QString& data)
{
    TFrmsobresistema sobre(nome, sigla, versao, data, LeImplantacao(m_pastaPrograma).sitePortal, this);
    sobre.exec();
}

bool JanelaPrincipal::event(QEvent* e)
{
    // Consuming the hovered action's status tip here keeps QMainWindow from showing it as a
    // temporary status-bar message; an empty tip restores "Pronto...". Before criaStatus,
    // m_painel0 is null and the event goes to the base class.
    if (e->type() == QEvent::StatusTip && m_painel0) {
        const QString dica = static_cast<QStatusTipEvent*>(e)->tip();
        m_painel0->setText(dica.isEmpty() ? QStringLiteral("Pronto...") : dica);
        return true;
    }
    return TFormFrame::event(e);
}

} // namespace vex
