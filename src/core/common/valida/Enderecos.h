#pragma once
// Codes of municipality, district and neighbourhood derived from the names the
// respondent picked, looked up in the reference tables MUNICIPIOS, DISTRITOS
// and V_BAIRRO of the default database (uDBUtils.h). Names are bound as
// statement parameters, so callers pass them as typed (apostrophes included).
// A failing statement (missing table) throws ErroBanco; no open default
// database throws ErroInterno.
#include <QString>

namespace vex
{

// True for the twelve municipalities (state code + municipality code, e.g.
// "35" + "50308") that have a neighbourhood list in V_BAIRRO.
bool MunicipioComBairros(const QString& codUF, const QString& codMunic);

// True for the three municipalities whose neighbourhoods are listed per
// district (3550308, 5300108, 5208707).
bool BairrosPorDistrito(const QString& codUF, const QString& codMunic);

// True for the states of those municipalities (SP, DF, GO): the screens offer
// a district before a municipality is chosen.
bool UFComDistritos(const QString& sigla);

// Five-digit municipality code of the name in the state, compared upper-cased
// (national letters included); empty when not found.
QString CodigoMunicipio(const QString& codUF, const QString& nome);

// Two-digit district code for a head office, collection unit or local unit.
// Empty when codUF or codMunic is blank. When the neighbourhood lies in the
// named district, that neighbourhood's DIST. Otherwise the result starts as
// the code of the named district, else the DIST of the neighbourhood, else
// empty; then municipalities outside the eleven with district-bound
// neighbourhoods give "05"; the three listed per district take the named
// district's code when found; the other eight the neighbourhood's DIST when found.
QString CodigoDistrito(
    const QString& bairro, const QString& distrito, const QString& codMunic, const QString& codUF);

// The 13-character neighbourhood code (CODBAIRROEMP, CODBAIRROUC, CODBAIRROUL):
// for municipalities listed per district, codUF + codMunic + codDist + "00000"
// cut to 13 characters, when the neighbourhood exists in that district; for
// the others CODUF + CODMUNIC + first two characters of DIST + SETOR of the
// neighbourhood's row. Empty when the neighbourhood is not found.
QString CodigoBairro(
    const QString& bairro, const QString& codMunic, const QString& codUF, const QString& codDist);

} // namespace vex
