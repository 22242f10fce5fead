// The installed municipality table as the address screens and rules use it: a
// state's list through the data module, the name-to-code look-up of the
// address rules, and the incremental search over a whole state's list.
#include "BancoTeste.h"
#include "core/common/valida/Bairros.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/TabelaUF.h"

using namespace vex;

namespace
{

class Municipios : public vextest::ModuloTeste
{
protected:
    void SetUp() override
    {
        ModuloTeste::SetUp();
        ASSERT_TRUE(m_pasta.ok());
        m_dm = std::make_unique<TdmForm>(m_principal, m_ui);
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
    }
    // The names the municipality drop-down lists for a state, in its order.
    QStringList lista(const QString& uf)
    {
        m_dm->AbreMunicipios(uf);
        QStringList nomes;
        for (m_dm->qryMunic.primeiro(); !m_dm->qryMunic.eof(); m_dm->qryMunic.proximo())
            nomes << m_dm->qryMunic.campo(QStringLiteral("DSCMUNIC")).texto();
        return nomes;
    }
};

// Types teclas one by one into an empty drop-down, each key replacing the
// completed rest as the box does; stops at a key that is not taken or beeps.
ResultadoBusca digita(const QStringList& itens, const QString& teclas)
{
    EstadoEdicao estado;
    ResultadoBusca r;
    for (const QChar tecla : teclas) {
        r = BuscaIncremental(itens, estado, tecla);
        if (!r.consumida || r.bipe)
            break;
        estado = { r.texto, r.selInicio, r.selTamanho, r.selInicio };
    }
    return r;
}

} // namespace

TEST_F(Municipios, EachStateListsAllItsMunicipalitiesAndTheirCodesAreFound)
{
    const struct {
        const char* uf;
        qsizetype quantos;
        QString nome;
        QString codigo;
    } casos[] = {
        { "MG", 853, QStringLiteral("Uberlândia"), QStringLiteral("70206") },
        { "SP", 645, QStringLiteral("São Paulo"), QStringLiteral("50308") },
        { "RS", 497, QStringLiteral("Sant'Ana do Livramento"), QStringLiteral("17103") },
        { "BA", 417, QStringLiteral("Dias d'Ávila"), QStringLiteral("10057") },
        { "PI", 224, QStringLiteral("Bom Princípio do Piauí"), QStringLiteral("01919") },
        { "DF", 1, QStringLiteral("Brasília"), QStringLiteral("00108") },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uf);
        const QStringList nomes = lista(QLatin1String(c.uf));
        EXPECT_EQ(nomes.size(), c.quantos);
        EXPECT_TRUE(nomes.contains(c.nome));
        const QString codUF = CodigoUF(QLatin1String(c.uf));
        EXPECT_EQ(CodigoMunicipio(codUF, c.nome), c.codigo);
        // The address rules compare names in capitals, accents included.
        EXPECT_EQ(CodigoMunicipio(codUF, c.nome.toUpper()), c.codigo);
    }
    EXPECT_TRUE(m_ui.mensagens().isEmpty());
}

TEST_F(Municipios, IncrementalSearchOverTheLargestStateIgnoresAccents)
{
    const QStringList nomes = lista(QStringLiteral("MG"));
    ASSERT_EQ(nomes.size(), 853);

    const ResultadoBusca inicio = digita(nomes, QStringLiteral("sao joao"));
    EXPECT_FALSE(inicio.bipe);
    EXPECT_TRUE(inicio.texto.startsWith(QStringLiteral("São João "))) << qPrintable(inicio.texto);

    const ResultadoBusca r = digita(nomes, QStringLiteral("sao joao del"));
    EXPECT_FALSE(r.bipe);
    EXPECT_EQ(r.texto, QStringLiteral("São João del Rei"));
    EXPECT_EQ(r.indice, nomes.indexOf(QStringLiteral("São João del Rei")));
    EXPECT_EQ(r.selInicio, 12);
    EXPECT_EQ(r.selTamanho, 4);
}
