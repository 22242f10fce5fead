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

Argumentos::Argumentos(const QStringList& args, const QStringList& opcoesComValor)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            const qsizetype igual = a.indexOf(QLatin1Char('='));
            if (igual > 0) {
                m_opcoes.insert(a.left(igual), a.mid(igual + 1));
            } else if (opcoesComValor.contains(a)) {
                if (i + 1 >= args.size()) {
                    m_erro = QStringLiteral("a opção %1 precisa de um valor").arg(a);
                    return;
                }
                m_opcoes.insert(a, args.at(++i));
            } else {
                m_opcoes.insert(a, QString());
            }
        } else {
            m_posicionais << a;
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
