// vexctl check: "Verificar Pendências" on one company questionnaire. Prints
// the error list as the desktop program sorts it, then closes the
// questionnaire as "Fechar Questionário" does (MARCAERRO).
#include "Comando.h"
#include "QuestionarioAberto.h"

#include "core/common/critica/RErro.h"

namespace vexctl
{

class ComandoCheck : public Comando
{
public:
    QString nome() const override { return QStringLiteral("check"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "verifica as pendências do questionário de uma empresa (0: nenhum erro, 1: há erros, "
            "3: questionário não aberto)");
    }
    QString uso() const override { return QStringLiteral("check [--dir PASTA] RAIZ_CNPJ"); }

    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1 || !RaizValida(a.posicionais().first())) {
            return usoErrado(ctx, a);
        }
        QuestionarioAberto sessao(ctx);
        if (!sessao.abre(a.valor(QStringLiteral("--dir"), ctx.pastaPrograma), a.posicionais().first()))
            return 3;
        const bool concluida = sessao.verifica();
        if (sessao.lista().vazio() && concluida)
            ctx.out << vex::kNenhumErroEncontrado << '\n';
        for (const QString& legenda : sessao.lista().legendas())
            ctx.out << legenda << '\n';
        if (!concluida)
            ctx.err << "vexctl check: a verificação não pôde ser concluída\n";
        const bool erros = sessao.pendencias().errosEncontrados();
        // A questionnaire whose closing save failed (the core told why) is no success.
        if (!sessao.fecha()) {
            ctx.err << "vexctl check: o questionário não foi gravado ao fechar\n";
            return 1;
        }
        return erros ? 1 : 0;
    }
};

REGISTRA_COMANDO(ComandoCheck);

} // namespace vexctl
