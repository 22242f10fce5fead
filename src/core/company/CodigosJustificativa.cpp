/*
 * Tests justification codes against fixed sets of inclusive integer ranges. The local-unit set is
 * reused by both the local-unit hiding test and the confirmable test, so editing it changes both.
 */
#include "core/company/CodigosJustificativa.h"

#include <initializer_list>
#include <utility>

namespace vex
{
namespace
{

// Both ends are inclusive: the pair {24, 27} matches 24, 25, 26 and 27, and a single code is
// written as {n, n}. An empty range list matches nothing.
bool emFaixas(int codigo, std::initializer_list<std::pair<int, int>> faixas)
{
    for (const auto& [de, ate] : faixas)
        if (codigo >= de && codigo <= ate)
            return true;
    return false;
}

} // namespace

bool CodigoOcultavelEmpresa(int codigo)
{
    return emFaixas(codigo,
        { { 5, 5 }, { 17, 17 }, { 24, 27 }, { 33, 36 }, { 42, 43 }, { 47, 52 }, { 57, 57 }, { 66, 66 },
            { 75, 75 }, { 77, 78 }, { 107, 108 }, { 144, 161 }, { 168, 169 }, { 171, 175 }, { 177, 180 },
            { 183, 185 }, { 187, 187 } });
}

// Has no list of its own. It answers exactly as CodigoUnidadeLocal does.
bool CodigoOcultavelUL(int codigo)
{
    return CodigoUnidadeLocal(codigo);
}

bool CodigoUnidadeLocal(int codigo)
{
    return emFaixas(codigo, { { 110, 133 }, { 176, 176 }, { 186, 186 } });
}

bool CodigoConfirmavel(int codigo)
{
    return CodigoUnidadeLocal(codigo)
        || emFaixas(codigo,
            { { 1, 19 }, { 30, 70 }, { 80, 80 }, { 87, 87 }, { 96, 96 }, { 100, 100 }, { 103, 103 },
                { 107, 108 }, { 140, 175 }, { 177, 180 }, { 183, 185 }, { 187, 187 } });
}

} // namespace vex
