#pragma once
// TPacker: the delivery package (docs/formats/package.md): a standard ZIP
// holding the files of Files and the header entry "_HDRFL__", followed by a
// 40-byte trailer with the scrambled MD5 of the ZIP and of the header text.
// Single-threaded. Failures raise ErroPacker with the "[Ennn] ..." texts; a
// cancel in a progress handler raises OperacaoCancelada (a silent abort), and
// an exception thrown by a handler leaves the operation as it was thrown.
#include "core/common/archive/TrailerPacote.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

struct zip;

namespace vex
{

// Description of one entry.
struct TPackItem {
    QString Path; // folder part of the stored name, empty for the program's packages
    QString Name; // stored name without Path
    int32_t Size = 0; // uncompressed size
    uint8_t Ratio = 0; // 100 - trunc(compressed * 100 / uncompressed); 0 when Size < 1
    bool IsHeader = false; // stored name is "_HDRFL__"
};

// (item index, percent 0-100, cancel)
using TOnProgress = std::function<void(int itemIndex, uint8_t progress, bool& cancel)>;
// (percent 0-100, cancel)
using TOnIntegrity = std::function<void(uint8_t progress, bool& cancel)>;
using TNotifyEvent = std::function<void()>;

class TPacker
{
public:
    TPacker();
    ~TPacker();
    TPacker(const TPacker&) = delete;
    TPacker& operator=(const TPacker&) = delete;

    // Work folder of the integrity test (items are extracted there).
    QString TempDirectory() const { return m_temp; }
    void setTempDirectory(const QString& pasta) { m_temp = pasta; }
    // Folder files are added from and extracted to.
    QString BaseDirectory() const { return m_base; }
    void setBaseDirectory(const QString& pasta) { m_base = pasta; }
    // The container; a name without a folder lies inside BaseDirectory.
    // Setting a different name closes the container and forgets the header.
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& nome);
    // The header lines; the first read after FileName changes loads them from
    // the container's "_HDRFL__" entry when it has a non-empty one.
    QStringList Header();
    void setHeader(const QStringList& linhas) { m_header = linhas; }
    // File masks for Pack: "mask[;exclusion mask[;attributes]]" per line.
    QStringList Files() const { return m_files; }
    void setFiles(const QStringList& linhas) { m_files = linhas; }
    // The 18-byte scrambling key; defaults to chavePacote() (ChavePacote.h).
    QByteArray Chave() const { return m_chave; }
    void setChave(const QByteArray& chave) { m_chave = chave; }

    TOnProgress OnProgress; // overall progress of pack or extract
    TOnProgress OnProgressItem; // progress of the current item
    TOnIntegrity OnIntegrity; // item-by-item integrity test
    TNotifyEvent OnBeforePack, OnAfterPack, OnBeforeUnpack, OnAfterUnpack, OnCancel;

    // Builds the container from Files (in line order, each entry deflated or
    // stored, whichever is smaller) and Header ("_HDRFL__" last), then signs
    // it. The new file is built and signed beside FileName and renamed over
    // it only then: on any failure or cancel the previous file stays as it
    // was. Raises E010 for empty Files, E014 for an unreadable file, E016 when
    // the container cannot be written or signed.
    void Pack();

    // Same as Extract(-1).
    void ExtractAll();
    // Extracts entry index (from 0), or with -1 all but "_HDRFL__", into
    // BaseDirectory, replacing files. Raises E004/E003 for a blank or missing
    // file, the status message (E001, E002, E009) of a package that is not
    // sound, "Indice fora de faixa", E002 for a name that is absolute, holds
    // ".." or would leave BaseDirectory (nothing is written then), E008 for an
    // item that cannot be read back. Leaves the container open.
    void Extract(int index);

    // Status of the package; also compares every item with its file in
    // BaseDirectory (through a copy in TempDirectory): 2 when an item differs,
    // 8 when the ZIP cannot give an item back. Raises E006/E007 when a folder
    // is missing, E010 for an empty container, E011 for a missing source file
    // and E014 when a copy cannot be written or a file read (nothing is then
    // known about the package), even when silent; otherwise raises the status
    // message (E008 naming the item) only when not silent. Returns the status
    // (255 for a missing file).
    uint8_t CheckIntegrity(bool silent);

    // Number of entries (header included); during Extract, the tagged ones.
    // REQUIRES an open container, else E005.
    int Count();
    // Description of entry index; out of range leaves item unchanged.
    // REQUIRES an open container, else E005.
    void Items(int index, TPackItem& item);
    // Opens the container for Count/Items without extracting (E016 when it
    // cannot be read as a ZIP; a missing file opens as an empty container).
    void Open() { abre(); }
    // Releases the open ZIP.
    void Close();

    // Status of the file named by FileName: 0, 1, 2, 4 or 255 (missing).
    uint8_t TrailerStatus();
    // The message of a status for the package arquivo: E009, E002, E001,
    // E008 (naming item) or E003 for 255; empty for 0 and unknown values.
    static QString TextoStatus(uint8_t status, const QString& arquivo, const QString& item = {});

private:
    struct Entrada {
        QString nome; // full stored name
        qint64 tamanho = 0;
        qint64 compactado = 0;
        qint64 indice = 0; // index in the ZIP
    };

    void abre();
    bool aberto() const { return m_aberto; }
    void carregaHeader(bool tolerante);
    QByteArray leEntrada(const Entrada& e, qint64 limite);
    void levantaStatus(uint8_t status, const QString& item = {});
    QString destinoDe(const Entrada& e) const;
    void extraiItem(const Entrada& e, const QString& alvo, int indice);
    QStringList arquivosDeFiles() const;
    void iniciaProgresso(int itens);
    void emiteItem(int indice, int percentual, bool final = false);
    void verificaCancelamento(bool cancel);
    void finalizaProgresso();
    void progressoZip(double fracao);
    void assina(const QString& arquivo);
    uint8_t statusArquivo(bool tolerante);

    QString m_temp, m_base, m_fileName, m_caminho;
    QStringList m_header, m_files;
    QByteArray m_chave;
    bool m_headerCarregado = false;

    zip* m_zip = nullptr;
    bool m_aberto = false;
    std::vector<Entrada> m_entradas;

    bool m_marcado = false;
    int m_qtdMarcados = 0;

    // Progress state.
    bool m_ativo = false;
    bool m_cancelado = false;
    int m_itemAtual = -1;
    int m_ultimoItemPct = 255;
    int m_arquivoPct = 0;
    int m_qtdItens = 0;
    std::vector<qint64> m_acumulado; // bytes before each item while packing
    int m_itemZip = -1;
    std::exception_ptr m_erroProgresso; // a handler's error while libzip saves
};

} // namespace vex
