#pragma once
// The one channel from the core to the user. Long operations of the core ask
// questions, show messages, ask for files or folders and report progress only
// through this interface: the desktop programs implement it with Qt dialogs,
// vexctl with the terminal, tests with InteracaoGravada.
#include <QString>
#include <QStringList>

namespace vex
{

enum class Icone { Nenhum, Aviso, Informacao, Pergunta, Erro };

enum Botao : unsigned {
    BotaoNenhum = 0,
    BotaoOk = 1u << 0,
    BotaoCancelar = 1u << 1,
    BotaoSim = 1u << 2,
    BotaoNao = 1u << 3,
};
using Botoes = unsigned; // OR of Botao values

// Captions of the system's boxes, used exactly as they stand.
namespace titulos
{
inline const QString Aviso = QStringLiteral("Aviso!");
inline const QString Informacao = QStringLiteral("Informação!");
inline const QString Confirmacao = QStringLiteral("Confirmação!");
inline const QString Erro = QStringLiteral("Erro!");
inline const QString ErroCritico = QStringLiteral("ERRO");
inline const QString Questao = QStringLiteral("Questão!");
inline const QString AvisoUsuario = QStringLiteral("Aviso ao Usuário");
} // namespace titulos

class IInteracao
{
public:
    virtual ~IInteracao() = default;

    // A modal box with caption, icon and buttons; returns the button pressed
    // (BotaoCancelar/BotaoNao when the box is closed without choosing).
    virtual Botao mensagem(const QString& titulo, const QString& texto, Icone icone, Botoes botoes) = 0;

    // Asks for a file; empty result = cancelled. filtro uses the "Nome|*.ext"
    // form of the system ("CSV|*.csv"). salvar asks for a file to write.
    virtual QString escolheArquivo(
        const QString& titulo, const QString& filtro, const QString& pastaInicial, bool salvar = false)
        = 0;

    // Asks for a folder; empty result = cancelled.
    virtual QString escolhePasta(const QString& titulo, const QString& pastaInicial) = 0;

    // Progress window "processando . . .": inicia shows it with titulo in its
    // bold label (the operation's text, "Criando o backup ..."; empty:
    // "Processamento em andamento") and a bar of maximo steps (maximo <= 0:
    // not shown); passo moves the bar and the detail label and returns false
    // once the user pressed "Cancelar" (only offered when podeCancelar); fim
    // hides it. Calls may nest: only the outermost inicia/fim pair shows and
    // hides the window.
    virtual void progressoInicia(const QString& titulo, int maximo, bool podeCancelar) = 0;
    virtual bool progressoPasso(int posicao, const QString& detalhe) = 0;
    virtual void progressoFim() = 0;

    // The system's standard boxes (LFormata / the delivery recording set).
    void msgAviso(const QString& texto) { mensagem(titulos::Aviso, texto, Icone::Aviso, BotaoOk); }
    void msgInformacao(const QString& texto)
    {
        mensagem(titulos::Informacao, texto, Icone::Informacao, BotaoOk);
    }
    bool msgConfirmacao(const QString& texto)
    {
        return mensagem(titulos::Confirmacao, texto, Icone::Pergunta, BotaoSim | BotaoNao) == BotaoSim;
    }
    void msgErro(const QString& texto) { mensagem(titulos::Erro, texto, Icone::Erro, BotaoOk); }
    // "ERRO" box of the instance guard and the backup classes.
    void msgErroCritico(const QString& texto) { mensagem(titulos::ErroCritico, texto, Icone::Erro, BotaoOk); }
    // vexprd's fifth box.
    bool msgQuestao(const QString& texto)
    {
        return mensagem(titulos::Questao, texto, Icone::Pergunta, BotaoSim | BotaoNao) == BotaoSim;
    }
    bool dlgConfirma(const QString& texto) { return msgConfirmacao(texto); }
    bool dlgInformaOkCancela(const QString& texto)
    {
        return mensagem(titulos::Informacao, texto, Icone::Informacao, BotaoOk | BotaoCancelar) == BotaoOk;
    }
    void dlgErro(const QString& texto) { msgErro(texto); }
};

// Keeps a progress window open for a scope, closing it on every exit path.
class ProgressoEscopo
{
public:
    ProgressoEscopo(IInteracao& ui, const QString& titulo, int maximo, bool podeCancelar = false)
        : m_ui(ui)
    {
        m_ui.progressoInicia(titulo, maximo, podeCancelar);
    }
    ~ProgressoEscopo() { m_ui.progressoFim(); }
    ProgressoEscopo(const ProgressoEscopo&) = delete;
    ProgressoEscopo& operator=(const ProgressoEscopo&) = delete;
    bool passo(int posicao, const QString& detalhe = {}) { return m_ui.progressoPasso(posicao, detalhe); }

private:
    IInteracao& m_ui;
};

} // namespace vex
