/*
 * Tests the two interaction back ends. InteracaoGravada records each box as "caption|text" with
 * its icon and buttons, answers from a queued button or a default, and tracks open progress
 * scopes. InteracaoTerminal writes each box to a text stream as "[caption] text" and answers
 * confirmations from the setting made with defineResposta.
 */
#include "core/common/base/InteracaoGravada.h"
#include "core/common/base/InteracaoTerminal.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(Interacao, StandardBoxesCarryTheSystemCaptionsIconsAndButtons)
{
    InteracaoGravada ui;
    ui.msgAviso(QStringLiteral("a"));
    ui.msgInformacao(QStringLiteral("b"));
    ui.respondeBotao(BotaoSim);
    EXPECT_TRUE(ui.msgConfirmacao(QStringLiteral("c")));
    ui.msgErro(QStringLiteral("d"));
    ui.msgErroCritico(QStringLiteral("e"));
    EXPECT_FALSE(ui.msgQuestao(QStringLiteral("f"))); // no queued answer -> Não
    EXPECT_TRUE(ui.dlgInformaOkCancela(QStringLiteral("g"))); // OK offered -> OK

    const QStringList esperado = { QStringLiteral("Aviso!|a"), QStringLiteral("Informação!|b"),
        QStringLiteral("Confirmação!|c"), QStringLiteral("Erro!|d"), QStringLiteral("ERRO|e"),
        QStringLiteral("Questão!|f"), QStringLiteral("Informação!|g") };
    EXPECT_EQ(ui.mensagens(), esperado);
    const auto& r = ui.registros();
    EXPECT_EQ(r[0].icone, Icone::Aviso);
    // r[2] is the confirmation box, offering Sim and Não. r[6] is the dialog, offering OK and
    // Cancelar.
    EXPECT_EQ(r[2].botoes, Botoes(BotaoSim | BotaoNao));
    EXPECT_EQ(r[3].icone, Icone::Erro);
    EXPECT_EQ(r[6].botoes, Botoes(BotaoOk | BotaoCancelar));
}

TEST(Interacao, ProgressScopeClosesOnExceptionAndCancelIsReported)
{
    InteracaoGravada ui;
    // The recorded UI cancels at step 2, so passo(2) returns false. The exception thrown next must
    // still close the scope, which leaves depth 0 and a final "fim" record.
    ui.cancelaNoPasso(2);
    try {
        ProgressoEscopo p(ui, QStringLiteral("processando . . ."), 3, true);
        EXPECT_TRUE(p.passo(1));
        EXPECT_FALSE(p.passo(2));
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ui.profundidadeProgresso(), 0);
    EXPECT_EQ(ui.registros().last().tipo, QStringLiteral("fim"));
}

TEST(Interacao, TerminalAnswersFromTheCommandLineSetting)
{
    QString texto;
    QTextStream s(&texto);
    InteracaoTerminal ui(s);
    EXPECT_FALSE(ui.msgConfirmacao(QStringLiteral("Deseja continuar?"))); // no input, no answer -> Não
    ui.defineResposta(InteracaoTerminal::Resposta::Sim);
    EXPECT_TRUE(ui.msgConfirmacao(QStringLiteral("Deseja continuar?")));
    ui.msgAviso(QStringLiteral("Pronto"));
    s.flush();
    EXPECT_TRUE(texto.contains(QStringLiteral("[Confirmação!] Deseja continuar?")));
    EXPECT_TRUE(texto.contains(QStringLiteral("[Aviso!] Pronto")));
}

// A box text broken with CR (or CR LF) prints as lines, never a bare CR that
// a terminal would overprint.
TEST(Interacao, TerminalPrintsTheSystemsLineBreaksAsLines)
{
    QString texto;
    QTextStream s(&texto);
    InteracaoTerminal ui(s);
    ui.msgAviso(
        QStringLiteral("Existem pendências para o Cnpj: 11222333\rNão foi possível imprimir o recibo!!"));
    ui.msgAviso(QStringLiteral("a\r\nb"));
    s.flush();
    // A bare CR and a CR LF each become a single LF.
    EXPECT_FALSE(texto.contains(QLatin1Char('\r')));
    EXPECT_EQ(texto,
        QStringLiteral(
            "[Aviso!] Existem pendências para o Cnpj: 11222333\nNão foi possível imprimir o recibo!!\n"
            "[Aviso!] a\nb\n"));
}
