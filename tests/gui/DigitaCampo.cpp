// The child process of the kill tests: "test_gui --vex-digita-campo PASTA
// LINHA CAMPO TEXTO" opens vexcom's window on the data folder PASTA, the
// questionnaire of 11222333 and the screen of outline line LINHA, types TEXTO
// into the control bound to CAMPO and presses Tab. It then prints
// "pronto|<status bar's save panel>" (or "falhou|<why>") and waits, doing
// nothing more, until its standard input closes or it is killed.
#include "DigitaCampo.h"
#include "ProgramaVexCom.h"
#include "core/common/base/InteracaoGravada.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdio>

namespace vextest
{

namespace
{

int responde(const QString& linha)
{
    std::printf("%s\n", linha.toUtf8().constData());
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}

} // namespace

int DigitaCampo(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString pasta = QString::fromLocal8Bit(argv[2]);
    const int linha = QString::fromLocal8Bit(argv[3]).toInt();
    const QString campo = QString::fromLocal8Bit(argv[4]);
    const QString texto = QString::fromUtf8(argv[5]);

    vex::InteracaoGravada ui;
    ProgramaVexCom programa(ui, pasta);
    if (!programa.criado() || !programa.mostra())
        return responde(QStringLiteral("falhou|janela"));
    QWidget* w = programa.abreCampo(QStringLiteral("11222333"), linha, campo);
    if (!w)
        return responde(QStringLiteral("falhou|campo ") + campo);
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    QTest::keyClicks(w, texto);
    QTest::keyClick(w, Qt::Key_Tab);
    if (QApplication::focusWidget() == w)
        return responde(QStringLiteral("falhou|o foco ficou no campo"));
    return responde(QStringLiteral("pronto|") + programa.gravacao());
}

} // namespace vextest
