// vexctl info: the installed surveys and every table of a store with its rows.
#include "Comando.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/common/integridade/uIntegridade.h"
#include "core/install/Instalacao.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>

namespace vexctl
{

// executa opens a named connection to the data folder's store and imprime writes the report
// through it, counting each table's rows with contaLinhas; the connection is closed on every path.
class ComandoInfo : public Comando
{
public:
    QString nome() const override { return QStringLiteral("info"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "mostra as pesquisas instaladas e as tabelas de db/vex.db com o número de linhas");
    }
    QString uso() const override { return QStringLiteral("info [--dir PASTA]"); }

    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }

    // Exit codes: 0 the store was read and the installation check passed, 1
    // otherwise (the check's failure is printed with the rest).
    int executa(const Argumentos& a, Contexto& ctx) override
    {
        // info takes no positionals.
        if (!a.posicionais().isEmpty()) {
            return usoErrado(ctx, a);
        }
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        const QString arquivo = vex::arquivoBanco(pasta);
        // A folder without a store file is reported with both paths and exit 1 before any
        // connection is opened.
        if (!QFileInfo(arquivo).isFile()) {
            ctx.err << "vexctl info: não há instalação em " << QDir::toNativeSeparators(pasta) << " (falta "
                    << QDir::toNativeSeparators(arquivo) << ")\n";
            return 1;
        }
        const QString conexao = QStringLiteral("vexctl_info");
        bool instalacaoOk = false;
        try {
            QSqlDatabase db = vex::abreConexao(arquivo, conexao, true);
            instalacaoOk = imprime(db, arquivo, ctx.out);
        } catch (const vex::VexErro& e) {
            // The connection is closed on the error path too, before the early return.
            vex::fechaConexao(conexao);
            ctx.err << "vexctl info: " << e.texto() << '\n';
            return 1;
        }
        vex::fechaConexao(conexao);
        return instalacaoOk ? 0 : 1;
    }

private:
    // Prints the report; false when the installation check the programs make at start-up fails.
    static bool imprime(QSqlDatabase& db, const QString& arquivo, QTextStream& out)
    {
        using vex::EstadoConjunto;
        using vex::esquema::Conjunto;
        out << "Banco: " << QDir::toNativeSeparators(QFileInfo(arquivo).absoluteFilePath()) << '\n';
        // Only the company and product sets whose state is complete count as installed surveys;
        // with neither the line reads "nenhuma".
        const auto situacoes = vex::situacaoConjuntos(db);
        QStringList pesquisas;
        for (const auto& s : situacoes) {
            if ((s.conjunto == Conjunto::Empresa || s.conjunto == Conjunto::Produto)
                && s.estado == EstadoConjunto::Completo)
                pesquisas << vex::esquema::nomeConjunto(s.conjunto);
        }
        out << "Pesquisas instaladas: "
            << (pesquisas.isEmpty() ? QStringLiteral("nenhuma") : pesquisas.join(QStringLiteral(", ")))
            << '\n';
        // The two flags the programs compute at start-up (product set first, as they do).
        bool instalacaoOk = true;
        try {
            // The product flag is computed before the company flag, though the company line is
            // printed first.
            const bool produto
                = vex::InstalacaoCompleta(db, vex::kInstalacaoProduto, vex::TabelasInstalacaoProduto());
            const bool empresa
                = vex::InstalacaoCompleta(db, vex::kInstalacaoEmpresa, vex::TabelasInstalacaoEmpresa());
            out << "Instalação " << vex::kInstalacaoEmpresa << ": " << (empresa ? "sim" : "não") << '\n';
            out << "Instalação " << vex::kInstalacaoProduto << ": " << (produto ? "sim" : "não") << '\n';
        } catch (const vex::VexErro& e) {
            // A failing check is printed inside the report and makes the exit code 1, but the
            // incomplete sets and the table listing still follow.
            out << "Verificação da instalação: " << e.texto() << '\n';
            instalacaoOk = false;
        }
        // Each incomplete set gets one line naming its missing tables.
        for (const auto& s : situacoes) {
            if (s.estado == EstadoConjunto::Incompleto)
                out << "Instalação da " << vex::esquema::nomeConjunto(s.conjunto)
                    << " incompleta; faltam as tabelas: " << s.faltando.join(QStringLiteral(", ")) << '\n';
        }

        // Names are sorted ignoring case, so "abc" comes before "Bcd".
        QStringList tabelas = db.tables(QSql::Tables);
        std::sort(tabelas.begin(), tabelas.end(),
            [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
        QList<QPair<QString, qlonglong>> linhas;
        // The name column is at least as wide as "Tabela" (6) plus 2 spaces, the count column at
        // least as wide as "Linhas": a longest name of 10 characters gives a 12-wide column, a
        // largest count of 1234567 a 7-wide one.
        qsizetype largura = 6;
        int larguraNumero = 1;
        for (const QString& t : tabelas) {
            // A failing count throws ErroBanco out of imprime to executa's catch, so the report
            // stops there and the command exits 1.
            const qlonglong n = contaLinhas(db, t);
            linhas << qMakePair(t, n);
            largura = std::max(largura, t.size());
            larguraNumero = std::max(larguraNumero, int(QString::number(n).size()));
        }
        out << '\n'
            << QStringLiteral("Tabela").leftJustified(largura + 2)
            << QStringLiteral("Linhas").rightJustified(std::max(larguraNumero, 6)) << '\n';
        for (const auto& [t, n] : linhas)
            out << t.leftJustified(largura + 2)
                << QString::number(n).rightJustified(std::max(larguraNumero, 6)) << '\n';
        return instalacaoOk;
    }

    static qlonglong contaLinhas(QSqlDatabase& db, const QString& tabela)
    {
        // A table of the schema is named by its constant name; any other table
        // found in the file (staging copies) only as a quoted identifier.
        const auto* def = vex::esquema::procuraTabela(tabela);
        // Quoting doubles any embedded quote: a table named a"b is counted as "a""b".
        const QString nome = def ? def->nomeTabela()
                                 : QLatin1Char('"')
                + QString(tabela).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
        QSqlQuery q(db);
        // Both a failed query and a result without a row are reported with the table name and the
        // driver's error.
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(nome)) || !q.next())
            throw vex::ErroBanco(QStringLiteral("%1: %2").arg(tabela, q.lastError().text()));
        return q.value(0).toLongLong();
    }
};

REGISTRA_COMANDO(ComandoInfo);

} // namespace vexctl
