// vexctl prd-backup, prd-restore, prd-import-previous and prd-import: the
// product program's "Cópia de &Segurança", "&Restaurar Dados" (a text backup
// or an older table-file one, every company of the file), the import of last
// year's products after a registration and "Importar Questionários". --sim/--nao answer the questions.
// The system's messages go to the error stream; prd-backup's last line is
// the archive, prd-restore's and prd-import-previous's the companies.
#include "Comando.h"
#include "QuestionarioAberto.h"
#include "SaidaImportacaoTerminal.h"

#include "core/common/base/PrincipalValores.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/text/SysId.h"
#include "core/product/ConstantesVexPrd.h"
#include "core/product/CopiaVexPrd.h"
#include "core/product/ImportacaoQuestionarios.h"
#include "core/product/TdmForm.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <memory>

namespace vexctl
{

namespace
{

// The product data module on the folder of the command's --dir.
struct ModuloProduto {
    // Declared before dm, so it is built before abre makes the module from it and is destroyed
    // after dm, because members are destroyed in reverse order.
    vex::PrincipalValores principal { vex::prd::AnoPesquisa, vex::prd::TipoPesquisa };
    // Null until abre runs; cadastrada dereferences it, so callers reach cadastrada only after
    // abre returned true.
    std::unique_ptr<vex::prd::TdmForm> dm;

    // Reads --dir, falling back to the program folder, and registers the product program's id
    // before the module is built. It returns criaModulo's result.
    bool abre(const Argumentos& a, Contexto& ctx)
    {
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        vex::RegisterSysId(vex::prd::IdPrograma);
        dm = std::make_unique<vex::prd::TdmForm>(principal, ctx.ui);
        return criaModulo(*dm, pasta, ctx);
    }

    // True as soon as INFCADEMP has a row for the root. A missing row prints the no-questionnaire
    // message. A VexErro thrown by the query prints its text. Both of these cases return false.
    bool cadastrada(const QString& raiz, Contexto& ctx)
    {
        try {
            if (vex::executaComando(dm->dbPrd(), QStringLiteral("select 1 from INFCADEMP where EMPRESA = :e"),
                    { { QStringLiteral("e"), raiz } })
                    .next())
                return true;
            ctx.err << "vexctl: a empresa " << raiz << " não tem questionário de produto\n";
        } catch (const vex::VexErro& e) {
            ctx.err << "vexctl: " << e.texto() << '\n';
        }
        return false;
    }
};

} // namespace

class ComandoPrdBackup : public Comando
{
public:
    QString nome() const override { return QStringLiteral("prd-backup"); }
    QString descricao() const override
    {
        return QStringLiteral("grava a cópia de segurança de produto de uma empresa (BkpVexPrd23_RAIZ.dat)");
    }
    QString uso() const override
    {
        return QStringLiteral("prd-backup [--dir PASTA] RAIZ_CNPJ --to PASTA_DESTINO [--sim|--nao]");
    }
    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--dir"), QStringLiteral("--to") };
    }

    // Needs exactly one valid root and a non-empty --to. Returns 1 when the module, the company
    // lookup or the save fails.
    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1 || !RaizValida(a.posicionais().first())
            || a.valor(QStringLiteral("--to")).isEmpty())
            return usoErrado(ctx, a);
        const QString raiz = a.posicionais().first();
        ModuloProduto m;
        if (!m.abre(a, ctx) || !m.cadastrada(raiz, ctx))
            return 1;
        // The destination is queued on ctx.ui before GravaCopiaSeguranca runs. A relative --to is
        // made absolute against the current directory.
        ctx.ui.adicionaPasta(QFileInfo(a.valor(QStringLiteral("--to"))).absoluteFilePath());
        // An empty archive name counts as failure; on success the native-separator path is the
        // last output line.
        const QString arquivo = vex::prd::GravaCopiaSeguranca(*m.dm, raiz);
        if (arquivo.isEmpty())
            return 1;
        ctx.out << QDir::toNativeSeparators(arquivo) << '\n';
        return 0;
    }
};

class ComandoPrdRestore : public Comando
{
public:
    QString nome() const override { return QStringLiteral("prd-restore"); }
    QString descricao() const override
    {
        return QStringLiteral("restaura as empresas de uma cópia de segurança de produto");
    }
    QString uso() const override { return QStringLiteral("prd-restore [--dir PASTA] ARQUIVO [--sim|--nao]"); }
    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }

    // No root is checked here, because the companies come from the backup file itself.
    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1)
            return usoErrado(ctx, a);
        ModuloProduto m;
        if (!m.abre(a, ctx))
            return 1;
        QStringList escolhidas;
        // Chooser callback: it appends each root from the file that isn't already chosen and
        // ignores the bool argument. Since escolhidas is captured by reference, it accumulates
        // across calls. For example, roots A, B, A give A, B, kept in order of first appearance.
        const auto todas = [&](const QList<vex::EmpresaCopiaTexto>& empresas, bool) {
            for (const vex::EmpresaCopiaTexto& e : empresas)
                if (!escolhidas.contains(e.raiz))
                    escolhidas << e.raiz;
            return escolhidas;
        };
        const QString arquivo = QFileInfo(a.posicionais().first()).absoluteFilePath();
        if (!vex::prd::RestauraCopiaSeguranca(*m.dm, arquivo, todas))
            return 1;
        // Printed only after a successful restore, one root per line.
        for (const QString& r : escolhidas)
            ctx.out << r << '\n';
        return 0;
    }
};

class ComandoPrdImportPrevious : public Comando
{
public:
    QString nome() const override { return QStringLiteral("prd-import-previous"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "importa os produtos de uma empresa da cópia de segurança de produto do ano anterior");
    }
    QString uso() const override
    {
        return QStringLiteral("prd-import-previous [--dir PASTA] ARQUIVO --company RAIZ_CNPJ");
    }
    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--dir"), QStringLiteral("--company") };
    }

    // The company comes from --company and the backup file from the positional argument. The
    // company must already be registered.
    int executa(const Argumentos& a, Contexto& ctx) override
    {
        const QString raiz = a.valor(QStringLiteral("--company"));
        if (a.posicionais().size() != 1 || !RaizValida(raiz))
            return usoErrado(ctx, a);
        ModuloProduto m;
        if (!m.abre(a, ctx) || !m.cadastrada(raiz, ctx))
            return 1;
        // The file's absolute path is queued on ctx.ui before the import runs.
        ctx.ui.adicionaArquivo(QFileInfo(a.posicionais().first()).absoluteFilePath());
        if (!vex::prd::ImportaProdutosAnoAnterior(*m.dm, raiz))
            return 1;
        ctx.out << raiz << '\n';
        return 0;
    }
};

class ComandoPrdImport : public Comando
{
public:
    QString nome() const override { return QStringLiteral("prd-import"); }
    QString descricao() const override
    {
        return QStringLiteral("importa questionários de produto de um arquivo de texto (tipos 1, 2 e 3)");
    }
    QString uso() const override { return QStringLiteral("prd-import [--dir PASTA] ARQUIVO"); }
    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }

    // Prints the log as the log window shows it; 0 when every company of the
    // file was imported, else 1.
    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1)
            return usoErrado(ctx, a);
        ModuloProduto m;
        if (!m.abre(a, ctx))
            return 1;
        // The import log goes to standard output through the terminal adapter.
        SaidaImportacaoTerminal saida(ctx.out);
        const vex::prd::ResultadoImportacaoPrd r
            = vex::prd::ImportaArquivo(*m.dm, a.posicionais().first(), saida);
        // Success needs a readable file, at least one company found, and all of them imported. For
        // example, 3 found and 2 imported gives 1, and 0 found also gives 1.
        return r.arquivoLido && r.encontradas > 0 && r.importadas == r.encontradas ? 0 : 1;
    }
};

REGISTRA_COMANDO(ComandoPrdBackup);
REGISTRA_COMANDO(ComandoPrdRestore);
REGISTRA_COMANDO(ComandoPrdImportPrevious);
REGISTRA_COMANDO(ComandoPrdImport);

} // namespace vexctl
