// The log window of the questionnaire import: what it asks, what it shows
// while the import runs, and that it shows exactly what vexctl import-csv
// prints for the same file.
#include "AmbienteVexCom.h"
#include "company/ImportacaoCsvTeste.h"
#include "core/common/base/Cp1252.h"
#include "gui/common/TfrmImportaQuest.h"
#include "gui/company/ImportacaoQuestVexCom.h"
#include "support/Vexctl.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vex;

namespace
{

class ImportaQuest : public vextest::AmbienteVexCom
{
protected:
    // Two companies and a unit, one field truncated (a CR in its log text).
    QString arquivo()
    {
        vextest::LinhasCsv linhas(db);
        const QString caminho = QDir(pasta.pasta()).filePath(QStringLiteral("Questionarios.CSV"));
        const QStringList l { linhas.empresa(QStringLiteral("44555666"), { { "RAZAO", QString(60, 'R') } }),
            linhas.unidade(QStringLiteral("44555666"), QStringLiteral("0002")),
            linhas.empresa(QStringLiteral("11222333")) };
        vextest::LinhasCsv::grava(caminho, cp1252::codifica(l.join(QStringLiteral("\r\n"))));
        return caminho;
    }
};

} // namespace

TEST_F(ImportaQuest, ShowsWhatVexctlPrintsForTheSameFile)
{
    const QString csv = arquivo();
    // The same file over a second, fresh folder, through the command.
    vextest::PastaInstalada outra;
    ASSERT_TRUE(outra.ok());
    const vextest::ExecucaoVexctl cli = vextest::rodaVexctl({ "import-csv", "--dir", outra.pasta(), csv });
    ASSERT_EQ(cli.codigo, 0) << qPrintable(cli.erros);

    ui.respondeArquivo(csv);
    QWidget pai;
    TfrmImportaQuest* janelaLog = ImportaQuestionariosVexCom(*dm, ui, janela, &pai);
    ASSERT_NE(janelaLog, nullptr);
    ASSERT_EQ(ui.registros().size(), 1);
    EXPECT_EQ(ui.registros().first().tipo, QStringLiteral("arquivo"));
    EXPECT_EQ(ui.registros().first().titulo, QStringLiteral("Escolha o arquivo que deseja importar"));
    EXPECT_EQ(janelaLog->windowTitle(), QStringLiteral("Importação de questionário"));
    EXPECT_TRUE(janelaLog->isVisible());
    EXPECT_TRUE(janelaLog->btnFechar()->isEnabled());
    EXPECT_EQ(janelaLog->memoLog()->toPlainText() + QLatin1Char('\n'), cli.saida);
    EXPECT_EQ(janela.eventos, QStringList { QStringLiteral("empresas") });
    EXPECT_EQ(valor("select count(*) from infcadc"), "2");
    janelaLog->btnFechar()->click();
}

TEST_F(ImportaQuest, FecharWaitsForTheFirstLineAndNoFileImportsNothing)
{
    TfrmImportaQuest janelaLog;
    EXPECT_FALSE(janelaLog.btnFechar()->isEnabled());
    janelaLog.registra(QStringLiteral("a\rb"));
    EXPECT_EQ(janelaLog.memoLog()->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_FALSE(janelaLog.btnFechar()->isEnabled());
    janelaLog.linhaTratada();
    EXPECT_TRUE(janelaLog.btnFechar()->isEnabled());

    // The chooser cancelled: nothing runs, nothing changes.
    EXPECT_EQ(ImportaQuestionariosVexCom(*dm, ui, janela, nullptr), nullptr);
    EXPECT_TRUE(janela.eventos.isEmpty());
}
