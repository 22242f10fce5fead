// The built vexctl end to end: install, info and load-reference with their
// outputs and exit codes (0 ok, 1 failure, 2 usage).
#include "Arquivos.h"
#include "support/Vexctl.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace vextest;

namespace
{

using Execucao = ExecucaoVexctl;

// Each test gets its own empty temporary folder, which is passed to the program with --dir. SetUp
// stops the test before any run if the built program is not an executable file or the folder could
// not be made.
class Vexctl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString programa = programaVexctl();
        // A failed ASSERT in SetUp skips the test body, and the message names the path that was
        // looked up.
        ASSERT_TRUE(QFileInfo(programa).isExecutable()) << programa.toStdString();
        ASSERT_TRUE(m_dir.isValid());
    }
    // The result carries the exit code (codigo), standard output (saida) and standard error
    // (erros); the tests read messages from erros and reports from saida.
    static Execucao roda(const QStringList& args) { return rodaVexctl(args); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(Vexctl, InstallThenInfo)
{
    const QString d = m_dir.path();
    // --company installs the full VEX survey, and the completion message is written to standard
    // error, not standard output.
    const Execucao empresa = roda({ "install", "--dir", d, "--company" });
    EXPECT_EQ(empresa.codigo, 0) << empresa.erros.toStdString();
    EXPECT_TRUE(empresa.erros.contains(QStringLiteral("Instalação concluída (VEX completa)")));

    const Execucao info1 = roda({ "info", "--dir", d });
    EXPECT_EQ(info1.codigo, 0);
    EXPECT_TRUE(info1.saida.contains(QStringLiteral("Pesquisas instaladas: VEX completa\n")))
        << info1.saida.toStdString();
    // Right after the company-only install, info shows no INFCADEMP line; the line appears once
    // the product survey is installed, as the last check of this test shows.
    EXPECT_FALSE(info1.saida.contains(QStringLiteral("INFCADEMP")));
    EXPECT_TRUE(
        info1.saida.contains(QStringLiteral("Instalação VEX completa: sim\nInstalação VEX produto: não\n")))
        << info1.saida.toStdString();

    // A plain install adds the product survey. Repeating it still exits with 0 and only says on
    // standard error that there is nothing to do.
    EXPECT_EQ(roda({ "install", "--dir", d }).codigo, 0);
    const Execucao again = roda({ "install", "--dir", d });
    EXPECT_EQ(again.codigo, 0);
    EXPECT_TRUE(again.erros.contains(QStringLiteral("Instalação já completa: nada a fazer.")));

    // Lograd.csv has the header DESC_LOG and two data rows, so load-reference reports table LOGRAD
    // with 2 rows. The exact comparison also proves that nothing else goes to standard output.
    escreveArquivo(
        QDir(d).filePath(QStringLiteral("src")), QStringLiteral("Lograd.csv"), "DESC_LOG\nRua\nAvenida\n");
    const Execucao carga = roda({ "load-reference", "--dir", d, QDir(d).filePath(QStringLiteral("src")) });
    EXPECT_EQ(carga.codigo, 0) << carga.erros.toStdString();
    EXPECT_EQ(carga.saida, QStringLiteral("LOGRAD: 2 linhas carregadas\n"));

    const Execucao info = roda({ "info", "--dir", d });
    EXPECT_EQ(info.codigo, 0);
    EXPECT_TRUE(info.saida.contains(QStringLiteral("Pesquisas instaladas: VEX completa, VEX produto\n")));
    EXPECT_TRUE(
        info.saida.contains(QStringLiteral("Instalação VEX completa: sim\nInstalação VEX produto: sim\n")));
    // One line per table, names left-aligned and counts right-aligned in one column.
    const QStringList linhas = info.saida.split(QLatin1Char('\n'));
    // Matches the first word of a line against the table name and returns an empty string when no
    // line matches, so the endsWith checks below fail instead of reading past the list.
    const auto achaLinha = [&](const QString& tabela) {
        for (const QString& l : linhas) {
            if (l.section(QLatin1Char(' '), 0, 0) == tabela)
                return l;
        }
        return QString();
    };
    const QString lograd = achaLinha(QStringLiteral("LOGRAD"));
    const QString infcademp = achaLinha(QStringLiteral("INFCADEMP"));
    EXPECT_TRUE(lograd.endsWith(QLatin1String(" 2"))) << lograd.toStdString();
    EXPECT_TRUE(infcademp.endsWith(QLatin1String(" 0"))) << infcademp.toStdString();
    // Equal lengths show the shared count column: "LOGRAD ... 2" and "INFCADEMP ... 0" are padded
    // to the same width.
    EXPECT_EQ(lograd.size(), infcademp.size());
}

TEST_F(Vexctl, FailuresAndUsage)
{
    // info on a folder with no installation is a failure (exit 1), and the reason goes to standard
    // error.
    const Execucao semBanco = roda({ "info", "--dir", m_dir.path() });
    EXPECT_EQ(semBanco.codigo, 1);
    EXPECT_TRUE(semBanco.erros.contains(QStringLiteral("não há instalação em")))
        << semBanco.erros.toStdString();

    // An unknown install option and load-reference without a source folder are both usage errors
    // (exit 2), not failures (1).
    EXPECT_EQ(roda({ "install", "--dir", m_dir.path(), "--everything" }).codigo, 2);
    EXPECT_EQ(roda({ "load-reference", "--dir", m_dir.path() }).codigo, 2);

    ASSERT_EQ(roda({ "install", "--dir", m_dir.path() }).codigo, 0);
    const QString src = QDir(m_dir.path()).filePath(QStringLiteral("src"));
    escreveArquivo(src, QStringLiteral("V_CEP.csv"), "CEPINI,CEPFIN,MUNIC\n01000000,01099999\n");
    const Execucao ruim = roda({ "load-reference", "--dir", m_dir.path(), src });
    EXPECT_EQ(ruim.codigo, 1);
    EXPECT_TRUE(ruim.erros.contains(QStringLiteral("V_CEP.csv, linha 2: 2 campos, o cabeçalho tem 3")))
        << ruim.erros.toStdString();
}

TEST_F(Vexctl, InfoReportsAPartlyInstalledSurveyAsTheProgramsWould)
{
    ASSERT_EQ(roda({ "install", "--dir", m_dir.path() }).codigo, 0);
    {
        // Opens the installed store directly under its own connection name, so it does not collide
        // with any default connection, then drops a product table to leave the install half-done.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("quebra"));
        db.setDatabaseName(QDir(m_dir.path()).filePath(QStringLiteral("db/vex.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("drop table infjustulprd"));
        // The braces destroy db before removeDatabase is called; Qt warns when a connection is
        // removed while a handle to it still exists.
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("quebra"));
    // The programs would refuse to start: a failure, not a report like any other.
    const Execucao info = roda({ "info", "--dir", m_dir.path() });
    // Exit 1 is expected even though the integrity line is printed on standard output together
    // with the rest of the report.
    EXPECT_EQ(info.codigo, 1);
    EXPECT_TRUE(info.saida.contains(QStringLiteral(
        "Verificação da instalação: [chkIntegrity] erro interno: instalação da VEX produto incompleta\n")))
        << info.saida.toStdString();
}

// General options stand anywhere but never alone; every command refuses an
// option it does not know with its usage, and an option's value is taken as
// it is even when it spells a general option.
TEST_F(Vexctl, OptionsAreReadAgainstTheCommand)
{
    const QString d = m_dir.path();
    // One command line with its expected exit code and a fragment that stderr must contain.
    struct Caso {
        QStringList args;
        int codigo;
        QString erro; // part of the standard error
    };
    // The first two cases hold only general options and no command, so they give the general
    // usage. The next six are rejected by the command's own option reading. The last two run the
    // command and fail only because nothing is installed.
    const Caso casos[] = {
        { { "--sim" }, 2, "uso: vexctl <comando> [opções]" },
        { { "--nao", "--progresso" }, 2, "uso: vexctl <comando> [opções]" },
        { { "info", "--dir", d, "--verbose" }, 2,
            "uso: vexctl info [--dir PASTA]\nopção desconhecida: --verbose" },
        { { "check", "--dir", d, "11222333", "--todas" }, 2, "opção desconhecida: --todas" },
        { { "load-reference", "--dir", d, "--utf8", d }, 2, "opção desconhecida: --utf8" },
        { { "archive", "list", "x.dat", "--with-pat" }, 2, "opção desconhecida: --with-pat" },
        { { "package", "list", "x.pck", "--base" }, 2, "a opção --base precisa de um valor" },
        { { "install", "--dir", d, "--company=sim" }, 2, "a opção --company não leva valor" },
        // Not installed yet: the command ran, with the general option before it.
        { { "--progresso", "info", "--dir", d }, 1, "não há instalação em" },
        { { "info", "--dir=" + d, "--sim" }, 1, "não há instalação em" },
    };
    // SCOPED_TRACE prints the joined arguments, so a failing case can be told apart from the
    // others in the loop.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Execucao e = roda(c.args);
        EXPECT_EQ(e.codigo, c.codigo) << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains(c.erro)) << e.erros.toStdString();
    }
    // "--dir --sim" is the folder "--sim", not the answer.
    const Execucao valor = roda({ "info", "--dir", "--sim" });
    // Because the word after --dir is taken as the folder, the failure names "--sim" as the place
    // with no installation.
    EXPECT_EQ(valor.codigo, 1);
    EXPECT_TRUE(valor.erros.contains(QStringLiteral("não há instalação em --sim")))
        << valor.erros.toStdString();
}
