// Archives and extracts about 50 MB of table-file-like data with TZLBArchive
// and compares its throughput with zlib's own compress2/uncompress of the
// same bytes at the same level, in the same process. Prints MB/s and the
// ratio (ours / zlib); the goal is >= 0.8 for both directions.
#include "core/common/archive/TZLBArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>
#include <zlib.h>

namespace
{

// A 64-bit linear congruential generator that returns the top 31 bits, which vary more than the
// low ones. The same seed always gives the same sequence, so every run archives identical data.
struct Rng {
    uint64_t s;
    uint32_t operator()()
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return uint32_t(s >> 33);
    }
};

// A database-like file: 4 KB pages with a small header, a cell-pointer
// array, rows of text and numbers packed at the page end and free space
// (zeros) between, plus a few pages of index keys.
QByteArray tabela(int paginas, uint64_t semente)
{
    static const char* const nomes[]
        = { "Indústria Metalúrgica São José Ltda", "Têxtil Paulista S/A", "Alimentos do Vale",
              "Química Fina Brasil", "Móveis Serra Gaúcha", "Cerâmica Boa Vista", "Papel e Celulose Norte" };
    static const char* const ufs[] = { "SP", "MG", "RS", "PR", "BA", "PE", "SC", "GO" };
    Rng r { semente };
    QByteArray b;
    b.reserve(paginas * 4096);
    for (int p = 0; p < paginas; ++p) {
        QByteArray pag(4096, '\0');
        // The first byte of the page header gets one value on every seventh page (0, 7, 14, ...)
        // and another on the rest.
        pag[0] = char(p % 7 == 0 ? 0x0A : 0x0D);
        QByteArray linhas;
        int celulas = 0;
        // The limit is drawn again on every test, so the loop stops somewhere past 2600 bytes and
        // below 3500 plus one row's length.
        while (linhas.size() < 2600 + int(r() % 900)) {
            QByteArray l = QByteArray::number(10000000 + r() % 90000000) + "0001"
                + QByteArray::number(r() % 100) + '\x11' + nomes[r() % 7] + '\x12' + ufs[r() % 8]
                + QByteArray::number(double(r() % 10000000) / 100.0, 'f', 2) + '\x01'
                + QByteArray::number(r() % 1000) + (r() % 3 == 0 ? "T" : "F") + "2023";
            linhas += l;
            ++celulas;
        }
        // This is the cell-pointer array: two bytes per row from offset 8, each a 12-bit
        // big-endian value. The bound keeps the array inside the page.
        for (int c = 0; c < celulas && 8 + 2 * c < 4096; ++c) {
            const uint32_t v = r() & 0x0FFF;
            pag[8 + 2 * c] = char(v >> 8);
            pag[9 + 2 * c] = char(v);
        }
        // Rows go to the page end, at most 4000 bytes of them; for example, 3200 bytes of rows
        // start at offset 896, and the gap between the pointer array and the rows stays zero. The
        // replaced span and the inserted bytes have the same length, so the page keeps its 4096
        // bytes.
        const int inicio = 4096 - int(std::min<qsizetype>(linhas.size(), 4000));
        pag.replace(inicio, 4096 - inicio, linhas.left(4096 - inicio));
        b += pag;
    }
    return b;
}

// Converts bytes over a nanosecond span to MiB/s; for example, 52,428,800 bytes in 500,000,000 ns
// give 100.
double mbps(qint64 bytes, qint64 ns)
{
    return double(bytes) / (1024.0 * 1024.0) / (double(ns) / 1e9);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString fontes = tmp.filePath("fontes");
    QDir().mkpath(fontes);

    // Ten table files of 5 MB each, some sizes differ.
    std::vector<QByteArray> dados;
    QStringList arquivos;
    qint64 total = 0;
    // Files range from 1100 to 1730 pages (about 4.3 to 6.8 MiB each), 14,150 pages or about 55
    // MiB in all; each file has its own seed.
    for (int i = 0; i < 10; ++i) {
        dados.push_back(tabela(1100 + 70 * i, 1000 + uint64_t(i)));
        const QString n = QStringLiteral("%1/TABELA%2.dat").arg(fontes).arg(i);
        QFile f(n);
        if (!f.open(QIODevice::WriteOnly) || f.write(dados.back()) != dados.back().size())
            return 1;
        arquivos << n;
        total += dados.back().size();
    }
    std::printf("data: %d files, %.1f MB\n", int(dados.size()), double(total) / (1024.0 * 1024.0));

    const int rodadas = 7;
    // Each measure keeps the fastest of the seven rounds, so one round slowed by outside load does
    // not count.
    qint64 melhorRefC = INT64_MAX, melhorRefU = INT64_MAX, melhorArq = INT64_MAX, melhorExt = INT64_MAX;
    qint64 compactado = 0;
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        // zlib alone, whole buffers in memory.
        std::vector<QByteArray> comp;
        QElapsedTimer t;
        t.start();
        for (const QByteArray& d : dados) {
            // compressBound is the largest size compress2 can produce. n goes in as the buffer
            // size and comes back as the number of bytes written, hence the resize.
            uLongf n = compressBound(uLong(d.size()));
            QByteArray c(qsizetype(n), Qt::Uninitialized);
            compress2(reinterpret_cast<Bytef*>(c.data()), &n, reinterpret_cast<const Bytef*>(d.constData()),
                uLong(d.size()), Z_DEFAULT_COMPRESSION);
            c.resize(qsizetype(n));
            comp.push_back(c);
        }
        melhorRefC = std::min(melhorRefC, t.nsecsElapsed());
        t.start();
        for (size_t i = 0; i < comp.size(); ++i) {
            // The output buffer is sized to the original data, which uncompress needs to hold the
            // whole result.
            QByteArray u(dados[i].size(), Qt::Uninitialized);
            uLongf n = uLongf(u.size());
            uncompress(reinterpret_cast<Bytef*>(u.data()), &n,
                reinterpret_cast<const Bytef*>(comp[i].constData()), uLong(comp[i].size()));
        }
        melhorRefU = std::min(melhorRefU, t.nsecsElapsed());

        // The archive: files in, files out.
        const QString arquivo = tmp.filePath(QStringLiteral("bkp%1.dat").arg(rodada));
        vex::TZLBArchive a;
        // Unlike the zlib baseline, this timed span works from files on disk rather than from
        // buffers in memory.
        t.start();
        a.CreateArchive(arquivo);
        for (const QString& f : arquivos)
            a.AddFile(f);
        melhorArq = std::min(melhorArq, t.nsecsElapsed());
        // An archive with files missing would make the speed look better, so a count mismatch ends
        // the run with exit code 1.
        if (a.Count() != int(arquivos.size()))
            return 1;
        // Only the last round's size is reported; every round archives the same input.
        compactado = QFileInfo(arquivo).size();
        const QString destino = tmp.filePath(QStringLiteral("saida%1").arg(rodada));
        vex::TZLBArchive b;
        t.start();
        b.OpenArchive(arquivo);
        b.ExtractAll(destino);
        melhorExt = std::min(melhorExt, t.nsecsElapsed());
        // Each round's archive and extraction folder are removed, so disk use does not grow across
        // rounds.
        QFile::remove(arquivo);
        QDir(destino).removeRecursively();
    }
    const double refC = mbps(total, melhorRefC), refU = mbps(total, melhorRefU);
    const double arq = mbps(total, melhorArq), ext = mbps(total, melhorExt);
    std::printf("archive size: %.1f MB (%.1f%% of the input)\n", double(compactado) / (1024.0 * 1024.0),
        100.0 * double(compactado) / double(total));
    std::printf("archive: %8.1f MB/s   zlib compress2: %8.1f MB/s   ratio %.2f\n", arq, refC, arq / refC);
    std::printf("extract: %8.1f MB/s   zlib uncompress: %8.1f MB/s   ratio %.2f\n", ext, refU, ext / refU);
    return 0;
}
