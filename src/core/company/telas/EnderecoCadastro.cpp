/*
 * Implements the address cascade over one dataset row. Each Muda* function first clears what
 * depended on the old value, then stores the new value and the codes looked up from it, so changes
 * are expected top-down: state, municipality, district, neighbourhood. The two CamposEndereco sets
 * name the head-office and collection-unit columns. A single column table drives both the copy
 * from head office to unit and the check that they still match. DigitosCnpj works on plain strings
 * and does not touch the dataset.
 */
#include "core/company/telas/EnderecoCadastro.h"

#include "core/common/db/DatasetBase.h"
#include "core/common/valida/Cnpj.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/TabelaUF.h"

namespace vex
{

const CamposEndereco& CamposEndereco::Sede()
{
    // The names follow the struct's member order (uf, codUf, municipio, codMunic, distrito,
    // codDistrito, bairro, codBairro, logradouro, numero, complemento, tipoLogradouro, cep), so
    // "DESC_LOG_EMP" is the street type and "CEPEMPALT" the CEP; the static is built on first call
    // and returned by reference.
    static const CamposEndereco c { "SGLUFEMPALT", "CODUFEMP", "NMUNEMPALT", "CODMUNEMP", "NDISTREMP",
        "CODDISTREMP", "BAIRROEMPALT", "CODBAIRROEMP", "NOMLOGEMPALT", "NUMLOGEMPALT", "COMPLEMPALT",
        "DESC_LOG_EMP", "CEPEMPALT" };
    return c;
}

const CamposEndereco& CamposEndereco::UnidadeColeta()
{
    static const CamposEndereco c { "SGLUFUCALT", "CODUFUC", "NMUNUCALT", "CODMUNUC", "NDISTRUC",
        "CODDISTRUC", "BAIRROUCALT", "CODBAIRROUC", "NOMLOGUCALT", "NUMLOGUCALT", "COMPLUCALT", "DESC_LOG_UC",
        "CEPUCALT" };
    return c;
}

namespace
{

// Takes pointers so a braced list of CamposEndereco members can be passed without copying the
// names.
void limpa(DatasetBase& ds, std::initializer_list<const QString*> campos)
{
    for (const QString* c : campos)
        ds.campo(*c).limpa();
}

void limpaRua(DatasetBase& ds, const CamposEndereco& c)
{
    limpa(
        ds, { &c.logradouro, &c.numero, &c.complemento, &c.bairro, &c.codBairro, &c.tipoLogradouro, &c.cep });
}

QString texto(const DatasetBase& ds, const QString& campo)
{
    return ds.campo(campo).texto();
}

} // namespace

void MudaUF(DatasetBase& ds, const CamposEndereco& c, const QString& sigla)
{
    limpa(ds, { &c.municipio, &c.distrito, &c.bairro, &c.codMunic, &c.codDistrito, &c.codBairro, &c.codUf });
    // The stored abbreviation and the code look-up both use the trimmed upper-case form, e.g. " sp
    // " is stored as "SP".
    const QString s = sigla.trimmed().toUpper();
    ds.campo(c.codUf).defineTexto(CodigoUF(s));
    ds.campo(c.uf).defineTexto(s);
    limpaRua(ds, c);
}

void MudaMunicipio(DatasetBase& ds, const CamposEndereco& c, const QString& municipio)
{
    // codUf is not in this list, so the state code read just below still holds the value MudaUF
    // stored.
    limpa(ds, { &c.distrito, &c.codDistrito, &c.codBairro, &c.codMunic });
    limpaRua(ds, c);
    const QString codUf = texto(ds, c.codUf);
    ds.campo(c.municipio).defineTexto(municipio);
    // A blank name stores an empty code without a look-up; CodigoDistrito still runs, with no
    // district or neighbourhood name, to give the municipality's default district code.
    const QString codMunic = municipio.trimmed().isEmpty() ? QString() : CodigoMunicipio(codUf, municipio);
    ds.campo(c.codMunic).defineTexto(codMunic);
    ds.campo(c.codDistrito).defineTexto(CodigoDistrito(QString(), QString(), codMunic, codUf));
}

void MudaDistrito(DatasetBase& ds, const CamposEndereco& c, const QString& distrito)
{
    // Unlike a state or municipality change, the street fields survive a district change.
    limpa(ds, { &c.bairro, &c.codBairro });
    ds.campo(c.distrito).defineTexto(distrito);
    // Reads the municipality and state codes stored earlier, so a district set before its
    // municipality is coded against empty codes.
    ds.campo(c.codDistrito)
        .defineTexto(CodigoDistrito(QString(), distrito, texto(ds, c.codMunic), texto(ds, c.codUf)));
}

void MudaBairro(DatasetBase& ds, const CamposEndereco& c, const QString& bairro)
{
    // A blank neighbourhood leaves the district code as the district step stored it.
    if (bairro.trimmed().isEmpty()) {
        limpa(ds, { &c.bairro, &c.codBairro });
        return;
    }
    ds.campo(c.bairro).defineTexto(bairro);
    const QString codUf = texto(ds, c.codUf);
    const QString codMunic = texto(ds, c.codMunic);
    // The district code is recomputed with the neighbourhood before CodigoBairro, which takes that
    // code as input.
    const QString dist = CodigoDistrito(bairro, texto(ds, c.distrito), codMunic, codUf);
    ds.campo(c.codDistrito).defineTexto(dist);
    ds.campo(c.codBairro).defineTexto(CodigoBairro(bairro, codMunic, codUf, dist));
}

QString DigitosCnpj(const QString& raiz, const QString& ordem)
{
    auto soDigitos = [](const QString& t, int n) {
        if (t.size() != n)
            return false;
        for (QChar ch : t)
            if (!ch.isDigit())
                return false;
        return true;
    };
    // Rejects e.g. ordem "0000", "123" or "12a4", and any raiz not exactly 8 digits, returning an
    // empty string.
    if (!soDigitos(raiz, 8) || !soDigitos(ordem, 4) || ordem == QLatin1String("0000"))
        return {};
    const QString base = raiz + ordem;
    // The first digit is computed over the 12-character base, the second over the base plus that
    // first digit (13 characters).
    const QString d1 = DigitoMod11(base, 12);
    return d1 + DigitoMod11(base + d1, 13);
}

namespace
{

// Head-office column -> collection-unit column, for the copy of the address.
const char* const kSedeParaUC[][2] = {
    { "SEDE", "UCALT" },
    { "DVCNPJ", "DVUCALT" },
    { "SGLUFEMPALT", "SGLUFUCALT" },
    { "CODUFEMP", "CODUFUC" },
    { "NMUNEMPALT", "NMUNUCALT" },
    { "CODMUNEMP", "CODMUNUC" },
    { "NDISTREMP", "NDISTRUC" },
    { "CODDISTREMP", "CODDISTRUC" },
    { "NOMLOGEMPALT", "NOMLOGUCALT" },
    { "NUMLOGEMPALT", "NUMLOGUCALT" },
    { "COMPLEMPALT", "COMPLUCALT" },
    { "BAIRROEMPALT", "BAIRROUCALT" },
    { "CODBAIRROEMP", "CODBAIRROUC" },
    { "CEPEMPALT", "CEPUCALT" },
    { "DDDEMPALT", "DDDUCALT" },
    { "TELEMPALT", "TELUCALT" },
    { "RAMALEMPALT", "RAMALUCALT" },
    { "DESC_LOG_EMP", "DESC_LOG_UC" },
    { "FAXEMPALT", "FAXUCALT" },
};

} // namespace

// The SEDE→UCALT pair is copied too, so afterwards UCEhSede holds whenever SEDE is set.
void CopiaSedeParaUC(DatasetBase& ds)
{
    for (const auto& p : kSedeParaUC)
        ds.campo(QString::fromLatin1(p[1])).defineValor(ds.campo(QString::fromLatin1(p[0])).valor());
}

// Compares texts column by column over the same table CopiaSedeParaUC writes, so any later edit to
// a copied unit column makes this false.
bool UCCopiaSede(const DatasetBase& ds)
{
    if (!UCEhSede(ds))
        return false;
    for (const auto& p : kSedeParaUC)
        if (texto(ds, QString::fromLatin1(p[1])) != texto(ds, QString::fromLatin1(p[0])))
            return false;
    return true;
}

bool UCEhSede(const DatasetBase& ds)
{
    // Two empty values do not count as the same unit.
    const QString uc = texto(ds, QStringLiteral("UCALT"));
    return !uc.isEmpty() && uc == texto(ds, QStringLiteral("SEDE"));
}

} // namespace vex
