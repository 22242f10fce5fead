// vexctl print: the printed forms of the company survey written as PDF, the
// same pages the desktop program sends to the printer.
#include "Comando.h"
#include "QuestionarioAberto.h"

#include "core/common/base/VexErro.h"
#include "core/common/critica/RErro.h"
#include "core/company/ConstantesVexCom.h"
#include "report/common/Impressao.h"
#include "report/company/ImpressaoQuestionario.h"
#include "report/company/TrptRecibo.h"

#include <QDir>

namespace vexctl
{

namespace
{

// Report title built from the company survey year.
QString tituloPesquisa()
{
    return QStringLiteral("Vexoria %1 - Empresa (Completo)").arg(vex::vexcom::AnoPesquisa);
}

QString chavesCapitulos()
{
    QStringList l { QStringLiteral("todos"), QStringLiteral("uls") };
    for (const auto& c : vex::rpt::CapitulosImpressao())
        l << QString::fromLatin1(c.chave);
    return l.join(QLatin1Char(','));
}

} // namespace

class ComandoPrint : public Comando
{
public:
    QString nome() const override { return QStringLiteral("print"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "imprime em PDF o questionário (preenchido ou em branco), o recibo de devolução, "
            "a lista de ULs produtivas ou a lista de erros de uma empresa");
    }
    QString uso() const override
    {
        return QStringLiteral(
                   "print [--dir PASTA] [RAIZ_CNPJ] --what questionnaire|blank|receipt|units|errors --to "
                   "ARQUIVO.pdf "
                   "[--chapters LISTA]\n"
                   "  receipt e errors verificam as pendências antes (o recibo é recusado com pendências)\n"
                   "  LISTA: caixas da janela \"Impressão\" separadas por vírgula (padrão: todos,uls):\n  ")
            + chavesCapitulos();
    }
    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--dir"), QStringLiteral("--what"), QStringLiteral("--to"),
            QStringLiteral("--chapters") };
    }
    bool precisaGui() const override { return true; }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        const QString oque = a.valor(QStringLiteral("--what"));
        const QString destino = a.valor(QStringLiteral("--to"));
        const bool branco = oque == QLatin1String("blank");
        const QStringList pos = a.posicionais();
        static const QStringList tipos { QStringLiteral("questionnaire"), QStringLiteral("blank"),
            QStringLiteral("receipt"), QStringLiteral("units"), QStringLiteral("errors") };
        if (destino.isEmpty() || !tipos.contains(oque) || pos.size() > 1 || (!branco && pos.size() != 1)
            || (pos.size() == 1 && !RaizValida(pos.first())))
            return usoErrado(ctx, a);
        // receipt, units and errors go to imprimeSimples; only questionnaire and blank continue
        // here.
        if (oque != QLatin1String("questionnaire") && !branco)
            return imprimeSimples(oque, pos.first(), destino, a, ctx);
        vex::rpt::SelecaoQuestionario sel;
        if (a.tem(QStringLiteral("--chapters")) && !leCapitulos(a.valor(QStringLiteral("--chapters")), sel)) {
            ctx.err << "vexctl print: capítulo desconhecido em --chapters; válidos: " << chavesCapitulos()
                    << '\n';
            return 2;
        }
        // Blank uses an empty root and opens only the database, not a questionnaire.
        const QString raiz = branco ? QString() : pos.first();
        QuestionarioAberto sessao(ctx);
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        if (!(raiz.isEmpty() ? sessao.abreBanco(pasta) : sessao.abre(pasta, raiz)))
            return 1;
        try {
            const QSqlDatabase db = sessao.dm().dbVexCom();
            // With a single unit, the selection is adjusted by AplicaUnidadeUnica; this is skipped
            // for blank.
            if (!raiz.isEmpty() && !vex::rpt::MaisDeUmaUnidade(db, raiz))
                vex::rpt::AplicaUnidadeUnica(sel);
            // For blank the unit list is asked with an empty root.
            const QStringList lista = vex::rpt::UnidadesDaLista(db, raiz);
            const auto plano = vex::rpt::PlanejaQuestionario(sel, !raiz.isEmpty(), lista);
            const auto rels
                = vex::rpt::MontaQuestionario(db, raiz, vex::vexcom::AnoPesquisa, plano, tituloPesquisa());
            if (!vex::rpt::GravaPdf(
                    destino, vex::rpt::Ponteiros(rels), ctx.ui, QStringLiteral("Impressão de Questionário")))
                return 1;
        } catch (const vex::VexErro& e) {
            // A VexErro raised while building or writing is shown as a print error, with exit 1.
            ctx.ui.mensagem(vex::rpt::TituloErroImpressao(), vex::rpt::MensagemErroImpressao(e.texto()),
                vex::Icone::Erro, vex::BotaoOk);
            return 1;
        }
        ctx.out << QDir::toNativeSeparators(destino) << '\n';
        return 0;
    }

private:
    // The receipt (with the unit list), the unit list or the error list.
    int imprimeSimples(
        const QString& oque, const QString& raiz, const QString& destino, const Argumentos& a, Contexto& ctx)
    {
        // Opens the company's questionnaire from --dir, falling back to the program folder.
        QuestionarioAberto sessao(ctx);
        if (!sessao.abre(a.valor(QStringLiteral("--dir"), ctx.pastaPrograma), raiz))
            return 1;
        QStringList legendas;
        // units skips the check; receipt and errors run it and take the captions before closing.
        if (oque != QLatin1String("units")) {
            const bool concluida = sessao.verifica();
            const bool erros = sessao.pendencias().errosEncontrados();
            legendas = sessao.lista().legendas();
            if (legendas.isEmpty() && concluida)
                legendas << vex::kNenhumErroEncontrado;
            // A failed close ends with 1 before any report is built.
            if (!sessao.fecha())
                return 1;
            // The receipt is refused when errors were found or the check didn't conclude.
            if (oque == QLatin1String("receipt") && (erros || !concluida)) {
                ctx.ui.mensagem(vex::titulos::Aviso,
                    QStringLiteral("Existem pendências para o Cnpj: ") + raiz
                        + QStringLiteral("\rNão foi possível imprimir o recibo!!"),
                    vex::Icone::Aviso, vex::BotaoOk);
                return 1;
            }
        }
        try {
            const QSqlDatabase db = sessao.dm().dbVexCom();
            std::vector<std::unique_ptr<vex::rpt::Trpt00>> rels;
            // receipt gives the receipt followed by the unit list, units only the unit list, and
            // errors only the error list.
            if (oque == QLatin1String("receipt"))
                rels.push_back(vex::rpt::CriaRecibo(db, raiz, tituloPesquisa()));
            if (oque != QLatin1String("errors"))
                rels.push_back(vex::rpt::CriaListaUnidades(db, raiz, tituloPesquisa()));
            else
                rels.push_back(vex::rpt::CriaListaErros(db, raiz, legendas, tituloPesquisa()));
            // Null reports are dropped. If none remain, the exit code is 1.
            std::erase(rels, nullptr);
            if (rels.empty()) {
                ctx.err << "vexctl print: nada a imprimir para " << raiz << '\n';
                return 1;
            }
            // Unlike the questionnaire path, no print title is passed here.
            if (!vex::rpt::GravaPdf(destino, vex::rpt::Ponteiros(rels), ctx.ui))
                return 1;
        } catch (const vex::VexErro& e) {
            ctx.ui.mensagem(vex::rpt::TituloErroImpressao(), vex::rpt::MensagemErroImpressao(e.texto()),
                vex::Icone::Erro, vex::BotaoOk);
            return 1;
        }
        ctx.out << QDir::toNativeSeparators(destino) << '\n';
        return 0;
    }

    static bool leCapitulos(const QString& lista, vex::rpt::SelecaoQuestionario& sel)
    {
        sel.todos = false;
        sel.imprimirUls = false;
        for (const QString& chave : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (chave == QLatin1String("todos")) {
                sel.todos = true;
                continue;
            }
            if (chave == QLatin1String("uls")) {
                sel.imprimirUls = true;
                continue;
            }
            bool achou = false;
            for (const auto& c : vex::rpt::CapitulosImpressao()) {
                if (chave == QLatin1String(c.chave)) {
                    sel.marcados.insert(c.capitulo);
                    achou = true;
                }
            }
            if (!achou)
                return false;
        }
        return true;
    }
};

REGISTRA_COMANDO(ComandoPrint);

} // namespace vexctl
