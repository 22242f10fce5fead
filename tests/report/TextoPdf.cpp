/*
 * Turns a PDF into per-page text by running pdftotext with -layout and UTF-8 output to stdout,
 * then splitting at form feeds. A failed start, a non-zero exit or a run over 60 s gives an empty
 * list.
 */
#include "TextoPdf.h"

#include <QProcess>

namespace vextest
{

QStringList paginasPdf(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), arquivo,
            QStringLiteral("-") });
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed, which leaves a blank piece after the split;
    // dropping it keeps the count equal to the page count.
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

} // namespace vextest
