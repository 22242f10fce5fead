// Leaving a field of a chapter screen: the navigator saves the chapter rows
// (SessaoQuestionario::GravaCapitulos) after the user changed one answer.
// Measured against a bare single-row UPDATE of the same table on the same
// connection, each statement its own transaction as the save's are (both
// wait for the disk: synchronous=FULL). Prints the milliseconds of each and the ratio;
// target: at most 3x. Not a test.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/common/text/SysId.h"
#include "core/company/Cadastro.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/PrincipalMemoria.h"
#include "core/company/SessaoQuestionario.h"
#include "core/company/TdmForm.h"

#include "Bancada.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

constexpr int kVezes = 200; // fields left per round
constexpr int kRodadas = 5;
const QString kEmpresa = QStringLiteral("11222333");

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    vex::InteracaoGravada ui;
    if (!bancada::instala(dir.path(), false, ui))
        return 1;
    vex::RegisterSysId(vex::vexcom::IdPrograma);
    vex::PrincipalMemoria principal;
    vex::TdmForm dm(principal, ui);
    if (!dm.cria(dir.path())) {
        std::fprintf(stderr, "data module: %s\n", qPrintable(dm.erroCriacao()));
        return 1;
    }
    if (const QString erro = vex::CriaEmpresa(dm, kEmpresa, QStringLiteral("0001"), QStringLiteral("81"));
        !erro.isEmpty()) {
        std::fprintf(stderr, "empresa: %s\n", qPrintable(erro));
        return 1;
    }
    vex::SessaoQuestionario sessao(dm, ui);
    sessao.Abre(kEmpresa);
    vex::Campo& campo = dm.qryEmp.campo(QStringLiteral("V0001"));

    QSqlDatabase db = dm.dbVexCom();
    QSqlQuery base(db);
    base.prepare(QStringLiteral("update infempc set v0001 = ? where rowid = ?"));
    QSqlQuery rowid(db);
    rowid.exec(QStringLiteral("select rowid from infempc where empresa = '%1'").arg(kEmpresa));
    rowid.next();
    const qint64 id = rowid.value(0).toLongLong();

    QList<double> saidas, bases;
    bool ok = true;
    for (int r = 0; r < kRodadas && ok; ++r) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kVezes; ++i)
            bancada::executa(base, { double(r * kVezes + i), id });
        bases << bancada::segundos(t) * 1000 / kVezes;

        t.restart();
        for (int i = 0; i < kVezes && ok; ++i) {
            campo.defineFloat(r * kVezes + i + 0.5);
            ok = sessao.GravaCapitulos();
        }
        saidas << bancada::segundos(t) * 1000 / kVezes;
    }
    if (!ok) {
        std::fprintf(stderr, "gravação falhou: %s\n", qPrintable(ui.mensagens().join('\n')));
        return 1;
    }
    const double saida = bancada::mediana(saidas);
    const double linha = bancada::mediana(bases);
    std::printf("saída de um campo (GravaCapitulos após uma resposta): %.3f ms\n", saida);
    std::printf("linha de base (UPDATE de uma linha, preparado): %.3f ms\n", linha);
    std::printf("razão: %.2fx (meta: <= 3x)\n", saida / linha);
    sessao.Fecha();
    return 0;
}
