/*
 * Keeps two maps from column names to text values for one clean company questionnaire, and writes
 * them into a store through Qt SQL. insereQuestionarioLimpo first inserts bare 2023 rows for the
 * company into three tables. A local lambda then sends one UPDATE per map entry through executa,
 * which prepares, binds and runs each statement and reports the first failure through erro. The
 * maps are file-level statics, so the accessors hand out references that stay valid for the whole
 * run.
 */
#include "QuestionarioLimpo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace vextest
{

namespace
{

// A head office in São Paulo and a collection unit in Rio de Janeiro that
// satisfy every cadastral rule.
const QMap<QString, QString> kCadastroLimpo = {
    { "NOMLOGEMPALT", "PAULISTA" },
    { "NUMLOGEMPALT", "1000" },
    { "COMPLEMPALT", "" },
    { "BAIRROEMPALT", "BELA VISTA" },
    { "SGLUFEMPALT", "SP" },
    { "NMUNEMPALT", "São Paulo" },
    { "CEPEMPALT", "01310100" },
    { "DDDEMPALT", "11" },
    { "TELEMPALT", "33334444" },
    { "RAMALEMPALT", "" },
    { "DESC_LOG_EMP", "AVENIDA" },
    { "CODUFEMP", "35" },
    { "CODMUNEMP", "50308" },
    { "NDISTREMP", "Bela Vista" },
    { "RAZAO", "INDUSTRIA DE TESTE LTDA" },
    { "SITE", "www.teste.com.br" },
    { "NRESP", "MARIA DA SILVA" },
    { "DDDRESP", "11" },
    { "TELRESP", "987654321" },
    { "EMAILRESP", "maria@teste.com.br" },
    { "UCALT", "0001" },
    { "DVUCALT", "81" },
    { "NOMLOGUCALT", "PRIMEIRO DE MARCO" },
    { "NUMLOGUCALT", "S/N" },
    { "COMPLUCALT", "" },
    { "BAIRROUCALT", "CENTRO" },
    { "SGLUFUCALT", "RJ" },
    { "NMUNUCALT", "Rio de Janeiro" },
    { "CEPUCALT", "20010000" },
    { "DDDUCALT", "21" },
    { "TELUCALT", "22223333" },
    { "RAMALUCALT", "" },
    { "DESC_LOG_UC", "RUA" },
    { "CODUFUC", "33" },
    { "CODMUNUC", "04557" },
    { "NDISTRUC", "" },
    { "SITCAD", "01" },
    { "DATMES", "" },
    { "DATANO", "" },
    { "MUDESTR", "00" },
    { "OUTFORMASLIG", "00" },
    { "RAIZLIG1", "" },
    { "SUFLIG1", "" },
    { "DVLIG1", "" },
    { "RAIZLIG2", "" },
    { "SUFLIG2", "" },
    { "DVLIG2", "" },
    { "RAIZLIG3", "" },
    { "SUFLIG3", "" },
    { "DVLIG3", "" },
    { "EMPNOVA", "0" },
};

// One-unit company in operation, not in the simplified tax regime, whose
// economic data breaks no rule of chapters A to H nor any company total (its
// calculated loss of 108 944 is the stated one).
const QMap<QString, QString> kEconomicoLimpo = {
    { "V0001", "10" },
    { "V0002", "5" },
    { "V0004", "15" },
    { "V0005", "10" },
    { "V0006", "5" },
    { "V0007", "0" },
    { "V0009", "343200" },
    { "V0010", "171600" },
    { "V0011", "0" },
    { "V0012", "514800" },
    { "V0013", "F" },
    { "V0014", "1000000" },
    { "V0015", "0" },
    { "V0016", "0" },
    { "V0017", "200000" },
    { "V0018", "100000" },
    { "V0019", "50000" },
    { "V0019A", "10000" },
    { "V0020", "800000" },
    { "V0022", "100" },
    { "V0023", "0" },
    { "V0024", "0" },
    { "V0032", "0" },
    { "V0033", "514800" },
    { "V0034", "102960" },
    { "V0035", "41184" },
    { "V0039", "658944" },
    { "V0040", "200000" },
    { "V0041", "0" },
    { "V0042", "10000" },
    { "V0043", "5000" },
    { "V0044", "5000" },
    { "V0045", "0" },
    { "V0046", "10000" },
    { "V0047", "5000" },
    { "V0048", "5000" },
    { "V0049", "0" },
    { "V0050", "100" },
    { "V0051", "0" },
    { "V0053", "20000" },
    { "V0054", "0" },
    { "V0055", "0" },
    { "V0056", "0" },
    { "V0057", "0" },
    { "V0058", "20000" },
    { "V0071", "5000" },
    { "V0073", "30000" },
    { "V0074", "0" },
    { "V0075", "108944" },
    { "V0080", "50000" },
    { "V0081", "0" },
    { "V0085", "0" },
    { "V0090", "0" },
    { "V0210", "2000000" },
    { "V210A", "500000" },
    { "V0233", "20000" },
    { "V0237", "0" },
    { "V0098", "T" },
    { "V0105", "F" },
    { "V0099", "PARAFUSOS" },
    { "V0102", "100" },
    { "V0221", "PARAFUSOS" },
    { "CNAE", "2539" },
    { "DVCNAE", "0" },
};

} // namespace

// The reference is const, so a test that wants to alter fields must copy the map first.
const QMap<QString, QString>& CadastroLimpo()
{
    return kCadastroLimpo;
}

// In the returned values, V0012 = V0009 + V0010 (343200 + 171600 = 514800) and V0039 = V0033 +
// V0034 + V0035 (514800 + 102960 + 41184 = 658944). A test that changes one of these fields alone
// changes those sums.
const QMap<QString, QString>& EconomicoLimpo()
{
    return kEconomicoLimpo;
}

namespace
{

// Each map key is bound as ":key", so callers write keys without the colon. Returns true only when
// both prepare and exec succeed. Otherwise, if erro is given, it receives the statement text, " ->
// " and the query's last error, from whichever step failed.
bool executa(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores, QString* erro)
{
    QSqlQuery q(db);
    if (q.prepare(sql)) {
        for (auto it = valores.begin(); it != valores.end(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        if (q.exec())
            return true;
    }
    if (erro)
        *erro = sql + QStringLiteral(" -> ") + q.lastError().text();
    return false;
}

} // namespace

bool insereQuestionarioLimpo(const QSqlDatabase& db, const QString& raiz, const QString& dv, QString* erro)
{
    // Only the first insert needs dv, so the other two get their own one-entry maps. The || chain
    // stops at the first failing insert, and any rows already inserted stay.
    const QVariantMap chave { { "e", raiz }, { "dv", dv } };
    if (!executa(db,
            QStringLiteral(
                "insert into infcadc (anopesq, empresa, sede, dvcnpj) values ('2023', :e, '0001', :dv)"),
            chave, erro)
        || !executa(db, QStringLiteral("insert into infempc (anopesq, empresa) values ('2023', :e)"),
            { { "e", raiz } }, erro)
        || !executa(db, QStringLiteral("insert into infregc (anopesq, empresa) values ('2023', :e)"),
            { { "e", raiz } }, erro))
        return false;
    // One UPDATE per entry, in the map's key order. Table and column names go into the text with
    // arg because placeholders carry only values. An empty value is bound as a null QVariant, so
    // COMPLEMPALT, for example, becomes NULL rather than "". The WHERE matches every row of the
    // company in that table, whatever its year.
    const auto grava = [&](const QString& tabela, const QMap<QString, QString>& valores) {
        for (auto it = valores.begin(); it != valores.end(); ++it)
            if (!executa(db, QStringLiteral("update %1 set %2 = :v where empresa = :e").arg(tabela, it.key()),
                    { { "v", it.value().isEmpty() ? QVariant() : QVariant(it.value()) }, { "e", raiz } },
                    erro))
                return false;
        return true;
    };
    // The economic values are written only after every cadastral update succeeded, and nothing
    // undoes earlier statements when a later one fails.
    return grava(QStringLiteral("infcadc"), CadastroLimpo())
        && grava(QStringLiteral("infempc"), EconomicoLimpo());
}

} // namespace vextest
