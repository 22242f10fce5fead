/*
 * Shows one company's local-unit summary in a dialog. The constructor builds a tool bar, bold
 * labels and a read-only grid, then computes the summary once into m_r. Every later action reads
 * m_r. preenche copies m_r's cell texts into the grid and enables the print and copy buttons only
 * when there are data rows. Imprime, CopiaExcel and CopiaAreaTransferencia each turn that same m_r
 * into a report, an .xlsx file or clipboard text. Widgets carry object names so that Rotulo and
 * Botao can find them later with findChild.
 */
#include "gui/company/TfrmResumoUl.h"

#include "core/common/base/Interacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"
#include "report/company/TrptResumoUl.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// Shared by the window title, the caption label and the clipboard text, so all three read alike.
const QString kTitulo = QStringLiteral("Resumo das Informações Econômicas das Unidades Locais");

} // namespace

// m_momento is taken once here, so the caption keeps the time the summary was built; print and
// clipboard take the time of their own call instead.
TfrmResumoUl::TfrmResumoUl(
    const QSqlDatabase& db, const QString& raiz, const QString& ano, IInteracao& ui, QWidget* pai)
    : QDialog(pai)
    , m_ui(ui)
    , m_momento(QDateTime::currentDateTime())
{
    setObjectName(QStringLiteral("frmResumoUl"));
    setWindowTitle(kTitulo);
    auto* barra = new QToolBar;
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each action's text doubles as its tool tip, and its tool button gets the object name that
    // Botao later searches for. The lambda captures barra by reference and is used only while the
    // constructor runs.
    auto botao = [&](const char* nome, const QString& texto, auto acao) {
        QAction* a = barra->addAction(texto, this, acao);
        a->setToolTip(texto);
        barra->widgetForAction(a)->setObjectName(QString::fromLatin1(nome));
    };
    botao("btnImprime", QStringLiteral("Imprime Relatório"), [this] { Imprime(); });
    botao("btnExcel", QStringLiteral("Copia para Excel"), [this] { CopiaExcel(); });
    botao("btnClipboard", QStringLiteral("Copia para a Área de Transferência"),
        [this] { CopiaAreaTransferencia(); });
    botao("btnFecha", QStringLiteral("Fecha a janela"), [this] { accept(); });

    // Labels are parented to the dialog so that Rotulo's findChild reaches them.
    auto rotulo = [this](const char* nome, QFont::Weight peso = QFont::Normal) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        QFont f = l->font();
        f.setWeight(peso);
        l->setFont(f);
        return l;
    };
    QLabel* cabecalho = rotulo("lblTitulo", QFont::Bold);
    cabecalho->setText(
        kTitulo + QStringLiteral(" em ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), m_momento));
    QLabel* lblAno = rotulo("lblAno", QFont::Bold);
    QLabel* lblCnpj = rotulo("lblCNPJ", QFont::Bold);
    QLabel* lblRazao = rotulo("lblrazao", QFont::Bold);
    QLabel* lblTotal = rotulo("lblTotalUls");
    QLabel* lblPessoal = rotulo("lblPessoalH");
    QLabel* lblSalarios = rotulo("lblSalariosH");

    m_grade = new QTableWidget(0, kColunasResumoUl, this);
    m_grade->setObjectName(QStringLiteral("sgLista"));
    m_grade->horizontalHeader()->hide();
    m_grade->verticalHeader()->hide();
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionMode(QAbstractItemView::NoSelection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(barra);
    layout->addWidget(cabecalho);
    for (QLabel* l : { lblAno, lblCnpj, lblRazao, lblTotal, lblPessoal, lblSalarios })
        layout->addWidget(l);
    layout->addWidget(m_grade, 1);
    resize(1100, 600);

    // A failing calculation is reported and replaced by an empty summary that carries only the
    // year. The dialog still opens with the year label filled, and preenche decides the buttons
    // from that empty summary.
    try {
        m_r = CalculaResumoUl(db, raiz, ano);
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
        m_r = ResumoUl();
        m_r.ano = ano;
    }
    lblAno->setText(QStringLiteral("Ano: %1").arg(m_r.ano));
    lblCnpj->setText(m_r.empresa);
    lblRazao->setText(m_r.razao);
    lblTotal->setText(m_r.rotuloTotalUls());
    lblPessoal->setText(m_r.rotuloPessoalH());
    lblSalarios->setText(m_r.rotuloSalariosH());
    preenche();
    // The company-level error is reported only after the labels and grid are filled.
    if (!m_r.erroEmpresa.isEmpty())
        m_ui.msgErro(m_r.erroEmpresa);
}

TfrmResumoUl::~TfrmResumoUl() = default;

void TfrmResumoUl::preenche()
{
    // Without data rows the grid gets zero rows even when m_r.linhas holds heading lines, so an
    // empty summary shows no headings. The loop condition repeats dados so it stops at once in
    // that case. Rows 0 to kLinhasCabecalhoResumoUl - 1 are bold, centred headings; later rows are
    // left-aligned.
    const bool dados = m_r.linhasDados() > 0;
    m_grade->setRowCount(dados ? int(m_r.linhas.size()) : 0);
    for (int i = 0; dados && i < m_r.linhas.size(); ++i) {
        const bool cabecalho = i < kLinhasCabecalhoResumoUl;
        for (int c = 0; c < kColunasResumoUl; ++c) {
            auto* item = new QTableWidgetItem(m_r.textoCelula(i, c));
            if (cabecalho) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
                item->setTextAlignment(Qt::AlignCenter);
            } else {
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            }
            m_grade->setItem(i, c, item);
        }
    }
    // Columns are sized once, after every item is in place.
    m_grade->resizeColumnsToContents();
    // Relies on the object names given to the tool buttons in the constructor; all three export
    // buttons follow the same dados flag.
    for (const char* nome : { "btnImprime", "btnExcel", "btnClipboard" })
        Botao(nome)->setEnabled(dados);
}

QLabel* TfrmResumoUl::Rotulo(const char* nome) const
{
    return findChild<QLabel*>(QString::fromLatin1(nome));
}

QToolButton* TfrmResumoUl::Botao(const char* nome) const
{
    return findChild<QToolButton*>(QString::fromLatin1(nome));
}

// Builds a new report on each call, stamped with the current time. Until DefineImpressao has been
// called, the report is built and nothing else happens.
void TfrmResumoUl::Imprime()
{
    const auto rel = rpt::CriaResumoUl(m_r, QDateTime::currentDateTime());
    if (m_imprimir)
        m_imprimir(*rel);
}

// An empty file name (cancelled dialog) returns false. The extension test ignores case: "resumo"
// becomes "resumo.xlsx", while "Resumo.XLSX" is kept as it is. The wait cursor covers only the
// write.
bool TfrmResumoUl::CopiaExcel()
{
    QString arquivo = m_ui.escolheArquivo(
        QStringLiteral("Copia para Excel"), QStringLiteral("Excel|*.xlsx"), QDir::homePath(), true);
    if (arquivo.isEmpty())
        return false;
    if (!arquivo.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".xlsx");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = rpt::GravaXlsxResumoUl(arquivo, m_r, m_ui);
    QApplication::restoreOverrideCursor();
    return ok;
}

void TfrmResumoUl::CopiaAreaTransferencia()
{
    // The clipboard is filled before the confirmation box appears; "\r" breaks the message into
    // two lines.
    QApplication::clipboard()->setText(TextoResumoUl(m_r, kTitulo, QDateTime::currentDateTime()));
    m_ui.msgInformacao(
        QStringLiteral("Relatório enviado para a Área de Transferência.\rPressione CTRL+V para colar."));
}

} // namespace vex
