/*
 * Looks up the reference spelling of a municipality, district or street type and returns it in
 * place of the typed one. Each public function checks its inputs first and then calls
 * primeiroValor. primeiroValor requires the default database to be valid and open, runs the
 * parameterised statement and keeps only the first column of the first row. Case is ignored by
 * applying upper() to both sides in SQL, and the municipality look-up also reads the acute-accent
 * sign as an apostrophe on both sides.
 */
#include "core/common/valida/NomesOficiais.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/TabelaUF.h"

#include <QSqlQuery>

namespace vex
{
namespace
{

// The acute-accent sign, bound as the :AGUDO parameter rather than written into the SQL text.
const QString Agudo = QStringLiteral("\u00B4");

// First column of the first row, or an empty text.
QString primeiroValor(const char* rotina, const QString& sql, const QVariantMap& parametros)
{
    const QSqlDatabase db = DatabasePadrao();
    // An invalid handle and a registered but closed connection both end in ErroInterno before any
    // statement runs.
    if (!db.isValid() || !db.isOpen())
        throw ErroInterno(QStringLiteral("[%1] erro interno: nenhum database padrão registrado")
                              .arg(QLatin1String(rotina)));
    QSqlQuery q = executaComando(db, sql, parametros, {}, QLatin1String(rotina));
    // No row gives an empty text, so callers see "not found" and a stored empty name alike.
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

QString MunicipioOficial(const QString& uf, const QString& nome)
{
    // CodigoUF matches exactly, so the abbreviation is upper-cased first: "sp" becomes "SP" and
    // then "35".
    const QString codUF = CodigoUF(uf.toUpper());
    if (codUF.isEmpty() || nome.isEmpty())
        return {};
    // The typed name gets the same replacement the SQL makes on DSCMUNIC, so the two sides compare
    // in one spelling.
    const QString nomeLido = QString(nome).replace(Agudo, QStringLiteral("'"));
    QString achado = primeiroValor("MunicipioOficial",
        QStringLiteral("SELECT DSCMUNIC FROM MUNICIPIOS WHERE UF = :CODUF "
                       "AND upper(replace(DSCMUNIC, :AGUDO, '''')) = upper(:NOMMUN)"),
        { { QStringLiteral("CODUF"), codUF }, { QStringLiteral("AGUDO"), Agudo },
            { QStringLiteral("NOMMUN"), nomeLido } });
    // The stored spelling is returned with the same replacement, so callers never get the accent
    // sign back.
    return achado.replace(Agudo, QStringLiteral("'"));
}

QString DistritoOficial(const QString& uf, const QString& municipio, const QString& distrito)
{
    const QString codUF = CodigoUF(uf.toUpper());
    if (codUF.isEmpty())
        return distrito;
    const QString codMunic = CodigoMunicipio(codUF, municipio);
    // Only municipalities for which BairrosPorDistrito holds are looked up; for the rest, and for
    // an unknown municipality, distrito comes back unchanged.
    if (codMunic.isEmpty() || !BairrosPorDistrito(codUF, codMunic))
        return distrito;
    // Here a miss returns empty, so a known municipality with an unknown district loses the typed
    // text.
    return primeiroValor("DistritoOficial",
        QStringLiteral("SELECT DSCDISTRITO FROM DISTRITOS WHERE UF = :CODUF and CODMUNIC = :CODMUNIC AND  "
                       "upper(DSCDISTRITO) = upper(:DSCDISTRITO)"),
        { { QStringLiteral("CODUF"), codUF }, { QStringLiteral("CODMUNIC"), codMunic },
            { QStringLiteral("DSCDISTRITO"), distrito } });
}

QString LogradouroOficial(const QString& uf, const QString& logradouro)
{
    // An empty street type returns at once, without touching the database.
    if (logradouro.isEmpty())
        return {};
    // For DF the LOGRAD_DF table is tried first; an empty result there falls through to the
    // general LOGRAD table.
    if (uf.toUpper() == QLatin1String("DF")) {
        const QString df = primeiroValor("LogradouroOficial",
            QStringLiteral(
                "SELECT DESC_LOGRAD FROM LOGRAD_DF WHERE upper(DESC_LOGRAD) = upper(:DESC_LOGRAD) "),
            { { QStringLiteral("DESC_LOGRAD"), logradouro } });
        if (!df.isEmpty())
            return df;
    }
    return primeiroValor("LogradouroOficial",
        QStringLiteral("SELECT DESC_LOG FROM LOGRAD WHERE upper(DESC_LOG) = upper(:DESC_LOG) "),
        { { QStringLiteral("DESC_LOG"), logradouro } });
}

} // namespace vex
