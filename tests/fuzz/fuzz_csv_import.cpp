// libFuzzer target for the questionnaire CSV import: arbitrary bytes taken as
// the file (line reader, field checks with their look-ups, record import)
// over a fresh store (installed once, copied back before each input). The
// store may change only by whole records: every company has its three rows
// or none, every INFUL row its company and register row, and the store
// passes its integrity check; anything else aborts the run.
#include "BancoInstalado.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/PrincipalMemoria.h"
#include "core/company/TdmForm.h"

#include <cstdlib>

namespace
{

class SemLog : public vex::ISaidaImportacao
{
public:
    void registra(const QString&) override { }
};

using fuzzvex::valor;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzvex::BancoInstalado& banco = fuzzvex::bancoInstalado("fuzz_csv_import", true, false);
    // The program id may be registered once per process.
    static const bool registrado = (vex::RegisterSysId(vex::vexcom::IdPrograma), true);
    (void)registrado;
    const QString arquivo = banco.preparaEntrada(QStringLiteral("questionarios.csv"),
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    {
        vex::InteracaoGravada ui;
        vex::PrincipalMemoria principal;
        vex::TdmForm dm(principal, ui);
        if (!dm.cria(banco.pasta()))
            abort();
        SemLog log;
        dm.ImportaQuestionarios(arquivo, log);
        const QSqlDatabase db = dm.dbVexCom();
        for (const char* t : { "INFEMPC", "INFREGC", "INFUL" })
            if (valor(db,
                    QStringLiteral(
                        "select count(*) from %1 where empresa not in (select empresa from infcadc)")
                        .arg(QLatin1String(t)))
                != QLatin1String("0"))
                abort();
        if (valor(db,
                QStringLiteral(
                    "select count(*) from infcadc c where (select count(*) from infempc e where "
                    "e.empresa = c.empresa) <> 1 or (select count(*) from infregc r where r.empresa = "
                    "c.empresa) <> 1"))
            != QLatin1String("0"))
            abort();
        if (valor(db,
                QStringLiteral("select count(*) from inful u where not exists (select 1 from t_cadul t where "
                               "t.empresa = u.empresa and t.ul = u.ulalt)"))
            != QLatin1String("0"))
            abort();
        if (valor(db, QStringLiteral("pragma integrity_check")) != QLatin1String("ok"))
            abort();
    }
    vex::EsqueceDatabasePadrao();
    return 0;
}
