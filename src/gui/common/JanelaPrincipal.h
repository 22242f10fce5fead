#pragma once
// What the main windows of both programs share: the MDI frame, the run-wide
// values of IPrincipal, the status bar (hint and version panels), the printer
// set-up, the help documents beside the program, the desktop calculator, the
// agency portal's pages and the about box. Each program's window adds its
// commands, states and notices.
#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "gui/common/TFormFrame.h"

#include <QPrinter>

class QLabel;

namespace vex
{

// The first calculator program found on PATH among the desktops' usual ones;
// empty when there is none.
QString LocalizaCalculadora();

class JanelaPrincipal : public TFormFrame, public IPrincipal
{
    Q_OBJECT
public:
    // ui: the interaction channel of every box the window shows.
    // pastaPrograma: folder of the program (db/, documents, vex.ini); empty:
    // the application's folder.
    JanelaPrincipal(IInteracao& ui, const QString& pastaPrograma, QWidget* pai = nullptr);

    // IPrincipal
    QString AnoPesq() const override { return m_ano; }
    void DefineAnoPesq(const QString& ano) override { m_ano = ano; }
    QString CnpjAtual() const override { return m_cnpj; }
    void DefineCnpjAtual(const QString& cnpj) override { m_cnpj = cnpj; }
    QString TituloJanela() const override { return m_titulo; }
    void DefineTituloJanela(const QString& titulo) override;
    QString TipoPesquisa() const override { return m_tipo; }
    void DefineTipoPesquisa(const QString& tipo) override { m_tipo = tipo; }

    const QString& PastaPrograma() const { return m_pastaPrograma; }
    // Program folder + "db".
    QString PastaBanco() const { return m_pastaBanco; }

    // Status panels: 0 the hint of the command under the mouse ("Pronto..."
    // otherwise), 1 the version.
    QLabel* PainelStatus(int i) const { return i == 0 ? m_painel0 : m_painel1; }
    // The page set-up the prints use.
    QPrinter& Impressora() { return m_impressora; }

    // Opens a document beside the program; a missing one gets an error box
    // naming it. Returns whether it was handed to the desktop.
    bool AbreDocumento(const QString& nome);

protected:
    // The status bar with the version panel "Versão <versao> - <data>".
    void criaStatus(const QString& versao, const QString& data);
    // The printer set-up dialog on Impressora().
    void configuraImpressora();
    // Starts the desktop calculator, or says "Não foi encontrada a calculadora do sistema.".
    void abreCalculadora();
    // Opens caminho ("/...") on the portal host of vex.ini in the browser.
    void abrePortal(const QString& caminho);
    // The about box of the program.
    void mostraSobre(const QString& nome, const QString& sigla, const QString& versao, const QString& data);

    bool event(QEvent* e) override;

    IInteracao& m_ui;

private:
    QString m_pastaPrograma;
    QString m_pastaBanco;
    QString m_ano;
    QString m_cnpj;
    QString m_titulo;
    QString m_tipo;
    QLabel* m_painel0 = nullptr;
    QLabel* m_painel1 = nullptr;
    QPrinter m_impressora;
};

} // namespace vex
