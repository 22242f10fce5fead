// The business side of the chapter screens: the totals of the economic
// chapters (item 033 following item 012), chapter C2's display boxes,
// chapter F's self-production answer, the address cascade and its codes,
// the head office's check digits and copy into the collection unit.
#include "BancoTeste.h"
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/common/valida/NumeroLogradouro.h"
#include "core/company/Cadastro.h"
#include "core/company/TdmForm.h"
#include "core/company/telas/EnderecoCadastro.h"
#include "core/company/telas/TotaisEconomicos.h"
#include "support/PastaInstalada.h"

#include <gtest/gtest.h>

using namespace vex;

namespace
{

// Each test starts with a company made through CriaEmpresa, set as current and with its
// questionnaire open. qryEmp and qryCad are therefore in edit state unless a test posts them.
class RegrasTelas : public vextest::ModuloTeste
{
protected:
    void SetUp() override
    {
        ModuloTeste::SetUp();
        ASSERT_TRUE(m_pasta.ok());
        m_dm = std::make_unique<TdmForm>(m_principal, m_ui);
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
        // CriaEmpresa returns an error text, and an empty string means the company was created.
        ASSERT_EQ(
            CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
            QString());
        m_principal.DefineCnpjAtual(QStringLiteral("11222333"));
        m_dm->AbreQuestionario(true);
    }
    Dataset& emp() { return m_dm->qryEmp; }
    Dataset& cad() { return m_dm->qryCad; }
    // Reads the stored text of a field rather than its display format, so 150 comes back as "150".
    QString texto(Dataset& ds, const char* campo) { return ds.campo(QString::fromLatin1(campo)).texto(); }
};

// Every total of the economic chapters as the screens print it: its parts get
// 1, 2, 4, ... and the stored total must be the sum written here, whichever
// part changed last. A part missing, a sign turned or a part of another total
// changes the sum.
TEST_F(RegrasTelas, EveryTotalIsTheSignedSumOfItsItems)
{
    struct Caso {
        const char* total;
        QStringList parcelas; // each gets twice the value of the one before, from 1
        double soma;
    };
    // The order must match TotaisCapitulos(), which is compared list to list below. The written
    // sums follow the doubling: six parts give 1+2+4+8+16+32 = 63, and V0073's seventeen parts
    // give 2^17-1 = 131071. V0012 and V0033 are both totals and parts.
    const QList<Caso> casos = {
        { "V0004", { "V0001", "V0002", "V0003" }, 1 + 2 + 4 },
        { "V0008", { "V0005", "V0006", "V0007" }, 1 + 2 + 4 },
        { "V0012", { "V0009", "V0010", "V0011" }, 1 + 2 + 4 },
        { "V0033", { "V0012" }, 1 },
        // 014 + 015 + 016 - 017 - 018 - 019 - 19A
        { "V0020", { "V0014", "V0015", "V0016", "V0017", "V0018", "V0019", "V0019A" },
            1 + 2 + 4 - 8 - 16 - 32 - 64 },
        { "V0025", { "V0022", "V0023", "V0024" }, 1 + 2 + 4 },
        { "V0032", { "V0026", "V0027", "V0028", "V0029", "V0030", "V0031" }, 63 },
        { "V0039", { "V0033", "V0034", "V0035", "V0036", "V0037", "V0038" }, 63 },
        { "V0052", { "V0050", "V0051" }, 1 + 2 },
        { "V0058", { "V0053", "V0054", "V0055", "V0056", "V0057" }, 31 },
        { "V0073",
            { "V0059", "V0060", "V0061", "V0062", "V0063", "V0064", "V0065", "V0066", "V0067", "V0068",
                "V0069", "V0070", "V0070A", "V0070B", "V0070C", "V0071", "V0072" },
            131071 },
        { "V0080", { "V0076", "V0076A", "V0077", "V0078", "V0079" }, 31 },
        { "V0085", { "V0081", "V0082", "V0083", "V0084" }, 15 },
        { "V0090", { "V0086", "V0086A", "V0087", "V0088", "V0089" }, 31 },
        { "V0095", { "V0091", "V0091A", "V0092", "V0093", "V0094" }, 31 },
    };
    // Gathers every part of every total so that all can be cleared before each case; a value left
    // by an earlier case would otherwise enter the sum.
    QStringList todos;
    for (const Caso& c : casos)
        todos << c.parcelas;
    QStringList totais;
    for (const TotalCapitulo& t : TotaisCapitulos())
        totais << t.total;
    QStringList escritosAqui;
    for (const Caso& c : casos)
        escritosAqui << QString::fromLatin1(c.total);
    EXPECT_EQ(totais, escritosAqui) << "a total of the screens is missing here, or one too many";

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        for (const QString& p : todos)
            emp().campo(p).limpa();
        double valor = 1;
        for (const QString& p : c.parcelas) {
            emp().campo(p).defineFloat(valor);
            valor *= 2;
        }
        // Each part takes a turn as the one changed last, and the total is cleared first so a
        // stale value cannot pass. For V0020 the stored sum must be 1+2+4-8-16-32-64 = -113 every
        // time.
        for (const QString& ultimo : c.parcelas) {
            emp().campo(QString::fromLatin1(c.total)).limpa();
            const QStringList escritos = AtualizaTotais(emp(), ultimo);
            EXPECT_TRUE(escritos.contains(QString::fromLatin1(c.total))) << qPrintable(ultimo);
            EXPECT_DOUBLE_EQ(emp().campo(QString::fromLatin1(c.total)).comoFloat(), c.soma)
                << qPrintable(ultimo);
        }
    }
}

TEST_F(RegrasTelas, SalariesOfChapterAReachItem033AndTheC1TotalAtOnce)
{
    emp().campo(QStringLiteral("V0034")).defineFloat(7);
    emp().campo(QStringLiteral("V0033")).defineFloat(999); // stale value from an earlier run
    emp().campo(QStringLiteral("V0009")).defineFloat(100);
    emp().campo(QStringLiteral("V0010")).defineFloat(50);
    // Changing V0010 makes V0012 = 100+50 = 150. V0033 follows V0012 and overwrites the 999, and
    // V0039 = 150 + V0034's 7 = 157. The three are returned in that order.
    const QStringList escritos = AtualizaTotais(emp(), QStringLiteral("V0010"));
    EXPECT_EQ(escritos, (QStringList { "V0012", "V0033", "V0039" }));
    EXPECT_EQ(texto(emp(), "V0012"), QStringLiteral("150"));
    EXPECT_EQ(texto(emp(), "V0033"), QStringLiteral("150"));
    EXPECT_EQ(texto(emp(), "V0039"), QStringLiteral("157"));

    // Emptying an item counts it as 0.
    emp().campo(QStringLiteral("V0009")).limpa();
    AtualizaTotais(emp(), QStringLiteral("V0009"));
    // With V0009 emptied, V0012 and V0033 become 50, and V0039 becomes 50 + 7 = 57.
    EXPECT_EQ(texto(emp(), "V0039"), QStringLiteral("57"));
}

TEST_F(RegrasTelas, TotalsAreLeftAloneOutsideEditState)
{
    emp().campo(QStringLiteral("V0001")).defineFloat(3);
    // After posta the dataset is no longer in edit state, so AtualizaTotais writes nothing and
    // returns an empty list. V0004 stays null.
    emp().posta();
    ASSERT_FALSE(emp().emEdicao());
    EXPECT_TRUE(AtualizaTotais(emp(), QStringLiteral("V0001")).isEmpty());
    EXPECT_TRUE(emp().campo(QStringLiteral("V0004")).nulo());
}

TEST_F(RegrasTelas, ElectricityOfC4IsCopiedToChapterF)
{
    emp().campo(QStringLiteral("V0054")).defineFloat(1000);
    // V0054 is copied to V0232, and the C4 total V0058 also reads 1000 because V0054 is its only
    // part with a value. An emptied V0054 leaves V0232 null.
    CopiaEnergiaEletrica(emp());
    EXPECT_EQ(texto(emp(), "V0232"), QStringLiteral("1000"));
    EXPECT_EQ(texto(emp(), "V0058"), QStringLiteral("1000"));
    emp().campo(QStringLiteral("V0054")).limpa();
    CopiaEnergiaEletrica(emp());
    EXPECT_TRUE(emp().campo(QStringLiteral("V0232")).nulo());
}

TEST_F(RegrasTelas, C2BoxesAreBlankUnlessAnItemIsPositive)
{
    EXPECT_EQ(ConsumoMateriasPrimas(emp()), QString());
    emp().campo(QStringLiteral("V0040")).defineFloat(10);
    emp().campo(QStringLiteral("V0042")).defineFloat(0);
    emp().campo(QStringLiteral("V0046")).defineFloat(30);
    // With V0040 at 10, V0042 at 0 and V0046 at 30, the box shows "-20". Before any item was set
    // it showed an empty string.
    EXPECT_EQ(ConsumoMateriasPrimas(emp()), QStringLiteral("-20"));
    emp().campo(QStringLiteral("V0041")).defineFloat(1500000);
    // This box uses the grouped display, so 1500000 shows as "1.500.000".
    EXPECT_EQ(CustoMercadoriasRevendidas(emp()), QStringLiteral("1.500.000"));
}

TEST_F(RegrasTelas, SelfProductionOtherThanYesZeroesTheFiveInputs)
{
    for (const char* c : { "V237A", "V237B", "V237C", "V237D", "V237E" })
        emp().campo(QString::fromLatin1(c)).defineFloat(1);
    emp().campo(QStringLiteral("V0237")).defineTexto(QStringLiteral("1"));
    // The answer "1" returns true and keeps the five inputs. "0" and the empty answer both return
    // false and set each input to 0, not null.
    EXPECT_TRUE(AplicaAutoproducao(emp()));
    EXPECT_EQ(texto(emp(), "V237C"), QStringLiteral("1"));
    for (const char* resposta : { "0", "" }) {
        emp().campo(QStringLiteral("V0237")).defineTexto(QString::fromLatin1(resposta));
        EXPECT_FALSE(AplicaAutoproducao(emp()));
        for (const char* c : { "V237A", "V237B", "V237C", "V237D", "V237E" })
            EXPECT_EQ(texto(emp(), c), QStringLiteral("0")) << c << " after '" << resposta << "'";
    }
}

// The cascade, for the head office and the collection unit alike.
TEST_F(RegrasTelas, ANewStateClearsEverythingBelowIt)
{
    // Runs the same cascade for the head office's fields and the collection unit's fields. The
    // lower-case "sp" is accepted as a state.
    for (const CamposEndereco* c : { &CamposEndereco::Sede(), &CamposEndereco::UnidadeColeta() }) {
        MudaUF(cad(), *c, QStringLiteral("sp"));
        MudaMunicipio(cad(), *c, QStringLiteral("São Paulo"));
        EXPECT_EQ(cad().campo(c->codMunic).texto(), QStringLiteral("50308"));
        // Re-applies whatever district the municipality change left, so that its code gets filled
        // in.
        MudaDistrito(cad(), *c, cad().campo(c->distrito).texto());
        MudaBairro(cad(), *c, QStringLiteral("BIXIGA"));
        EXPECT_EQ(cad().campo(c->codDistrito).texto(), QStringLiteral("07"));
        EXPECT_EQ(cad().campo(c->codBairro).texto(), QStringLiteral("3550308070000"));
        // Fills the fields below the neighbourhood so the state change can be seen to clear them.
        for (const QString* f : { &c->logradouro, &c->numero, &c->complemento, &c->cep, &c->tipoLogradouro })
            cad().campo(*f).defineTexto(QStringLiteral("1"));

        // A new state sets uf and codUf and clears all eleven fields below them.
        MudaUF(cad(), *c, QStringLiteral("MG"));
        EXPECT_EQ(cad().campo(c->uf).texto(), QStringLiteral("MG"));
        EXPECT_EQ(cad().campo(c->codUf).texto(), QStringLiteral("31"));
        for (const QString* f : { &c->municipio, &c->codMunic, &c->distrito, &c->codDistrito, &c->bairro,
                 &c->codBairro, &c->logradouro, &c->numero, &c->complemento, &c->cep, &c->tipoLogradouro })
            EXPECT_TRUE(cad().campo(*f).nulo()) << qPrintable(*f);
    }
}

TEST_F(RegrasTelas, AMunicipalityOutsideTheNeighbourhoodListsGetsDistrict05)
{
    const CamposEndereco& c = CamposEndereco::Sede();
    MudaUF(cad(), c, QStringLiteral("SP"));
    // A municipality outside the neighbourhood lists gets district code "05" as soon as it is
    // chosen.
    MudaMunicipio(cad(), c, QStringLiteral("Campinas"));
    EXPECT_EQ(cad().campo(c.codMunic).texto(), QStringLiteral("09502"));
    EXPECT_EQ(cad().campo(c.codDistrito).texto(), QStringLiteral("05"));
    // A blank neighbourhood clears the name and its code.
    MudaBairro(cad(), c, QStringLiteral("CENTRO"));
    MudaBairro(cad(), c, QString());
    EXPECT_TRUE(cad().campo(c.bairro).nulo());
    EXPECT_TRUE(cad().campo(c.codBairro).nulo());
}

TEST_F(RegrasTelas, CheckDigitsOfTheHeadOffice)
{
    // The root plus branch 0001 yields "81". Branch "0000", a three-character branch and a
    // non-digit branch all yield an empty string.
    EXPECT_EQ(DigitosCnpj(QStringLiteral("11222333"), QStringLiteral("0001")), QStringLiteral("81"));
    EXPECT_EQ(DigitosCnpj(QStringLiteral("11222333"), QStringLiteral("0000")), QString());
    EXPECT_EQ(DigitosCnpj(QStringLiteral("11222333"), QStringLiteral("001")), QString());
    EXPECT_EQ(DigitosCnpj(QStringLiteral("11222333"), QStringLiteral("00a1")), QString());
}

TEST_F(RegrasTelas, TheCollectionUnitThatIsTheHeadOfficeTakesItsAddress)
{
    // A collection unit equal to the head office's branch "0001", as created in SetUp, is the head
    // office; "0002" is not.
    cad().campo(QStringLiteral("UCALT")).defineTexto(QStringLiteral("0001"));
    EXPECT_TRUE(UCEhSede(cad()));
    cad().campo(QStringLiteral("NOMLOGEMPALT")).defineTexto(QStringLiteral("RUA DA SEDE"));
    cad().campo(QStringLiteral("FAXEMPALT")).defineTexto(QStringLiteral("33334444"));
    cad().campo(QStringLiteral("NOMLOGUCALT")).defineTexto(QStringLiteral("RUA ANTIGA"));
    cad().campo(QStringLiteral("CEPUCALT")).defineTexto(QStringLiteral("01001000"));
    // Overwrites the unit's address fields with the head office's, fax included, and sets DVUCALT
    // to the head office's check digits. CEPUCALT ends up null because the head office has no CEP.
    CopiaSedeParaUC(cad());
    EXPECT_EQ(texto(cad(), "NOMLOGUCALT"), QStringLiteral("RUA DA SEDE"));
    EXPECT_EQ(texto(cad(), "FAXUCALT"), QStringLiteral("33334444"));
    EXPECT_EQ(texto(cad(), "DVUCALT"), QStringLiteral("81"));
    EXPECT_TRUE(cad().campo(QStringLiteral("CEPUCALT")).nulo()); // the head office has none
    cad().campo(QStringLiteral("UCALT")).defineTexto(QStringLiteral("0002"));
    EXPECT_FALSE(UCEhSede(cad()));
}

TEST(NumeroLogradouro, DigitsStartANumberAnythingElseMeansNoNumber)
{
    struct Caso {
        const char* atual;
        char tecla;
        bool aceita, limpa, semNumero;
    } casos[] = {
        { "12", '3', true, false, false },
        { "S/N", '4', true, true, false },
        { "s/n", '4', true, true, false },
        { "12", 'a', false, false, true },
        { "", '-', false, false, true },
    };
    // A digit is accepted and, after "S/N" in either case, clears that text first. Any other key
    // is refused and marks the address as having no number.
    for (const Caso& c : casos) {
        const TeclaNumero t = NumeroLogradouroTecla(QString::fromLatin1(c.atual), QLatin1Char(c.tecla));
        EXPECT_EQ(t.aceita, c.aceita) << c.atual << c.tecla;
        EXPECT_EQ(t.limpaAntes, c.limpa) << c.atual << c.tecla;
        EXPECT_EQ(t.semNumero, c.semNumero) << c.atual << c.tecla;
    }
}

} // namespace
