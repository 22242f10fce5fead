/*
 * Builds and checks the 40-byte trailer of a package. digestoArquivo streams an MD5 over the start
 * of a file, and embaralha XORs it with the key. statusTrailer reads the last 40 bytes, checks the
 * tag, then compares the stored content digest (bytes 8–23) and the stored header digest (bytes
 * 24–39). assina runs statusTrailer first and appends a fresh trailer only when the file is not
 * already sound. textoHeader and linhasHeader turn header lines into bytes and back.
 */
#include "core/common/archive/TrailerPacote.h"

#include "core/common/base/Cp1252.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <cstring>

namespace vex::pacote
{

QByteArray embaralha(const QByteArray& digesto, const QByteArray& chave)
{
    QByteArray r = digesto;
    if (chave.isEmpty())
        return r;
    // The key cycles over the digest: with a 3-byte key, digest byte 4 is XORed with key[1], since
    // 4 % 3 = 1.
    for (qsizetype i = 0; i < r.size(); ++i)
        r[i] = char(uint8_t(r[i]) ^ uint8_t(chave[i % chave.size()]));
    return r;
}

QByteArray textoHeader(const QStringList& linhas)
{
    QByteArray r;
    for (const QString& l : linhas)
        r += cp1252::codifica(l) + "\r\n";
    return r;
}

QStringList linhasHeader(const QByteArray& texto)
{
    QString t = cp1252::decodifica(texto);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one final break is dropped, so "a\r\nb\r\n" gives ["a","b"] and "a\n\n" gives ["a",""].
    // Text that ends up empty gives an empty list, not a list holding one empty line.
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    if (t.isEmpty())
        return {};
    return t.split(QLatin1Char('\n'));
}

QByteArray digestoArquivo(QFile& arquivo, qint64 tamanho, const QByteArray& chave)
{
    if (!arquivo.seek(0))
        return {};
    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray bloco(64 * 1024, Qt::Uninitialized);
    // A zero tamanho skips the loop and still returns the scrambled MD5 of no bytes. The result is
    // empty only when a read fails or stops short.
    for (qint64 lido = 0; lido < tamanho;) {
        const qint64 n = arquivo.read(bloco.data(), std::min<qint64>(bloco.size(), tamanho - lido));
        if (n <= 0)
            return {};
        md5.addData(QByteArrayView(bloco.constData(), n));
        lido += n;
    }
    return embaralha(md5.result(), chave);
}

namespace
{

QByteArray ultimos40(QFile& arquivo)
{
    const qint64 tamanho = arquivo.size();
    // A short file or a failed seek yields an empty array, which etiquetaEm rejects.
    if (tamanho < TamanhoTrailer || !arquivo.seek(tamanho - TamanhoTrailer))
        return {};
    const QByteArray t = arquivo.read(TamanhoTrailer);
    return t.size() == TamanhoTrailer ? t : QByteArray();
}

bool etiquetaEm(const QByteArray& trailer)
{
    return trailer.size() == TamanhoTrailer && std::memcmp(trailer.constData(), Etiqueta, 8) == 0;
}

} // namespace

bool temEtiqueta(QFile& arquivo)
{
    return etiquetaEm(ultimos40(arquivo));
}

Status statusTrailer(QFile& arquivo, const QByteArray& header, const QByteArray& chave)
{
    const QByteArray trailer = ultimos40(arquivo);
    if (!etiquetaEm(trailer))
        return NaoContainer;
    // The content digest covers everything before the trailer and is checked first. When it
    // differs, the header digest is never compared.
    const QByteArray conteudo = digestoArquivo(arquivo, arquivo.size() - TamanhoTrailer, chave);
    if (conteudo != trailer.mid(8, 16))
        return ConteudoDifere;
    const QByteArray dh = embaralha(QCryptographicHash::hash(header, QCryptographicHash::Md5), chave);
    return dh == trailer.mid(24, 16) ? Integro : HeaderDifere;
}

bool assina(const QString& caminho, const QByteArray& header, const QByteArray& chave)
{
    QFile arquivo(caminho);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadWrite))
        return false;
    const Status s = statusTrailer(arquivo, header, chave);
    if (s == Integro)
        return true;
    // A trailer with our tag but stale digests is replaced, never stacked.
    if (s != NaoContainer && !arquivo.resize(arquivo.size() - TamanhoTrailer))
        return false;
    // After the cut, size() no longer counts the old trailer, so the new digest covers only the
    // ZIP part.
    const QByteArray conteudo = digestoArquivo(arquivo, arquivo.size(), chave);
    if (conteudo.isEmpty())
        return false;
    const QByteArray dh = embaralha(QCryptographicHash::hash(header, QCryptographicHash::Md5), chave);
    // The tag goes in as exactly 8 bytes with no terminator, so the trailer is 8 + 16 + 16 = 40
    // bytes.
    QByteArray trailer(Etiqueta, 8);
    trailer += conteudo;
    trailer += dh;
    return arquivo.seek(arquivo.size()) && arquivo.write(trailer) == TamanhoTrailer && arquivo.flush();
}

} // namespace vex::pacote
