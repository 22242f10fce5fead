// Renders the user guide's HTML source to a PDF at build time:
//   vex_gera_ajuda ajuda.html help.pdf
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

// Exit codes are 2 for a wrong argument count and 1 when the source cannot be read or the PDF
// cannot be moved into place; 0 means the PDF is in destino.
int main(int argc, char** argv)
{
    // A QGuiApplication must exist before QFont, QTextDocument layout and QPdfWriter painting can
    // be used.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: vex_gera_ajuda fonte.html saida.pdf\n");
        return 2;
    }
    QFile fonte(QString::fromLocal8Bit(argv[1]));
    if (!fonte.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vex_gera_ajuda: não foi possível ler %s\n", argv[1]);
        return 1;
    }
    // The HTML is decoded as UTF-8, while the file names on the command line use the local 8-bit
    // encoding.
    const QString html = QString::fromUtf8(fonte.readAll());

    const QString destino = QString::fromLocal8Bit(argv[2]);
    const QString temporario = destino + QStringLiteral(".tmp");
    {
        // The writer lives in its own block, so its destructor finishes and closes the PDF before
        // the file is renamed.
        QPdfWriter pdf(temporario);
        pdf.setTitle(QStringLiteral("Vexoria - Empresa 2023: Guia do Usuário"));
        pdf.setCreator(QStringLiteral("VEX"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        pdf.setResolution(300);

        QTextDocument doc;
        QFont fonteBase(QStringLiteral("DejaVu Sans"));
        fonteBase.setPointSizeF(10);
        doc.setDefaultFont(fonteBase);
        doc.setHtml(html);
        doc.print(&pdf);
    }
    // The PDF is written to destino.tmp and renamed only after printing, so a half-written file
    // never takes destino's name. The old file is removed first because QFile::rename does not
    // overwrite an existing file.
    QFile::remove(destino);
    if (!QFile::rename(temporario, destino)) {
        std::fprintf(stderr, "vex_gera_ajuda: não foi possível gravar %s\n", argv[2]);
        return 1;
    }
    return 0;
}
