// Start-up of vexcom, two measures, each against a reference in the same run:
//  1. program start until its main window is shown (VEX_SAIR_AO_MOSTRAR),
//     against a bare Qt program that shows one empty main window, started
//     the same way (this program with --janela-nua); target: at most 3x;
//  2. opening a questionnaire of 1,000 local units in the navigator until its
//     first screen is shown, against reading the same rows (the company's
//     rows of the six questionnaire tables and its register units) with bare
//     queries; target: at most 3x.
// Widgets run offscreen unless QT_QPA_PLATFORM says otherwise. Not a test.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/PrincipalMemoria.h"
#include "core/company/TdmForm.h"
#include "gui/common/SaidaAoMostrar.h"
#include "gui/company/IJanelaPrincipal.h"
#include "gui/company/TmcFormVex.h"

#include "Bancada.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace
{

using bancada::executa;
using bancada::mediana;

constexpr int kRodadas = 5;
constexpr int kUnidades = 1000;
const QString kEmpresa = QStringLiteral("11222333");

// The reference program: one empty main window, shown as vexcom shows its own.
int janelaNua(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow janela;
    if (QScreen* tela = QGuiApplication::primaryScreen())
        janela.setGeometry(tela->availableGeometry());
    vex::SaiAoMostrar(janela);
    janela.showMaximized();
    return app.exec();
}

// Seconds from starting programa until it prints "mostrada"; -1 on failure.
double inicio(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& ambiente)
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(programa, argumentos);
    QByteArray saida;
    while (!saida.contains("mostrada") && p.waitForReadyRead(30000))
        saida += p.readAllStandardOutput();
    const double s = bancada::segundos(t);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    if (!saida.contains("mostrada")) {
        std::fprintf(stderr, "%s não mostrou a janela: %s\n", qPrintable(programa),
            p.readAllStandardError().constData());
        return -1;
    }
    return s;
}

class JanelaMuda : public vex::IJanelaPrincipal
{
public:
    void EntraEstadoAberto(bool) override { }
    void DefineResumoPermitido(bool) override { }
    void VoltaEstadoOcioso() override { }
    void AtualizaEmpresas(bool) override { }
    bool ErrosEncontrados() const override { return false; }
    void DefineErrosEncontrados(bool) override { }
};

// The company with kUnidades units in its register and in its questionnaire.
void preenche(QSqlDatabase& db)
{
    db.transaction();
    QSqlQuery cad(db), emp(db), reg(db), ul(db), cadul(db);
    cad.prepare(QStringLiteral("insert into infcadc (anopesq, empresa, sede, dvcnpj, razao) values ('2023', "
                               "?, '0001', '81', 'INDÚSTRIA DE TESTE LTDA')"));
    emp.prepare(QStringLiteral(
        "insert into infempc (anopesq, empresa, v0098, v0105, cnae, dvcnae) values ('2023', ?, 'F', 'T', "
        "'2539', '0')"));
    reg.prepare(QStringLiteral("insert into infregc (anopesq, empresa) values ('2023', ?)"));
    ul.prepare(
        QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, nomlogulalt, numlogulalt, "
                       "bairroulalt, cepulalt, "
                       "sglufulalt, nmunulalt, cnae, dvcnae, dscativul, v0191) values ('2023', ?, ?, '11', "
                       "'RUA DO OUVIDOR', "
                       "'10', 'CENTRO', '20040030', 'RJ', 'Rio de Janeiro', '2539', '0', 'PARAFUSOS', 15)"));
    cadul.prepare(
        QStringLiteral("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, uful, ulunica, "
                       "ulunicaold, ulnovanova) values (?, ?, '11', '0', '1', '33', '0', '0', '0')"));
    executa(cad, { kEmpresa });
    executa(emp, { kEmpresa });
    executa(reg, { kEmpresa });
    for (int u = 0; u < kUnidades; ++u) {
        const QString numero = QStringLiteral("%1").arg(u + 1, 4, 10, QLatin1Char('0'));
        executa(ul, { kEmpresa, numero });
        executa(cadul, { kEmpresa, numero });
    }
    db.commit();
}

// Every column of every row of the company in the tables the navigator reads.
qint64 leituraNua(QSqlDatabase& db)
{
    qint64 valores = 0;
    for (const char* tabela :
        { "infcadc", "infempc", "infregc", "inful", "infjust", "infjustul", "t_cadul" }) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("select * from %1 where empresa = ?").arg(QLatin1String(tabela)));
        executa(q, { kEmpresa });
        const int colunas = q.record().count();
        while (q.next())
            for (int c = 0; c < colunas; ++c)
                valores += q.value(c).isValid();
    }
    return valores;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--janela-nua") == 0)
        return janelaNua(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // vexcom in a deployment folder of its own: the program and db/ beside it.
    QTemporaryDir dir;
    vex::InteracaoGravada ui;
    if (!bancada::instala(dir.path(), false, ui))
        return 1;
    const QString vexcom = QDir(dir.path()).filePath(QStringLiteral("vexcom"));
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/vexcom"), vexcom)) {
        std::fprintf(stderr, "vexcom não encontrado em ../bin\n");
        return 1;
    }
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VEX_SAIR_AO_MOSTRAR"), QStringLiteral("1"));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path()); // its guards, away from a running vexcom

    QList<double> programas, nuas;
    for (int r = 0; r < kRodadas; ++r) {
        const double nua
            = inicio(QCoreApplication::applicationFilePath(), { QStringLiteral("--janela-nua") }, ambiente);
        const double programa = inicio(vexcom, {}, ambiente);
        if (nua < 0 || programa < 0)
            return 1;
        nuas << nua;
        programas << programa;
    }
    const double programa = mediana(programas), nua = mediana(nuas);
    std::printf("início do vexcom até a janela principal: %.3f s\n", programa);
    std::printf("linha de base (programa Qt com uma janela vazia): %.3f s\n", nua);
    std::printf("razão: %.2fx (meta: <= 3x)\n", programa / nua);

    // Opening the questionnaire of 1,000 units in the navigator.
    {
        QSqlDatabase db = vex::abreConexao(vex::arquivoBanco(dir.path()), QStringLiteral("carga"), false);
        preenche(db);
    }
    vex::fechaConexao(QStringLiteral("carga"));
    vex::RegisterSysId(vex::vexcom::IdPrograma);
    vex::PrincipalMemoria principal;
    vex::TdmForm dm(principal, ui);
    if (!dm.cria(dir.path())) {
        std::fprintf(stderr, "data module: %s\n", qPrintable(dm.erroCriacao()));
        return 1;
    }
    QSqlDatabase db = dm.dbVexCom();
    JanelaMuda janela;
    ui.limpa();
    QList<double> aberturas, leituras;
    for (int r = 0; r < kRodadas; ++r) {
        QElapsedTimer t;
        t.start();
        const qint64 valores = leituraNua(db);
        leituras << bancada::segundos(t);
        if (valores == 0) {
            std::fprintf(stderr, "nenhuma linha lida\n");
            return 1;
        }

        t.restart();
        {
            vex::TmcFormVex nav(dm, principal, ui, janela);
            nav.CriaNavegador(kEmpresa);
            nav.resize(1366, 768);
            nav.show();
            QCoreApplication::processEvents();
            aberturas << bancada::segundos(t);
            if (r == 0)
                std::printf("linhas no navegador: %d unidades\n", dm.qryUL.quantidade());
            nav.FechaNavegador(true);
        }
    }
    const double abertura = mediana(aberturas), leitura = mediana(leituras);
    std::printf("abertura do questionário de %d unidades locais no navegador: %.3f s\n", kUnidades, abertura);
    std::printf("linha de base (as mesmas linhas lidas com consultas simples): %.3f s\n", leitura);
    std::printf("razão: %.2fx (meta: <= 3x)\n", abertura / leitura);
    if (!ui.mensagens().isEmpty())
        std::printf("mensagens: %s\n", qPrintable(ui.mensagens().join(QStringLiteral(" / "))));
    return 0;
}
