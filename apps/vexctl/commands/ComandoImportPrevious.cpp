// vexctl import-previous: "Importar dados do ano anterior" for one company
// from last year's backup: the register data of the head office and the
// collection unit, fresh economic and regional rows. --sim/--nao answer the
// replace question of a company that already has a questionnaire.
#include "Comando.h"
#include "PrincipalVexctl.h"
#include "QuestionarioAberto.h"

#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/CopiaVexCom.h"
#include "core/company/TdmForm.h"

#include <QDir>

namespace vexctl
{

class ComandoImportPrevious : public Comando
{
public:
    QString nome() const override { return QStringLiteral("import-previous"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "importa os dados cadastrais de uma empresa da cópia de segurança do ano anterior");
    }
    QString uso() const override
    {
        return QStringLiteral("import-previous [--dir PASTA] ARQUIVO --company RAIZ_CNPJ [--sim|--nao]");
    }
    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--dir"), QStringLiteral("--company") };
    }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        const QString raiz = a.valor(QStringLiteral("--company"));
        if (a.posicionais().size() != 1 || !RaizValida(raiz))
            return usoErrado(ctx, a);
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);

        vex::RegisterSysId(vex::vexcom::IdPrograma);
        PrincipalVexctl principal;
        vex::TdmForm dm(principal, ctx.ui);
        if (!criaModulo(dm, pasta, ctx))
            return 1;
        vex::TRestore_VEXCOM importacao(dm, ctx.ui, vex::TRestore_VEXCOM::Uso::ImportacaoAnoAnterior);
        if (!importacao.Prepara(a.posicionais().first()))
            return 1;
        importacao.Empresas = QStringList { raiz };
        if (!importacao.Importa())
            return 1;
        ctx.err << "[" << vex::titulos::Aviso << "] "
                << vex::textosImportacao::Confira.arg(vex::anoAnteriorVexCom()) << '\n';
        ctx.out << raiz << '\n';
        return 0;
    }
};

REGISTRA_COMANDO(ComandoImportPrevious);

} // namespace vexctl
