#pragma once
// Shorthands for the control tables of the economic chapters: money items
// take up to 12 digits, head counts 5, percentages 3.
#include "gui/common/formulario/DefControle.h"

namespace vex::eco
{

inline constexpr int Dinheiro = 12;
inline constexpr int Pessoas = 5;
inline constexpr int Porcento = 3;

// An input item of a list: digits only.
constexpr DefControle Item(const char* campo, const char* item, const char* rotulo, int largura = Dinheiro,
    const char* nome = nullptr)
{
    return { campo, rotulo, TipoControle::Numero, largura, regra::Digitos, item, nome };
}

// A computed total of a list.
constexpr DefControle Total(const char* campo, const char* item, const char* rotulo, int largura = Dinheiro)
{
    return { campo, rotulo, TipoControle::Calculado, largura, regra::Nenhuma, item };
}

// A cell of a grid at (linha, coluna); computed when total.
constexpr DefControle Celula(
    const char* campo, const char* item, int linha, int coluna, int largura = Dinheiro, bool total = false)
{
    return { campo, "", total ? TipoControle::Calculado : TipoControle::Numero, largura,
        total ? regra::Nenhuma : regra::Digitos, item, nullptr, "", linha, coluna };
}

// A percentage item, followed by "%".
constexpr DefControle Porcentagem(const char* campo, const char* item, const char* rotulo, bool total = false)
{
    return { campo, rotulo, total ? TipoControle::Calculado : TipoControle::Numero, Porcento,
        total ? regra::Nenhuma : regra::Digitos, item, nullptr, "", -1, -1, "%" };
}

} // namespace vex::eco
