#pragma once
// Running reports as one job: on a printer, on a PDF file, or only to count
// their pages. A failure shows the base report's message through IInteracao.
#include "report/common/Trpt00.h"

#include <QString>
#include <vector>

class QPagedPaintDevice;

namespace vex
{
class IInteracao;
}

namespace vex::rpt
{

// Caption and text of the box shown when a print fails; erro is the cause.
QString TituloErroImpressao();
QString MensagemErroImpressao(const QString& erro);

// Draws the reports in order as one job on d (one painter from the first
// page to the last). ui, when given, shows progress per report. Throws
// VexErro when the device cannot be painted on. Returns the pages drawn.
int Desenha(QPagedPaintDevice& d, const std::vector<Trpt00*>& relatorios, IInteracao* ui = nullptr);

// The pages the reports take, laid out without drawing.
int ContaPaginas(const std::vector<Trpt00*>& relatorios);

// Writes the reports as one PDF to arquivo. The PDF is written to a temporary
// file in arquivo's folder and renamed over it only when complete, so a
// failure leaves an existing arquivo unchanged. On failure shows the base
// report's message and returns false.
bool GravaPdf(const QString& arquivo, const std::vector<Trpt00*>& relatorios, IInteracao& ui,
    const QString& tituloDocumento = {});

// Sends the reports to d copias times, each copy its own job (for a printer,
// one painter each). On failure shows the base report's message and returns
// false; the copies already sent stay sent.
bool ImprimeCopias(QPagedPaintDevice& d, const std::vector<Trpt00*>& relatorios, int copias, IInteracao& ui);

} // namespace vex::rpt
