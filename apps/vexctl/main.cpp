// vexctl: the command-line tool over the VEX core.
#include "Comando.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    vex::InteracaoTerminal ui(err, &in);
    vexctl::Contexto ctx { out, err, ui, QCoreApplication::applicationDirPath() };

    std::vector<std::unique_ptr<vexctl::Comando>> comandos;
    for (const auto& f : vexctl::registroComandos())
        comandos.push_back(f());
    std::sort(
        comandos.begin(), comandos.end(), [](const auto& a, const auto& b) { return a->nome() < b->nome(); });

    QStringList args = app.arguments().mid(1);
    auto ajuda = [&](QTextStream& s) {
        s << "uso: vexctl <comando> [opções]\n\ncomandos:\n";
        for (const auto& c : comandos)
            s << "  " << c->nome().leftJustified(16) << c->descricao() << '\n';
        s << "\nopções gerais: --sim / --nao respondem às perguntas; --progresso mostra o andamento\n";
        s.flush();
    };
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("help")) {
        ajuda(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    // General options understood by every command.
    if (args.removeAll(QStringLiteral("--sim")) > 0)
        ui.defineResposta(vex::InteracaoTerminal::Resposta::Sim);
    if (args.removeAll(QStringLiteral("--nao")) > 0)
        ui.defineResposta(vex::InteracaoTerminal::Resposta::Nao);
    if (args.removeAll(QStringLiteral("--progresso")) > 0)
        ui.defineProgressoVisivel(true);

    const QString nome = args.takeFirst();
    for (const auto& c : comandos) {
        if (c->nome() == nome) {
            if (args.contains(QStringLiteral("--help"))) {
                out << "uso: vexctl " << c->uso() << '\n' << c->descricao() << '\n';
                return 0;
            }
            const int rc = c->executa(args, ctx);
            out.flush();
            err.flush();
            return rc;
        }
    }
    err << "vexctl: comando desconhecido: " << nome << '\n';
    ajuda(err);
    return 2;
}
