// The transmission and receipt windows over the substitute transmitter:
// the declaration and package gate "Transmitir", each click starts the
// transmitter once with the package as one argument, the receipt window's
// three checks and its argument list, a missing transmitter is reported.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/entrega/Transmissor.h"
#include "gui/common/TfrmEnviarQuestionario.h"
#include "gui/common/TfrmObterRecibo.h"
#include "support/Suporte.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vex;

namespace
{

// Each test gets a fresh temporary folder holding a db subfolder and an empty package file.
// semTransmissor gives the default transmitter's path in native form, which the error messages are
// compared against.
class Transmissao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_TRUE(QDir(pasta.path()).mkpath("db"));
        // The package name contains spaces, and the two-click test relies on that to show the path
        // reaches the transmitter as one argument.
        pacote = QDir(pasta.path()).filePath("db/SP VEXXX2300-11222333000181.pck");
        QFile f(pacote);
        // Opening the file for writing creates it empty. Only the path matters to the windows.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString semTransmissor() const
    {
        return QDir::toNativeSeparators(QDir(pasta.path()).filePath("Sendora.Transmissor.exe"));
    }

    QTemporaryDir pasta;
    QString pacote;
    InteracaoGravada ui;
};

} // namespace

TEST_F(Transmissao, TransmitirSoComDeclaracaoEPacote)
{
    // instalaTransmissor must return a non-empty result for the transmitter to be in place.
    ASSERT_FALSE(vextest::instalaTransmissor(pasta.path()).isEmpty());
    TfrmEnviarQuestionario j(ui, pasta.path());
    j.show();
    EXPECT_EQ(j.windowTitle(), "Transmitir Questionário via Internet");
    EXPECT_EQ(j.Declaracao()->text(),
        QStringLiteral(
            "Ciente de que as informações preenchidas no questionário do KORV são verdadeiras e que, no "
            "caso de declaração falsa, estarei sujeito às sanções previstas em lei."));
    EXPECT_FALSE(j.BotaoSelecionar()->isEnabled());
    EXPECT_FALSE(j.BotaoEnviar()->isEnabled());
    // Both buttons stay disabled until the declaration is ticked, and the package field is
    // read-only, so only the select button can fill it.
    EXPECT_TRUE(j.Pacote()->isReadOnly());

    QTest::mouseClick(j.Ciente(), Qt::LeftButton);
    EXPECT_TRUE(j.BotaoSelecionar()->isEnabled());
    EXPECT_FALSE(j.BotaoEnviar()->isEnabled());
    // Cancelling the open dialog changes nothing.
    QTest::mouseClick(j.BotaoSelecionar(), Qt::LeftButton);
    EXPECT_FALSE(j.BotaoEnviar()->isEnabled());
    ASSERT_EQ(ui.registros().size(), 1);
    EXPECT_EQ(ui.registros().first().titulo, "Transmitir questionário via internet");
    EXPECT_EQ(ui.registros().first().texto, "PCK|*.pck");

    ui.respondeArquivo(pacote);
    QTest::mouseClick(j.BotaoSelecionar(), Qt::LeftButton);
    EXPECT_EQ(j.Pacote()->text(), QDir::toNativeSeparators(pacote));
    EXPECT_TRUE(j.BotaoEnviar()->isEnabled());

    // Unticking clears the choice.
    QTest::mouseClick(j.Ciente(), Qt::LeftButton);
    EXPECT_EQ(j.Pacote()->text(), QString());
    EXPECT_FALSE(j.BotaoEnviar()->isEnabled());
    EXPECT_FALSE(j.BotaoSelecionar()->isEnabled());
    // Calling Transmite directly bypasses the disabled button, and it still starts nothing and
    // shows no message.
    j.Transmite();
    EXPECT_EQ(vextest::chamadasTransmissor(pasta.path(), 0), QList<QStringList>());
    EXPECT_EQ(ui.mensagens(), QStringList());
}

TEST_F(Transmissao, DoisCliquesDuasChamadasComOPacoteInteiro)
{
    // The transmitter is installed under an upper-case spelling of the default name, and the two
    // calls below show it is still started.
    ASSERT_FALSE(vextest::instalaTransmissor(pasta.path(), "SENDORA.TRANSMISSOR.EXE").isEmpty());
    TfrmEnviarQuestionario j(ui, pasta.path());
    j.show();
    QTest::mouseClick(j.Ciente(), Qt::LeftButton);
    ui.respondeArquivo(pacote);
    QTest::mouseClick(j.BotaoSelecionar(), Qt::LeftButton);
    QTest::mouseClick(j.BotaoEnviar(), Qt::LeftButton);
    QTest::mouseClick(j.BotaoEnviar(), Qt::LeftButton);
    const QStringList umArgumento { QDir::toNativeSeparators(pacote) };
    EXPECT_EQ(
        vextest::chamadasTransmissor(pasta.path(), 2), QList<QStringList>({ umArgumento, umArgumento }));
    EXPECT_EQ(ui.mensagens(), QStringList());
    // The window stays open after sending, so the same package can be sent again.
    EXPECT_TRUE(j.isVisible());
}

TEST_F(Transmissao, TransmissorAusenteOuDoVexIni)
{
    TfrmEnviarQuestionario j(ui, pasta.path());
    j.show();
    QTest::mouseClick(j.Ciente(), Qt::LeftButton);
    ui.respondeArquivo(pacote);
    QTest::mouseClick(j.BotaoSelecionar(), Qt::LeftButton);
    QTest::mouseClick(j.BotaoEnviar(), Qt::LeftButton);
    EXPECT_EQ(ui.mensagens(),
        QStringList { "Erro!|Não foi possível iniciar o transmissor: " + semTransmissor()
            + ": arquivo não encontrado" });

    // A file that is there but cannot be run: the system's refusal is reported.
    QFile texto(QDir(pasta.path()).filePath("Sendora.Transmissor.exe"));
    // The file now exists but holds text, so starting it fails, and the system's reason follows
    // the prefix; the message must not end at ": ".
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly) && texto.write("não é um programa") > 0);
    texto.close();
    ui.limpa();
    QTest::mouseClick(j.BotaoEnviar(), Qt::LeftButton);
    ASSERT_EQ(ui.mensagens().size(), 1);
    EXPECT_TRUE(ui.mensagens().first().startsWith(
        "Erro!|Não foi possível iniciar o transmissor: " + semTransmissor() + ": "))
        << qPrintable(ui.mensagens().first());
    EXPECT_FALSE(ui.mensagens().first().endsWith(": "));

    // vex.ini names another transmitter; a name with a folder is ignored.
    ASSERT_FALSE(vextest::instalaTransmissor(pasta.path(), "envia.sh").isEmpty());
    {
        // The QSettings object lives in its own block, so its destructor writes vex.ini before the
        // window reads it.
        QSettings ini(QDir(pasta.path()).filePath("vex.ini"), QSettings::IniFormat);
        ini.setValue("transmissor/arquivo", "ENVIA.SH");
    }
    ui.limpa();
    // Unticking and ticking again clears the earlier package, so it has to be chosen again before
    // sending.
    QTest::mouseClick(j.Ciente(), Qt::LeftButton);
    QTest::mouseClick(j.Ciente(), Qt::LeftButton);
    ui.respondeArquivo(pacote);
    QTest::mouseClick(j.BotaoSelecionar(), Qt::LeftButton);
    QTest::mouseClick(j.BotaoEnviar(), Qt::LeftButton);
    EXPECT_EQ(vextest::chamadasTransmissor(pasta.path(), 1),
        (QList<QStringList> { { QDir::toNativeSeparators(pacote) } }));
    {
        QSettings ini(QDir(pasta.path()).filePath("vex.ini"), QSettings::IniFormat);
        ini.setValue("transmissor/arquivo", "../envia.sh");
    }
    // A name that climbs out of the folder is ignored, and the default transmitter path is used
    // instead.
    EXPECT_EQ(caminhoTransmissor(pasta.path()), QDir(pasta.path()).filePath("Sendora.Transmissor.exe"));
}

TEST_F(Transmissao, ReciboConfereOCnpjEChamaOTransmissor)
{
    ASSERT_FALSE(vextest::instalaTransmissor(pasta.path()).isEmpty());
    TfrmObterRecibo j(ui, pasta.path());
    j.DefineDados("VEXXX", "C", "2023");
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    EXPECT_EQ(j.windowTitle(), "Obter Recibo de Entrega");
    EXPECT_EQ(j.Botao()->text(), "Obter Recibo");

    const struct {
        // One rejected input for each check: ten digits are incomplete, suffix 0000 is invalid,
        // and a changed last digit fails the check digits.
        const char *digitado, *mensagem;
    } recusas[] = {
        { "1122233300", "Erro!|CNPJ Incompleto." },
        { "11222333000081", "Erro!|Sufixo inválido." },
        { "11222333000182", "Erro!|CNPJ Inválido." },
    };
    for (const auto& c : recusas) {
        j.Cnpj()->clear();
        j.Cnpj()->setFocus();
        // The cursor is put back at the start so the typed digits fill the formatted field from
        // its first position.
        j.Cnpj()->setCursorPosition(0);
        QTest::keyClicks(j.Cnpj(), c.digitado);
        const QString antes = j.Cnpj()->text();
        ui.limpa();
        QTest::mouseClick(j.Botao(), Qt::LeftButton);
        EXPECT_EQ(ui.mensagens(), QStringList { QString::fromUtf8(c.mensagem) }) << c.digitado;
        // After each refusal, focus returns to the number field and the typed text is kept.
        EXPECT_EQ(QApplication::focusWidget(), j.Cnpj());
        EXPECT_EQ(j.Cnpj()->text(), antes);
    }
    EXPECT_EQ(vextest::chamadasTransmissor(pasta.path(), 0), QList<QStringList>());

    j.Cnpj()->clear();
    j.Cnpj()->setCursorPosition(0);
    QTest::keyClicks(j.Cnpj(), "11222333000181");
    // The field shows the 14 typed digits with the 11.222.333/0001-81 punctuation.
    EXPECT_EQ(j.Cnpj()->text(), "11.222.333/0001-81");
    ui.limpa();
    QTest::mouseClick(j.Botao(), Qt::LeftButton);
    EXPECT_EQ(ui.mensagens(), QStringList());
    EXPECT_EQ(vextest::chamadasTransmissor(pasta.path(), 1),
        (QList<QStringList> { { "-c", "2023", "11222333000181", "VEXXX", "C" } }));
}
