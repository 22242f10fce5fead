#pragma once
// The economic screens A to F: the chapters' data (ItensEconomicos, shared
// with the printed form) with the behaviour each screen adds, built by
// TelaEconomica.
#include "core/company/formulario/ItensEconomicos.h"

#include <span>

namespace vex
{

class DatasetBase;
class TelaEconomica;
struct ContextoTela;

// One economic screen. Its outline line is the one of its id.
struct DefTelaEconomica {
    const char* id; // "0B1": the controls are "dbc" + id + field
    const char* titulo;
    const char* secao = ""; // subtitle under the title; "" for none
    std::span<const BlocoTela> blocos;
    bool limpaClipboard = true; // false: Ctrl+C and Ctrl+V work as usual (chapter F)
    // Runs after the totals on every change and exit of a field; may throw VexErro.
    void (*aoMudar)(DatasetBase& ds, const QString& campo) = nullptr;
    // The screen's class where it has behaviour of its own; nullptr: TelaEconomica.
    TelaEconomica* (*cria)(const ContextoTela& ctx, const DefTelaEconomica& def) = nullptr;
};

// The screens of chapters A to F, in outline order.
std::span<const DefTelaEconomica> telasEconomicas();

} // namespace vex
