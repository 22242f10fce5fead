#pragma once
// The built vexctl run as a child process, for the end-to-end tests.
#include <QString>
#include <QStringList>

namespace vextest
{

struct ExecucaoVexctl {
    int codigo = -1; // exit code; -1 when the program did not exit normally
    QString saida; // standard output
    QString erros; // standard error
};

// Path of the built vexctl, in pastaBinarios().
QString programaVexctl();

// Runs vexctl with args and waits for it (a minute at most; a longer run
// fails the test).
ExecucaoVexctl rodaVexctl(const QStringList& args);

// The lines a kill test counts before it strikes.
enum class LinhasContadas {
    Progresso, // the "  n/m step" lines --progresso writes on standard error
    Saida, // every line of standard output
};

// Starts vexctl with args and kills it with SIGKILL as soon as it has written
// the n-th counted line. True when it was killed; false when it ended first,
// which a kill loop reads as "every step was tried" (the run must then have
// exited with 0 unless saidaLivre).
bool mataVexctlNaLinha(const QStringList& args, int n, LinhasContadas contadas, bool saidaLivre = false);

} // namespace vextest
