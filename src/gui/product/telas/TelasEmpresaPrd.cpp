/*
 * Lays out the company's two register screens from constant control tables. Each table goes to the
 * form builder, which creates controls bound to fields of qryCadEmp. The constructors then adjust
 * the labels, object names and visibility that the tables cannot express. TmdiCad02A listens to
 * the builder's mudou and saiu signals to show or hide the group CNPJ, check it as it is typed,
 * and refresh the navigator's company caption. Both screens write their row through GravaEContinua
 * when they close.
 */
#include "gui/product/telas/TelasEmpresaPrd.h"

#include "core/common/db/GravaEContinua.h"
#include "core/common/valida/Cnpj.h"
#include "core/product/TdmForm.h"
#include "gui/product/TmFormPrd.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

using T = TipoControle;

const QString kParteEmpresa = u"I - Informações Cadastrais da Empresa"_s;

// Each row names the dataset field, its caption and the control kind. A row with mesmaLinha
// continues the previous row's line, and nome is the name later lookups use, as in
// Controle("Razao").
const DefControle kEmpresa[] = {
    { .campo = "RAZAO",
        .rotulo = "Razão Social",
        .tipo = T::Texto,
        .regras = regra::Maiusculas,
        .item = "01",
        .nome = "Razao" },
    { .campo = "SITE",
        .rotulo = "Endereço Virtual (site, Facebook, Instagram, outros)",
        .tipo = T::Texto,
        .regras = regra::Maiusculas,
        .nome = "Site" },
};

const DefControle kInformante[] = {
    { .campo = "NRESP", .rotulo = "Nome", .tipo = T::Texto, .regras = regra::Maiusculas },
    { .campo = "CARGORESP", .rotulo = "Cargo", .tipo = T::Texto, .regras = regra::Maiusculas },
    { .campo = "DDDRESP",
        .rotulo = "DDD/Telefone/Ramal",
        .tipo = T::Texto,
        .largura = 2,
        .regras = regra::Digitos | regra::Avanca },
    { .campo = "TELRESP", .tipo = T::Texto, .regras = regra::Digitos, .mesmaLinha = true },
    { .campo = "RAMALRESP", .tipo = T::Texto, .regras = regra::Digitos, .mesmaLinha = true },
    { .campo = "EMAILRESP",
        .rotulo = "E-mail do Responsável",
        .tipo = T::Texto,
        .regras = regra::Minusculas },
};

const DefControle kRetifica[] = {
    { .campo = "RETIFICA",
        .rotulo = "Marque aqui se estiver retificando alguma informação no questionário",
        .tipo = T::Caixa,
        .nome = "retifica",
        .opcoes = "1|0" },
};

// mostraGrupo compares GRUPOECO's radio value with "1". The CNPJ field is 14 digits wide, which is
// the length conferePrincipal waits for before checking.
const DefControle kGrupo[] = {
    { .campo = "GRUPOECO",
        .rotulo = "Empresa pertence a um Grupo Econômico",
        .tipo = T::Radio,
        .opcoes = "Não=0|Sim=1" },
    { .campo = "CNPJGRUPOECO",
        .rotulo = "CNPJ da Empresa Principal do Grupo",
        .tipo = T::Texto,
        .largura = 14,
        .regras = regra::Digitos },
};

// The caption stops at "31/12/" because the TmdiCad02C constructor appends the survey year at run
// time.
const DefControle kSituacao[] = {
    { .campo = "SITCAD",
        .rotulo = " 01. Situação Cadastral em 31/12/",
        .tipo = T::Radio,
        .opcoes = "01 - Em operação=01|02 - Em implantação/pré-operação=02|03 - Paralisada com informação=03|"
                  "04 - Extinta com informação=04" },
};

const DefControle kData[] = {
    { .campo = "DATMES",
        .rotulo = "Mês:",
        .tipo = T::Lista,
        .opcoes = "|01|02|03|04|05|06|07|08|09|10|11|12" },
    { .campo = "DATANO", .rotulo = "Ano:", .tipo = T::Texto, .largura = 4, .regras = regra::Digitos },
};

const DefControle kMudancas[] = {
    { .campo = "MUDESTR",
        .rotulo = "03. Mudanças Estruturais",
        .tipo = T::Radio,
        .opcoes
        = "01 - Fusão ou cisão total=01|02 - Cisão parcial=02|03 - Incorporação de/por outra empresa=03|"
          "06 - Alteração de CNPJ por outros motivos (esclareça em \"OBSERVAÇÕES\")=06|"
          "00 - Não houve mudança=00" },
    { .campo = "OUTFORMASLIG",
        .rotulo = " 03A. Outras formas de ligação entre empresas",
        .tipo = T::Radio,
        .opcoes
        = "01 - A empresa fornece mão de obra que atua na atividade-fim de outra(s) empresa(s)=01|"
          "02 - A empresa contrata mão de obra terceirizada que atua em sua atividade-fim=02|"
          "03 - A empresa recebe/envia valores a título de compartilhamento ou concentração de custos e "
          "despesas=03|"
          "00 - Não há outras formas de ligação entre empresas=00" },
};

// The three CNPJs of linked companies: root, order number and check digits
// in a row each, each part moving on when full.
const DefControle kLigacoes[] = {
    { .campo = "RAIZLIG1",
        .rotulo = "1",
        .tipo = T::Texto,
        .largura = 8,
        .regras = regra::Digitos | regra::Avanca },
    { .campo = "SUFLIG1",
        .tipo = T::Texto,
        .largura = 4,
        .regras = regra::Digitos | regra::Avanca,
        .mesmaLinha = true },
    { .campo = "DVLIG1",
        .tipo = T::Texto,
        .largura = 2,
        .regras = regra::Digitos | regra::Avanca,
        .mesmaLinha = true },
    { .campo = "RAIZLIG2",
        .rotulo = "2",
        .tipo = T::Texto,
        .largura = 8,
        .regras = regra::Digitos | regra::Avanca },
    { .campo = "SUFLIG2",
        .tipo = T::Texto,
        .largura = 4,
        .regras = regra::Digitos | regra::Avanca,
        .mesmaLinha = true },
    { .campo = "DVLIG2",
        .tipo = T::Texto,
        .largura = 2,
        .regras = regra::Digitos | regra::Avanca,
        .mesmaLinha = true },
    { .campo = "RAIZLIG3",
        .rotulo = "3",
        .tipo = T::Texto,
        .largura = 8,
        .regras = regra::Digitos | regra::Avanca },
    { .campo = "SUFLIG3",
        .tipo = T::Texto,
        .largura = 4,
        .regras = regra::Digitos | regra::Avanca,
        .mesmaLinha = true },
    { .campo = "DVLIG3",
        .tipo = T::Texto,
        .largura = 2,
        .regras = regra::Digitos | regra::Avanca,
        .mesmaLinha = true },
};

const DefControle kObs[] = {
    { .campo = "OBSGERAL", .rotulo = "Observações", .tipo = T::Memo, .largura = 500 },
};

// Wraps one built section in a titled frame. The layout belongs to the group box, and addWidget
// reparents the content into it, so the caller only needs to keep the QGroupBox.
QGroupBox* grupo(const QString& titulo, QWidget* conteudo)
{
    auto* g = new QGroupBox(titulo);
    auto* v = new QVBoxLayout(g);
    v->addWidget(conteudo);
    return g;
}

} // namespace

// ---------------------------------------------------------------- TmdiCad02A

TmdiCad02A::TmdiCad02A(const ContextoTelaPrd& ctx, QWidget* pai)
    : TelaPrd(ctx, u"db02A"_s, ctx.dm.qryCadEmp, pai)
{
    // A null RETIFICA is set to 0 so the box starts unchecked. The dataset is put into edit mode
    // first when it is not already there, since a field can only be written in that mode.
    Dataset& ds = ctx.dm.qryCadEmp;
    if (ds.ativo() && ds.campo(u"RETIFICA"_s).nulo()) {
        if (!ds.emEdicao())
            ds.edita();
        ds.campo(u"RETIFICA"_s).defineInteiro(0);
    }

    Titulo(kParteEmpresa, u"DADOS CADASTRAIS DA EMPRESA"_s);
    m_importado = new QLabel(u"IMPORTADO"_s);
    m_importado->setObjectName(u"lblImportado"_s);
    m_importado->setStyleSheet(u"color: red; font-weight: bold"_s);
    // The red IMPORTADO label shows only when the row is open and IND_IMPORTADO is "1". Its
    // visibility is set once here and not updated later.
    m_importado->setVisible(ds.ativo() && ds.campo(u"IND_IMPORTADO"_s).texto() == u"1"_s);
    Adiciona(m_importado);

    Adiciona(m_form.ListaItens(kEmpresa));
    Adiciona(grupo(u"Informante"_s, m_form.ListaItens(kInformante)));
    Adiciona(m_form.ListaItens(kRetifica));
    // The rectification box is enabled only when GRAVAQST is "1". With a closed dataset it stays
    // disabled.
    m_form.Habilita(u"retifica"_s, ds.ativo() && ds.campo(u"GRAVAQST"_s).texto() == u"1"_s);
    Adiciona(m_form.ListaItens(kGrupo));
    // The group's controls carry the names the check reports them by.
    m_form.Controle(u"GRUPOECO"_s)->setObjectName(u"DB02BGrupoEconomico"_s);
    m_form.Controle(u"CNPJGRUPOECO"_s)->setObjectName(u"DB02BCnpjGrupoEconomico"_s);
    // Called once here so the group CNPJ starts shown or hidden according to the stored answer,
    // before any change signal arrives.
    mostraGrupo();

    // mudou drives the group fields live: a new GRUPOECO answer toggles the CNPJ field, and each
    // CNPJ edit is checked.
    connect(&m_form, &FormularioDados::mudou, this, [this](const QString& campo) {
        if (campo == u"GRUPOECO"_s)
            mostraGrupo();
        else if (campo == u"CNPJGRUPOECO"_s)
            conferePrincipal();
    });
    // When focus leaves the name or site field, the navigator's caption is rebuilt from RAZAO as
    // stored in the dataset, so it follows the name just typed.
    connect(&m_form, &FormularioDados::saiu, this, [this](const QString& campo) {
        if (campo == u"RAZAO"_s || campo == u"SITE"_s)
            m_ctx.navegador.Razao()->setText(
                u"Razão Social: "_s + m_ctx.dm.qryCadEmp.campo(u"RAZAO"_s).texto());
    });
    Finaliza();
    // "Razao" is the nome given in kEmpresa, not the field name RAZAO.
    DefinePrimeiroCampo(m_form.Controle(u"Razao"_s));
}

void TmdiCad02A::mostraGrupo()
{
    const Dataset& ds = m_ctx.dm.qryCadEmp;
    // With a closed dataset the answer counts as "no". Disabling and hiding go together, so a
    // hidden CNPJ cannot be typed into, and its label is hidden too when the builder made one.
    const bool sim = ds.ativo() && ds.campo(u"GRUPOECO"_s).texto() == u"1"_s;
    m_form.Habilita(u"CNPJGRUPOECO"_s, sim);
    m_form.Controle(u"CNPJGRUPOECO"_s)->setVisible(sim);
    if (QLabel* r = m_form.Rotulo(u"CNPJGRUPOECO"_s))
        r->setVisible(sim);
}

// A complete CNPJ of the group's head is checked as it is typed; the value is
// kept either way (the check reports it).
void TmdiCad02A::conferePrincipal()
{
    const QString cnpj = m_ctx.dm.qryCadEmp.campo(u"CNPJGRUPOECO"_s).texto().trimmed();
    // Only a full 14-character value is checked, so typing in progress raises nothing; a 13-digit
    // value returns silently.
    if (cnpj.size() != 14)
        return;
    // Characters 9 to 12 are the order number. For "12345678000195", mid(8, 4) is "0001". The
    // value "0000" is reported before the check-digit test runs.
    if (cnpj.mid(8, 4) == u"0000"_s)
        m_ctx.ui.msgAviso(u"Sufixo do Grupo Econômico inválido."_s);
    else if (!CnpjValido(cnpj))
        m_ctx.ui.msgAviso(u"CNPJ do Grupo Econômico inválido."_s);
}

void TmdiCad02A::AoFechar()
{
    // Closing saves the company row through GravaEContinua.
    GravaEContinua(m_ctx.dm.qryCadEmp, m_ctx.ui);
}

// ---------------------------------------------------------------- TmdiCad02C

TmdiCad02C::TmdiCad02C(const ContextoTelaPrd& ctx, QWidget* pai)
    : TelaPrd(ctx, u"db02C"_s, ctx.dm.qryCadEmp, pai)
{
    Titulo(u"I - Informações Cadastrais"_s, u"DADOS CADASTRAIS COMPLEMENTARES"_s);
    Adiciona(m_form.ListaItens(kSituacao));
    // The year goes both on a separate label and on the group box title, whichever of the two the
    // builder produced for the radio field.
    if (QLabel* r = m_form.Rotulo(u"SITCAD"_s))
        r->setText(u"01. Situação Cadastral em 31/12/"_s + ctx.principal.AnoPesq());
    if (auto* g = m_form.Controle<QGroupBox>(u"SITCAD"_s))
        g->setTitle(u"01. Situação Cadastral em 31/12/"_s + ctx.principal.AnoPesq());
    Adiciona(grupo(u" 02. Data da Ocorrência"_s, m_form.ListaItens(kData)));
    Adiciona(m_form.ListaItens(kMudancas));
    // Renamed so this control carries the name the check reports it by.
    m_form.Controle(u"OUTFORMASLIG"_s)->setObjectName(u"dbc004OUTFORMASLIG"_s);
    auto* lig = grupo(u" 04. CNPJ de Ligação da Empresa "_s, m_form.ListaItens(kLigacoes));
    auto* nota = new QLabel(u"Sucessora/Antecesoria ou Empresa Ligada"_s);
    // The note is inserted at index 0, above the three CNPJ rows. The cast relies on grupo()
    // giving every frame a QVBoxLayout.
    static_cast<QVBoxLayout*>(lig->layout())->insertWidget(0, nota);
    Adiciona(lig);
    // The memo is built on its own through Cria so it can get a minimum height and a separate
    // label, linked by setBuddy and placed above it.
    QWidget* obs = m_form.Cria(kObs[0]);
    obs->setMinimumHeight(120);
    auto* lObs = new QLabel(QString::fromUtf8(kObs[0].rotulo));
    lObs->setBuddy(obs);
    Adiciona(lObs);
    Adiciona(obs);
    Finaliza();
    // Focus starts on the situation radio, the first question of this screen.
    DefinePrimeiroCampo(m_form.Controle(u"SITCAD"_s));
}

void TmdiCad02C::AoFechar()
{
    // Same save-on-close as the register screen, on the same qryCadEmp row.
    GravaEContinua(m_ctx.dm.qryCadEmp, m_ctx.ui);
}

} // namespace vex::prd
