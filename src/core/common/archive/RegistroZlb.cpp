/*
 * Converts archive entry records and the footer to and from fixed little-endian byte layouts, with
 * names stored as Windows-1252 length-prefixed strings. It also continues a zlib CRC-32 over
 * buffers of any size. Encoders start from zero-filled buffers, so field bytes that are not
 * written stay zero.
 */
#include "core/common/archive/RegistroZlb.h"

#include "core/common/base/Cp1252.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace vex::zlb
{

namespace
{

void poe32(char* p, uint32_t v)
{
    // Least significant byte first: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

uint32_t le32(const char* p)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(p[i])) << (8 * i);
    return v;
}

// Short string of 256 bytes: length byte, characters, zeros.
void poeTexto(char* campo, const QString& texto)
{
    // Text longer than 255 bytes is cut so its length fits the single length byte; the rest of the
    // 256-byte field keeps the caller's zeros.
    const QByteArray b = cp1252::codifica(texto).left(255);
    campo[0] = char(b.size());
    std::memcpy(campo + 1, b.constData(), size_t(b.size()));
}

QString leTexto(const char* campo)
{
    return cp1252::decodifica(QByteArray(campo + 1, uint8_t(campo[0])));
}

} // namespace

QByteArray codificaEntrada(const TZLBEntry& e)
{
    QByteArray b(TamanhoRegistro, '\0');
    char* p = b.data();
    poeTexto(p, e.nome);
    // An empty folder leaves the whole field zero, which decodes back to an empty text because the
    // length byte is 0.
    if (!e.caminho.isEmpty())
        poeTexto(p + 256, e.caminho);
    poe32(p + 512, uint32_t(e.tamanho));
    poe32(p + 516, uint32_t(e.armazenado));
    poe32(p + 520, uint32_t(e.posicao));
    poe32(p + 524, e.crc);
    p[528] = e.cru ? 1 : 0;
    // A raw entry always stores level 0, whatever nivel holds.
    p[529] = char(e.cru ? 0 : e.nivel);
    return b;
}

bool decodificaEntrada(const char* p, qsizetype tamanho, TZLBEntry& e)
{
    // Only the block length is checked here; sizes and offsets are taken as read.
    if (tamanho < TamanhoRegistro)
        return false;
    e.nome = leTexto(p);
    e.caminho = leTexto(p + 256);
    e.tamanho = int32_t(le32(p + 512));
    e.armazenado = int32_t(le32(p + 516));
    e.posicao = int32_t(le32(p + 520));
    e.crc = le32(p + 524);
    e.cru = p[528] != 0;
    e.nivel = uint8_t(p[529]);
    return true;
}

QByteArray codificaRodape(const Rodape& r)
{
    QByteArray b(TamanhoRodape, '\0');
    char* p = b.data();
    poe32(p, r.crc);
    poe32(p + 4, uint32_t(r.quantidade));
    poe32(p + 8, uint32_t(r.versao));
    poe32(p + 12, uint32_t(r.registroArmazenado));
    poe32(p + 16, uint32_t(r.registroPosicao));
    p[20] = r.registroCompactado ? 1 : 0;
    return b;
}

bool decodificaRodape(const QByteArray& b, Rodape& r)
{
    if (b.size() < TamanhoRodape)
        return false;
    const char* p = b.constData();
    r.crc = le32(p);
    r.quantidade = int32_t(le32(p + 4));
    r.versao = int32_t(le32(p + 8));
    r.registroArmazenado = int32_t(le32(p + 12));
    r.registroPosicao = int32_t(le32(p + 16));
    r.registroCompactado = p[20] != 0;
    return true;
}

bool cabeNoCampo(const QString& texto)
{
    return cp1252::representavel(texto) && cp1252::codifica(texto).size() <= 255;
}

uint32_t crc32Continua(uint32_t crc, const char* dados, qsizetype tamanho)
{
    // zlib's crc32 takes a uInt length; feed large buffers in slices.
    while (tamanho > 0) {
        // Slices of at most 2^30 bytes fit a 32-bit uInt, so a 3 GiB buffer is fed to zlib as
        // three slices.
        const uInt n = uInt(std::min<qsizetype>(tamanho, 1 << 30));
        crc = uint32_t(::crc32(crc, reinterpret_cast<const Bytef*>(dados), n));
        dados += n;
        tamanho -= n;
    }
    return crc;
}

} // namespace vex::zlb
