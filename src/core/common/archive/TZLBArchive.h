#pragma once
// TZLBArchive: several files in one archive file of the system's own format
// (docs/formats/archive.md): each file's data zlib-compressed or stored raw,
// a registry of 532-byte entry records and a 36-byte footer protected by a
// CRC-32. Backups are written and read with it. Single-threaded.
#include "core/common/archive/RegistroZlb.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QFile;
class QIODevice;

namespace vex
{

using zlb::TZLBEntry;

// zlib level used for added files and for the registry: 0, 1, zlib's default, 9.
enum class TFileCompressionLevel { fcNone, fcFastest, fcDefault, fcMaximum };

// Failures raise ErroZlbArchive (ErrosArquivo.h) with these exact texts:
// "No archive is currently open", "Archive file not found",
// "Unable to open file (%s)", "The archive file appears to be corrupted",
// "Unable to read archive file list", "Index out of bounds",
// "Unable to create destination path", "File (%d) is corrupt",
// "File (%d) failed CRC check", "File not found in archive",
// "File already exists".
class TZLBArchive
{
public:
    TZLBArchive() = default;
    ~TZLBArchive() = default;
    TZLBArchive(const TZLBArchive&) = delete;
    TZLBArchive& operator=(const TZLBArchive&) = delete;

    // Properties.
    TFileCompressionLevel CompressionLevel = TFileCompressionLevel::fcDefault;
    bool ExtractWithPath = false; // extraction appends the entry's stored folder
    bool CheckCRC = false; // compare the CRC-32 of what was extracted
    bool SavePaths = false; // AddFile stores the file's folder; ListFiles lists sub-folders
    bool RecursePaths = false; // ListFiles descends into sub-folders

    // Events. OnReplaceFile is asked before an existing file is overwritten
    // (Replace starts false); without a handler existing files are replaced.
    std::function<void(const QString& fileName, bool& replace)> OnReplaceFile;
    std::function<void(const QString& fileName)> OnFileExtracted; // full path written
    std::function<void()> OnArchiveOpened;
    // Fired per chunk with the step's message and percent; an operation ends
    // with (archive file name, 0).
    std::function<void(const QString& msg, int percentage)> OnProgress;
    // Kept for callers that assign them; no operation fires them.
    std::function<void(QIODevice& stream)> OnStreamExtracted;
    std::function<void(const QString& msg)> OnErrorLogged;

    // Opens an archive; false for an empty name. Raises "Archive file not
    // found", "Unable to open file (%s)", "The archive file appears to be
    // corrupted" (CRC, footer out of range) or "Unable to read archive file
    // list"; the archive is closed after any failure.
    bool OpenArchive(const QString& name);

    // Starts a new archive that exists on disk only after the first AddFile.
    // An empty name just closes; an existing file raises "File already exists".
    void CreateArchive(const QString& name);

    // Forgets the open archive (nothing is held open between operations).
    void CloseArchive();

    // Name of the open archive; empty when none.
    QString FileName() const { return m_nome; }

    // REQUIRES for all below: an open archive, else "No archive is currently open".
    int Count() const;
    // Copies record index; raises "Index out of bounds".
    void GetEntry(int index, TZLBEntry& entry) const;
    // Index of the entry whose stored folder + name equals name's folder
    // (drive removed when SavePaths) + file name, ignoring case; -1 when none.
    int IndexOf(const QString& name) const;

    // Adds a file. Raises only "File already exists" (same stored name,
    // ignoring case). Any later failure (unreadable file, a name that is not
    // a plain Windows-1252 name of at most 255 bytes, a full disk) adds
    // nothing and raises nothing: callers that must know check IndexOf. The
    // new archive is written beside the old one and renamed over it, so the
    // old archive survives any failure.
    void AddFile(const QString& path);

    // Extracts every entry into destination (plus the stored folder when
    // ExtractWithPath). An entry whose name is not plain or whose folder would
    // leave destination raises "File (%d) is corrupt" before anything of it
    // is written; so does damaged data (the earlier file is kept).
    void ExtractAll(const QString& destination);
    // Extracts the entry whose stored folder + name equals name ignoring
    // case; raises "File not found in archive" when none.
    void ExtractFile(const QString& destination, const QString& name);
    // Writes entry index's bytes to stream. Raises "Index out of bounds",
    // "File (%d) is corrupt", "File (%d) failed CRC check" (CheckCRC).
    bool ExtractToStream(int index, QIODevice& stream);

    // Appends folder's files as folder + "/" + name, sorted by name;
    // sub-folders are descended with RecursePaths and listed with SavePaths.
    void ListFiles(const QString& folder, QStringList& list) const;

private:
    void exigeAberto() const;
    void abreOuFalha(QFile& f) const;
    void progresso(const QString& msg, qint64 feito, qint64 total);
    void progressoOcioso();
    enum class Leitura { Ok, Corrompido, Lista };
    Leitura leRegistro(QFile& f, const zlb::Rodape& rodape, qint64 tamanhoArquivo);
    void adiciona(const QString& path, const QString& nome, const QString& caminho);
    enum class Copia { Ok, Corrompido, FalhaEscrita };
    Copia copiaEntrada(QFile& arquivo, int index, QIODevice& saida, uint32_t& crc);
    QStringList confereNome(const TZLBEntry& e, int index) const;
    QString pastaDestino(const QString& destino, const TZLBEntry& e, int index) const;
    void extraiParaArquivo(QFile& arquivo, int index, const QString& alvo, bool usaCrcDoStream);
    QString chaveDe(const QString& name) const;
    int localiza(const QString& chave) const;

    QString m_nome;
    bool m_novo = false;
    zlb::Rodape m_rodape;
    uint32_t m_crcDados = 0; // CRC-32 of the data area (the bytes before the registry)
    std::vector<TZLBEntry> m_entradas;
};

} // namespace vex
