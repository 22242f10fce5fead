#pragma once
// Scripted fake of IInteracao for tests: records every box, choice and
// progress step word for word and answers from queues.
#include "core/common/base/Interacao.h"

#include <QList>
#include <deque>

namespace vex
{

class InteracaoGravada : public IInteracao
{
public:
    struct Registro {
        QString tipo; // "mensagem", "arquivo", "pasta", "progresso", "passo", "fim"
        QString titulo;
        QString texto;
        Icone icone = Icone::Nenhum;
        Botoes botoes = BotaoNenhum;
        int numero = 0; // progress maximum or position
    };

    Botao mensagem(const QString& titulo, const QString& texto, Icone icone, Botoes botoes) override;
    QString escolheArquivo(
        const QString& titulo, const QString& filtro, const QString& pastaInicial, bool salvar) override;
    QString escolhePasta(const QString& titulo, const QString& pastaInicial) override;
    void progressoInicia(const QString& titulo, int maximo, bool podeCancelar) override;
    bool progressoPasso(int posicao, const QString& detalhe) override;
    void progressoFim() override;

    // Answers, consumed in order. With no queued answer a box returns
    // BotaoOk when it offers OK, otherwise BotaoNao (or BotaoCancelar);
    // choosers return an empty text (cancelled).
    void respondeBotao(Botao b) { m_botoes.push_back(b); }
    void respondeArquivo(const QString& f) { m_arquivos.push_back(f); }
    void respondePasta(const QString& p) { m_pastas.push_back(p); }
    // Makes progressoPasso return false (cancel) from step n on (n counts calls from 1).
    void cancelaNoPasso(int n) { m_cancelaEm = n; }

    const QList<Registro>& registros() const { return m_registros; }
    // Only the message boxes, as "titulo|texto".
    QStringList mensagens() const;
    void limpa() { m_registros.clear(); }
    int profundidadeProgresso() const { return m_profundidade; }

private:
    QList<Registro> m_registros;
    std::deque<Botao> m_botoes;
    std::deque<QString> m_arquivos;
    std::deque<QString> m_pastas;
    int m_cancelaEm = 0;
    int m_passos = 0;
    int m_profundidade = 0;
};

} // namespace vex
