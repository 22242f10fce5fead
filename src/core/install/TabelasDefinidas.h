#pragma once
// Internal to the schema: the const tables of each source file, gathered by
// Esquema.cpp into the one list the rest of the system sees.
#include "core/install/Esquema.h"

namespace vex::esquema::detalhe
{

std::span<const DefinicaoTabela> tabelasEmpresa();
std::span<const DefinicaoTabela> tabelasCompartilhadas();
std::span<const DefinicaoTabela> tabelasProduto();
std::span<const DefinicaoTabela> tabelasReferencia();
std::span<const DefinicaoTabela> tabelasLayout();

} // namespace vex::esquema::detalhe
