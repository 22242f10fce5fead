#pragma once
// For fuzz targets fed an archive: the input's first byte is a mode whose bit 0
// rewrites the footer's CRC over the rest, so the fuzzer gets past that check.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <zlib.h>

namespace fuzzvex
{

// The archive bytes of an input (size >= 1): everything after the mode byte,
// with the CRC at 36 bytes from the end recomputed when the mode asks for it.
inline QByteArray arquivoDaEntrada(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if ((data[0] & 1) && bytes.size() >= 36) {
        const uint32_t crc = uint32_t(
            ::crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size() - 36)));
        for (int i = 0; i < 4; ++i)
            bytes[bytes.size() - 36 + i] = char((crc >> (8 * i)) & 0xFF);
    }
    return bytes;
}

} // namespace fuzzvex
