// libFuzzer target for the archive reader: OpenArchive, ExtractToStream and
// ExtractAll on arbitrary bytes. The first byte is a mode: bit 0 rewrites
// the footer's CRC so the fuzzer gets past it into the registry and the
// records; bit 1 turns ExtractWithPath on; bit 2 turns CheckCRC on. A file
// written outside the destination folder aborts the run.
#include "EntradaArquivo.h"
#include "core/common/archive/TZLBArchive.h"
#include "core/common/base/VexErro.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace
{

QTemporaryDir& pasta()
{
    static QTemporaryDir d;
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t modo = data[0];
    QByteArray bytes = fuzzvex::arquivoDaEntrada(data, size);
    const QString raiz = pasta().path();
    const QString arquivo = raiz + QStringLiteral("/entrada.dat");
    const QString destino = raiz + QStringLiteral("/d/e");
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly))
            abort();
        f.write(bytes);
    }
    vex::TZLBArchive a;
    a.ExtractWithPath = (modo & 2) != 0;
    a.CheckCRC = (modo & 4) != 0;
    try {
        if (a.OpenArchive(arquivo)) {
            for (int i = 0; i < a.Count(); ++i) {
                QBuffer b;
                b.open(QIODevice::WriteOnly);
                try {
                    a.ExtractToStream(i, b);
                } catch (const vex::VexErro&) {
                }
            }
            QDir().mkpath(destino);
            a.ExtractAll(destino);
        }
    } catch (const vex::VexErro&) {
    }
    // Only the input file and the destination tree may exist.
    const QStringList raizAgora
        = QDir(raiz).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& n : raizAgora)
        if (n != QLatin1String("entrada.dat") && n != QLatin1String("d"))
            abort();
    const QStringList dAgora
        = QDir(raiz + QStringLiteral("/d")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& n : dAgora)
        if (n != QLatin1String("e"))
            abort();
    QDir(raiz + QStringLiteral("/d")).removeRecursively();
    return 0;
}
