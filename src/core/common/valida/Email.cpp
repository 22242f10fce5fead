/*
 * Checks an e-mail address by running every rule on its own and appending each failure's text to
 * the message. Success is read by comparing the message with its value before the rules ran, so
 * adding a rule only means appending text when it fails. A blank address returns at once with only
 * the blank report.
 */
#include "core/common/valida/Email.h"

namespace vex
{
namespace
{

bool caractereValido(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '@' || u == '.'
        || u == '_' || u == '-';
}

} // namespace

bool ValidaEmail(const QString& email, QString& mensagem)
{
    mensagem = QStringLiteral("Erros encontrados: ");
    if (email.trimmed().isEmpty()) {
        mensagem += QStringLiteral("\n - o e-mail está em branco.");
        return false;
    }

    const QString e = email.toLower();
    // Snapshot taken after the heading, so any rule that adds text makes the result false.
    const QString inicial = mensagem;
    // Positions are 1-based as the rules are stated; 0 means "absent".
    const qsizetype primeiraArroba = e.indexOf(QLatin1Char('@')) + 1;
    const qsizetype ultimoPonto = e.lastIndexOf(QLatin1Char('.')) + 1;

    if (primeiraArroba == 0)
        mensagem += QStringLiteral(" - não contém o símbolo @ obrigatório.");
    if (primeiraArroba == 1)
        mensagem += QStringLiteral(" - não contém caracteres antes do @.");
    if (e.contains(QLatin1Char(' ')))
        mensagem += QStringLiteral(" - não pode conter espaços no e-mail.");
    for (const QChar c : e) {
        if (!caractereValido(c))
            mensagem += QStringLiteral(" - não pode conter caracteres inválidos \"%1\".").arg(c);
    }
    if (e.count(QLatin1Char('@')) > 1)
        mensagem += QStringLiteral(" - não pode conter mais de um símbolo \"@\".");
    // Example "a.b@c": last dot at 2, "@" at 4, so it fails; with no "@" the first is 0 and this
    // rule stays silent.
    if (ultimoPonto < primeiraArroba)
        mensagem += QStringLiteral(" - não possui o símbolo \".\" após o \"@\"");
    // Without any dot the whole address counts as "after the last dot".
    if (e.size() - ultimoPonto < 2)
        mensagem += QStringLiteral(" - deve possuir no mínimo 2 caracteres após o último ponto.");
    if (e.contains(QLatin1String(".@")) || e.contains(QLatin1String("@.")))
        mensagem += QStringLiteral(" - não pode conter pontos próximos ao \"@\".");
    if (e.contains(QLatin1String("..")))
        mensagem += QStringLiteral(" - não pode conter pontos seguidos. Ex: \"..\"");
    if (e.startsWith(QLatin1Char('.')))
        mensagem += QStringLiteral(" - não pode iniciar com pontos.");
    const QString fim = e.right(3);
    if (fim.contains(QLatin1String(".b")) && fim != QLatin1String(".br"))
        mensagem += QStringLiteral(" - se deseja utilizar o domínio \".br\", verifique se está correto.");

    return mensagem == inicial;
}

} // namespace vex
