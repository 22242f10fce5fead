#pragma once
// vexcom's objects in the order its main() makes them, over a data folder:
// the main window, the data module and the controllers of its commands. For
// tests that need the program as the user has it, in this process or in a
// child process that is killed (DigitaCampo.cpp).
#include "core/company/TdmForm.h"
#include "gui/common/TClipBoardKORV.h"
#include "gui/company/AplicacaoVexCom.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"

#include <QLabel>
#include <QTest>
#include <optional>

namespace vextest
{

struct ProgramaVexCom {
    // Creates the window and the data module on pasta; the controllers only
    // when the data module was created (criado()).
    ProgramaVexCom(vex::IInteracao& ui, const QString& pasta)
        : janela(ui, pasta)
        , dm(janela, ui)
    {
        if (dm.cria(pasta))
            app.emplace(janela, dm, ui);
    }
    ~ProgramaVexCom()
    {
        if (app)
            app->questionario().EncerraPrograma();
    }
    bool criado() const { return app.has_value(); }

    // Shows the window at 1366x768 and waits until it is active.
    bool mostra()
    {
        janela.resize(1366, 768);
        janela.show();
        janela.activateWindow();
        return QTest::qWaitForWindowActive(&janela);
    }

    // Opens raiz's questionnaire as "Abrir Questionário" does and shows the
    // screen of outline line linha; returns that screen's control bound to
    // campo (nullptr when there is none).
    QWidget* abreCampo(const QString& raiz, int linha, const QString& campo)
    {
        vex::TmcFormVex* nav = app->questionario().Navegador();
        if (!nav)
            nav = app->questionario().AbreNavegador(raiz);
        if (!nav || !nav->AbreCapitulo(linha) || !nav->TelaAtual())
            return nullptr;
        for (QWidget* w : nav->TelaAtual()->findChildren<QWidget*>())
            if (w->property(vex::PropriedadeCampo).toString().compare(campo, Qt::CaseInsensitive) == 0)
                return w;
        return nullptr;
    }

    // The status bar's panel of the last save.
    QString gravacao() const
    {
        auto* painel = janela.findChild<QLabel*>(QStringLiteral("pnlGravacao"));
        return painel ? painel->text() : QStringLiteral("<sem painel>");
    }

    vex::TfrmVexInfC janela;
    vex::TdmForm dm;
    std::optional<vex::AplicacaoVexCom> app;
};

} // namespace vextest
