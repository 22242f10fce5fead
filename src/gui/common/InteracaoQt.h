#pragma once
// The desktop side of vex::IInteracao: Qt message boxes with the system's
// captions and Portuguese buttons, file and folder choosers and the progress
// window "processando . . .". Every box is modal to the main window.
#include "core/common/base/Interacao.h"
#include "gui/common/JanelaProgresso.h"

#include <QPointer>
#include <QWidget>

namespace vex
{

// Turns the system's "Nome|*.ext|Outro|*.a;*.b" filter into Qt's
// "Nome (*.ext);;Outro (*.a *.b)"; "*.*" becomes "*". Empty gives empty.
QString TraduzFiltro(const QString& filtro);

// The system writes "\r" or "\r\n" for a line break; Qt boxes want "\n".
QString QuebrasDeLinha(const QString& texto);

class InteracaoQt : public IInteracao
{
public:
    // janela: the window the boxes are modal to (may be set later).
    explicit InteracaoQt(QWidget* janela = nullptr);
    ~InteracaoQt() override;

    void DefineJanela(QWidget* janela) { m_janela = janela; }
    QWidget* janela() const { return m_janela; }

    Botao mensagem(const QString& titulo, const QString& texto, Icone icone, Botoes botoes) override;
    QString escolheArquivo(
        const QString& titulo, const QString& filtro, const QString& pastaInicial, bool salvar) override;
    QString escolhePasta(const QString& titulo, const QString& pastaInicial) override;
    void progressoInicia(const QString& titulo, int maximo, bool podeCancelar) override;
    bool progressoPasso(int posicao, const QString& detalhe) override;
    void progressoFim() override;

    // The open progress window (nullptr when none); for tests and screenshots.
    JanelaProgresso* progresso() const { return m_progresso; }

private:
    QPointer<QWidget> m_janela;
    QPointer<JanelaProgresso> m_progresso;
    int m_profundidade = 0;
};

} // namespace vex
