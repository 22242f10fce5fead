/*
 * Builds the modal notice shown before work begins. It holds the year in large bold type, a bold
 * heading, the RTF text converted to HTML in a text browser, and a footer with the acknowledgement
 * label and "Prosseguir", whose click accepts the dialog.
 */
#include "gui/product/TFrmInicial.h"

#include "core/common/base/Arquivos.h"
#include "core/common/text/LeitorRtf.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vex::prd
{

TFrmInicial::TFrmInicial(const QString& pastaPrograma, const QString& ano, QWidget* pai)
    : QDialog(pai)
{
    setObjectName(QStringLiteral("FrmInicial"));
    setWindowTitle(QStringLiteral("Informação Importante - Leia antes de prosseguir"));
    auto* layout = new QVBoxLayout(this);

    auto* rotuloAno = new QLabel(ano);
    rotuloAno->setObjectName(QStringLiteral("lblAno"));
    QFont grande = rotuloAno->font();
    // Six points above the label's default size, so the year stands out over the heading.
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    rotuloAno->setFont(grande);
    rotuloAno->setAlignment(Qt::AlignCenter);
    auto* titulo = new QLabel(QStringLiteral("ELEMENTOS ESSENCIAIS AO INFORMANTE DA VEX PRODUTO"));
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    titulo->setAlignment(Qt::AlignCenter);

    m_texto = new QTextBrowser;
    m_texto->setObjectName(QStringLiteral("RichEdit1"));
    // The file name is built from the year, so ano "2023" looks for "essencial2023.rtf" in
    // pastaPrograma. An empty result means no such file was found.
    const QString arquivo = localizaSemCaixa(pastaPrograma, QStringLiteral("essencial%1.rtf").arg(ano));
    // When the file is not found or cannot be opened, setHtml is never called. The browser stays
    // empty and the dialog still opens.
    if (QFile f(arquivo); !arquivo.isEmpty() && f.open(QIODevice::ReadOnly))
        m_texto->setHtml(RtfParaHtml(f.readAll()));

    auto* ciente = new QLabel(QStringLiteral("Li o texto acima e estou ciente de seu conteúdo"));
    ciente->setObjectName(QStringLiteral("lblCiente"));
    m_prosseguir = new QPushButton(QStringLiteral("Prosseguir"));
    m_prosseguir->setObjectName(QStringLiteral("btnProsseguir"));
    // As the default button, Enter anywhere in the dialog presses "Prosseguir" and so accepts.
    m_prosseguir->setDefault(true);
    connect(m_prosseguir, &QPushButton::clicked, this, &QDialog::accept);

    layout->addWidget(rotuloAno);
    layout->addWidget(titulo);
    // Stretch factor 1 gives the text all the spare height. The year, the heading and the footer
    // keep their natural sizes.
    layout->addWidget(m_texto, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(ciente, 1);
    rodape->addWidget(m_prosseguir);
    layout->addLayout(rodape);
    resize(640, 480);
}

} // namespace vex::prd
