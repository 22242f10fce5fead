// vexctl archive: lists, extracts and adds to the compressed backup archive.
#include "Comando.h"

#include "core/common/archive/ErrosArquivo.h"
#include "core/common/archive/TZLBArchive.h"

#include <QDir>
#include <QFileInfo>

namespace vexctl
{

// Every action shares one TZLBArchive: executa sets the options its action needs and hands it to a
// static helper, and any VexErro the archive throws ends the command with its text on the error
// stream and exit code 1.
class ComandoArchive : public Comando
{
public:
    QString nome() const override { return QStringLiteral("archive"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "lista, extrai ou acrescenta arquivos de um arquivo compactado de cópia de segurança");
    }
    QString uso() const override
    {
        return QStringLiteral(
            "archive list ARQUIVO\n"
            "       vexctl archive extract ARQUIVO --to PASTA [--with-path] [--check-crc] [NOME...]\n"
            "       vexctl archive add ARQUIVO ARQ... [--level 0|1|default|9] [--save-paths]");
    }

    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--to"), QStringLiteral("--level") };
    }
    QStringList opcoesSemValor() const override
    {
        return { QStringLiteral("--with-path"), QStringLiteral("--check-crc"),
            QStringLiteral("--save-paths") };
    }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        const QStringList pos = a.posicionais();
        // Both the action and the archive path are required, so "archive list" alone is a usage
        // error.
        if (pos.size() < 2)
            return usoErrado(ctx, a);
        const QString acao = pos.at(0);
        const QString arquivo = pos.at(1);
        // The remaining positionals are entry names for extract or files to add; list accepts
        // none, so "archive list X Y" falls through to the usage error at the end.
        const QStringList resto = pos.mid(2);
        vex::TZLBArchive arq;
        try {
            if (acao == QLatin1String("list") && resto.isEmpty())
                return lista(arq, arquivo, ctx);
            // An extract without --to is not accepted and ends at the final usage error.
            if (acao == QLatin1String("extract") && a.tem(QStringLiteral("--to"))) {
                arq.ExtractWithPath = a.tem(QStringLiteral("--with-path"));
                arq.CheckCRC = a.tem(QStringLiteral("--check-crc"));
                return extrai(arq, arquivo, a.valor(QStringLiteral("--to")), resto, ctx);
            }
            if (acao == QLatin1String("add") && !resto.isEmpty()) {
                // Without --level the default compression is used; any value defineNivel does not
                // know, such as "5", makes the command a usage error before the archive is
                // touched.
                const QString nivel = a.valor(QStringLiteral("--level"), QStringLiteral("default"));
                if (!defineNivel(arq, nivel))
                    return usoErrado(ctx, a);
                arq.SavePaths = a.tem(QStringLiteral("--save-paths"));
                return adiciona(arq, arquivo, resto, ctx);
            }
        } catch (const vex::VexErro& e) {
            ctx.err << "vexctl archive: " << e.texto() << '\n';
            return 1;
        }
        // Reached for an unknown action, or a known one whose conditions failed, e.g. "add X" with
        // no files to add.
        return usoErrado(ctx, a);
    }

private:
    // Maps the accepted --level texts onto compression levels: "0" none, "1" fastest, "default"
    // default, "9" maximum; false for anything else.
    static bool defineNivel(vex::TZLBArchive& arq, const QString& nivel)
    {
        using N = vex::TFileCompressionLevel;
        if (nivel == QLatin1String("0"))
            arq.CompressionLevel = N::fcNone;
        else if (nivel == QLatin1String("1"))
            arq.CompressionLevel = N::fcFastest;
        else if (nivel == QLatin1String("default"))
            arq.CompressionLevel = N::fcDefault;
        else if (nivel == QLatin1String("9"))
            arq.CompressionLevel = N::fcMaximum;
        else
            return false;
        return true;
    }

    static int lista(vex::TZLBArchive& arq, const QString& arquivo, Contexto& ctx)
    {
        arq.OpenArchive(arquivo);
        ctx.out << "Arquivo: " << QDir::toNativeSeparators(arquivo) << " (" << arq.Count() << " entradas)\n";
        for (int i = 0; i < arq.Count(); ++i) {
            vex::TZLBEntry e;
            arq.GetEntry(i, e);
            // One row per entry: index in 4 columns, original and stored sizes in 11 each, "cru"
            // or "zlib" with its level, the CRC as 8 zero-padded hex digits (0x1A2B prints
            // 00001a2b), then path plus name.
            ctx.out << QString::number(i).rightJustified(4) << "  "
                    << QString::number(e.tamanho).rightJustified(11)
                    << QString::number(e.armazenado).rightJustified(11) << "  "
                    << (e.cru ? QStringLiteral("cru     ") : QStringLiteral("zlib %1  ").arg(e.nivel))
                    << QStringLiteral("%1").arg(e.crc, 8, 16, QLatin1Char('0')) << "  " << e.caminho + e.nome
                    << '\n';
        }
        return 0;
    }

    static int extrai(vex::TZLBArchive& arq, const QString& arquivo, const QString& destino,
        const QStringList& nomes, Contexto& ctx)
    {
        arq.OpenArchive(arquivo);
        // The callback captures ctx by reference and prints each file's path as it is extracted;
        // it is only valid while this helper runs.
        arq.OnFileExtracted = [&](const QString& f) { ctx.out << QDir::toNativeSeparators(f) << '\n'; };
        // With no names the whole archive is extracted; otherwise each named entry is extracted by
        // its own ExtractFile call.
        if (nomes.isEmpty())
            arq.ExtractAll(destino);
        for (const QString& n : nomes)
            arq.ExtractFile(destino, n);
        return 0;
    }

    static int adiciona(
        vex::TZLBArchive& arq, const QString& arquivo, const QStringList& arquivos, Contexto& ctx)
    {
        // An existing archive is opened and extended; a missing one is created.
        if (QFileInfo::exists(arquivo))
            arq.OpenArchive(arquivo);
        else
            arq.CreateArchive(arquivo);
        int falhas = 0;
        for (const QString& f : arquivos) {
            // The check that follows looks the file up under the name it was stored with: its
            // absolute path when SavePaths is set, else the bare file name.
            arq.AddFile(f);
            // AddFile is silent about late failures: the registry tells.
            if (arq.IndexOf(arq.SavePaths ? QFileInfo(f).absoluteFilePath() : QFileInfo(f).fileName()) < 0) {
                ctx.err << "vexctl archive: não foi possível acrescentar " << QDir::toNativeSeparators(f)
                        << '\n';
                ++falhas;
            } else {
                ctx.out << QDir::toNativeSeparators(f) << '\n';
            }
        }
        // A file that fails does not stop the rest; one failure anywhere makes the exit code 1.
        return falhas ? 1 : 0;
    }
};

REGISTRA_COMANDO(ComandoArchive);

} // namespace vexctl
