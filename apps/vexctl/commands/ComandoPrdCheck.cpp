// vexctl prd-check: "&Verificar Pendências" on one product questionnaire.
// Opens it as vexprd does, prints the error list as the program sorts it,
// then closes it as "&Fechar Questionário" does (MARCAERRO, NOMEMAQ).
#include "Comando.h"
#include "QuestionarioAberto.h"

#include "core/common/base/PrincipalValores.h"
#include "core/common/critica/RErro.h"
#include "core/common/text/SysId.h"
#include "core/product/ConstantesVexPrd.h"
#include "core/product/TdmForm.h"
#include "core/product/critica/VerificacaoPendencias.h"

#include <QDir>
#include <QSysInfo>

namespace vexctl
{

class ComandoPrdCheck : public Comando
{
public:
    QString nome() const override { return QStringLiteral("prd-check"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "verifica as pendências do questionário de produto de uma empresa (0: nenhum erro, "
            "1: há erros, 3: questionário não aberto)");
    }
    QString uso() const override { return QStringLiteral("prd-check [--dir PASTA] RAIZ_CNPJ"); }

    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }

    // Exit codes: 3 when the data module can't be created or the company has no product
    // questionnaire; 1 when the check found errors or the closing save failed; otherwise 0. An
    // unfinished check is only reported on the error stream; the exit code still follows the error
    // flag and the save.
    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1 || !RaizValida(a.posicionais().first()))
            return usoErrado(ctx, a);
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        const QString raiz = a.posicionais().first();

        vex::RegisterSysId(vex::prd::IdPrograma);
        vex::PrincipalValores principal(vex::prd::AnoPesquisa, vex::prd::TipoPesquisa);
        vex::prd::TdmForm dm(principal, ctx.ui);
        if (!criaModulo(dm, pasta, ctx))
            return 3;
        if (!dm.AbreQuestionario(raiz)) {
            ctx.err << "vexctl: a empresa " << raiz << " não tem questionário de produto\n";
            return 3;
        }
        vex::ModeloListaErros lista;
        vex::prd::VerificacaoPendencias pendencias(dm, ctx.ui, lista);
        // The on-open hook runs before Executa, in the same order as when the questionnaire is
        // opened in the program.
        pendencias.aoAbrirQuestionario();
        const bool concluida = pendencias.Executa();
        // The no-error caption is printed before the list, and only when the check flagged no
        // errors.
        if (!pendencias.errosEncontrados())
            ctx.out << vex::kNenhumErroEncontrado << '\n';
        for (const QString& legenda : lista.legendas())
            ctx.out << legenda << '\n';
        if (!concluida)
            ctx.err << "vexctl prd-check: a verificação não pôde ser concluída\n";
        // The error flag is read before the closing save and the close, so the exit code reflects
        // the check itself.
        const bool erros = pendencias.errosEncontrados();
        // The closing save gets this machine's host name.
        const bool gravado = pendencias.GravaFechamento(QSysInfo::machineHostName());
        // After a successful open, every path reaches this close, even when the save failed.
        dm.FechaQuestionario();
        // A questionnaire whose closing save failed (the core told why) is no success.
        if (!gravado) {
            ctx.err << "vexctl prd-check: o questionário não foi gravado ao fechar\n";
            return 1;
        }
        return erros ? 1 : 0;
    }
};

REGISTRA_COMANDO(ComandoPrdCheck);

} // namespace vexctl
