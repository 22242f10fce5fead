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

// Where the jobs of a print go: the device of each job. A printer is the
// same device for every job (each painter run on it is one job).
class DestinoImpressao
{
public:
    virtual ~DestinoImpressao() = default;
    virtual QPagedPaintDevice& iniciaJob() = 0;
    // The job drawn on the device iniciaJob gave is complete.
    virtual void terminaJob() { }
};

class DestinoDispositivo : public DestinoImpressao
{
public:
    explicit DestinoDispositivo(QPagedPaintDevice& d)
        : m_d(d)
    {
    }
    QPagedPaintDevice& iniciaJob() override { return m_d; }

private:
    QPagedPaintDevice& m_d;
};

// Sends each set of reports copias times, set after set, each copy its own
// job (the receipt: receipt, receipt, unit list, unit list). On failure shows
// the base report's message and returns false; the jobs already sent stay sent.
bool ImprimeCopias(DestinoImpressao& destino, const std::vector<std::vector<Trpt00*>>& conjuntos, int copias,
    IInteracao& ui);
// One set of reports copias times on d.
bool ImprimeCopias(QPagedPaintDevice& d, const std::vector<Trpt00*>& relatorios, int copias, IInteracao& ui);

} // namespace vex::rpt
