#pragma once
// One vexctl subcommand: a name, a one-line description, its usage and
// executa(), which writes to injectable streams so tests can capture output.
// Subcommands register themselves with REGISTRA_COMANDO in their own file.
#include "core/common/base/InteracaoTerminal.h"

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
    // Returns the process exit code; 2 = usage error.
    virtual int executa(const QStringList& args, Contexto& ctx) = 0;

protected:
    // Prints "uso: vexctl " with uso() and the argument error, if any, on
    // err; returns 2.
    int usoErrado(Contexto& ctx, const Argumentos& a) const;
};

using FabricaComando = std::function<std::unique_ptr<Comando>()>;
std::vector<FabricaComando>& registroComandos();

struct RegistradorComando {
    explicit RegistradorComando(FabricaComando f) { registroComandos().push_back(std::move(f)); }
};

#define REGISTRA_COMANDO(Classe)                                                                             \
    static const ::vexctl::RegistradorComando registrador_##Classe([] { return std::make_unique<Classe>(); })

// Small argument reader: positional values and "--name value" / "--flag" options.
class Argumentos
{
public:
    // valores: options that take a value (e.g. {"--dir"}); the rest are flags.
    Argumentos(const QStringList& args, const QStringList& opcoesComValor);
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
