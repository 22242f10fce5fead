// libFuzzer target for the reference CSV reader: preparaArquivo on arbitrary
// bytes. The first byte picks the table (among the reference and layout
// tables) and bit 7 the Windows-1252 decoding. A file that is accepted must
// hold exactly the header's columns per row, texts within their widths and
// numbers that are finite; anything else aborts the run.
#include "core/install/CargaReferencia.h"
#include "core/install/Esquema.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vex::esquema;
    if (size < 1)
        return 0;
    QList<const DefinicaoTabela*> tabelas = tabelasDoConjunto(Conjunto::Referencia);
    tabelas += tabelasDoConjunto(Conjunto::Layout);
    const DefinicaoTabela* t = tabelas.at((data[0] & 0x7F) % tabelas.size());
    const auto cod = (data[0] & 0x80) ? vex::CodificacaoCsv::Cp1252 : vex::CodificacaoCsv::Utf8;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const vex::PreparoCarga p = vex::preparaArquivo(t->nomeTabela() + QStringLiteral(".csv"), bytes, cod);
    if (!p.ok())
        return 0;
    if (p.arquivos.size() != 1 || p.arquivos.first().tabela != t)
        std::abort();
    const vex::ArquivoReferencia& a = p.arquivos.first();
    for (const QVariantList& linha : a.linhas) {
        if (linha.size() != a.colunas.size())
            std::abort();
        for (qsizetype k = 0; k < linha.size(); ++k) {
            const Campo* c = a.colunas.at(k);
            const QVariant& v = linha.at(k);
            if (v.isNull())
                continue;
            if (c->tipo == Tipo::Texto && v.toString().toUcs4().size() > c->largura)
                std::abort();
            if (c->tipo == Tipo::Real && !std::isfinite(v.toDouble()))
                std::abort();
        }
    }
    return 0;
}
