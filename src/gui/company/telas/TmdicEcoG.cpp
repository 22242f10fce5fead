/*
 * Builds chapter G over qryEmp: the single-unit answer, the CNAE block with the activity
 * description, the three main products grid, the multi-unit answers and a hidden alert box. What
 * is enabled comes from m_opcao: the constructor and each click of 098 or 105 get an
 * EstadoCapituloG from it and pass it to aplica, which sets the controls and appends any alert.
 * The CNAE search puts the row in edit, fills the chosen code and saves.
 */
#include "gui/company/telas/TmdicEcoG.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/company/TdmForm.h"
#include "core/company/UnidadesLocais.h"
#include "gui/common/formulario/LimpaClipboard.h"
#include "gui/company/TmcFormVex.h"
#include "gui/company/telas/BlocoCnae.h"
#include "gui/company/telas/TelasUnidade.h"

#include <QCheckBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vex
{

namespace
{

using R = TipoControle;
namespace g = regra;

const DefControle kUnica[] = {
    { .campo = "V0098", .rotulo = "Empresa de unidade local única", .tipo = R::Caixa, .item = "098" },
};

// The informant's activity, under the CNAE code of the company.
const DefControle kAtividade = {
    .campo = "V0221",
    .rotulo = "Descrição da atividade",
    .tipo = R::Texto,
    .largura = 100,
    .regras = g::Maiusculas | g::Letras,
    .item = "221",
};

// linha is the product's rank (1st to 3rd), coluna 0 its description and coluna 1 its share, three
// digits wide.
const DefControle kProdutos[] = {
    { .campo = "V0099",
        .tipo = R::Texto,
        .largura = 60,
        .regras = g::Maiusculas | g::Letras,
        .item = "099",
        .linha = 0,
        .coluna = 0 },
    { .campo = "V0102",
        .largura = 3,
        .regras = g::Digitos,
        .item = "102",
        .linha = 0,
        .coluna = 1,
        .sufixo = "%" },
    { .campo = "V0100",
        .tipo = R::Texto,
        .largura = 60,
        .regras = g::Maiusculas | g::Letras,
        .item = "100",
        .linha = 1,
        .coluna = 0 },
    { .campo = "V0103",
        .largura = 3,
        .regras = g::Digitos,
        .item = "103",
        .linha = 1,
        .coluna = 1,
        .sufixo = "%" },
    { .campo = "V0101",
        .tipo = R::Texto,
        .largura = 60,
        .regras = g::Maiusculas | g::Letras,
        .item = "101",
        .linha = 2,
        .coluna = 0 },
    { .campo = "V0104",
        .largura = 3,
        .regras = g::Digitos,
        .item = "104",
        .linha = 2,
        .coluna = 1,
        .sufixo = "%" },
};

const DefControle kVarias[] = {
    { .campo = "V0105", .rotulo = "Empresa com mais de uma unidade local", .tipo = R::Caixa, .item = "105" },
    { .campo = "V0106",
        .rotulo = "Indique o número de unidades locais",
        .largura = 3,
        .regras = g::Digitos,
        .item = "106" },
};

// The names the check's rules and the chapter's own table give these fields.
const char* const kNomes[][2] = {
    { "V0221", "dbc00gDATIVEMP" },
};

} // namespace

// m_opcao is built from the data module and the interface before the body runs.
TmdicEcoG::TmdicEcoG(const ContextoTela& ctx, QWidget* pai)
    : TelaQuestionario(ctx, QStringLiteral("00G"), ctx.dm.qryEmp, pai)
    , m_opcao(ctx.dm, ctx.ui)
{
    Titulo(QStringLiteral("II - Informações Econômicas da Empresa"),
        QStringLiteral("G -  LOCAIS DE ATUAÇÃO DA EMPRESA"));
    Nota(QStringLiteral(
        "Marque se a empresa possui uma única unidade local (apenas um endereço de atuação ou sufixo "
        "de CNPJ), ou se tem mais de uma unidade local."));
    Adiciona(m_form.ListaItens(kUnica));

    Nota(QStringLiteral(
        "Encontra-se abaixo a classificação atribuída a esta Empresa. Se esta classificação não "
        "expressar a atividade exercida, selecione abaixo a classificação correta ou a descreva no "
        "item 221."));
    // The CNAE block binds the activity description V0221 through m_form.
    m_cnae = new BlocoCnae(m_form, kAtividade);
    Adiciona(m_cnae);

    Nota(QStringLiteral(
        "Descreva abaixo os três principais produtos fabricados e/ou serviços industriais prestados e "
        "indique suas respectivas participações no total das vendas da EMPRESA."));
    Adiciona(m_form.MontaGrade({ QStringLiteral("Principais produtos"), QStringLiteral("Descrição"),
                                   QStringLiteral("Participação (%)") },
        { QStringLiteral("1º"), QStringLiteral("2º"), QStringLiteral("3º") }, kProdutos));
    Adiciona(m_form.ListaItens(kVarias));

    // Hidden until aplica receives an alert text; the text is shown in red.
    m_alerta = new QPlainTextEdit;
    m_alerta->setObjectName(QStringLiteral("mmAlerta"));
    m_alerta->setReadOnly(true);
    m_alerta->setMinimumHeight(150);
    m_alerta->setStyleSheet(QStringLiteral("color: #a00;"));
    m_alerta->setVisible(false);
    Adiciona(m_alerta);
    Finaliza();

    // Each control found under its field name gets the object name listed in kNomes.
    for (const auto& [nome, novo] : kNomes)
        if (QWidget* w = m_form.Controle(QString::fromLatin1(nome)))
            w->setObjectName(QString::fromLatin1(novo));
    // A clipboard text with a digit never reaches 221.
    LimpaClipboard::InstalaSemDigitos(m_form.Controle(QStringLiteral("V0221")));

    try {
        // Shows the registered CNAE of the current CNPJ; a failure is shown and the screen is
        // still built.
        m_cnae->mostraCadastro(CnaeCadastroEmpresa(ctx.principal.CnpjAtual()));
    } catch (const VexErro& e) {
        ctx.ui.msgErro(e.texto());
    }

    // The initial state is applied before the click handlers are connected; the handlers return
    // early while m_carregando is set.
    aplica(m_opcao.Abre(alertaPermitido()));
    m_carregando = false;

    if (auto* c = m_form.Controle<QCheckBox>(QStringLiteral("V0098")))
        connect(c, &QCheckBox::clicked, this, &TmdicEcoG::Clique098);
    if (auto* c = m_form.Controle<QCheckBox>(QStringLiteral("V0105")))
        connect(c, &QCheckBox::clicked, this, &TmdicEcoG::Clique105);
    connect(m_cnae->botao(), &QPushButton::clicked, this, &TmdicEcoG::PesquisaCnae);
}

void TmdicEcoG::aplica(const EstadoCapituloG& e)
{
    m_form.Atualiza();
    // A disabled 098 is also unchecked; setChecked does not emit clicked, so Clique098 is not
    // reentered.
    if (auto* c = m_form.Controle<QCheckBox>(QStringLiteral("V0098"))) {
        c->setEnabled(e.v0098Habilitado && e.v0098Editavel);
        if (!e.v0098Habilitado)
            c->setChecked(false);
    }
    m_form.Habilita(QStringLiteral("V0105"), e.v0105Editavel);
    // Product items and the CNAE block follow camposUnica together.
    for (const char* n : { "V0099", "V0100", "V0101", "V0102", "V0103", "V0104" })
        m_form.Habilita(QString::fromLatin1(n), e.camposUnica);
    m_cnae->habilita(e.camposUnica);
    m_form.Habilita(QStringLiteral("V0106"), e.campo106);
    // Alerts accumulate: each one is appended and the box, once shown, stays visible.
    if (!e.alerta.isEmpty()) {
        m_alerta->setVisible(true);
        m_alerta->appendPlainText(e.alerta);
    }
}

bool TmdicEcoG::alertaPermitido() const
{
    // Without a shared state, alerts are always allowed.
    return !m_ctx.estado || m_ctx.estado->alertaCapituloG;
}

void TmdicEcoG::Clique098()
{
    if (m_carregando)
        return;
    aplica(m_opcao.Clique098(alertaPermitido()));
    // After each click the navigator refreshes the main state, since the answer changes what the
    // chapters offer.
    m_ctx.navegador.AtualizaEstadoPrincipal();
}

void TmdicEcoG::Clique105()
{
    if (m_carregando)
        return;
    aplica(m_opcao.Clique105(alertaPermitido()));
    m_ctx.navegador.AtualizaEstadoPrincipal();
}

void TmdicEcoG::PesquisaCnae()
{
    TdmForm& dm = m_ctx.dm;
    QString cnae, descricao;
    try {
        // The row goes into edit before the search so preenche can write the code.
        if (!dm.qryEmp.emEdicao())
            dm.qryEmp.edita();
    } catch (const VexErro& e) {
        m_ctx.ui.msgErro(e.texto());
        return;
    }
    // Only a code chosen in the search and accepted by AceitaCnaeEmpresa fills the row.
    if (BlocoCnae::pesquisa(dm, m_ctx.ui, cnae, descricao, this)) {
        const bool aceita = AceitaCnaeEmpresa(cnae, m_ctx.ui);
        if (aceita) {
            try {
                m_cnae->preenche(dm.qryEmp, cnae, descricao);
            } catch (const VexErro& e) {
                m_ctx.ui.msgErro(e.texto());
            }
            m_form.Atualiza();
        }
    }
    // Saves whenever the row is in edit, also after a cancelled or refused search.
    if (dm.qryEmp.emEdicao())
        GravaEContinua(dm.qryEmp, m_ctx.ui);
}

void TmdicEcoG::AoFechar()
{
    GravaEContinua(m_ctx.dm.qryEmp, m_ctx.ui);
}

// Built with the constructor's default parent.
QWidget* CriaTmdicEcoG(const ContextoTela& ctx)
{
    return new TmdicEcoG(ctx);
}

} // namespace vex
