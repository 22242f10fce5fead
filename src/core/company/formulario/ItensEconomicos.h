#pragma once
// The economic chapters A to F of the company questionnaire as data: the
// control rows of each screen and its pieces in screen order, one row per
// screen. The chapter screens are built from it and the printed form takes
// its item captions from it. Shorthands of the control tables: money items
// take up to 12 digits, head counts 5, percentages 3.
#include "core/common/formulario/DefControle.h"

#include <span>

namespace vex
{

// What a piece of an economic screen is.
enum class TipoBloco {
    Texto, // a paragraph in the screen's type (B1's question)
    Nota, // a note in smaller italic type
    Secao, // a bold section heading
    Itens, // item rows "item | caption | editor" of defs (FormularioDados::ListaItens)
    Grade, // a table of defs (FormularioDados::MontaGrade): column headers in texto, row captions in linhas
    Exibicao, // a money value that is only shown, not stored, captioned texto (C2's two results)
};

// One piece of an economic screen. Texts, and the captions of item rows,
// may name the survey year as {ANO} and the year before as {ANO-1}; lists of
// headers or row captions separate them with "|".
struct BlocoTela {
    TipoBloco tipo;
    const char* texto = "";
    std::span<const DefControle> defs = {};
    const char* linhas = "";
    const char* nome = ""; // object name of the piece's label or box, for the screen's own handler
};

// One economic screen: its id ("0B1": the controls are "dbc" + id + field),
// titles and pieces.
struct CapituloEconomico {
    const char* id;
    const char* titulo;
    const char* secao = ""; // subtitle under the title; "" for none
    std::span<const BlocoTela> blocos;
};

// The screens of chapters A to F, in outline order.
std::span<const CapituloEconomico> CapitulosEconomicos();

// The caption of an item of chapters A to F as the screens show it, the
// survey year put in ({ANO}, {ANO-1}); a cell of a grid is captioned by its
// row and column ("Ligado à produção industrial - Em 31/12/2023"). Empty for
// a field of no item row.
QString RotuloItemEconomico(const QString& campo, const QString& ano);

namespace eco
{

inline constexpr int Dinheiro = 12;
inline constexpr int Pessoas = 5;
inline constexpr int Porcento = 3;

// An input item of a list: digits only.
constexpr DefControle Item(const char* campo, const char* item, const char* rotulo, int largura = Dinheiro,
    const char* nome = nullptr)
{
    return { .campo = campo,
        .rotulo = rotulo,
        .tipo = TipoControle::Numero,
        .largura = largura,
        .regras = regra::Digitos,
        .item = item,
        .nome = nome };
}

// A computed total of a list.
constexpr DefControle Total(const char* campo, const char* item, const char* rotulo, int largura = Dinheiro)
{
    return {
        .campo = campo, .rotulo = rotulo, .tipo = TipoControle::Calculado, .largura = largura, .item = item
    };
}

// A cell of a grid at (linha, coluna); computed when total.
constexpr DefControle Celula(
    const char* campo, const char* item, int linha, int coluna, int largura = Dinheiro, bool total = false)
{
    return { .campo = campo,
        .tipo = total ? TipoControle::Calculado : TipoControle::Numero,
        .largura = largura,
        .regras = total ? regra::Nenhuma : regra::Digitos,
        .item = item,
        .linha = linha,
        .coluna = coluna };
}

// A percentage item, followed by "%".
constexpr DefControle Porcentagem(const char* campo, const char* item, const char* rotulo, bool total = false)
{
    return { .campo = campo,
        .rotulo = rotulo,
        .tipo = total ? TipoControle::Calculado : TipoControle::Numero,
        .largura = Porcento,
        .regras = total ? regra::Nenhuma : regra::Digitos,
        .item = item,
        .sufixo = "%" };
}

} // namespace eco

} // namespace vex
