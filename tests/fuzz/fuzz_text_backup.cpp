// libFuzzer target for the text backup's header and company index (TImport):
// the year check and the company list on arbitrary bytes taken as an
// archive. The first byte is a mode: bit 0 rewrites the footer's CRC so the
// fuzzer gets past it into the entries.
#include "core/common/backup/TImport.h"
#include "core/common/base/InteracaoGravada.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <zlib.h>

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
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if ((data[0] & 1) && bytes.size() >= 36) {
        const uint32_t crc = uint32_t(
            ::crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size() - 36)));
        for (int i = 0; i < 4; ++i)
            bytes[bytes.size() - 36 + i] = char((crc >> (8 * i)) & 0xFF);
    }
    const QString arquivo = pasta().path() + QStringLiteral("/copia.dat");
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly))
            abort();
        f.write(bytes);
    }
    vex::InteracaoGravada ui;
    vex::TImport imp(QStringLiteral("2023"), ui);
    imp.VerificaAno(arquivo);
    for (const vex::EmpresaCopiaTexto& e : imp.Empresas(arquivo))
        if (e.raiz.size() > 8)
            abort();
    return 0;
}
