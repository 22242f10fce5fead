// vexctl: the command-line tool over the VEX core.
#include "Comando.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{

// The command named on the command line asks for the GUI application (prints
// draw with fonts); all others run on the core application alone.
bool comandoPrecisaGui(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QLatin1String("--")))
            continue;
        for (const auto& f : vexctl::registroComandos()) {
            const auto c = f();
            if (c->nome() == a)
                return c->precisaGui();
        }
        return false;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> aplicacao;
    if (comandoPrecisaGui(argc, argv)) {
        // vexctl never shows a window: the offscreen platform needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        aplicacao = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        aplicacao = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *aplicacao;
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
    // General options, understood by every command, may stand anywhere; the
    // command is the first argument that is not one of them.
    const QStringList gerais { QStringLiteral("--sim"), QStringLiteral("--nao"),
        QStringLiteral("--progresso"), QStringLiteral("--help") };
    const auto posicao
        = std::find_if(args.cbegin(), args.cend(), [&](const QString& a) { return !gerais.contains(a); });
    if (posicao == args.cend()) {
        ajuda(err);
        return 2;
    }
    const QString nome = args.takeAt(posicao - args.cbegin());
    for (const auto& c : comandos) {
        if (c->nome() != nome)
            continue;
        // Read against the command's options, so a general option's name
        // given as the value of another option stays that value.
        const vexctl::Argumentos a(args, c->opcoesComValor(), c->opcoesSemValor() + gerais);
        if (a.tem(QStringLiteral("--help"))) {
            out << "uso: vexctl " << c->uso() << '\n' << c->descricao() << '\n';
            return 0;
        }
        if (!a.ok()) {
            const int rc = c->usoErrado(ctx, a);
            err.flush();
            return rc;
        }
        if (a.tem(QStringLiteral("--sim")))
            ui.defineResposta(vex::InteracaoTerminal::Resposta::Sim);
        if (a.tem(QStringLiteral("--nao")))
            ui.defineResposta(vex::InteracaoTerminal::Resposta::Nao);
        if (a.tem(QStringLiteral("--progresso")))
            ui.defineProgressoVisivel(true);
        const int rc = c->executa(a, ctx);
        out.flush();
        err.flush();
        return rc;
    }
    err << "vexctl: comando desconhecido: " << nome << '\n';
    ajuda(err);
    return 2;
}
