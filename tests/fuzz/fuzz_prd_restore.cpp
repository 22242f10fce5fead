// libFuzzer target for the product program's restores: arbitrary bytes taken
// as a backup archive and restored, every company of it, into a fresh
// product store (installed once, copied back before each input). Bit 0 of
// the first byte rewrites the footer's CRC so the fuzzer gets past it; bit 1
// picks the older table-file kind (the set's archive and schema checks)
// instead of the text kind (header, index and text tables). The store may
// change only by whole companies: every questionnaire row afterwards belongs
// to a company with its INFCADEMP row, and the store passes its integrity
// check; anything else aborts the run.
#include "BancoInstalado.h"
#include "EntradaArquivo.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/product/CopiaVexPrd.h"
#include "core/product/TTextBackup.h"

#include <cstdlib>

namespace
{

using fuzzvex::valor;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const fuzzvex::BancoInstalado& banco = fuzzvex::bancoInstalado("fuzz_prd_restore", false, true);
    // The program id may be registered once per process.
    static const bool registrado = (vex::RegisterSysId(QStringLiteral("#PR")), true);
    (void)registrado;
    QByteArray bytes = fuzzvex::arquivoDaEntrada(data, size);
    const QString arquivo = banco.preparaEntrada(QStringLiteral("copia.dat"), bytes);
    {
        QSqlDatabase db = vex::abreConexao(vex::arquivoBanco(banco.pasta()), QStringLiteral("fuzz"));
        vex::RegistraDatabase(db);
        vex::InteracaoGravada ui;
        for (int i = 0; i < 64; ++i)
            ui.respondeBotao(vex::BotaoSim);
        if (data[0] & 2) {
            vex::TRestore restauracao(
                vex::prd::conjuntoVexPrd(false), db, vex::pastaBanco(banco.pasta()), ui);
            if (restauracao.Prepara(arquivo)) {
                try {
                    restauracao.Empresas = restauracao.EmpresasPreparadas();
                    restauracao.Executa();
                } catch (const std::exception&) {
                }
            }
        } else {
            vex::prd::TTextBackup copia(
                QStringLiteral("2023"), db, vex::pastaBanco(banco.pasta()), ui, false, true);
            QStringList raizes;
            for (const vex::EmpresaCopiaTexto& e : copia.Empresas(arquivo))
                raizes << e.raiz;
            if (!raizes.isEmpty())
                copia.Restaura(arquivo, raizes, vex::prd::ModoCopiaTexto::Produto);
        }
        for (const char* t : { "INFCADUL", "INFECOUL", "INFPRODUL", "INFJUSTULS", "INFJUSTULPRD" })
            if (valor(db,
                    QStringLiteral(
                        "select count(*) from %1 where empresa not in (select empresa from infcademp)")
                        .arg(QLatin1String(t)))
                != QLatin1String("0"))
                abort();
        if (valor(db, QStringLiteral("pragma integrity_check")) != QLatin1String("ok"))
            abort();
        vex::EsqueceDatabasePadrao();
    }
    vex::fechaConexao(QStringLiteral("fuzz"));
    return 0;
}
