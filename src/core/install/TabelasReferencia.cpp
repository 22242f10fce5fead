// Read-only reference tables of both programs and the import layout tables.
// Widths not fixed by the programs' use (v_bairro, v_cep, PRODNCM, the layout
// texts) are chosen to hold the agency's data: the neighbourhood code is
// CODUF(2) + CODMUNIC(5) + DIST(2) + SETOR(4) = 13 characters.
#include "core/install/TabelasDefinidas.h"

namespace vex::esquema::detalhe
{
namespace
{

// The same aliases as the questionnaire tables; only the layout fields use I.
constexpr Tipo T = Tipo::Texto;
constexpr Tipo F = Tipo::Real;
constexpr Tipo I = Tipo::Inteiro;

// Two indexes, one by code and one by name, both led by UF.
constexpr Campo kMunicipios[] = { { "UF", T, 2 }, { "CODMUNIC", T, 5 }, { "DSCMUNIC", T, 45 } };
constexpr Campo kDistritos[]
    = { { "UF", T, 2 }, { "CODMUNIC", T, 5 }, { "CODDISTRITO", T, 2 }, { "DSCDISTRITO", T, 45 } };
// The index covers only the first nine characters of the code (CODUF, CODMUNIC, DIST) and leaves
// SETOR out.
constexpr Campo kVBairro[]
    = { { "CODUF", T, 2 }, { "CODMUNIC", T, 5 }, { "DIST", T, 2 }, { "SETOR", T, 4 }, { "BAIRRO", T, 60 } };
constexpr Campo kLograd[] = { { "DESC_LOG", T, 30 } };
constexpr Campo kLogradDf[] = { { "DESC_LOGRAD", T, 60 } };
// Shared by the CNAE and CADCNAE tables, which therefore have the same columns and index.
constexpr Campo kCnae[] = { { "CNAE", T, 4 }, { "DVCNAE", T, 1 }, { "DSCCNAE", T, 100 } };
// CEPINI and CEPFIN are 8 wide each; MUNIC gets its own index next to the one on CEPINI.
constexpr Campo kVCep[] = { { "CEPINI", T, 8 }, { "CEPFIN", T, 8 }, { "MUNIC", T, 7 } };

// The 9-wide CODPROD and the 500-wide DESCRICAO and NCM match INFPRODUL's CODPROD, NPRODUTO and
// CODNCM, so a catalogue row fits a questionnaire line.
constexpr Campo kCadProd[] = { { "CODPROD", T, 9 }, { "DESCRICAO", T, 500 }, { "UNDMED", T, 8 },
    { "NCM", T, 500 }, { "CNAE", T, 4 }, { "PRODPIM", T, 1 } };
constexpr Campo kUnMedidas[] = { { "UNIDMED", T, 50 }, { "UNIDMEDALT", T, 50 } };
constexpr Campo kProdNcm[] = { { "COD_NCM_LIMPO", T, 20 }, { "COD_QUORAL", T, 9 } };
constexpr Campo kInfPrecoMedio[] = { { "CODPROD", T, 9 }, { "VALPRECOMEDIO", F } };
// The previous-year import replaces a whole line with the _PARA columns of the row whose
// CODPROD_DE matches the old code.
constexpr Campo kDePara[] = { { "CODPROD_DE", T, 9 }, { "CODPROD_PARA", T, 9 }, { "DESC_PARA", T, 500 },
    { "UNDMED_PARA", T, 8 }, { "NCM_PARA", T, 500 } };
constexpr Campo kEmpPrd[] = { { "EMPRESA", T, 8 } };

constexpr const char* kIdxMunicipios[] = { "UF,CODMUNIC", "UF,DSCMUNIC" };
constexpr const char* kIdxDistritos[] = { "UF,CODMUNIC,CODDISTRITO" };
constexpr const char* kIdxVBairro[] = { "CODUF,CODMUNIC,DIST" };
constexpr const char* kIdxLograd[] = { "DESC_LOG" };
constexpr const char* kIdxLogradDf[] = { "DESC_LOGRAD" };
constexpr const char* kIdxCnae[] = { "CNAE" };
constexpr const char* kIdxVCep[] = { "CEPINI", "MUNIC" };
// Used both by CADPROD and by INFPRECOMEDIO.
constexpr const char* kIdxCodProd[] = { "CODPROD" };
constexpr const char* kIdxUnMedidas[] = { "UNIDMED" };
constexpr const char* kIdxProdNcm[] = { "COD_NCM_LIMPO" };
constexpr const char* kIdxDePara[] = { "CODPROD_DE" };
constexpr const char* kIdxEmpPrd[] = { "EMPRESA" };

// Fourteen tables in the Referencia set; each entry pairs a name with field and index arrays, and
// several entries point at the same arrays.
constexpr DefinicaoTabela kReferencia[] = {
    { "MUNICIPIOS", Conjunto::Referencia, kMunicipios, kIdxMunicipios },
    { "DISTRITOS", Conjunto::Referencia, kDistritos, kIdxDistritos },
    { "V_BAIRRO", Conjunto::Referencia, kVBairro, kIdxVBairro },
    { "LOGRAD", Conjunto::Referencia, kLograd, kIdxLograd },
    { "LOGRAD_DF", Conjunto::Referencia, kLogradDf, kIdxLogradDf },
    { "CNAE", Conjunto::Referencia, kCnae, kIdxCnae },
    { "V_CEP", Conjunto::Referencia, kVCep, kIdxVCep },
    { "CADPROD", Conjunto::Referencia, kCadProd, kIdxCodProd },
    { "UNMEDIDAS", Conjunto::Referencia, kUnMedidas, kIdxUnMedidas },
    { "CADCNAE", Conjunto::Referencia, kCnae, kIdxCnae },
    { "PRODNCM", Conjunto::Referencia, kProdNcm, kIdxProdNcm },
    { "INFPRECOMEDIO", Conjunto::Referencia, kInfPrecoMedio, kIdxCodProd },
    { "DEPARA", Conjunto::Referencia, kDePara, kIdxDePara },
    { "EMPPRD", Conjunto::Referencia, kEmpPrd, kIdxEmpPrd },
};

// One layout row per field position of an import record.
constexpr Campo kLayout[] = { { "POSICAO", I }, { "CAMPO", T, 30 }, { "TIPO", T, 1 }, { "TAMANHO", I },
    { "IND_SONUMEROS", I }, { "IND_VALIDACAO", T, 30 } };
// All five layout tables share these fields and the POSICAO index.
constexpr const char* kIdxLayout[] = { "POSICAO" };

constexpr DefinicaoTabela kLayoutTabelas[] = {
    { "T_DEF_INF", Conjunto::Layout, kLayout, kIdxLayout },
    { "T_DEF_INF_UL", Conjunto::Layout, kLayout, kIdxLayout },
    { "T_DEF_INF_PRD_CADEMP", Conjunto::Layout, kLayout, kIdxLayout },
    { "T_DEF_INF_PRD_UL", Conjunto::Layout, kLayout, kIdxLayout },
    { "T_DEF_INF_PRD_PROD", Conjunto::Layout, kLayout, kIdxLayout },
};

} // namespace

// Both spans view constexpr arrays with static storage and stay valid for the program's life.
std::span<const DefinicaoTabela> tabelasReferencia()
{
    return kReferencia;
}
std::span<const DefinicaoTabela> tabelasLayout()
{
    return kLayoutTabelas;
}

} // namespace vex::esquema::detalhe
