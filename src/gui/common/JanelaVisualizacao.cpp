/*
 * Shows report pages in a print preview, with a toolbar for printing, saving a PDF, zooming and
 * moving between pages. The preview draws onto its own high-resolution QPrinter. Each time it
 * repaints, paintRequested has rpt::Desenha draw every entry of m_paginas, and any failure is
 * turned into an error message through m_ui. "Imprimir" stays disabled until DefineImpressao
 * supplies a non-empty callback, while "Salvar PDF" always writes through rpt::GravaPdf.
 */
#include "gui/common/JanelaVisualizacao.h"

#include "core/common/base/Interacao.h"
#include "report/common/Impressao.h"

#include <QAction>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace vex
{

JanelaVisualizacao::JanelaVisualizacao(
    std::vector<rpt::Trpt00*> paginas, IInteracao& ui, const QString& titulo, QWidget* pai)
    : QDialog(pai)
    , m_paginas(std::move(paginas))
    , m_ui(ui)
    , m_titulo(titulo)
    , m_impressora(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("JanelaVisualizacao"));
    setWindowTitle(QStringLiteral("Visualizar Impressão - ") + titulo);
    m_visualizacao = new QPrintPreviewWidget(m_impressora.get(), this);
    m_visualizacao->setObjectName(QStringLiteral("visualizacao"));
    // paintRequested fires from inside the preview's repaint, so an exception must not pass back
    // through Qt's event loop; it is caught here and reported with its text.
    connect(m_visualizacao, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
        try {
            rpt::Desenha(*p, m_paginas, &m_ui);
        } catch (const std::exception& e) {
            m_ui.mensagem(rpt::TituloErroImpressao(), rpt::MensagemErroImpressao(QString::fromUtf8(e.what())),
                Icone::Erro, BotaoOk);
        }
    });

    auto* barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_imprimir = barra->addAction(QStringLiteral("Imprimir"), this, [this] {
        if (m_aoImprimir)
            m_aoImprimir();
    });
    m_imprimir->setObjectName(QStringLiteral("acImprimir"));
    // The lambda also checks m_aoImprimir, so an empty function is never called even if the action
    // gets triggered.
    m_imprimir->setEnabled(false);
    m_salvar = barra->addAction(QStringLiteral("Salvar PDF"), this, [this] { SalvarPdf(); });
    m_salvar->setObjectName(QStringLiteral("acSalvarPdf"));
    barra->addSeparator();
    barra->addAction(QStringLiteral("Página Inteira"), m_visualizacao, &QPrintPreviewWidget::fitInView);
    barra->addAction(QStringLiteral("Largura"), m_visualizacao, &QPrintPreviewWidget::fitToWidth);
    barra->addAction(QStringLiteral("Aumentar"), m_visualizacao, [this] { m_visualizacao->zoomIn(); });
    barra->addAction(QStringLiteral("Diminuir"), m_visualizacao, [this] { m_visualizacao->zoomOut(); });
    barra->addSeparator();
    barra->addAction(QStringLiteral("Anterior"), m_visualizacao,
        [this] { m_visualizacao->setCurrentPage(m_visualizacao->currentPage() - 1); });
    barra->addAction(QStringLiteral("Próxima"), m_visualizacao,
        [this] { m_visualizacao->setCurrentPage(m_visualizacao->currentPage() + 1); });
    barra->addSeparator();
    barra->addAction(QStringLiteral("Fechar"), this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(m_visualizacao, 1);
    resize(900, 1000);
    // updatePreview asks for the first paintRequested once the toolbar, layout, size and fit mode
    // are in place, so the pages are drawn at the width they will be shown.
    m_visualizacao->fitToWidth();
    m_visualizacao->updatePreview();
}

JanelaVisualizacao::~JanelaVisualizacao() = default;

void JanelaVisualizacao::DefineImpressao(std::function<void()> imprimir)
{
    m_aoImprimir = std::move(imprimir);
    // Passing an empty function disables "Imprimir" again, so the action's state always matches
    // whether a callback is stored.
    m_imprimir->setEnabled(bool(m_aoImprimir));
}

bool JanelaVisualizacao::SalvarPdf()
{
    QString arquivo = m_ui.escolheArquivo(
        QStringLiteral("Salvar PDF"), QStringLiteral("PDF|*.pdf"), QDir::homePath(), true);
    // An empty name means the file dialog was cancelled; nothing is written and false is returned.
    if (arquivo.isEmpty())
        return false;
    // The extension is matched in any case: "relatorio" becomes "relatorio.pdf", while
    // "RELATORIO.PDF" stays as it is.
    if (!arquivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".pdf");
    return rpt::GravaPdf(arquivo, m_paginas, m_ui, m_titulo);
}

int JanelaVisualizacao::Paginas() const
{
    // This is the page count of the preview's last layout, which comes from drawing and not from
    // the size of m_paginas.
    return m_visualizacao->pageCount();
}

} // namespace vex
