// The Qt side of the interaction interface: captions, icons and Portuguese
// buttons of the boxes, the filter translation and the progress window.
#include "Espera.h"
#include "gui/common/InteracaoQt.h"
#include "gui/common/JanelaProgresso.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{

// CaixaVista holds what one message box showed. Its buttons are kept sorted, so comparisons do not
// depend on layout order.
struct CaixaVista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
};

// Answers the next modal box by clicking the button whose text is resposta
// (Escape when empty) and records what it showed.
void responde(CaixaVista& vista, const QString& resposta)
{
    // Everything is read before a click, because clicking closes the box.
    vextest::quandoModal<QMessageBox>([&vista, resposta](QMessageBox& caixa) {
        vista.titulo = caixa.windowTitle();
        vista.texto = caixa.text();
        vista.icone = caixa.icon();
        for (QAbstractButton* b : caixa.buttons())
            vista.botoes << b->text();
        // Sorting is why the expected lists are alphabetical, such as "Não" before "Sim" and
        // "Cancelar" before "OK".
        vista.botoes.sort();
        for (QAbstractButton* b : caixa.buttons()) {
            if (b->text() == resposta) {
                b->click();
                return;
            }
        }
        // When no button matches, including an empty resposta, the box is rejected as Escape
        // would.
        caixa.reject();
    });
}

} // namespace

TEST(InteracaoQt, CaixasComTitulosIconesEBotoesEmPortugues)
{
    vex::InteracaoQt ui;
    const struct {
        std::function<void()> mostra;
        QString titulo;
        QMessageBox::Icon icone;
        QStringList botoes;
    } casos[] = {
        { [&] { ui.msgAviso(QStringLiteral("a\rb")); }, QStringLiteral("Aviso!"), QMessageBox::Warning,
            { "OK" } },
        { [&] { ui.msgInformacao(QStringLiteral("a\rb")); }, QStringLiteral("Informação!"),
            QMessageBox::Information, { "OK" } },
        { [&] { ui.msgConfirmacao(QStringLiteral("a\rb")); }, QStringLiteral("Confirmação!"),
            QMessageBox::Question, { QStringLiteral("Não"), QStringLiteral("Sim") } },
        { [&] { ui.msgErro(QStringLiteral("a\rb")); }, QStringLiteral("Erro!"), QMessageBox::Critical,
            { "OK" } },
        { [&] { ui.msgErroCritico(QStringLiteral("a\rb")); }, QStringLiteral("ERRO"), QMessageBox::Critical,
            { "OK" } },
        { [&] { ui.dlgInformaOkCancela(QStringLiteral("a\rb")); }, QStringLiteral("Informação!"),
            QMessageBox::Information, { QStringLiteral("Cancelar"), QStringLiteral("OK") } },
    };
    // Each case installs its handler before showing, because the box is modal and mostra returns
    // only after it closes.
    for (const auto& c : casos) {
        CaixaVista vista;
        responde(vista, QString());
        c.mostra();
        EXPECT_EQ(vista.titulo, c.titulo);
        EXPECT_EQ(vista.texto, QStringLiteral("a\nb")) << "line breaks of the system become Qt's";
        EXPECT_EQ(vista.icone, c.icone) << c.titulo.toStdString();
        EXPECT_EQ(vista.botoes, c.botoes) << c.titulo.toStdString();
    }
}

TEST(InteracaoQt, BotaoEscolhidoEFechamentoSemEscolha)
{
    vex::InteracaoQt ui;
    CaixaVista vista;
    responde(vista, QStringLiteral("Sim"));
    EXPECT_TRUE(ui.msgConfirmacao(QStringLiteral("Continuar?")));
    responde(vista, QStringLiteral("Não"));
    EXPECT_FALSE(ui.msgConfirmacao(QStringLiteral("Continuar?")));
    responde(vista, QString()); // Escape
    // Escape on a Sim/Não box yields BotaoNao, and on an OK/Cancelar box, BotaoCancelar.
    EXPECT_EQ(ui.mensagem(QStringLiteral("t"), QStringLiteral("x"), vex::Icone::Pergunta,
                  vex::BotaoSim | vex::BotaoNao),
        vex::BotaoNao);
    responde(vista, QString());
    EXPECT_EQ(ui.mensagem(QStringLiteral("t"), QStringLiteral("x"), vex::Icone::Informacao,
                  vex::BotaoOk | vex::BotaoCancelar),
        vex::BotaoCancelar);
    responde(vista, QStringLiteral("OK"));
    EXPECT_EQ(ui.mensagem(QStringLiteral("t"), QStringLiteral("x"), vex::Icone::Nenhum, vex::BotaoOk),
        vex::BotaoOk);
    // Icone::Nenhum shows no icon.
    EXPECT_EQ(vista.icone, QMessageBox::NoIcon);
}

TEST(InteracaoQt, TraduzOFiltroDoSistema)
{
    const struct {
        const char* sistema;
        const char* qt;
    } casos[] = {
        { "CSV|*.csv", "CSV (*.csv)" },
        { "Backup (*.dat)|*.dat|Todos|*.*", "Backup (*.dat) (*.dat);;Todos (*)" },
        { "Texto|*.txt;*.csv", "Texto (*.txt *.csv)" },
        { "", "" },
    };
    // Each "name|pattern" pair becomes "name (pattern)", and pairs are joined by ";;". Patterns
    // separated by ";" are joined by a space, and "*.*" becomes "*". So "Texto|*.txt;*.csv" gives
    // "Texto (*.txt *.csv)", and empty stays empty.
    for (const auto& c : casos)
        EXPECT_EQ(vex::TraduzFiltro(QString::fromUtf8(c.sistema)), QString::fromUtf8(c.qt)) << c.sistema;
}

TEST(InteracaoQt, JanelaDeProgressoCancelavelEAninhada)
{
    QWidget principal;
    vex::InteracaoQt ui(&principal);

    // Three steps, not cancellable: the window shows the caption and hides the cancel button.
    ui.progressoInicia(QStringLiteral("Criando o backup ..."), 3, false);
    vex::JanelaProgresso* janela = ui.progresso();
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("processando . . ."));
    EXPECT_EQ(janela->lblCaption()->text(), QStringLiteral("Criando o backup ..."));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(janela->btnCancelar()->isVisible());
    // A nested operation reuses the window.
    ui.progressoInicia(QStringLiteral("outra"), 10, true);
    // The nested start returns the same window object.
    EXPECT_EQ(ui.progresso(), janela);
    EXPECT_TRUE(ui.progressoPasso(2, QStringLiteral("INFCADC")));
    EXPECT_EQ(janela->Bar()->value(), 2);
    EXPECT_EQ(janela->lblDetalhe()->text(), QStringLiteral("INFCADC"));
    // Ends are counted against starts. The first end keeps the window, and the second removes it.
    ui.progressoFim();
    EXPECT_TRUE(ui.progresso());
    ui.progressoFim();
    EXPECT_FALSE(ui.progresso());
    ui.progressoFim(); // unbalanced end is harmless

    ui.progressoInicia(QString(), 5, true);
    ASSERT_TRUE(ui.progresso());
    // An empty caption falls back to the default text.
    EXPECT_EQ(ui.progresso()->lblCaption()->text(), QStringLiteral("Processamento em andamento"));
    EXPECT_TRUE(ui.progresso()->btnCancelar()->isVisible());
    EXPECT_TRUE(ui.progressoPasso(1, QString()));
    ui.progresso()->btnCancelar()->click();
    // After Cancel is clicked, the next step returns false, and that is how the running operation
    // learns it should stop.
    EXPECT_FALSE(ui.progressoPasso(2, QString()));
    ui.progressoFim();
}
