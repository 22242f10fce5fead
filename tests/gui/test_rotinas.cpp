// Window routines, the about box, the clipboard helper and the deployment
// settings.
#include "core/common/base/Implantacao.h"
#include "core/common/base/InteracaoGravada.h"
#include "gui/common/AuxiliaresEdicao.h"
#include "gui/common/AvisoUsuario.h"
#include "gui/common/Dispositivos.h"
#include "gui/common/TClipBoardKORV.h"
#include "gui/common/TFiltroTecla.h"
#include "gui/common/TFrmsobresistema.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// TextosMemoria formats physical memory with dot thousands separators, so 2097152 becomes
// "2.097.152 KB". Swap and virtual memory are shown as free over total. Swap is 255 of 1000, which
// is 25.5 and shown as "26 %". Virtual is 3000 of 4000, shown as "75 %". The list's order is
// physical, swap, virtual.
TEST(Sobre, MemoriaComSeparadorDeMilharesEPercentuais)
{
    vex::Memoria m;
    m.fisicaKb = 2097152;
    m.swapTotalKb = 1000;
    m.swapLivreKb = 255;
    m.virtualTotalKb = 4000;
    m.virtualLivreKb = 3000;
    EXPECT_EQ(vex::TextosMemoria(m),
        (QStringList { QStringLiteral("2.097.152 KB"), QStringLiteral("26 %"), QStringLiteral("75 %") }));
    // No swap at all: 0 %, never a division by zero.
    EXPECT_EQ(vex::TextosMemoria(vex::Memoria {}).at(1), QStringLiteral("0 %"));
}

TEST(Sobre, TextosDaJanela)
{
    // The about box is built from a system name, an acronym, a version, a date and a link. The
    // test expects the name and acronym joined by " - " in one label, and the version and date
    // joined by " - " after "Ver " in the other.
    vex::TFrmsobresistema sobre(QStringLiteral("Vexoria (Modelo Completo)"), QStringLiteral("VEX"),
        QStringLiteral("1.02"), QStringLiteral("12/11/2024"), QStringLiteral("https://www.korv.gov.br"));
    EXPECT_EQ(sobre.windowTitle(), QStringLiteral("Sobre o Sistema ..."));
    EXPECT_EQ(sobre.lblSistema()->text(), QStringLiteral("Vexoria (Modelo Completo) - VEX"));
    EXPECT_EQ(sobre.lblVersao()->text(), QStringLiteral("Ver 1.02 - 12/11/2024"));
    // The physical memory label shows the real machine's memory, which differs between hosts, so
    // only its unit suffix is checked.
    EXPECT_TRUE(sobre.lblMemoriaFisica()->text().endsWith(QStringLiteral(" KB")));
}

namespace
{

// A bound digits-only edit whose filter warns once per refused key.
struct CampoNumerico {
    // The filter in the constructor is given a pointer to this member, so the filter is tied to
    // the edit that lives as long as the struct.
    QLineEdit edit;
    // Counts refusals, standing in for the warning box the real screens show, so tests can check
    // exactly one warning per refused character.
    int avisos = 0;
    CampoNumerico()
    {
        // Setting the field property is what makes the edit "bound". ColaFiltrado ignores edits
        // without it, as the unbound edit in a later test shows.
        edit.setProperty(vex::PropriedadeCampo, QStringLiteral("V0019"));
        // The callback returns the character to accept it, or a null QChar to refuse it. The same
        // callback serves pasted text and typed keys.
        new vex::TFiltroTecla(&edit, [this](QChar c) {
            if (c.isDigit())
                return c;
            ++avisos; // "Digite somente números."
            return QChar();
        });
    }
};

} // namespace

// Filtered paste replaces the whole text, so the "999" already there is gone. Clipboard characters
// are fed one by one through the edit's filter, and pasting stops at the first refusal. "12a34"
// therefore yields "12" with one warning, and "34" after the refused "a" is never offered.
TEST(TClipBoardKORV, ColarFiltradoTerminaNoPrimeiroCaractereRecusado)
{
    vex::TClipBoardKORV clip;
    CampoNumerico campo;
    campo.edit.setText(QStringLiteral("999"));
    QApplication::clipboard()->setText(QStringLiteral("12a34"));
    clip.ColaFiltrado(&campo.edit);
    EXPECT_EQ(campo.edit.text(), QStringLiteral("12"));
    EXPECT_EQ(campo.avisos, 1);

    // Typing goes through the same filter.
    campo.edit.clear();
    // Each typed key also goes through the filter. The "x" is refused, raising the warning count
    // to two, and the text ends as "45".
    QTest::keyClicks(&campo.edit, QStringLiteral("4x5"));
    EXPECT_EQ(campo.edit.text(), QStringLiteral("45"));

    // Shortcuts are not typing: Ctrl+A selects all without a warning.
    const int antes = campo.avisos;
    // Ctrl+A carries control text with the key event. If it reached the filter as a character it
    // would be refused and counted, so an unchanged count shows shortcuts bypass the filter.
    QTest::keyClick(&campo.edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(campo.avisos, antes);
    EXPECT_EQ(campo.edit.selectedText(), QStringLiteral("45"));
}

// In a bound memo, pasted line breaks are removed without putting a space in their place, whether
// they are CRLF or LF. The pasted text is also cut to a maximum length.
TEST(TClipBoardKORV, MemoLigadoJuntaAsLinhasECortaNoTamanhoMaximo)
{
    vex::TClipBoardKORV clip;
    QPlainTextEdit memo;
    memo.setProperty(vex::PropriedadeCampo, QStringLiteral("OBS"));
    QApplication::clipboard()->setText(QStringLiteral("linha um\r\nlinha dois\nlinha tres"));
    clip.ColaFiltrado(&memo);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("linha umlinha doislinha tres"));

    // Six hundred characters, with no maximum-size property set, are cut to the 500 the test
    // expects as the default limit.
    QApplication::clipboard()->setText(QString(600, QLatin1Char('x')));
    clip.ColaFiltrado(&memo);
    EXPECT_EQ(memo.toPlainText().size(), 500);
    // Once the maximum-size property is 10, the same 600-character paste keeps only 10 characters,
    // so the property overrides the default.
    memo.setProperty(vex::PropriedadeTamanhoMaximo, 10);
    clip.ColaFiltrado(&memo);
    EXPECT_EQ(memo.toPlainText().size(), 10);
}

// When the clipboard holds no text, the bound edit keeps "123" and ends fully selected.
TEST(TClipBoardKORV, ImagemOuCampoNaoLigadoDeixamOTextoSelecionado)
{
    vex::TClipBoardKORV clip;
    CampoNumerico ligado;
    ligado.edit.setText(QStringLiteral("123"));
    // QClipboard takes ownership of mime data passed to setMimeData, so this object is never
    // deleted here.
    auto* dados = new QMimeData;
    dados->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(dados);
    clip.ColaFiltrado(&ligado.edit);
    EXPECT_EQ(ligado.edit.text(), QStringLiteral("123"));
    EXPECT_EQ(ligado.edit.selectedText(), QStringLiteral("123"));

    // This edit never gets the field property, so ColaFiltrado leaves its "abc" untouched even
    // though "999" is plain digits.
    QLineEdit solto;
    solto.setText(QStringLiteral("abc"));
    QApplication::clipboard()->setText(QStringLiteral("999"));
    clip.ColaFiltrado(&solto);
    EXPECT_EQ(solto.text(), QStringLiteral("abc"));
}

// CopyAll and CutAll work on the whole text, not the selection. Copying with only "Rua" selected
// still puts "Rua das Flores" on the clipboard and then selects everything. Cutting with "das"
// selected empties the edit.
TEST(TClipBoardKORV, CopiarERecortarLevamOTextoInteiro)
{
    vex::TClipBoardKORV clip;
    QLineEdit edit;
    edit.setText(QStringLiteral("Rua das Flores"));
    edit.setSelection(0, 3);
    clip.CopyAll(&edit);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Rua das Flores"));
    EXPECT_EQ(edit.selectedText(), QStringLiteral("Rua das Flores"));

    edit.setSelection(4, 3);
    clip.CutAll(&edit);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Rua das Flores"));
    EXPECT_TRUE(edit.text().isEmpty());
    // UndoEdit brings back the text removed by CutAll, and ClearEdit then empties it again.
    clip.UndoEdit(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("Rua das Flores"));
    clip.ClearEdit(&edit);
    EXPECT_TRUE(edit.text().isEmpty());

    // Other controls are left alone.
    QLabel rotulo(QStringLiteral("x"));
    QApplication::clipboard()->setText(QStringLiteral("antes"));
    // A QLabel is not an edit control, so CopyAll leaves the clipboard at "antes".
    clip.CopyAll(&rotulo);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("antes"));

    // The menu is requested with a null parent argument, and the test deletes it itself at the
    // end. The six entries are checked in order.
    QMenu* menu = clip.MenuContexto(&edit, nullptr);
    QStringList entradas;
    for (QAction* a : menu->actions())
        entradas << a->text();
    EXPECT_EQ(entradas,
        (QStringList { QStringLiteral("Desfazer"), QStringLiteral("Recortar"), QStringLiteral("Copiar"),
            QStringLiteral("Colar"), QStringLiteral("Excluir"), QStringLiteral("Selecionar Tudo") }));
    delete menu;
}

TEST(AvisoUsuario, TiposDeAviso)
{
    QWidget janela;
    auto* arvore = new QTreeWidget(&janela);
    auto* edit = new QLineEdit(&janela);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(arvore);
    layout->addWidget(edit);
    // The window is shown and activated, and the test waits until it is active. Otherwise
    // QApplication::focusWidget would not reflect setFocus calls and the focus checks below would
    // be meaningless.
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    arvore->setFocus();

    vex::InteracaoGravada ui;
    // With "?" as the message and the "SN" kind, AvisoUsuario returns false and records nothing.
    EXPECT_FALSE(vex::AvisoUsuario(ui, QStringLiteral("?"), QStringLiteral("SN"), nullptr));
    EXPECT_TRUE(ui.mensagens().isEmpty());

    // The recorder answers the next question with No. AvisoUsuario then returns false, and focus
    // stays on the tree instead of moving to the edit passed in. The tree is still enabled
    // afterwards.
    ui.respondeBotao(vex::BotaoNao);
    EXPECT_FALSE(vex::AvisoUsuario(ui, QStringLiteral("Deseja corrigir?"), QStringLiteral("SN"), edit));
    EXPECT_EQ(QApplication::focusWidget(), arvore);
    EXPECT_TRUE(arvore->isEnabled());

    // Answering Yes returns true and moves focus to the edit passed as the last argument.
    ui.respondeBotao(vex::BotaoSim);
    EXPECT_TRUE(vex::AvisoUsuario(ui, QStringLiteral("Deseja corrigir?"), QStringLiteral("SN"), edit));
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // The "OK" kind returns true and records an information message. The "XX" kind returns true
    // and records nothing, which is why three messages are expected, not four.
    EXPECT_TRUE(vex::AvisoUsuario(ui, QStringLiteral("Atenção"), QStringLiteral("OK"), nullptr));
    EXPECT_TRUE(vex::AvisoUsuario(ui, QStringLiteral("nada"), QStringLiteral("XX"), nullptr));
    // Each recorded message is the title "Aviso ao Usuário" and the text joined by "|". The
    // entries of the "SN" kind carry the question icon.
    EXPECT_EQ(ui.mensagens(),
        (QStringList { QStringLiteral("Aviso ao Usuário|Deseja corrigir?"),
            QStringLiteral("Aviso ao Usuário|Deseja corrigir?"),
            QStringLiteral("Aviso ao Usuário|Atenção") }));
    EXPECT_EQ(ui.registros().at(0).icone, vex::Icone::Pergunta);
    EXPECT_EQ(ui.registros().at(2).icone, vex::Icone::Informacao);
}

// AvancaCampo takes the field, its full length and whether the dataset is being edited. It
// advances only when both hold. "2000" has 4 of the 8 characters, so it fails.
TEST(AuxiliaresEdicao, AvancaCampoSoComTextoCompletoEmEdicao)
{
    QWidget janela;
    auto* cep = new QLineEdit(&janela);
    auto* numero = new QLineEdit(&janela);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(cep);
    layout->addWidget(numero);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    cep->setFocus();

    cep->setText(QStringLiteral("2000"));
    EXPECT_FALSE(vex::AvancaCampo(cep, 8, true));
    cep->setText(QStringLiteral("20000000"));
    EXPECT_FALSE(vex::AvancaCampo(cep, 8, false)); // dataset not being edited
    // A true result only queues the focus change. Focus is still on the first field until pending
    // events are processed.
    EXPECT_TRUE(vex::AvancaCampo(cep, 8, true));
    EXPECT_EQ(QApplication::focusWidget(), cep); // queued, not yet
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), numero);
}

// FormaBalao adds 20 pixels of height for the pointer, so 80 becomes 100. It masks the widget with
// rounded corners and a pointer in the lower band. The sampled points check a corner, the body,
// the lower band away from the pointer, and the pointer at x 36.
TEST(AuxiliaresEdicao, BalaoFicaVinteMaisAltoComPonta)
{
    QPlainTextEdit memo;
    memo.resize(200, 80);
    vex::FormaBalao(&memo);
    EXPECT_EQ(memo.height(), 100);
    const QRegion forma = memo.mask();
    EXPECT_FALSE(forma.contains(QPoint(1, 1))); // rounded corner
    EXPECT_TRUE(forma.contains(QPoint(100, 40))); // body
    EXPECT_FALSE(forma.contains(QPoint(150, 95))); // below the body, away from the pointer
    EXPECT_TRUE(forma.contains(QPoint(36, 88))); // the pointer
}

TEST(Implantacao, HostDoPortalDoVexIni)
{
    QTemporaryDir pasta;
    // With no vex.ini in the empty folder, LeImplantacao still yields a non-empty default host.
    // The last case relies on that default.
    const vex::Implantacao padrao = vex::LeImplantacao(pasta.path());
    EXPECT_FALSE(padrao.hostPortal.isEmpty());

    const struct {
        const char* host;
        QString esperado;
    } casos[] = {
        { "portal.exemplo.gov.br",
            QStringLiteral("https://portal.exemplo.gov.br/UploadPesquisa/PesquisarEmpresa") },
        { "portal.exemplo.gov.br:8443",
            QStringLiteral("https://portal.exemplo.gov.br:8443/UploadPesquisa/PesquisarEmpresa") },
        // Not a host name: ignored, the default stays.
        { "evil.example/x?y=",
            QStringLiteral("https://") + padrao.hostPortal
                + QStringLiteral("/UploadPesquisa/PesquisarEmpresa") },
    };
    for (const auto& c : casos) {
        // Truncate makes each case overwrite the previous file, so each case reads only its own
        // host line.
        QFile ini(pasta.filePath(QStringLiteral("vex.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[portal]\nhost=") + c.host + "\n");
        ini.close();
        EXPECT_EQ(vex::UrlPortal(
                      vex::LeImplantacao(pasta.path()), QStringLiteral("/UploadPesquisa/PesquisarEmpresa"))
                      .toString(),
            c.esperado)
            << c.host;
    }
}

// The manual PDF only exists after the vexcom target is built, so the test skips instead of
// failing when it is absent. VEX_BIN_DIR overrides the folder.
TEST(GuiaDoUsuario, PdfGeradoNaConstrucaoExplicaOUsoDoPrograma)
{
    // Programs land in build/bin, tests in build/tests.
    const QString bin = qEnvironmentVariable("VEX_BIN_DIR",
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin")));
    const QString pdf = QDir(bin).filePath(QStringLiteral("help.pdf"));
    if (!QFile::exists(pdf))
        GTEST_SKIP() << "help.pdf is made with the vexcom target";
    EXPECT_TRUE(QFile::exists(QDir(bin).filePath(QStringLiteral("HelpVexCom2023.HTM"))));
    QProcess texto;
    // pdftotext with "-" writes the text to standard output. If the tool cannot be started,
    // waitForFinished returns false and the assertion fails.
    texto.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    ASSERT_TRUE(texto.waitForFinished(30000));
    // NFKC folds the typographic ligatures ("ﬁ") back into letters.
    const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput())
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
    for (const char* trecho : { "Cadastrar CNPJ", "Verificar Pendências", "Cópia de Segurança",
             "Gravar Questionário para envio ao KORV", "Restaurar Dados" })
        EXPECT_TRUE(conteudo.contains(QString::fromUtf8(trecho))) << trecho;
}

// DiscoPronto is true for an existing temporary folder and false for a path that does not exist.
TEST(Dispositivos, DiscoProntoSoComArmazenamentoLegivel)
{
    QTemporaryDir pasta;
    EXPECT_TRUE(vex::DiscoPronto(pasta.path()));
    EXPECT_FALSE(vex::DiscoPronto(QStringLiteral("/caminho/que/nao/existe/vex")));
}

// FocaSeVisivel refuses hidden, disabled and null widgets. It focuses and returns true only for
// the visible, enabled edit.
TEST(AuxiliaresEdicao, FocaSeVisivelIgnoraCampoEscondidoOuDesabilitado)
{
    QWidget janela;
    auto* visivel = new QLineEdit(&janela);
    auto* escondido = new QLineEdit(&janela);
    auto* desabilitado = new QLineEdit(&janela);
    auto* layout = new QVBoxLayout(&janela);
    for (QWidget* w : { static_cast<QWidget*>(visivel), static_cast<QWidget*>(escondido),
             static_cast<QWidget*>(desabilitado) })
        layout->addWidget(w);
    escondido->hide();
    desabilitado->setEnabled(false);
    janela.show();

    EXPECT_FALSE(vex::FocaSeVisivel(escondido));
    EXPECT_FALSE(vex::FocaSeVisivel(desabilitado));
    EXPECT_FALSE(vex::FocaSeVisivel(nullptr));
    EXPECT_TRUE(vex::FocaSeVisivel(visivel));
    // The window is not waited on to become active, so the check uses the window's own
    // focusWidget, which records the last child given focus.
    EXPECT_EQ(janela.focusWidget(), visivel);
}
