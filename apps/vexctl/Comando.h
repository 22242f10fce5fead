#pragma once
// One vexctl subcommand: a name, a one-line description, its usage and
// executa(), which writes to injectable streams so tests can capture output.
// Subcommands register themselves with REGISTRA_COMANDO in their own file.
#include "core/common/base/InteracaoTerminal.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>
#include <vector>

namespace vexctl
{

class Argumentos;

struct Contexto {
    QTextStream& out; // results
    QTextStream& err; // messages and errors
    vex::InteracaoTerminal& ui; // boxes of the core
    QString pastaPrograma; // folder of the vexctl binary
};

class Comando
{
public:
    virtual ~Comando() = default;
    virtual QString nome() const = 0;
    virtual QString descricao() const = 0;
    virtual QString uso() const = 0;
    // The command's options: those followed by a value ("--dir PASTA" or
    // "--dir=PASTA") and those that stand alone. Any other option is refused
    // with the usage text before executa runs.
    virtual QStringList opcoesComValor() const { return {}; }
    virtual QStringList opcoesSemValor() const { return {}; }
    // True for commands that draw (prints): they run under a QGuiApplication
    // on the offscreen platform, so no display is needed.
    virtual bool precisaGui() const { return false; }
    // Runs with the arguments read against the options above (a.ok() holds).
    // Returns the process exit code; 2 = usage error.
    virtual int executa(const Argumentos& a, Contexto& ctx) = 0;

    // Prints "uso: vexctl " with uso() and the argument error, if any, on
    // err; returns 2.
    int usoErrado(Contexto& ctx, const Argumentos& a) const;
};

// Creates a program's data module on the data folder `pasta`. When it cannot,
// writes "não foi possível abrir o banco de PASTA: reason" on err and returns false.
template <class Modulo> bool criaModulo(Modulo& dm, const QString& pasta, Contexto& ctx)
{
    if (dm.cria(pasta))
        return true;
    ctx.err << "vexctl: não foi possível abrir o banco de " << QDir::toNativeSeparators(pasta) << ": "
            << dm.erroCriacao() << '\n';
    return false;
}

using FabricaComando = std::function<std::unique_ptr<Comando>()>;
std::vector<FabricaComando>& registroComandos();

struct RegistradorComando {
    explicit RegistradorComando(FabricaComando f) { registroComandos().push_back(std::move(f)); }
};

#define REGISTRA_COMANDO(Classe)                                                                             \
    static const ::vexctl::RegistradorComando registrador_##Classe([] { return std::make_unique<Classe>(); })

// Small argument reader: positional values and "--name value" / "--flag"
// options. The value of an option is taken as it is, even when it looks like
// an option itself ("--text --sim" is the text "--sim").
class Argumentos
{
public:
    // comValor: options that take a value (e.g. {"--dir"}); semValor: the
    // flags. Any other option, a flag given a value or an option without its
    // value makes the arguments wrong (ok() false, erro() says why).
    Argumentos(const QStringList& args, const QStringList& comValor, const QStringList& semValor);
    bool ok() const { return m_erro.isEmpty(); }
    const QString& erro() const { return m_erro; }
    QString valor(const QString& opcao, const QString& padrao = {}) const;
    bool tem(const QString& opcao) const;
    const QStringList& posicionais() const { return m_posicionais; }

private:
    QStringList m_posicionais;
    QHash<QString, QString> m_opcoes;
    QString m_erro;
};

} // namespace vexctl
