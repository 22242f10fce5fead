// vexprd: the product-survey program. Takes its two guards, creates the main
// window and then the data module, and runs until the user leaves.
#include "core/product/TdmForm.h"
#include "gui/common/GuardaInstancia.h"
#include "gui/common/InteracaoQt.h"
#include "gui/common/TraducoesQt.h"
#include "gui/product/AplicacaoVexPrd.h"
#include "gui/product/TFrmRozAva.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt's standard dialogs and buttons in Portuguese, as the program's own texts.
    vex::InstalaTraducoesQt(app);
    vex::InteracaoQt ui;

    // Both guards are taken before the application gets its title: a guard
    // records the program that holds it, and that must be the executable's
    // own name for a later start to tell a live holder from a dead one.
    const auto guarda = vex::GuardaInstancia(
        QStringLiteral("DavAzi23"), QStringLiteral("O aplicativo já se encontra aberto!"), ui);
    if (!guarda)
        return 0;
    const auto exclusao = vex::GuardaInstancia(QStringLiteral("VexInfCPrd23"),
        QStringLiteral("Não é possivel abrir a Vex Produto junto com a Vex Completo!"), ui);
    if (!exclusao)
        return 0;

    QCoreApplication::setApplicationName(vex::prd::constantesVexPrd::TituloAplicacao);

    vex::prd::TFrmRozAva principal(ui);
    ui.DefineJanela(&principal);

    // The data module comes after the main window: it opens the db folder,
    // registers the default database and checks the installation. A failed
    // creation is shown and leaves a window whose database commands are off.
    vex::prd::TdmForm dm(principal, ui);
    QObject::connect(
        &dm, &vex::prd::TdmForm::abrirHabilitado, &principal, &vex::prd::TFrmRozAva::AtualizaAbrir);
    if (!dm.cria(QCoreApplication::applicationDirPath()))
        principal.FalhaModuloDados(dm.erroCriacao());
    vex::prd::AplicacaoVexPrd aplicacao(principal, dm, ui);

    if (QScreen* tela = QGuiApplication::primaryScreen())
        principal.setGeometry(tela->availableGeometry());
    principal.showMaximized();
    principal.raise();
    principal.activateWindow();
    return app.exec();
}
