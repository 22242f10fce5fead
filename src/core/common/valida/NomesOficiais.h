#pragma once
// The reference tables' spelling of a typed municipality, district or street
// type, for data that comes from outside (a restored backup, an imported
// file): the stored name replaces what was typed. Look-ups run on the default
// database (uDBUtils.h) with the names bound as parameters; a failing
// statement throws ErroBanco, no open default database ErroInterno.
#include <QString>

namespace vex
{

// The name of the municipality of MUNICIPIOS in state uf (abbreviation) that
// equals nome without regard to case, the acute-accent sign "´" read as an
// apostrophe on both sides; the stored name is returned with that
// replacement made. Empty when the state is unknown or nothing matches.
QString MunicipioOficial(const QString& uf, const QString& nome);

// For Brasília, Goiânia and São Paulo (the municipalities whose
// neighbourhoods are listed per district), the spelling in DISTRITOS of the
// district named distrito (compared without regard to case), empty when not
// found; for any other municipality distrito unchanged.
QString DistritoOficial(const QString& uf, const QString& municipio, const QString& distrito);

// The spelling of the street type in LOGRAD_DF (DF only, first) or LOGRAD,
// compared without regard to case; empty when not found.
QString LogradouroOficial(const QString& uf, const QString& logradouro);

} // namespace vex
