// vexctl import-csv: "Importar Questionários" from a CSV file of company
// questionnaires and local units. Prints the import's log line by line as the
// log window shows it (a CR inside a log text starts a new line) and exits 0
// when every company of the file was imported, else 1.
#include "Comando.h"
#include "PrincipalVexctl.h"
#include "SaidaImportacaoTerminal.h"

#include "core/common/text/SysId.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/TdmForm.h"

#include <QDir>

namespace vexctl
{

class ComandoImportCsv : public Comando
{
public:
    QString nome() const override { return QStringLiteral("import-csv"); }
    QString descricao() const override
    {
        return QStringLiteral("importa questionários de empresas e unidades locais de um arquivo CSV");
    }
    QString uso() const override { return QStringLiteral("import-csv [--dir PASTA] ARQUIVO"); }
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
        SaidaImportacaoTerminal saida(ctx.out);
        return dm.ImportaQuestionarios(a.posicionais().first(), saida).completa() ? 0 : 1;
    }
};

REGISTRA_COMANDO(ComandoImportCsv);

} // namespace vexctl
