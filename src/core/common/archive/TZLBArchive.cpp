/*
 * Reads and writes an archive made of a data area, a registry of fixed-size entry records (raw or
 * deflated) and a footer whose CRC covers everything before it. OpenArchive checks the footer,
 * that CRC and the footer's coherence with the file before it loads the registry into m_entradas;
 * m_rodape and m_crcDados are kept so AddFile can extend the archive without rereading it. AddFile
 * builds a new archive beside the old one: it copies the old data area, appends the new entry's
 * data, rewrites the registry and footer, and changes memory state only after the rename.
 * Extraction checks names, writes each entry beside its target and checks the CRC when CheckCRC is
 * set. Failures throw ErroZlbArchive; an empty m_nome means no archive is open.
 */
#include "core/common/archive/TZLBArchive.h"

#include "core/common/archive/ErrosArquivo.h"
#include "core/common/archive/GravacaoAoLado.h"
#include "core/common/archive/NomeSeguro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <limits>
#include <zlib.h>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace vex
{

namespace
{

// Data moves in bounded chunks, so memory stays flat whatever the file
// size; they are larger than a page because smaller ones cost more in
// system calls, and inflate copies up to 32 KB of window after every call,
// than zlib itself spends on the data.
constexpr qint64 Bloco = 64 * 1024; // reads and writes of stored data
// Used only by copiaEntrada's inflate loop, where one Bloco-sized input chunk can need several
// output calls.
constexpr qint64 BlocoSaida = 512 * 1024; // inflated output per call
constexpr qint64 BlocoCrc = 64 * 1024; // CRC over a file
// Deflate cannot expand more than about 1032:1; a registry that claims more
// records than its stored bytes could hold is forged.
constexpr qint64 ExpansaoMaxima = 1032;

// Texts thrown through falha; those with %1 receive a file name or an entry index through arg.
const QString MsgNaoAberto = QStringLiteral("No archive is currently open");
const QString MsgNaoEncontrado = QStringLiteral("Archive file not found");
const QString MsgNaoAbre = QStringLiteral("Unable to open file (%1)");
const QString MsgCorrompido = QStringLiteral("The archive file appears to be corrupted");
const QString MsgLista = QStringLiteral("Unable to read archive file list");
const QString MsgIndice = QStringLiteral("Index out of bounds");
const QString MsgDestino = QStringLiteral("Unable to create destination path");
const QString MsgArquivoCorrompido = QStringLiteral("File (%1) is corrupt");
const QString MsgCrc = QStringLiteral("File (%1) failed CRC check");
const QString MsgForaArquivo = QStringLiteral("File not found in archive");
const QString MsgJaExiste = QStringLiteral("File already exists");

// Every failure in this file leaves through here, so callers catch one exception type carrying the
// text.
[[noreturn]] void falha(const QString& texto)
{
    throw ErroZlbArchive(texto);
}

// fcNone maps to 0, which adiciona treats as "store raw" and so never runs deflate; a value
// outside the switch falls back to zlib's default.
int nivelZlib(TFileCompressionLevel n)
{
    switch (n) {
    case TFileCompressionLevel::fcNone:
        return 0;
    case TFileCompressionLevel::fcFastest:
        return 1;
    case TFileCompressionLevel::fcDefault:
        return Z_DEFAULT_COMPRESSION;
    case TFileCompressionLevel::fcMaximum:
        return 9;
    }
    return Z_DEFAULT_COMPRESSION;
}

// Whole-buffer deflate in the zlib wrapping; false when zlib fails.
bool compacta(const QByteArray& dados, int nivel, QByteArray& saida)
{
    // compressBound is zlib's worst case, so compress2 cannot run out of room; it rewrites tamanho
    // with the real length, which the buffer is then cut to.
    uLongf tamanho = compressBound(uLong(dados.size()));
    saida.resize(qsizetype(tamanho));
    const int rc = compress2(reinterpret_cast<Bytef*>(saida.data()), &tamanho,
        reinterpret_cast<const Bytef*>(dados.constData()), uLong(dados.size()), nivel);
    if (rc != Z_OK)
        return false;
    saida.resize(qsizetype(tamanho));
    return true;
}

// The stored folder form: "\" separators, drive part removed.
QString pastaGravada(QString pasta)
{
    // Example: "C:/dados/x" becomes "C:\dados\x", then "\dados\x" once everything up to the first
    // colon is dropped, then "\dados\x\"; an empty folder stays empty.
    pasta.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype doisPontos = pasta.indexOf(QLatin1Char(':'));
    if (doisPontos >= 0)
        pasta = pasta.mid(doisPontos + 1);
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QLatin1Char('\\');
    return pasta;
}

// The footer's fields are checked against the file. bytes[20] must be 0 or 1 and every later
// footer byte 0. The registry must start inside the body. A deflated registry must fill the whole
// area and claim no more than 1032 times its size, so a 10-byte area allows at most 10320 record
// bytes. A raw one must be exactly quantidade records long, with registroArmazenado 0.
bool rodapeCoerente(const QByteArray& bytes, const zlb::Rodape& r, qint64 corpo)
{
    if (r.versao != zlb::VersaoFormato || uint8_t(bytes[20]) > 1 || r.quantidade < 0 || r.registroPosicao < 0
        || r.registroPosicao > corpo)
        return false;
    for (int i = 21; i < zlb::TamanhoRodape; ++i)
        if (bytes[i] != 0)
            return false;
    const qint64 area = corpo - r.registroPosicao;
    const qint64 esperado = qint64(r.quantidade) * zlb::TamanhoRegistro;
    if (r.registroCompactado)
        return r.registroArmazenado == area && area > 0 && esperado <= area * ExpansaoMaxima;
    return r.registroArmazenado == 0 && esperado == area;
}

} // namespace

// CreateArchive also sets m_nome, so a new archive not yet written counts as open.
void TZLBArchive::exigeAberto() const
{
    if (m_nome.isEmpty())
        falha(MsgNaoAberto);
}

// Each extraction opens its own read-only handle on the archive, which closes when the caller's
// QFile goes out of scope.
void TZLBArchive::abreOuFalha(QFile& f) const
{
    f.setFileName(m_nome);
    if (!f.open(QIODevice::ReadOnly))
        falha(MsgNaoAbre.arg(m_nome));
}

// Rounded percent; for example 1 of 3 reports 33. A zero total reports 100, so empty items still
// show as finished.
void TZLBArchive::progresso(const QString& msg, qint64 feito, qint64 total)
{
    if (!OnProgress)
        return;
    const int pct = total > 0 ? int(std::lround(double(feito) * 100.0 / double(total))) : 100;
    OnProgress(msg, pct);
}

// Reports the archive name with 0 as the idle state after an operation; after CloseArchive the
// name is empty.
void TZLBArchive::progressoOcioso()
{
    if (OnProgress)
        OnProgress(m_nome, 0);
}

// An empty name only closes the current archive and returns false; every other failure throws, and
// success always returns true.
bool TZLBArchive::OpenArchive(const QString& name)
{
    CloseArchive();
    if (name.isEmpty())
        return false;
    const QFileInfo info(name);
    if (!info.exists() || info.isDir())
        falha(MsgNaoEncontrado);
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        falha(MsgNaoAbre.arg(name));

    // The footer, then the CRC of everything before it; the CRC of the data
    // area alone is kept for AddFile, which copies that area as it is.
    const qint64 tamanho = f.size();
    if (tamanho < zlb::TamanhoRodape)
        falha(MsgCorrompido);
    const qint64 corpo = tamanho - zlb::TamanhoRodape;
    zlb::Rodape rodape;
    if (!f.seek(corpo))
        falha(MsgCorrompido);
    const QByteArray fim = f.read(zlb::TamanhoRodape);
    if (!zlb::decodificaRodape(fim, rodape) || !f.seek(0))
        falha(MsgCorrompido);
    // -1 when the footer's registry position lies outside the body: lido never equals it then, and
    // rodapeCoerente rejects such a file anyway.
    const qint64 area
        = rodape.registroPosicao >= 0 && rodape.registroPosicao <= corpo ? rodape.registroPosicao : -1;
    uint32_t crc = 0;
    uint32_t crcDados = 0;
    QByteArray bloco(BlocoCrc, Qt::Uninitialized);
    for (qint64 lido = 0; lido < corpo;) {
        qint64 limite = std::min(BlocoCrc, corpo - lido);
        // Reads are clipped so one of them ends exactly at the data area's end, capturing crcDados
        // there. With area 100000 the reads are 65536, then 34464, and only then the registry.
        if (lido < area)
            limite = std::min(limite, area - lido); // stop once at the end of the data area
        const qint64 n = f.read(bloco.data(), limite);
        if (n <= 0)
            falha(MsgCorrompido);
        crc = zlb::crc32Continua(crc, bloco.constData(), n);
        lido += n;
        if (lido == area)
            crcDados = crc;
    }
    // The CRC is checked first, then the coherence of the fields the CRC does not cover.
    if (rodape.crc != crc)
        falha(MsgCorrompido);
    // The footer's fields are not under its CRC: each must agree with the
    // file before anything is allocated from them.
    if (!rodapeCoerente(fim, rodape, corpo))
        falha(MsgCorrompido);

    // Set before the registry is read; CloseArchive clears it again when the registry fails.
    m_nome = name;
    const Leitura r = leRegistro(f, rodape, tamanho);
    if (r != Leitura::Ok) {
        CloseArchive();
        falha(r == Leitura::Corrompido ? MsgCorrompido : MsgLista);
    }
    // AddFile appends at registroPosicao and continues the CRC from crcDados, so both must
    // describe this exact file.
    m_rodape = rodape;
    m_crcDados = crcDados;
    if (OnArchiveOpened)
        OnArchiveOpened();
    progressoOcioso();
    return true;
}

// Returns Lista when reading or inflating fails and Corrompido when the inflated length disagrees
// with the footer's count.
TZLBArchive::Leitura TZLBArchive::leRegistro(QFile& f, const zlb::Rodape& rodape, qint64 tamanhoArquivo)
{
    // Bytes between the registry's start and the footer.
    const qint64 area = tamanhoArquivo - zlb::TamanhoRodape - rodape.registroPosicao;
    const qint64 esperado = qint64(rodape.quantidade) * zlb::TamanhoRegistro;
    if (!f.seek(rodape.registroPosicao))
        return Leitura::Lista;

    QByteArray registros;
    if (!rodape.registroCompactado) {
        // rodapeCoerente has already made the raw area exactly esperado bytes long.
        registros = f.read(esperado);
        if (registros.size() != esperado)
            return Leitura::Lista;
    } else {
        z_stream z {};
        if (inflateInit(&z) != Z_OK)
            return Leitura::Lista;
        const QString msg = QStringLiteral("Extracting archive registry");
        bool longoDemais = false;
        QByteArray entrada(Bloco, Qt::Uninitialized);
        QByteArray saida(Bloco, Qt::Uninitialized);
        qint64 consumido = 0;
        int rc = Z_OK;
        while (rc != Z_STREAM_END) {
            if (z.avail_in == 0) {
                // Input is capped at the registry area, so the footer is never fed to inflate.
                const qint64 n = f.read(entrada.data(), std::min(Bloco, area - consumido));
                // Input ran out before the stream ended: rc is not Z_STREAM_END, and Lista is
                // returned below.
                if (n <= 0)
                    break;
                consumido += n;
                z.next_in = reinterpret_cast<Bytef*>(entrada.data());
                z.avail_in = uInt(n);
            }
            z.next_out = reinterpret_cast<Bytef*>(saida.data());
            z.avail_out = uInt(Bloco);
            rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END)
                break;
            const qint64 produzido = Bloco - z.avail_out;
            // Output stops at esperado, so a forged stream cannot grow memory past the record
            // count that rodapeCoerente already bounded.
            if (registros.size() + produzido > esperado) {
                longoDemais = true;
                break;
            }
            registros.append(saida.constData(), produzido);
            progresso(msg, registros.size(), esperado);
        }
        inflateEnd(&z);
        // A sound stream of the wrong length means the footer's count lies.
        if (longoDemais || (rc == Z_STREAM_END && registros.size() != esperado))
            return Leitura::Corrompido;
        if (rc != Z_STREAM_END)
            return Leitura::Lista;
    }

    std::vector<TZLBEntry> entradas;
    entradas.reserve(size_t(rodape.quantidade));
    // Records sit at a fixed stride: record i starts at i * TamanhoRegistro.
    for (int i = 0; i < rodape.quantidade; ++i) {
        TZLBEntry e;
        zlb::decodificaEntrada(
            registros.constData() + qint64(i) * zlb::TamanhoRegistro, zlb::TamanhoRegistro, e);
        // Every entry's data must lie inside the data area.
        if (e.tamanho < 0 || e.armazenado < 0 || e.posicao < 0
            || qint64(e.posicao) + e.armazenado > rodape.registroPosicao
            || (e.cru && e.armazenado != e.tamanho))
            return Leitura::Lista;
        entradas.push_back(std::move(e));
    }
    // Replaced only when every record passes, so a rejected registry leaves the list empty, as
    // OpenArchive's CloseArchive left it.
    m_entradas = std::move(entradas);
    return Leitura::Ok;
}

// An empty name just closes the current archive. An existing file throws. m_novo marks an archive
// with nothing on disk yet: its first AddFile starts at offset 0 and copies no old data.
void TZLBArchive::CreateArchive(const QString& name)
{
    CloseArchive();
    if (name.isEmpty())
        return;
    if (QFileInfo::exists(name))
        falha(MsgJaExiste);
    m_nome = name;
    m_novo = true;
    if (OnArchiveOpened)
        OnArchiveOpened();
}

// Resets every piece of per-archive state, including the kept footer and data CRC that AddFile
// relies on.
void TZLBArchive::CloseArchive()
{
    m_entradas.clear();
    m_novo = false;
    m_rodape = zlb::Rodape();
    m_crcDados = 0;
    m_nome.clear();
    progressoOcioso();
}

int TZLBArchive::Count() const
{
    exigeAberto();
    return int(m_entradas.size());
}

// Copies the record; out of range throws instead of leaving entry unchanged.
void TZLBArchive::GetEntry(int index, TZLBEntry& entry) const
{
    exigeAberto();
    if (index < 0 || index >= int(m_entradas.size()))
        falha(MsgIndice);
    entry = m_entradas[size_t(index)];
}

// Builds the lookup key the way AddFile stores names. With SavePaths, "C:/a/b.txt" becomes "\a\" +
// "b.txt". A name without a folder has barra -1, so the folder is empty and mid(0) keeps the whole
// name.
QString TZLBArchive::chaveDe(const QString& name) const
{
    QString n = name;
    n.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype barra = n.lastIndexOf(QLatin1Char('\\'));
    QString pasta = barra >= 0 ? n.left(barra + 1) : QString();
    if (SavePaths)
        pasta = pastaGravada(pasta);
    return pasta + n.mid(barra + 1);
}

// Linear and case-insensitive over folder plus name; the first match wins.
int TZLBArchive::localiza(const QString& chave) const
{
    for (size_t i = 0; i < m_entradas.size(); ++i) {
        const TZLBEntry& e = m_entradas[i];
        if ((e.caminho + e.nome).compare(chave, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int TZLBArchive::IndexOf(const QString& name) const
{
    exigeAberto();
    return localiza(chaveDe(name));
}

// A duplicate key throws. Every other failure ends in adiciona returning early or throwing into
// the catch below, so nothing is added and nothing is reported.
void TZLBArchive::AddFile(const QString& path)
{
    exigeAberto();
    const QFileInfo info(path);
    const QString nome = info.fileName();
    // With SavePaths the key uses the file's absolute folder, drive removed.
    const QString caminho = SavePaths ? pastaGravada(info.absolutePath()) : QString();
    if (localiza(caminho + nome) >= 0)
        falha(MsgJaExiste);
    try {
        adiciona(path, nome, caminho);
    } catch (const std::exception&) {
        // The contract: later failures add nothing and stay silent; the old
        // archive is untouched because only a complete file replaces it.
    }
    progressoOcioso();
}

namespace
{

// Copies the first n bytes of origem to the start of destino (a new, empty
// file); the kernel moves the data where it can. False on any failure.
// Leaves destino's position at n.
bool copiaInicio(QFile& origem, QFileDevice& destino, qint64 n)
{
#ifdef Q_OS_LINUX
    loff_t de = 0, para = 0;
    while (de < n) {
        const ssize_t k = ::copy_file_range(origem.handle(), &de, destino.handle(), &para, size_t(n - de), 0);
        if (k > 0)
            continue;
        if (k < 0 && de == 0 && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP))
            break; // not offered here: copied through memory below
        return false;
    }
    if (de == n)
        return destino.seek(n);
#endif
    // The fallback starts again from offset 0 in both files.
    if (!origem.seek(0) || !destino.seek(0))
        return false;
    QByteArray bloco(Bloco, Qt::Uninitialized);
    for (qint64 lido = 0; lido < n;) {
        const qint64 k = origem.read(bloco.data(), std::min(Bloco, n - lido));
        if (k <= 0 || destino.write(bloco.constData(), k) != k)
            return false;
        lido += k;
    }
    return true;
}

} // namespace

// Every early return leaves the old archive and all members unchanged, because state is assigned
// only after confirma succeeds.
void TZLBArchive::adiciona(const QString& path, const QString& nome, const QString& caminho)
{
    // The name must be a plain file name, and the name and folder must fit the registry's fields.
    if (!nomeSimples(nome) || !zlb::cabeNoCampo(nome) || !zlb::cabeNoCampo(caminho))
        return;
    QFile origem(path);
    if (!origem.open(QIODevice::ReadOnly) || !QFileInfo(path).isFile())
        return;
    const qint64 tamanho = origem.size();
    // New data goes where the old registry began, so the old registry and footer are dropped and
    // written afresh.
    const qint64 posicao = m_novo ? 0 : m_rodape.registroPosicao;
    // Offsets are 32-bit; keep well inside them (stored data never exceeds
    // the file's size).
    if (tamanho > std::numeric_limits<int32_t>::max()
        || posicao + tamanho > std::numeric_limits<int32_t>::max() / 2)
        return;

    // The new archive is written in the archive's own folder and renamed over
    // the old one only once complete: the old data area copied as it is (its
    // CRC is known), then the new entry's data, registry and footer. Not
    // forced to disk: the old archive survives any failure of this process,
    // and a backup forces its finished copy to disk itself.
    GravacaoAoLado novo(m_nome);
    if (!novo.abre())
        return;
    // The cast gives access to handle, flush and resize, which copiaInicio and the raw path need.
    auto& saida = static_cast<QFileDevice&>(novo.dispositivo());
    if (!m_novo) {
        QFile velho(m_nome);
        if (!velho.open(QIODevice::ReadOnly) || !copiaInicio(velho, saida, posicao))
            return;
    }
    // The CRC runs on from the old data area's CRC, so the footer CRC covers copied area, new data
    // and registry without rereading the copy.
    uint32_t crcArquivo = m_crcDados;
    auto escreve = [&](const char* p, qint64 n) {
        if (saida.write(p, n) != n)
            return false;
        crcArquivo = zlb::crc32Continua(crcArquivo, p, n);
        return true;
    };

    // The file is read and deflated in chunks into the new archive; it is
    // stored raw instead when its stream would not be smaller.
    const QString msg = QStringLiteral("Updating %1").arg(path);
    TZLBEntry e;
    e.nome = nome;
    e.caminho = caminho;
    e.tamanho = int32_t(tamanho);
    e.posicao = int32_t(posicao);
    QByteArray entrada(Bloco, Qt::Uninitialized);
    qint64 armazenado = 0;
    bool cru = true;
    uint32_t crcDados = 0;
    const int nivel = nivelZlib(CompressionLevel);
    // An empty file or level 0 goes straight to the raw path.
    if (nivel != 0 && tamanho > 0) {
        z_stream z {};
        if (deflateInit(&z, nivel) != Z_OK)
            return;
        struct Fim {
            z_stream& z;
            ~Fim() { deflateEnd(&z); }
        } fim { z };
        QByteArray buffer(Bloco, Qt::Uninitialized);
        qint64 lido = 0;
        int rc = Z_OK;
        // Deflating stops once the stream is as long as the file: storing raw is then no worse,
        // and the raw path below takes over.
        while (rc != Z_STREAM_END && armazenado < tamanho) {
            int flush = Z_NO_FLUSH;
            if (z.avail_in == 0) {
                const qint64 n
                    = lido < tamanho ? origem.read(entrada.data(), std::min(Bloco, tamanho - lido)) : 0;
                if (n < 0 || (n == 0 && lido < tamanho))
                    return;
                lido += n;
                crcDados = zlb::crc32Continua(crcDados, entrada.constData(), n);
                z.next_in = reinterpret_cast<Bytef*>(entrada.data());
                z.avail_in = uInt(n);
                progresso(msg, lido, tamanho);
            }
            // Z_FINISH is passed on every call once all input is read, so deflate keeps draining
            // its pending output until Z_STREAM_END.
            if (lido == tamanho)
                flush = Z_FINISH;
            z.next_out = reinterpret_cast<Bytef*>(buffer.data());
            z.avail_out = uInt(Bloco);
            rc = deflate(&z, flush);
            // Z_BUF_ERROR only means no progress was possible on this call; the loop continues.
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return;
            const qint64 n = Bloco - z.avail_out;
            if (n > 0 && !escreve(buffer.constData(), n))
                return;
            armazenado += n;
        }
        // Example: 100 incompressible bytes that deflate to 111 stop the loop at armazenado >=
        // tamanho, so the file is stored raw.
        cru = rc != Z_STREAM_END || armazenado >= tamanho;
        // A file that grew while it was read is not what its size said.
        if (!cru && (lido != tamanho || !origem.atEnd()))
            return;
    }
    // The raw copy overwrites the stream from posicao. crcArquivo restarts from the old area's CRC
    // because the stream bytes were already folded into it.
    if (cru) {
        crcArquivo = m_crcDados;
        crcDados = 0;
        if (!saida.seek(posicao) || !origem.seek(0))
            return;
        for (qint64 lido = 0; lido < tamanho;) {
            const qint64 n = origem.read(entrada.data(), std::min(Bloco, tamanho - lido));
            if (n <= 0 || !escreve(entrada.constData(), n))
                return;
            crcDados = zlb::crc32Continua(crcDados, entrada.constData(), n);
            lido += n;
            progresso(msg, lido, tamanho);
        }
        if (!origem.atEnd())
            return;
        // What a stream that did not pay off left past the raw bytes goes.
        if (armazenado > tamanho
            && (!saida.flush() || !saida.resize(posicao + tamanho) || !saida.seek(posicao + tamanho)))
            return;
        armazenado = tamanho;
    }
    e.crc = crcDados;
    e.cru = cru;
    // The level is recorded only for deflated entries; raw ones record 0.
    e.nivel = cru ? 0 : uint8_t(CompressionLevel);
    e.armazenado = int32_t(armazenado);
    // CRC of the new data area (old area plus this entry), kept as m_crcDados for the next
    // AddFile; the registry bytes then continue crcArquivo.
    const uint32_t crcArea = crcArquivo;

    // The registry is built from a copy, so m_entradas stays as it was until the new file is
    // confirmed.
    std::vector<TZLBEntry> entradas = m_entradas;
    entradas.push_back(e);
    QByteArray registros;
    registros.reserve(qsizetype(entradas.size()) * zlb::TamanhoRegistro);
    for (const TZLBEntry& r : entradas)
        registros += zlb::codificaEntrada(r);
    zlb::Rodape rodape;
    rodape.quantidade = int32_t(entradas.size());
    rodape.registroPosicao = int32_t(posicao + armazenado);
    QByteArray registroCompactado;
    // Whether compacta succeeded decides the flag, and a raw registry records 0 stored bytes,
    // matching rodapeCoerente's rule for raw registries.
    rodape.registroCompactado = compacta(registros, nivel, registroCompactado);
    const QByteArray& registro = rodape.registroCompactado ? registroCompactado : registros;
    rodape.registroArmazenado = rodape.registroCompactado ? int32_t(registro.size()) : 0;
    const QString msgRegistro = QStringLiteral("Writing archive registry");
    for (qint64 feito = 0; feito < registro.size();) {
        const qint64 parte = std::min(Bloco, registro.size() - feito);
        if (!escreve(registro.constData() + feito, parte))
            return;
        feito += parte;
        progresso(msgRegistro, feito, registro.size());
    }
    rodape.crc = crcArquivo;
    const QByteArray fimArquivo = zlb::codificaRodape(rodape);
    // confirma replaces the old archive; only after it does the object adopt the new footer, CRC
    // and entries.
    if (saida.write(fimArquivo) != fimArquivo.size() || !novo.confirma())
        return;

    m_novo = false;
    m_rodape = rodape;
    m_crcDados = crcArea;
    m_entradas = std::move(entradas);
}

// Corrompido covers seek, read and stream problems; FalhaEscrita means the output device refused
// bytes.
TZLBArchive::Copia TZLBArchive::copiaEntrada(QFile& arquivo, int index, QIODevice& saida, uint32_t& crc)
{
    // The CRC of what is written is only wanted for CheckCRC.
    const bool calculaCrc = CheckCRC;
    const TZLBEntry& e = m_entradas[size_t(index)];
    crc = 0;
    if (!arquivo.seek(e.posicao))
        return Copia::Corrompido;
    const QString msg = QStringLiteral("Extracting %1").arg(e.nome);
    QByteArray entrada(Bloco, Qt::Uninitialized);
    qint64 lido = 0;
    qint64 produzido = 0;
    auto le = [&]() -> qint64 {
        // Reads never go past the entry's stored size, so a damaged stream cannot consume the next
        // entry's data.
        const qint64 n = arquivo.read(entrada.data(), std::min(Bloco, qint64(e.armazenado) - lido));
        if (n > 0)
            lido += n;
        return n;
    };
    auto escreve = [&](const char* p, qint64 n) {
        if (saida.write(p, n) != n)
            return false;
        if (calculaCrc)
            crc = zlb::crc32Continua(crc, p, n);
        produzido += n;
        progresso(msg, produzido, e.tamanho);
        return true;
    };

    if (e.cru) {
        // leRegistro ensured armazenado equals tamanho for raw entries, so exactly tamanho bytes
        // are copied.
        while (produzido < e.tamanho) {
            const qint64 n = le();
            if (n <= 0)
                return Copia::Corrompido;
            if (!escreve(entrada.constData(), n))
                return Copia::FalhaEscrita;
        }
        return Copia::Ok;
    }

    z_stream z {};
    if (inflateInit(&z) != Z_OK)
        return Copia::Corrompido;
    struct Fim {
        z_stream& z;
        ~Fim() { inflateEnd(&z); }
    } fim { z };
    QByteArray buffer(BlocoSaida, Qt::Uninitialized);
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (z.avail_in == 0) {
            const qint64 n = le();
            if (n <= 0)
                return Copia::Corrompido;
            z.next_in = reinterpret_cast<Bytef*>(entrada.data());
            z.avail_in = uInt(n);
        }
        z.next_out = reinterpret_cast<Bytef*>(buffer.data());
        z.avail_out = uInt(BlocoSaida);
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            return Copia::Corrompido;
        const qint64 n = BlocoSaida - z.avail_out;
        // The stream must give exactly the recorded size.
        if (produzido + n > e.tamanho)
            return Copia::Corrompido;
        if (n > 0 && !escreve(buffer.constData(), n))
            return Copia::FalhaEscrita;
        // Z_BUF_ERROR with input still pending and output room free means inflate is stuck on bad
        // data; with no input left, the next read returns 0 and gives Corrompido.
        if (rc == Z_BUF_ERROR && z.avail_in != 0)
            return Copia::Corrompido;
    }
    // A stream that ends short of the recorded size is corrupt too.
    return produzido == e.tamanho ? Copia::Ok : Copia::Corrompido;
}

// Folder parts are checked and returned only when ExtractWithPath is set; otherwise the list is
// empty and the file lands directly in the destination.
QStringList TZLBArchive::confereNome(const TZLBEntry& e, int index) const
{
    QStringList partes;
    if (!nomeSimples(e.nome) || (ExtractWithPath && !partesCaminhoSeguras(e.caminho, partes)))
        falha(MsgArquivoCorrompido.arg(index));
    return partes;
}

// An empty destination means the current directory. destinoDentro returns empty when the joined
// path would leave the base, which is reported as a corrupt entry.
QString TZLBArchive::pastaDestino(const QString& destino, const TZLBEntry& e, int index) const
{
    const QString base = destino.isEmpty() ? QDir::currentPath() : QDir::cleanPath(destino);
    QStringList partes = confereNome(e, index);
    partes << e.nome;
    const QString alvo = destinoDentro(base, partes.join(QLatin1Char('/')));
    if (alvo.isEmpty())
        falha(MsgArquivoCorrompido.arg(index));
    const QString pasta = QFileInfo(alvo).path();
    if (!QDir().mkpath(pasta) || !QFileInfo(pasta).isDir())
        falha(MsgDestino);
    return alvo;
}

// OnReplaceFile decides for an existing target; without a handler it is replaced. comoStream picks
// the CRC message: ExtractFile passes true, ExtractAll false.
void TZLBArchive::extraiParaArquivo(QFile& arquivo, int index, const QString& alvo, bool comoStream)
{
    if (QFileInfo::exists(alvo) && OnReplaceFile) {
        bool substitui = false;
        OnReplaceFile(alvo, substitui);
        if (!substitui)
            return;
    }
    // Written beside the target and renamed over it: damaged data never
    // leaves a half file or destroys the one that was there.
    GravacaoAoLado saida(alvo);
    if (!saida.abre())
        falha(MsgNaoAbre.arg(alvo));
    uint32_t crc = 0;
    const Copia r = copiaEntrada(arquivo, index, saida.dispositivo(), crc);
    if (r == Copia::Corrompido)
        falha(MsgArquivoCorrompido.arg(index));
    if (r == Copia::FalhaEscrita)
        falha(MsgNaoAbre.arg(alvo));
    // The CRC is checked before confirma, so a mismatching file never replaces the target.
    if (CheckCRC && crc != m_entradas[size_t(index)].crc)
        falha((comoStream ? MsgCrc : MsgArquivoCorrompido).arg(index));
    if (!saida.confirma())
        falha(MsgNaoAbre.arg(alvo));
    if (OnFileExtracted)
        OnFileExtracted(alvo);
}

// A failure on a later entry throws and leaves the files already extracted in place.
void TZLBArchive::ExtractAll(const QString& destination)
{
    exigeAberto();
    QFile arquivo;
    abreOuFalha(arquivo);
    // Every name is judged before the first file is written.
    for (int i = 0; i < int(m_entradas.size()); ++i)
        confereNome(m_entradas[size_t(i)], i);
    for (int i = 0; i < int(m_entradas.size()); ++i)
        extraiParaArquivo(arquivo, i, pastaDestino(destination, m_entradas[size_t(i)], i), false);
    progressoOcioso();
}

// The name must be given as stored (folder plus name); only slashes are converted, and SavePaths
// does not apply here.
void TZLBArchive::ExtractFile(const QString& destination, const QString& name)
{
    exigeAberto();
    QString chave = name;
    chave.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const int i = localiza(chave);
    if (i < 0)
        falha(MsgForaArquivo);
    QFile arquivo;
    abreOuFalha(arquivo);
    extraiParaArquivo(arquivo, i, pastaDestino(destination, m_entradas[size_t(i)], i), true);
    progressoOcioso();
}

// Writes straight into stream, so a failure leaves partial data there; returns true or throws.
bool TZLBArchive::ExtractToStream(int index, QIODevice& stream)
{
    exigeAberto();
    if (index < 0 || index >= int(m_entradas.size()))
        falha(MsgIndice);
    QFile arquivo;
    abreOuFalha(arquivo);
    uint32_t crc = 0;
    if (copiaEntrada(arquivo, index, stream, crc) != Copia::Ok)
        falha(MsgArquivoCorrompido.arg(index));
    if (CheckCRC && crc != m_entradas[size_t(index)].crc)
        falha(MsgCrc.arg(index));
    progressoOcioso();
    return true;
}

// Needs no open archive. Entries are visited sorted by name. A real folder's contents come before
// the folder itself, which is listed only with SavePaths. Symlinked folders are skipped, and files
// reached through links are listed.
void TZLBArchive::ListFiles(const QString& folder, QStringList& list) const
{
    const QDir dir(folder);
    const auto filtros = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QFileInfo& fi : dir.entryInfoList(filtros, QDir::Name)) {
        const QString caminho = dir.filePath(fi.fileName());
        if (fi.isDir() && !fi.isSymLink()) {
            if (RecursePaths)
                ListFiles(caminho, list);
            if (SavePaths)
                list << caminho;
        } else if (fi.isFile()) {
            list << caminho;
        }
    }
}

} // namespace vex
