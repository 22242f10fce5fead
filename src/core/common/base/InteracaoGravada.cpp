/*
 * Records every call to the interaction as an entry of m_registros and answers from queued
 * buttons, files and folders. Once a queue is empty, it falls back to fixed answers. mensagens
 * returns the recorded boxes as "title|text".
 */
#include "core/common/base/InteracaoGravada.h"

namespace vex
{

Botao InteracaoGravada::mensagem(const QString& titulo, const QString& texto, Icone icone, Botoes botoes)
{
    m_registros.append({ QStringLiteral("mensagem"), titulo, texto, icone, botoes, 0 });
    if (!m_botoes.empty()) {
        const Botao b = m_botoes.front();
        m_botoes.pop_front();
        return b;
    }
    // With no queued answer, the box returns Ok when offered, else No, else Cancel.
    if (botoes & BotaoOk)
        return BotaoOk;
    if (botoes & BotaoNao)
        return BotaoNao;
    return BotaoCancelar;
}

QString InteracaoGravada::escolheArquivo(
    const QString& titulo, const QString& filtro, const QString& pastaInicial, bool salvar)
{
    // The filter goes in the text slot and salvar in the number slot as 1 or 0; the initial folder
    // is not recorded.
    m_registros.append(
        { QStringLiteral("arquivo"), titulo, filtro, Icone::Nenhum, BotaoNenhum, salvar ? 1 : 0 });
    if (m_arquivos.empty())
        return {};
    QString f = m_arquivos.front();
    m_arquivos.pop_front();
    return f;
}

QString InteracaoGravada::escolhePasta(const QString& titulo, const QString& pastaInicial)
{
    m_registros.append({ QStringLiteral("pasta"), titulo, pastaInicial, Icone::Nenhum, BotaoNenhum, 0 });
    if (m_pastas.empty())
        return {};
    QString p = m_pastas.front();
    m_pastas.pop_front();
    return p;
}

void InteracaoGravada::progressoInicia(const QString& titulo, int maximo, bool podeCancelar)
{
    ++m_profundidade;
    // The button slot marks a cancellable window, and the number slot holds maximo.
    m_registros.append({ QStringLiteral("progresso"), titulo, {}, Icone::Nenhum,
        podeCancelar ? BotaoCancelar : BotaoNenhum, maximo });
}

bool InteracaoGravada::progressoPasso(int posicao, const QString& detalhe)
{
    ++m_passos;
    m_registros.append({ QStringLiteral("passo"), {}, detalhe, Icone::Nenhum, BotaoNenhum, posicao });
    // m_passos counts steps across all windows, so with m_cancelaEm = 3 the third step and every
    // later one report cancellation.
    return !(m_cancelaEm > 0 && m_passos >= m_cancelaEm);
}

void InteracaoGravada::progressoFim()
{
    if (m_profundidade > 0)
        --m_profundidade;
    m_registros.append({ QStringLiteral("fim"), {}, {}, Icone::Nenhum, BotaoNenhum, 0 });
}

QStringList InteracaoGravada::mensagens() const
{
    QStringList out;
    for (const auto& r : m_registros)
        if (r.tipo == QLatin1String("mensagem"))
            out << r.titulo + QLatin1Char('|') + r.texto;
    return out;
}

} // namespace vex
