/*
 * Checks that the machine identification reads "address (host) - user", with "Desconhecido" in
 * place of any blank part, and that the live value for this machine has that shape.
 */
#include "core/common/maquina/IdentificacaoMaquina.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QRegularExpression>

using namespace vex;

TEST(IdentificacaoMaquina, MachineIdentification)
{
    EXPECT_EQ(
        MontaIdentificacaoMaquina(QStringLiteral("10.0.0.5"), QStringLiteral("pc01"), QStringLiteral("ana")),
        QStringLiteral("10.0.0.5 (pc01) - ana"));
    // A null part or a part of blanks only, here the single-space host, counts as missing.
    EXPECT_EQ(MontaIdentificacaoMaquina(QString(), QStringLiteral(" "), QString()),
        QStringLiteral("Desconhecido (Desconhecido) - Desconhecido"));

    // On this machine: the three parts are present and the address, when known, is IPv4.
    const QString id = IdentificacaoMaquina();
    const QRegularExpression forma(QStringLiteral("^(.+) \\((.+)\\) - (.+)$"));
    const auto m = forma.match(id);
    ASSERT_TRUE(m.hasMatch()) << id.toStdString();
    const QString ip = m.captured(1);
    // With no address found, the first part is the placeholder word, which is not an address, so
    // the protocol checks run only for a real one.
    if (ip != QStringLiteral("Desconhecido")) {
        QHostAddress endereco(ip);
        EXPECT_EQ(endereco.protocol(), QAbstractSocket::IPv4Protocol) << ip.toStdString();
        EXPECT_FALSE(endereco.isLoopback());
    }
}
