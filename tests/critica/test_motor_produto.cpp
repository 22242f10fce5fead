// The engine as the product survey sets it up: its reporters' wording, list
// entries that carry the unit, its check digits and the product line, the
// walk over units identified by SUFIXOUL-DVUL, and the progress window of a
// check that may be stopped or that only reads its catalogue.
#include "QuestionarioTeste.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/common/base/OperacaoCancelada.h"
#include "core/common/base/VexErro.h"
#include "core/common/critica/LinhaRegra.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/common/critica/TProgressCustomCritica.h"
#include "core/common/db/TabelaMemoria.h"
#include "core/common/text/Formata.h"

#include <tuple>

namespace
{

using vex::TipoErro;

enum class Reporter { Erro, Confirmavel, Justificavel, Requerido, RequeridoSemSufixo };

struct CasoProduto {
    const char* nome;
    Reporter reporter;
    int codigo;
    bool condicao; // for the required reporter: the value is empty
    const char* mensagem;
    const char* legenda; // nullptr: nothing listed
    TipoErro tipo;
};

// A stored confirmation hides code 31 while its condition holds.
bool chkProduto(const QString& codigo, bool)
{
    // Returns false only for the text "031", and the case table expects code 31 with a true
    // condition to list nothing, while code 29 ("029") is listed. The second argument is ignored.
    return codigo != QStringLiteral("031");
}

// Sends one case to the registrar method its Reporter names, passing the same caption fields to
// each.
void relata(vex::RegistradorErros& r, const CasoProduto& c, const QStringList& campos)
{
    const QString mensagem = QString::fromUtf8(c.mensagem);
    switch (c.reporter) {
    case Reporter::Erro:
        r.RegistraErro(c.codigo, c.condicao, mensagem, campos);
        break;
    case Reporter::Confirmavel:
        r.RegistraConfirmavel(c.codigo, c.condicao, mensagem, campos);
        break;
    case Reporter::Justificavel:
        r.RegistraJustificavel(c.codigo, c.condicao, mensagem, campos);
        break;
    case Reporter::Requerido:
    case Reporter::RequeridoSemSufixo:
        // For the required reporters the condition picks the value: two blanks stand for an empty
        // field, which the table expects to be listed, and "01" for a filled one, which it expects
        // to list nothing. The bool is true only for Reporter::Requerido, the case where the rule
        // asks for the suffix.
        r.RegistraRequerido(c.codigo, c.condicao ? QStringLiteral("  ") : QStringLiteral("01"), mensagem,
            c.reporter == Reporter::Requerido, campos);
        break;
    }
}

} // namespace

// Each case gets a fresh list and registrar with the product texts. Captions are compared exactly:
// a leading blank, the code padded to three digits (29 gives " 029:"), then the message and the
// tail each reporter adds, such as ". Confirme ou Retifique.." for the confirmable one.
TEST(RegistradorProduto, CaptionsAndKindsWordForWord)
{
    const CasoProduto casos[] = {
        { "base", Reporter::Erro, 1, true, "Razão Social", " 001: Razão Social.", vex::ekCorrija },
        { "base without condition", Reporter::Erro, 1, false, "Razão Social", nullptr, vex::ekCorrija },
        { "confirm", Reporter::Confirmavel, 29, true,
            "O campo do endereço virtual da empresa é requerido, favor informar ou confirmar o não "
            "preenchimento",
            " 029: O campo do endereço virtual da empresa é requerido, favor informar ou confirmar o não "
            "preenchimento. Confirme ou Retifique..",
            vex::ekConfirme },
        { "confirm hidden by a stored confirmation", Reporter::Confirmavel, 31, true,
            "UL: 0001-91 - A receita", nullptr, vex::ekConfirme },
        { "justify", Reporter::Justificavel, 4, true, "UL: 0001-91 - Alteração do CNPJ sem esclarecimento",
            " 004: UL: 0001-91 - Alteração do CNPJ sem esclarecimento. Favor retificar ou justificar.",
            vex::ekJustifique },
        { "justify without condition", Reporter::Justificavel, 4, false, "UL: 0001-91", nullptr,
            vex::ekJustifique },
        { "required, rule asks for the suffix", Reporter::Requerido, 0, true, "Campo \"Identificação da UL\"",
            " 000: Campo \"Identificação da UL\". Campo requerido, porém não foi preenchido.",
            vex::ekCorrija },
        // The product wording applies whether or not the rule asks for the suffix.
        { "required, rule asks for no suffix", Reporter::RequeridoSemSufixo, 515, true,
            "Preenchimento obrigatório da situação cadastral da empresa",
            " 515: Preenchimento obrigatório da situação cadastral da empresa. Campo requerido, porém não "
            "foi preenchido.",
            vex::ekCorrija },
        { "required, filled", Reporter::Requerido, 515, false, "Situação", nullptr, vex::ekCorrija },
    };
    for (const CasoProduto& c : casos) {
        SCOPED_TRACE(c.nome);
        vex::ModeloListaErros lista;
        // The registrar writes into lista, asks chkProduto about stored confirmations and takes
        // its wording from the product texts.
        vex::RegistradorErros r(lista, chkProduto, vex::kTextosProduto);
        r.reinicia();
        relata(r, c, { QStringLiteral("db02ASite") });
        EXPECT_EQ(r.TipoAtual(), vex::ekCorrija); // every report ends as ekCorrija
        // A null caption expects an empty list. This covers both the false conditions and code 31,
        // which chkProduto hides.
        if (!c.legenda) {
            EXPECT_TRUE(lista.vazio());
            continue;
        }
        ASSERT_EQ(lista.quantidade(), 1);
        EXPECT_EQ(lista.entrada(0).legenda, QString::fromUtf8(c.legenda));
        EXPECT_EQ(lista.entrada(0).codigo, c.codigo);
        EXPECT_EQ(lista.entrada(0).tipo, c.tipo);
        // The icon role must agree with IconeDoTipo for the entry's kind, so the kind and the icon
        // cannot drift apart.
        EXPECT_EQ(
            lista.data(lista.index(0), vex::ModeloListaErros::PapelIcone).toInt(), vex::IconeDoTipo(c.tipo));
        EXPECT_EQ(lista.campos(0), QStringList { QStringLiteral("db02ASite") });
    }
}

// defineUL and defineProduto set a context that is stamped on every later entry until it is
// changed. The four entries check what each change leaves behind.
TEST(RegistradorProduto, EntriesCarryTheUnitItsCheckDigitsAndTheProductLine)
{
    vex::ModeloListaErros lista;
    vex::RegistradorErros r(lista, {}, vex::kTextosProduto);
    r.reinicia();
    // Unit "0002" with check digits "72". Entries keep both until defineUL({}) is called.
    r.defineUL(QStringLiteral("0002"), QStringLiteral("72"));
    r.defineProduto(QStringLiteral("105110010"));
    r.RegistraJustificavel(13, true, "UL: 0002-72 - Produto 105110010", { "db004Grid01" });
    // Clearing only the product line leaves the unit in place, so the second expected row is
    // "0002", "72", "".
    r.defineProduto({});
    r.RegistraErro(7, true, "UL: 0002-72 - sem produtos", { "db004Grid01" });
    // A single empty argument clears the unit and its check digits together, as the third expected
    // row shows.
    r.defineUL({});
    r.RegistraErro(27, true, "Responsável", { "db02ANRESP" });
    // A new run starts with no unit and no line.
    r.defineUL(QStringLiteral("0003"), QStringLiteral("53"));
    r.defineProduto(QStringLiteral("999999999"));
    // reinicia drops the "0003"/"999999999" context set just before it, so the fourth entry
    // carries nothing. Four entries are expected in total, so reinicia does not empty the list.
    r.reinicia();
    r.RegistraErro(28, true, "E-mail", { "db02AEMAILRESP" });

    using M = vex::ModeloListaErros;
    const QList<QStringList> esperado = {
        { "0002", "72", "105110010" },
        { "0002", "72", "" },
        { "", "", "" },
        { "", "", "" },
    };
    ASSERT_EQ(lista.quantidade(), esperado.size());
    for (int i = 0; i < lista.quantidade(); ++i) {
        const vex::EntradaErro& e = lista.entrada(i);
        // The struct fields and the model roles must give the same three values for each row.
        EXPECT_EQ((QStringList { e.ul, e.dvUl, e.codProd }), esperado.at(i)) << i;
        const QModelIndex ix = lista.index(i);
        EXPECT_EQ((QStringList { ix.data(M::PapelUL).toString(), ix.data(M::PapelDvUL).toString(),
                      ix.data(M::PapelCodProd).toString() }),
            esperado.at(i))
            << i;
    }
    EXPECT_EQ(lista.roleNames().value(M::PapelDvUL), QByteArray("dvul"));
    EXPECT_EQ(lista.roleNames().value(M::PapelCodProd), QByteArray("codprod"));
    // Sorting keeps each entry's unit and line with its caption.
    lista.ordenaPorLegenda();
    // Captions sort as " 007", " 013", " 027", " 028", so code 13's entry moves from row 0 to row
    // 1. Its line and its focus field must move with it.
    const int linha = lista.linhasDoCodigo(13).first();
    EXPECT_EQ(linha, 1);
    EXPECT_EQ(lista.entrada(linha).codProd, QStringLiteral("105110010"));
    EXPECT_EQ(lista.campos(linha), QStringList { "db004Grid01" });
}

namespace
{

// INFCADUL rows of the product survey, identified by SUFIXOUL-DVUL.
class UnidadesProduto : public ::testing::Test
{
protected:
    // Three units are added and only "0001" has a situation ("01"). Rule 6 can therefore list only
    // units 0002 and 0003.
    void SetUp() override
    {
        m_ul.adicionaCampo(QStringLiteral("SUFIXOUL"), vex::TipoCampo::Texto, 4);
        m_ul.adicionaCampo(QStringLiteral("DVUL"), vex::TipoCampo::Texto, 2);
        m_ul.adicionaCampo(QStringLiteral("SITCADUL"), vex::TipoCampo::Texto, 2);
        m_ul.abre();
        for (const auto& [sufixo, dv, situacao] :
            { std::tuple { "0001", "91", "01" }, { "0002", "72", "" }, { "0003", "53", "" } }) {
            m_ul.acrescenta();
            m_ul.campo(QStringLiteral("SUFIXOUL")).defineTexto(QString::fromLatin1(sufixo));
            m_ul.campo(QStringLiteral("DVUL")).defineTexto(QString::fromLatin1(dv));
            m_ul.campo(QStringLiteral("SITCADUL")).defineTexto(QString::fromLatin1(situacao));
            m_ul.posta();
        }
    }

    // Gives PercorreUnidades the suffix and check digits of whichever row the table currently
    // stands on.
    static vex::UnidadeVerificada identifica(const vex::DatasetBase& ul)
    {
        return { ul.campo(QStringLiteral("SUFIXOUL")).texto(), ul.campo(QStringLiteral("DVUL")).texto() };
    }

    // Rule 6: a unit without its registration situation.
    void regra6(const QString& id)
    {
        // The value checked is the current row's SITCADUL; an empty one lists code 6. Format puts
        // the id in place of %s, for example "UL: 0002-72 - Situação Cadastral".
        m_reg.RegistraRequerido(6, m_ul.campo(QStringLiteral("SITCADUL")).texto(),
            vex::Format(QStringLiteral("UL: %s - Situação Cadastral"), { id }), true,
            { QStringLiteral("db02BSITCADUL") });
    }

    vex::TabelaMemoria m_ul { QStringLiteral("qryCadUl") };
    vex::ModeloListaErros m_lista;
    // No confirmation check is given, so nothing is hidden by a stored confirmation.
    vex::RegistradorErros m_reg { m_lista, {}, vex::kTextosProduto };
};

} // namespace

// The captions show the id built as suffix-digits, for example "0002-72". The second entry's unit
// fields show that the registrar held each unit while its rule ran.
TEST_F(UnidadesProduto, TheWalkNamesEachUnitAsTheSurveyIdentifiesIt)
{
    m_ul.primeiro();
    m_ul.proximo(); // the screens stand on the second unit
    // Unit 0001 lists nothing because its situation is filled, so the only two entries belong to
    // 0002 and 0003.
    vex::PercorreUnidades(m_ul, identifica, m_reg, [&](const QString& id) { regra6(id); });

    EXPECT_EQ(m_lista.legendas(),
        (QStringList {
            " 006: UL: 0002-72 - Situação Cadastral. Campo requerido, porém não foi preenchido.",
            " 006: UL: 0003-53 - Situação Cadastral. Campo requerido, porém não foi preenchido.",
        }));
    EXPECT_EQ(m_lista.entrada(1).ul, QStringLiteral("0003"));
    EXPECT_EQ(m_lista.entrada(1).dvUl, QStringLiteral("53"));
    // After the walk the registrar has no unit and the table is back on the row it started on,
    // "0002".
    EXPECT_TRUE(m_reg.ul().isEmpty());
    EXPECT_TRUE(m_reg.dvUl().isEmpty());
    EXPECT_EQ(m_ul.campo(QStringLiteral("SUFIXOUL")).texto(), QStringLiteral("0002"));
}

TEST_F(UnidadesProduto, AFailingRuleStillLeavesNoUnitAndTheRowItStoodOn)
{
    m_ul.ultimo();
    // The callback reports for 0002 and then throws. ErroBanco leaves PercorreUnidades as the same
    // type, and the entry reported for 0002 is the only one left in the list.
    EXPECT_THROW(vex::PercorreUnidades(m_ul, identifica, m_reg,
                     [&](const QString& id) {
                         regra6(id);
                         if (id.startsWith(QStringLiteral("0002")))
                             throw vex::ErroBanco(QStringLiteral("falha"));
                     }),
        vex::ErroBanco);
    EXPECT_EQ(m_lista.quantidade(), 1);
    EXPECT_TRUE(m_reg.ul().isEmpty());
    // Even after the throw the table returns to the last row, where ultimo had left it.
    EXPECT_EQ(m_ul.campo(QStringLiteral("SUFIXOUL")).texto(), QStringLiteral("0003"));
}

namespace
{

// The shape of the product check: QtdUL is always 1, every code a step.
class CriticaEtapas : public vex::TProgressCustomCritica
{
public:
    // Loads the catalogue in the constructor, so a run and QtdErros both see codes 0 to 3 and then
    // 500.
    CriticaEtapas(vex::IInteracao& ui)
        : TProgressCustomCritica(0, ui)
    {
        carrega();
    }
    // Built with SemJanela, the object records no progress events, even during a run or when
    // destroyed.
    CriticaEtapas(vex::IInteracao& ui, SemJanela s)
        : TProgressCustomCritica(0, ui, s)
    {
        carrega();
    }
    // Counts each call, so a test can tell whether the base class asked for the number of units.
    int QtdUL() override
    {
        ++m_perguntas;
        return 1;
    }
    // Evaluates the codes in catalogue order, one Etapa after each.
    void Executa()
    {
        m_avaliados.clear();
        // In the recorded run this logs "progresso 5", the number of catalogue codes (four from
        // CarregaErros and one from CarregaErrosComp).
        IniciaProgresso();
        for (const vex::RErro& e : Erros()) {
            m_avaliados << e.Codigo;
            // Each call logs "passo n". With cancel set at step 2, the third call throws
            // OperacaoCancelada before logging step 3, so code 2 is the last one evaluated.
            Valida().Etapa();
        }
        // The "fim 0" event appears only after the object is destroyed, not right after this call.
        ConcluiProgresso();
    }
    // The codes evaluated in the latest run; Executa clears it before each run.
    QList<int> m_avaliados;
    int m_perguntas = 0;

protected:
    // The catalogue order is the order of these two loaders: 0, 1, 2 and 3 first, then 500.
    void carrega()
    {
        CarregaErros();
        CarregaErrosComp();
    }
    void CarregaErros() override
    {
        for (int codigo : { 0, 1, 2, 3 })
            AdicionaErro(codigo, QStringLiteral("título"), {}, 0);
    }
    void CarregaErrosComp() override { AdicionaErro(500, QStringLiteral("título"), {}, 0); }
};

// Turns each recorded interaction into "type number", for example "passo 3".
QStringList eventos(const vex::InteracaoGravada& ui)
{
    QStringList r;
    for (const auto& e : ui.registros())
        r << e.tipo + QLatin1Char(' ') + QString::number(e.numero);
    return r;
}

} // namespace

TEST(ProgressoProduto, EveryCodeIsAStepAndCancelEndsTheRunSilently)
{
    vex::InteracaoGravada ui;
    {
        CriticaEtapas c(ui);
        c.Executa();
        EXPECT_EQ(c.m_avaliados, (QList<int> { 0, 1, 2, 3, 500 }));
        EXPECT_EQ(eventos(ui),
            (QStringList { "progresso 5", "passo 1", "passo 2", "passo 3", "passo 4", "passo 5" }));
    }
    // "fim 0" shows up only once the inner scope has destroyed the check.
    EXPECT_EQ(eventos(ui).last(), QStringLiteral("fim 0"));

    // "Cancelar" pressed while the second step was shown: the next code is
    // still evaluated, then the run ends without a message.
    vex::InteracaoGravada cancela;
    cancela.cancelaNoPasso(2);
    CriticaEtapas c(cancela);
    EXPECT_THROW(c.Executa(), vex::OperacaoCancelada);
    EXPECT_EQ(c.m_avaliados, (QList<int> { 0, 1, 2 }));
    EXPECT_EQ(eventos(cancela), (QStringList { "progresso 5", "passo 1", "passo 2" }));
    // After a cancel, Valida().Continua() stays false, and no message is shown for it.
    EXPECT_FALSE(c.Valida().Continua());
    EXPECT_TRUE(cancela.mensagens().isEmpty());

    // A new run may go on again.
    cancela.cancelaNoPasso(0);
    cancela.limpa();
    c.Executa();
    EXPECT_EQ(c.m_avaliados.size(), 5);
    EXPECT_TRUE(c.Valida().Continua());
}

TEST(ProgressoProduto, AnObjectForTheCatalogueNeverShowsTheWindow)
{
    vex::InteracaoGravada ui;
    {
        CriticaEtapas titulos(ui, CriticaEtapas::SemJanela {});
        // Without a window the catalogue is still loaded: it holds five codes.
        EXPECT_EQ(titulos.QtdErros(), 5);
        // Even a run neither sizes nor shows it, nor counts the units.
        titulos.Executa();
        EXPECT_EQ(titulos.m_avaliados.size(), 5);
        // QtdUL is never called, so the object never sizes the window from the number of units.
        EXPECT_EQ(titulos.m_perguntas, 0);
    }
    // Nothing is recorded, not even when the object is destroyed.
    EXPECT_TRUE(ui.registros().isEmpty());
}
