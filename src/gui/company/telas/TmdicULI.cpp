#include "gui/company/telas/TmdicULI.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/common/valida/Enderecos.h"
#include "core/company/TdmForm.h"
#include "core/company/UnidadesLocais.h"
#include "core/company/telas/EnderecoCadastro.h"
#include "gui/common/TSelectComboBox.h"
#include "gui/common/formulario/LimpaClipboard.h"
#include "gui/company/telas/BlocoBairro.h"
#include "gui/company/telas/BlocoCnae.h"
#include "gui/company/telas/TelasUnidade.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vex
{

namespace
{

using R = TipoControle;
namespace g = regra;

const QString kTitulo = QStringLiteral("I. DADOS CADASTRAIS DA UNIDADE LOCAL");
const QString kParte = QStringLiteral("III. INFORMAÇÕES DA UNIDADE LOCAL PRODUTIVA");

// Names the unit's address columns for the shared address helpers (BlocoBairro, MudaUF,
// MudaMunicipio, MudaDistrito). One static instance is built on first use and returned by
// reference, so every caller holds the same object.
const CamposEndereco& camposUL()
{
    static const CamposEndereco c { "SGLUFULALT", "CODUFUL", "NMUNULALT", "CODMUNUL", "NDISTRUL",
        "CODDISTRUL", "BAIRROULALT", "CODBAIRROUL", "NOMLOGULALT", "NUMLOGULALT", "COMPLULALT", "DESC_LOG",
        "CEPULALT" };
    return c;
}

// Both identification fields are read-only, so the suffix and DV of the unit can only be viewed
// here.
const DefControle kIdentificacao[] = {
    { .campo = "ULALT",
        .rotulo = "Sufixo - Dv",
        .tipo = R::Texto,
        .largura = 4,
        .regras = g::SomenteLeitura,
        .item = "01" },
    { .campo = "DVULALT", .rotulo = "Dv", .tipo = R::Texto, .largura = 2, .regras = g::SomenteLeitura },
};

// The state list starts with an empty option, so the state can be blank. DESC_LOG appears twice:
// the second control, named DESC_LOGDF, writes the same column but is fed from qryLogradDF, and
// habilitaEndereco shows only one of the two depending on whether the state is DF.
const DefControle kEndereco[] = {
    { .campo = "SGLUFULALT",
        .rotulo = "UF/Municipio",
        .tipo = R::Lista,
        .largura = 4,
        .item = "10",
        .opcoes = "|AC|AL|AM|AP|BA|CE|DF|ES|GO|MA|MG|MS|MT|PA|PB|PE|PI|PR|RJ|RN|RO|RR|RS|SC|SE|SP|TO" },
    { .campo = "NMUNULALT", .tipo = R::ListaDados, .largura = 40, .mesmaLinha = true },
    { .campo = "NDISTRUL", .rotulo = "Distrito", .tipo = R::ListaDados, .largura = 40 },
    { .campo = "DESC_LOG",
        .rotulo = "Tipo do Logradouro",
        .tipo = R::ListaDados,
        .largura = 20,
        .item = "02" },
    { .campo = "DESC_LOG",
        .rotulo = "Tipo do Logradouro",
        .tipo = R::ListaDados,
        .largura = 30,
        .item = "02",
        .nome = "DESC_LOGDF" },
    { .campo = "NOMLOGULALT",
        .rotulo = "Logradouro",
        .tipo = R::Texto,
        .largura = 52,
        .regras = g::Maiusculas },
    { .campo = "NUMLOGULALT",
        .rotulo = "Número",
        .tipo = R::Texto,
        .largura = 6,
        .regras = g::NumeroRua,
        .item = "03" },
    { .campo = "COMPLULALT",
        .rotulo = "Complemento",
        .tipo = R::Texto,
        .largura = 28,
        .regras = g::Maiusculas,
        .item = "04" },
    // Typed where the municipality has no neighbourhood list (BlocoBairro).
    { .campo = "BAIRROULALT",
        .rotulo = "Bairro/Distrito",
        .tipo = R::Texto,
        .largura = 45,
        .regras = g::Maiusculas,
        .item = "05",
        .colunas = 18 },
    { .campo = "CEPULALT",
        .rotulo = "CEP",
        .tipo = R::Texto,
        .largura = 8,
        .regras = g::Digitos | g::Avanca,
        .item = "06" },
    { .campo = "DDDULALT",
        .rotulo = "DDD/Telefone/Ramal",
        .tipo = R::Texto,
        .largura = 2,
        .regras = g::Digitos | g::Avanca,
        .item = "08" },
    { .campo = "TELULALT", .tipo = R::Texto, .largura = 9, .regras = g::Digitos, .mesmaLinha = true },
    { .campo = "RAMALULALT", .tipo = R::Texto, .largura = 5, .regras = g::Digitos, .mesmaLinha = true },
};

// The unit's activity, under its CNAE code.
const DefControle kAtividade = {
    .campo = "DSCATIVUL",
    .rotulo = "Descrição da Atividade",
    .tipo = R::Texto,
    .largura = 80,
    .regras = g::Maiusculas | g::Letras,
    .item = "11",
};

// The options are written as text=value pairs. The month list starts with an empty entry, so a
// month is optional, and "Nenhuma opção" for item 14 maps to 0.
const DefControle kSituacao[] = {
    { .campo = "SITCADUL",
        .rotulo = "12 . Situação Cadastral",
        .tipo = R::Lista,
        .largura = 22,
        .opcoes = "01 - Em Operação=1|02 - Em Implantação=2|03 - Paralisada=3|04 - Extinta=4" },
    { .campo = "DATMESUL",
        .rotulo = "13 . Data de Ocorrência",
        .tipo = R::Lista,
        .largura = 3,
        .opcoes = "|01|02|03|04|05|06|07|08|09|10|11|12" },
    { .campo = "DATANOUL",
        .rotulo = "Ano",
        .tipo = R::Texto,
        .largura = 4,
        .regras = g::Digitos | g::Avanca },
    { .campo = "OUTRASSIT",
        .rotulo = "14 . Outras situações",
        .tipo = R::Radio,
        .opcoes = "1.Unidade adquirida ou arrendada de outra empresa.=1|"
                  "2.Unidade não consta da listagem de apoio por outro motivo.=2|"
                  "3.Unidade vendida ou arrendada para outra empresa.=3|4.Nenhuma opção=0" },
};

const DefControle kLigacao[] = {
    { .campo = "RAIZLIGUL",
        .rotulo = "15. CNPJ de Ligação da Unidade",
        .tipo = R::Texto,
        .largura = 8,
        .regras = g::Digitos | g::Avanca },
    { .campo = "SUFLIGUL",
        .rotulo = "Sufixo",
        .tipo = R::Texto,
        .largura = 4,
        .regras = g::Digitos | g::Avanca },
    { .campo = "DVLIGUL", .rotulo = "DV", .tipo = R::Texto, .largura = 2, .regras = g::Digitos | g::Avanca },
};

// Item 16's values run from 1 to 5. A change is not simply accepted: mudou passes it to
// DefineTipoUnidade together with the previously stored type.
const DefControle kTipo[] = {
    { .campo = "DSC_TIPO_UL",
        .rotulo = "16 . Tipo da Unidade Local  e demais capítulos a preencher",
        .tipo = R::Radio,
        .opcoes = "1 - Unidade Local Produtiva Industrial (preencha os Capítulos J e K)=1|"
                  "2 - Unidade Local Produtiva de Comércio (preencha o Capítulo K)=2|"
                  "3 - Unidade Local Produtiva de Serviços não Industriais (preencha o Capítulo K)=3|"
                  "4 - Unidade Local Produtiva de Transporte, Construção, Agropecuária ou Geração de Energia "
                  "Elétrica "
                  "(preencha o Capítulo K)=4|"
                  "5 - Unidade Local não Produtiva (informe no Capítulo H - Parte II)=5" },
};

} // namespace

TmdicULI::TmdicULI(const ContextoTela& ctx, QWidget* pai)
    : TelaQuestionario(ctx, QStringLiteral("ULI"), ctx.dm.qryUL, pai)
{
    TdmForm& dm = ctx.dm;
    Titulo(kParte, kTitulo, CabecalhoUnidade(ctx));

    auto* topo = new QHBoxLayout;
    m_ulNova = new QCheckBox(QStringLiteral("Unidade Local Nova"));
    m_ulNova->setObjectName(QStringLiteral("chkULNova"));
    // The check box is never editable. It only shows the register's answer from UnidadeNova, and
    // it is visible only when checked.
    m_ulNova->setEnabled(false);
    m_importado = new QLabel(QStringLiteral("IMPORTADO"));
    m_importado->setObjectName(QStringLiteral("lblImportado"));
    m_importado->setStyleSheet(QStringLiteral("color: #a00; font-weight: bold;"));
    auto* painelTopo = new QWidget;
    painelTopo->setLayout(topo);
    topo->setContentsMargins(0, 0, 0, 0);
    topo->addWidget(m_ulNova);
    topo->addStretch(1);
    topo->addWidget(m_importado);
    Adiciona(painelTopo);
    Adiciona(m_form.ListaItens(kIdentificacao));

    Secao(QStringLiteral("Endereço da Unidade Local"));
    Adiciona(m_form.ListaItens(kEndereco));
    m_bairro = new BlocoBairro(m_form, camposUL(), ctx.ui);
    // The neighbourhood list and its note are placed beside the typed BAIRROULALT control, in that
    // order.
    m_form.AdicionaAoLado(QStringLiteral("BAIRROULALT"), m_bairro->Lista(), true);
    m_form.AdicionaAoLado(QStringLiteral("BAIRROULALT"), m_bairro->Nota());

    m_cnae = new BlocoCnae(m_form, kAtividade, "DvCnae");
    Adiciona(m_cnae);

    Secao(QStringLiteral("Situação da Unidade Local"));
    Adiciona(m_form.ListaItens(kSituacao));
    Adiciona(m_form.ListaItens(kLigacao));
    Adiciona(m_form.ListaItens(kTipo));
    Finaliza();

    // What the register knows of the unit.
    const QString empresa = ctx.principal.CnpjAtual();
    const QString ul = dm.qryUL.campo(QStringLiteral("ULALT")).texto();
    try {
        m_cnae->mostraCadastro(CnaeCadastroUnidade(empresa, ul));
        m_ulNova->setChecked(UnidadeNova(empresa, ul));
        m_ulNova->setVisible(m_ulNova->isChecked());
    } catch (const VexErro& e) {
        ctx.ui.msgErro(e.texto());
    }
    // The IMPORTADO label shows only when IND_IMPORTADO is exactly "1".
    m_importado->setVisible(dm.qryUL.campo(QStringLiteral("IND_IMPORTADO")).texto() == QLatin1String("1"));
    // The stored type is trimmed so that it compares cleanly with the trimmed new value in mudou.
    m_tipo = dm.qryUL.campo(QStringLiteral("DSC_TIPO_UL")).texto().trimmed();

    // The street-type lists are opened only when not already active, so an open dataset is reused
    // as it is.
    if (!dm.qryLograd.ativo())
        dm.qryLograd.abre();
    if (!dm.qryLogradDF.ativo())
        dm.qryLogradDF.abre();
    // The DF variant reads column DESC_LOGRAD of qryLogradDF, while the other reads DESC_LOG.
    m_form.DefineFonte(QStringLiteral("DESC_LOG"), dm.qryLograd, QStringLiteral("DESC_LOG"));
    m_form.DefineFonte(QStringLiteral("DESC_LOGDF"), dm.qryLogradDF, QStringLiteral("DESC_LOGRAD"));
    m_form.DefineFonte(QStringLiteral("NMUNULALT"), dm.qryMunic, QStringLiteral("DSCMUNIC"));
    m_form.DefineFonte(QStringLiteral("NDISTRUL"), dm.qryDistUL, QStringLiteral("DSCDISTRITO"));
    // Sources are bound first. abreListas then opens the municipality and district lists for the
    // stored state, and only after that does habilitaEndereco decide what is enabled.
    abreListas();
    habilitaEndereco();

    // A clipboard text with a digit never reaches the activity description.
    LimpaClipboard::InstalaSemDigitos(m_form.Controle(QStringLiteral("DSCATIVUL")));
    // Every field change goes through mudou, which handles only the fields it names and ignores
    // the rest.
    connect(&m_form, &FormularioDados::mudou, this, &TmdicULI::mudou);
    // Leaving the district, changed or not, starts its neighbourhood over.
    connect(&m_form, &FormularioDados::saiu, this, [this](const QString& campo) {
        if (campo == QLatin1String("NDISTRUL"))
            mudou(campo);
    });
    connect(m_cnae->botao(), &QPushButton::clicked, this, &TmdicULI::PesquisaCnae);
    // Focus starts on the street name, not on the read-only identification at the top.
    DefinePrimeiroCampo(m_form.Controle(QStringLiteral("NOMLOGULALT")));
}

// With no state stored, the municipality and district lists are closed. Otherwise both are opened
// for the state, with the stored municipality code, which may be empty. The neighbourhood block is
// reloaded either way.
void TmdicULI::abreListas()
{
    TdmForm& dm = m_ctx.dm;
    const QString uf = dm.qryUL.campo(QStringLiteral("SGLUFULALT")).texto().trimmed();
    const QString codMunic = dm.qryUL.campo(QStringLiteral("CODMUNUL")).texto().trimmed();
    if (uf.isEmpty()) {
        dm.qryMunic.fecha();
        dm.qryDistUL.fecha();
    } else {
        dm.AbreMunicipios(uf);
        dm.AbreDistritosUL(uf, codMunic);
    }
    m_bairro->Recarrega();
}

// The municipality needs a state. The district needs a state, a municipality code and
// ExisteDistrito. The street fields, CEP and neighbourhood need both a state and a municipality
// name. For example, state SP with no municipality enables only the municipality list.
void TmdicULI::habilitaEndereco()
{
    TdmForm& dm = m_ctx.dm;
    const QString uf = dm.qryUL.campo(QStringLiteral("SGLUFULALT")).texto().trimmed();
    const QString mun = dm.qryUL.campo(QStringLiteral("NMUNULALT")).texto().trimmed();
    const QString codMunic = dm.qryUL.campo(QStringLiteral("CODMUNUL")).texto().trimmed();
    m_form.Habilita(QStringLiteral("NMUNULALT"), !uf.isEmpty());
    m_form.Habilita(
        QStringLiteral("NDISTRUL"), !uf.isEmpty() && !codMunic.isEmpty() && dm.ExisteDistrito(uf, codMunic));
    const bool endereco = !uf.isEmpty() && !mun.isEmpty();
    for (const char* c :
        { "DESC_LOG", "DESC_LOGDF", "NOMLOGULALT", "NUMLOGULALT", "COMPLULALT", "BAIRROULALT", "CEPULALT" })
        m_form.Habilita(QString::fromLatin1(c), endereco);
    m_bairro->Lista()->setEnabled(endereco);
    const bool df = uf == QLatin1String("DF");
    // For each of the two street-type controls, the control, its label and its item label are
    // shown or hidden together. Each is looked up and checked for null first, since the form may
    // not have built all three.
    for (auto [nome, visivel] : { std::pair { "DESC_LOG", !df }, std::pair { "DESC_LOGDF", df } }) {
        const QString n = QString::fromLatin1(nome);
        if (QWidget* w = m_form.Controle(n))
            w->setVisible(visivel);
        if (QLabel* r = m_form.Rotulo(n))
            r->setVisible(visivel);
        if (QLabel* r = m_form.RotuloItem(n))
            r->setVisible(visivel);
    }
}

void TmdicULI::mudou(const QString& campo)
{
    TdmForm& dm = m_ctx.dm;
    Dataset& ul = dm.qryUL;
    try {
        // A state change reopens the lists for the new state, reloads the form from the dataset,
        // and recomputes enablement. The district line right after overrides habilitaEndereco's
        // district decision.
        if (campo == QLatin1String("SGLUFULALT")) {
            const QString uf = ul.campo(campo).texto();
            MudaUF(ul, camposUL(), uf);
            abreListas();
            m_form.Atualiza();
            habilitaEndereco();
            // A state change opens the district list only where districts are asked for.
            m_form.Habilita(QStringLiteral("NDISTRUL"), UFComDistritos(uf));
        } else if (campo == QLatin1String("NMUNULALT")) {
            // Same path as the state, but starting from the municipality; the district enablement
            // computed by habilitaEndereco stands.
            MudaMunicipio(ul, camposUL(), ul.campo(campo).texto());
            abreListas();
            m_form.Atualiza();
            habilitaEndereco();
        } else if (campo == QLatin1String("NDISTRUL")) {
            // The dataset is put into edit mode before MudaDistrito writes the unit's address
            // columns. Only the neighbourhood block is reloaded afterwards; the municipality and
            // district lists stay as they are.
            if (!ul.emEdicao())
                ul.edita();
            MudaDistrito(ul, camposUL(), ul.campo(campo).texto());
            m_form.Atualiza();
            m_bairro->Recarrega();
        } else if (campo == QLatin1String("DESC_LOG")) {
            // Choosing a street type moves focus to the street name.
            if (QWidget* w = m_form.Controle(QStringLiteral("NOMLOGULALT")))
                w->setFocus();
        } else if (campo == QLatin1String("DSC_TIPO_UL")) {
            const QString tipo = ul.campo(campo).texto().trimmed();
            // m_tipo advances only when DefineTipoUnidade accepts the change. The control is
            // refreshed from the dataset in either case.
            if (DefineTipoUnidade(dm, m_ctx.ui, tipo, m_tipo))
                m_tipo = tipo;
            m_form.AtualizaCampo(QStringLiteral("DSC_TIPO_UL"));
        }
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
}

void TmdicULI::PesquisaCnae()
{
    TdmForm& dm = m_ctx.dm;
    QString cnae, descricao;
    // When the look-up returns false, nothing is written and the form is not refreshed.
    if (!BlocoCnae::pesquisa(dm, m_ctx.ui, cnae, descricao, this))
        return;
    try {
        Dataset& ul = dm.qryUL;
        // qryUL must be in edit mode before preenche writes the CNAE and description into it.
        if (!ul.emEdicao())
            ul.edita();
        m_cnae->preenche(ul, cnae, descricao);
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
    // The form is reloaded even when preenche threw, so the controls show what the dataset
    // actually holds.
    m_form.Atualiza();
}

// qryUL goes to GravaEContinua first. The register step runs only for a unit the constructor
// marked as new.
void TmdicULI::AoFechar()
{
    GravaEContinua(m_ctx.dm.qryUL, m_ctx.ui);
    if (m_ulNova->isChecked())
        GravaCadastroUnidadeNova(m_ctx.dm, m_ctx.ui);
}

// A unit that cannot be prepared gets the empty-unit screen titled for chapter I.
QWidget* CriaTmdicULI(const ContextoTela& ctx)
{
    if (!PreparaUnidade(ctx))
        return TelaUnidadeVazia(kTitulo);
    return new TmdicULI(ctx);
}

} // namespace vex
