// The questionnaire import of 2,000 company lines and 6,000 local-unit lines
// (three units per company), against the same run's baseline: a bare loop of
// prepared inserts of the same rows (three rows per company, the unit's INFUL
// and T_CADUL rows), one transaction per record. Prints rows/s of both and
// the ratio import/baseline (target: at least 0.5). Not a test.
#include "core/common/base/Cp1252.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/common/text/SysId.h"
#include "core/common/valida/Cnpj.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/PrincipalMemoria.h"
#include "core/company/TdmForm.h"
#include "core/install/Instalacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

constexpr int kEmpresas = 2000;
constexpr int kUnidadesPorEmpresa = 3;

// Import output that keeps no text: each call to registra only adds one to linhas.
class SemLog : public vex::ISaidaImportacao
{
public:
    void registra(const QString&) override { ++linhas; }
    int linhas = 0;
};

// Two check digits for a twelve-digit root plus branch: the first from DigitoMod11 over the twelve
// characters, the second over those twelve plus the first digit, so raiz(5) + "0001" =
// "100000050001" gets both digits appended to it in order.
QString digitos(const QString& doze)
{
    const QString d1 = vex::DigitoMod11(doze, 12);
    return d1 + vex::DigitoMod11(doze + d1, 13);
}

// Column names of a layout table in POSICAO order; this order is the field order of each CSV line
// built from it.
QStringList campos(const QSqlDatabase& db, const char* tabela)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("select CAMPO from %1 order by POSICAO").arg(QLatin1String(tabela)));
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// One CSV line in the layout's field order, each field followed by ';'; a field absent from v
// comes out empty, so campos {A, B} with v {A: 1} gives "1;;".
QString linha(const QStringList& campos, const QHash<QString, QString>& v)
{
    QStringList partes;
    for (const QString& c : campos)
        partes << v.value(c);
    return partes.join(QLatin1Char(';')) + QLatin1Char(';');
}

// Eight-digit zero-padded company root: e = 0 gives "10000000", e = 1999 gives "10001999".
QString raiz(int e)
{
    return QStringLiteral("%1").arg(10000000 + e, 8, 10, QLatin1Char('0'));
}

// Four-digit unit number starting at 0002: k = 0, 1, 2 gives "0002", "0003", "0004".
QString sufixo(int u)
{
    return QStringLiteral("%1").arg(u + 2, 4, 10, QLatin1Char('0'));
}

QByteArray arquivo(const QSqlDatabase& db)
{
    // Both layouts are read from the installed database, so the file follows whatever columns it
    // defines.
    const QStringList emp = campos(db, "T_DEF_INF"), ul = campos(db, "T_DEF_INF_UL");
    QHash<QString, QString> e { { "TIPOREG", "0" }, { "SEDE", "0001" },
        { "RAZAO", "Indústria de Teste Ltda" }, { "NOMLOGEMPALT", "das Flores" }, { "NUMLOGEMPALT", "100" },
        { "BAIRROEMPALT", "BELA VISTA" }, { "SGLUFEMPALT", "SP" }, { "NMUNEMPALT", "São Paulo" },
        { "CEPEMPALT", "01310100" }, { "DDDEMPALT", "11" }, { "UTILINTERNET", "1" }, { "UTILEMAIL", "1" },
        { "DDDRESP", "11" }, { "UCALT", "0001" }, { "SGLUFUCALT", "SP" }, { "NMUNUCALT", "São Paulo" },
        { "CEPUCALT", "01310100" }, { "DDDUCALT", "11" }, { "BAIRROUCALT", "BELA VISTA" }, { "SITCAD", "01" },
        { "MUDESTR", "00" }, { "NDISTREMP", "Bela Vista" }, { "NDISTRUC", "Bela Vista" },
        { "DESC_LOG_EMP", "Rua" }, { "DESC_LOG_UC", "Rua" }, { "V0098", "F" }, { "V0106", "4" },
        { "OUTFORMASLIG", "00" } };
    // Every V column of the company layout not set above gets "1234", except V0013 and V0237,
    // which stay empty.
    for (const QString& c : emp)
        if (c.startsWith(QLatin1Char('V')) && !e.contains(c) && c != QLatin1String("V0013")
            && c != QLatin1String("V0237"))
            e.insert(c, QStringLiteral("1234"));
    QHash<QString, QString> u { { "TIPOREG", "1" }, { "SITCADUL", "1" }, { "OUTRASSIT", "0" },
        { "DSC_TIPO_UL", "1" }, { "V0188", "Fábrica" } };
    // V0191 to V0204 of the unit line get "4321"; arg(v, 4, 10, '0') turns 191 into "V0191".
    for (int v = 191; v <= 204; ++v)
        u.insert(QStringLiteral("V%1").arg(v, 4, 10, QLatin1Char('0')), QStringLiteral("4321"));
    QStringList linhas;
    // The two hashes are reused: each pass overwrites only the root and its check digits, so every
    // company line is a company record (TIPOREG 0) followed by three unit records (TIPOREG 1).
    for (int i = 0; i < kEmpresas; ++i) {
        e.insert("EMPRESA", raiz(i));
        // DVCNPJ and DVUCALT come from the same twelve digits because SEDE and UCALT are both
        // 0001.
        e.insert("DVCNPJ", digitos(raiz(i) + "0001"));
        e.insert("DVUCALT", digitos(raiz(i) + "0001"));
        linhas << linha(emp, e);
        for (int k = 0; k < kUnidadesPorEmpresa; ++k) {
            u.insert("EMPRESA", raiz(i));
            u.insert("ULALT", sufixo(k));
            u.insert("DVULALT", digitos(raiz(i) + sufixo(k)));
            linhas << linha(ul, u);
        }
    }
    // Lines joined with CRLF and no trailing break, then encoded to cp1252, so accented values
    // such as "São Paulo" go into the file as cp1252 bytes.
    return vex::cp1252::codifica(linhas.join(QStringLiteral("\r\n")));
}

// Installs without the product option; true only when the result is Instalada.
bool instala(const QString& pasta)
{
    vex::InteracaoGravada ui;
    vex::OpcoesInstalacao opcoes;
    opcoes.produto = false;
    return vex::instala(pasta, opcoes, ui).resultado == vex::ResultadoInstalacao::Instalada;
}

// The same rows through prepared inserts, one transaction per record.
double baseline(const QString& pasta)
{
    // A connection of its own, named "base", on the second installation, so the baseline writes
    // into a database the import never touched.
    QSqlDatabase db = vex::abreConexao(vex::arquivoBanco(pasta), QStringLiteral("base"), false);
    QElapsedTimer t;
    // The clock covers statement preparation and every insert, but not opening the connection.
    t.start();
    {
        QSqlQuery cad(db), emp(db), reg(db), ul(db), tcad(db);
        cad.prepare(QStringLiteral("insert into infcadc (anopesq, empresa, sede, dvcnpj, razao, sglufempalt, "
                                   "nmunempalt, marcaerro, ind_importado) values ('2023', ?, '0001', ?, "
                                   "'INDÚSTRIA DE TESTE LTDA', 'SP', 'São Paulo', 'E', 1)"));
        emp.prepare(
            QStringLiteral("insert into infempc (anopesq, empresa, v0001, v0002, v0098, v0105) values "
                           "('2023', ?, 1234, 1234, 'F', 'T')"));
        reg.prepare(QStringLiteral("insert into infregc (anopesq, empresa, v0107) values ('2023', ?, 1234)"));
        ul.prepare(
            QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, sitcadul, v0188, v0195, "
                           "ind_importado) values ('2023', ?, ?, ?, '1', 'Fábrica', 4321, 1)"));
        tcad.prepare(QStringLiteral("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica) values "
                                    "(?, ?, ?, '1', '0', '0')"));
        // One transaction for the three company rows, then one per unit for its INFUL and T_CADUL
        // rows: 2,000 + 6,000 = 8,000 commits.
        for (int i = 0; i < kEmpresas; ++i) {
            db.transaction();
            // Values are bound in the order of the ? markers of each statement.
            cad.addBindValue(raiz(i));
            cad.addBindValue(digitos(raiz(i) + "0001"));
            cad.exec();
            emp.addBindValue(raiz(i));
            emp.exec();
            reg.addBindValue(raiz(i));
            reg.exec();
            db.commit();
            for (int k = 0; k < kUnidadesPorEmpresa; ++k) {
                // The unit's check digits are computed once and bound into both of its rows.
                const QString dv = digitos(raiz(i) + sufixo(k));
                db.transaction();
                ul.addBindValue(raiz(i));
                ul.addBindValue(sufixo(k));
                ul.addBindValue(dv);
                ul.exec();
                tcad.addBindValue(raiz(i));
                tcad.addBindValue(sufixo(k));
                tcad.addBindValue(dv);
                tcad.exec();
                db.commit();
            }
        }
    }
    const double s = t.nsecsElapsed() / 1e9;
    // The handle is emptied before fechaConexao so no copy of the connection is still held when it
    // is removed.
    db = QSqlDatabase();
    vex::fechaConexao(QStringLiteral("base"));
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dirImportacao, dirBase;
    // Two separate installations, one for the import and one for the baseline; either failing
    // stops the run.
    if (!instala(dirImportacao.path()) || !instala(dirBase.path())) {
        std::fprintf(stderr, "instalação falhou\n");
        return 1;
    }
    vex::RegisterSysId(vex::vexcom::IdPrograma);
    vex::InteracaoGravada ui;
    vex::PrincipalMemoria principal;
    double importacao = 0;
    int importadas = 0;
    {
        // The data module lives in this block so it is destroyed before the baseline runs.
        vex::TdmForm dm(principal, ui);
        if (!dm.cria(dirImportacao.path())) {
            std::fprintf(stderr, "data module: %s\n", qPrintable(dm.erroCriacao()));
            return 1;
        }
        const QString csv = QDir(dirImportacao.path()).filePath(QStringLiteral("questionarios.csv"));
        QFile f(csv);
        // The CSV is built from this installation's layout tables and written before the clock
        // starts.
        if (!f.open(QIODevice::WriteOnly) || f.write(arquivo(dm.dbVexCom())) < 0)
            return 1;
        f.close();
        SemLog log;
        QElapsedTimer t;
        t.start();
        // Only ImportaQuestionarios is timed; its count of imported companies decides the exit
        // code.
        importadas = dm.ImportaQuestionarios(csv, log).importadas;
        importacao = t.nsecsElapsed() / 1e9;
    }
    const double base = baseline(dirBase.path());
    // 2,000 × 4 = 8,000 records; 2,000 × (3 + 2 × 3) = 18,000 rows, the count both rates are based
    // on.
    const int registros = kEmpresas * (1 + kUnidadesPorEmpresa);
    const int linhas = kEmpresas * (3 + 2 * kUnidadesPorEmpresa);
    std::printf("import-csv: %d records (%d companies imported) in %.2f s, %.0f rows/s\n", registros,
        importadas, importacao, linhas / importacao);
    std::printf("baseline:   prepared inserts of the same %d rows in %.2f s, %.0f rows/s\n", linhas, base,
        linhas / base);
    // Baseline time over import time, so higher is better: a 2 s baseline against a 4 s import
    // gives 0.50, the target's limit.
    std::printf("ratio import/baseline %.2f (target >= 0.5)\n", base / importacao);
    // Exit status 1 unless all 2,000 companies were imported; the rates are printed either way.
    return importadas == kEmpresas ? 0 : 1;
}
