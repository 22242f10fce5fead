/*
 * Maps the names picked for an address to codes of municipality, district and neighbourhood. Two
 * fixed lists of seven-digit codes (state code followed by municipality code) decide how each
 * municipality is treated, and every look-up goes through primeiraLinha on the default database,
 * which reads only the first row of each statement. CodigoDistrito runs up to three queries and
 * then chooses among their results by which list the municipality is in. CodigoBairro uses the
 * per-district list to choose both its statement and how it builds the code. Callers pass codUF
 * and codMunic separately, and each list check joins them before searching.
 */
#include "core/common/valida/Enderecos.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/valida/TabelaUF.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantMap>

#include <optional>

namespace vex
{
namespace
{

// Twelve seven-digit codes, each compared against codUF + codMunic. The static list is built on
// the first call and shared by MunicipioComBairros and distritoPeloBairro.
const QStringList& municipiosComBairros()
{
    static const QStringList lista { QStringLiteral("1501402"), QStringLiteral("2304400"),
        QStringLiteral("2507507"), QStringLiteral("2611606"), QStringLiteral("2927408"),
        QStringLiteral("3106200"), QStringLiteral("3304557"), QStringLiteral("3550308"),
        QStringLiteral("4106902"), QStringLiteral("4314902"), QStringLiteral("5208707"),
        QStringLiteral("5300108") };
    return lista;
}

// Each of these three codes is also in municipiosComBairros, so whenever BairrosPorDistrito is
// true, MunicipioComBairros is true as well.
const QStringList& municipiosPorDistrito()
{
    static const QStringList lista { QStringLiteral("3550308"), QStringLiteral("5300108"),
        QStringLiteral("5208707") };
    return lista;
}

// The municipalities whose district code follows their neighbourhoods; 2507507
// has a list but its districts are not bound to it.
bool distritoPeloBairro(const QString& codigo)
{
    // Eleven codes pass: the twelve of the list less the one excluded here.
    return municipiosComBairros().contains(codigo) && codigo != QLatin1String("2507507");
}

// First row of a statement on the default database, or nothing.
std::optional<QSqlRecord> primeiraLinha(const char* rotina, const QString& sql, const QVariantMap& parametros)
{
    // Throws instead of returning nothing, so a missing database is not mistaken for a name that
    // was not found.
    const QSqlDatabase db = DatabasePadrao();
    if (!db.isValid() || !db.isOpen())
        throw ErroInterno(QStringLiteral("[%1] erro interno: nenhum database padrão registrado")
                              .arg(QLatin1String(rotina)));
    // Only the first row is read. When a table holds the same name more than once, the result
    // comes from whichever row the database returns first.
    QSqlQuery q = executaComando(db, sql, parametros, {}, QLatin1String(rotina));
    if (!q.next())
        return std::nullopt;
    return q.record();
}

// Reads a column by name as text; a NULL or absent column gives an empty string.
QString campo(const QSqlRecord& r, const char* nome)
{
    return r.value(QLatin1String(nome)).toString();
}

} // namespace

bool MunicipioComBairros(const QString& codUF, const QString& codMunic)
{
    // Example: codUF "35" and codMunic "50308" form "3550308", which the list holds.
    return municipiosComBairros().contains(codUF + codMunic);
}

bool BairrosPorDistrito(const QString& codUF, const QString& codMunic)
{
    return municipiosPorDistrito().contains(codUF + codMunic);
}

// An unknown sigla gives an empty code and must return here, because every code starts with an
// empty prefix and the loop below would then answer true.
bool UFComDistritos(const QString& sigla)
{
    const QString codUF = CodigoUF(sigla);
    if (codUF.isEmpty())
        return false;
    // True when any per-district municipality's code begins with the state's code.
    for (const QString& m : municipiosPorDistrito())
        if (m.startsWith(codUF))
            return true;
    return false;
}

QString CodigoMunicipio(const QString& codUF, const QString& nome)
{
    // The name is upper-cased here and compared with UPPER(DSCMUNIC), so case is ignored on both
    // sides.
    const auto r = primeiraLinha("CodigoMunicipio",
        QStringLiteral("SELECT CODMUNIC FROM MUNICIPIOS WHERE UF = :UF AND UPPER(DSCMUNIC) = :DSCMUNIC "),
        { { QStringLiteral(":UF"), codUF }, { QStringLiteral(":DSCMUNIC"), nome.toUpper() } });
    return r ? campo(*r, "CODMUNIC") : QString();
}

QString CodigoDistrito(
    const QString& bairro, const QString& distrito, const QString& codMunic, const QString& codUF)
{
    // Without this guard, blank codes would fail every list check and fall through to the fixed
    // "05" below.
    if (codUF.trimmed().isEmpty() || codMunic.trimmed().isEmpty())
        return {};

    // The neighbourhood joined to the district the caller named. A match means both names agree,
    // and its DIST is returned before any list check.
    const auto bairroNoDistrito = primeiraLinha("CodigoDistrito",
        QStringLiteral("SELECT b.CODUF, b.CODMUNIC, b.DIST, b.SETOR,b.bairro,d.dscdistrito "
                       "FROM V_BAIRRO b, Distritos d WHERE b.CODUF = d.uf AND b.CODMUNIC = d.CODMUNIC "
                       "and b.dist = d.coddistrito and b.BAIRRO = :pbairro AND b.CODUF = :pcoduf "
                       "AND b.CODMUNIC = :pcodmunic and upper(d.dscdistrito) = upper( :pdistrito )"),
        { { QStringLiteral(":pbairro"), bairro }, { QStringLiteral(":pcoduf"), codUF },
            { QStringLiteral(":pcodmunic"), codMunic }, { QStringLiteral(":pdistrito"), distrito } });
    if (bairroNoDistrito)
        return campo(*bairroNoDistrito, "DIST");

    // Both fallback queries always run: the district by name alone and the neighbourhood by name
    // alone.
    const auto doDistrito = primeiraLinha("CodigoDistrito",
        QStringLiteral("SELECT * from Distritos WHERE UF = :pcoduf AND CODMUNIC = :pcodmunic "
                       "and upper(dscdistrito) = upper( :pdistrito )"),
        { { QStringLiteral(":pcoduf"), codUF }, { QStringLiteral(":pcodmunic"), codMunic },
            { QStringLiteral(":pdistrito"), distrito } });
    const auto doBairro = primeiraLinha("CodigoDistrito",
        QStringLiteral("SELECT CODUF, CODMUNIC, DIST, SETOR FROM V_BAIRRO WHERE BAIRRO = :pbairro "
                       "AND CODUF = :pcoduf AND CODMUNIC = :pcodmunic "),
        { { QStringLiteral(":pbairro"), bairro }, { QStringLiteral(":pcoduf"), codUF },
            { QStringLiteral(":pcodmunic"), codMunic } });

    // Provisional result, preferring the named district over the neighbourhood's district. It
    // stands whenever the branches below leave it unchanged.
    QString resultado;
    if (doDistrito)
        resultado = campo(*doDistrito, "CODDISTRITO");
    else if (doBairro)
        resultado = campo(*doBairro, "DIST");

    const QString municipio = codUF + codMunic;
    // Municipalities outside the eleven get "05" whatever the queries found.
    if (!distritoPeloBairro(municipio))
        return QStringLiteral("05");
    // Per-district municipalities keep the named district's code when found, otherwise the
    // provisional value, which may be the neighbourhood's DIST. The other eight take the
    // neighbourhood's DIST when found, otherwise the provisional value.
    if (BairrosPorDistrito(codUF, codMunic)) {
        if (doDistrito)
            resultado = campo(*doDistrito, "CODDISTRITO");
    } else if (doBairro) {
        resultado = campo(*doBairro, "DIST");
    }
    return resultado;
}

QString CodigoBairro(
    const QString& bairro, const QString& codMunic, const QString& codUF, const QString& codDist)
{
    // In per-district municipalities the row must also match the district, and the code is built
    // from the caller's codes rather than from the row.
    if (BairrosPorDistrito(codUF, codMunic)) {
        const auto r = primeiraLinha("CodigoBairro",
            QStringLiteral(
                "SELECT CODUF, CODMUNIC, DIST, SETOR, BAIRRO FROM V_BAIRRO Where BAIRRO = :pbairro "
                "AND coduf = :pcoduf and codmunic = :pcodmunic and dist = :pdist order by bairro"),
            { { QStringLiteral(":pbairro"), bairro }, { QStringLiteral(":pcoduf"), codUF },
                { QStringLiteral(":pcodmunic"), codMunic }, { QStringLiteral(":pdist"), codDist } });
        if (!r)
            return {};
        // Example: "35" + "50308" + "01" + "00000" has 14 characters, and left(13) keeps
        // "3550308010000".
        return (codUF + codMunic + codDist + QStringLiteral("00000")).left(13);
    }
    const auto r = primeiraLinha("CodigoBairro",
        QStringLiteral("SELECT CODUF, CODMUNIC, DIST, SETOR, BAIRRO FROM V_BAIRRO Where BAIRRO = :pbairro "
                       "AND coduf = :pcoduf and codmunic = :pcodmunic order by bairro"),
        { { QStringLiteral(":pbairro"), bairro }, { QStringLiteral(":pcoduf"), codUF },
            { QStringLiteral(":pcodmunic"), codMunic } });
    if (!r)
        return {};
    // Built from the row's own columns. DIST is cut to two characters and the whole string to 13,
    // so a long SETOR loses its tail.
    return (campo(*r, "CODUF") + campo(*r, "CODMUNIC") + campo(*r, "DIST").left(2) + campo(*r, "SETOR"))
        .left(13);
}

} // namespace vex
