// libFuzzer target for the delivery package reader: TrailerStatus, Header
// and Extract(-1) on arbitrary bytes. When the first byte is odd the input
// is signed first (as any writer could: the key is public), so the fuzzer
// reaches the ZIP reading and the extraction. A file written outside the
// destination folder aborts the run.
#include "core/common/archive/ChavePacote.h"
#include "core/common/archive/TPacker.h"
#include "core/common/archive/TrailerPacote.h"
#include "core/common/base/VexErro.h"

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
    const bool assina = (data[0] & 1) != 0;
    const QString raiz = pasta().path();
    const QString arquivo = raiz + QStringLiteral("/p.pck");
    const QString destino = raiz + QStringLiteral("/d/e");
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly))
            abort();
        f.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    try {
        if (assina) {
            vex::TPacker leitor;
            leitor.setFileName(arquivo);
            QStringList header;
            try {
                header = leitor.Header();
            } catch (const vex::VexErro&) {
            }
            leitor.Close();
            vex::pacote::assina(arquivo, vex::pacote::textoHeader(header), vex::chavePacotePadrao());
        }
        vex::TPacker p;
        p.setChave(vex::chavePacotePadrao());
        QDir().mkpath(destino);
        p.setBaseDirectory(destino);
        p.setFileName(arquivo);
        p.TrailerStatus();
        p.Extract(-1);
        for (int i = 0; i < p.Count(); ++i) {
            vex::TPackItem it;
            p.Items(i, it);
        }
    } catch (const vex::VexErro&) {
    }
    const QStringList raizAgora
        = QDir(raiz).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& n : raizAgora)
        if (n != QLatin1String("p.pck") && n != QLatin1String("d"))
            abort();
    const QStringList dAgora
        = QDir(raiz + QStringLiteral("/d")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& n : dAgora)
        if (n != QLatin1String("e"))
            abort();
    QDir(raiz + QStringLiteral("/d")).removeRecursively();
    return 0;
}
