// vexctl backup: "Cópia de Segurança" of one company into a folder, the
// company survey's set (company-only). --sim/--nao answer the overwrite
// question. The system's messages go to the error stream; the archive's
// path is the last line of the output.
#include "Comando.h"
#include "PrincipalVexctl.h"
#include "QuestionarioAberto.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/CopiaVexCom.h"
#include "core/company/ListaEmpresas.h"
#include "core/company/TdmForm.h"

#include <QDir>
#include <QFileInfo>

namespace vexctl
{

// Opens the data module of the folder directly, confirms the company is registered, then runs the
// backup for that one company towards the --to folder.
class ComandoBackup : public Comando
{
public:
    QString nome() const override { return QStringLiteral("backup"); }
    QString descricao() const override
    {
        return QStringLiteral("grava a cópia de segurança de uma empresa (BkpVEXInfC23_RAIZ.dat)");
    }
    QString uso() const override
    {
        return QStringLiteral("backup [--dir PASTA] RAIZ_CNPJ --to PASTA_DESTINO [--sim|--nao]");
    }
    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--dir"), QStringLiteral("--to") };
    }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        // Exactly one positional, which must pass RaizValida (8 digits), and a non-empty --to are
        // required.
        if (a.posicionais().size() != 1 || !RaizValida(a.posicionais().first())
            || a.valor(QStringLiteral("--to")).isEmpty())
            return usoErrado(ctx, a);
        // The data folder defaults to the program's own folder.
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        const QString raiz = a.posicionais().first();

        // The company program's id is registered before the data module is built.
        vex::RegisterSysId(vex::vexcom::IdPrograma);
        PrincipalVexctl principal;
        vex::TdmForm dm(principal, ctx.ui);
        if (!criaModulo(dm, pasta, ctx))
            return 1;
        try {
            // EmpresaCadastrada can throw; its VexErro is printed and the command exits 1 like an
            // unregistered company.
            if (!vex::EmpresaCadastrada(dm, raiz)) {
                ctx.err << "vexctl: a empresa " << raiz << " não está cadastrada\n";
                return 1;
            }
        } catch (const vex::VexErro& e) {
            ctx.err << "vexctl: " << e.texto() << '\n';
            return 1;
        }
        vex::TBackup_VEXCOM copia(dm, ctx.ui);
        copia.Empresas = QStringList { raiz };
        // The destination is handed to ctx.ui as an absolute path, so a relative --to is resolved
        // against the current directory.
        ctx.ui.adicionaPasta(QFileInfo(a.valor(QStringLiteral("--to"))).absoluteFilePath());
        if (!copia.Executa())
            return 1;
        // Printed only after a successful backup, as the last line of standard output.
        ctx.out << QDir::toNativeSeparators(copia.Arquivo()) << '\n';
        return 0;
    }
};

REGISTRA_COMANDO(ComandoBackup);

} // namespace vexctl
