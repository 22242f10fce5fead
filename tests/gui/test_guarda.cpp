// Instance guards: a held guard refuses a second holder in this process or
// another one, and a holder that dies (even by SIGKILL) frees it.
#include "core/common/base/InteracaoGravada.h"
#include "gui/common/GuardaInstancia.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// OutroProcesso runs a second copy of this test program with the guard flag and reads what it
// prints. The tests expect "pronto" once the child holds the guard and "falhou" when it could not
// take it. Each test declares it after its QTemporaryDir, so it is destroyed first and the child
// is gone before the folder is removed.
struct OutroProcesso {
    QProcess processo;

    // Starts this test program holding guarda in pasta; returns its first line.
    QByteArray inicia(const QString& guarda, const QString& pasta)
    {
        processo.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--vex-segura-guarda"), guarda, pasta });
        // If the child does not start, or prints nothing within ten seconds, the result is an
        // empty array. The comparison with the expected word then fails instead of the test
        // hanging.
        if (!processo.waitForStarted(10000) || !processo.waitForReadyRead(10000))
            return {};
        // Only the first line is read. trimmed drops the line ending, so the tests compare bare
        // words.
        return processo.readLine().trimmed();
    }
    ~OutroProcesso()
    {
        // Only a child still running is killed. waitForFinished reaps it, so no holder outlives
        // the test.
        if (processo.state() != QProcess::NotRunning) {
            processo.kill();
            processo.waitForFinished(10000);
        }
    }
};

} // namespace

TEST(GuardaInstancia, SegundaGuardaNoMesmoProcessoFalhaAteALiberacao)
{
    QTemporaryDir pasta;
    auto primeira = vex::TentaGuarda(QStringLiteral("VexInfC23"), pasta.path());
    ASSERT_TRUE(primeira);
    // The refused attempt returns an empty handle that dies at the end of the statement, so
    // nothing is held or released.
    EXPECT_FALSE(vex::TentaGuarda(QStringLiteral("VexInfC23"), pasta.path()));
    // Another name is another guard.
    EXPECT_TRUE(vex::TentaGuarda(QStringLiteral("VexInfCPrd23"), pasta.path()));
    primeira.reset();
    EXPECT_TRUE(vex::TentaGuarda(QStringLiteral("VexInfC23"), pasta.path()));
}

TEST(GuardaInstancia, OutroProcessoVivoBloqueiaEMortoPorSigkillLibera)
{
    QTemporaryDir pasta;
    OutroProcesso outro;
    // The child must report holding the guard before this process asks for it. Otherwise the
    // refusal below would prove nothing.
    ASSERT_EQ(outro.inicia(QStringLiteral("VexInfC23"), pasta.path()), QByteArray("pronto"));

    vex::InteracaoGravada ui;
    EXPECT_FALSE(vex::GuardaInstancia(QStringLiteral("VexInfC23"),
        QStringLiteral("O aplicativo já se encontra aberto! "), ui, pasta.path()));
    EXPECT_EQ(ui.mensagens(), QStringList { QStringLiteral("ERRO|O aplicativo já se encontra aberto! ") });
    ASSERT_EQ(ui.registros().size(), 1);
    EXPECT_EQ(ui.registros().first().icone, vex::Icone::Erro);

    // The lock file is left behind on purpose. The assertion below shows that the guard must be
    // freed by the holder's death, not by deleting the file.
    outro.processo.kill(); // SIGKILL: the lock file stays behind
    ASSERT_TRUE(outro.processo.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("VexInfC23.lock"))));

    ui.limpa();
    // The caption "x" is never shown, because the guard is free and no message is recorded.
    EXPECT_TRUE(vex::GuardaInstancia(QStringLiteral("VexInfC23"), QStringLiteral("x"), ui, pasta.path()));
    EXPECT_TRUE(ui.mensagens().isEmpty());
}

TEST(GuardaInstancia, OutroProcessoNaoTomaGuardaDesteProcesso)
{
    QTemporaryDir pasta;
    auto minha = vex::TentaGuarda(QStringLiteral("VexInfCPrd23"), pasta.path());
    ASSERT_TRUE(minha);
    OutroProcesso outro;
    // This is the reverse direction: a guard held here makes the child print "falhou".
    EXPECT_EQ(outro.inicia(QStringLiteral("VexInfCPrd23"), pasta.path()), QByteArray("falhou"));
}
