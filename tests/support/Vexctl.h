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

} // namespace vextest
