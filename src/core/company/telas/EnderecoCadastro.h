#pragma once
// The address cascade of the head-office and collection-unit screens over the
// company register row (INFCADC): a new state, municipality, district or
// neighbourhood clears what depended on the old one and stores the codes the
// reference tables give (state, municipality, district, neighbourhood). Also
// the head office's check digits and the copy of its address into the
// collection unit. Pure data: the screens only enable controls and reload lists.
#include <QString>

namespace vex
{

class DatasetBase;

// The INFCADC columns of one address (head office or collection unit).
struct CamposEndereco {
    QString uf, codUf, municipio, codMunic, distrito, codDistrito, bairro, codBairro;
    QString logradouro, numero, complemento, tipoLogradouro, cep;
    static const CamposEndereco& Sede();
    static const CamposEndereco& UnidadeColeta();
};

// A new state abbreviation (blank for none): clears municipality, district,
// neighbourhood and their codes, the street, number, complement, street type
// and CEP; stores the abbreviation and its code (empty for an unknown one).
// REQUIRES: ds in edit or insert state.
void MudaUF(DatasetBase& ds, const CamposEndereco& c, const QString& sigla);

// A municipality chosen by name: clears district, neighbourhood, their codes
// and the street fields; stores the name and its code looked up in the
// state (CodigoMunicipio), and the district code that a municipality without
// district-bound neighbourhoods gets ("05"). Look-up failures propagate.
void MudaMunicipio(DatasetBase& ds, const CamposEndereco& c, const QString& municipio);

// A district chosen or left: clears the neighbourhood and its code and
// stores the district's code (CodigoDistrito).
void MudaDistrito(DatasetBase& ds, const CamposEndereco& c, const QString& distrito);

// A neighbourhood picked or typed: stores it and recomputes the district
// and neighbourhood codes. A blank one clears both the name and its code.
void MudaBairro(DatasetBase& ds, const CamposEndereco& c, const QString& bairro);

// The two check digits of the CNPJ root + order number (12 digits), empty
// when either part is not all digits of its length or the order number is
// "0000".
QString DigitosCnpj(const QString& raiz, const QString& ordem);

// Copies the head office's order number, check digits, address, codes,
// telephone, extension, street type and fax into the collection-unit columns.
// REQUIRES: ds in edit or insert state.
void CopiaSedeParaUC(DatasetBase& ds);

// The collection unit is the head office (UCALT equals SEDE, both set).
bool UCEhSede(const DatasetBase& ds);

// The collection unit is the head office and holds every column that
// CopiaSedeParaUC copies as the head office has it: the stored state of the
// screen's "same address as the head office" box.
bool UCCopiaSede(const DatasetBase& ds);

} // namespace vex
