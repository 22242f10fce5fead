// "Verificar Pendências" on a company with 1,000 local units against a bare
// prepared QSqlQuery that reads the same INFUL rows once per per-unit rule
// (the number of unit reads the check is allowed). Prints both times and the
// ratio (target: at most 3x). Not a test.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/company/PrincipalMemoria.h"
#include "core/company/TdmForm.h"
#include "core/company/critica/TCriticaVEXComINF.h"
#include "core/company/critica/VerificacaoPendencias.h"
#include "core/install/Instalacao.h"

#include "Bancada.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace
{

using bancada::mediana;

// Units are numbered "0002" through "1001".
constexpr int kUnidades = 1000;
// Rounds whose times are reduced to their median.
constexpr int kRodadas = 5;
const QString kEmpresa = QStringLiteral("11222333");

// Runs one statement with positional binds. A failure is reported on stderr and the load carries
// on.
void executa(QSqlDatabase& db, const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec())
        std::fprintf(stderr, "falhou: %s\n", qPrintable(sql));
}

// A several-unit company whose units carry full addresses, products and
// chapter K, with a few faults spread over them so that rules report.
void preenche(QSqlDatabase& db)
{
    // The whole load is one transaction with one commit.
    db.transaction();
    executa(db,
        QStringLiteral(
            "insert into infcadc (anopesq, empresa, sede, dvcnpj, razao, sitcad, mudestr, outformaslig) "
            "values ('2023', ?, '0001', '81', 'INDUSTRIA DE TESTE LTDA', '01', '00', '00')"),
        { kEmpresa });
    // The second bound value stores the unit count, 1000, in v0106.
    executa(db,
        QStringLiteral(
            "insert into infempc (anopesq, empresa, v0098, v0105, v0106, v0013, v0004, v0012, v0020, "
            "v0058, v0040, cnae, dvcnae) values ('2023', ?, 'F', 'T', ?, 'F', 15000, 5000000, 9000000, "
            "20000, 200000, '2539', '0')"),
        { kEmpresa, kUnidades });
    executa(db, QStringLiteral("insert into infregc (anopesq, empresa) values ('2023', ?)"), { kEmpresa });
    QSqlQuery ul(db);
    ul.prepare(QStringLiteral(
        "insert into inful (anopesq, empresa, ulalt, dvulalt, nomlogulalt, numlogulalt, bairroulalt, "
        "cepulalt, "
        "sglufulalt, nmunulalt, desc_log, codufUL, codmunul, dddulalt, telulalt, sitcadul, outrassit, "
        "dsc_tipo_ul, "
        "cnae, dvcnae, dscativul, v0188, v0191, v0194, v0195, v0196, v0197, v0198, v0201, v0202, v0203, "
        "v0204) "
        "values ('2023', ?, ?, '00', 'RUA DO OUVIDOR', ?, 'CENTRO', ?, 'RJ', 'Rio de Janeiro', 'RUA', '33', "
        "'04557', ?, '22223333', '1', '0', ?, ?, '0', 'PARAFUSOS', 'PARAFUSOS', 100, 15, 5000, 0, ?, 0, "
        "1000, 100, "
        "200, 0)"));
    QSqlQuery cad(db);
    cad.prepare(QStringLiteral("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica, ulunicaold, "
                               "ulnovanova) values (?, ?, '00', '0', '1', '0', '0', ?)"));
    // The four CNAE codes rotate over the units by i % 4.
    static const char* const kCnaes[] = { "2539", "1011", "2920", "9999" };
    for (int i = 0; i < kUnidades; ++i) {
        const QString numero = QStringLiteral("%1").arg(i + 2, 4, 10, QLatin1Char('0'));
        // The eight values fill, in order, empresa, ulalt, numlogulalt, cepulalt, dddulalt,
        // dsc_tipo_ul, cnae and v0197. At i = 0 every condition holds, so unit "0002" gets number
        // "0", CEP "17000000", DDD "11", type "2", CNAE 2539 and v0197 1000.
        for (const QVariant& v :
            QVariantList { kEmpresa, numero, i % 97 == 0 ? QStringLiteral("0") : QStringLiteral("10"),
                i % 89 == 0 ? QStringLiteral("17000000") : QStringLiteral("20040030"),
                i % 83 == 0 ? QStringLiteral("11") : QStringLiteral("21"), i % 10 == 0 ? "2" : "1",
                QString::fromLatin1(kCnaes[i % 4]), i % 7 == 0 ? 1000 : 9000 })
            ul.addBindValue(v);
        ul.exec();
        cad.addBindValue(kEmpresa);
        cad.addBindValue(numero);
        // ulnovanova is "1" on every 50th unit, 20 of the 1,000.
        cad.addBindValue(i % 50 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        cad.exec();
    }
    db.commit();
}

// The reference: the INFUL rows read once per per-unit rule, every value touched.
double linhaDeBase(QSqlDatabase& db, int leituras, double& soma)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db);
    // Forward-only lets the driver step through rows without keeping earlier ones for scrolling
    // back.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select * from inful where empresa = ?"));
    for (int r = 0; r < leituras; ++r) {
        // The value is bound again on each pass before the prepared statement runs once more.
        q.addBindValue(kEmpresa);
        q.exec();
        const int n = q.record().count();
        while (q.next())
            for (int i = 0; i < n; ++i)
                soma += q.value(i).toString().size();
    }
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    vex::InteracaoGravada ui;
    if (!bancada::instala(dir.path(), false, ui))
        return 1;
    {
        QSqlDatabase db = vex::abreConexao(vex::arquivoBanco(dir.path()), QStringLiteral("carga"), false);
        preenche(db);
    }
    vex::fechaConexao(QStringLiteral("carga"));

    vex::RegisterSysId(vex::vexcom::IdPrograma);
    vex::PrincipalMemoria principal;
    // The current CNPJ is set before the data module is created.
    principal.DefineCnpjAtual(kEmpresa);
    vex::TdmForm dm(principal, ui);
    if (!dm.cria(dir.path())) {
        std::fprintf(stderr, "data module: %s\n", qPrintable(dm.erroCriacao()));
        return 1;
    }
    vex::ModeloListaErros lista;
    vex::VerificacaoPendencias pendencias(dm, ui, lista);
    // The number of per-unit rules, which fixes how many times the baseline reads INFUL.
    const int regrasPorUL = vex::TCriticaVEXComINF(0, ui, principal).QtdErrosUL();

    QList<double> checks, bases, semChk;
    double soma = 0;
    QSqlDatabase db = dm.dbVexCom();
    for (int r = 0; r < kRodadas; ++r) {
        // Each round reopens the questionnaire and tells the check about it before timing.
        // ui.limpa() clears recorded interaction so nothing carries over between rounds.
        dm.AbreQuestionario(true);
        pendencias.aoAbrirQuestionario();
        ui.limpa();
        QElapsedTimer t;
        t.start();
        pendencias.Executa();
        checks << t.nsecsElapsed() / 1e6;
        bases << linhaDeBase(db, regrasPorUL, soma);
        // The rules alone: no stored confirmation or justification consulted.
        vex::ModeloListaErros outra;
        vex::RegistradorErros reg(outra);
        // A fresh rule object and list run directly on the data module's queries, timing the rules
        // without the stored justifications the full check consults.
        vex::TCriticaVEXComINF critica(0, ui, principal);
        t.restart();
        critica.Executa(reg, dm.qryCad, dm.qryUL, dm.qryEmp, dm.qryReg, dm.qryTCadUl);
        semChk << t.nsecsElapsed() / 1e6;
    }
    const double check = mediana(checks);
    const double base = mediana(bases);
    std::printf("verificação de %d unidades locais: %.1f ms (%d erros listados)\n", kUnidades, check,
        lista.quantidade());
    std::printf(
        "  das quais as regras sem a consulta das justificativas gravadas: %.1f ms\n", mediana(semChk));
    std::printf("linha de base (%d leituras de INFUL com QSqlQuery preparada): %.1f ms\n", regrasPorUL, base);
    // The test on soma makes the baseline's sum part of the output. A sum of lengths is never
    // negative, so nothing extra is printed.
    std::printf("razão: %.2fx (meta: <= 3x)%s\n", check / base, soma < 0 ? " " : "");
    return 0;
}
