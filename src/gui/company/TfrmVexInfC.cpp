#include "gui/company/TfrmVexInfC.h"

#include "core/common/base/Arquivos.h"
#include "core/common/base/Implantacao.h"
#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"
#include "core/common/text/SysId.h"
#include "gui/common/IconesVex.h"
#include "gui/common/TCursorStack.h"
#include "gui/common/TFrmsobresistema.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QUrl>

namespace vex
{

const QString AvisoInicial = QStringLiteral(
    "   A Vexoria - Empresa, VEX-Empresa, tem por objetivo identificar as características estruturais "
    "básicas do "
    "segmento empresarial da atividade industrial no País e suas transformações no tempo, através de "
    "levantamentos "
    "anuais. \r   O caráter obrigatório e confidencial atribuído às informações solicitadas pelo KORV consta "
    "do "
    "Decreto nº 73.177 de 20 de novembro de 1973, que regulamenta a Lei nº 5.534 de 14 de novembro de 1968, "
    "modificada pela Lei nº 5.878 de 11 de  maio de 1973.  Destinadas exclusivamente a fins estatísticos, as "
    "informações coletadas são mantidas em códigos (que inviabilizam a identificação da procedência), não "
    "podem ser "
    "objeto de certidão e nem têm eficácia jurídica como meio de prova.\r\rOBSERVAÇÃO:  As informações devem "
    "referir-se as de competência do ano civil e os valores devem ser informados em real não utilizando "
    "centavos. ");

namespace
{

const QString MensagemBloqueio
    = QStringLiteral("Sistema não pode ser fechado por que há uma operação pendente, em\r\n\r\n");
const QString CapituloSede = QStringLiteral("DADOS CADASTRAIS DA SEDE DA EMPRESA");

// Registers the company program's identity; a window created again in the
// same process (tests) finds it registered already.
void registraIdentidade()
{
    const QString& id = vexcom::IdPrograma;
    try {
        RegisterSysId(id);
    } catch (const VexErro&) {
        if (!IsSysId(id))
            throw;
    }
}

Glifo glifoDe(Comando c)
{
    switch (c) {
    case Comando::CadastrarCnpj:
        return Glifo::Novo;
    case Comando::AbrirQuestionario:
        return Glifo::Abrir;
    case Comando::FecharQuestionario:
        return Glifo::Fechar;
    case Comando::ConfigurarImpressora:
        return Glifo::Impressora;
    case Comando::ImprimirBranco:
        return Glifo::ImprimirBranco;
    case Comando::ImprimirPreenchido:
        return Glifo::ImprimirPreenchido;
    case Comando::VerificarPendencias:
        return Glifo::Verificar;
    case Comando::ExibirListaErros:
        return Glifo::Lista;
    case Comando::GravarEnvio:
        return Glifo::Gravar;
    case Comando::GravarDisquete:
        return Glifo::Disquete;
    case Comando::TransmitirInternet:
        return Glifo::Transmitir;
    case Comando::PesquisarEmpresa:
        return Glifo::Pesquisar;
    case Comando::ObterRecibo:
    case Comando::ReciboDevolucao:
        return Glifo::Recibo;
    case Comando::Sair:
        return Glifo::Sair;
    case Comando::ResumoUls:
        return Glifo::Resumo;
    case Comando::Calculadora:
        return Glifo::Calculadora;
    case Comando::CopiaSeguranca:
        return Glifo::Copia;
    case Comando::RestaurarDados:
        return Glifo::Restaurar;
    case Comando::RepararBanco:
        return Glifo::Reparar;
    case Comando::ImportarAnoAnterior:
        return Glifo::Importar;
    case Comando::ImportarQuestionarios:
        return Glifo::ImportarArquivo;
    case Comando::AjudaGeral:
    case Comando::ManualImportacao:
    case Comando::LayoutCsv:
    case Comando::AlteracoesLayout:
    case Comando::Faq:
        return Glifo::Ajuda;
    case Comando::Sobre:
        return Glifo::Sobre;
    }
    return Glifo::Ajuda;
}

} // namespace

QString LocalizaCalculadora()
{
    static const char* const programas[]
        = { "gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc" };
    for (const char* nome : programas) {
        const QString caminho = QStandardPaths::findExecutable(QString::fromLatin1(nome));
        if (!caminho.isEmpty())
            return caminho;
    }
    return {};
}

TfrmVexInfC::TfrmVexInfC(IInteracao& ui, const QString& pastaPrograma, QWidget* pai)
    : TFormFrame(pai)
    , m_ui(ui)
    , m_pastaPrograma(pastaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : pastaPrograma)
{
    CursorEspera espera;
    setObjectName(QStringLiteral("frmVexInfC"));
    registraIdentidade();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DefineAnoPesq(vexcom::AnoPesquisa);

    criaComandos();
    criaStatus();

    m_pastaBanco = QDir(m_pastaPrograma).filePath(QStringLiteral("db"));
    DefineTituloJanela(Format(constantesVexCom::PadraoTitulo, { m_ano }));
    DefineTipoPesquisa(QStringLiteral("C"));
    m_ajudaHtml = QUrl::fromLocalFile(
        QDir(m_pastaPrograma)
            .filePath(QStringLiteral("HelpVexCom20") + m_ano.right(2) + QStringLiteral(".HTM")))
                      .toString();

    DefineFundo(LadrilhoFundo());
    DefineLogo(LogoVex(QStringLiteral("Vexoria"), QStringLiteral("Empresa (Completo) - ") + m_ano), 0);
    resize(1024, 700);
    aplicaEstado();
}

void TfrmVexInfC::DefineTituloJanela(const QString& titulo)
{
    if (titulo == m_titulo)
        return;
    m_titulo = titulo;
    setWindowTitle(titulo);
}

void TfrmVexInfC::criaComandos()
{
    QMenuBar* barraMenu = menuBar();
    m_menus[MenuPrincipal::Arquivo] = barraMenu->addMenu(QStringLiteral("&Arquivo"));
    m_menus[MenuPrincipal::Relatorio] = barraMenu->addMenu(QStringLiteral("Relatório"));
    m_menus[MenuPrincipal::Ferramentas] = barraMenu->addMenu(QStringLiteral("&Ferramentas"));
    m_menus[MenuPrincipal::Ajuda] = barraMenu->addMenu(QStringLiteral("&Ajuda"));
    for (QMenu* m : std::as_const(m_menus))
        m->setObjectName(QStringLiteral("mnu") + m->title().remove(QLatin1Char('&')));

    for (const DefinicaoComando& def : DefinicoesComandos()) {
        auto* acao = new QAction(IconeVex(glifoDe(def.comando)), QString::fromUtf8(def.texto), this);
        acao->setObjectName(QString::fromLatin1(def.objeto));
        acao->setIconVisibleInMenu(true);
        if (def.dica) {
            acao->setToolTip(QString::fromUtf8(def.dica));
            acao->setStatusTip(QString::fromUtf8(def.dica));
        }
        if (def.atalho) {
            acao->setShortcut(QKeySequence(QString::fromLatin1(def.atalho)));
            acao->setShortcutContext(Qt::ApplicationShortcut);
        }
        acao->setVisible(!def.oculto);
        const Comando c = def.comando;
        connect(acao, &QAction::triggered, this, [this, c] { Executa(c); });
        m_acoes[c] = acao;
    }

    auto acao = [this](Comando c) { return m_acoes.value(c); };
    QMenu* arquivo = m_menus[MenuPrincipal::Arquivo];
    arquivo->addActions({ acao(Comando::CadastrarCnpj), acao(Comando::AbrirQuestionario),
        acao(Comando::FecharQuestionario) });
    arquivo->addSeparator();
    arquivo->addAction(acao(Comando::ConfigurarImpressora));
    QMenu* imprimir = arquivo->addMenu(IconeVex(Glifo::ImprimirPreenchido), QStringLiteral("&Imprimir"));
    imprimir->setObjectName(QStringLiteral("mnuImprimir"));
    m_menus[MenuPrincipal::Imprimir] = imprimir;
    imprimir->addActions({ acao(Comando::ImprimirBranco), acao(Comando::ImprimirPreenchido) });
    arquivo->addSeparator();
    arquivo->addActions({ acao(Comando::VerificarPendencias), acao(Comando::ExibirListaErros) });
    arquivo->addSeparator();
    arquivo->addActions({ acao(Comando::ReciboDevolucao), acao(Comando::GravarEnvio),
        acao(Comando::TransmitirInternet), acao(Comando::PesquisarEmpresa), acao(Comando::ObterRecibo) });
    arquivo->addSeparator();
    arquivo->addAction(acao(Comando::Sair));

    m_menus[MenuPrincipal::Relatorio]->addAction(acao(Comando::ResumoUls));

    m_menus[MenuPrincipal::Ferramentas]->addActions({ acao(Comando::Calculadora),
        acao(Comando::CopiaSeguranca), acao(Comando::RestaurarDados), acao(Comando::RepararBanco),
        acao(Comando::ImportarAnoAnterior), acao(Comando::ImportarQuestionarios) });

    QMenu* ajuda = m_menus[MenuPrincipal::Ajuda];
    ajuda->addAction(acao(Comando::AjudaGeral));
    QMenu* importacao = ajuda->addMenu(QStringLiteral("Importação de Questionário"));
    importacao->setObjectName(QStringLiteral("mnuImportacaoQuestionario"));
    m_menus[MenuPrincipal::ImportacaoAjuda] = importacao;
    importacao->addActions({ acao(Comando::ManualImportacao), acao(Comando::LayoutCsv),
        acao(Comando::AlteracoesLayout), acao(Comando::Faq) });
    ajuda->addSeparator();
    ajuda->addAction(acao(Comando::Sobre));

    m_barra = addToolBar(QStringLiteral("Ferramentas"));
    m_barra->setObjectName(QStringLiteral("tlbPrincipal"));
    m_barra->setMovable(false);
    m_barra->setIconSize(QSize(28, 28));
    const QList<QList<Comando>> grupos = {
        { Comando::CadastrarCnpj, Comando::AbrirQuestionario, Comando::FecharQuestionario },
        { Comando::ConfigurarImpressora, Comando::ImprimirBranco, Comando::ImprimirPreenchido },
        { Comando::VerificarPendencias, Comando::ExibirListaErros },
        { Comando::GravarEnvio, Comando::GravarDisquete, Comando::TransmitirInternet,
            Comando::PesquisarEmpresa },
        { Comando::ResumoUls },
        { Comando::Calculadora, Comando::CopiaSeguranca, Comando::RestaurarDados, Comando::RepararBanco,
            Comando::ImportarAnoAnterior },
        { Comando::AjudaGeral, Comando::Sair },
    };
    for (const QList<Comando>& grupo : grupos) {
        if (!m_barra->actions().isEmpty())
            m_barra->addSeparator();
        for (Comando c : grupo)
            m_barra->addAction(acao(c));
    }
}

void TfrmVexInfC::criaStatus()
{
    QStatusBar* status = statusBar();
    QFont negrito = status->font();
    negrito.setBold(true);
    status->setFont(negrito);
    m_painel0 = new QLabel(QStringLiteral("Pronto..."), status);
    m_painel0->setObjectName(QStringLiteral("pnlDica"));
    m_painel0->setFixedWidth(600);
    m_painel0->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_painel1 = new QLabel(
        Format(QStringLiteral("Versão %s - %s"), { vexcom::Versao.left(4), vexcom::DataVersao }), status);
    m_painel1->setObjectName(QStringLiteral("pnlVersao"));
    m_painel1->setFixedWidth(200);
    m_painel1->setAlignment(Qt::AlignCenter);
    m_painel1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    status->addWidget(m_painel0);
    status->addWidget(m_painel1);
}

void TfrmVexInfC::DefineEstado(EstadoPrincipal estado)
{
    m_estado = estado;
    aplicaEstado();
}

void TfrmVexInfC::AtualizaAbrir(bool haEmpresaCadastrada)
{
    if (m_estado == EstadoPrincipal::Vazio || m_estado == EstadoPrincipal::Ocioso)
        DefineEstado(haEmpresaCadastrada ? EstadoPrincipal::Ocioso : EstadoPrincipal::Vazio);
}

void TfrmVexInfC::Bloqueia(bool capituloSede)
{
    m_capituloSede = capituloSede;
    DefineEstado(EstadoPrincipal::Bloqueado);
}

void TfrmVexInfC::Desbloqueia()
{
    m_capituloSede = false;
    if (m_estado == EstadoPrincipal::Bloqueado)
        DefineEstado(EstadoPrincipal::Aberto);
}

void TfrmVexInfC::FalhaModuloDados(const QString& texto)
{
    DesabilitaComandosBanco();
    m_ui.mensagem(QCoreApplication::applicationName(), texto, Icone::Erro, BotaoOk);
}

void TfrmVexInfC::DesabilitaComandosBanco()
{
    m_condicoes.bancoDisponivel = false;
    aplicaEstado();
}

void TfrmVexInfC::DefineResumoPermitido(bool permitido)
{
    m_condicoes.resumoPermitido = permitido;
    aplicaEstado();
}

void TfrmVexInfC::DefineListaErrosDisponivel(bool disponivel)
{
    m_condicoes.listaErrosDisponivel = disponivel;
    aplicaEstado();
}

void TfrmVexInfC::aplicaEstado()
{
    for (auto it = m_acoes.cbegin(); it != m_acoes.cend(); ++it)
        it.value()->setEnabled(ComandoHabilitado(it.key(), m_estado, m_condicoes));
    const bool bloqueado = m_estado == EstadoPrincipal::Bloqueado;
    m_barra->setEnabled(!bloqueado);
    m_menus[MenuPrincipal::Arquivo]->setEnabled(!bloqueado);
    m_menus[MenuPrincipal::Ferramentas]->setEnabled(!bloqueado);
    if (m_listaErros)
        m_listaErros->setEnabled(!bloqueado);
}

void TfrmVexInfC::Executa(Comando c)
{
    const DefinicaoComando& def = Definicao(c);
    if (def.documento) {
        AbreDocumento(QString::fromUtf8(def.documento));
        return;
    }
    switch (c) {
    case Comando::ConfigurarImpressora:
        configuraImpressora();
        break;
    case Comando::Calculadora:
        abreCalculadora();
        break;
    case Comando::PesquisarEmpresa:
        pesquisaEmpresa();
        break;
    case Comando::Sobre:
        mostraSobre();
        break;
    case Comando::Sair:
        close();
        break;
    case Comando::GravarDisquete:
        break; // kept hidden; does nothing
    default:
        emit comandoPedido(c);
        break;
    }
}

bool TfrmVexInfC::AbreDocumento(const QString& nome)
{
    const QString caminho = localizaSemCaixa(m_pastaPrograma, nome);
    if (caminho.isEmpty()) {
        m_ui.msgErro(MensagemErroAbrirDocumento(2) + QStringLiteral(":\r") + nome);
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho))) {
        m_ui.msgErro(MensagemErroAbrirDocumento(31) + QStringLiteral(":\r") + nome);
        return false;
    }
    return true;
}

void TfrmVexInfC::configuraImpressora()
{
    QPageSetupDialog dialogo(&m_impressora, this);
    dialogo.exec();
}

void TfrmVexInfC::abreCalculadora()
{
    const QString calculadora = LocalizaCalculadora();
    if (calculadora.isEmpty() || !QProcess::startDetached(calculadora, {})) {
        m_ui.mensagem(QCoreApplication::applicationName(),
            QStringLiteral("Não foi encontrada a calculadora do sistema."), Icone::Nenhum, BotaoOk);
    }
}

void TfrmVexInfC::pesquisaEmpresa()
{
    const QUrl url = UrlPortal(LeImplantacao(m_pastaPrograma), constantesVexCom::CaminhoPesquisaEmpresa);
    if (!QDesktopServices::openUrl(url))
        m_ui.msgErro(MensagemErroAbrirDocumento(31) + QStringLiteral(":\r") + url.toString());
}

void TfrmVexInfC::mostraSobre()
{
    TFrmsobresistema sobre(QStringLiteral("Vexoria (Modelo Completo)"), QStringLiteral("VEX"), vexcom::Versao,
        vexcom::DataVersao, LeImplantacao(m_pastaPrograma).sitePortal, this);
    sobre.exec();
}

void TfrmVexInfC::mostraAvisoInicial()
{
    m_ui.msgInformacao(AvisoInicial);
}

bool TfrmVexInfC::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::StatusTip: {
        const QString dica = static_cast<QStatusTipEvent*>(e)->tip();
        m_painel0->setText(dica.isEmpty() ? QStringLiteral("Pronto...") : dica);
        return true;
    }
    case QEvent::WindowActivate:
        if (!m_avisoMostrado) {
            // Queued: the box must not open inside the activation itself.
            m_avisoMostrado = true;
            QMetaObject::invokeMethod(this, &TfrmVexInfC::mostraAvisoInicial, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return TFormFrame::event(e);
}

void TfrmVexInfC::closeEvent(QCloseEvent* e)
{
    if (m_estado == EstadoPrincipal::Bloqueado) {
        m_ui.msgAviso(MensagemBloqueio + (m_capituloSede ? CapituloSede : QString()));
        e->ignore();
        return;
    }
    if (m_estado == EstadoPrincipal::Aberto)
        emit fechandoComQuestionario();
    e->accept();
}

} // namespace vex
