#pragma once
// Waiting in widget tests with GoogleTest's verdicts. Qt Test's own macros
// (QCOMPARE, QVERIFY, QTRY_*) report to Qt Test, which a GoogleTest run never
// reads: a failing one only returns from the test, which then passes. So
// waits here return an AssertionResult, and the answerers of modal windows
// give up at a deadline, fail the test and close the window in the way
// instead of leaving its exec() to the ctest timeout.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace vextest
{

using namespace std::chrono_literals;

// Long enough for a loaded machine; a wait that succeeds ends at once.
constexpr std::chrono::milliseconds PrazoEspera = 10s;

// Processes events until condicao holds; fails naming descricao when prazo
// passes first. ASSERT_TRUE(esperaQue([&] { return ...; }, "the list shows"));
inline ::testing::AssertionResult esperaQue(const std::function<bool()>& condicao, const char* descricao,
    std::chrono::milliseconds prazo = PrazoEspera)
{
    const QDeadlineTimer fim(prazo);
    while (!condicao()) {
        if (fim.hasExpired())
            return ::testing::AssertionFailure() << "waited " << prazo.count() << " ms for: " << descricao;
        QTest::qWait(10);
    }
    return ::testing::AssertionSuccess();
}

// Processes events until ler() equals esperado; fails with the last value
// read when prazo passes first. ASSERT_TRUE(esperaIgual([&] { return nav->LinhaAtual(); }, 28));
template <class Ler, class T>
::testing::AssertionResult esperaIgual(
    Ler ler, const T& esperado, std::chrono::milliseconds prazo = PrazoEspera)
{
    const QDeadlineTimer fim(prazo);
    auto atual = ler();
    while (!(atual == esperado)) {
        if (fim.hasExpired())
            return ::testing::AssertionFailure()
                << "after " << prazo.count() << " ms the value is " << ::testing::PrintToString(atual)
                << ", expected " << ::testing::PrintToString(esperado);
        QTest::qWait(10);
        atual = ler();
    }
    return ::testing::AssertionSuccess();
}

namespace detalhe
{

// Ends a modal window without asking it anything (a dialog's own reject()
// may ask questions of its own).
inline void fechaModal(QWidget* w)
{
    if (auto* d = qobject_cast<QDialog*>(w))
        d->done(QDialog::Rejected);
    else
        w->close();
}

} // namespace detalhe

// Runs acao on the first modal window of type T that is shown from now on,
// looking for it every few milliseconds. When none comes within prazo, the
// test fails and the modal window in the way (of any type) is closed; when
// the window acao was given is still open at prazo, the test fails and it is
// closed. Either way the exec() that shows it returns.
template <class T>
void quandoModal(std::function<void(T&)> acao, std::chrono::milliseconds prazo = PrazoEspera)
{
    auto* relogio = new QTimer(qApp);
    relogio->setInterval(10);
    const QDeadlineTimer fim(prazo);
    auto respondida = std::make_shared<QPointer<QWidget>>();
    auto atendido = std::make_shared<bool>(false);
    QObject::connect(relogio, &QTimer::timeout, relogio, [relogio, fim, acao, respondida, atendido] {
        const char* nome = T::staticMetaObject.className();
        if (!*atendido) {
            if (auto* janela = qobject_cast<T*>(QApplication::activeModalWidget())) {
                *atendido = true;
                *respondida = janela;
                acao(*janela);
                return;
            }
            if (!fim.hasExpired())
                return;
            relogio->deleteLater();
            relogio->stop();
            ADD_FAILURE() << "no modal " << nome << " was shown";
            if (QWidget* outra = QApplication::activeModalWidget())
                detalhe::fechaModal(outra);
            return;
        }
        QWidget* janela = respondida->data();
        if (!janela || !janela->isVisible()) {
            relogio->deleteLater();
            relogio->stop();
            return;
        }
        if (!fim.hasExpired())
            return;
        relogio->deleteLater();
        relogio->stop();
        ADD_FAILURE() << "the modal " << nome << " was still open after its answer";
        detalhe::fechaModal(janela);
    });
    relogio->start();
}

// While it lives, answers every message box the program shows (a box with
// one button by that button, others by Escape) and records each as
// "caption|text", with the most boxes that were open at once: the real
// interaction channel (InteracaoQt) run by a test.
class RespondeCaixas
{
public:
    RespondeCaixas()
    {
        m_relogio.setInterval(5);
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { olha(); });
        m_relogio.start();
    }

    // The window activated again after each answer, as a window manager
    // gives the focus back (the offscreen platform does not).
    QPointer<QWidget> reativa;
    // The boxes answered so far, in order.
    QStringList vistas;
    // The most message boxes that were showing at the same time.
    int maximoAbertas = 0;

    void limpa()
    {
        vistas.clear();
        maximoAbertas = 0;
    }

private:
    void olha()
    {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        int abertas = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible())
                ++abertas;
        maximoAbertas = std::max(maximoAbertas, abertas);
        vistas << caixa->windowTitle() + QLatin1Char('|') + caixa->text();
        const QList<QAbstractButton*> botoes = caixa->buttons();
        if (botoes.size() == 1)
            botoes.first()->click();
        else
            caixa->done(QDialog::Rejected);
        if (reativa)
            reativa->activateWindow();
    }

    QTimer m_relogio;
};

} // namespace vextest
