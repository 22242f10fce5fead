/*
 * Holds the 27-row state table as constant text and answers every look-up by scanning it. Row
 * numbers are 1-based. linhaUF turns a row number into a pointer, or into null when it is out of
 * range. Each public function either finds a row number (IndiceUF, IndiceCodUF) or receives one
 * (CepDaUF, DddDaUF) and goes through linhaUF, so the 0 of a failed search ends as an empty text
 * or false. CEP and DDD checks compare text, not numbers.
 */
#include "core/common/valida/TabelaUF.h"

#include <array>

namespace vex
{
namespace
{

// "000" as the second range start means no second range; "00" as an area code
// (single or range start) means none.
struct LinhaUF {
    const char* sigla;
    const char* codigo;
    // CEP bounds are three-digit prefixes; naFaixaCep pads them to eight digits.
    const char* cep1Ini;
    const char* cep1Fim;
    const char* cep2Ini;
    const char* cep2Fim;
    // Up to three single area codes, then one range from dddIni to dddFim.
    const char* ddd1;
    const char* ddd2;
    const char* ddd3;
    const char* dddIni;
    const char* dddFim;
};

// Row order fixes the row numbers that IndiceUF returns and CepDaUF and DddDaUF take. GO and DF
// both list 61, so DddDaUF holds for either row.
constexpr std::array<LinhaUF, QtdUFs> kUFs { {
    // UF    Code  CEP ranges                     DDD singles        DDD range
    { "RO", "11", "768", "769", "000", "000", "69", "00", "00", "00", "00" },
    { "AC", "12", "699", "699", "000", "000", "68", "00", "00", "00", "00" },
    { "AM", "13", "690", "692", "694", "698", "92", "97", "00", "00", "00" },
    { "RR", "14", "693", "693", "000", "000", "95", "00", "00", "00", "00" },
    { "PA", "15", "660", "688", "000", "000", "91", "00", "00", "93", "94" },
    { "AP", "16", "689", "689", "000", "000", "96", "00", "00", "00", "00" },
    { "TO", "17", "770", "779", "000", "000", "63", "00", "00", "00", "00" },
    { "MA", "21", "650", "659", "000", "000", "98", "99", "00", "00", "00" },
    { "PI", "22", "640", "649", "000", "000", "86", "89", "00", "00", "00" },
    { "CE", "23", "600", "639", "000", "000", "85", "88", "00", "00", "00" },
    { "RN", "24", "590", "599", "000", "000", "84", "00", "00", "00", "00" },
    { "PB", "25", "580", "589", "000", "000", "83", "00", "00", "00", "00" },
    { "PE", "26", "500", "569", "000", "000", "81", "87", "00", "00", "00" },
    { "AL", "27", "570", "579", "000", "000", "82", "00", "00", "00", "00" },
    { "SE", "28", "490", "499", "000", "000", "79", "00", "00", "00", "00" },
    { "BA", "29", "400", "489", "000", "000", "71", "77", "00", "73", "75" },
    { "MG", "31", "300", "399", "000", "000", "37", "38", "00", "31", "35" },
    { "ES", "32", "290", "299", "000", "000", "27", "28", "00", "00", "00" },
    { "RJ", "33", "200", "289", "000", "000", "21", "22", "00", "24", "24" },
    { "SP", "35", "010", "199", "000", "000", "00", "00", "00", "11", "19" },
    { "PR", "41", "800", "879", "000", "000", "00", "00", "00", "41", "46" },
    { "SC", "42", "880", "899", "000", "000", "42", "00", "00", "47", "49" },
    { "RS", "43", "900", "999", "000", "000", "51", "00", "00", "53", "55" },
    { "MS", "50", "790", "799", "000", "000", "67", "00", "00", "00", "00" },
    { "MT", "51", "780", "788", "000", "000", "65", "66", "00", "00", "00" },
    { "GO", "52", "728", "729", "737", "767", "61", "62", "00", "64", "64" },
    { "DF", "53", "700", "727", "730", "736", "61", "00", "00", "00", "00" },
} };

const LinhaUF* linhaUF(int linha)
{
    // Row 0 (the not-found result) and anything past 27 give null; e.g. IndiceUF("XX") is 0, so
    // CodigoUF returns empty.
    return linha >= 1 && linha <= QtdUFs ? &kUFs[std::size_t(linha - 1)] : nullptr;
}

bool naFaixaCep(const QString& cep, const char* ini, const char* fim)
{
    // Padding turns prefixes into full CEPs: for RO, "768" to "769" covers "76800000" to
    // "76999999". Comparison is lexicographic and the length is not tested here.
    return cep >= QLatin1String(ini) + QLatin1String("00000")
        && cep <= QLatin1String(fim) + QLatin1String("99999");
}

} // namespace

int IndiceUF(const QString& sigla)
{
    // Searches from row 27 down; every abbreviation in the table is distinct, so the direction
    // does not change the result.
    for (int i = QtdUFs; i >= 1; --i) {
        if (sigla == QLatin1String(kUFs[std::size_t(i - 1)].sigla))
            return i;
    }
    return 0;
}

int IndiceCodUF(const QString& codigo)
{
    // Codes are distinct too, so the downward search finds the same row as an upward one would.
    for (int i = QtdUFs; i >= 1; --i) {
        if (codigo == QLatin1String(kUFs[std::size_t(i - 1)].codigo))
            return i;
    }
    return 0;
}

QString CodigoUF(const QString& sigla)
{
    const LinhaUF* l = linhaUF(IndiceUF(sigla));
    return l ? QString::fromLatin1(l->codigo) : QString();
}

QString SiglaUF(const QString& codigo)
{
    const LinhaUF* l = linhaUF(IndiceCodUF(codigo));
    return l ? QString::fromLatin1(l->sigla) : QString();
}

const QStringList& SiglasUF()
{
    // Built on the first call, from the table in row order.
    static const QStringList siglas = [] {
        QStringList s;
        for (const LinhaUF& l : kUFs)
            s << QString::fromLatin1(l.sigla);
        return s;
    }();
    return siglas;
}

bool CepDaUF(int linha, const QString& cep)
{
    const LinhaUF* l = linhaUF(linha);
    if (!l)
        return false;
    if (naFaixaCep(cep, l->cep1Ini, l->cep1Fim))
        return true;
    // "000" as cep2Ini marks a row without a second range; only AM, GO and DF have one.
    return qstrcmp(l->cep2Ini, "000") != 0 && naFaixaCep(cep, l->cep2Ini, l->cep2Fim);
}

bool DddDaUF(int linha, const QString& ddd)
{
    const LinhaUF* l = linhaUF(linha);
    if (!l)
        return false;
    for (const char* unico : { l->ddd1, l->ddd2, l->ddd3 }) {
        // "00" marks an unused single slot, so a ddd of "00" never matches a single code.
        if (qstrcmp(unico, "00") != 0 && ddd == QLatin1String(unico))
            return true;
    }
    // Range check by text: for BA, "73" to "75" accepts "74". A row whose dddIni is "00" has no
    // range.
    return qstrcmp(l->dddIni, "00") != 0 && ddd >= QLatin1String(l->dddIni)
        && ddd <= QLatin1String(l->dddFim);
}

bool DddValido(const QString& ddd)
{
    // The first row that accepts the code is enough; the order of rows does not matter.
    for (int i = 1; i <= QtdUFs; ++i) {
        if (DddDaUF(i, ddd))
            return true;
    }
    return false;
}

QString ExpressaoSiglaUF(const QString& coluna)
{
    // The expression is built from the table itself, so it maps the same codes CodigoUF and
    // SiglaUF do. coluna is inserted as it stands. With no ELSE, SQL gives NULL for a code not in
    // the table.
    QString sql = QStringLiteral("CASE ") + coluna;
    for (const LinhaUF& l : kUFs)
        sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QLatin1String(l.codigo), QLatin1String(l.sigla));
    return sql + QStringLiteral(" END");
}

} // namespace vex
