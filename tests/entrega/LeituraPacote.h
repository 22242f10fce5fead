#pragma once
// Reads a delivery package the way KORV's side would, without the program's
// packer: the trailer checked against MD5 and the published key table, the
// ZIP part (the file minus its last 40 bytes) listed and extracted with
// unzip, table files queried with the sqlite3 shell.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace vextest
{

// Output of a program run to the end (a minute at most); *ok says whether it
// exited with status 0.
inline QString rodaPrograma(const QString& programa, const QStringList& args, bool* ok = nullptr)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(programa), args);
    const bool terminou = p.waitForFinished(60000);
    if (ok)
        *ok = terminou && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The result of one statement on a table file, as the sqlite3 shell prints it.
inline QString consultaSqlite(const QString& arquivo, const QString& sql)
{
    return rodaPrograma(QStringLiteral("sqlite3"), { arquivo, sql }).trimmed();
}

struct PacoteLido {
    bool trailerOk = false; // tag present, both digests match
    QStringList entradas; // ZIP entries in stored order
    QStringList header; // lines of _HDRFL__
    QString pasta; // where the entries were extracted
};

// The default key table of docs/formats/package.md.
inline QByteArray chavePublicada()
{
    return QByteArray::fromHex("3A915C07E26DB814F3298E45D07B16A962CF");
}

inline QByteArray embaralhado(const QByteArray& dados)
{
    QByteArray d = QCryptographicHash::hash(dados, QCryptographicHash::Md5);
    const QByteArray chave = chavePublicada();
    for (int i = 0; i < d.size(); ++i)
        d[i] = char(uchar(d[i]) ^ uchar(chave[i]));
    return d;
}

// Reads arquivo; the ZIP part and its entries go to pasta.
inline PacoteLido lePacote(const QString& arquivo, const QString& pasta)
{
    PacoteLido r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 40)
        return r;
    const QByteArray tudo = f.readAll();
    const QByteArray zip = tudo.left(tudo.size() - 40);
    const QByteArray trailer = tudo.right(40);
    const QString arquivoZip = QDir(pasta).filePath(QStringLiteral("pacote.zip"));
    {
        QFile z(arquivoZip);
        if (!z.open(QIODevice::WriteOnly) || z.write(zip) != zip.size())
            return r;
    }
    r.entradas = rodaPrograma(QStringLiteral("unzip"), { QStringLiteral("-Z1"), arquivoZip })
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header's bytes as stored (Windows-1252; Latin-1 reads the letters the tests use).
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("unzip")),
        { QStringLiteral("-p"), arquivoZip, QStringLiteral("_HDRFL__") });
    p.waitForFinished(60000);
    const QByteArray bytesHeader = p.readAllStandardOutput();
    QString texto = QString::fromLatin1(bytesHeader);
    if (texto.endsWith(QLatin1String("\r\n")))
        texto.chop(2);
    r.header = texto.split(QStringLiteral("\r\n"));
    r.trailerOk = trailer.left(8) == QByteArray("KORV_2.0") && trailer.mid(8, 16) == embaralhado(zip)
        && trailer.mid(24, 16) == embaralhado(bytesHeader);
    r.pasta = QDir(pasta).filePath(QStringLiteral("conteudo"));
    rodaPrograma(QStringLiteral("unzip"),
        { QStringLiteral("-o"), QStringLiteral("-q"), arquivoZip, QStringLiteral("-d"), r.pasta });
    return r;
}

} // namespace vextest
