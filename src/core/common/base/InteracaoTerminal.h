#pragma once
// IInteracao for vexctl: boxes are printed to the error stream as
// "[caption] text"; questions take the answer given on the command line
// (--sim / --nao) or, on an interactive terminal, read "s"/"n" from input;
// file and folder choices come from the command line.
#include "core/common/base/Interacao.h"

#include <QTextStream>
#include <deque>

namespace vex
{

// The system breaks its texts with CR (or CR LF); on a terminal a bare CR
// would put the next line over the first one, so both become a line feed.
QString TextoTerminal(QString texto);

class InteracaoTerminal : public IInteracao
{
public:
    enum class Resposta { Perguntar, Sim, Nao };

    explicit InteracaoTerminal(QTextStream& saida, QTextStream* entrada = nullptr);

    void defineResposta(Resposta r) { m_resposta = r; }
    void adicionaArquivo(const QString& f) { m_arquivos.push_back(f); }
    void adicionaPasta(const QString& p) { m_pastas.push_back(p); }
    void defineProgressoVisivel(bool v) { m_mostraProgresso = v; }

    Botao mensagem(const QString& titulo, const QString& texto, Icone icone, Botoes botoes) override;
    QString escolheArquivo(
        const QString& titulo, const QString& filtro, const QString& pastaInicial, bool salvar) override;
    QString escolhePasta(const QString& titulo, const QString& pastaInicial) override;
    void progressoInicia(const QString& titulo, int maximo, bool podeCancelar) override;
    bool progressoPasso(int posicao, const QString& detalhe) override;
    void progressoFim() override;

private:
    QTextStream& m_saida;
    QTextStream* m_entrada;
    Resposta m_resposta = Resposta::Perguntar;
    std::deque<QString> m_arquivos;
    std::deque<QString> m_pastas;
    bool m_mostraProgresso = false;
    int m_profundidade = 0;
    int m_maximo = 0;
};

} // namespace vex
