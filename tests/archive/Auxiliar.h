#pragma once
// Small helpers of the archive tests: file bytes in and out, and an
// independent writer of the archive format so forged and damaged archives
// can be made byte by byte.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>
#include <zlib.h>

// Readable QString in assertion messages (one definition for every test header).
#ifndef VEXTEST_PRINTTO_QSTRING
#define VEXTEST_PRINTTO_QSTRING
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
#endif

namespace auxiliar
{

inline void grava(const QString& caminho, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("grava falhou");
}

inline QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Bytes no compressor can shrink.
inline QByteArray aleatorio(int tamanho, uint32_t semente = 12345)
{
    QByteArray b(tamanho, Qt::Uninitialized);
    for (int i = 0; i < tamanho; ++i) {
        semente = semente * 1103515245u + 12345u;
        b[i] = char(semente >> 24);
    }
    return b;
}

// Text that shrinks well.
inline QByteArray texto(int linhas)
{
    QByteArray b;
    for (int i = 0; i < linhas; ++i)
        b += "INFEMPC;12345678;" + QByteArray::number(i * 37) + ";São Paulo;1000,00\r\n";
    return b;
}

inline uint32_t crc(const QByteArray& b)
{
    return uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(b.constData()), uInt(b.size())));
}

inline QByteArray zlib(const QByteArray& b, int nivel = Z_DEFAULT_COMPRESSION)
{
    uLongf n = compressBound(uLong(b.size()));
    QByteArray r(int(n), '\0');
    compress2(reinterpret_cast<Bytef*>(r.data()), &n, reinterpret_cast<const Bytef*>(b.constData()),
        uLong(b.size()), nivel);
    r.resize(int(n));
    return r;
}

inline void poe32(QByteArray& b, int pos, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[pos + i] = char((v >> (8 * i)) & 0xFF);
}

inline uint32_t le32(const QByteArray& b, int pos)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(b[pos + i])) << (8 * i);
    return v;
}

// One entry of a hand-made archive. Fields left empty take the honest value.
struct Entrada {
    QByteArray nome; // Windows-1252 bytes
    QByteArray caminho; // stored folder bytes
    QByteArray conteudo; // uncompressed bytes
    bool cru = false;
    std::optional<int64_t> tamanho {}, armazenado {}, posicao {}, crc {};
};

struct Rodape {
    std::optional<int64_t> quantidade {}, versao {}, registroArmazenado {}, registroPosicao {};
    bool compactado = true;
};

// Writes the archive format independently of the component under test;
// mexe lets a test change the bytes before the footer CRC is computed, so
// the forgery passes the CRC check.
inline QByteArray monta(
    const std::vector<Entrada>& entradas, Rodape r = {}, const std::function<void(QByteArray&)>& mexe = {})
{
    QByteArray dados, registro;
    for (const Entrada& e : entradas) {
        const QByteArray gravado = e.cru ? e.conteudo : zlib(e.conteudo);
        QByteArray rec(532, '\0');
        rec[0] = char(e.nome.size());
        rec.replace(1, e.nome.size(), e.nome);
        if (!e.caminho.isEmpty()) {
            rec[256] = char(e.caminho.size());
            rec.replace(257, e.caminho.size(), e.caminho);
        }
        rec.resize(532);
        poe32(rec, 512, uint32_t(e.tamanho.value_or(e.conteudo.size())));
        poe32(rec, 516, uint32_t(e.armazenado.value_or(gravado.size())));
        poe32(rec, 520, uint32_t(e.posicao.value_or(dados.size())));
        poe32(rec, 524, uint32_t(e.crc.value_or(crc(e.conteudo))));
        rec[528] = e.cru ? 1 : 0;
        rec[529] = e.cru ? 0 : 2;
        dados += gravado;
        registro += rec;
    }
    const QByteArray reg = r.compactado ? zlib(registro) : registro;
    QByteArray arquivo = dados + reg;
    QByteArray rodape(36, '\0');
    poe32(rodape, 4, uint32_t(r.quantidade.value_or(int64_t(entradas.size()))));
    poe32(rodape, 8, uint32_t(r.versao.value_or(1)));
    poe32(rodape, 12, uint32_t(r.registroArmazenado.value_or(r.compactado ? reg.size() : 0)));
    poe32(rodape, 16, uint32_t(r.registroPosicao.value_or(dados.size())));
    rodape[20] = r.compactado ? 1 : 0;
    if (mexe)
        mexe(arquivo);
    poe32(rodape, 0, crc(arquivo));
    return arquivo + rodape;
}

} // namespace auxiliar
