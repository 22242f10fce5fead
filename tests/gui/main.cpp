// Entry point of the widget tests: a QApplication (run offscreen by ctest)
// whose font is the one shipped in fonte/, so that what the layout checks
// measure does not depend on the fonts of the machine.
// Started as "test_gui --vex-segura-guarda NOME PASTA" the program instead
// takes that guard, prints "pronto" (or "falhou") and holds it until its
// standard input closes or it is killed: the other process of the guard tests.
// Started as "test_gui --vex-digita-campo ..." it is the program the kill
// tests type into and kill (DigitaCampo.cpp).
#include "DigitaCampo.h"
#include "gui/common/GuardaInstancia.h"
#include "support/Suporte.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

static int seguraGuarda(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto guarda = vex::TentaGuarda(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::printf(guarda ? "pronto\n" : "falhou\n");
    std::fflush(stdout);
    if (!guarda)
        return 1;
    while (std::getchar() != EOF) { }
    return 0;
}

// Loads the shipped font and makes it the application's; false (and a
// message) when a file cannot be loaded.
static bool usaFonteDosTestes()
{
    const QDir pasta(vextest::pastaFonte() + QStringLiteral("/tests/gui/fonte"));
    QString familia;
    for (const char* arquivo : { "DejaVuSans.ttf", "DejaVuSans-Bold.ttf" }) {
        const QString caminho = pasta.filePath(QString::fromLatin1(arquivo));
        const int id = QFontDatabase::addApplicationFont(caminho);
        if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty()) {
            std::fprintf(stderr, "test_gui: cannot load the tests' font %s\n", qPrintable(caminho));
            return false;
        }
        familia = QFontDatabase::applicationFontFamilies(id).first();
    }
    QFont fonte(familia);
    fonte.setPointSize(9);
    QApplication::setFont(fonte);
    return true;
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--vex-segura-guarda") == 0)
        return seguraGuarda(argc, argv);
    // Widget tests never need a display, also when ctest lists them.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 6 && std::strcmp(argv[1], "--vex-digita-campo") == 0)
        return vextest::DigitaCampo(argc, argv);
    QApplication app(argc, argv);
    if (!usaFonteDosTestes())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
