// Entry point of the widget tests: a QApplication (run offscreen by ctest).
// Started as "test_gui --vex-segura-guarda NOME PASTA" the program instead
// takes that guard, prints "pronto" (or "falhou") and holds it until its
// standard input closes or it is killed: the other process of the guard tests.
#include "gui/common/GuardaInstancia.h"

#include <QApplication>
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

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--vex-segura-guarda") == 0)
        return seguraGuarda(argc, argv);
    // Widget tests never need a display, also when ctest lists them.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
