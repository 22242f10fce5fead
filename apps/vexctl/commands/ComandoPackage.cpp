// vexctl package: lists, checks and extracts a delivery package.
#include "Comando.h"

#include "core/common/archive/ErrosArquivo.h"
#include "core/common/archive/TPacker.h"

#include <QDir>
#include <QTemporaryDir>

namespace vexctl
{

class ComandoPackage : public Comando
{
public:
    QString nome() const override { return QStringLiteral("package"); }
    QString descricao() const override
    {
        return QStringLiteral("lista, confere ou extrai um pacote de entrega (.pck)");
    }
    QString uso() const override
    {
        return QStringLiteral("package list PACOTE\n"
                              "       vexctl package check PACOTE [--base PASTA [--temp PASTA]]\n"
                              "       vexctl package extract PACOTE --to PASTA [--index N]");
    }

    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--to"), QStringLiteral("--base"), QStringLiteral("--temp"),
            QStringLiteral("--index") };
    }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        const QStringList pos = a.posicionais();
        // Exactly two positionals are required: the action and the package.
        if (pos.size() != 2)
            return usoErrado(ctx, a);
        const QString acao = pos.at(0);
        vex::TPacker p;
        try {
            if (acao == QLatin1String("list")) {
                // The package path is made absolute before any action uses it.
                p.setFileName(QFileInfo(pos.at(1)).absoluteFilePath());
                return lista(p, ctx);
            }
            if (acao == QLatin1String("check")) {
                p.setFileName(QFileInfo(pos.at(1)).absoluteFilePath());
                return confere(p, a, ctx);
            }
            if (acao == QLatin1String("extract") && a.tem(QStringLiteral("--to"))) {
                bool ok = true;
                // Without --index, -1 is passed to Extract; a non-numeric --index is a usage
                // error.
                const int indice = a.valor(QStringLiteral("--index"), QStringLiteral("-1")).toInt(&ok);
                if (!ok)
                    return usoErrado(ctx, a);
                // The --to folder becomes the base directory and is created with mkpath, parents
                // included, before extraction.
                p.setBaseDirectory(a.valor(QStringLiteral("--to")));
                p.setFileName(QFileInfo(pos.at(1)).absoluteFilePath());
                QDir().mkpath(p.BaseDirectory());
                p.Extract(indice);
                ctx.out << "extraído em " << QDir::toNativeSeparators(p.BaseDirectory()) << '\n';
                return 0;
            }
        } catch (const vex::VexErro& e) {
            ctx.err << "vexctl package: " << e.texto() << '\n';
            return 1;
        }
        return usoErrado(ctx, a);
    }

private:
    // Status 0 reads "íntegro"; other codes take TPacker's text, falling back to "status N" when
    // it is empty. The cast to uint8_t keeps 1 to 255 as they are.
    static QString textoStatus(int s, const QString& arquivo)
    {
        if (s == 0)
            return QStringLiteral("íntegro");
        const QString texto = vex::TPacker::TextoStatus(uint8_t(s), arquivo);
        return texto.isEmpty() ? QStringLiteral("status %1").arg(s) : texto;
    }

    static int lista(vex::TPacker& p, Contexto& ctx)
    {
        const int status = p.TrailerStatus();
        ctx.out << "Pacote: " << QDir::toNativeSeparators(p.FileName()) << '\n'
                << "Status: " << status << " (" << textoStatus(status, p.FileName()) << ")\n";
        // Status 255 stops before the package is opened; any other nonzero status still lists the
        // items and the header but exits 1.
        if (status == 255)
            return 1;
        p.Open();
        for (int i = 0; i < p.Count(); ++i) {
            vex::TPackItem it;
            p.Items(i, it);
            // Columns: index in 4, size in 11, ratio in 5 followed by "%", then path plus name.
            ctx.out << QString::number(i).rightJustified(4) << QString::number(it.Size).rightJustified(11)
                    << QString::number(it.Ratio).rightJustified(5) << "%  " << it.Path + it.Name << '\n';
        }
        ctx.out << "Header:\n";
        for (const QString& l : p.Header())
            ctx.out << "  " << l << '\n';
        return status == 0 ? 0 : 1;
    }

    static int confere(vex::TPacker& p, const Argumentos& a, Contexto& ctx)
    {
        int status = 0;
        // Without --base only the trailer status is read; with it the full integrity check runs
        // against the base folder, using --temp or else a temporary folder that is removed when
        // confere returns.
        if (!a.tem(QStringLiteral("--base"))) {
            status = p.TrailerStatus();
        } else {
            QTemporaryDir temporaria;
            p.setBaseDirectory(a.valor(QStringLiteral("--base")));
            p.setTempDirectory(a.valor(QStringLiteral("--temp"), temporaria.path()));
            status = p.CheckIntegrity(true);
        }
        // The numeric status comes first on the line, then its text; exit 0 only for status 0.
        ctx.out << status << ' ' << textoStatus(status, p.FileName()) << '\n';
        return status == 0 ? 0 : 1;
    }
};

REGISTRA_COMANDO(ComandoPackage);

} // namespace vexctl
