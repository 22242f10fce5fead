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

class RegrasTelas : public vextest::ModuloTeste
{
protected:
    void SetUp() override
    {
        ModuloTeste::SetUp();
        ASSERT_TRUE(m_pasta.ok());
        m_dm = std::make_unique<TdmForm>(m_principal, m_ui);
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
        ASSERT_EQ(
            CriaEmpresa(*m_dm, QStringLiteral("11222333"), QStringLiteral("0001"), QStringLiteral("81")),
            QString());
        m_principal.DefineCnpjAtual(QStringLiteral("11222333"));
        m_dm->AbreQuestionario(true);
    }
    Dataset& emp() { return m_dm->qryEmp; }
    Dataset& cad() { return m_dm->qryCad; }
    QString texto(Dataset& ds, const char* campo) { return ds.campo(QString::fromLatin1(campo)).texto(); }
};

// Every total of the table: its parts get 1, 2, 4, ... and the stored total
// must be their signed sum, whichever part changed.
TEST_F(RegrasTelas, EveryTotalIsTheSignedSumOfItsItems)
{
    for (const TotalCapitulo& t : TotaisCapitulos()) {
        double esperado = 0;
        double peso = 1;
        for (const QString& p : t.parcelas) {
            const bool menos = p.startsWith(QLatin1Char('-'));
            emp().campo(menos ? p.mid(1) : p).defineFloat(peso);
            esperado += menos ? -peso : peso;
            peso *= 2;
        }
        const QString ultimo
            = t.parcelas.last().startsWith(QLatin1Char('-')) ? t.parcelas.last().mid(1) : t.parcelas.last();
        const QStringList escritos = AtualizaTotais(emp(), ultimo);
        EXPECT_TRUE(escritos.contains(t.total)) << qPrintable(t.total);
        EXPECT_DOUBLE_EQ(emp().campo(t.total).comoFloat(), esperado) << qPrintable(t.total);
    }
}

TEST_F(RegrasTelas, SalariesOfChapterAReachItem033AndTheC1TotalAtOnce)
{
    emp().campo(QStringLiteral("V0034")).defineFloat(7);
    emp().campo(QStringLiteral("V0033")).defineFloat(999); // stale value from an earlier run
    emp().campo(QStringLiteral("V0009")).defineFloat(100);
    emp().campo(QStringLiteral("V0010")).defineFloat(50);
    const QStringList escritos = AtualizaTotais(emp(), QStringLiteral("V0010"));
    EXPECT_EQ(escritos, (QStringList { "V0012", "V0033", "V0039" }));
    EXPECT_EQ(texto(emp(), "V0012"), QStringLiteral("150"));
    EXPECT_EQ(texto(emp(), "V0033"), QStringLiteral("150"));
    EXPECT_EQ(texto(emp(), "V0039"), QStringLiteral("157"));

    // Emptying an item counts it as 0.
    emp().campo(QStringLiteral("V0009")).limpa();
    AtualizaTotais(emp(), QStringLiteral("V0009"));
    EXPECT_EQ(texto(emp(), "V0039"), QStringLiteral("57"));
}

TEST_F(RegrasTelas, TotalsAreLeftAloneOutsideEditState)
{
    emp().campo(QStringLiteral("V0001")).defineFloat(3);
    emp().posta();
    ASSERT_FALSE(emp().emEdicao());
    EXPECT_TRUE(AtualizaTotais(emp(), QStringLiteral("V0001")).isEmpty());
    EXPECT_TRUE(emp().campo(QStringLiteral("V0004")).nulo());
}

TEST_F(RegrasTelas, ElectricityOfC4IsCopiedToChapterF)
{
    emp().campo(QStringLiteral("V0054")).defineFloat(1000);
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
    EXPECT_EQ(ConsumoMateriasPrimas(emp()), QStringLiteral("-20"));
    emp().campo(QStringLiteral("V0041")).defineFloat(1500000);
    EXPECT_EQ(CustoMercadoriasRevendidas(emp()), QStringLiteral("1.500.000"));
}

TEST_F(RegrasTelas, SelfProductionOtherThanYesZeroesTheFiveInputs)
{
    for (const char* c : { "V237A", "V237B", "V237C", "V237D", "V237E" })
        emp().campo(QString::fromLatin1(c)).defineFloat(1);
    emp().campo(QStringLiteral("V0237")).defineTexto(QStringLiteral("1"));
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
    for (const CamposEndereco* c : { &CamposEndereco::Sede(), &CamposEndereco::UnidadeColeta() }) {
        MudaUF(cad(), *c, QStringLiteral("sp"));
        MudaMunicipio(cad(), *c, QStringLiteral("São Paulo"));
        EXPECT_EQ(cad().campo(c->codMunic).texto(), QStringLiteral("50308"));
        MudaDistrito(cad(), *c, cad().campo(c->distrito).texto());
        MudaBairro(cad(), *c, QStringLiteral("BIXIGA"));
        EXPECT_EQ(cad().campo(c->codDistrito).texto(), QStringLiteral("07"));
        EXPECT_EQ(cad().campo(c->codBairro).texto(), QStringLiteral("3550308070000"));
        for (const QString* f : { &c->logradouro, &c->numero, &c->complemento, &c->cep, &c->tipoLogradouro })
            cad().campo(*f).defineTexto(QStringLiteral("1"));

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
    EXPECT_EQ(DigitosCnpj(QStringLiteral("11222333"), QStringLiteral("0001")), QStringLiteral("81"));
    EXPECT_EQ(DigitosCnpj(QStringLiteral("11222333"), QStringLiteral("0000")), QString());
    EXPECT_EQ(DigitosCnpj(QStringLiteral("11222333"), QStringLiteral("001")), QString());
    EXPECT_EQ(DigitosCnpj(QStringLiteral("11222333"), QStringLiteral("00a1")), QString());
}

TEST_F(RegrasTelas, TheCollectionUnitThatIsTheHeadOfficeTakesItsAddress)
{
    cad().campo(QStringLiteral("UCALT")).defineTexto(QStringLiteral("0001"));
    EXPECT_TRUE(UCEhSede(cad()));
    cad().campo(QStringLiteral("NOMLOGEMPALT")).defineTexto(QStringLiteral("RUA DA SEDE"));
    cad().campo(QStringLiteral("FAXEMPALT")).defineTexto(QStringLiteral("33334444"));
    cad().campo(QStringLiteral("NOMLOGUCALT")).defineTexto(QStringLiteral("RUA ANTIGA"));
    cad().campo(QStringLiteral("CEPUCALT")).defineTexto(QStringLiteral("01001000"));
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
    for (const Caso& c : casos) {
        const TeclaNumero t = NumeroLogradouroTecla(QString::fromLatin1(c.atual), QLatin1Char(c.tecla));
        EXPECT_EQ(t.aceita, c.aceita) << c.atual << c.tecla;
        EXPECT_EQ(t.limpaAntes, c.limpa) << c.atual << c.tecla;
        EXPECT_EQ(t.semNumero, c.semNumero) << c.atual << c.tecla;
    }
}

} // namespace
