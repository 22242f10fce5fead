// vexcom: the company-survey program. Takes its two guards, creates the main
// window and then the data module, and runs until the user leaves.
#include "CapturaTela.h"
#include "core/company/TdmForm.h"
#include "gui/common/GuardaInstancia.h"
#include "gui/common/InteracaoQt.h"
#include "gui/common/SaidaAoMostrar.h"
#include "gui/common/TraducoesQt.h"
#include "gui/company/AplicacaoVexCom.h"
#include "gui/company/TfrmVexInfC.h"
#include "gui/company/TmcFormVex.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt's standard dialogs and buttons in Portuguese, as the program's own texts.
    vex::InstalaTraducoesQt(app);
    vex::InteracaoQt ui;
    vex::AgendaCapturaTela(app);

    // Both guards are taken before the application gets its title: a guard
    // records the program that holds it, and that must be the executable's
    // own name for a later start to tell a live holder from a dead one.
    const auto guarda = vex::GuardaInstancia(
        QStringLiteral("VexInfC23"), QStringLiteral("O aplicativo já se encontra aberto! "), ui);
    if (!guarda)
        return 0;
    const auto exclusao = vex::GuardaInstancia(QStringLiteral("VexInfCPrd23"),
        QStringLiteral("Não é possivel abrir a Vex Completo junto com a Vex Produto!"), ui);
    if (!exclusao)
        return 0;

    QCoreApplication::setApplicationName(vex::constantesVexCom::TituloAplicacao);

    vex::TfrmVexInfC principal(ui);
    ui.DefineJanela(&principal);

    // The data module comes after the main window: it opens the db folder,
    // registers the default database and checks the installation. A failed
    // creation is shown and leaves a window whose database commands are off.
    vex::TdmForm dm(principal, ui);
    QObject::connect(&dm, &vex::TdmForm::abrirHabilitado, &principal, &vex::TfrmVexInfC::AtualizaAbrir);
    if (!dm.cria(QCoreApplication::applicationDirPath()))
        principal.FalhaModuloDados(dm.erroCriacao());
    vex::AplicacaoVexCom aplicacao(principal, dm, ui);

    if (QScreen* tela = QGuiApplication::primaryScreen())
        principal.setGeometry(tela->availableGeometry());
    vex::SaiAoMostrar(principal);
    principal.showMaximized();
    principal.raise();
    principal.activateWindow();
    return app.exec();
}
