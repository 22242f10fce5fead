// The recording window: its list and pages, the receipt with its defaults,
// the UF/municipality cascade and typing rules, the required fields in the
// system's order, the success page and what closing removes.
#include "AmbienteVexCom.h"
#include "support/QuestionarioLimpo.h"

#include "core/common/entrega/GravacaoQuestionario.h"
#include "core/company/EntregaVexCom.h"
#include "gui/common/TFrmGravaCnpj.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace vex;

namespace
{

// Receives the URLs the window hands to the desktop.
class Navegador : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to the handler, in order.
    QList<QUrl> urls;
public slots:
    // setUrlHandler names this method, so it must stay a slot for QDesktopServices to call it by
    // name.
    void abre(const QUrl& url) { urls << url; }
};

// Two questionnaires, 11222333 and 11444777, with 11444777 marked with error E; the recording
// writes into the temporary folder destino, reported as removable according to removivel.
class GravaCnpj : public vextest::AmbienteVexCom
{
protected:
    void SetUp() override
    {
        AmbienteVexCom::SetUp();
        ASSERT_TRUE(destino.isValid());
        QString erro;
        // insereQuestionarioLimpo fills erro when it fails, and the assertion prints it.
        ASSERT_TRUE(vextest::insereQuestionarioLimpo(db, "11222333", "81", &erro)) << qPrintable(erro);
        ASSERT_TRUE(vextest::insereQuestionarioLimpo(db, "11444777", "61", &erro)) << qPrintable(erro);
        sql("update infcadc set marcaerro = 'E' where empresa = '11444777'");
        pesquisa = std::make_unique<EntregaVexCom>(*dm);
        // The lambda captures this, so removivel is read when a destination is asked for; a test
        // can set it after SetUp and before recording.
        gravacao = std::make_unique<GravacaoQuestionario>(*pesquisa, ui, [this](const QString&) {
            return UnidadeDestino { removivel, destino.path() };
        });
    }
    void TearDown() override
    {
        // Destroyed in reverse order of dependence: the window uses gravacao, gravacao uses
        // pesquisa, pesquisa uses the environment's dm, and the environment goes last.
        janela.reset();
        gravacao.reset();
        pesquisa.reset();
        AmbienteVexCom::TearDown();
    }
    TFrmGravaCnpj& abre(const QString& aberta = {})
    {
        // Replaces any earlier window; Carrega must succeed, and aberta names the company to make
        // current.
        janela = std::make_unique<TFrmGravaCnpj>(*gravacao, ui, pasta.pasta());
        EXPECT_TRUE(janela->Carrega(aberta));
        janela->show();
        janela->activateWindow();
        // Key and focus checks need the window active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        return *janela;
    }
    // Opens the window on 11222333 and presses "Próxima".
    TFrmGravaCnpj& recibo()
    {
        TFrmGravaCnpj& j = abre("11222333");
        QTest::mouseClick(j.BotaoProxima(), Qt::LeftButton);
        return j;
    }
    // Returns null when the field's control is not a line edit, which lets the required-fields
    // test fall back to the combo.
    static QLineEdit* edit(TFrmGravaCnpj& j, CampoRecibo c) { return qobject_cast<QLineEdit*>(j.Campo(c)); }
    // Types r into the window (a state first, then its municipality).
    static void preenche(TFrmGravaCnpj& j, const ReciboEntrega& r)
    {
        // Text fields are set first, then the lists.
        const std::pair<CampoRecibo, QString> textos[] = { { CampoRecibo::NResp, r.nresp },
            { CampoRecibo::DddResp, r.dddresp }, { CampoRecibo::TelResp, r.telresp },
            { CampoRecibo::BairroEmp, r.bairroEmp }, { CampoRecibo::BairroUc, r.bairroUc } };
        for (const auto& [campo, texto] : textos)
            edit(j, campo)->setText(texto);
        // Each state comes before its municipality: changing the state reloads the municipality
        // list, so the reverse order would lose the municipality.
        const std::pair<CampoRecibo, QString> listas[]
            = { { CampoRecibo::UfEmp, r.ufEmp }, { CampoRecibo::MunEmp, r.munEmp },
                  { CampoRecibo::UfUc, r.ufUc }, { CampoRecibo::MunUc, r.munUc } };
        // findText returns -1 when the text is absent, and setCurrentIndex(-1) then leaves nothing
        // selected.
        for (const auto& [campo, texto] : listas)
            combo(j, campo)->setCurrentIndex(combo(j, campo)->findText(texto));
    }
    static QComboBox* combo(TFrmGravaCnpj& j, CampoRecibo c) { return qobject_cast<QComboBox*>(j.Campo(c)); }

    QTemporaryDir destino;
    bool removivel = false;
    std::unique_ptr<EntregaVexCom> pesquisa;
    std::unique_ptr<GravacaoQuestionario> gravacao;
    std::unique_ptr<TFrmGravaCnpj> janela;
};

} // namespace

TEST_F(GravaCnpj, ListaAsEmpresasEMarcaAAberta)
{
    // 11444777 is the second row; opening on it makes that row current.
    TFrmGravaCnpj& j = abre("11444777");
    EXPECT_EQ(j.windowTitle(), "Transmissão do questionário via Internet");
    EXPECT_EQ(j.Prompt()->text(), "Escolha o CNPJ que será transmitido via Internet");
    QStringList cabecalho;
    for (int i = 0; i < j.Lista()->columnCount(); ++i)
        cabecalho << j.Lista()->headerItem()->text(i);
    EXPECT_EQ(cabecalho, QStringList({ "Empresa", "Sufixo", "DVCnpj", "Razão Social", "Erro" }));
    // One row per questionnaire inserted in SetUp.
    ASSERT_EQ(j.Lista()->topLevelItemCount(), 2);
    QStringList linha;
    for (int i = 0; i < 5; ++i)
        linha << j.Lista()->topLevelItem(1)->text(i);
    // The last column carries the error mark set in SetUp.
    EXPECT_EQ(linha, QStringList({ "11444777", "0001", "61", "INDUSTRIA DE TESTE LTDA", "E" }));
    EXPECT_EQ(j.Lista()->currentItem(), j.Lista()->topLevelItem(1));
    // The window starts on the list page, with Gravar hidden and disabled.
    EXPECT_EQ(j.Paginas()->currentWidget()->objectName(), "pagina1");
    EXPECT_FALSE(j.BotaoGravar()->isVisible());
    EXPECT_FALSE(j.BotaoGravar()->isEnabled());
    EXPECT_EQ(j.BotaoCancelar()->text(), "Cancelar");
}

TEST_F(GravaCnpj, SemEmpresasNaoAbre)
{
    // With infcadc empty, Carrega returns false and tells the user instead of opening.
    sql("delete from infcadc");
    TFrmGravaCnpj j(*gravacao, ui, pasta.pasta());
    EXPECT_FALSE(j.Carrega());
    EXPECT_EQ(ui.mensagens(), QStringList { "Informação!|Não existe nenhum CNPJ para ser transmitido!" });
}

TEST_F(GravaCnpj, ProximaMostraOReciboComOsPadroes)
{
    TFrmGravaCnpj& j = recibo();
    EXPECT_EQ(j.Paginas()->currentWidget()->objectName(), "dadosrec");
    // Company 11222333, suffix 0001 and check digits 81 are formatted as 11.222.333/0001-81.
    EXPECT_EQ(j.RotuloEmpresa()->text(), "Empresa = 11.222.333/0001-81");
    EXPECT_TRUE(j.BotaoGravar()->isVisible());
    EXPECT_TRUE(j.BotaoGravar()->isEnabled());
    EXPECT_FALSE(j.BotaoProxima()->isEnabled());
    const ReciboEntrega r = j.Recibo();
    EXPECT_EQ(r.nresp, "MARIA DA SILVA");
    EXPECT_EQ(r.bairroEmp + "|" + r.ufEmp + "|" + r.munEmp, QStringLiteral("BELA VISTA|SP|São Paulo"));
    EXPECT_EQ(r.bairroUc + "|" + r.ufUc + "|" + r.munUc, "CENTRO|RJ|Rio de Janeiro");
    EXPECT_TRUE(j.MunicipioEmpresa()->isEnabled());
    // Index 0 is the empty choice, followed by 27 states from AC to TO: 28 items in all.
    EXPECT_EQ(j.UfEmpresa()->itemText(1), "AC");
    EXPECT_EQ(j.UfEmpresa()->count(), 28);
    EXPECT_EQ(j.UfEmpresa()->itemText(27), "TO");
}

TEST_F(GravaCnpj, UfRecarregaMunicipiosEDigitacaoSegueAsRegras)
{
    TFrmGravaCnpj& j = recibo();
    QComboBox* uf = j.UfEmpresa();
    QComboBox* mun = j.MunicipioEmpresa();
    // Choosing RJ reloads the municipalities with none selected; index 0 is again the empty entry,
    // so Rio de Janeiro is at 1 or later.
    uf->setCurrentIndex(uf->findText("RJ"));
    EXPECT_EQ(mun->currentText(), QString());
    EXPECT_GE(mun->findText("Rio de Janeiro"), 1);
    EXPECT_LT(mun->findText(QStringLiteral("São Paulo")), 0);
    EXPECT_TRUE(mun->isEnabled());
    // The empty state disables the municipality list.
    uf->setCurrentIndex(0);
    EXPECT_FALSE(mun->isEnabled());

    QLineEdit* ddd = edit(j, CampoRecibo::DddResp);
    ddd->clear();
    ddd->setFocus();
    // The x is dropped from the DDD field, which takes digits only, and gives the first warning.
    QTest::keyClicks(ddd, "1x2");
    EXPECT_EQ(ddd->text(), "12");
    QLineEdit* nome = edit(j, CampoRecibo::NResp);
    nome->clear();
    nome->setFocus();
    QTest::keyClicks(nome, "ana");
    EXPECT_EQ(nome->text(), "ANA");
    uf->setFocus();
    // The digit 5 is refused by the state list, which takes letters only, giving the second
    // warning.
    QTest::keyClick(uf, Qt::Key_5);
    EXPECT_EQ(
        ui.mensagens(), QStringList({ "Aviso!|Digite somente números.", "Aviso!|Digite somente letras." }));

    // Enter moves on to the next field.
    nome->setFocus();
    // Return moves focus to the next field, DDD, and leaves the page unchanged.
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ddd);
    EXPECT_EQ(j.Paginas()->currentWidget()->objectName(), "dadosrec");
}

TEST_F(GravaCnpj, CamposObrigatoriosNaOrdemComFoco)
{
    TFrmGravaCnpj& j = recibo();
    // Checked in this order: each pass blanks one field while the others stay filled, so the
    // message names only that field.
    const std::pair<CampoRecibo, QString> ordem[] = {
        { CampoRecibo::NResp, "Nome do Responsável sem preenchimento" },
        { CampoRecibo::DddResp, "ddd do responsável sem preenchimento" },
        { CampoRecibo::TelResp, "Telefone do responsável sem preenchimento" },
        { CampoRecibo::BairroEmp, "Bairro da Empresa sem preenchimento" },
        { CampoRecibo::BairroUc, "Bairro da Unidade de Coleta sem preenchimento" },
        { CampoRecibo::UfEmp, "Sigla da UF da Empresa sem preenchimento" },
        { CampoRecibo::MunEmp, "Nome do município da Empresa sem preenchimento" },
        { CampoRecibo::UfUc, "Sigla da UF da UC sem preenchimento" },
        { CampoRecibo::MunUc, "Nome do município da UC sem preenchimento" },
    };
    for (const auto& [campo, texto] : ordem) {
        SCOPED_TRACE(texto.toStdString());
        const ReciboEntrega antes = j.Recibo();
        // Spaces alone count as empty; for a list, index 0 is the empty entry.
        if (QLineEdit* e = edit(j, campo))
            e->setText("  ");
        else if (QComboBox* c = combo(j, campo))
            c->setCurrentIndex(0);
        // Clears earlier messages so each pass sees only its own.
        ui.limpa();
        QTest::mouseClick(j.BotaoGravar(), Qt::LeftButton);
        // The common heading, a CR, and then the line for the missing field.
        EXPECT_EQ(ui.mensagens(),
            QStringList { "Erro!|Os campos do recibo são de preenchimento obrigatório!\r" + texto });
        // Focus is moved to the field that is missing.
        EXPECT_EQ(QApplication::focusWidget(), j.Campo(campo));
        // Nothing is written while a field is missing.
        EXPECT_FALSE(QFileInfo::exists(QDir(destino.path()).filePath("RJVEXXX2300-11222333000181.pck")));
        // Restores the snapshot so the next pass has only its own blank field; the ASSERT stops
        // the loop if the restore did not take.
        preenche(j, antes);
        ASSERT_EQ(j.Recibo(), antes);
    }
}

TEST_F(GravaCnpj, GravaMostraAPaginaFinalEFecharLimpa)
{
    // The destination counts as removable for this test.
    removivel = true;
    TFrmGravaCnpj& j = recibo();
    QSignalSpy copia(&j, &TFrmGravaCnpj::copiaSegurancaPedida);
    QSignalSpy recibo(&j, &TFrmGravaCnpj::reciboPedido);
    // Prepared answers: destino as the chosen folder, OK for the success box and Sim for printing
    // the receipt.
    ui.respondePasta(destino.path());
    // The removable disk's root (destino) is empty: no question before writing.
    ui.respondeBotao(BotaoOk); // the success box
    ui.respondeBotao(BotaoSim); // print the receipt
    QTest::mouseClick(j.BotaoGravar(), Qt::LeftButton);
    const QString pacote = QDir(destino.path()).filePath("RJVEXXX2300-11222333000181.pck");
    ASSERT_TRUE(QFileInfo::exists(pacote)) << qPrintable(ui.mensagens().join('\n'));
    EXPECT_EQ(j.Paginas()->currentWidget()->objectName(), "pagina2");
    EXPECT_FALSE(j.BotaoGravar()->isEnabled());
    EXPECT_EQ(j.BotaoCancelar()->text(), "Fechar");
    EXPECT_EQ(j.RotuloPacote()->text(),
        QStringLiteral("Atenção!! Pacote gerado: %1 (%2 KB)")
            .arg(pacote)
            .arg(QFileInfo(pacote).size() / 1024 + 1));
    // Answering Sim to the print question emits reciboPedido once.
    EXPECT_EQ(recibo.count(), 1);
    EXPECT_EQ(principal.CnpjAtual(), "11222333");
    QTest::mouseClick(j.BotaoCopia(), Qt::LeftButton);
    EXPECT_EQ(copia.count(), 1);

    // Closing removes the G and BkpRst staging files and the current company.
    for (const char* nome : { "GInfCadc.dat", "GInful.idx", "BkpRstInfCadc.dat" }) {
        // The staging files are created empty so the test can see Fechar remove them.
        QFile f(QDir(pasta.pastaBanco()).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTest::mouseClick(j.BotaoCancelar(), Qt::LeftButton);
    EXPECT_FALSE(j.isVisible());
    // No file matching G* or BkpRst* is left.
    EXPECT_EQ(QDir(pasta.pastaBanco()).entryList({ "G*", "BkpRst*" }, QDir::Files), QStringList());
    EXPECT_EQ(principal.CnpjAtual(), QString());
}

TEST_F(GravaCnpj, PortalAbreAPaginaAnualEFecha)
{
    Navegador navegador;
    // Sends https URLs to Navegador instead of the system, so the test sees the URL and nothing
    // opens; the handler is removed right after the click.
    QDesktopServices::setUrlHandler("https", &navegador, "abre");
    TFrmGravaCnpj& j = abre();
    QTest::mouseClick(j.BotaoPortal(), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(navegador.urls.size(), 1);
    EXPECT_EQ(navegador.urls.first().path(), "/anual");
    EXPECT_EQ(navegador.urls.first().scheme(), "https");
    // After opening the page, the portal button is disabled and the window is closed.
    EXPECT_FALSE(j.BotaoPortal()->isEnabled());
    EXPECT_FALSE(j.isVisible());
}

#include "test_gravacnpj.moc"
