/*
 * Runs lists of reports on paint devices. Desenha opens one QPainter on the device and passes a
 * single Fluxo through every report's executa, so the job's page count keeps running across
 * reports. ContaPaginas repeats the same layout with a painterless Fluxo to get the count.
 * GravaPdf and ImprimeCopias wrap Desenha for a PDF file and for repeated print jobs; they turn
 * exceptions into an error box through IInteracao and a false result.
 */
#include "report/common/Impressao.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace vex::rpt
{

QString TituloErroImpressao()
{
    return QStringLiteral("Não foi possível imprimir/visualizar.");
}

QString MensagemErroImpressao(const QString& erro)
{
    return QStringLiteral("Ocorreu um erro durante a impressão/visualização do questionário.\r"
                          "Verifique com o administrador.\r\rERRO: \r")
        + erro;
}

int Desenha(QPagedPaintDevice& d, const std::vector<Trpt00*>& relatorios, IInteracao* ui)
{
    // Only the first report's orientation is applied before begin. An empty list stays portrait.
    const bool paisagem = !relatorios.empty() && relatorios.front()->paisagem();
    d.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
        paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&d))
        throw VexErro(QStringLiteral("não foi possível iniciar a impressão no dispositivo"));
    p.setRenderHint(QPainter::TextAntialiasing);
    Fluxo f(&p, &d);
    const int total = int(relatorios.size());
    if (ui)
        ui->progressoInicia(QStringLiteral("Impressão"), total, false);
    try {
        for (int i = 0; i < total; ++i) {
            relatorios[i]->executa(f);
            if (ui)
                ui->progressoPasso(i + 1, QStringLiteral("página %1").arg(f.paginasJob()));
        }
    } catch (...) {
        // The painter is ended and the progress box closed before the exception goes on, so the
        // device is not left with an active painter.
        p.end();
        if (ui)
            ui->progressoFim();
        throw;
    }
    if (ui)
        ui->progressoFim();
    if (!p.end())
        throw VexErro(QStringLiteral("não foi possível concluir a impressão"));
    return f.paginasJob();
}

int ContaPaginas(const std::vector<Trpt00*>& relatorios)
{
    Fluxo f(nullptr, nullptr);
    for (Trpt00* r : relatorios)
        r->executa(f);
    return f.paginasJob();
}

namespace
{

void mostraErro(IInteracao& ui, const QString& erro)
{
    ui.mensagem(TituloErroImpressao(), MensagemErroImpressao(erro), Icone::Erro, BotaoOk);
}

} // namespace

bool GravaPdf(const QString& arquivo, const std::vector<Trpt00*>& relatorios, IInteracao& ui,
    const QString& tituloDocumento)
{
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) {
        mostraErro(ui, saida.errorString() + QStringLiteral(": ") + arquivo);
        return false;
    }
    try {
        // The writer exists only inside the try block, so it is already destroyed when commit
        // renames the file.
        QPdfWriter pdf(&saida);
        // 300 dpi is the same resolution alturaTexto measures at.
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("VEX"));
        pdf.setTitle(tituloDocumento);
        Desenha(pdf, relatorios, &ui);
    } catch (const std::exception& e) {
        // Discards the temporary file, which leaves any existing arquivo as it was.
        saida.cancelWriting();
        mostraErro(ui, QString::fromUtf8(e.what()));
        return false;
    }
    if (!saida.commit()) {
        mostraErro(ui, saida.errorString() + QStringLiteral(": ") + arquivo);
        return false;
    }
    return true;
}

bool ImprimeCopias(
    DestinoImpressao& destino, const std::vector<std::vector<Trpt00*>>& conjuntos, int copias, IInteracao& ui)
{
    try {
        // Example: two sets and copias 2 send set 1, set 1, set 2, set 2, each copy its own
        // Desenha followed by terminaJob. With copias 0 nothing is sent and the result is true.
        for (const auto& relatorios : conjuntos) {
            for (int c = 0; c < copias; ++c) {
                Desenha(destino.iniciaJob(), relatorios, &ui);
                destino.terminaJob();
            }
        }
    } catch (const std::exception& e) {
        mostraErro(ui, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool ImprimeCopias(QPagedPaintDevice& d, const std::vector<Trpt00*>& relatorios, int copias, IInteracao& ui)
{
    DestinoDispositivo destino(d);
    // The single set becomes a one-element list of sets on a destination that returns d for every
    // job.
    return ImprimeCopias(destino, { relatorios }, copias, ui);
}

} // namespace vex::rpt
