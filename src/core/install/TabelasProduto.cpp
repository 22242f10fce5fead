// Tables of the product questionnaire.
#include "core/install/TabelasDefinidas.h"

namespace vex::esquema::detalhe
{
namespace
{

constexpr Tipo T = Tipo::Texto;
constexpr Tipo F = Tipo::Real;
constexpr Tipo I = Tipo::Inteiro;
// Only the key fields of INFCADEMP and of the two justification tables are marked with it.
constexpr bool OBRIG = true;

// RAIZLIGn, SUFLIGn and DVLIGn repeat in three groups with widths 8, 4 and 2, the same widths as
// EMPRESA, SEDE and DVCNPJ.
constexpr Campo kInfCadEmp[] = {
    { "ANOPESQ", T, 4, OBRIG },
    { "EMPRESA", T, 8, OBRIG },
    { "SEDE", T, 4 },
    { "DVCNPJ", T, 2 },
    { "RAZAO", T, 55 },
    { "NRESP", T, 55 },
    { "CARGORESP", T, 55 },
    { "DDDRESP", T, 2 },
    { "TELRESP", T, 9 },
    { "RAMALRESP", T, 5 },
    { "EMAILRESP", T, 50 },
    { "MARCAERRO", T, 1 },
    { "SITE", T, 50 },
    { "GRAVAQST", I },
    { "RETIFICA", I },
    { "NOMEMAQ", T, 60 },
    { "GRUPOECO", T, 1 },
    { "CNPJGRUPOECO", T, 14 },
    { "IND_IMPORTADO", I },
    { "SITCAD", T, 2 },
    { "DATMES", T, 2 },
    { "DATANO", T, 4 },
    { "MUDESTR", T, 2 },
    { "RAIZLIG1", T, 8 },
    { "SUFLIG1", T, 4 },
    { "DVLIG1", T, 2 },
    { "RAIZLIG2", T, 8 },
    { "SUFLIG2", T, 4 },
    { "DVLIG2", T, 2 },
    { "RAIZLIG3", T, 8 },
    { "SUFLIG3", T, 4 },
    { "DVLIG3", T, 2 },
    { "OBSGERAL", T, 500 },
    { "OUTFORMASLIG", T, 2 },
};

// One row per unit and year, with no field marked required; CadastraEmpresaPrd fills only year,
// company, suffix, digit and IND_IMPORTADO.
constexpr Campo kInfCadUl[] = {
    { "ANOPESQ", T, 4 },
    { "EMPRESA", T, 8 },
    { "SUFIXOUL", T, 4 },
    { "DVUL", T, 2 },
    { "EMPRESAALT", T, 8 },
    { "SUFIXOULALT", T, 4 },
    { "DVULALT", T, 2 },
    { "SGLUFUL", T, 2 },
    { "NMUNUL", T, 45 },
    { "CODUFUL", T, 2 },
    { "CODMUNUL", T, 5 },
    { "CODDISTRUL", T, 2 },
    { "NDISTRUL", T, 45 },
    { "SITCADUL", T, 2 },
    { "OBS", T, 500 },
    { "CNAE", T, 4 },
    { "DVCNAE", T, 1 },
    { "DSCATIVUL", T, 250 },
    { "GRUPOECO", T, 1 },
    { "CNPJGRUPOECO", T, 14 },
    { "IND_IMPORTADO", I },
};

// CadastraEmpresaPrd creates this row with only its four key fields; the values are filled later.
constexpr Campo kInfEcoUl[] = {
    { "ANOPESQ", T, 4 },
    { "EMPRESA", T, 8 },
    { "SUFIXOUL", T, 4 },
    { "DVUL", T, 2 },
    { "RECLIQ", F },
    { "TOTVENDANO", F },
    { "MATPRIMA01", T, 30 },
    { "MATPRIMA02", T, 30 },
    { "MATPRIMA03", T, 30 },
};

// CODPROD is 9 wide, the same as CODPROD in CADPROD and DEPARA, which the previous-year import
// checks codes against.
constexpr Campo kInfProdUl[] = {
    { "ANOPESQ", T, 4 },
    { "EMPRESA", T, 8 },
    { "SUFIXOUL", T, 4 },
    { "DVUL", T, 2 },
    { "CODPROD", T, 9 },
    { "NPRODUTO", T, 500 },
    { "UNIDMED", T, 8 },
    { "UNIDMEDALT", T, 8 },
    { "QTDEPROD", F },
    { "QTDEVEND", F },
    { "TOTPRODVEND", F },
    { "CODNCM", T, 500 },
    { "IND_IMPORTADO", I },
};

// A row per unit and error code, with every key field required.
constexpr Campo kInfJustUls[] = {
    { "ANOPESQ", T, 4, OBRIG },
    { "EMPRESA", T, 8, OBRIG },
    { "SUFIXOUL", T, 4, OBRIG },
    { "DVUL", T, 2, OBRIG },
    { "CODERRO", T, 3, OBRIG },
    { "JUSTERRO", T, 200 },
};

// The same as the unit justifications, with the product code added to the key.
constexpr Campo kInfJustUlPrd[] = {
    { "ANOPESQ", T, 4, OBRIG },
    { "EMPRESA", T, 8, OBRIG },
    { "SUFIXOUL", T, 4, OBRIG },
    { "DVUL", T, 2, OBRIG },
    { "CODPROD", T, 9, OBRIG },
    { "CODERRO", T, 3, OBRIG },
    { "JUSTERRO", T, 200 },
};

// Each index string is a comma-separated list of columns.
constexpr const char* kIdxEmpresa[] = { "ANOPESQ,EMPRESA" };
// The programs read a unit's rows by company and order number without the
// year: the second index serves those reads (the product check reads every
// unit's lines once per rule).
constexpr const char* kIdxUnidade[] = { "ANOPESQ,EMPRESA,SUFIXOUL", "EMPRESA,SUFIXOUL" };
// Shares the unit's second index, so a unit's lines are found without the year.
constexpr const char* kIdxProduto[] = { "ANOPESQ,EMPRESA,SUFIXOUL,CODPROD", "EMPRESA,SUFIXOUL" };
constexpr const char* kIdxJustUls[] = { "ANOPESQ,EMPRESA,SUFIXOUL,CODERRO" };
constexpr const char* kIdxJustUlPrd[] = { "ANOPESQ,EMPRESA,SUFIXOUL,CODPROD,CODERRO" };

// The names come in the same order as TabelasQuestionarioPrd, and INFECOUL uses the same index
// list as INFCADUL.
constexpr DefinicaoTabela kProduto[] = {
    { "INFCADEMP", Conjunto::Produto, kInfCadEmp, kIdxEmpresa },
    { "INFCADUL", Conjunto::Produto, kInfCadUl, kIdxUnidade },
    { "INFECOUL", Conjunto::Produto, kInfEcoUl, kIdxUnidade },
    { "INFPRODUL", Conjunto::Produto, kInfProdUl, kIdxProduto },
    { "INFJUSTULS", Conjunto::Produto, kInfJustUls, kIdxJustUls },
    { "INFJUSTULPRD", Conjunto::Produto, kInfJustUlPrd, kIdxJustUlPrd },
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole program.
std::span<const DefinicaoTabela> tabelasProduto()
{
    return kProduto;
}

} // namespace vex::esquema::detalhe
