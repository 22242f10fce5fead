/*
 * Runs the built vexctl as a QProcess: either waits for it to finish, or kills it once a chosen
 * number of lines has appeared. Timeouts and unexpected exits are reported as gtest expectations
 * rather than returned.
 */
#include "Vexctl.h"

#include "Suporte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace vextest
{

QString programaVexctl()
{
    return QDir(pastaBinarios()).filePath(QStringLiteral("vexctl"));
}

ExecucaoVexctl rodaVexctl(const QStringList& args)
{
    QProcess p;
    p.start(programaVexctl(), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    // A crash or kill yields -1 instead of an exit code. Output is read after the wait, so all of
    // it is captured.
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
        QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()) };
}

bool mataVexctlNaLinha(const QStringList& args, int n, LinhasContadas contadas, bool saidaLivre)
{
    static const QRegularExpression linhaProgresso(QStringLiteral("^  [0-9]+/[0-9]+ "));
    QProcess p;
    p.start(programaVexctl(), args);
    EXPECT_TRUE(p.waitForStarted());
    int vistas = 0;
    QByteArray pendente;
    while (vistas < n && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(100);
        if (contadas == LinhasContadas::Saida) {
            // Every newline on standard output counts. In this mode standard error is never read.
            vistas += int(p.readAllStandardOutput().count('\n'));
            continue;
        }
        // Standard error can arrive in pieces, so bytes collect in pendente and only whole lines
        // are matched. A partial line waits for the next read.
        pendente += p.readAllStandardError();
        qsizetype fim;
        while ((fim = pendente.indexOf('\n')) >= 0) {
            if (linhaProgresso.match(QString::fromUtf8(pendente.left(fim))).hasMatch())
                ++vistas;
            pendente.remove(0, fim + 1);
        }
    }
    // True only when the count was reached while the process still ran. A process that ended on
    // its own gets no kill, and the result is false.
    const bool morto = vistas >= n && p.state() != QProcess::NotRunning;
    if (morto)
        p.kill(); // SIGKILL
    // waitForFinished is false for a process that has already ended.
    EXPECT_TRUE(p.state() == QProcess::NotRunning || p.waitForFinished(60000));
    if (!morto && !saidaLivre) {
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
    }
    return morto;
}

} // namespace vextest
