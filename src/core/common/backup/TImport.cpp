/*
 * Reads a text backup's entries from an archive into memory. leEntradaCopia finds and extracts the
 * first of several candidate names that is present, linhasTextoCopia splits the Windows-1252 text
 * into lines, and leCabecalhoCopia turns the header into a name/value map. TImport builds on these
 * and shows a critical message for each failure. Empresas also records which index name was found,
 * and FormatoAntigo reads that back.
 */
#include "core/common/backup/TImport.h"

#include "core/common/archive/TZLBArchive.h"
#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"

#include <QBuffer>
#include <QFileInfo>
#include <optional>

namespace vex
{

LeituraCopia leEntradaCopia(const QString& arquivo, const QStringList& nomes, QByteArray& conteudo, int* qual)
{
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return LeituraCopia::SemArquivo;
    try {
        TZLBArchive a;
        a.CheckCRC = true;
        // An archive that cannot be opened is reported as SemArquivo, the same as a missing file.
        if (!a.OpenArchive(arquivo))
            return LeituraCopia::SemArquivo;
        // Names are tried in the order given, so the first listed wins when several are present;
        // when none is present the loop ends and Ilegivel is returned.
        for (int n = 0; n < nomes.size(); ++n) {
            const int i = a.IndexOf(nomes[n]);
            if (i < 0)
                continue;
            conteudo.clear();
            QBuffer b(&conteudo);
            b.open(QIODevice::WriteOnly);
            if (!a.ExtractToStream(i, b))
                return LeituraCopia::Ilegivel;
            if (qual)
                *qual = n;
            return LeituraCopia::Ok;
        }
    } catch (const VexErro&) {
    }
    return LeituraCopia::Ilegivel;
}

QStringList linhasTextoCopia(const QByteArray& conteudo)
{
    // Splitting on LF and then chopping one trailing CR handles both line ends; "a\r\nb\r\n" gives
    // "a", "b" and a final empty line.
    QStringList r = cp1252::decodifica(conteudo).split(QLatin1Char('\n'));
    for (QString& l : r)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return r;
}

LeituraCopia leCabecalhoCopia(const QString& arquivo, QMap<QString, QString>& valores)
{
    QByteArray conteudo;
    const LeituraCopia r
        = leEntradaCopia(arquivo, { QStringLiteral("headerc.txt"), QStringLiteral("header.txt") }, conteudo);
    if (r != LeituraCopia::Ok)
        return r;
    for (const QString& l : linhasTextoCopia(conteudo)) {
        // igual > 0 skips lines without '=' and lines with an empty name; "Ano = 2023" becomes ano
        // → 2023, and a repeated name keeps its last value.
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        if (igual > 0)
            valores.insert(l.left(igual).trimmed().toLower(), l.mid(igual + 1).trimmed());
    }
    return r;
}

TImport::TImport(const QString& anoPesquisa, IInteracao& ui)
    : m_ano(anoPesquisa)
    , m_ui(ui)
{
}

bool TImport::VerificaAno(const QString& arquivo)
{
    QMap<QString, QString> cabecalho;
    switch (leCabecalhoCopia(arquivo, cabecalho)) {
    case LeituraCopia::SemArquivo:
        m_ui.msgErroCritico(textosImport::NaoEncontrado);
        return false;
    case LeituraCopia::Ilegivel:
        m_ui.msgErroCritico(textosImport::VersaoAntiga);
        return false;
    case LeituraCopia::Ok:
        break;
    }
    const QString ano = cabecalho.value(QStringLiteral("ano"));
    if (ano == m_ano) {
        m_ui.msgErroCritico(textosImport::AnoInvalido.arg(ano));
        return false;
    }
    return true;
}

QList<EmpresaCopiaTexto> TImport::Empresas(const QString& arquivo)
{
    QByteArray conteudo;
    int qual = 0;
    switch (leEntradaCopia(
        arquivo, { QStringLiteral("indices2.txt"), QStringLiteral("indices.txt") }, conteudo, &qual)) {
    case LeituraCopia::SemArquivo:
        m_ui.msgErroCritico(textosImport::NaoEncontrado);
        return {};
    case LeituraCopia::Ilegivel:
        m_ui.msgErroCritico(textosImport::Corrompido);
        return {};
    case LeituraCopia::Ok:
        break;
    }
    // qual is 1 only when the second name, "indices.txt", was the one found.
    m_formatoAntigo = qual == 1;
    QList<EmpresaCopiaTexto> r;
    for (const QString& l : linhasTextoCopia(conteudo))
        if (!l.trimmed().isEmpty())
            r.append({ l.left(8), l.mid(8) });
    if (r.isEmpty())
        m_ui.msgErroCritico(textosImport::NenhumaEmpresa);
    return r;
}

} // namespace vex
