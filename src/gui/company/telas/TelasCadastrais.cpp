/*
 * Builds the registration screens of part I: the head office (03A), the collection unit (03B) and
 * the complementary data (004), all editing the row of dm.qryCad. TelaEndereco holds the address
 * block shared by 03A and 03B. MontaEndereco creates its controls and wires the form's mudou and
 * saiu signals, and IniciaEndereco must run after it to open the look-up lists and set what is
 * enabled. A change of state, municipality or district then cascades to the lists below it and to
 * the neighbourhood block. Writes to the row go through executa, which puts the dataset in edit
 * state and shows a VexErro as a message instead of letting it leave the slot.
 */
#include "gui/company/telas/TelasCadastrais.h"

#include "core/common/base/IPrincipal.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/TabelaUF.h"
#include "core/company/TdmForm.h"
#include "gui/common/AuxiliaresEdicao.h"
#include "gui/common/AvisoUsuario.h"
#include "gui/common/TSelectComboBox.h"
#include "gui/company/TmcFormVex.h"
#include "gui/company/telas/BlocoBairro.h"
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

// The part caption shown above the title of every screen in this file.
const QString ParteCadastral = QStringLiteral("I - Informações Cadastrais");

// A row of captioned controls, left-aligned.
QWidget* linha(std::initializer_list<std::pair<QString, QWidget*>> campos)
{
    // Each non-empty caption becomes a label with its control as buddy, so the label's mnemonic
    // focuses that control. An empty caption puts the control right after the previous one with no
    // extra gap. For example, {"CEP:", cCep}, {"DDD:", cDdd} gives: label, cCep, 10 px, label,
    // cDdd, stretch. The first pair never gets the 10 px.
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
    // A titled box that stacks the given rows 6 px apart; the box's layout takes them in.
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
    // Kept in a static so the const char* handed to DefControle stays valid for as long as any
    // control uses it. The leading '|' makes the first option empty, so the state can be left
    // blank.
    static const QByteArray opcoes = (QStringLiteral("|") + SiglasUF().join(QLatin1Char('|'))).toLatin1();
    return opcoes.constData();
}

void focaDepois(QWidget* w, bool seleciona)
{
    // A zero-delay single shot moves focus only after the current saiu handling returns, instead
    // of during the focus change that emitted it. Because the call is bound to w as context, Qt
    // drops it if w is destroyed first.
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
    // Zero margins and 3 px spacing keep root / suffix - check digits reading as one number. The
    // returned layout lets 004 put an index label before the number and a stretch after it.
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
    // The DF street-type control is bound to the same field but needs a control name of its own,
    // so the prefix is swapped. For example, a field named DESC_LOG_X gives DESC_LOGDF_X. A name
    // without DESC_LOG_ comes back unchanged.
    return QString(m_c.tipoLogradouro).replace(QStringLiteral("DESC_LOG_"), QStringLiteral("DESC_LOGDF_"));
}

QWidget* TelaEndereco::controle(const char* campo) const
{
    return m_form.Controle(QString::fromLatin1(campo));
}

QString TelaEndereco::valor(const QString& campo) const
{
    const DatasetBase& ds = m_form.Dataset();
    // Returns empty text while the dataset is closed, so the cascade and enable logic can run
    // before the row is open.
    return ds.ativo() ? ds.campo(campo).texto() : QString();
}

void TelaEndereco::executa(const std::function<void()>& passo)
{
    // Every write to the row goes through here. It does nothing while the dataset is closed,
    // enters edit state only when needed, and turns a VexErro into an error message. Other
    // exception types still propagate.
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
    // Latin-1 copies of the field names are kept as locals because each DefControle holds a const
    // char*; they stay alive to the end of the function. value(i) gives an empty name when fewer
    // than three phone fields were passed.
    const QByteArray uf = m_c.uf.toLatin1(), mun = m_c.municipio.toLatin1(), dist = m_c.distrito.toLatin1(),
                     tipo = m_c.tipoLogradouro.toLatin1(), tipoDF = nomeTipoDF().toLatin1(),
                     lograd = m_c.logradouro.toLatin1(), num = m_c.numero.toLatin1(),
                     complem = m_c.complemento.toLatin1(), bairro = m_c.bairro.toLatin1(),
                     cep = m_c.cep.toLatin1(), ddd = m_telefones.value(0).toLatin1(),
                     tel = m_telefones.value(1).toLatin1(), ramal = m_telefones.value(2).toLatin1();
    FormularioDados& f = m_form;
    TdmForm& dm = m_ctx.dm;

    using T = TipoControle;
    QWidget* cUF = f.Cria({ .campo = uf.constData(),
        .tipo = T::Lista,
        .largura = 4,
        .regras = regra::Letras,
        .opcoes = opcoesUF() });
    QWidget* cMun = f.Cria({ .campo = mun.constData(), .tipo = T::ListaDados, .largura = 30 });
    QWidget* cDist = f.Cria({ .campo = dist.constData(), .tipo = T::ListaDados, .largura = 24 });
    QWidget* cTipo = f.Cria({ .campo = tipo.constData(), .tipo = T::ListaDados, .largura = 18 });
    // A second control on the same street-type field, told apart only by its name.
    // ajustaHabilitados shows exactly one of the pair, depending on whether the state is DF.
    QWidget* cTipoDF = f.Cria(
        { .campo = tipo.constData(), .tipo = T::ListaDados, .largura = 18, .nome = tipoDF.constData() });
    // Each list reads its items from a query column. The district list reads m_distritos, which is
    // the company's district query for 03A and the unit's for 03B.
    f.DefineFonte(m_c.municipio, dm.qryMunic, QStringLiteral("DSCMUNIC"));
    f.DefineFonte(m_c.distrito, m_distritos, QStringLiteral("DSCDISTRITO"));
    f.DefineFonte(m_c.tipoLogradouro, dm.qryLograd, QStringLiteral("DESC_LOG"));
    f.DefineFonte(QString::fromLatin1(tipoDF), dm.qryLogradDF, QStringLiteral("DESC_LOGRAD"));

    QWidget* cLograd = f.Cria({ .campo = lograd.constData(),
        .tipo = T::Texto,
        .largura = 52,
        .regras = regra::Maiusculas,
        .colunas = 24 });
    QWidget* cNum
        = f.Cria({ .campo = num.constData(), .tipo = T::Texto, .largura = 6, .regras = regra::NumeroRua });
    QWidget* cCompl = f.Cria(
        { .campo = complem.constData(), .tipo = T::Texto, .largura = 28, .regras = regra::Maiusculas });
    QWidget* cBairro = f.Cria({ .campo = bairro.constData(),
        .tipo = T::Texto,
        .largura = 45,
        .regras = regra::Maiusculas,
        .colunas = 18 });
    QWidget* cCep = f.Cria({ .campo = cep.constData(),
        .tipo = T::Texto,
        .largura = 8,
        .regras = regra::Digitos | regra::Avanca });
    QWidget* cDdd = f.Cria({ .campo = ddd.constData(),
        .tipo = T::Texto,
        .largura = 2,
        .regras = regra::Digitos | regra::Avanca });
    QWidget* cTel
        = f.Cria({ .campo = tel.constData(), .tipo = T::Texto, .largura = 9, .regras = regra::Digitos });
    QWidget* cRamal
        = f.Cria({ .campo = ramal.constData(), .tipo = T::Texto, .largura = 5, .regras = regra::Digitos });

    // Must exist before IniciaEndereco and the cascade handlers run, because recarregaBairros
    // calls it without a null check.
    m_bairro = new BlocoBairro(m_form, m_c, m_ctx.ui);
    auto* tipos = new QWidget;
    auto* ht = new QHBoxLayout(tipos);
    ht->setContentsMargins(0, 0, 0, 0);
    ht->addWidget(cTipo);
    ht->addWidget(cTipoDF);

    // The state row and the rest of the address are kept as members so ajustaHabilitados can
    // re-enable or disable them whenever HabilitaEndereco changes m_habilitado.
    m_blocoUF = linha({ { QStringLiteral("UF:"), cUF }, { QStringLiteral("Município:"), cMun },
        { QStringLiteral("Distrito:"), cDist } });
    m_grupo = new QWidget;
    auto* v = new QVBoxLayout(m_grupo);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(linha(
        { { QStringLiteral("Tipo de Logradouro:"), tipos }, { QStringLiteral("Logradouro:"), cLograd } }));
    v->addWidget(linha({ { QStringLiteral("Número:"), cNum }, { QStringLiteral("Complemento:"), cCompl } }));
    v->addWidget(linha({ { QStringLiteral("Bairro:"), m_bairro->Lista() }, { QString(), cBairro },
        { QString(), m_bairro->Nota() } }));
    v->addWidget(linha({ { QStringLiteral("CEP:"), cCep }, { QStringLiteral("DDD:"), cDdd },
        { QStringLiteral("Telefone:"), cTel }, { QStringLiteral("Ramal:"), cRamal } }));

    auto* bloco = grupo(QStringLiteral("Endereço"), { m_blocoUF, m_grupo });

    // One handler drives the cascade: the state refreshes the municipalities, the municipality
    // refreshes the districts, and the district refreshes the neighbourhoods. Other fields are
    // ignored here; the derived screens connect their own handlers to the same signal.
    connect(&m_form, &FormularioDados::mudou, this, [this](const QString& campo) {
        if (campo == m_c.uf)
            mudouUF();
        else if (campo == m_c.municipio)
            mudouMunicipio();
        else if (campo == m_c.distrito)
            mudouDistrito();
    });
    // Leaving the district, changed or not, starts its neighbourhood over.
    connect(&m_form, &FormularioDados::saiu, this, [this](const QString& campo) {
        if (campo == m_c.distrito)
            mudouDistrito();
    });
    return bloco;
}

void TelaEndereco::IniciaEndereco()
{
    // Must follow MontaEndereco, since it uses the controls and m_bairro made there. It opens the
    // municipalities and districts for the row as stored.
    const QString uf = valor(m_c.uf);
    TdmForm& dm = m_ctx.dm;
    dm.AbreMunicipios(uf);
    abreDistritos();
    // The two street-type queries are reopened only when either one is closed. A failure is shown
    // rather than thrown, so the screen still opens.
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
    // The address of the dataset passed to the constructor picks the query to reopen: the unit's
    // qrydistUC, or otherwise the company's districts.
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
    // With no municipality code yet, the state-wide rule UFComDistritos decides whether the
    // district list is enabled. Once a code exists, whether that municipality has districts
    // decides instead.
    bool distritos = UFComDistritos(uf);
    if (!codMunic.isEmpty())
        distritos = m_ctx.dm.ExisteDistrito(uf, codMunic);
    if (QWidget* w = m_form.Controle(m_c.distrito))
        w->setEnabled(distritos);
    // The DF list shows for state DF and the general list for every other state, including a blank
    // one.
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
    // The state is read before executa runs, so MudaUF gets the value that triggered the change.
    // The row's dependent fields are updated first, then the municipality list is reopened for the
    // new state. The districts are closed until a municipality is chosen, and mudouMunicipio
    // reopens them.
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
    // MudaMunicipio runs before abreDistritos, so the districts are opened with the municipality
    // code as that step left it in the row.
    executa([&] { MudaMunicipio(m_form.Dataset(), m_c, nome); });
    abreDistritos();
    ajustaHabilitados();
    recarregaBairros();
}

void TelaEndereco::mudouDistrito()
{
    // Also reached on every exit from the district field, changed or not, so the neighbourhood
    // list is rebuilt each time.
    const QString nome = valor(m_c.distrito);
    executa([&] { MudaDistrito(m_form.Dataset(), m_c, nome); });
    recarregaBairros();
}

TSelectComboBox* TelaEndereco::Bairros() const
{
    // nullptr until MontaEndereco has built the neighbourhood block.
    return m_bairro ? m_bairro->Lista() : nullptr;
}

void TelaEndereco::recarregaBairros()
{
    m_bairro->Recarrega();
}

void TelaEndereco::HabilitaEndereco(bool habilitado)
{
    // The flag is stored so that every later call of ajustaHabilitados, from the cascade for
    // instance, keeps the choice. 03B turns it off while the unit's address is copied from the
    // head office.
    m_habilitado = habilitado;
    ajustaHabilitados();
}

// ---------------------------------------------------------------- head office

namespace
{

using T = TipoControle;

// The root and check digits are read-only. Only the four-digit suffix is typed, and mudouSede
// recomputes the check digits from it.
constexpr DefControle kIdentificacaoSede[] = {
    { .campo = "EMPRESA", .tipo = T::Texto, .largura = 8, .regras = regra::SomenteLeitura },
    { .campo = "SEDE", .tipo = T::Texto, .largura = 4, .regras = regra::Digitos | regra::Avanca },
    { .campo = "DVCNPJ", .tipo = T::Texto, .largura = 2, .regras = regra::SomenteLeitura },
    { .campo = "RAZAO", .tipo = T::Texto, .largura = 55, .regras = regra::Maiusculas, .colunas = 26 },
    { .campo = "EMPNOVA", .rotulo = "Empresa Nova", .tipo = T::Caixa, .opcoes = "1|0" },
    { .campo = "SITE", .tipo = T::Texto, .largura = 70, .colunas = 26 },
};

constexpr DefControle kInformante[] = {
    { .campo = "NRESP", .tipo = T::Texto, .largura = 55, .regras = regra::Maiusculas, .colunas = 24 },
    { .campo = "CARGORESP", .tipo = T::Texto, .largura = 55, .regras = regra::Maiusculas, .colunas = 18 },
    { .campo = "DDDRESP", .tipo = T::Texto, .largura = 2, .regras = regra::Digitos | regra::Avanca },
    { .campo = "TELRESP", .tipo = T::Texto, .largura = 9, .regras = regra::Digitos },
    { .campo = "RAMALRESP", .tipo = T::Texto, .largura = 5, .regras = regra::Digitos },
    { .campo = "EMAILRESP", .tipo = T::Texto, .largura = 50, .regras = regra::Minusculas, .colunas = 22 },
};

// The two hidden ways are still created so their fields stay bound; montaMeios keeps them out of
// the layout.
constexpr DefControle kMeios[] = {
    { .campo = "UTILINTERNET", .rotulo = "Internet (download)", .tipo = T::Caixa },
    { .campo = "UTILEMAIL", .rotulo = "Correio Eletrônico (E-Mail)", .tipo = T::Caixa },
    { .campo = "UTILDISK", .rotulo = "Disquete", .tipo = T::Caixa, .regras = regra::Oculto },
    { .campo = "UTILCD", .rotulo = "Cd-Rom", .tipo = T::Caixa, .regras = regra::Oculto },
};

// Enabled only when the stored row has GRAVAQST = "1"; see mostraSituacaoRegistro.
constexpr DefControle kRetifica = {
    .campo = "RETIFICA",
    .rotulo = "Marque aqui se estiver retificando alguma informação no questionário",
    .tipo = T::Caixa,
    .opcoes = "1|0",
};

// The note beside the CNPJ while the head office's suffix is invalid: a
// balloon, hidden until then.
QWidget* avisoBloqueio()
{
    // The size is settled from the text before FormaBalao runs and then frozen, so the widget
    // keeps the size it was shaped at. It starts hidden, and mudouSede shows or hides it.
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
    return aviso;
}

} // namespace

// The three names are the head office's alternative telephone fields, placed on the address block.
// The steps follow the screen from top to bottom. IniciaEndereco runs after MontaEndereco and the
// connections, and Finaliza runs last.
TmdicCad03A::TmdicCad03A(const ContextoTela& ctx)
    : TelaEndereco(ctx, QStringLiteral("03A"), CamposEndereco::Sede(), ctx.dm.qryDistEmp,
        { QStringLiteral("DDDEMPALT"), QStringLiteral("TELEMPALT"), QStringLiteral("RAMALEMPALT") })
    , m_trava(TravaSedeDe(ctx.principal))
{
    Titulo(ParteCadastral, QStringLiteral("Da Sede da Empresa"));
    Adiciona(montaIdentificacao());
    Adiciona(MontaEndereco());
    Adiciona(montaInformante());
    Adiciona(montaMeios());
    Adiciona(m_form.Cria(kRetifica));
    // Runs only once, after RETIFICA has been created, since it enables or disables that control.
    mostraSituacaoRegistro();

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
    DefinePrimeiroCampo(controle("SEDE"));
    Finaliza();
}

QWidget* TmdicCad03A::montaIdentificacao()
{
    for (const DefControle& d : kIdentificacaoSede)
        m_form.Cria(d);
    // Only says whether the company is new to the survey: not a thing to click.
    QWidget* nova = controle("EMPNOVA");
    nova->setAttribute(Qt::WA_TransparentForMouseEvents);
    nova->setFocusPolicy(Qt::NoFocus);
    m_importado = new QLabel(QStringLiteral("IMPORTADO"));
    m_importado->setObjectName(QStringLiteral("lblImportado"));
    m_importado->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    auto* cnpj = new QWidget;
    faixaCnpj(cnpj, controle("EMPRESA"), controle("SEDE"), controle("DVCNPJ"));
    // The warning sits to the right of the identification rows, aligned to the top, and takes no
    // stretch.
    m_aviso = avisoBloqueio();

    auto* topo = new QWidget;
    auto* ht = new QHBoxLayout(topo);
    ht->setContentsMargins(0, 0, 0, 0);
    auto* esquerda = new QWidget;
    auto* ve = new QVBoxLayout(esquerda);
    ve->setContentsMargins(0, 0, 0, 0);
    ve->addWidget(
        linha({ { QStringLiteral("CNPJ:"), cnpj }, { QString(), nova }, { QString(), m_importado } }));
    ve->addWidget(linha({ { QStringLiteral("Razão Social:"), controle("RAZAO") } }));
    ve->addWidget(linha({ { QStringLiteral("Endereço Virtual (site):"), controle("SITE") } }));
    ht->addWidget(esquerda, 1);
    ht->addWidget(m_aviso, 0, Qt::AlignTop);
    return grupo(QStringLiteral("Identificação"), { topo });
}

QWidget* TmdicCad03A::montaInformante()
{
    for (const DefControle& d : kInformante)
        m_form.Cria(d);
    return grupo(QStringLiteral("Informante"),
        { linha({ { QStringLiteral("Nome:"), controle("NRESP") },
              { QStringLiteral("Cargo:"), controle("CARGORESP") } }),
            linha({ { QStringLiteral("DDD:"), controle("DDDRESP") },
                { QStringLiteral("Telefone:"), controle("TELRESP") },
                { QStringLiteral("Ramal:"), controle("RAMALRESP") },
                { QStringLiteral("E-mail:"), controle("EMAILRESP") } }) });
}

QWidget* TmdicCad03A::montaMeios()
{
    for (const DefControle& d : kMeios) {
        QWidget* w = m_form.Cria(d);
        // The ways no longer offered stay bound, owned by the screen and never shown.
        if (d.regras & regra::Oculto) {
            // No layout adopts these widgets, so they are parented here by hand.
            w->setParent(this);
            w->hide();
        }
    }
    return grupo(QStringLiteral("Meios utilizados para receber o questionário"),
        { linha({ { QString(), controle("UTILINTERNET") }, { QString(), controle("UTILEMAIL") } }) });
}

void TmdicCad03A::mostraSituacaoRegistro()
{
    // Reads three flags from the row, each blank while the dataset is closed. EMPNOVA and
    // IND_IMPORTADO show their marks only when "1", and RETIFICA can be ticked only when GRAVAQST
    // is "1".
    const DatasetBase& ds = m_form.Dataset();
    auto lido = [&ds](const char* campo) {
        return ds.ativo() ? ds.campo(QString::fromLatin1(campo)).texto() : QString();
    };
    controle("EMPNOVA")->setVisible(lido("EMPNOVA") == QLatin1String("1"));
    m_importado->setVisible(lido("IND_IMPORTADO") == QLatin1String("1"));
    controle("RETIFICA")->setEnabled(lido("GRAVAQST") == QLatin1String("1"));
}

void TmdicCad03A::mudouSede()
{
    // Every change first clears the check digits, locks the system and shows the balloon. Only a
    // complete, non-zero suffix whose check digits can be computed unlocks it. For example, "000"
    // stays locked without a message, and "0001" gets its digits from DigitosCnpj and hides the
    // warning. If DigitosCnpj returns empty, the lock stays on.
    DatasetBase& ds = m_form.Dataset();
    ds.campo(QStringLiteral("DVCNPJ")).limpa();
    m_trava(true);
    m_aviso->show();
    const QString sede = ds.campo(QStringLiteral("SEDE")).texto();
    if (sede.size() < 4)
        return;
    if (sede == QLatin1String("0000")) {
        m_ctx.ui.msgErro(QStringLiteral("Sufixo da Sede Inválido."));
        // Cut back to three digits, so the suffix stays incomplete and locked until a valid fourth
        // digit is typed.
        ds.campo(QStringLiteral("SEDE")).defineTexto(QStringLiteral("000"));
        if (QWidget* w = m_form.Controle(QStringLiteral("SEDE")))
            w->setFocus();
        return;
    }
    // The check digits come from the stored company root together with the typed suffix.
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
    // A closed dataset or a full four-digit suffix passes. A shorter one, empty included, gets the
    // error and focus returned without selecting the text.
    if (!ds.ativo() || ds.campo(QStringLiteral("SEDE")).texto().size() >= 4)
        return;
    m_ctx.ui.msgErro(QStringLiteral("É obrigatório o preenchimento dos quatro dígitos."));
    focaDepois(m_form.Controle(QStringLiteral("SEDE")), false);
}

void TmdicCad03A::saiuSite()
{
    DatasetBase& ds = m_form.Dataset();
    // m_perguntando stops a second question from starting while one is open. Only a blank or
    // whitespace-only site asks at all.
    if (m_perguntando || !ds.ativo() || !ds.campo(QStringLiteral("SITE")).texto().trimmed().isEmpty())
        return;
    m_perguntando = true;
    auto* site = m_form.Controle<QLineEdit>(QStringLiteral("SITE"));
    const bool possui = AvisoUsuario(m_ctx.ui,
        QStringLiteral("O Endereço Virtual não foi informado. A empresa possui Endereço "
                       "Virtual?"),
        QStringLiteral("SN"), site);
    // Answering no stores N/T, so the next exit finds the field filled and does not ask again.
    if (!possui)
        executa([&] { ds.campo(QStringLiteral("SITE")).defineTexto(QStringLiteral("N/T")); });
    m_perguntando = false;
}

void TmdicCad03A::AoFechar()
{
    DatasetBase& ds = m_form.Dataset();
    // Copies the head office into the collection unit on close, only when the dataset is open and
    // UCEhSede holds for the row. An error is shown, not thrown.
    if (!ds.ativo() || !UCEhSede(ds))
        return;
    executa([&] { CopiaSedeParaUC(ds); });
}

// ---------------------------------------------------------------- collection unit

TmdicCad03B::TmdicCad03B(const ContextoTela& ctx)
    : TelaEndereco(ctx, QStringLiteral("03B"), CamposEndereco::UnidadeColeta(), ctx.dm.qrydistUC,
        { QStringLiteral("DDDUCALT"), QStringLiteral("TELUCALT"), QStringLiteral("RAMALUCALT") })
{
    // The company root is bound to EMPRESA under the control name EMPRESAUC, which is the name
    // faixaCnpj looks up below.
    static constexpr DefControle ident[] = {
        { .campo = "EMPRESA",
            .tipo = T::Texto,
            .largura = 8,
            .regras = regra::SomenteLeitura,
            .nome = "EMPRESAUC" },
        { .campo = "UCALT", .tipo = T::Texto, .largura = 4, .regras = regra::Digitos | regra::Avanca },
        { .campo = "DVUCALT", .tipo = T::Texto, .largura = 2, .regras = regra::SomenteLeitura },
    };
    for (const DefControle& d : ident)
        m_form.Cria(d);
    Titulo(ParteCadastral, QStringLiteral("Da Unidade de Coleta"));
    auto* cnpj = new QWidget;
    faixaCnpj(cnpj, controle("EMPRESAUC"), controle("UCALT"), controle("DVUCALT"));
    m_copia = new QCheckBox(
        QStringLiteral("Marque aqui se o endereço da unidade de coleta for o mesmo da sede da empresa."));
    m_copia->setObjectName(QStringLiteral("chkcopend"));
    Adiciona(
        grupo(QStringLiteral("Identificação"), { linha({ { QStringLiteral("CNPJ:"), cnpj } }), m_copia }));
    Adiciona(MontaEndereco());

    connect(&m_form, &FormularioDados::mudou, this, [this](const QString& campo) {
        if (campo == QLatin1String("UCALT"))
            mudouSufixo();
    });
    connect(&m_form, &FormularioDados::saiu, this, [this](const QString& campo) {
        if (campo == QLatin1String("UCALT"))
            saiuSufixo();
    });
    IniciaEndereco();
    // The box is not stored: it shows whether the stored address is the head office's.
    const bool copiada = m_form.Dataset().ativo() && UCCopiaSede(m_form.Dataset());
    // The box is set before toggled is connected, so setting its first state does not run
    // copiaSede and overwrite the stored address.
    m_copia->setChecked(copiada);
    travaCopia(copiada);
    connect(m_copia, &QCheckBox::toggled, this, &TmdicCad03B::copiaSede);
    DefinePrimeiroCampo(controle("UCALT"));
    Finaliza();
}

void TmdicCad03B::mudouSufixo()
{
    DatasetBase& ds = m_form.Dataset();
    // The check digits are cleared on every change and refilled only for four digits that are not
    // zero. For example, "0000" warns and leaves them blank, and "0012" fills them from
    // DigitosCnpj. Unlike the head office, no lock or balloon is involved.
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
    // An empty suffix is accepted on exit. Only a partial one warns, and focus then returns with
    // the text selected for retyping.
    if (uc.isEmpty() || uc.size() == 4)
        return;
    m_ctx.ui.msgAviso(QStringLiteral("O Sufixo deve conter 4 caracteres."));
    focaDepois(m_form.Controle(QStringLiteral("UCALT")), true);
}

void TmdicCad03B::copiaSede(bool marcado)
{
    // Ticking copies the head office into the unit and reruns IniciaEndereco, so the lists and
    // neighbourhoods follow the copied state and municipality. Unticking copies nothing back and
    // only re-enables the fields.
    if (marcado) {
        executa([this] { CopiaSedeParaUC(m_form.Dataset()); });
        IniciaEndereco();
    }
    travaCopia(marcado);
}

void TmdicCad03B::travaCopia(bool copiada)
{
    // While the address is copied, both the address block and the unit's suffix are disabled.
    HabilitaEndereco(!copiada);
    if (QWidget* w = m_form.Controle(QStringLiteral("UCALT")))
        w->setEnabled(!copiada);
}

// ---------------------------------------------------------------- complementary data

TmdicCad004::TmdicCad004(const ContextoTela& ctx)
    : TelaQuestionario(ctx, QStringLiteral("004"), ctx.dm.qryCad)
{
    // Each radio option reads caption=stored value, and the options are separated by '|'.
    static constexpr DefControle situacao = {
        .campo = "SITCAD",
        .tipo = T::Radio,
        .opcoes = "01 - Em operação=01|02 - Em implantação/pré-operação=02|03 - Paralisada com informação=03|"
                  "04 - Extinta com informação=04",
    };
    // The month list begins with a blank entry, so the month can be left unset.
    static constexpr DefControle data[] = {
        { .campo = "DATMES",
            .tipo = T::Lista,
            .largura = 4,
            .opcoes = "|01|02|03|04|05|06|07|08|09|10|11|12" },
        { .campo = "DATANO", .tipo = T::Texto, .largura = 4, .regras = regra::Digitos | regra::Avanca },
    };
    static constexpr DefControle mudancas = {
        .campo = "MUDESTR",
        .rotulo = "03. Mudanças Estruturais",
        .tipo = T::Radio,
        .opcoes
        = "01 - Fusão ou cisão total=01|02 - Cisão parcial=02|03 - Incorporação de/por outra empresa=03|"
          "06 - Alteração de CNPJ por outros motivos (esclareça em \"OBSERVAÇÕES\")=06|00 - Não houve "
          "mudança=00",
    };
    static constexpr DefControle outrasFormas = {
        .campo = "OUTFORMASLIG",
        .rotulo = " 03A. Outras formas de ligação entre empresas",
        .tipo = T::Radio,
        .opcoes
        = "01 - A empresa fornece mão de obra que atua na atividade-fim de outra(s) empresa(s)=01|"
          "02 - A empresa contrata mão de obra terceirizada que atua em sua atividade-fim=02|"
          "03 - A empresa recebe/envia valores a título de compartilhamento ou concentração de custos e "
          "despesas=03|"
          "00 - Não há outras formas de ligação entre empresas=00",
    };
    // The CNPJs of up to three companies involved: root, order number and check digits each.
    static constexpr DefControle ligadas[] = {
        { .campo = "RAIZLIG1", .tipo = T::Texto, .largura = 8, .regras = regra::Digitos | regra::Avanca },
        { .campo = "SUFLIG1", .tipo = T::Texto, .largura = 4, .regras = regra::Digitos | regra::Avanca },
        { .campo = "DVLIG1", .tipo = T::Texto, .largura = 2, .regras = regra::Digitos | regra::Avanca },
        { .campo = "RAIZLIG2", .tipo = T::Texto, .largura = 8, .regras = regra::Digitos | regra::Avanca },
        { .campo = "SUFLIG2", .tipo = T::Texto, .largura = 4, .regras = regra::Digitos | regra::Avanca },
        { .campo = "DVLIG2", .tipo = T::Texto, .largura = 2, .regras = regra::Digitos | regra::Avanca },
        { .campo = "RAIZLIG3", .tipo = T::Texto, .largura = 8, .regras = regra::Digitos | regra::Avanca },
        { .campo = "SUFLIG3", .tipo = T::Texto, .largura = 4, .regras = regra::Digitos | regra::Avanca },
        { .campo = "DVLIG3", .tipo = T::Texto, .largura = 2, .regras = regra::Digitos | regra::Avanca },
    };
    Titulo(ParteCadastral, QStringLiteral("Complementares"));
    // Relies on a Radio control being built as a QGroupBox with a QVBoxLayout. The title is
    // replaced with one that ends in the survey year, and the month/year row is added inside the
    // same box.
    auto* sit = qobject_cast<QGroupBox*>(m_form.Cria(situacao));
    sit->setTitle(QStringLiteral("Situação cadastral em 31/12/") + ctx.principal.AnoPesq());
    QWidget* mes = m_form.Cria(data[0]);
    QWidget* ano = m_form.Cria(data[1]);
    auto* v = qobject_cast<QVBoxLayout*>(sit->layout());
    v->addWidget(linha({ { QStringLiteral("Data (mês/ano):"), mes }, { QStringLiteral("/"), ano } }));
    Adiciona(sit);
    Adiciona(m_form.Cria(mudancas));
    for (const DefControle& d : ligadas)
        m_form.Cria(d);
    auto* g = new QGroupBox(QStringLiteral("CNPJ das empresas envolvidas"));
    auto* vg = new QVBoxLayout(g);
    // Each row finds its three controls by prefix plus index and gets that index as a label. For
    // example, n = 2 uses RAIZLIG2, SUFLIG2 and DVLIG2 behind "2.".
    for (int n = 1; n <= 3; ++n) {
        auto* l = new QWidget;
        auto parte = [this, n](const char* prefixo) {
            return m_form.Controle(QString::fromLatin1(prefixo) + QString::number(n));
        };
        QHBoxLayout* h = faixaCnpj(l, parte("RAIZLIG"), parte("SUFLIG"), parte("DVLIG"));
        h->insertWidget(0, new QLabel(QStringLiteral("%1.").arg(n)));
        h->addStretch(1);
        vg->addWidget(l);
    }
    Adiciona(g);
    Adiciona(m_form.Cria(outrasFormas));
    Finaliza();
}

} // namespace vex
