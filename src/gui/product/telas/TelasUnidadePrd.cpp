/*
 * Builds the current unit's screens. TmdiEco003 and TmdiEco005 edit qryEcoUl, and TmdiObsUl edits
 * qryCadUl. Each constructor first settles the current unit through AbreEconomiaUnidade or
 * PosicionaUnidadeAtual, which also returns the caption for the "UL:" line, and only then lays out
 * its controls. Event filters on the form's controls add behaviour the builder lacks: a warning
 * while the revenue field has focus, and Enter navigation among the raw-material fields. Closing a
 * screen saves its dataset through GravaEContinua.
 */
#include "gui/product/telas/TelasUnidadePrd.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/GravaEContinua.h"
#include "core/product/TdmForm.h"
#include "gui/product/TmFormPrd.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

namespace vex::prd
{

using namespace Qt::StringLiterals;

namespace
{

using T = TipoControle;

const QString kParteEconomica = u"II - Informações Econômicas da Empresa"_s;

const DefControle kReceita[] = {
    { .campo = "RECLIQ",
        .rotulo = "Receita Líquida de Venda de Produtos e Serviços Industriais",
        .tipo = T::Numero,
        .largura = 12,
        .regras = regra::Digitos,
        .sufixo = "Valores em Reais" },
};

const DefControle kMaterias[] = {
    { .campo = "MATPRIMA01", .rotulo = "01 -", .tipo = T::Texto },
    { .campo = "MATPRIMA02", .rotulo = "02 -", .tipo = T::Texto },
    { .campo = "MATPRIMA03", .rotulo = "03 - ", .tipo = T::Texto },
};

// The dataset is closed first so the new parameters take effect; it is reopened on the company
// root and the unit's order number.
void reabreEco(TdmForm& dm, const QString& raiz, const QString& ul)
{
    dm.qryEcoUl.fecha();
    dm.qryEcoUl.defineParametro(u"pemp"_s, raiz);
    dm.qryEcoUl.defineParametro(u"psuf"_s, ul);
    dm.qryEcoUl.abre();
}

} // namespace

QString AbreEconomiaUnidade(const ContextoTelaPrd& ctx)
{
    TdmForm& dm = ctx.dm;
    const QString raiz = ctx.principal.CnpjAtual();
    try {
        // No unit chosen yet and no economic row for the navigator's unit:
        // the company's first unit row becomes the current unit.
        if (!raiz.isEmpty() && ctx.navegador.UlEscolhida().isEmpty() && !ctx.navegador.UlAtual().isEmpty()) {
            reabreEco(dm, raiz, ctx.navegador.UlAtual());
            if (dm.qryEcoUl.vazio()) {
                QSqlQuery q(dm.dbPrd());
                // The query has no ORDER BY, so the "first" unit is whichever row the database
                // returns first. With no row, the navigator keeps its unit.
                q.prepare(u"SELECT * FROM INFCADUL WHERE EMPRESA = :EMPRESA"_s);
                q.bindValue(u":EMPRESA"_s, raiz);
                if (q.exec() && q.next())
                    ctx.navegador.DefineUlAtual(
                        q.value(u"SUFIXOUL"_s).toString(), q.value(u"DVUL"_s).toString());
            }
        }
        // This runs after any switch above, so the caption and qryCadUl follow the new unit. It
        // may itself replace the navigator's unit with the one LocalizaUl finds.
        const QString legenda = PosicionaUnidadeAtual(ctx);
        if (!raiz.isEmpty())
            reabreEco(dm, raiz, ctx.navegador.UlAtual());
        return legenda;
    } catch (const VexErro& e) {
        // On error qryEcoUl is left closed, the message is shown, and the caption comes back
        // empty.
        dm.qryEcoUl.fecha();
        ctx.ui.msgErro(e.texto());
        return {};
    }
}

// ---------------------------------------------------------------- TmdiEco003

TmdiEco003::TmdiEco003(const ContextoTelaPrd& ctx, QWidget* pai)
    : TelaPrd(ctx, u"db003"_s, ctx.dm.qryEcoUl, pai)
{
    // The base constructor already bound the form to qryEcoUl. The dataset is repositioned here,
    // before ListaItens creates any control.
    const QString legenda = AbreEconomiaUnidade(ctx);
    Titulo(kParteEconomica,
        u"03 - RECEITA LÍQUIDA DE VENDA DE PRODUTOS E SERVIÇOS INDUSTRIAIS PELA UNIDADE LOCAL"_s,
        u"(não inclua centavos)"_s);
    LinhaUl(legenda);
    Adiciona(m_form.ListaItens(kReceita));
    m_aviso = new QLabel(u"NÃO INCLUA RECEITA DE REVENDA E SERVIÇOS NÃO INDUSTRIAIS"_s);
    m_aviso->setObjectName(u"lblAvisoReceita"_s);
    m_aviso->setStyleSheet(u"color: red; font-weight: bold"_s);
    // The warning stays hidden until RECLIQ gains focus; see eventFilter.
    m_aviso->setVisible(false);
    Adiciona(m_aviso);
    Nota(u"O valor corresponde à variável 197 das unidades locais produtivas industriais preenchidas na VEX "
         "Empresa; para a empresa selecionada somente para o modelo completo sem unidades locais, à variável "
         "20, quando a empresa tem somente receita industrial (sem as variáveis 15 e 16)."_s);
    Nota(u"A Receita Líquida de Vendas corresponde à receita bruta das vendas de produtos "
         "produzidos pela empresa (nesta ou em outra unidade local da mesma empresa) e de "
         "serviços industriais prestados a outras empresas, deduzida dos impostos incidentes "
         "sobre estas vendas (IPI, ICMS,PIS/PASEP,COFINS, Simples Nacional), quando for o "
         "caso, bem como as vendas canceladas, abatimentos e descontos incondicionais."_s);
    m_info = new QPushButton(
        u"Clique neste botão para Consultar o valor da Receita Líquida de Vendas de Produtos "
        "e Serviços Industriais  declarado na VEX Empresa."_s);
    m_info->setObjectName(u"btnInfoEco"_s);
    connect(m_info, &QPushButton::clicked, this, &TmdiEco003::btnInfoEcoClick);
    Adiciona(m_info, Qt::AlignLeft);
    QWidget* receita = m_form.Controle(u"RECLIQ"_s);
    // The screen filters the revenue field's events so it can toggle the warning.
    receita->installEventFilter(this);
    Finaliza();
    DefinePrimeiroCampo(receita);
}

bool TmdiEco003::eventFilter(QObject* alvo, QEvent* evento)
{
    // Only focus events of the revenue field toggle the warning. Every event then goes on to the
    // base filter, so none is swallowed here.
    if (alvo == m_form.Controle(u"RECLIQ"_s)) {
        if (evento->type() == QEvent::FocusIn)
            m_aviso->setVisible(true);
        else if (evento->type() == QEvent::FocusOut)
            m_aviso->setVisible(false);
    }
    return TelaPrd::eventFilter(alvo, evento);
}

// The company questionnaire's revenue figures live in the company survey's
// tables; without them, or without the company's row there, an information
// box says so instead of a database error.
void TmdiEco003::btnInfoEcoClick()
{
    bool temQuestionario = false;
    // INFEMPC is queried only when the company survey is installed. A failed exec also counts as
    // having no questionnaire.
    if (m_ctx.dm.integridade().empresaInstalada()) {
        QSqlQuery q(m_ctx.dm.dbPrd());
        q.prepare(u"SELECT 1 FROM INFEMPC WHERE EMPRESA = :EMPRESA"_s);
        q.bindValue(u":EMPRESA"_s, m_ctx.principal.CnpjAtual());
        temQuestionario = q.exec() && q.next();
    }
    if (!temQuestionario) {
        m_ctx.ui.msgInformacao(u"O questionário desta empresa na VEX Empresa não foi encontrado neste "
                               "computador: não há valor declarado para consultar."_s);
        return;
    }
    // Even when the company's row exists, only this notice is shown.
    m_ctx.ui.msgInformacao(u"A consulta ao valor declarado na VEX Empresa ainda não está disponível."_s);
}

void TmdiEco003::AoFechar()
{
    GravaEContinua(m_ctx.dm.qryEcoUl, m_ctx.ui);
    // After saving, both unit datasets are closed. Because qryCadUl is closed,
    // PosicionaUnidadeAtual reopens it with the company root current at that time.
    m_ctx.dm.qryCadUl.fecha();
    m_ctx.dm.qryEcoUl.fecha();
}

// ---------------------------------------------------------------- TmdiEco005

TmdiEco005::TmdiEco005(const ContextoTelaPrd& ctx, QWidget* pai)
    : TelaPrd(ctx, u"db005"_s, ctx.dm.qryEcoUl, pai)
{
    const QString legenda = AbreEconomiaUnidade(ctx);
    Titulo(kParteEconomica,
        u"05 - PRINCIPAIS MATÉRIAS-PRIMAS, MATERIAIS AUXILIARES E COMPONENTES        CONSUMIDOS NA PRODUÇÃO"_s);
    LinhaUl(legenda);
    Nota(u"(Descreva, em ordem decrescente de importância, as três principais matérias-primas, materias "
         "auxiliares e componentes consumidos na produção)"_s);
    Adiciona(m_form.ListaItens(kMaterias));
    for (const DefControle& d : kMaterias)
        m_form.Controle(QString::fromLatin1(d.campo))->installEventFilter(this);
    Finaliza();
    DefinePrimeiroCampo(m_form.Controle(u"MATPRIMA01"_s));
}

// Enter moves to the next field; from the third it moves twice, leaving the three.
bool TmdiEco005::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            auto* w = static_cast<QWidget*>(alvo);
            QWidget* proximo = w->nextInFocusChain();
            // Widgets that take no Tab focus, such as labels, are skipped.
            while (proximo && !(proximo->focusPolicy() & Qt::TabFocus))
                proximo = proximo->nextInFocusChain();
            // From MATPRIMA03 one more focusable widget is skipped. Which widget that is depends
            // on the focus chain after the three fields.
            if (alvo == m_form.Controle(u"MATPRIMA03"_s) && proximo) {
                proximo = proximo->nextInFocusChain();
                while (proximo && !(proximo->focusPolicy() & Qt::TabFocus))
                    proximo = proximo->nextInFocusChain();
            }
            if (proximo)
                proximo->setFocus(Qt::TabFocusReason);
            // Enter is consumed even when no next widget exists, so the field never receives it.
            return true;
        }
    }
    return TelaPrd::eventFilter(alvo, evento);
}

void TmdiEco005::AoFechar()
{
    GravaEContinua(m_ctx.dm.qryEcoUl, m_ctx.ui);
}

// ---------------------------------------------------------------- TmdiObsUl

TmdiObsUl::TmdiObsUl(const ContextoTelaPrd& ctx, QWidget* pai)
    : TelaPrd(ctx, u"dbed"_s, ctx.dm.qryCadUl, pai)
{
    // qryCadUl, the dataset the memo edits, is placed on the unit before the memo is created.
    const QString legenda = PosicionaUnidadeAtual(ctx);
    // This replaces the "telaed" name the base derived from the "dbed" prefix.
    setObjectName(u"telaObsUl"_s);
    Titulo(u"II - Informações Econômicas da Empresa"_s, u"OBSERVAÇÕES - UL"_s);
    LinhaUl(legenda);
    QWidget* memo
        = m_form.Cria({ .campo = "OBS", .tipo = TipoControle::Memo, .largura = 500, .nome = "OBSGERAL" });
    memo->setMinimumHeight(200);
    Adiciona(memo);
    Finaliza();
    DefinePrimeiroCampo(memo);
}

void TmdiObsUl::AoFechar()
{
    GravaEContinua(m_ctx.dm.qryCadUl, m_ctx.ui);
}

} // namespace vex::prd
