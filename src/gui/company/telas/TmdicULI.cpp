#include "gui/company/telas/TmdicULI.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/TabelaUF.h"
#include "core/company/TdmForm.h"
#include "core/company/UnidadesLocais.h"
#include "core/company/telas/EnderecoCadastro.h"
#include "gui/common/formulario/LimpaClipboard.h"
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

const CamposEndereco& camposUL()
{
    static const CamposEndereco c { "SGLUFULALT", "CODUFUL", "NMUNULALT", "CODMUNUL", "NDISTRUL",
        "CODDISTRUL", "BAIRROULALT", "CODBAIRROUL", "NOMLOGULALT", "NUMLOGULALT", "COMPLULALT", "DESC_LOG",
        "CEPULALT" };
    return c;
}

const DefControle kIdentificacao[] = {
    { "ULALT", "Sufixo - Dv", R::Texto, 4, g::SomenteLeitura, "01" },
    { "DVULALT", "Dv", R::Texto, 2, g::SomenteLeitura },
};

const DefControle kEndereco[] = {
    { "SGLUFULALT", "UF", R::Lista, 4, g::Nenhuma, "10", nullptr,
        "|AC|AL|AM|AP|BA|CE|DF|ES|GO|MA|MG|MS|MT|PA|PB|PE|PI|PR|RJ|RN|RO|RR|RS|SC|SE|SP|TO" },
    { "NMUNULALT", "Município", R::ListaDados, 40 },
    { "NDISTRUL", "Distrito", R::ListaDados, 40 },
    { "DESC_LOG", "Tipo do Logradouro", R::ListaDados, 20, g::Nenhuma, "02" },
    { "DESC_LOG", "Tipo do Logradouro", R::ListaDados, 30, g::Nenhuma, "02", "DESC_LOGDF" },
    { "NOMLOGULALT", "Logradouro", R::Texto, 52, g::Maiusculas },
    { "NUMLOGULALT", "Número", R::Texto, 6, g::NumeroRua, "03" },
    { "COMPLULALT", "Complemento", R::Texto, 28, g::Maiusculas, "04" },
    { "BAIRROULALT", "Bairro/Distrito", R::ListaDados, 40, g::Nenhuma, "05" },
    { "CEPULALT", "CEP", R::Texto, 8, g::Digitos | g::Avanca, "06" },
    { "DDDULALT", "DDD", R::Texto, 2, g::Digitos | g::Avanca, "08" },
    { "TELULALT", "Telefone", R::Texto, 9, g::Digitos },
    { "RAMALULALT", "Ramal", R::Texto, 5, g::Digitos },
};

const DefControle kCnae[] = {
    { "CNAE", "Código CNAE - Informante", R::Texto, 4, g::Digitos | g::Avanca },
    { "DVCNAE", "DV", R::Texto, 1, g::Avanca, "", "DvCnae" },
    { "DSCATIVUL", "Descrição da Atividade", R::Texto, 80, g::Maiusculas | g::Letras, "11" },
};

const DefControle kSituacao[] = {
    { "SITCADUL", "12 . Situação Cadastral", R::Lista, 22, g::Nenhuma, "", nullptr,
        "|01 - Em Operação=1|02 - Em Implantação=2|03 - Paralisada=3|04 - Extinta=4" },
    { "DATMESUL", "13 . Data de Ocorrência - Mês", R::Lista, 3, g::Nenhuma, "", nullptr,
        "|01|02|03|04|05|06|07|08|09|10|11|12" },
    { "DATANOUL", "Ano", R::Texto, 4, g::Digitos | g::Avanca },
    { "OUTRASSIT", "14 . Outras situações", R::Radio, 0, g::Nenhuma, "", nullptr,
        "1.Unidade adquirida ou arrendada de outra empresa.=1|"
        "2.Unidade não consta da listagem de apoio por outro motivo.=2|"
        "3.Unidade vendida ou arrendada para outra empresa.=3|4.Nenhuma opção=0" },
};

const DefControle kLigacao[] = {
    { "RAIZLIGUL", "15. CNPJ de Ligação da Unidade - Raiz", R::Texto, 8, g::Digitos | g::Avanca },
    { "SUFLIGUL", "Sufixo", R::Texto, 4, g::Digitos | g::Avanca },
    { "DVLIGUL", "DV", R::Texto, 2, g::Digitos | g::Avanca },
};

const DefControle kTipo[] = {
    { "DSC_TIPO_UL", "16 . Tipo da Unidade Local  e demais capítulos a preencher", R::Radio, 0, g::Nenhuma,
        "", nullptr,
        "1 - Unidade Local Produtiva Industrial (preencha os Capítulos J e K)=1|"
        "2 - Unidade Local Produtiva de Comércio (preencha o Capítulo K)=2|"
        "3 - Unidade Local Produtiva de Serviços não Industriais (preencha o Capítulo K)=3|"
        "4 - Unidade Local Produtiva de Transporte, Construção, Agropecuária ou Geração de Energia Elétrica "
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

    m_cnae = new BlocoCnae(m_form, kCnae);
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
        m_cnae->MostraCadastro(CnaeCadastroUnidade(empresa, ul));
        m_ulNova->setChecked(UnidadeNova(empresa, ul));
        m_ulNova->setVisible(m_ulNova->isChecked());
    } catch (const VexErro& e) {
        ctx.ui.msgErro(e.texto());
    }
    m_importado->setVisible(dm.qryUL.campo(QStringLiteral("IND_IMPORTADO")).texto() == QLatin1String("1"));
    m_tipo = dm.qryUL.campo(QStringLiteral("DSC_TIPO_UL")).texto().trimmed();

    if (!dm.qryLograd.ativo())
        dm.qryLograd.abre();
    if (!dm.qryLogradDF.ativo())
        dm.qryLogradDF.abre();
    m_form.DefineFonte(QStringLiteral("DESC_LOG"), dm.qryLograd, QStringLiteral("DESC_LOG"));
    m_form.DefineFonte(QStringLiteral("DESC_LOGDF"), dm.qryLogradDF, QStringLiteral("DESC_LOGRAD"));
    m_form.DefineFonte(QStringLiteral("NMUNULALT"), dm.qryMunic, QStringLiteral("DSCMUNIC"));
    m_form.DefineFonte(QStringLiteral("NDISTRUL"), dm.qryDistUL, QStringLiteral("DSCDISTRITO"));
    m_form.DefineFonte(QStringLiteral("BAIRROULALT"), dm.qryBairroNor, QStringLiteral("BAIRRO"));
    abreListas();
    habilitaEndereco();

    // A clipboard text with a digit never reaches the activity description.
    LimpaClipboard::InstalaSemDigitos(m_form.Controle(QStringLiteral("DSCATIVUL")));
    connect(&m_form, &FormularioDados::mudou, this, &TmdicULI::mudou);
    connect(m_cnae->Botao(), &QPushButton::clicked, this, &TmdicULI::PesquisaCnae);
    DefinePrimeiroCampo(m_form.Controle(QStringLiteral("NOMLOGULALT")));
}

void TmdicULI::abreListas()
{
    TdmForm& dm = m_ctx.dm;
    const QString uf = dm.qryUL.campo(QStringLiteral("SGLUFULALT")).texto().trimmed();
    const QString codMunic = dm.qryUL.campo(QStringLiteral("CODMUNUL")).texto().trimmed();
    if (uf.isEmpty()) {
        dm.qryMunic.fecha();
        dm.qryDistUL.fecha();
        dm.qryBairroNor.fecha();
        return;
    }
    dm.AbreMunicipios(uf);
    dm.AbreDistritosUL(uf, codMunic);
    try {
        dm.qryBairroNor.fecha();
        dm.qryBairroNor.defineParametro(QStringLiteral("pcoduf"), CodigoUF(uf));
        dm.qryBairroNor.defineParametro(QStringLiteral("pcodmunic"), codMunic);
        dm.qryBairroNor.abre();
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
}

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
    const bool df = uf == QLatin1String("DF");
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
        if (campo == QLatin1String("SGLUFULALT")) {
            const QString uf = ul.campo(campo).texto();
            MudaUF(ul, camposUL(), uf);
            abreListas();
            m_form.Atualiza();
            habilitaEndereco();
            // A state change opens the district list only where districts are asked for.
            m_form.Habilita(QStringLiteral("NDISTRUL"), UFComDistritos(uf));
        } else if (campo == QLatin1String("NMUNULALT")) {
            MudaMunicipio(ul, camposUL(), ul.campo(campo).texto());
            abreListas();
            m_form.Atualiza();
            habilitaEndereco();
        } else if (campo == QLatin1String("NDISTRUL")) {
            MudaDistrito(ul, camposUL(), ul.campo(campo).texto());
            m_form.Atualiza();
        } else if (campo == QLatin1String("BAIRROULALT")) {
            MudaBairro(ul, camposUL(), ul.campo(campo).texto());
            m_form.Atualiza();
        } else if (campo == QLatin1String("DESC_LOG")) {
            if (QWidget* w = m_form.Controle(QStringLiteral("NOMLOGULALT")))
                w->setFocus();
        } else if (campo == QLatin1String("DSC_TIPO_UL")) {
            const QString tipo = ul.campo(campo).texto().trimmed();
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
    if (!BlocoCnae::Pesquisa(dm, m_ctx.ui, cnae, descricao, this))
        return;
    try {
        Dataset& ul = dm.qryUL;
        if (!ul.emEdicao())
            ul.edita();
        m_cnae->Preenche(ul, cnae, descricao);
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
    m_form.Atualiza();
}

void TmdicULI::AoFechar()
{
    GravaEContinua(m_ctx.dm.qryUL, m_ctx.ui);
    if (m_ulNova->isChecked())
        GravaCadastroUnidadeNova(m_ctx.dm, m_ctx.ui);
}

QWidget* CriaTmdicULI(const ContextoTela& ctx)
{
    if (!PreparaUnidade(ctx))
        return TelaUnidadeVazia(kTitulo);
    return new TmdicULI(ctx);
}

} // namespace vex
