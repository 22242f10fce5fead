// Recording a company with 1,000 local units for delivery, in a store of 200
// companies, against the same run's baseline: the one check the recording
// runs, exportaTabela of the six tables and Pack of the 18 files. The rest of
// the recording (receipt, repair, count checks, JSON texts, reading the
// package back, table verification, integrity test, the final rename) is
// what the ratio measures; target: at most 2x. Prints seconds and the ratio.
// Not a test.
#include "core/common/archive/TPacker.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/common/db/Conexao.h"
#include "core/common/entrega/GravacaoQuestionario.h"
#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/TextoJson.h"
#include "core/common/text/SysId.h"
#include "core/company/EntregaVexCom.h"
#include "core/company/PrincipalMemoria.h"
#include "core/company/SessaoQuestionario.h"
#include "core/company/TdmForm.h"
#include "core/company/critica/VerificacaoPendencias.h"
#include "core/install/Instalacao.h"

#include "Bancada.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace
{

using bancada::executa;
using bancada::mediana;

constexpr int kEmpresas = 200;
constexpr int kUnidades = 1000;
constexpr int kRodadas = 3;
const QString kEmpresa = QStringLiteral("11222333");

// 200 companies with a few units each; the measured one has 1,000.
void preenche(QSqlDatabase& db)
{
    db.transaction();
    QSqlQuery cad(db), emp(db), reg(db), ul(db), just(db);
    cad.prepare(QStringLiteral(
        "insert into infcadc (anopesq, empresa, sede, dvcnpj, razao, nresp, dddresp, telresp, bairroempalt, "
        "sglufempalt, nmunempalt, bairroucalt, sglufucalt, nmunucalt, ndistremp) values ('2023', ?, '0001', "
        "'81', 'INDUSTRIA DE TESTE LTDA', 'MARIA', '11', '33334444', 'BELA VISTA', 'SP', 'São Paulo', "
        "'CENTRO', 'RJ', 'Rio de Janeiro', 'Bela Vista')"));
    emp.prepare(QStringLiteral(
        "insert into infempc (anopesq, empresa, v0098, v0105, cnae, dvcnae) values ('2023', ?, 'F', 'F', "
        "'2539', '0')"));
    reg.prepare(QStringLiteral("insert into infregc (anopesq, empresa) values ('2023', ?)"));
    ul.prepare(QStringLiteral(
        "insert into inful (anopesq, empresa, ulalt, dvulalt, nomlogulalt, numlogulalt, bairroulalt, "
        "cepulalt, "
        "sglufulalt, nmunulalt, desc_log, dsc_tipo_ul, cnae, dvcnae, dscativul, v0191, v0195, v0196, obsul) "
        "values ('2023', ?, ?, '00', 'RUA DO OUVIDOR', '10', 'CENTRO', '20040030', 'RJ', 'Rio de Janeiro', "
        "'RUA', '1', '2539', '0', 'PARAFUSOS', 15, 5000, 100, 'unidade com \"aspas\" e \\\\ barra')"));
    just.prepare(QStringLiteral(
        "insert into infjustul (anopesq, empresa, coderro, ulalt, justerro) values ('2023', ?, '150', ?, "
        "'justificativa da unidade')"));
    for (int e = 0; e < kEmpresas; ++e) {
        const QString raiz
            = e == 0 ? kEmpresa : QStringLiteral("%1").arg(20000000 + e, 8, 10, QLatin1Char('0'));
        executa(cad, { raiz });
        executa(emp, { raiz });
        executa(reg, { raiz });
        const int unidades = e == 0 ? kUnidades : 5;
        for (int u = 0; u < unidades; ++u) {
            const QString numero = QStringLiteral("%1").arg(u + 2, 4, 10, QLatin1Char('0'));
            executa(ul, { raiz, numero });
            if (u % 10 == 0)
                executa(just, { raiz, numero });
        }
    }
    db.commit();
}

// The company check as the recording runs it, always reported clean so the
// recording goes on to the package whatever the rules say of the made-up data.
class SemPendencias : public vex::EntregaVexCom
{
public:
    using EntregaVexCom::EntregaVexCom;
    bool temPendencias(const QString& raiz, vex::IInteracao& ui) override
    {
        EntregaVexCom::temPendencias(raiz, ui);
        return false;
    }
};

// Notes the time of every progress step of the recording, for the breakdown.
class InteracaoCronometrada : public vex::InteracaoGravada
{
public:
    bool progressoPasso(int posicao, const QString& detalhe) override
    {
        passos << qMakePair(detalhe, relogio.nsecsElapsed() / 1e9);
        return InteracaoGravada::progressoPasso(posicao, detalhe);
    }
    QElapsedTimer relogio;
    QList<QPair<QString, double>> passos;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir, destino;
    InteracaoCronometrada ui;
    if (!bancada::instala(dir.path(), false, ui))
        return 1;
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
    const QString pastaBanco = dm.pastaBanco();
    const vex::DefinicaoPacote& def = vex::definicaoPacoteVexCom();
    SemPendencias pesquisa(dm);
    const auto nenhumDispositivo = [](const QString&) { return vex::UnidadeDestino {}; };

    QList<double> gravacoes, bases;
    bool ok = true;
    for (int r = 0; r < kRodadas; ++r) {
        // The baseline: the check, the six exports and Pack of the 18 files
        // (the JSON texts are written beforehand, outside the clock).
        QElapsedTimer t;
        t.start();
        {
            vex::ModeloListaErros lista;
            vex::SessaoQuestionario sessao(dm, ui);
            sessao.Abre(kEmpresa);
            vex::VerificacaoPendencias verificacao(dm, ui, lista);
            verificacao.aoAbrirQuestionario();
            verificacao.Executa();
            sessao.Fecha();
        }
        for (const vex::TabelaPacote& tp : def.tabelas)
            vex::exportaTabelaDasEmpresas(db, tp.origem, pastaBanco, tp.nome, { kEmpresa });
        double base = t.nsecsElapsed() / 1e9;
        for (const vex::TabelaPacote& tp : def.tabelas) {
            vex::TabelaAnexada anexo(db, QDir(pastaBanco).filePath(tp.nome + QStringLiteral(".dat")));
            vex::gravaJson(db, tp.nome, pastaBanco);
        }
        t.restart();
        {
            vex::TPacker packer;
            packer.setBaseDirectory(pastaBanco);
            packer.setFileName(QDir(destino.path()).filePath(QStringLiteral("base.pck")));
            packer.setFiles(vex::arquivosPacote(def));
            packer.setHeader(pesquisa.linhasHeader(kEmpresa, {}));
            packer.Pack();
        }
        base += t.nsecsElapsed() / 1e9;
        bases << base;
        vex::apagaPreparacao(pastaBanco, def);

        // The recording, as "Próxima" and "Gravar" run it.
        QSqlQuery(db).exec(QStringLiteral("update infcadc set gravaqst = null, retifica = null"));
        QFile::remove(QDir(destino.path()).filePath(QStringLiteral("RJVEXXX2300-11222333000181.pck")));
        ui.limpa();
        ui.respondePasta(destino.path());
        ui.passos.clear();
        ui.relogio.start();
        t.restart();
        vex::GravacaoQuestionario gravacao(pesquisa, ui, nenhumDispositivo);
        gravacao.inicia();
        bool gravado = gravacao.seleciona(kEmpresa) && gravacao.grava(gravacao.recibo()).gravado;
        gravacao.encerra();
        gravacoes << t.nsecsElapsed() / 1e9;
        if (!gravado) {
            std::fprintf(stderr, "gravação falhou: %s\n", qPrintable(ui.mensagens().join('\n')));
            ok = false;
            break;
        }
    }
    if (!ok)
        return 1;
    const double gravacao = mediana(gravacoes);
    const double base = mediana(bases);
    std::printf("gravação de uma empresa com %d unidades locais num banco de %d empresas: %.2f s\n",
        kUnidades, kEmpresas, gravacao);
    std::printf(
        "linha de base (verificação + exportaTabela das 6 tabelas + Pack dos 18 arquivos): %.2f s\n", base);
    std::printf("razão: %.2fx (meta: <= 2x)\n", gravacao / base);
    // Where the last recording spent its time: each progress step and the
    // seconds until the next one.
    std::printf("passos da última gravação:\n");
    if (!ui.passos.isEmpty())
        std::printf("  %6.3f s  (verificação, recibo, \"Próxima\")\n", ui.passos.first().second);
    for (int i = 0; i < ui.passos.size(); ++i) {
        const double fim = i + 1 < ui.passos.size() ? ui.passos.at(i + 1).second : gravacoes.last();
        std::printf("  %6.3f s  %s\n", fim - ui.passos.at(i).second, qPrintable(ui.passos.at(i).first));
    }
    return 0;
}
