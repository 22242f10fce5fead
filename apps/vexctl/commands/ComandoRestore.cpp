// vexctl restore: "Restaurar Dados" from a backup archive (or a folder
// holding BkpVEXInfC23.dat), every company of the file. --sim/--nao answer
// the replace question of a company that already has a questionnaire. The
// system's messages go to the error stream; the restored roots are printed,
// one a line.
#include "Comando.h"
#include "PrincipalVexctl.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/CopiaVexCom.h"
#include "core/company/TdmForm.h"

#include <QDir>

namespace vexctl
{

class ComandoRestore : public Comando
{
public:
    QString nome() const override { return QStringLiteral("restore"); }
    QString descricao() const override
    {
        return QStringLiteral("restaura as empresas de uma cópia de segurança");
    }
    QString uso() const override { return QStringLiteral("restore [--dir PASTA] ARQUIVO [--sim|--nao]"); }
    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1)
            return usoErrado(ctx, a);
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);

        vex::RegisterSysId(vex::vexcom::IdPrograma);
        PrincipalVexctl principal;
        vex::TdmForm dm(principal, ctx.ui);
        if (!criaModulo(dm, pasta, ctx))
            return 1;
        vex::TRestore_VEXCOM restauracao(dm, ctx.ui);
        if (!restauracao.Prepara(a.posicionais().first()))
            return 1;
        try {
            restauracao.Empresas = restauracao.EmpresasPreparadas();
        } catch (const vex::VexErro& e) {
            ctx.err << "vexctl: " << e.texto() << '\n';
            return 1;
        }
        if (!restauracao.Executa())
            return 1;
        for (const QString& r : restauracao.Restauradas())
            ctx.out << r << '\n';
        return 0;
    }
};

REGISTRA_COMANDO(ComandoRestore);

} // namespace vexctl
