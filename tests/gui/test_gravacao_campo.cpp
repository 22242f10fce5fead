// Leaving a data field stores the answers, in vexcom's window as the user
// has it: the status bar says when, a refused store says so and keeps what
// was typed, and a program killed right after Tab has lost nothing, for a
// field, a memo and the unit screens.
#include "AmbienteVexCom.h"
#include "ProgramaVexCom.h"
#include "core/common/db/uDBUtils.h"
#include "core/company/Cadastro.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

using namespace vex;

namespace
{

const QRegularExpression kGravado(QStringLiteral("^Gravado às \\d\\d:\\d\\d:\\d\\d$"));

// The company 11222333 with two register units besides the head office (a
// several-unit questionnaire; the head office's own unit takes its address
// from the head office) in a fresh folder, and the program over it.
class GravacaoCampo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
        ASSERT_TRUE(pasta.ok());
        db = pasta.abre(QStringLiteral("apoio-gravacao"));
        for (const char* ul : { "0002", "0003" })
            sql(QStringLiteral(
                "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, uful, ulunica, "
                "ulunicaold, ulnovanova) values ('11222333','%1','11','0','1','35','0','0','0')")
                    .arg(QLatin1String(ul)));
        programa = std::make_unique<vextest::ProgramaVexCom>(ui, pasta.pasta());
        ASSERT_TRUE(programa->criado()) << qPrintable(programa->dm.erroCriacao());
        ASSERT_EQ(CriaEmpresa(
                      programa->dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
            QString());
    }
    void TearDown() override
    {
        programa.reset();
        EsqueceDatabasePadrao();
        ZeraSysIdParaTestes();
    }
    void sql(const QString& s)
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(s)) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
    }
    QString valor(const QString& s)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(s)) << qPrintable(q.lastError().text());
        return q.next() ? q.value(0).toString() : QStringLiteral("<nenhuma>");
    }
    // Focuses the control bound to campo on line linha and types texto over its contents.
    QWidget* digita(int linha, const QString& campo, const QString& texto)
    {
        QWidget* w = programa->abreCampo(QStringLiteral("11222333"), linha, campo);
        if (!w)
            return nullptr;
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
        QTest::keyClicks(w, texto);
        return w;
    }

    vextest::PastaInstalada pasta;
    QSqlDatabase db;
    InteracaoGravada ui;
    std::unique_ptr<vextest::ProgramaVexCom> programa;
};

QString textoDe(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    return QStringLiteral("<outro controle>");
}

} // namespace

TEST_F(GravacaoCampo, TabStoresTheFieldKeepsEditingAndTheStatusBarSaysWhen)
{
    ASSERT_TRUE(programa->mostra());
    EXPECT_EQ(programa->gravacao(), QString());
    QWidget* nome = digita(3, QStringLiteral("NRESP"), QStringLiteral("JOSÉ DA SILVA"));
    ASSERT_TRUE(nome);
    EXPECT_EQ(valor(QStringLiteral("select coalesce(nresp, '') from infcadc")), QString())
        << "not before Tab";
    QTest::keyClick(nome, Qt::Key_Tab);
    EXPECT_EQ(valor(QStringLiteral("select nresp from infcadc")), QStringLiteral("JOSÉ DA SILVA"));
    EXPECT_TRUE(programa->dm.qryCad.emEdicao());
    EXPECT_TRUE(kGravado.match(programa->gravacao()).hasMatch()) << qPrintable(programa->gravacao());
    EXPECT_TRUE(ui.mensagens().isEmpty()) << qPrintable(ui.mensagens().join('\n'));
}

TEST_F(GravacaoCampo, ARefusedStoreSaysSoKeepsTheTypedValueAndTheNextFieldLeftStoresIt)
{
    ASSERT_TRUE(programa->mostra());
    QWidget* nome = programa->abreCampo(QStringLiteral("11222333"), 3, QStringLiteral("NRESP"));
    ASSERT_TRUE(nome);
    nome->setFocus();
    QSqlQuery(programa->dm.dbVexCom()).exec(QStringLiteral("pragma query_only = on"));
    QTest::keyClicks(nome, QStringLiteral("ANA"));
    QTest::keyClick(nome, Qt::Key_Tab);
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(
        ui.mensagens().first().startsWith(QStringLiteral("Erro!|Não foi possível efetuar a gravação de:")))
        << qPrintable(ui.mensagens().first());
    EXPECT_TRUE(programa->gravacao().startsWith(QStringLiteral("Não foi possível gravar às ")))
        << qPrintable(programa->gravacao());
    EXPECT_EQ(textoDe(nome), QStringLiteral("ANA"));
    EXPECT_EQ(programa->dm.qryCad.campo(QStringLiteral("NRESP")).texto(), QStringLiteral("ANA"));
    EXPECT_EQ(valor(QStringLiteral("select coalesce(nresp, '') from infcadc")), QString());

    // Once the store takes writes again, leaving any field stores what is pending.
    QSqlQuery(programa->dm.dbVexCom()).exec(QStringLiteral("pragma query_only = off"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(valor(QStringLiteral("select nresp from infcadc")), QStringLiteral("ANA"));
    EXPECT_TRUE(kGravado.match(programa->gravacao()).hasMatch()) << qPrintable(programa->gravacao());
}

// The program is killed (SIGKILL) right after Tab; started again, the
// questionnaire shows the value.
TEST_F(GravacaoCampo, AValueLeftByTabSurvivesAKill)
{
    struct Caso {
        int linha;
        const char* campo;
        const char* texto;
    };
    ASSERT_TRUE(programa->mostra());
    const Caso casos[] = {
        { 3, "NRESP", "MARIA DAS DORES" }, // a field
        { 26, "OBSGERAL", "nota da empresa, revisada" }, // a memo
        { 28, "DSCATIVUL", "FABRICA DE PARAFUSOS" }, // a unit screen's field
        { 31, "OBSUL", "observacao da unidade" }, // a unit screen's memo
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        const QString texto = QString::fromUtf8(c.texto);
        QProcess filho;
        filho.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--vex-digita-campo"), pasta.pasta(), QString::number(c.linha),
                QString::fromLatin1(c.campo), texto });
        ASSERT_TRUE(filho.waitForStarted(10000));
        QByteArray linha;
        while (!linha.contains('\n') && filho.waitForReadyRead(60000))
            linha += filho.readAllStandardOutput();
        const QString resposta = QString::fromUtf8(linha).trimmed();
        ASSERT_EQ(filho.state(), QProcess::Running)
            << qPrintable(resposta) << filho.readAllStandardError().constData();
        filho.kill();
        ASSERT_TRUE(filho.waitForFinished(10000));
        EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit);
        ASSERT_TRUE(resposta.startsWith(QStringLiteral("pronto|"))) << qPrintable(resposta);
        EXPECT_TRUE(kGravado.match(resposta.mid(7)).hasMatch()) << qPrintable(resposta);

        QWidget* w = programa->abreCampo(QStringLiteral("11222333"), c.linha, QString::fromLatin1(c.campo));
        ASSERT_TRUE(w);
        EXPECT_EQ(textoDe(w), texto) << qPrintable(
            valor(QStringLiteral("select group_concat(ulalt || ':' || coalesce(dscativul, '-') || ':' || "
                                 "coalesce(obsul, '-')) from inful")));
        ASSERT_TRUE(programa->app->questionario().FecharQuestionario());
    }
    EXPECT_TRUE(ui.mensagens().isEmpty()) << qPrintable(ui.mensagens().join('\n'));
}
