// libFuzzer target for the restore of a company-survey backup: arbitrary
// bytes taken as the archive and restored, every company of it, into a
// fresh store (installed once, copied back before each input). The first
// byte is a mode: bit 0 rewrites the footer's CRC so the fuzzer gets past
// it. The store may change only by whole companies: every questionnaire row
// afterwards belongs to a company with its register row, and the store
// passes its integrity check; anything else aborts the run.
#include "BancoInstalado.h"
#include "EntradaArquivo.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/company/CopiaVexCom.h"

#include <QDir>
#include <cstdlib>

namespace
{

using fuzzvex::valor;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const fuzzvex::BancoInstalado& banco = fuzzvex::bancoInstalado("fuzz_restore", true, false);
    QByteArray bytes = fuzzvex::arquivoDaEntrada(data, size);
    const QString arquivo = banco.preparaEntrada(QStringLiteral("copia.dat"), bytes);
    {
        QSqlDatabase db = vex::abreConexao(vex::arquivoBanco(banco.pasta()), QStringLiteral("fuzz"));
        vex::RegistraDatabase(db);
        vex::InteracaoGravada ui;
        ui.respondeBotao(vex::BotaoSim);
        vex::TRestore restauracao(vex::conjuntoVexCom(db), db, vex::pastaBanco(banco.pasta()), ui);
        if (restauracao.Prepara(arquivo)) {
            try {
                restauracao.Empresas = restauracao.EmpresasPreparadas();
            } catch (const vex::VexErro&) {
            }
            restauracao.Executa();
        }
        for (const char* t : { "INFEMPC", "INFREGC", "INFUL", "INFJUST", "INFJUSTUL", "T_CADUL" })
            if (valor(db,
                    QStringLiteral(
                        "select count(*) from %1 where empresa not in (select empresa from infcadc)")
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
