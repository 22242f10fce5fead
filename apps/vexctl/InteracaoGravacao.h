#pragma once
// The recording's questions answered from the command line (record,
// prd-record): the rectification question by --rectify, the receipt-print
// question always No; everything else goes to the terminal.
#include "Comando.h"

#include "core/common/base/Interacao.h"
#include "core/common/entrega/GravacaoQuestionario.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace vexctl
{

class InteracaoGravacao : public vex::IInteracao
{
public:
    InteracaoGravacao(vex::IInteracao& base, QTextStream& saida, bool retifica)
        : m_base(base)
        , m_saida(saida)
        , m_retifica(retifica)
    {
    }

    vex::Botao mensagem(
        const QString& titulo, const QString& texto, vex::Icone icone, vex::Botoes botoes) override
    {
        if (texto == vex::textosGravacao::Retificacao)
            return responde(titulo, texto, m_retifica);
        if (texto == vex::textosGravacao::ImprimirRecibo || texto == vex::textosGravacao::ImprimirReciboEnvio)
            return responde(titulo, texto, false);
        return m_base.mensagem(titulo, texto, icone, botoes);
    }
    QString escolheArquivo(
        const QString& titulo, const QString& filtro, const QString& pastaInicial, bool salvar) override
    {
        return m_base.escolheArquivo(titulo, filtro, pastaInicial, salvar);
    }
    QString escolhePasta(const QString& titulo, const QString& pastaInicial) override
    {
        return m_base.escolhePasta(titulo, pastaInicial);
    }
    void progressoInicia(const QString& titulo, int maximo, bool podeCancelar) override
    {
        m_base.progressoInicia(titulo, maximo, podeCancelar);
    }
    bool progressoPasso(int posicao, const QString& detalhe) override
    {
        return m_base.progressoPasso(posicao, detalhe);
    }
    void progressoFim() override { m_base.progressoFim(); }

private:
    vex::Botao responde(const QString& titulo, const QString& texto, bool sim)
    {
        m_saida << '[' << titulo << "] " << texto << Qt::endl << (sim ? "  -> Sim" : "  -> Não") << Qt::endl;
        return sim ? vex::BotaoSim : vex::BotaoNao;
    }

    vex::IInteracao& m_base;
    QTextStream& m_saida;
    bool m_retifica;
};

// Records the company `raiz` of `pesquisa` into the folder `destino` as the
// recording window does; prints the package's text and, last, its path.
// Returns the exit code.
inline int gravaParaEnvio(vex::PesquisaEntrega& pesquisa, vex::IInteracao& ui, const QString& raiz,
    const QString& destino, Contexto& ctx)
{
    vex::GravacaoQuestionario gravacao(pesquisa, ui);
    gravacao.inicia();
    ctx.ui.adicionaPasta(QFileInfo(destino).absoluteFilePath());
    vex::ResultadoGravacao r;
    if (gravacao.seleciona(raiz))
        r = gravacao.grava(gravacao.recibo());
    gravacao.encerra();
    if (!r.gravado)
        return 1;
    ctx.err << r.textoPacote() << '\n';
    ctx.out << QDir::toNativeSeparators(r.pacote.caminho) << '\n';
    return 0;
}

} // namespace vexctl
