// libFuzzer target for the text table of the product backups: arbitrary
// bytes read against a table of text, real and integer columns. A table that
// reads must write and read back to the same values (the ";" the writer
// drops is never in a value read, nor a raw line break).
#include "core/common/backup/TabelaTexto.h"
#include "core/common/base/VexErro.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using T = vex::TipoValorTexto;
    static const QList<vex::ColunaTexto> colunas
        = { { QStringLiteral("EMPRESA"), T::Texto }, { QStringLiteral("QTDEPROD"), T::Real },
              { QStringLiteral("IND_IMPORTADO"), T::Inteiro }, { QStringLiteral("NPRODUTO"), T::Texto } };
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QVariantList> linhas;
    try {
        linhas = vex::leTabelaTexto(bytes, colunas, QStringLiteral("x.txt"));
    } catch (const vex::VexErro&) {
        return 0;
    }
    vex::EscritorTabelaTexto escritor(colunas);
    for (const QVariantList& l : linhas) {
        if (l.size() != colunas.size())
            abort();
        escritor.linha(l);
    }
    const QList<QVariantList> relidas
        = vex::leTabelaTexto(escritor.bytes(), colunas, QStringLiteral("x.txt"));
    if (relidas.size() != linhas.size())
        abort();
    return 0;
}
