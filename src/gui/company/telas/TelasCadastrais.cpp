#include "gui/company/telas/TelasCadastrais.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/common/valida/Bairros.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/TabelaUF.h"
#include "core/company/TdmForm.h"
#include "gui/common/AuxiliaresEdicao.h"
#include "gui/common/AvisoUsuario.h"
#include "gui/common/TSelectComboBox.h"
#include "gui/company/TmcFormVex.h"
#include "gui/company/telas/TravaSede.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace vex
{

namespace
{

const QString ParteCadastral = QStringLiteral("I - Informações Cadastrais");

// A row of captioned controls, left-aligned.
QWidget* linha(std::initializer_list<std::pair<QString, QWidget*>> campos)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    bool primeiro = true;
    for (const auto& [rotulo, controle] : campos) {
        if (!rotulo.isEmpty()) {
            auto* l = new QLabel(rotulo);
            l->setBuddy(controle);
            if (!primeiro)
                h->addSpacing(10);
            h->addWidget(l);
        }
        h->addWidget(controle);
        primeiro = false;
    }
    h->addStretch(1);
    return w;
}

QGroupBox* grupo(const QString& titulo, std::initializer_list<QWidget*> linhas)
{
    auto* g = new QGroupBox(titulo);
    auto* v = new QVBoxLayout(g);
    v->setSpacing(6);
    for (QWidget* l : linhas)
        v->addWidget(l);
    return g;
}

// "|RO|AC|...": the blank entry and the 27 abbreviations.
const char* opcoesUF()
{
    static const QByteArray opcoes = (QStringLiteral("|") + SiglasUF().join(QLatin1Char('|'))).toLatin1();
    return opcoes.constData();
}

// A definition whose field name lives in nome (kept alive by the caller).
DefControle def(const QByteArray& nome, TipoControle tipo, int largura, unsigned regras,
    const char* opcoes = "", const char* rotulo = "", const char* nomeControle = nullptr)
{
    DefControle d { nome.constData(), rotulo, tipo, largura, regras };
    d.opcoes = opcoes;
    d.nome = nomeControle;
    return d;
}

void focaDepois(QWidget* w, bool seleciona)
{
    QTimer::singleShot(0, w, [w, seleciona] {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w); e && seleciona)
            e->selectAll();
    });
}

// A CNPJ as its three fields read: root "/" suffix "-" check digits, in a
// row of its own; the row's layout is returned for anything beside them.
QHBoxLayout* faixaCnpj(QWidget* faixa, QWidget* raiz, QWidget* sufixo, QWidget* dv)
{
    auto* h = new QHBoxLayout(faixa);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    h->addWidget(raiz);
    h->addWidget(new QLabel(QStringLiteral("/")));
    h->addWidget(sufixo);
    h->addWidget(new QLabel(QStringLiteral("-")));
    h->addWidget(dv);
    return h;
}

} // namespace

// ---------------------------------------------------------------- address block

TelaEndereco::TelaEndereco(const ContextoTela& ctx, const QString& id, const CamposEndereco& campos,
    Dataset& distritos, const QStringList& telefones)
    : TelaQuestionario(ctx, id, ctx.dm.qryCad)
    , m_c(campos)
    , m_distritos(distritos)
    , m_telefones(telefones)
{
}

QString TelaEndereco::nomeTipoDF() const
{
    return QString(m_c.tipoLogradouro).replace(QStringLiteral("DESC_LOG_"), QStringLiteral("DESC_LOGDF_"));
}

QString TelaEndereco::valor(const QString& campo) const
{
    const DatasetBase& ds = m_form.Dataset();
    return ds.ativo() ? ds.campo(campo).texto() : QString();
}

void TelaEndereco::executa(const std::function<void()>& passo)
{
    try {
        if (!m_form.Dataset().ativo())
            return;
        if (!m_form.Dataset().emEdicao())
            m_form.Dataset().edita();
        passo();
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
    }
}

QWidget* TelaEndereco::MontaEndereco()
{
    const QByteArray uf = m_c.uf.toLatin1(), mun = m_c.municipio.toLatin1(), dist = m_c.distrito.toLatin1(),
                     tipo = m_c.tipoLogradouro.toLatin1(), tipoDF = nomeTipoDF().toLatin1(),
                     lograd = m_c.logradouro.toLatin1(), num = m_c.numero.toLatin1(),
                     complem = m_c.complemento.toLatin1(), bairro = m_c.bairro.toLatin1(),
                     cep = m_c.cep.toLatin1(), ddd = m_telefones.value(0).toLatin1(),
                     tel = m_telefones.value(1).toLatin1(), ramal = m_telefones.value(2).toLatin1();
    FormularioDados& f = m_form;
    TdmForm& dm = m_ctx.dm;

    QWidget* cUF = f.Cria(def(uf, TipoControle::Lista, 4, regra::Letras, opcoesUF()));
    QWidget* cMun = f.Cria(def(mun, TipoControle::ListaDados, 30, regra::Nenhuma));
    QWidget* cDist = f.Cria(def(dist, TipoControle::ListaDados, 24, regra::Nenhuma));
    QWidget* cTipo = f.Cria(def(tipo, TipoControle::ListaDados, 18, regra::Nenhuma));
    DefControle dDF = def(tipo, TipoControle::ListaDados, 18, regra::Nenhuma, "", "", tipoDF.constData());
    QWidget* cTipoDF = f.Cria(dDF);
    f.DefineFonte(m_c.municipio, dm.qryMunic, QStringLiteral("DSCMUNIC"));
    f.DefineFonte(m_c.distrito, m_distritos, QStringLiteral("DSCDISTRITO"));
    f.DefineFonte(m_c.tipoLogradouro, dm.qryLograd, QStringLiteral("DESC_LOG"));
    f.DefineFonte(QString::fromLatin1(tipoDF), dm.qryLogradDF, QStringLiteral("DESC_LOGRAD"));

    QWidget* cLograd = f.Cria(def(lograd, TipoControle::Texto, 52, regra::Maiusculas));
    cLograd->setFixedWidth(cLograd->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    QWidget* cNum = f.Cria(def(num, TipoControle::Texto, 6, regra::NumeroRua));
    QWidget* cCompl = f.Cria(def(complem, TipoControle::Texto, 28, regra::Maiusculas));
    QWidget* cBairro = f.Cria(def(bairro, TipoControle::Texto, 45, regra::Maiusculas));
    cBairro->setFixedWidth(cBairro->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 18);
    QWidget* cCep = f.Cria(def(cep, TipoControle::Texto, 8, regra::Digitos | regra::Avanca));
    QWidget* cDdd = f.Cria(def(ddd, TipoControle::Texto, 2, regra::Digitos | regra::Avanca));
    QWidget* cTel = f.Cria(def(tel, TipoControle::Texto, 9, regra::Digitos));
    QWidget* cRamal = f.Cria(def(ramal, TipoControle::Texto, 5, regra::Digitos));

    m_bairros = new TSelectComboBox;
    m_bairros->setObjectName(QStringLiteral("cbxBairros"));
    m_bairros->setMinimumWidth(m_bairros->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 16);
    m_nomeBairro = new QLabel(QStringLiteral("(Nome do Bairro)"));
    m_nomeBairro->setObjectName(QStringLiteral("lblNomeBairro"));
    auto* tipos = new QWidget;
    auto* ht = new QHBoxLayout(tipos);
    ht->setContentsMargins(0, 0, 0, 0);
    ht->addWidget(cTipo);
    ht->addWidget(cTipoDF);

    m_blocoUF = linha({ { QStringLiteral("UF:"), cUF }, { QStringLiteral("Município:"), cMun },
        { QStringLiteral("Distrito:"), cDist } });
    m_grupo = new QWidget;
    auto* v = new QVBoxLayout(m_grupo);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(linha(
        { { QStringLiteral("Tipo de Logradouro:"), tipos }, { QStringLiteral("Logradouro:"), cLograd } }));
    v->addWidget(linha({ { QStringLiteral("Número:"), cNum }, { QStringLiteral("Complemento:"), cCompl } }));
    v->addWidget(linha(
        { { QStringLiteral("Bairro:"), m_bairros }, { QString(), cBairro }, { QString(), m_nomeBairro } }));
    v->addWidget(linha({ { QStringLiteral("CEP:"), cCep }, { QStringLiteral("DDD:"), cDdd },
        { QStringLiteral("Telefone:"), cTel }, { QStringLiteral("Ramal:"), cRamal } }));

    auto* bloco = grupo(QStringLiteral("Endereço"), { m_blocoUF, m_grupo });

    connect(&m_form, &FormularioDados::mudou, this, [this](const QString& campo) {
        if (campo == m_c.uf)
            mudouUF();
        else if (campo == m_c.municipio)
            mudouMunicipio();
        else if (campo == m_c.distrito)
            mudouDistrito();
        else if (campo == m_c.bairro)
            executa([this] { MudaBairro(m_form.Dataset(), m_c, valor(m_c.bairro)); });
    });
    connect(m_bairros, &QComboBox::activated, this, &TelaEndereco::escolheuBairro);
    connect(m_bairros, &TSelectComboBox::buscou, this, &TelaEndereco::escolheuBairro);
    return bloco;
}

void TelaEndereco::IniciaEndereco()
{
    const QString uf = valor(m_c.uf);
    TdmForm& dm = m_ctx.dm;
    dm.AbreMunicipios(uf);
    abreDistritos();
    if (!dm.qryLograd.ativo() || !dm.qryLogradDF.ativo()) {
        try {
            dm.qryLograd.abre();
            dm.qryLogradDF.abre();
        } catch (const VexErro& e) {
            m_ctx.ui.msgErro(e.texto());
        }
    }
    m_form.Atualiza();
    ajustaHabilitados();
    recarregaBairros();
}

void TelaEndereco::abreDistritos()
{
    TdmForm& dm = m_ctx.dm;
    const QString uf = valor(m_c.uf);
    const QString codMunic = valor(m_c.codMunic);
    if (&m_distritos == &dm.qrydistUC)
        dm.AbreDistritosUC(uf, codMunic);
    else
        dm.AbreDistritosEmp(uf, codMunic);
}

void TelaEndereco::ajustaHabilitados()
{
    const QString uf = valor(m_c.uf);
    const QString codMunic = valor(m_c.codMunic);
    m_blocoUF->setEnabled(m_habilitado);
    bool distritos = UFComDistritos(uf);
    if (!codMunic.isEmpty())
        distritos = m_ctx.dm.ExisteDistrito(uf, codMunic);
    if (QWidget* w = m_form.Controle(m_c.distrito))
        w->setEnabled(distritos);
    const bool df = uf == QLatin1String("DF");
    if (QWidget* w = m_form.Controle(m_c.tipoLogradouro))
        w->setVisible(!df);
    if (QWidget* w = m_form.Controle(nomeTipoDF()))
        w->setVisible(df);
    // The municipality list and the street fields stay enabled without a
    // state or municipality: the error list must be able to lead the
    // respondent to each of them (the lists are simply empty then).
    m_grupo->setEnabled(m_habilitado);
}

void TelaEndereco::mudouUF()
{
    const QString sigla = valor(m_c.uf);
    executa([&] { MudaUF(m_form.Dataset(), m_c, sigla); });
    m_ctx.dm.AbreMunicipios(sigla);
    m_distritos.fecha();
    ajustaHabilitados();
    recarregaBairros();
}

void TelaEndereco::mudouMunicipio()
{
    const QString nome = valor(m_c.municipio);
    executa([&] { MudaMunicipio(m_form.Dataset(), m_c, nome); });
    abreDistritos();
    ajustaHabilitados();
    recarregaBairros();
}

void TelaEndereco::mudouDistrito()
{
    const QString nome = valor(m_c.distrito);
    executa([&] { MudaDistrito(m_form.Dataset(), m_c, nome); });
    recarregaBairros();
}

void TelaEndereco::escolheuBairro(int indice)
{
    const QString bairro = indice > 0 ? m_bairros->itemText(indice) : QString();
    executa([&] { MudaBairro(m_form.Dataset(), m_c, bairro); });
    mostraBairroLivre();
}

void TelaEndereco::recarregaBairros()
{
    try {
        m_bairros->AplicaLista(
            CarregaBairros(valor(m_c.codUf), valor(m_c.codDistrito), valor(m_c.bairro), valor(m_c.codMunic)));
    } catch (const VexErro& e) {
        m_bairros->clear();
        m_ctx.ui.msgErro(e.texto());
    }
    mostraBairroLivre();
}

void TelaEndereco::mostraBairroLivre()
{
    const bool comLista = m_bairros->count() > 0;
    m_bairros->setVisible(comLista);
    QWidget* livre = m_form.Controle(m_c.bairro);
    const bool mostraLivre = !comLista || m_bairros->currentIndex() <= 0;
    livre->setVisible(mostraLivre);
    // The error list names the free-text field: lead it to the list while that stands in for it.
    livre->setFocusProxy(mostraLivre ? nullptr : m_bairros);
    m_nomeBairro->setVisible(comLista && mostraLivre);
}

void TelaEndereco::HabilitaEndereco(bool habilitado)
{
    m_habilitado = habilitado;
    ajustaHabilitados();
}

// ---------------------------------------------------------------- head office

TmdicCad03A::TmdicCad03A(const ContextoTela& ctx)
    : TelaEndereco(ctx, QStringLiteral("03A"), CamposEndereco::Sede(), ctx.dm.qryDistEmp,
        { QStringLiteral("DDDEMPALT"), QStringLiteral("TELEMPALT"), QStringLiteral("RAMALEMPALT") })
    , m_trava(TravaSedeDe(ctx.principal))
{
    static constexpr DefControle ident[] = {
        { "EMPRESA", "", TipoControle::Texto, 8, regra::SomenteLeitura },
        { "SEDE", "", TipoControle::Texto, 4, regra::Digitos | regra::Avanca },
        { "DVCNPJ", "", TipoControle::Texto, 2, regra::SomenteLeitura },
        { "RAZAO", "", TipoControle::Texto, 55, regra::Maiusculas },
        { "EMPNOVA", "Empresa Nova", TipoControle::Caixa, 0, regra::Nenhuma, "", nullptr, "1|0" },
        { "SITE", "", TipoControle::Texto, 70, regra::Minusculas },
    };
    static constexpr DefControle informante[] = {
        { "NRESP", "", TipoControle::Texto, 55, regra::Maiusculas },
        { "CARGORESP", "", TipoControle::Texto, 55, regra::Maiusculas },
        { "DDDRESP", "", TipoControle::Texto, 2, regra::Digitos | regra::Avanca },
        { "TELRESP", "", TipoControle::Texto, 9, regra::Digitos },
        { "RAMALRESP", "", TipoControle::Texto, 5, regra::Digitos },
        { "EMAILRESP", "", TipoControle::Texto, 50, regra::Minusculas },
    };
    static constexpr DefControle meios[] = {
        { "UTILINTERNET", "Internet (download)", TipoControle::Caixa },
        { "UTILEMAIL", "Correio Eletrônico (E-Mail)", TipoControle::Caixa },
        { "UTILDISK", "Disquete", TipoControle::Caixa, 0, regra::Oculto },
        { "UTILCD", "Cd-Rom", TipoControle::Caixa, 0, regra::Oculto },
        { "RETIFICA", "Marque aqui se estiver retificando alguma informação no questionário",
            TipoControle::Caixa, 0, regra::Nenhuma, "", nullptr, "1|0" },
    };
    FormularioDados& f = m_form;
    QList<QWidget*> c;
    for (const DefControle& d : ident)
        c << f.Cria(d);
    const int m = c[0]->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    c[3]->setFixedWidth(m * 26);
    c[5]->setFixedWidth(m * 26);
    c[4]->setAttribute(Qt::WA_TransparentForMouseEvents);
    c[4]->setFocusPolicy(Qt::NoFocus);
    auto* importado = new QLabel(QStringLiteral("IMPORTADO"));
    importado->setObjectName(QStringLiteral("lblImportado"));
    importado->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));

    Titulo(ParteCadastral, QStringLiteral("Da Sede da Empresa"));
    auto* cnpj = new QWidget;
    faixaCnpj(cnpj, c[0], c[1], c[2]);

    auto* aviso
        = new QLabel(QStringLiteral("**ATENÇÃO**\nEnquanto o sufixo da sede\nestiver inválido,  o sistema\n"
                                    "estará bloqueado !!!"));
    aviso->setObjectName(QStringLiteral("memAvisoSede"));
    aviso->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    aviso->setContentsMargins(6, 6, 6, 24);
    aviso->setStyleSheet(QStringLiteral("background: #ffffc8; color: #a00000; font-weight: bold;"));
    aviso->resize(aviso->sizeHint());
    FormaBalao(aviso);
    aviso->setFixedSize(aviso->size());
    aviso->hide();
    m_aviso = aviso;

    auto* topo = new QWidget;
    auto* ht = new QHBoxLayout(topo);
    ht->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QWidget;
    auto* ve = new QVBoxLayout(esquerda);
    ve->setContentsMargins(0, 0, 0, 0);
    ve->addWidget(
        linha({ { QStringLiteral("CNPJ:"), cnpj }, { QString(), c[4] }, { QString(), importado } }));
    ve->addWidget(linha({ { QStringLiteral("Razão Social:"), c[3] } }));
    ve->addWidget(linha({ { QStringLiteral("Endereço Virtual (site):"), c[5] } }));
    ht->addWidget(esquerda, 1);
    ht->addWidget(aviso, 0, Qt::AlignTop);
    Adiciona(grupo(QStringLiteral("Identificação"), { topo }));
    Adiciona(MontaEndereco());

    QList<QWidget*> r;
    for (const DefControle& d : informante)
        r << f.Cria(d);
    r[0]->setFixedWidth(m * 24);
    r[1]->setFixedWidth(m * 18);
    r[5]->setFixedWidth(m * 22);
    Adiciona(grupo(QStringLiteral("Informante"),
        { linha({ { QStringLiteral("Nome:"), r[0] }, { QStringLiteral("Cargo:"), r[1] } }),
            linha({ { QStringLiteral("DDD:"), r[2] }, { QStringLiteral("Telefone:"), r[3] },
                { QStringLiteral("Ramal:"), r[4] }, { QStringLiteral("E-mail:"), r[5] } }) }));

    QList<QWidget*> u;
    for (const DefControle& d : meios)
        u << f.Cria(d);
    u[2]->setParent(this);
    u[3]->setParent(this);
    u[2]->hide();
    u[3]->hide();
    Adiciona(grupo(QStringLiteral("Meios utilizados para receber o questionário"),
        { linha({ { QString(), u[0] }, { QString(), u[1] } }) }));
    Adiciona(u[4]);

    // What the stored row says about the row itself.
    const DatasetBase& ds = m_form.Dataset();
    auto lido = [&ds](const char* campo) {
        return ds.ativo() ? ds.campo(QString::fromLatin1(campo)).texto() : QString();
    };
    c[4]->setVisible(lido("EMPNOVA") == QLatin1String("1"));
    importado->setVisible(lido("IND_IMPORTADO") == QLatin1String("1"));
    u[4]->setEnabled(lido("GRAVAQST") == QLatin1String("1"));

    connect(&m_form, &FormularioDados::mudou, this, [this](const QString& campo) {
        if (campo == QLatin1String("SEDE"))
            mudouSede();
    });
    connect(&m_form, &FormularioDados::saiu, this, [this](const QString& campo) {
        if (campo == QLatin1String("SEDE"))
            saiuSede();
        else if (campo == QLatin1String("SITE"))
            saiuSite();
        else if (campo == QLatin1String("RAZAO"))
            m_ctx.navegador.DefineRazaoSocial(m_form.Dataset().campo(QStringLiteral("RAZAO")).texto());
    });
    IniciaEndereco();
    DefinePrimeiroCampo(c[1]);
    Finaliza();
}

void TmdicCad03A::mudouSede()
{
    DatasetBase& ds = m_form.Dataset();
    ds.campo(QStringLiteral("DVCNPJ")).limpa();
    m_trava(true);
    m_aviso->show();
    const QString sede = ds.campo(QStringLiteral("SEDE")).texto();
    if (sede.size() < 4)
        return;
    if (sede == QLatin1String("0000")) {
        m_ctx.ui.msgErro(QStringLiteral("Sufixo da Sede Inválido."));
        ds.campo(QStringLiteral("SEDE")).defineTexto(QStringLiteral("000"));
        if (QWidget* w = m_form.Controle(QStringLiteral("SEDE")))
            w->setFocus();
        return;
    }
    const QString dv = DigitosCnpj(ds.campo(QStringLiteral("EMPRESA")).texto(), sede);
    if (dv.isEmpty())
        return;
    ds.campo(QStringLiteral("DVCNPJ")).defineTexto(dv);
    m_trava(false);
    m_aviso->hide();
}

void TmdicCad03A::saiuSede()
{
    const DatasetBase& ds = m_form.Dataset();
    if (!ds.ativo() || ds.campo(QStringLiteral("SEDE")).texto().size() >= 4)
        return;
    m_ctx.ui.msgErro(QStringLiteral("É obrigatório o preenchimento dos quatro dígitos."));
    focaDepois(m_form.Controle(QStringLiteral("SEDE")), false);
}

void TmdicCad03A::saiuSite()
{
    DatasetBase& ds = m_form.Dataset();
    if (m_perguntando || !ds.ativo() || !ds.campo(QStringLiteral("SITE")).texto().trimmed().isEmpty())
        return;
    m_perguntando = true;
    auto* site = m_form.Controle<QLineEdit>(QStringLiteral("SITE"));
    const bool possui = AvisoUsuario(m_ctx.ui,
        QStringLiteral("O Endereço Virtual não foi informado. A empresa possui Endereço "
                       "Virtual?"),
        QStringLiteral("SN"), site);
    if (!possui)
        executa([&] { ds.campo(QStringLiteral("SITE")).defineTexto(QStringLiteral("N/T")); });
    m_perguntando = false;
}

void TmdicCad03A::AoFechar()
{
    DatasetBase& ds = m_form.Dataset();
    if (!ds.ativo() || !UCEhSede(ds))
        return;
    executa([&] { CopiaSedeParaUC(ds); });
}

// ---------------------------------------------------------------- collection unit

TmdicCad03B::TmdicCad03B(const ContextoTela& ctx)
    : TelaEndereco(ctx, QStringLiteral("03B"), CamposEndereco::UnidadeColeta(), ctx.dm.qrydistUC,
        { QStringLiteral("DDDUCALT"), QStringLiteral("TELUCALT"), QStringLiteral("RAMALUCALT") })
{
    static constexpr DefControle ident[] = {
        { "EMPRESA", "", TipoControle::Texto, 8, regra::SomenteLeitura, "", "EMPRESAUC" },
        { "UCALT", "", TipoControle::Texto, 4, regra::Digitos | regra::Avanca },
        { "DVUCALT", "", TipoControle::Texto, 2, regra::SomenteLeitura },
    };
    QList<QWidget*> c;
    for (const DefControle& d : ident)
        c << m_form.Cria(d);
    Titulo(ParteCadastral, QStringLiteral("Da Unidade de Coleta"));
    auto* cnpj = new QWidget;
    faixaCnpj(cnpj, c[0], c[1], c[2]);
    m_copia = new QCheckBox(
        QStringLiteral("Marque aqui se o endereço da unidade de coleta for o mesmo da sede da empresa."));
    m_copia->setObjectName(QStringLiteral("chkcopend"));
    Adiciona(
        grupo(QStringLiteral("Identificação"), { linha({ { QStringLiteral("CNPJ:"), cnpj } }), m_copia }));
    Adiciona(MontaEndereco());

    connect(m_copia, &QCheckBox::toggled, this, &TmdicCad03B::copiaSede);
    connect(&m_form, &FormularioDados::mudou, this, [this](const QString& campo) {
        if (campo == QLatin1String("UCALT"))
            mudouSufixo();
    });
    connect(&m_form, &FormularioDados::saiu, this, [this](const QString& campo) {
        if (campo == QLatin1String("UCALT"))
            saiuSufixo();
    });
    IniciaEndereco();
    DefinePrimeiroCampo(c[1]);
    Finaliza();
}

void TmdicCad03B::mudouSufixo()
{
    DatasetBase& ds = m_form.Dataset();
    const QString uc = ds.campo(QStringLiteral("UCALT")).texto();
    ds.campo(QStringLiteral("DVUCALT")).limpa();
    if (uc.size() < 4)
        return;
    if (uc.toInt() == 0) {
        m_ctx.ui.msgAviso(QStringLiteral("O Sufixo da UC não pode ser zero."));
        return;
    }
    ds.campo(QStringLiteral("DVUCALT"))
        .defineTexto(DigitosCnpj(ds.campo(QStringLiteral("EMPRESA")).texto(), uc));
}

void TmdicCad03B::saiuSufixo()
{
    const DatasetBase& ds = m_form.Dataset();
    if (!ds.ativo())
        return;
    const QString uc = ds.campo(QStringLiteral("UCALT")).texto();
    if (uc.isEmpty() || uc.size() == 4)
        return;
    m_ctx.ui.msgAviso(QStringLiteral("O Sufixo deve conter 4 caracteres."));
    focaDepois(m_form.Controle(QStringLiteral("UCALT")), true);
}

void TmdicCad03B::copiaSede(bool marcado)
{
    if (marcado) {
        executa([this] { CopiaSedeParaUC(m_form.Dataset()); });
        IniciaEndereco();
    }
    HabilitaEndereco(!marcado);
    if (QWidget* w = m_form.Controle(QStringLiteral("UCALT")))
        w->setEnabled(!marcado);
}

// ---------------------------------------------------------------- complementary data

TmdicCad004::TmdicCad004(const ContextoTela& ctx)
    : TelaQuestionario(ctx, QStringLiteral("004"), ctx.dm.qryCad)
{
    static constexpr DefControle situacao[] = {
        { "SITCAD", "", TipoControle::Radio, 0, regra::Nenhuma, "", nullptr,
            "01 - Em operação=01|02 - Em implantação/pré-operação=02|03 - Paralisada com informação=03|"
            "04 - Extinta com informação=04" },
    };
    static constexpr DefControle data[] = {
        { "DATMES", "", TipoControle::Lista, 4, regra::Nenhuma, "", nullptr,
            "|01|02|03|04|05|06|07|08|09|10|11|12" },
        { "DATANO", "", TipoControle::Texto, 4, regra::Digitos | regra::Avanca },
    };
    static constexpr DefControle mudancas[] = {
        { "MUDESTR", "03. Mudanças Estruturais", TipoControle::Radio, 0, regra::Nenhuma, "", nullptr,
            "01 - Fusão ou cisão total=01|02 - Cisão parcial=02|03 - Incorporação de/por outra empresa=03|"
            "06 - Alteração de CNPJ por outros motivos (esclareça em \"OBSERVAÇÕES\")=06|00 - Não houve "
            "mudança=00" },
        { "OUTFORMASLIG", " 03A. Outras formas de ligação entre empresas", TipoControle::Radio, 0,
            regra::Nenhuma, "", nullptr,
            "01 - A empresa fornece mão de obra que atua na atividade-fim de outra(s) empresa(s)=01|"
            "02 - A empresa contrata mão de obra terceirizada que atua em sua atividade-fim=02|"
            "03 - A empresa recebe/envia valores a título de compartilhamento ou concentração de custos e "
            "despesas=03|"
            "00 - Não há outras formas de ligação entre empresas=00" },
    };
    static constexpr DefControle ligadas[] = {
        { "RAIZLIG1", "", TipoControle::Texto, 8, regra::Digitos | regra::Avanca },
        { "SUFLIG1", "", TipoControle::Texto, 4, regra::Digitos | regra::Avanca },
        { "DVLIG1", "", TipoControle::Texto, 2, regra::Digitos | regra::Avanca },
        { "RAIZLIG2", "", TipoControle::Texto, 8, regra::Digitos | regra::Avanca },
        { "SUFLIG2", "", TipoControle::Texto, 4, regra::Digitos | regra::Avanca },
        { "DVLIG2", "", TipoControle::Texto, 2, regra::Digitos | regra::Avanca },
        { "RAIZLIG3", "", TipoControle::Texto, 8, regra::Digitos | regra::Avanca },
        { "SUFLIG3", "", TipoControle::Texto, 4, regra::Digitos | regra::Avanca },
        { "DVLIG3", "", TipoControle::Texto, 2, regra::Digitos | regra::Avanca },
    };
    Titulo(ParteCadastral, QStringLiteral("Complementares"));
    auto* sit = qobject_cast<QGroupBox*>(m_form.Cria(situacao[0]));
    sit->setTitle(QStringLiteral("Situação cadastral em 31/12/") + ctx.principal.AnoPesq());
    QWidget* mes = m_form.Cria(data[0]);
    QWidget* ano = m_form.Cria(data[1]);
    auto* v = qobject_cast<QVBoxLayout*>(sit->layout());
    v->addWidget(linha({ { QStringLiteral("Data (mês/ano):"), mes }, { QStringLiteral("/"), ano } }));
    Adiciona(sit);
    QWidget* mud = m_form.Cria(mudancas[0]);
    Adiciona(mud);
    QList<QWidget*> cnpjs;
    for (const DefControle& d : ligadas)
        cnpjs << m_form.Cria(d);
    auto* g = new QGroupBox(QStringLiteral("CNPJ das empresas envolvidas"));
    auto* vg = new QVBoxLayout(g);
    for (int i = 0; i < 3; ++i) {
        auto* l = new QWidget;
        QHBoxLayout* h = faixaCnpj(l, cnpjs[3 * i], cnpjs[3 * i + 1], cnpjs[3 * i + 2]);
        h->insertWidget(0, new QLabel(QStringLiteral("%1.").arg(i + 1)));
        h->addStretch(1);
        vg->addWidget(l);
    }
    Adiciona(g);
    Adiciona(m_form.Cria(mudancas[1]));
    Finaliza();
}

} // namespace vex
