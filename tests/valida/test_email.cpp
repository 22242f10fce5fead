/*
 * Tests ValidaEmail, which returns whether an address passes and writes a message. The message
 * starts with "Erros encontrados: " and then holds one " - ..." text per broken rule, in a rule
 * order fixed by the code. mensagemDe wraps the call so each test can compare the whole message
 * and, if it wants, read the result.
 */
#include "core/common/valida/Email.h"

#include <gtest/gtest.h>

using namespace vex;

namespace
{

const QString kInicio = QStringLiteral("Erros encontrados: ");

// m starts empty, so the heading seen in the results is written by ValidaEmail itself.
QString mensagemDe(const QString& email, bool* valido = nullptr)
{
    QString m;
    const bool ok = ValidaEmail(email, m);
    if (valido)
        *valido = ok;
    return m;
}

} // namespace

TEST(ValidaEmail, GoodAddressesPassWithOnlyTheHeading)
{
    // Mixed case, dots, underscore, hyphen and a two-letter ending all pass, leaving only the
    // heading.
    for (const char* e : { "contato@empresa.com.br", "Joao.Silva_1-x@Empresa.COM", "a@b.co" }) {
        bool ok = false;
        EXPECT_EQ(mensagemDe(QString::fromLatin1(e), &ok), kInicio) << e;
        EXPECT_TRUE(ok) << e;
    }
}

TEST(ValidaEmail, BlankAddressIsTheOnlyRuleChecked)
{
    // A blank address, blanks only included, reports just this rule, and its text alone starts
    // with a newline.
    for (const char* e : { "", "   " }) {
        bool ok = true;
        EXPECT_EQ(mensagemDe(QString::fromLatin1(e), &ok),
            kInicio + QStringLiteral("\n - o e-mail está em branco."));
        EXPECT_FALSE(ok);
    }
}

TEST(ValidaEmail, EachRuleAppendsItsTextInTheFixedOrder)
{
    struct Caso {
        QString email;
        QString esperado;
    };
    // A space breaks two rules and both texts appear. Each invalid character is reported on its
    // own, and "JOÃO#" quotes its Ã as ã because the address is lower-cased first. ".bt" draws the
    // .br reminder, while the ".co" and ".com" endings above do not.
    const Caso casos[] = {
        { QStringLiteral("joao@empresa.c"),
            QStringLiteral(" - deve possuir no mínimo 2 caracteres após o último ponto.") },
        { QStringLiteral("joao@empresa.bt"),
            QStringLiteral(" - se deseja utilizar o domínio \".br\", verifique se está correto.") },
        { QStringLiteral("joaoempresa.com"), QStringLiteral(" - não contém o símbolo @ obrigatório.") },
        { QStringLiteral("@empresa.com"), QStringLiteral(" - não contém caracteres antes do @.") },
        { QStringLiteral("jo ao@empresa.com"),
            QStringLiteral(
                " - não pode conter espaços no e-mail. - não pode conter caracteres inválidos \" \".") },
        { QStringLiteral("joão@empresa.com"),
            QStringLiteral(" - não pode conter caracteres inválidos \"ã\".") },
        { QStringLiteral("JOÃO#@empresa.com"),
            QStringLiteral(" - não pode conter caracteres inválidos \"ã\". - não pode conter caracteres "
                           "inválidos \"#\".") },
        { QStringLiteral("jo@ao@empresa.com"),
            QStringLiteral(" - não pode conter mais de um símbolo \"@\".") },
        { QStringLiteral("joao.silva@empresa"),
            QStringLiteral(" - não possui o símbolo \".\" após o \"@\"") },
        { QStringLiteral("joao@.empresa.com"),
            QStringLiteral(" - não pode conter pontos próximos ao \"@\".") },
        { QStringLiteral("joao.@empresa.com"),
            QStringLiteral(" - não pode conter pontos próximos ao \"@\".") },
        { QStringLiteral("joao@empresa..com"),
            QStringLiteral(" - não pode conter pontos seguidos. Ex: \"..\"") },
        { QStringLiteral(".joao@empresa.com"), QStringLiteral(" - não pode iniciar com pontos.") },
        // several failures, reported together in rule order
        { QStringLiteral("@.b"),
            QStringLiteral(" - não contém caracteres antes do @. - deve possuir no mínimo 2 caracteres após "
                           "o último ponto."
                           " - não pode conter pontos próximos ao \"@\". - se deseja utilizar o domínio "
                           "\".br\", verifique se está correto.") },
    };
    // In "@.b" four rules fail, and the texts follow rule order: nothing before @, under two
    // characters after the last dot, a dot next to @, then the .br reminder.
    for (const Caso& c : casos) {
        bool ok = true;
        EXPECT_EQ(mensagemDe(c.email, &ok), kInicio + c.esperado) << c.email.toStdString();
        EXPECT_FALSE(ok) << c.email.toStdString();
    }
}

TEST(ValidaEmail, AddressIsLowerCasedBeforeTheDomainReminder)
{
    bool ok = false;
    // Upper-case .BR passes because the address is lower-cased before the domain check; upper-case
    // .BT still draws the reminder.
    EXPECT_EQ(mensagemDe(QStringLiteral("JOAO@EMPRESA.COM.BR"), &ok), kInicio);
    EXPECT_TRUE(ok);
    EXPECT_EQ(mensagemDe(QStringLiteral("JOAO@EMPRESA.BT"), &ok),
        kInicio + QStringLiteral(" - se deseja utilizar o domínio \".br\", verifique se está correto."));
}
