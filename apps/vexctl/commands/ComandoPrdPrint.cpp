// vexctl prd-print: the printed forms of the product survey written as one
// PDF, the pages vexprd sends to the printer: the filled questionnaire as
// the print dialog and the chapter dialog choose it (one composite per
// copy), the blank form, the delivery receipt and the error list (both
// after the check; the receipt refused with pending errors).
#include "Comando.h"
#include "QuestionarioAberto.h"

#include "core/common/base/PrincipalValores.h"
#include "core/common/base/VexErro.h"
#include "core/common/critica/ModeloListaErros.h"
#include "core/common/critica/RErro.h"
#include "core/common/text/SysId.h"
#include "core/product/ConstantesVexPrd.h"
#include "core/product/EntregaVexPrd.h"
#include "core/product/TdmForm.h"
#include "core/product/critica/VerificacaoPendencias.h"
#include "report/common/Impressao.h"
#include "report/product/ImpressaoPrd.h"

#include <QDir>

namespace vexctl
{

namespace
{

namespace rp = vex::rpt::prd;

QString chavesCapitulos()
{
    QStringList l { QStringLiteral("todos") };
    for (const auto& c : rp::CapitulosPrd())
        l << QString::fromLatin1(c.chave);
    return l.join(QLatin1Char(','));
}

bool leCapitulos(const QString& lista, rp::SelecaoCapitulosPrd& sel)
{
    sel.marcados.clear();
    sel.todos = false;
    for (const QString& chave : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (chave == QLatin1String("todos")) {
            sel.marcaTodos();
            continue;
        }
        bool achou = false;
        for (const auto& c : rp::CapitulosPrd()) {
            if (chave == QLatin1String(c.chave)) {
                sel.defineCapitulo(c.capitulo, true);
                achou = true;
            }
        }
        if (!achou)
            return false;
    }
    if (sel.marcados.isEmpty())
        sel.marcaTodos();
    return true;
}

} // namespace

class ComandoPrdPrint : public Comando
{
public:
    QString nome() const override { return QStringLiteral("prd-print"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "imprime em PDF o questionário de produto (preenchido ou em branco), o recibo de "
            "envio ou a lista de erros de uma empresa");
    }
    QString uso() const override
    {
        return QStringLiteral(
                   "prd-print [--dir PASTA] [RAIZ_CNPJ] --what questionnaire|blank|receipt|errors --to "
                   "ARQUIVO.pdf [--chapters LISTA] [--units LISTA] [--justificativas] [--copies N]\n"
                   "  receipt e errors verificam as pendências antes (o recibo é recusado com pendências)\n"
                   "  --units: sufixos das ULs separados por vírgula (padrão: todas)\n"
                   "  --chapters: caixas da janela \"Impressão\" separadas por vírgula (padrão: todos):\n  ")
            + chavesCapitulos();
    }
    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--dir"), QStringLiteral("--what"), QStringLiteral("--to"),
            QStringLiteral("--chapters"), QStringLiteral("--units"), QStringLiteral("--copies") };
    }
    QStringList opcoesSemValor() const override { return { QStringLiteral("--justificativas") }; }
    bool precisaGui() const override { return true; }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        const QString oque = a.valor(QStringLiteral("--what"));
        const QString destino = a.valor(QStringLiteral("--to"));
        const bool branco = oque == QLatin1String("blank");
        const QStringList pos = a.posicionais();
        static const QStringList tipos { QStringLiteral("questionnaire"), QStringLiteral("blank"),
            QStringLiteral("receipt"), QStringLiteral("errors") };
        // --to is required and --what must be one of four values. At most one positional is
        // allowed, and exactly one unless blank. A root given with blank is still validated.
        if (destino.isEmpty() || !tipos.contains(oque) || pos.size() > 1 || (!branco && pos.size() != 1)
            || (pos.size() == 1 && !RaizValida(pos.first())))
            return usoErrado(ctx, a);
        rp::PedidoImpressaoPrd pedido;
        bool copiasOk = true;
        // --copies defaults to "1". Non-numeric text is a usage error. ConfereCopias checks the
        // number, and its message, when non-empty, is shown with exit 2.
        pedido.copias = a.valor(QStringLiteral("--copies"), QStringLiteral("1")).toInt(&copiasOk);
        if (!copiasOk)
            return usoErrado(ctx, a);
        if (const QString erro = rp::ConfereCopias(pedido.copias); !erro.isEmpty()) {
            ctx.ui.msgErro(erro);
            return 2;
        }
        pedido.justificativas = a.tem(QStringLiteral("--justificativas"));
        // Without --units the split of an empty string gives an empty list.
        pedido.unidadesMarcadas
            = a.valor(QStringLiteral("--units")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        rp::SelecaoCapitulosPrd capitulos;
        // Without --chapters the selection stays default-constructed.
        if (a.tem(QStringLiteral("--chapters"))
            && !leCapitulos(a.valor(QStringLiteral("--chapters")), capitulos)) {
            ctx.err << "vexctl prd-print: capítulo desconhecido em --chapters; válidos: " << chavesCapitulos()
                    << '\n';
            return 2;
        }

        const QString titulo = vex::prd::TituloPesquisa.arg(vex::prd::AnoPesquisa);
        // Builds the blank composite once per copy, with an empty database handle and an empty
        // root. No data module is opened for it.
        if (branco) {
            // The blank form reads no store (the build makes it beside the programs).
            std::vector<std::unique_ptr<vex::rpt::Trpt00>> rels;
            for (int c = 0; c < pedido.copias; ++c)
                for (auto& r : rp::MontaQuestionarioPrd(QSqlDatabase(), QString(), vex::prd::AnoPesquisa,
                         rp::PlanoFormularioEmBranco(), titulo, {}))
                    rels.push_back(std::move(r));
            return grava(destino, rels, ctx);
        }
        const QString raiz = pos.first();
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        vex::RegisterSysId(vex::prd::IdPrograma);
        vex::PrincipalValores principal(vex::prd::AnoPesquisa, vex::prd::TipoPesquisa);
        vex::prd::TdmForm dm(principal, ctx.ui);
        if (!criaModulo(dm, pasta, ctx))
            return 1;
        if (!dm.AbreQuestionario(raiz)) {
            ctx.err << "vexctl: a empresa " << raiz << " não tem questionário de produto\n";
            return 1;
        }
        // Opening only confirms that the company has a questionnaire. It is closed at once, and
        // the reports read through dbPrd.
        dm.FechaQuestionario();
        const QSqlDatabase db = dm.dbPrd();
        std::vector<std::unique_ptr<vex::rpt::Trpt00>> rels;
        try {
            if (oque == QLatin1String("receipt")) {
                vex::prd::EntregaVexPrd verificacao(dm);
                // A receipt with pending errors shows a warning and exits with 1 before any report
                // is built.
                if (verificacao.temPendencias(raiz, ctx.ui)) {
                    ctx.ui.msgAviso(rp::textosImpressao::Pendencias.arg(raiz));
                    return 1;
                }
                for (int c = 0; c < pedido.copias; ++c)
                    rels.push_back(rp::CriaReciboPrd(db, raiz, titulo));
            } else if (oque == QLatin1String("errors")) {
                // Reopens the questionnaire to run the check; the captions are repeated in each
                // copy.
                const QStringList legendas = verifica(dm, raiz, ctx);
                for (int c = 0; c < pedido.copias; ++c)
                    rels.push_back(rp::CriaErrosPrd(db, raiz, legendas, titulo));
            } else {
                const rp::PlanoImpressaoPrd plano
                    = rp::PlanejaImpressaoPrd(pedido, capitulos, rp::UnidadesDaListaPrd(db, raiz));
                const rp::TituloErroPrd titulos = rp::TitulosDaVariante(0, ctx.ui, principal);
                // The copy count comes from the plan, not straight from the request.
                for (int c = 0; c < plano.copias; ++c)
                    for (auto& r :
                        rp::MontaQuestionarioPrd(db, raiz, vex::prd::AnoPesquisa, plano, titulo, titulos))
                        rels.push_back(std::move(r));
            }
        } catch (const vex::VexErro& e) {
            // A VexErro raised while building reports is shown as a print error, with exit 1.
            ctx.ui.mensagem(vex::rpt::TituloErroImpressao(), vex::rpt::MensagemErroImpressao(e.texto()),
                vex::Icone::Erro, vex::BotaoOk);
            return 1;
        }
        // Null reports are dropped. If none remain, nothing is written and the exit code is 1.
        std::erase(rels, nullptr);
        if (rels.empty()) {
            ctx.err << "vexctl prd-print: nada a imprimir para " << raiz << '\n';
            return 1;
        }
        return grava(destino, rels, ctx);
    }

private:
    // Writes all reports into one PDF and prints the destination with native separators. Returns 1
    // when GravaPdf fails.
    static int grava(
        const QString& destino, const std::vector<std::unique_ptr<vex::rpt::Trpt00>>& rels, Contexto& ctx)
    {
        if (!vex::rpt::GravaPdf(
                destino, rp::PonteirosPrd(rels), ctx.ui, QStringLiteral("Impressão de Questionário")))
            return 1;
        ctx.out << QDir::toNativeSeparators(destino) << '\n';
        return 0;
    }

    // The check as "Verificar Pendências" runs it; the list's captions in
    // list order ("Nenhum Erro Encontrado!" when none). The questionnaire is
    // closed again without writing its error mark.
    static QStringList verifica(vex::prd::TdmForm& dm, const QString& raiz, Contexto& ctx)
    {
        QStringList legendas;
        // Returns an empty list if the questionnaire can't be reopened.
        if (!dm.AbreQuestionario(raiz))
            return legendas;
        vex::ModeloListaErros lista;
        vex::prd::VerificacaoPendencias pendencias(dm, ctx.ui, lista);
        pendencias.aoAbrirQuestionario();
        const bool concluida = pendencias.Executa();
        legendas = lista.legendas();
        // The no-error caption is added only when the list is empty and the check concluded; an
        // unfinished check with no captions yields an empty list.
        if (legendas.isEmpty() && concluida)
            legendas << vex::kNenhumErroEncontrado;
        // Closed without GravaFechamento, unlike prd-check.
        dm.FechaQuestionario();
        return legendas;
    }
};

REGISTRA_COMANDO(ComandoPrdPrint);

} // namespace vexctl
