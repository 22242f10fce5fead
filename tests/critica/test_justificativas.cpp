// Confirming and justifying listed errors, the hiding of stored ones by the
// next checks, and MARCAERRO written when the questionnaire is closed.
#include "QuestionarioTeste.h"

#include "core/common/text/Formata.h"
#include "core/company/critica/JustificativaErro.h"
#include "core/company/critica/JustificativasGravadas.h"
#include "core/company/critica/LeituraRegras.h"
#include "core/company/critica/TCriticaVEXComINF.h"

using namespace vextest;
using vex::ResultadoJustificativa;

namespace
{

// The cadastral check plus confirmable fixture rules: code 5 (company, in
// every set), 29 (outside the confirmable sets) and 110 (per local unit).
class ComRegrasConfirmaveis : public vex::TCriticaVEXComINF
{
public:
    // The base is built in mode 0 with the fixture's interaction and program, then the three
    // fixture codes are added to its catalogue, so cadastral titles and these coexist. The last
    // argument of AdicionaErro marks a per-unit code: only 110 has 1.
    ComRegrasConfirmaveis(vex::IInteracao& ui, vex::IPrincipal& p)
        : TCriticaVEXComINF(0, ui, p)
    {
        AdicionaErro(5, QStringLiteral("Regra confirmável"), {}, 0);
        AdicionaErro(29, QStringLiteral("Regra fora dos conjuntos"), {}, 0);
        // The %s is filled in Grupos by vex::Format with the unit and its check digit, so unit
        // 0001 gives the caption text "UL : 0001-00 - Valor zerado".
        AdicionaErro(110, QStringLiteral("UL : %s - Valor zerado"), {}, 1);
    }

protected:
    // Keeps every group of the cadastral check and appends one more, so cadastral errors still
    // appear in the same run. The appended lambda holds references to Cad and UL, so it may only
    // run during the check that called Grupos.
    QList<GrupoRegras> Grupos(vex::DatasetBase& Cad, vex::DatasetBase& UL, vex::DatasetBase& Emp,
        vex::DatasetBase& Reg, vex::DatasetBase& TCadUl) override
    {
        QList<GrupoRegras> grupos = TCriticaVEXComINF::Grupos(Cad, UL, Emp, Reg, TCadUl);
        grupos.append([this, &Cad, &UL] {
            // Both company codes share one condition: RAZAO starting with "CONF". "CONFECCOES
            // LTDA" reports them and "INDUSTRIA LTDA" does not, which is how the tests switch the
            // condition on and off.
            const bool marcado
                = vex::regras::Txt(Cad, QStringLiteral("RAZAO")).startsWith(QStringLiteral("CONF"));
            // Codes 5 and 29 both report as confirmable, with the RAZAO field as focus target.
            // Only a confirmation of 5 is stored by JustificativaErro; 29 stays listed after
            // Confirma.
            for (int codigo : { 5, 29 }) {
                reg().RegistraConfirmavel(
                    codigo, marcado, TituloErro(codigo), { QStringLiteral("dbc03ARAZAO") });
                // One progress step per company-level rule, matching how the progress bar is sized
                // from the catalogue.
                Avanca();
            }
            // Walks every unit row. defineUL runs before each report so that the entry, and any
            // confirmation stored for it, belongs to that unit and not to the company.
            for (UL.primeiro(); !UL.eof(); UL.proximo()) {
                const QString ul = vex::regras::Txt(UL, QStringLiteral("ULALT"));
                reg().defineUL(ul);
                // Reports only units whose V0195 is zero. adicionaUL stores 100 by default, so a
                // test must pass 0 to raise code 110 for a unit.
                reg().RegistraConfirmavel(110, UL.campo(QStringLiteral("V0195")).comoFloat() == 0,
                    vex::Format(
                        TituloErro(110), { ul + "-" + vex::regras::Txt(UL, QStringLiteral("DVULALT")) }),
                    { QStringLiteral("dbcULIV0195") });
                Avanca();
            }
            // Clears the current unit so that reports made after this group are not attached to
            // the last unit visited.
            reg().defineUL({});
        });
        return grupos;
    }
};

// Runs the questionnaire fixture with the confirmable rules above and a JustificativaErro on the
// same data module, so stored rows are visible to the next verifica.
class Justificativas : public QuestionarioTeste
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first: it creates m_dm and m_ui, which the factory and m_just
        // below depend on.
        QuestionarioTeste::SetUp();
        // Replaces the check factory, so every later verifica builds ComRegrasConfirmaveis instead
        // of the plain cadastral check.
        m_fabrica = [](vex::IInteracao& ui, vex::IPrincipal& p) {
            return std::make_unique<ComRegrasConfirmaveis>(ui, p);
        };
        // Shares m_ui with the check, so refusal warnings from Justifica and JaJustificado land in
        // the same recorded message list.
        m_just = std::make_unique<vex::JustificativaErro>(*m_dm, m_ui);
    }
    // The caption of the only listed row of the code (and unit).
    QString legenda(int codigo, const QString& ul = {})
    {
        // EXPECT_EQ records a failure but does not stop the test. On an empty list the method
        // returns an empty caption, so a later comparison fails instead of first() being called on
        // nothing.
        const QList<int> linhas = m_lista.linhasDoCodigo(codigo, ul);
        EXPECT_EQ(linhas.size(), 1) << codigo;
        return linhas.isEmpty() ? QString() : m_lista.entrada(linhas.first()).legenda;
    }
    std::unique_ptr<vex::JustificativaErro> m_just;
};

} // namespace

TEST_F(Justificativas, AConfirmationHidesItsErrorWhileItsConditionHolds)
{
    define({ { "RAZAO", "CONFECCOES LTDA" } });
    verifica();
    const QString conf = legenda(5);
    EXPECT_EQ(conf, QStringLiteral(" 005: Regra confirmável. Corrija ou Confirme."));
    EXPECT_EQ(m_lista.entrada(m_lista.linhasDoCodigo(5).first()).tipo, vex::ekConfirme);

    // A second confirmation of the same code reports Gravada again and replaces the row; the count
    // of 1 in the next query shows it is not duplicated.
    EXPECT_EQ(m_just->Confirma(5, {}, conf), ResultadoJustificativa::Gravada);
    EXPECT_EQ(m_just->Confirma(5, {}, conf), ResultadoJustificativa::Gravada); // replaces, never doubles
    // The single row holds the survey year, an automatic text ending in the three-digit code, and
    // the list caption passed to Confirma (justerro2).
    EXPECT_EQ(valor("select count(*) || '|' || anopesq || '|' || justerro || '|' || justerro2 from infjust"),
        QStringLiteral("1|2023|Confirmação automática do erro :005|") + conf);

    // With the row stored and the condition still true, the check hides code 5 and leaves the row
    // in place.
    verifica();
    EXPECT_TRUE(m_lista.linhasDoCodigo(5).isEmpty());
    EXPECT_EQ(valor("select count(*) from infjust"), QStringLiteral("1"));

    // The condition goes: the next check deletes the stored row.
    define({ { "RAZAO", "INDUSTRIA LTDA" } });
    // Once RAZAO no longer starts with "CONF", the check deletes the stored confirmation instead
    // of only skipping the rule.
    verifica();
    EXPECT_TRUE(m_lista.linhasDoCodigo(5).isEmpty());
    EXPECT_EQ(valor("select count(*) from infjust"), QStringLiteral("0"));

    // It returns: listed again, to be confirmed again.
    define({ { "RAZAO", "CONFECCOES LTDA" } });
    // With no stored row left, the error comes back with exactly the caption it first had.
    verifica();
    EXPECT_EQ(legenda(5), conf);
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));
}

TEST_F(Justificativas, ACodeOutsideTheConfirmableSetsStoresNothing)
{
    define({ { "RAZAO", "CONFECCOES LTDA" } });
    verifica();
    // Code 29 reports as confirmable, but Confirma stores nothing for it and says so, so the next
    // check lists it again.
    EXPECT_EQ(m_just->Confirma(29, {}, legenda(29)), ResultadoJustificativa::NadaGravado);
    EXPECT_EQ(valor("select count(*) from infjust"), QStringLiteral("0"));
    verifica();
    EXPECT_EQ(legenda(29), QStringLiteral(" 029: Regra fora dos conjuntos. Corrija ou Confirme."));
}

TEST_F(Justificativas, ALocalUnitConfirmationCoversItsUnitOnly)
{
    // Both units get V0195 = 0, so code 110 is reported once for each; the "-00" in the captions
    // is each unit's check digit as adicionaUL stores it.
    adicionaUL("0001", 0);
    adicionaUL("0002", 0);
    verifica();
    const QString ul1 = legenda(110, "0001");
    EXPECT_EQ(ul1, QStringLiteral(" 110: UL : 0001-00 - Valor zerado. Corrija ou Confirme."));
    // A per-unit confirmation goes to infjustul keyed by unit and code, never to infjust.
    EXPECT_EQ(m_just->Confirma(110, "0001", ul1), ResultadoJustificativa::Gravada);
    EXPECT_EQ(valor("select ulalt || '|' || coderro || '|' || justerro from infjustul"),
        QStringLiteral("0001|110|Confirmação automática do erro :110"));

    // Only unit 0001's entry is hidden; 0002 keeps its own caption.
    verifica();
    EXPECT_TRUE(m_lista.linhasDoCodigo(110, "0001").isEmpty());
    EXPECT_EQ(
        legenda(110, "0002"), QStringLiteral(" 110: UL : 0002-00 - Valor zerado. Corrija ou Confirme."));

    // The unit's value is corrected: its stored confirmation goes, the other unit's errors stay.
    sql("update inful set v0195 = 10 where ulalt = '0001'");
    // Correcting 0001's value removes its stored confirmation on the next check, and the list
    // keeps one 110 entry, for 0002.
    verifica();
    EXPECT_EQ(valor("select count(*) from infjustul"), QStringLiteral("0"));
    EXPECT_EQ(m_lista.linhasDoCodigo(110).size(), 1);
}

TEST_F(Justificativas, JustifyingChecksTheTextAndRefusesASecondOne)
{
    // CEP 17000000 is absent from the CEP table (ConsultaCep gives "0" for it), so code 24 is
    // listed with the Justifique kind.
    define({ { "CEPEMPALT", "17000000" } });
    verifica();
    const QString cep = legenda(24);
    EXPECT_EQ(m_lista.entrada(m_lista.linhasDoCodigo(24).first()).tipo, vex::ekJustifique);

    // One refused text: the expected result and the messages the interaction should record for it,
    // each as "title|text".
    struct Recusa {
        QString texto;
        ResultadoJustificativa resultado;
        QStringList mensagens;
    };
    // Short text, stock phrases, a repeated letter and a blank: the first four warn and return
    // TextoInvalido, while the blank returns TextoVazio with no message.
    const QList<Recusa> recusas = {
        { "abc", ResultadoJustificativa::TextoInvalido, { "Aviso!|A justificativa informada é inválida!!" } },
        { "Nada consta.", ResultadoJustificativa::TextoInvalido,
            { "Aviso!|A justificativa informada é inválida!!" } },
        // Only in the second list.
        { "Conforme informado", ResultadoJustificativa::TextoInvalido,
            { "Aviso!|A justificativa informada é inválida!!" } },
        { "aaaaaa", ResultadoJustificativa::TextoInvalido,
            { "Aviso!|A justificativa informada é inválida!!" } },
        { "   ", ResultadoJustificativa::TextoVazio, {} },
    };
    // Messages are cleared before each try, so each try is compared on its own. Nothing may be
    // stored by any refused text.
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(qPrintable(r.texto));
        m_ui.limpa();
        EXPECT_EQ(m_just->Justifica(24, {}, r.texto, cep), r.resultado);
        EXPECT_EQ(m_ui.mensagens(), r.mensagens);
        EXPECT_EQ(valor("select count(*) from infjust"), QStringLiteral("0"));
    }

    m_ui.limpa();
    const QString texto = QStringLiteral("CEP novo do loteamento, já consta nos Correios");
    // An accepted text is stored under the three-digit code, with the list caption in justerro2.
    EXPECT_EQ(m_just->Justifica(24, {}, texto, cep), ResultadoJustificativa::Gravada);
    EXPECT_EQ(valor("select coderro || '|' || justerro || '|' || justerro2 from infjust"),
        QStringLiteral("024|") + texto + "|" + cep);
    // A second text for the same code is refused with a warning, and the first text stays.
    EXPECT_EQ(m_just->Justifica(24, {}, QStringLiteral("Outro texto qualquer"), cep),
        ResultadoJustificativa::JaExiste);
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Aviso!|Já existe Justificativa para o Erro: 024" });
    EXPECT_EQ(valor("select justerro from infjust"), texto);

    // The stored justification hides code 24 while its CEP condition holds.
    verifica();
    EXPECT_TRUE(m_lista.linhasDoCodigo(24).isEmpty());
    // Restoring the clean values removes the condition, and the following check deletes the stored
    // justification.
    define({});
    verifica();
    EXPECT_EQ(valor("select count(*) from infjust"), QStringLiteral("0"));
}

TEST_F(Justificativas, ALocalUnitJustificationBelongsToItsUnit)
{
    adicionaUL("0001", 0);
    adicionaUL("0002", 0);
    verifica();
    const QString texto = QStringLiteral("Unidade paralisada durante todo o ano");
    // Justifying unit 0002 stores one infjustul row with that unit and code 110.
    EXPECT_EQ(m_just->Justifica(110, "0002", texto, legenda(110, "0002")), ResultadoJustificativa::Gravada);
    EXPECT_EQ(valor("select ulalt || '|' || coderro from infjustul"), QStringLiteral("0002|110"));
    // JaJustificado looks at the given unit only. When it answers true it also records the
    // "already exists" warning, as the cleared and then checked messages show.
    EXPECT_FALSE(m_just->JaJustificado(110, "0001"));
    m_ui.limpa();
    EXPECT_TRUE(m_just->JaJustificado(110, "0002"));
    EXPECT_EQ(m_ui.mensagens(), QStringList { "Aviso!|Já existe Justificativa para o Erro: 110" });
    // Only unit 0001's entry is still listed.
    verifica();
    EXPECT_EQ(m_lista.linhasDoCodigo(110).size(), 1);
    EXPECT_EQ(m_lista.entrada(m_lista.linhasDoCodigo(110).first()).ul, QStringLiteral("0001"));
}

TEST_F(Justificativas, ClosingWritesMarcaErroFromTheLastCheck)
{
    // Each case gives a name, whether the check runs before closing, the cadastral fields, and the
    // MARCAERRO expected after closing. An empty RAZAO stores NULL and leaves errors.
    const QList<std::tuple<const char*, bool, QMap<QString, QString>, QString>> casos = {
        { "erros na última verificação", true, { { "RAZAO", "" } }, "E" },
        { "verificação limpa", true, {}, "" },
        { "sem verificação", false, { { "RAZAO", "" } }, "" },
    };
    // Each case starts with MARCAERRO preset to 'E'. Closing leaves 'E' only in the case whose
    // last check left errors, and clears it when there was no check or the check came out clean.
    for (const auto& [nome, verificar, cad, marca] : casos) {
        SCOPED_TRACE(nome);
        sql("update infcadc set marcaerro = 'E'");
        define(cad);
        // Opens in the same order verifica uses: data module first, then the pending-check hook.
        m_dm->AbreQuestionario(true);
        m_pendencias->aoAbrirQuestionario();
        if (verificar)
            m_pendencias->Executa();
        // Closing succeeds in every case and resets errosEncontrados, so a new questionnaire
        // starts without the previous run's state.
        EXPECT_TRUE(m_pendencias->fechaQuestionario());
        EXPECT_EQ(valor("select coalesce(marcaerro, '') from infcadc"), marca);
        EXPECT_FALSE(m_pendencias->errosEncontrados());
    }

    // A clean close saves what the screens left in edit state.
    define({});
    m_dm->AbreQuestionario(true);
    m_pendencias->aoAbrirQuestionario();
    m_pendencias->Executa();
    // The edit is left pending on qryEmp after a clean check; closing must post it, as the select
    // on infempc shows.
    m_dm->qryEmp.campo("V0221").defineTexto("ARRUELAS");
    EXPECT_TRUE(m_pendencias->fechaQuestionario());
    EXPECT_EQ(valor("select v0221 from infempc"), QStringLiteral("ARRUELAS"));
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));
}

TEST_F(Justificativas, TheJustificationScreensReviewEditAndDeleteStoredRows)
{
    adicionaUL("0001", 0);
    adicionaUL("0002", 0);
    // Raises company code 5 and code 24 together, so the company screen has a confirmation and a
    // justification to show.
    define({ { "RAZAO", "CONFECCOES LTDA" }, { "CEPEMPALT", "17000000" } });
    verifica();
    ASSERT_EQ(m_just->Justifica(24, {}, QStringLiteral("CEP novo do loteamento"), legenda(24)),
        ResultadoJustificativa::Gravada);
    ASSERT_EQ(m_just->Confirma(5, {}, legenda(5)), ResultadoJustificativa::Gravada);
    ASSERT_EQ(m_just->Confirma(110, "0002", legenda(110, "0002")), ResultadoJustificativa::Gravada);
    // Adds a stored row for code 120, which is not in the catalogue, to show how the screen titles
    // an unknown code.
    sql("insert into infjust (anopesq, empresa, coderro, justerro, justerro2) values ('2023', :e, '120', "
        "'x', "
        "' 120: fora da lista.')",
        { { "e", kEmpresa } });

    // The catalogue only supplies titles to TextoLista; it is not run.
    ComRegrasConfirmaveis catalogo(m_ui, m_principal);
    vex::JustificativasGravadas empresa(*m_dm, m_ui);
    ASSERT_TRUE(empresa.Abre());
    QStringList codigos, textos;
    // Items come in code order. Company texts are the title with a leading space and the kind's
    // suffix, and the unknown 120 gets an empty text.
    for (int i = 0; i < empresa.itens().size(); ++i) {
        codigos << empresa.itens().at(i).codigo;
        textos << empresa.TextoLista(i, catalogo);
    }
    EXPECT_EQ(codigos, (QStringList { "005", "024", "120" }));
    EXPECT_EQ(textos,
        (QStringList { " Regra confirmável. Corrija ou Confirme.",
            " Sede da Empresa - CEP do Endereço inexistente na tabela de CEP. Corrija ou justifique.", "" }));

    // Edited texts are saved; an emptied one is offered for deletion.
    EXPECT_TRUE(empresa.GravaTexto("024", QStringLiteral("CEP do loteamento novo")));
    // Saving an empty text keeps the row; CodigosSemTexto then offers it for deletion until Apaga
    // removes it.
    EXPECT_TRUE(empresa.GravaTexto("005", QString()));
    EXPECT_EQ(valor("select justerro from infjust where coderro = '024'"),
        QStringLiteral("CEP do loteamento novo"));
    EXPECT_EQ(empresa.CodigosSemTexto(), QStringList { "005" });
    EXPECT_TRUE(empresa.Apaga("005"));
    EXPECT_EQ(valor("select group_concat(coderro) from infjust"), QStringLiteral("024,120"));
    EXPECT_TRUE(empresa.CodigosSemTexto().isEmpty());

    // A unit's screen sees that unit's rows only, titled from the catalogue.
    vex::JustificativasGravadas unidade1(*m_dm, m_ui, "0001");
    ASSERT_TRUE(unidade1.Abre());
    EXPECT_TRUE(unidade1.itens().isEmpty());
    vex::JustificativasGravadas unidade2(*m_dm, m_ui, "0002");
    ASSERT_TRUE(unidade2.Abre());
    ASSERT_EQ(unidade2.itens().size(), 1);
    EXPECT_EQ(unidade2.TextoLista(0, catalogo), QStringLiteral("UL : %s - Valor zerado"));
    EXPECT_TRUE(unidade2.GravaTexto("110", QStringLiteral("Unidade em obras")));
    EXPECT_EQ(valor("select justerro from infjustul"), QStringLiteral("Unidade em obras"));
    EXPECT_TRUE(unidade2.Apaga("110"));
    EXPECT_EQ(valor("select count(*) from infjustul"), QStringLiteral("0"));
    EXPECT_TRUE(m_ui.mensagens().isEmpty()) << qPrintable(m_ui.mensagens().join('\n'));

    // With infjust gone, Abre and GravaTexto both fail and report, in that order, an open error
    // and a write error.
    sql("drop table infjust");
    EXPECT_FALSE(empresa.Abre());
    EXPECT_FALSE(empresa.GravaTexto("024", QStringLiteral("texto")));
    EXPECT_EQ(m_ui.mensagens(),
        (QStringList { "Erro!|Não foi possível abrir a tabela de Justificativas!!",
            "Erro!|Erro de gravação na tabela InfJust" }));
}
