// vexctl prd-record: "Gravar Questionário para envio ao KORV" of vexprd for
// one company, as record does for the company survey: the informant as
// stored, the collection unit's state and municipality from the head
// office's unit row (else the first unit), then "Gravar" into the folder
// given. --rectify answers the rectification question (without it: No);
// --sim/--nao answer the overwrite and removable-disk questions; the
// receipt-print question gets No. The system's messages go to the error
// stream, the package's path is the last line of the output.
#include "Comando.h"
#include "InteracaoGravacao.h"
#include "QuestionarioAberto.h"

#include "core/common/base/PrincipalValores.h"
#include "core/common/text/SysId.h"
#include "core/product/ConstantesVexPrd.h"
#include "core/product/EntregaVexPrd.h"
#include "core/product/TdmForm.h"

#include <QDir>
#include <QFileInfo>

namespace vexctl
{

class ComandoPrdRecord : public Comando
{
public:
    QString nome() const override { return QStringLiteral("prd-record"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "grava o questionário de produto de uma empresa para envio ao KORV (pacote .pck)");
    }
    QString uso() const override
    {
        return QStringLiteral(
            "prd-record [--dir PASTA] RAIZ_CNPJ --to PASTA_DESTINO [--rectify] [--sim|--nao]");
    }

    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--dir"), QStringLiteral("--to") };
    }
    QStringList opcoesSemValor() const override { return { QStringLiteral("--rectify") }; }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1 || !RaizValida(a.posicionais().first())
            || a.valor(QStringLiteral("--to")).isEmpty())
            return usoErrado(ctx, a);
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        const QString raiz = a.posicionais().first();

        vex::RegisterSysId(vex::prd::IdPrograma);
        vex::PrincipalValores principal(vex::prd::AnoPesquisa, vex::prd::TipoPesquisa);
        InteracaoGravacao ui(ctx.ui, ctx.err, a.tem(QStringLiteral("--rectify")));
        vex::prd::TdmForm dm(principal, ui);
        if (!criaModulo(dm, pasta, ctx))
            return 1;
        if (!dm.AbreQuestionario(raiz)) {
            ctx.err << "vexctl: a empresa " << raiz << " não tem questionário de produto\n";
            return 1;
        }
        dm.FechaQuestionario();

        vex::prd::EntregaVexPrd pesquisa(dm);
        return gravaParaEnvio(pesquisa, ui, raiz, a.valor(QStringLiteral("--to")), ctx);
    }
};

REGISTRA_COMANDO(ComandoPrdRecord);

} // namespace vexctl
