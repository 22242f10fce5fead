#pragma once
// Reading printed output back: the text of a PDF page by page (pdftotext
// -layout), for the report tests.
#include <QString>
#include <QStringList>

namespace vextest
{

// The text of each page of the PDF; empty when pdftotext fails.
QStringList paginasPdf(const QString& arquivo);

} // namespace vextest
