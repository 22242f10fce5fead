// vexctl record: "Gravar Questionário para envio ao KORV" for one company,
// with the receipt as stored: chooses the company as "Próxima" does
// (receipt defaults, a single-unit company's unit rows removed), then
// "Gravar" into the folder given. --rectify answers the rectification
// question (without it: No); --sim/--nao answer the overwrite and
// removable-disk questions; the receipt-print question gets No. The
// system's messages go to the error stream, the package's path is the last
// line of the output.
#include "Comando.h"
#include "InteracaoGravacao.h"
#include "PrincipalVexctl.h"
#include "QuestionarioAberto.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/EntregaVexCom.h"
#include "core/company/ListaEmpresas.h"
#include "core/company/TdmForm.h"

#include <QDir>
#include <QFileInfo>

namespace vexctl
{

class ComandoRecord : public Comando
{
public:
    QString nome() const override { return QStringLiteral("record"); }
    QString descricao() const override
    {
        return QStringLiteral("grava o questionário de uma empresa para envio ao KORV (pacote .pck)");
    }
    QString uso() const override
    {
        return QStringLiteral("record [--dir PASTA] RAIZ_CNPJ --to PASTA_DESTINO [--rectify] [--sim|--nao]");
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

        vex::RegisterSysId(vex::vexcom::IdPrograma);
        PrincipalVexctl principal;
        InteracaoGravacao ui(ctx.ui, ctx.err, a.tem(QStringLiteral("--rectify")));
        vex::TdmForm dm(principal, ui);
        if (!criaModulo(dm, pasta, ctx))
            return 1;
        try {
            if (!vex::EmpresaCadastrada(dm, raiz)) {
                ctx.err << "vexctl: a empresa " << raiz << " não está cadastrada\n";
                return 1;
            }
        } catch (const vex::VexErro& e) {
            ctx.err << "vexctl: " << e.texto() << '\n';
            return 1;
        }

        vex::EntregaVexCom pesquisa(dm);
        return gravaParaEnvio(pesquisa, ui, raiz, a.valor(QStringLiteral("--to")), ctx);
    }
};

REGISTRA_COMANDO(ComandoRecord);

} // namespace vexctl
