// Tests give their verdict to GoogleTest. Qt Test's verdict macros report to
// Qt Test, which a GoogleTest run never reads: a failing one only returns
// from the test, which then passes with its later assertions unrun. Widget
// tests wait with tests/gui/Espera.h instead.
#include "support/Suporte.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace
{

TEST(Testes, NoTestUsesQtTestVerdicts)
{
    static const QRegularExpression macro(
        QStringLiteral("\\b(QCOMPARE\\w*|QVERIFY\\w*|QTRY_\\w+|QFAIL|QSKIP|QEXPECT_FAIL)\\s*\\("));
    const QDir raiz(vextest::pastaFonte());
    ASSERT_TRUE(raiz.exists(QStringLiteral("tests/gui")))
        << "source tree not found at " << raiz.path().toStdString();
    QDirIterator it(raiz.filePath(QStringLiteral("tests")),
        { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << caminho.toStdString();
        QTextStream in(&f);
        for (int n = 1; !in.atEnd(); ++n) {
            const auto m = macro.match(in.readLine());
            if (m.hasMatch())
                ADD_FAILURE() << raiz.relativeFilePath(caminho).toStdString() << ":" << n << ": "
                              << m.captured(1).toStdString() << " reports to Qt Test, not to GoogleTest";
        }
    }
}

} // namespace
