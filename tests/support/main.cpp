// Test entry point: a Qt application object exists for every test (SQL
// drivers, event loops); widget areas run with QT_QPA_PLATFORM=offscreen.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
