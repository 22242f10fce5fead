/*
 * Answers the interaction interface on a text stream. Each box is printed as "[caption] text" with
 * its line breaks normalized, and a question resolves to the answer set beforehand or to a line
 * read from input. File and folder choices pop the paths queued beforehand, in order. Progress
 * windows may nest: only the outermost start records the maximum and prints its title, and steps
 * never cancel.
 */
#include "core/common/base/InteracaoTerminal.h"

namespace vex
{

QString TextoTerminal(QString texto)
{
    // CR LF must become a line feed before bare CRs are replaced; the other order would turn each
    // "\r\n" into two line feeds.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

InteracaoTerminal::InteracaoTerminal(QTextStream& saida, QTextStream* entrada)
    : m_saida(saida)
    , m_entrada(entrada)
{
}

Botao InteracaoTerminal::mensagem(const QString& titulo, const QString& texto, Icone, Botoes botoes)
{
    m_saida << '[' << titulo << "] " << TextoTerminal(texto) << Qt::endl;
    // A box offering Yes, No or Cancel is a question; a box with only OK, or no buttons, is just
    // shown and answered with OK.
    const bool pergunta = (botoes & (BotaoSim | BotaoNao)) || (botoes & BotaoCancelar);
    if (!pergunta)
        return BotaoOk;
    // Yes is the affirmative answer when offered, else OK; No is the negative answer when offered,
    // else Cancel, so an OK|Cancel box yields OK or Cancel.
    const Botao sim = (botoes & BotaoSim) ? BotaoSim : BotaoOk;
    const Botao nao = (botoes & BotaoNao) ? BotaoNao : BotaoCancelar;
    switch (m_resposta) {
    case Resposta::Sim:
        m_saida << "  -> Sim" << Qt::endl;
        return sim;
    case Resposta::Nao:
        m_saida << "  -> Não" << Qt::endl;
        return nao;
    case Resposta::Perguntar:
        break;
    }
    // With no input stream and no preset answer, the negative answer is taken instead of waiting.
    if (!m_entrada) {
        m_saida << "  -> Não (sem resposta; use --sim ou --nao)" << Qt::endl;
        return nao;
    }
    m_saida << "  (s/n)? " << Qt::flush;
    const QString linha = m_entrada->readLine().trimmed().toLower();
    // A trimmed, lowered line starting with "s" or "y" (" Sim", "yes") is affirmative; anything
    // else, an empty line included, is negative.
    return linha.startsWith(QLatin1Char('s')) || linha.startsWith(QLatin1Char('y')) ? sim : nao;
}

QString InteracaoTerminal::escolheArquivo(const QString& titulo, const QString&, const QString&, bool)
{
    // An empty queue counts as cancelled: the caption is noted and an empty text returned.
    if (m_arquivos.empty()) {
        m_saida << '[' << titulo << "] nenhum arquivo informado" << Qt::endl;
        return {};
    }
    QString f = m_arquivos.front();
    m_arquivos.pop_front();
    return f;
}

QString InteracaoTerminal::escolhePasta(const QString& titulo, const QString&)
{
    if (m_pastas.empty()) {
        m_saida << '[' << titulo << "] nenhuma pasta informada" << Qt::endl;
        return {};
    }
    QString p = m_pastas.front();
    m_pastas.pop_front();
    return p;
}

void InteracaoTerminal::progressoInicia(const QString& titulo, int maximo, bool)
{
    // The post-increment means only the start that raises the depth from 0 sets the maximum and
    // prints the title; nested starts are only counted.
    if (m_profundidade++ == 0) {
        m_maximo = maximo;
        if (m_mostraProgresso && maximo > 0)
            m_saida << titulo << Qt::endl;
    }
}

bool InteracaoTerminal::progressoPasso(int posicao, const QString& detalhe)
{
    // Steps show the outermost maximum; a maximum of 0 prints nothing. The terminal never cancels.
    if (m_mostraProgresso && m_maximo > 0)
        m_saida << "  " << posicao << '/' << m_maximo << ' ' << detalhe << Qt::endl;
    return true;
}

void InteracaoTerminal::progressoFim()
{
    // An unmatched end leaves the depth at zero.
    if (m_profundidade > 0)
        --m_profundidade;
}

} // namespace vex
