// libFuzzer target for the text backup's header and company index (TImport):
// the year check and the company list on arbitrary bytes taken as an
// archive. The first byte is a mode: bit 0 rewrites the footer's CRC so the
// fuzzer gets past it into the entries.
#include "EntradaArquivo.h"
#include "core/common/backup/TImport.h"
#include "core/common/base/InteracaoGravada.h"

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
    QByteArray bytes = fuzzvex::arquivoDaEntrada(data, size);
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
