/*
 * Builds, reads, extracts and verifies delivery packages: ZIP containers, read and written through
 * libzip, that hold the packed files plus a header entry, followed by a signed trailer.
 * setFileName resolves the path and closes any open container; abre lists the entries,
 * carregaHeader reads the header lines, and statusArquivo checks the trailer against the header
 * text and the table from chavePacote. Pack rebuilds the container from the masks in m_files into
 * a temporary file beside the target, signs it and renames it over the target. Extract and
 * CheckIntegrity judge the status first, and progress and cancel pass through the shared m_ativo,
 * m_itemAtual and m_arquivoPct fields.
 */
#include "core/common/archive/TPacker.h"

#include "core/common/archive/ChavePacote.h"
#include "core/common/archive/ErrosArquivo.h"
#include "core/common/archive/GravacaoAoLado.h"
#include "core/common/archive/NomeSeguro.h"
#include "core/common/base/Arquivos.h"
#include "core/common/base/Cp1252.h"
#include "core/common/text/StrUtls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <zip.h>
#include <zlib.h>

namespace vex
{

namespace
{

// Each text reaches callers through falha or TextoStatus; %1 receives a path, the package's file
// name or an item name.
const QString E001 = QStringLiteral("[E001] Arquivo inválido: %1");
const QString E002 = QStringLiteral("[E002] Arquivo corrompido: %1");
const QString E003 = QStringLiteral("[E003] Arquivo não encontrado: %1");
const QString E004 = QStringLiteral("[E004] Nenhum arquivo foi definido para esta operação");
const QString E005 = QStringLiteral("[E005] Operação não pode ser executada com um arquivo fechado");
const QString E006 = QStringLiteral("[E006] Pasta temporaria de trabalho inexistente");
const QString E007 = QStringLiteral("[E007] Pasta base de trabalho inexistente");
const QString E008 = QStringLiteral("[E008] Item corrompido: %1");
const QString E009 = QStringLiteral("[E009] Header corrompido");
const QString E010 = QStringLiteral("[E010] Nenhum item encontrado");
const QString E011 = QStringLiteral("[E011] Arquivo não localizado: %1");
const QString E014 = QStringLiteral("[E014] Não foi possivel processar o item: %1");
const QString E016 = QStringLiteral("[E016] Não foi possível abrir o arquivo %1");
const QString MsgIndice = QStringLiteral("Indice fora de faixa");

constexpr qint64 LimiteHeader = 1 << 20; // a header is a few lines of text
constexpr int NivelNormal = 6; // deflate's "normal" level

[[noreturn]] void falha(const QString& texto)
{
    throw ErroPacker(texto);
}

// Raw-deflate size at the normal level, the way the ZIP would hold it.
qint64 tamanhoDeflate(const QByteArray& dados)
{
    // -MAX_WBITS asks for a raw deflate stream with no zlib header or trailer, the form the ZIP
    // stores. On an init failure or a stream that never ends, the result is dados.size() + 1,
    // which makes Pack store the item.
    z_stream z {};
    if (deflateInit2(&z, NivelNormal, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return dados.size() + 1;
    QByteArray saida(64 * 1024, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    qint64 total = 0;
    int rc = Z_OK;
    // The 64 KiB buffer is reused each round and only the byte count is kept, so output of 300 KiB
    // takes five rounds.
    do {
        z.next_out = reinterpret_cast<Bytef*>(saida.data());
        z.avail_out = uInt(saida.size());
        rc = deflate(&z, Z_FINISH);
        total += saida.size() - z.avail_out;
    } while (rc == Z_OK);
    deflateEnd(&z);
    return rc == Z_STREAM_END ? total : dados.size() + 1;
}

// Stored ZIP names are UTF-8 when they are valid UTF-8, otherwise the
// Windows-1252 bytes older packers wrote.
QString nomeZip(const char* bytes)
{
    const QByteArray b(bytes);
    const QString utf8 = QString::fromUtf8(b);
    // A round trip that gives back the same bytes with no replacement character means valid UTF-8;
    // plain ASCII passes here and decodes the same either way.
    if (utf8.toUtf8() == b && !utf8.contains(QChar::ReplacementCharacter))
        return utf8;
    return cp1252::decodifica(b);
}

// A stored name that stays inside the destination: relative, "/"-separated
// parts that are all plain names.
bool nomeSeguro(const QString& nome)
{
    // A leading slash or a backslash is refused before partesCaminhoSeguras, which would treat it
    // as a separator and drop it; a trailing slash marks a folder entry, which has no file to
    // extract.
    if (nome.startsWith(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')))
        return false;
    QStringList partes;
    return partesCaminhoSeguras(nome, partes) && !partes.isEmpty() && !nome.endsWith(QLatin1Char('/'));
}

// An item the ZIP cannot give back (E008): the integrity test reports it as
// status 8, extraction raises it like any ErroPacker.
class ItemIlegivel : public ErroPacker
{
public:
    using ErroPacker::ErroPacker;
};

struct EstadoZip {
    TPacker* packer;
    std::function<void(double)> progresso;
    bool* cancelado;
};

} // namespace

// The table is read once, at construction; an invalid chave in vex.ini makes construction throw
// ErroInterno.
TPacker::TPacker()
    : m_chave(chavePacote())
{
}

TPacker::~TPacker()
{
    // The container is opened read-only, so discarding its handle writes nothing back.
    Close();
}

void TPacker::setFileName(const QString& nome)
{
    if (nome == m_fileName)
        return;
    m_fileName = nome;
    Close();
    m_caminho = nome;
    // A bare file name is taken relative to m_base as it stands at this moment; a name that
    // includes a folder is used as given. The Close above ensures the entry list never belongs to
    // another file.
    if (!nome.isEmpty() && QFileInfo(nome).fileName() == nome)
        m_caminho = QDir(m_base).filePath(nome);
    // The header is read again from the new file on the next Header() or status check.
    m_headerCarregado = false;
}

void TPacker::Close()
{
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
    m_aberto = false;
    m_entradas.clear();
}

void TPacker::abre()
{
    if (m_aberto)
        return;
    if (!QFileInfo::exists(m_caminho)) {
        // A name that does not exist is a new, empty container.
        m_aberto = true;
        return;
    }
    QFile f(m_caminho);
    if (!f.open(QIODevice::ReadOnly))
        falha(E016.arg(m_caminho));
    // In a signed package the trailer follows the ZIP data, so libzip is given only the bytes
    // before it. A file that holds only a trailer, or nothing at all, gives zero or less and is
    // refused.
    const qint64 tamanhoZip = pacote::temEtiqueta(f) ? f.size() - pacote::TamanhoTrailer : f.size();
    f.close();
    if (tamanhoZip <= 0)
        falha(E016.arg(m_caminho));

    zip_error_t erro;
    zip_error_init(&erro);
    // The source starts at offset 0 and spans tamanhoZip bytes, which keeps the trailer out of
    // libzip's view.
    zip_source_t* fonte
        = zip_source_file_create(QFile::encodeName(m_caminho).constData(), 0, tamanhoZip, &erro);
    zip_t* z = fonte ? zip_open_from_source(fonte, ZIP_RDONLY, &erro) : nullptr;
    zip_error_fini(&erro);
    if (!z) {
        // When zip_open_from_source fails, the source is still held here and is freed; on success
        // it belongs to the archive handle.
        if (fonte)
            zip_source_free(fonte);
        falha(E016.arg(m_caminho));
    }
    std::vector<Entrada> entradas;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // ZIP_FL_ENC_RAW returns the stored name bytes untouched, so nomeZip can choose between
        // UTF-8 and Windows-1252 itself.
        if (zip_stat_index(z, zip_uint64_t(i), ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            zip_discard(z);
            falha(E016.arg(m_caminho));
        }
        Entrada e;
        e.nome = nomeZip(st.name);
        // Sizes that libzip does not report count as 0.
        e.tamanho = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        e.compactado = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
        e.indice = i;
        entradas.push_back(e);
    }
    // The handle and entries are stored only after every entry was listed, so a failure partway
    // leaves the object closed.
    m_zip = z;
    m_entradas = std::move(entradas);
    m_aberto = true;
}

QByteArray TPacker::leEntrada(const Entrada& e, qint64 limite)
{
    zip_file_t* arq = zip_fopen_index(m_zip, zip_uint64_t(e.indice), 0);
    if (!arq)
        falha(E008.arg(e.nome));
    QByteArray dados;
    char bloco[16384];
    zip_int64_t n;
    // Reading stops once the data exceed limite, so a header that inflates without end costs at
    // most one extra 16 KiB block before E008.
    while ((n = zip_fread(arq, bloco, sizeof bloco)) > 0) {
        dados.append(bloco, qsizetype(n));
        if (dados.size() > limite)
            break;
    }
    zip_fclose(arq);
    // A negative n is a read error reported by libzip; either case raises E008 naming the entry.
    if (n < 0 || dados.size() > limite)
        falha(E008.arg(e.nome));
    return dados;
}

void TPacker::carregaHeader(bool tolerante)
{
    if (m_headerCarregado)
        return;
    // The container is opened only for this read and closed again afterwards, on success or
    // failure, unless the caller already had it open.
    const bool estavaAberto = m_aberto;
    try {
        abre();
        for (const Entrada& e : m_entradas) {
            if (e.nome == QLatin1String(pacote::NomeHeader) && m_zip) {
                const QStringList linhas = pacote::linhasHeader(leEntrada(e, LimiteHeader));
                // An empty header keeps whatever lines m_header already holds.
                if (!linhas.isEmpty())
                    m_header = linhas;
                break;
            }
        }
        // The flag is set even when there is no header entry, so the file is not searched again
        // until setFileName clears it.
        m_headerCarregado = true;
    } catch (const VexErro&) {
        if (!estavaAberto)
            Close();
        // In tolerant mode a failure is swallowed and the flag stays false, so a later call tries
        // again.
        if (!tolerante)
            throw;
        return;
    }
    if (!estavaAberto)
        Close();
}

QStringList TPacker::Header()
{
    carregaHeader(false);
    return m_header;
}

uint8_t TPacker::statusArquivo(bool tolerante)
{
    // An empty path or a missing file is reported as Inexistente without opening anything.
    if (m_caminho.isEmpty() || !QFileInfo::exists(m_caminho))
        return pacote::Inexistente;
    {
        QFile f(m_caminho);
        if (!f.open(QIODevice::ReadOnly))
            falha(E016.arg(m_caminho));
        // The header digest is needed only when the tag is there.
        if (!pacote::temEtiqueta(f))
            return pacote::NaoContainer;
    }
    // The header is loaded before the trailer check because the trailer is judged against the
    // header text; the file is reopened because the first handle closed with its block.
    carregaHeader(tolerante);
    QFile f(m_caminho);
    if (!f.open(QIODevice::ReadOnly))
        falha(E016.arg(m_caminho));
    return pacote::statusTrailer(f, pacote::textoHeader(m_header), m_chave);
}

uint8_t TPacker::TrailerStatus()
{
    return statusArquivo(true);
}

QString TPacker::TextoStatus(uint8_t status, const QString& arquivo, const QString& item)
{
    switch (status) {
    case pacote::HeaderDifere:
        return E009;
    case pacote::ConteudoDifere:
        return E002.arg(arquivo);
    case pacote::NaoContainer:
        return E001.arg(arquivo);
    case pacote::ItemDanificado:
        return E008.arg(item);
    case pacote::Inexistente:
        return E003.arg(arquivo);
    // Integro and any other code have no text, which levantaStatus takes as nothing to raise.
    default:
        return {};
    }
}

void TPacker::levantaStatus(uint8_t status, const QString& item)
{
    // A missing file is not raised here: each caller decides (E003 or a status).
    if (status == pacote::Inexistente)
        return;
    const QString texto = TextoStatus(status, m_fileName, item);
    if (!texto.isEmpty())
        falha(texto);
}

int TPacker::Count()
{
    // During Extract (m_marcado), Count reports only the items chosen for extraction, not every
    // entry.
    if (!m_aberto)
        falha(E005);
    return m_marcado ? m_qtdMarcados : int(m_entradas.size());
}

void TPacker::Items(int index, TPackItem& item)
{
    if (!m_aberto)
        falha(E005);
    // An index out of range leaves item unchanged and raises nothing.
    if (index < 0 || index >= int(m_entradas.size()))
        return;
    const Entrada& e = m_entradas[size_t(index)];
    const qsizetype barra = e.nome.lastIndexOf(QLatin1Char('/'));
    // "dir/sub/a.txt" gives Path "dir/sub/" and Name "a.txt"; with no slash, lastIndexOf returns
    // -1, so Path is empty and Name is the whole name.
    item.Path = barra >= 0 ? e.nome.left(barra + 1) : QString();
    item.Name = e.nome.mid(barra + 1);
    // Sizes above INT32_MAX are capped to fit the 32-bit field.
    item.Size = int32_t(std::min<qint64>(e.tamanho, INT32_MAX));
    item.Ratio = 0;
    if (item.Size >= 1)
        item.Ratio = uint8_t(std::clamp<qint64>(100 - (e.compactado * 100 / e.tamanho), 0, 100));
    item.IsHeader = e.nome == QLatin1String(pacote::NomeHeader);
}

// ---- progress ---------------------------------------------------------------

void TPacker::iniciaProgresso(int itens)
{
    // m_ultimoItemPct starts at 255, above any percentage, so the first event is never taken for a
    // repeat; at least one item is counted so emiteItem never divides by zero.
    m_ativo = true;
    m_cancelado = false;
    m_itemAtual = -1;
    m_ultimoItemPct = 255;
    m_arquivoPct = 0;
    m_qtdItens = std::max(itens, 1);
}

void TPacker::verificaCancelamento(bool cancel)
{
    if (!cancel)
        return;
    m_ativo = false;
    m_cancelado = true;
    if (OnCancel)
        OnCancel();
    // m_ativo is cleared before throwing, so finalizaProgresso emits nothing more while the
    // exception unwinds Pack or Extract.
    throw OperacaoCancelada();
}

void TPacker::emiteItem(int indice, int percentual, bool final)
{
    if (!m_ativo || (!OnProgress && !OnProgressItem))
        return;
    // A repeated item and percentage pair is dropped, so each handler sees each step once.
    if (indice == m_itemAtual && percentual == m_ultimoItemPct)
        return;
    m_itemAtual = indice;
    m_ultimoItemPct = percentual;
    bool cancel = false;
    if (OnProgressItem)
        OnProgressItem(indice, uint8_t(percentual), cancel);
    if (OnProgress && !cancel) {
        // The overall figure adds this item's share to what earlier items already make: with 4
        // items, m_arquivoPct 50 and the item at 40% give 40 / 4 + 50 = 60. The final event passes
        // its percentage through unchanged.
        const int geral = final ? percentual : std::min(100, percentual / m_qtdItens + m_arquivoPct);
        OnProgress(indice, uint8_t(geral), cancel);
    }
    verificaCancelamento(cancel);
}

void TPacker::finalizaProgresso()
{
    // The closing event reports 100 for the last item and overall, even if no item event was ever
    // sent.
    if (m_ativo)
        emiteItem(std::max(m_itemAtual, 0), 100, true);
    m_ativo = false;
}

// Called from libzip while it writes: never throws, only records the cancel
// or the handler's error.
void TPacker::progressoZip(double fracao)
{
    if (!m_ativo || m_acumulado.empty())
        return;
    const qint64 total = m_acumulado.back();
    const qint64 posicao = qint64(fracao * double(total));
    int item = 0;
    // m_acumulado holds running totals, and the loop finds the last item whose start is at or
    // below posicao, never passing the final item. With sizes 100, 300 and 50 (totals 0, 100, 400,
    // 450), a fraction of 0.5 gives posicao 225, which selects item 1 at (225 - 100) * 100 / 300 =
    // 41%.
    while (item + 1 < int(m_acumulado.size()) - 1 && m_acumulado[size_t(item) + 1] <= posicao)
        ++item;
    try {
        while (m_itemZip < item) {
            // Items passed over get their closing event.
            if (m_itemZip >= 0)
                emiteItem(m_itemZip, 100);
            ++m_itemZip;
        }
        const qint64 inicio = m_acumulado[size_t(item)];
        const qint64 tamanho = m_acumulado[size_t(item) + 1] - inicio;
        // The share of all earlier items, in percent of the total: 100 of 450 bytes gives 22.
        m_arquivoPct = total > 0 ? int(inicio * 100 / total) : 0;
        const int pct = tamanho > 0 ? int(std::min<qint64>(100, (posicao - inicio) * 100 / tamanho)) : 100;
        emiteItem(item, pct);
    } catch (const OperacaoCancelada&) {
        // m_cancelado is set; the cancel callback stops libzip.
    } catch (...) {
        // A failing handler is not a cancel: the error is raised as it is once libzip stopped.
        m_erroProgresso = std::current_exception();
    }
}

// ---- Pack ---------------------------------------------------------------------

QStringList TPacker::arquivosDeFiles() const
{
    QStringList nomes;
    const QDir base(m_base);
    for (const QString& linha : m_files) {
        // Each m_files line reads "mask;exclusion;attributes". For example, "*.dbf;temp*.dbf;2"
        // takes every .dbf file in m_base except those matching temp*.dbf, hidden files included;
        // missing fields are empty or 0.
        const QStringList partes = linha.split(QLatin1Char(';'));
        const QString mascara = partes.value(0).trimmed();
        const QString exclusao = partes.value(1).trimmed();
        const int atributos = partes.value(2).trimmed().toInt();
        if (mascara.isEmpty())
            continue;
        QDir::Filters filtros = QDir::Files;
        if (atributos & 0x02) // hidden files asked for
            filtros |= QDir::Hidden;
        if (atributos & 0x04)
            filtros |= QDir::System;
        // Only files directly inside m_base are listed, sorted by name; subfolders are not
        // searched.
        for (const QString& n : base.entryList({ mascara }, filtros, QDir::Name)) {
            if (!exclusao.isEmpty() && QDir::match(exclusao, n))
                continue;
            // An added file replaces an entry of the same name.
            if (!nomes.contains(n, Qt::CaseInsensitive))
                nomes << n;
        }
    }
    return nomes;
}

void TPacker::Pack()
{
    // Nothing is closed or written when m_files is empty.
    if (m_files.isEmpty())
        falha(E010);
    const bool estavaAberto = m_aberto;
    // The read handle is closed before writing; estavaAberto reopens the new package at the end.
    Close();
    // The container is rebuilt from nothing: its old header must not replace
    // the lines the caller assigned.
    m_headerCarregado = true;
    const QByteArray header = pacote::textoHeader(m_header);
    const QStringList nomes = arquivosDeFiles();

    std::vector<QByteArray> dados; // libzip reads the buffers when it saves
    dados.reserve(size_t(nomes.size()) + 1);
    std::vector<QString> entradas;
    for (const QString& n : nomes) {
        QFile f(QDir(m_base).filePath(n));
        if (!f.open(QIODevice::ReadOnly))
            falha(E014.arg(n));
        dados.push_back(f.readAll());
        // A short read, such as a file that changed while being read, shows up as a size different
        // from the one on disk.
        if (dados.back().size() != f.size())
            falha(E014.arg(n));
        entradas.push_back(n);
    }
    // The header is added last, so it is the container's final entry and the only one whose
    // modification time is not set.
    dados.push_back(header);
    entradas.push_back(QString::fromLatin1(pacote::NomeHeader));

    // Running totals from 0: items of 10 and 20 bytes plus a 5-byte header give 0, 10, 30, 35,
    // which progressoZip uses to map libzip's fraction to an item.
    m_acumulado.assign(1, 0);
    for (const QByteArray& d : dados)
        m_acumulado.push_back(m_acumulado.back() + d.size());
    m_itemZip = -1;
    m_erroProgresso = nullptr;
    iniciaProgresso(int(entradas.size()));
    if (OnBeforePack)
        OnBeforePack();

    // The package is built and signed beside the target and renamed over it
    // only when sound: a failure leaves the previous package as it was.
    QTemporaryFile novo(QFileInfo(m_caminho).path() + QStringLiteral("/.") + QFileInfo(m_caminho).fileName()
        + QStringLiteral(".XXXXXX"));
    if (!novo.open()) {
        m_ativo = false;
        falha(E016.arg(m_caminho));
    }
    // The file is only reserved here; zip_open reuses its name and truncates it.
    novo.close();
    const QString temporario = novo.fileName();

    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(temporario).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z) {
        m_ativo = false;
        falha(E016.arg(m_caminho));
    }
    // Each failure after zip_open discards the unfinished archive, stops progress and raises the
    // given text.
    auto descarta = [&](const QString& msg) {
        zip_discard(z);
        m_ativo = false;
        falha(msg);
    };
    for (size_t i = 0; i < dados.size(); ++i) {
        const QByteArray& d = dados[i];
        const QByteArray nome = entradas[i].toUtf8();
        // zip_source_buffer reads from dados without taking ownership, which is why dados must
        // stay alive until zip_close.
        zip_source_t* fonte = zip_source_buffer(z, d.constData(), zip_uint64_t(d.size()), 0);
        const zip_int64_t idx = fonte ? zip_file_add(z, nome.constData(), fonte, ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            if (fonte)
                zip_source_free(fonte);
            descarta(E014.arg(entradas[i]));
        }
        // An item is compressed only when a trial deflate comes out smaller; data that is already
        // compressed stays stored, and so does empty data.
        const bool deflate = d.size() > 0 && tamanhoDeflate(d) < d.size();
        if (zip_set_file_compression(
                z, zip_uint64_t(idx), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflate ? NivelNormal : 0)
            != 0)
            descarta(E014.arg(entradas[i]));
        if (i + 1 < dados.size()) {
            const QFileInfo info(QDir(m_base).filePath(entradas[i]));
            zip_file_set_mtime(z, zip_uint64_t(idx), time_t(info.lastModified().toSecsSinceEpoch()), 0);
        }
    }

    // Both callbacks receive this object; progressoZip turns the fraction (every 1%) into item
    // events, and the cancel callback stops zip_close once a handler cancelled or failed.
    zip_register_progress_callback_with_state(
        z, 0.01, [](zip_t*, double f, void* ud) { static_cast<TPacker*>(ud)->progressoZip(f); }, nullptr,
        this);
    zip_register_cancel_callback_with_state(
        z,
        [](zip_t*, void* ud) {
            const auto* p = static_cast<TPacker*>(ud);
            return p->m_cancelado || p->m_erroProgresso ? 1 : 0;
        },
        nullptr, this);
    // zip_close is where libzip actually reads the buffers, compresses and writes; when it fails,
    // the handle is still open and is discarded.
    const bool salvo = zip_close(z) == 0;
    if (!salvo)
        zip_discard(z);
    // A handler's error takes precedence over a cancel, and a cancel over a plain write failure.
    if (m_erroProgresso || m_cancelado || !salvo) {
        m_ativo = false;
        if (m_erroProgresso)
            std::rethrow_exception(std::exchange(m_erroProgresso, nullptr));
        if (m_cancelado)
            throw OperacaoCancelada();
        falha(E016.arg(m_caminho));
    }
    finalizaProgresso();
    // The temporary file is signed with the header text and m_chave before it replaces the target,
    // so the target is never left as an unsigned package.
    assina(temporario);
    // rename(2) replaces the old package in one step (QFile::rename refuses an existing target).
    QFile(temporario)
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
            | QFile::ReadGroup | QFile::ReadOther);
    if (std::rename(QFile::encodeName(temporario).constData(), QFile::encodeName(m_caminho).constData()) != 0)
        falha(E016.arg(m_caminho));
    if (OnAfterPack)
        OnAfterPack();
    // The new package is reopened only when the old one had been open.
    if (estavaAberto)
        abre();
}

void TPacker::assina(const QString& arquivo)
{
    Close();
    // The handle is closed first so the file is not open through libzip while it is signed.
    if (!pacote::assina(arquivo, pacote::textoHeader(m_header), m_chave))
        falha(E016.arg(m_caminho));
}

// ---- Extract ------------------------------------------------------------------

QString TPacker::destinoDe(const Entrada& e) const
{
    // An empty result marks an unsafe name; Extract then refuses the whole package.
    if (!nomeSeguro(e.nome))
        return {};
    return destinoDentro(m_base, e.nome);
}

void TPacker::extraiItem(const Entrada& e, const QString& alvo, int indice)
{
    // Missing folders on the way to the target are created first.
    QDir().mkpath(QFileInfo(alvo).path());
    // Written beside the target and renamed over it when complete, not forced
    // to disk: what is extracted can be extracted again, and a flush per item
    // would cost more than the inflating.
    GravacaoAoLado arquivo(alvo);
    if (!arquivo.abre())
        falha(E014.arg(e.nome));
    QIODevice& saida = arquivo.dispositivo();
    zip_file_t* arq = zip_fopen_index(m_zip, zip_uint64_t(e.indice), 0);
    // ItemIlegivel, not a plain ErroPacker, lets CheckIntegrity report an unreadable item as
    // status 8.
    if (!arq)
        throw ItemIlegivel(E008.arg(e.nome));
    // Fecha closes the ZIP entry on every exit, thrown errors included.
    struct Fecha {
        zip_file_t* a;
        ~Fecha() { zip_fclose(a); }
    } fecha { arq };
    QByteArray bloco(64 * 1024, Qt::Uninitialized);
    qint64 feito = 0;
    zip_int64_t n;
    while ((n = zip_fread(arq, bloco.data(), zip_uint64_t(bloco.size()))) > 0) {
        if (saida.write(bloco.constData(), n) != n)
            falha(E014.arg(e.nome));
        feito += n;
        // Empty items send no intermediate progress events.
        if (e.tamanho > 0)
            emiteItem(indice, int(std::min<qint64>(100, feito * 100 / e.tamanho)));
    }
    if (n < 0)
        throw ItemIlegivel(TextoStatus(pacote::ItemDanificado, m_fileName, e.nome));
    // confirma() flushes first: a buffered tail that a full disk cut short fails there.
    if (!arquivo.confirma())
        falha(E014.arg(e.nome));
}

void TPacker::ExtractAll()
{
    Extract(-1);
}

void TPacker::Extract(int index)
{
    // A closed package is opened on demand: a blank path raises E004, and a missing file raises
    // E003.
    if (!m_aberto) {
        if (m_caminho.trimmed().isEmpty())
            falha(E004);
        if (!QFileInfo::exists(m_caminho))
            falha(E003.arg(m_fileName));
        abre();
    }
    // Checked strictly: a header read failure, or any status other than Integro, raises before
    // anything is written.
    levantaStatus(statusArquivo(false));
    // -1 extracts every item except the header; the header can be extracted only by its own index.
    if (index < -1 || index >= int(m_entradas.size()))
        falha(MsgIndice);

    std::vector<int> marcados;
    for (int i = 0; i < int(m_entradas.size()); ++i) {
        const bool header = m_entradas[size_t(i)].nome == QLatin1String(pacote::NomeHeader);
        if (index == -1 ? !header : i == index)
            marcados.push_back(i);
    }
    // Every target is judged before the first file is written.
    std::vector<QString> alvos;
    for (int i : marcados) {
        const QString alvo = destinoDe(m_entradas[size_t(i)]);
        // A single unsafe name aborts the whole extraction with E002 before any file is written.
        if (alvo.isEmpty())
            falha(E002.arg(m_fileName));
        alvos.push_back(alvo);
    }

    // ModoMarcado clears the extraction mode and progress state on every exit, including a cancel
    // or error partway.
    struct ModoMarcado {
        TPacker& p;
        ~ModoMarcado()
        {
            p.m_marcado = false;
            p.m_qtdMarcados = 0;
            p.m_ativo = false;
        }
    } modo { *this };
    m_marcado = true;
    m_qtdMarcados = int(marcados.size());
    iniciaProgresso(m_qtdMarcados);
    if (OnBeforeUnpack)
        OnBeforeUnpack();
    for (size_t k = 0; k < marcados.size(); ++k) {
        extraiItem(m_entradas[size_t(marcados[k])], alvos[k], marcados[k]);
        // The share of finished items: 3 of 4 done gives m_arquivoPct 75.
        m_arquivoPct = int((k + 1) * 100 / marcados.size());
        emiteItem(marcados[k], 100);
    }
    finalizaProgresso();
    carregaHeader(false);
    m_marcado = false;
    if (OnAfterUnpack)
        OnAfterUnpack();
}

// ---- CheckIntegrity ----------------------------------------------------------

namespace
{

// Equal sizes and equal contents, compared in blocks of 1,024 bytes. A file
// that cannot be read is no answer: E014 naming the item.
bool iguais(const QString& a, const QString& b, const QString& item)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        falha(E014.arg(item));
    // Sizes are compared first, so files of different lengths are never read.
    if (fa.size() != fb.size())
        return false;
    char ba[1024], bb[1024];
    for (;;) {
        const qint64 na = fa.read(ba, sizeof ba);
        const qint64 nb = fb.read(bb, sizeof bb);
        if (na < 0 || nb < 0)
            falha(E014.arg(item));
        // After equal sizes, unequal read counts mean one of the files changed while it was being
        // read.
        if (na != nb)
            return false;
        if (na == 0)
            return true;
        if (std::memcmp(ba, bb, size_t(na)) != 0)
            return false;
    }
}

} // namespace

uint8_t TPacker::CheckIntegrity(bool silent)
{
    // Both folders must exist before the package is opened.
    if (m_temp.isEmpty() || !QFileInfo(m_temp).isDir())
        falha(E006);
    if (m_base.isEmpty() || !QFileInfo(m_base).isDir())
        falha(E007);
    const bool estavaAberto = m_aberto;
    // On every exit, Restaura closes the container only if the caller had not opened it.
    struct Restaura {
        TPacker& p;
        bool aberto;
        ~Restaura()
        {
            if (!aberto)
                p.Close();
        }
    } restaura { *this, estavaAberto };

    // The tolerant check returns a status even when the header cannot be read, and any damage
    // found below only lowers it.
    uint8_t status = statusArquivo(true);
    QString itemDanificado;
    if (status == pacote::Integro) {
        abre();
        if (m_entradas.empty())
            falha(E010);
        std::vector<std::pair<const Entrada*, QString>> itens;
        for (const Entrada& e : m_entradas) {
            if (e.nome == QLatin1String(pacote::NomeHeader))
                continue;
            if (!nomeSeguro(e.nome)) {
                // A name that could reach outside the folders is a damaged package.
                status = pacote::ConteudoDifere;
                itens.clear();
                break;
            }
            TPackItem it;
            Items(int(&e - m_entradas.data()), it);
            // An item with a stored folder is looked for under the filesystem root plus that
            // folder, so "dados/" becomes "/dados/"; an item without one is looked for in m_base.
            const QString pasta = it.Path.isEmpty() ? m_base : QDir::rootPath() + it.Path;
            const QString fonte = localizaSemCaixa(pasta, it.Name);
            // An empty result means no matching file was found, and E011 names the path looked
            // for.
            if (fonte.isEmpty())
                falha(E011.arg(QDir(pasta).filePath(it.Name)));
            itens.emplace_back(&e, fonte);
        }
        for (size_t k = 0; k < itens.size(); ++k) {
            QString copia;
            // Timestamp names are tried until one is unused in m_temp.
            do
                copia = QDir(m_temp).filePath(CarimboTempo(false));
            while (QFileInfo::exists(copia));
            // Only a real difference is status 2. An item the ZIP cannot give
            // back is status 8; a copy that cannot be written or read (E014)
            // says nothing about the package and is raised as it is.
            bool igual = false;
            try {
                extraiItem(*itens[k].first, copia, -1);
                igual = iguais(copia, itens[k].second, itens[k].first->nome);
            } catch (const ItemIlegivel&) {
                QFile::remove(copia);
                status = pacote::ItemDanificado;
                itemDanificado = itens[k].first->nome;
                break;
            } catch (...) {
                QFile::remove(copia);
                throw;
            }
            QFile::remove(copia);
            if (!igual) {
                status = pacote::ConteudoDifere;
                break;
            }
            if (OnIntegrity) {
                bool cancel = false;
                // OnIntegrity receives the share checked so far: item 2 of 8 gives 25.
                OnIntegrity(uint8_t((k + 1) * 100 / itens.size()), cancel);
                if (cancel)
                    throw OperacaoCancelada();
            }
        }
    }
    // With silent set, the status is only returned; otherwise any status with a text is raised.
    if (!silent)
        levantaStatus(status, itemDanificado);
    return status;
}

} // namespace vex
