// The built vexctl over a company inserted by SQL: check lists the errors
// and writes MARCAERRO, justify and confirm follow the error bar's rules, and
// the next check no longer lists the justified error.
#include "QuestionarioTeste.h"
#include "support/Vexctl.h"

#include "core/common/db/Conexao.h"

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace vextest;

namespace
{

using Execucao = ExecucaoVexctl;

class VexctlCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString programa = programaVexctl();
        ASSERT_TRUE(QFileInfo(programa).isExecutable()) << programa.toStdString();
        ASSERT_TRUE(m_dir.isValid());
    }
    static Execucao roda(const QStringList& args) { return rodaVexctl(args); }
    // Runs statements on the installed store through its own connection.
    void sql(const QStringList& comandos, const QVariantMap& valores = {})
    {
        {
            QSqlDatabase db = vex::abreConexao(m_dir.filePath("db/vex.db"), QStringLiteral("e2e"), false);
            for (const QString& s : comandos) {
                QSqlQuery q(db);
                ASSERT_TRUE(q.prepare(s)) << qPrintable(s);
                for (auto it = valores.begin(); it != valores.end(); ++it)
                    if (s.contains(':' + it.key()))
                        q.bindValue(':' + it.key(), it.value());
                ASSERT_TRUE(q.exec()) << qPrintable(s);
            }
        }
        vex::fechaConexao(QStringLiteral("e2e"));
    }
    QString marcaErro()
    {
        QString r;
        {
            QSqlDatabase db = vex::abreConexao(m_dir.filePath("db/vex.db"), QStringLiteral("e2e"), false);
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec("select coalesce(marcaerro, '') from infcadc") && q.next());
            r = q.value(0).toString();
        }
        vex::fechaConexao(QStringLiteral("e2e"));
        return r;
    }
    // The clean company of QuestionarioTeste (with MARCAERRO "E"), then, with
    // falhas, two faults: a CEP missing from the CEP table (024, justify) and
    // a DDD of one digit (007, correct).
    void criaEmpresa(bool falhas = true)
    {
        QStringList comandos {
            "insert into infcadc (anopesq, empresa, sede, dvcnpj, marcaerro) values ('2023', "
            ":e, '0001', '81', 'E')",
            "insert into infempc (anopesq, empresa) values ('2023', :e)",
            "insert into infregc (anopesq, empresa) values ('2023', :e)"
        };
        QVariantMap valores { { "e", kEmpresa } };
        QStringList atribuicoes;
        int n = 0;
        for (auto it = CadastroLimpo().begin(); it != CadastroLimpo().end(); ++it, ++n) {
            atribuicoes << QStringLiteral("%1 = :v%2").arg(it.key()).arg(n);
            valores.insert(
                QStringLiteral("v%1").arg(n), it.value().isEmpty() ? QVariant() : QVariant(it.value()));
        }
        comandos << "update infcadc set " + atribuicoes.join(", ") + " where empresa = :e";
        atribuicoes.clear();
        for (auto it = EconomicoLimpo().begin(); it != EconomicoLimpo().end(); ++it, ++n) {
            atribuicoes << QStringLiteral("%1 = :v%2").arg(it.key()).arg(n);
            valores.insert(QStringLiteral("v%1").arg(n), it.value());
        }
        comandos << "update infempc set " + atribuicoes.join(", ") + " where empresa = :e";
        if (falhas)
            comandos << "update infcadc set cepempalt = '17000000', dddresp = '1' where empresa = :e";
        sql(comandos, valores);
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(VexctlCheck, CheckJustifyConfirmAndCheckAgain)
{
    const QString d = m_dir.path();
    ASSERT_EQ(roda({ "install", "--dir", d, "--company" }).codigo, 0);

    criaEmpresa();

    const QString cep
        = " 024: Sede da Empresa - CEP do Endereço inexistente na tabela de CEP. Corrija ou justifique.";
    const Execucao c1 = roda({ "check", "--dir", d, kEmpresa });
    EXPECT_EQ(c1.codigo, 1) << c1.erros.toStdString();
    EXPECT_EQ(c1.saida,
        " 007: Sede da Empresa - Campo \"DDD do Informante\" deve ser com 2 dígitos .\n" + cep + "\n");
    EXPECT_EQ(marcaErro(), QStringLiteral("E"));

    // A correct-kind error cannot be confirmed nor justified; 024 is not of the confirm kind.
    const Execucao conf = roda({ "confirm", "--dir", d, kEmpresa, "24" });
    EXPECT_EQ(conf.codigo, 1);
    EXPECT_TRUE(conf.erros.contains("o erro 024 não pode ser confirmado")) << conf.erros.toStdString();
    const Execucao naoJust
        = roda({ "justify", "--dir", d, kEmpresa, "7", "--text", "Telefone sem DDD mesmo" });
    EXPECT_EQ(naoJust.codigo, 1);
    EXPECT_TRUE(naoJust.erros.contains("o erro 007 não pode ser justificado")) << naoJust.erros.toStdString();

    const Execucao curta = roda({ "justify", "--dir", d, kEmpresa, "24", "--text", "ok" });
    EXPECT_EQ(curta.codigo, 1);
    EXPECT_TRUE(curta.erros.contains("[Aviso!] A justificativa informada é inválida!!"))
        << curta.erros.toStdString();

    const Execucao just
        = roda({ "justify", "--dir", d, kEmpresa, "024", "--text", "CEP novo, já consta nos Correios" });
    EXPECT_EQ(just.codigo, 0) << just.erros.toStdString();
    EXPECT_EQ(just.saida, QStringLiteral("Justificativa do erro 024 gravada\n"));

    const Execucao c2 = roda({ "check", "--dir", d, kEmpresa });
    EXPECT_EQ(c2.codigo, 1);
    EXPECT_EQ(c2.saida, " 007: Sede da Empresa - Campo \"DDD do Informante\" deve ser com 2 dígitos .\n");

    sql({ "update infcadc set dddresp = '11' where empresa = :e" }, { { "e", kEmpresa } });
    const Execucao c3 = roda({ "check", "--dir", d, kEmpresa });
    EXPECT_EQ(c3.codigo, 0) << c3.erros.toStdString();
    EXPECT_EQ(c3.saida, QStringLiteral("Nenhum Erro Encontrado!\n"));
    EXPECT_EQ(marcaErro(), QString());

    EXPECT_EQ(roda({ "check", "--dir", d, "99999999" }).codigo, 3);
    EXPECT_EQ(roda({ "check", "--dir", d, "123" }).codigo, 2);
}

// The answer's text is read as given, even when it spells a general option;
// and a questionnaire whose closing save fails makes check, justify and
// confirm fail too (the save's error box is on the standard error), also
// when nothing else went wrong.
TEST_F(VexctlCheck, ClosingSaveFailureAndOptionLikeTexts)
{
    const QString d = m_dir.path();
    ASSERT_EQ(roda({ "install", "--dir", d, "--company" }).codigo, 0);
    criaEmpresa();

    const Execucao texto = roda({ "justify", "--dir", d, kEmpresa, "24", "--text", "--nao" });
    EXPECT_EQ(texto.codigo, 1) << texto.erros.toStdString();
    EXPECT_TRUE(texto.erros.contains("[Aviso!] A justificativa informada é inválida!!"))
        << texto.erros.toStdString();

    const QString trava
        = "create trigger falha before update on infcadc begin select raise(abort, 'disco cheio'); end";
    sql({ trava });
    const Execucao check = roda({ "check", "--dir", d, kEmpresa });
    EXPECT_EQ(check.codigo, 1);
    EXPECT_TRUE(check.erros.contains("disco cheio")) << check.erros.toStdString();
    EXPECT_TRUE(check.erros.contains("vexctl check: o questionário não foi gravado ao fechar"))
        << check.erros.toStdString();

    const Execucao just
        = roda({ "justify", "--dir", d, kEmpresa, "024", "--text", "CEP novo, já consta nos Correios" });
    EXPECT_EQ(just.codigo, 1);
    EXPECT_EQ(just.saida, QStringLiteral("Justificativa do erro 024 gravada\n"));
    EXPECT_TRUE(just.erros.contains("vexctl justify: o questionário não foi gravado ao fechar"))
        << just.erros.toStdString();

    // A company without a fault: the check alone would succeed, the save does not.
    sql({ "drop trigger falha", "delete from infcadc", "delete from infempc", "delete from infregc",
        "delete from infjust" });
    criaEmpresa(false);
    ASSERT_EQ(roda({ "check", "--dir", d, kEmpresa }).codigo, 0);
    sql({ "update infcadc set marcaerro = 'E'", trava });
    const Execucao limpo = roda({ "check", "--dir", d, kEmpresa });
    EXPECT_EQ(limpo.codigo, 1);
    EXPECT_TRUE(limpo.erros.contains("vexctl check: o questionário não foi gravado ao fechar"))
        << limpo.erros.toStdString();
}
