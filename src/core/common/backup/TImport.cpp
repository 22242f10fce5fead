#include "core/common/backup/TImport.h"

#include "core/common/archive/TZLBArchive.h"
#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"

#include <QBuffer>
#include <QFileInfo>
#include <optional>

namespace vex
{

namespace
{

enum class Leitura { Ok, SemArquivo, Ilegivel };

// The first of nomes the archive holds, read whole into memory; Ilegivel
// when the archive cannot be opened, holds none of them or the entry is damaged.
Leitura leEntrada(const QString& arquivo, const QStringList& nomes, QByteArray& conteudo, int* qual = nullptr)
{
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        return Leitura::SemArquivo;
    try {
        TZLBArchive a;
        a.CheckCRC = true;
        if (!a.OpenArchive(arquivo))
            return Leitura::SemArquivo;
        for (int n = 0; n < nomes.size(); ++n) {
            const int i = a.IndexOf(nomes[n]);
            if (i < 0)
                continue;
            QBuffer b(&conteudo);
            b.open(QIODevice::WriteOnly);
            if (!a.ExtractToStream(i, b))
                return Leitura::Ilegivel;
            if (qual)
                *qual = n;
            return Leitura::Ok;
        }
    } catch (const VexErro&) {
    }
    return Leitura::Ilegivel;
}

QStringList linhas(const QByteArray& conteudo)
{
    QStringList r = cp1252::decodifica(conteudo).split(QLatin1Char('\n'));
    for (QString& l : r)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return r;
}

} // namespace

TImport::TImport(const QString& anoPesquisa, IInteracao& ui)
    : m_ano(anoPesquisa)
    , m_ui(ui)
{
}

bool TImport::VerificaAno(const QString& arquivo)
{
    QByteArray conteudo;
    switch (leEntrada(arquivo, { QStringLiteral("headerc.txt"), QStringLiteral("header.txt") }, conteudo)) {
    case Leitura::SemArquivo:
        m_ui.msgErroCritico(textosImport::NaoEncontrado);
        return false;
    case Leitura::Ilegivel:
        m_ui.msgErroCritico(textosImport::VersaoAntiga);
        return false;
    case Leitura::Ok:
        break;
    }
    QString ano;
    for (const QString& l : linhas(conteudo)) {
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        if (igual > 0 && l.left(igual).trimmed().compare(QLatin1String("ano"), Qt::CaseInsensitive) == 0)
            ano = l.mid(igual + 1).trimmed();
    }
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
    switch (leEntrada(
        arquivo, { QStringLiteral("indices2.txt"), QStringLiteral("indices.txt") }, conteudo, &qual)) {
    case Leitura::SemArquivo:
        m_ui.msgErroCritico(textosImport::NaoEncontrado);
        return {};
    case Leitura::Ilegivel:
        m_ui.msgErroCritico(textosImport::Corrompido);
        return {};
    case Leitura::Ok:
        break;
    }
    m_formatoAntigo = qual == 1;
    QList<EmpresaCopiaTexto> r;
    for (const QString& l : linhas(conteudo))
        if (!l.trimmed().isEmpty())
            r.append({ l.left(8), l.mid(8) });
    if (r.isEmpty())
        m_ui.msgErroCritico(textosImport::NenhumaEmpresa);
    return r;
}

} // namespace vex
