/*
 * Implements the interaction interface with Qt widgets. Message boxes turn the interface's icon
 * and button flags into QMessageBox buttons relabelled in Portuguese, then map the clicked button
 * back. File choosers translate the system's filter syntax first. Progress calls nest through a
 * depth counter, so only the outermost start and end open and close the single progress window.
 */
#include "gui/common/InteracaoQt.h"

#include "gui/common/JanelaProgresso.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vex
{

QString TraduzFiltro(const QString& filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList saida;
    // Parts alternate between a name and a pattern list, hence the step of 2; "Texto|*.txt;*.*"
    // becomes "Texto (*.txt *)", and a name with no patterns gets "*".
    for (int i = 0; i < partes.size(); i += 2) {
        const QString nome = partes.at(i).trimmed();
        QStringList padroes;
        if (i + 1 < partes.size()) {
            for (QString p : partes.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                p = p.trimmed();
                padroes << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
            }
        }
        // A pair with neither a name nor a pattern, as from a trailing "|", is dropped; a nameless
        // pair is labelled with its patterns.
        if (nome.isEmpty() && padroes.isEmpty())
            continue;
        if (padroes.isEmpty())
            padroes << QStringLiteral("*");
        saida << QStringLiteral("%1 (%2)").arg(
            nome.isEmpty() ? padroes.join(QLatin1Char(' ')) : nome, padroes.join(QLatin1Char(' ')));
    }
    return saida.join(QStringLiteral(";;"));
}

QString QuebrasDeLinha(const QString& texto)
{
    QString t = texto;
    // CRLF is replaced first; otherwise each "\r\n" would become two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

InteracaoQt::InteracaoQt(QWidget* janela)
    : m_janela(janela)
{
}

InteracaoQt::~InteracaoQt()
{
    // The QPointer is null once the window is gone, so this only deletes a window that a
    // progressoInicia left open.
    delete m_progresso.data();
}

namespace
{

QMessageBox::Icon iconeQt(Icone icone)
{
    switch (icone) {
    case Icone::Aviso:
        return QMessageBox::Warning;
    case Icone::Informacao:
        return QMessageBox::Information;
    case Icone::Pergunta:
        return QMessageBox::Question;
    case Icone::Erro:
        return QMessageBox::Critical;
    case Icone::Nenhum:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Botao InteracaoQt::mensagem(const QString& titulo, const QString& texto, Icone icone, Botoes botoes)
{
    QMessageBox caixa(iconeQt(icone), titulo, QuebrasDeLinha(texto), QMessageBox::NoButton,
        m_janela ? m_janela->window() : QApplication::activeWindow());
    caixa.setTextFormat(Qt::PlainText);
    caixa.setWindowModality(Qt::ApplicationModal);
    // A request with no buttons still gets OK, so the box can be answered.
    if (botoes == BotaoNenhum)
        botoes = BotaoOk;

    struct Opcao {
        Botao botao;
        QMessageBox::StandardButton qt;
        const char* texto;
    };
    static const Opcao opcoes[] = {
        { BotaoSim, QMessageBox::Yes, "Sim" },
        { BotaoNao, QMessageBox::No, "Não" },
        { BotaoOk, QMessageBox::Ok, "OK" },
        { BotaoCancelar, QMessageBox::Cancel, "Cancelar" },
    };
    for (const Opcao& o : opcoes) {
        if (botoes & o.botao)
            caixa.addButton(o.qt)->setText(QString::fromUtf8(o.texto));
    }
    // Closing the box without choosing counts as the "negative" answer.
    Botao fuga = (botoes & BotaoCancelar) ? BotaoCancelar : (botoes & BotaoNao) ? BotaoNao : BotaoOk;
    caixa.setEscapeButton(caixa.button(fuga == BotaoCancelar ? QMessageBox::Cancel
            : fuga == BotaoNao                               ? QMessageBox::No
                                                             : QMessageBox::Ok));
    caixa.setDefaultButton((botoes & BotaoSim) ? QMessageBox::Yes : QMessageBox::Ok);
    caixa.exec();

    QAbstractButton* clicado = caixa.clickedButton();
    for (const Opcao& o : opcoes) {
        if (clicado && clicado == caixa.button(o.qt))
            return o.botao;
    }
    return fuga;
}

QString InteracaoQt::escolheArquivo(
    const QString& titulo, const QString& filtro, const QString& pastaInicial, bool salvar)
{
    const QString f = TraduzFiltro(filtro);
    return salvar ? QFileDialog::getSaveFileName(m_janela, titulo, pastaInicial, f)
                  : QFileDialog::getOpenFileName(m_janela, titulo, pastaInicial, f);
}

QString InteracaoQt::escolhePasta(const QString& titulo, const QString& pastaInicial)
{
    return QFileDialog::getExistingDirectory(m_janela, titulo, pastaInicial, QFileDialog::ShowDirsOnly);
}

void InteracaoQt::progressoInicia(const QString& titulo, int maximo, bool podeCancelar)
{
    // The depth rises on every call, even when maximo <= 0 opens no window, so each start must be
    // paired with one progressoFim; nested starts reuse the outer window.
    if (m_profundidade++ > 0 || maximo <= 0)
        return;
    m_progresso = new JanelaProgresso(titulo, maximo, podeCancelar, m_janela ? m_janela->window() : nullptr);
    m_progresso->setWindowModality(m_janela ? Qt::WindowModal : Qt::ApplicationModal);
    m_progresso->show();
    // Lets the window paint before the caller's work keeps the event loop busy.
    QCoreApplication::processEvents();
}

bool InteracaoQt::progressoPasso(int posicao, const QString& detalhe)
{
    if (!m_progresso)
        return true;
    return m_progresso->Avanca(posicao, detalhe);
}

void InteracaoQt::progressoFim()
{
    // Extra calls at depth zero are ignored, so the counter never goes negative.
    if (m_profundidade == 0)
        return;
    if (--m_profundidade == 0 && m_progresso) {
        m_progresso->hide();
        delete m_progresso.data();
    }
}

} // namespace vex
