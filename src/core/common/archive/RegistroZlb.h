#pragma once
// The byte layout of the compressed archive: 532-byte entry records and the
// 36-byte footer, little-endian. Pure conversions; no file access here.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace vex::zlb
{

inline constexpr int TamanhoRegistro = 532;
inline constexpr int TamanhoRodape = 36;
inline constexpr int32_t VersaoFormato = 1;

// One entry record. nome/caminho are the decoded Windows-1252 texts.
struct TZLBEntry {
    QString nome; // file name without folder
    QString caminho; // stored folder ("\dir\sub\"), empty when none
    int32_t tamanho = 0; // uncompressed size
    int32_t armazenado = 0; // stored size
    int32_t posicao = 0; // offset of the stored data from the start of the file
    uint32_t crc = 0; // CRC-32 of the uncompressed bytes
    bool cru = false; // data stored raw (true) or as a zlib stream
    uint8_t nivel = 0; // ordinal of the compression level used, 0 when raw
};

struct Rodape {
    uint32_t crc = 0; // CRC-32 of every byte before the footer
    int32_t quantidade = 0; // number of entries
    int32_t versao = VersaoFormato;
    int32_t registroArmazenado = 0; // stored size of a compressed registry, else 0
    int32_t registroPosicao = 0; // offset of the registry = size of the data area
    bool registroCompactado = false;
};

// Encodes a record. REQUIRES: nome and caminho fit in 255 Windows-1252 bytes
// (cabeNoCampo); longer texts are cut.
QByteArray codificaEntrada(const TZLBEntry& e);

// Decodes one 532-byte block; false when the block is shorter than a record.
bool decodificaEntrada(const char* bloco, qsizetype tamanho, TZLBEntry& e);

QByteArray codificaRodape(const Rodape& r);
// Decodes the 36-byte footer; false when fewer bytes are given.
bool decodificaRodape(const QByteArray& bytes, Rodape& r);

// True when the text has a Windows-1252 form of at most 255 bytes.
bool cabeNoCampo(const QString& texto);

// CRC-32 (zlib's) continued over bytes.
uint32_t crc32Continua(uint32_t crc, const char* dados, qsizetype tamanho);

} // namespace vex::zlb
