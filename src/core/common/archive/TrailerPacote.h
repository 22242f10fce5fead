#pragma once
// The 40-byte trailer of a delivery package (docs/formats/package.md): the
// tag "KORV_2.0", the scrambled MD5 of the ZIP part and the scrambled MD5 of
// the header text. Pure functions over files and bytes, shared by TPacker,
// vexctl and the tests.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class QFile;

namespace vex::pacote
{

inline constexpr int TamanhoTrailer = 40;
inline constexpr char Etiqueta[] = "KORV_2.0"; // 8 bytes, no terminator in the file
inline constexpr char NomeHeader[] = "_HDRFL__";

// Status values of a container.
enum Status : uint8_t {
    Integro = 0, // sound
    HeaderDifere = 1, // header digest does not match
    ConteudoDifere = 2, // ZIP digest does not match, or an item differs from its file
    NaoContainer = 4, // shorter than 40 bytes, or no tag
    ItemDanificado = 8, // an item cannot be read back
    Inexistente = 255, // the file does not exist
};

// XORs byte i of the raw 16-byte digest with key position i+1 (key[i],
// counting from 0; positions cycle over the key's length).
QByteArray embaralha(const QByteArray& digesto, const QByteArray& chave);

// The header text: each line in Windows-1252 followed by CR LF.
QByteArray textoHeader(const QStringList& linhas);
// Lines of a header text (CR LF, LF or CR separated; a final break ends the
// last line).
QStringList linhasHeader(const QByteArray& texto);

// Scrambled MD5 of the first tamanho bytes of an open file; empty on a read
// failure.
QByteArray digestoArquivo(QFile& arquivo, qint64 tamanho, const QByteArray& chave);

// True when the file is at least 40 bytes long and its last 40 begin with
// the tag: its ZIP part is then the file minus 40 bytes.
bool temEtiqueta(QFile& arquivo);

// Status of an open file against the header text (0, 1, 2 or 4).
Status statusTrailer(QFile& arquivo, const QByteArray& header, const QByteArray& chave);

// Signs a file unless it is already sound: a trailer with the right tag but
// wrong digests is replaced (cut, then written anew), otherwise one is
// appended. False when the file is missing or cannot be written.
bool assina(const QString& arquivo, const QByteArray& header, const QByteArray& chave);

} // namespace vex::pacote
