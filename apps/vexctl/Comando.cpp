/*
 * Holds the process-wide list of command factories, the shared usage-error report and the argument
 * reader. The reader splits a command line into positionals and known options before a command's
 * executa runs. registroComandos keeps its vector as a function-local static, so REGISTRA_COMANDO
 * objects in any file can push into it during static initialisation, whatever the file order.
 */
#include "Comando.h"

namespace vexctl
{

std::vector<FabricaComando>& registroComandos()
{
    static std::vector<FabricaComando> r;
    return r;
}

int Comando::usoErrado(Contexto& ctx, const Argumentos& a) const
{
    ctx.err << "uso: vexctl " << uso() << '\n';
    if (!a.ok())
        ctx.err << a.erro() << '\n';
    return 2;
}

// Parsing stops at the first error and keeps the options read so far. "--" alone, and any text not
// starting with "--", is positional. A repeated option replaces the earlier value. Example:
// {"--dir=/x", "A"} with comValor {"--dir"} gives --dir = "/x" and the positional "A".
Argumentos::Argumentos(const QStringList& args, const QStringList& comValor, const QStringList& semValor)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (!a.startsWith(QLatin1String("--")) || a.size() <= 2) {
            m_posicionais << a;
            continue;
        }
        const qsizetype igual = a.indexOf(QLatin1Char('='));
        const QString opcao = igual > 0 ? a.left(igual) : a;
        if (comValor.contains(opcao)) {
            if (igual > 0) {
                m_opcoes.insert(opcao, a.mid(igual + 1));
            } else if (i + 1 < args.size()) {
                m_opcoes.insert(opcao, args.at(++i));
            } else {
                m_erro = QStringLiteral("a opção %1 precisa de um valor").arg(opcao);
                return;
            }
        } else if (semValor.contains(opcao)) {
            if (igual > 0) {
                m_erro = QStringLiteral("a opção %1 não leva valor").arg(opcao);
                return;
            }
            m_opcoes.insert(opcao, QString());
        } else {
            m_erro = QStringLiteral("opção desconhecida: %1").arg(opcao);
            return;
        }
    }
}

QString Argumentos::valor(const QString& opcao, const QString& padrao) const
{
    return m_opcoes.value(opcao, padrao);
}

bool Argumentos::tem(const QString& opcao) const
{
    return m_opcoes.contains(opcao);
}

} // namespace vexctl
