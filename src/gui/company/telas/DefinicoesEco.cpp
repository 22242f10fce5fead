// The economic screens A to F: each chapter's data with its screen's own
// class and change handler.
#include "gui/company/telas/DefinicoesEco.h"

#include "core/company/telas/TotaisEconomicos.h"
#include "gui/company/telas/TelasEconomicas.h"

#include <vector>

namespace vex
{

namespace
{

// The factory a Comportamento stores in cria; it lets a chapter build its own TelaEconomica
// subclass from the same context and definition.
template <class T> TelaEconomica* comClasse(const ContextoTela& ctx, const DefTelaEconomica& def)
{
    return new T(ctx, def);
}

// Item 054 is chapter F's item 232.
void copiaEnergia(DatasetBase& ds, const QString& campo)
{
    // This runs on every change of every field of chapter 0C4's screen; only a change to V0054
    // copies, and any other field passes through untouched.
    if (campo == QLatin1String("V0054"))
        CopiaEnergiaEletrica(ds);
}

// What a screen adds to its chapter's data.
struct Comportamento {
    const char* id;
    TelaEconomica* (*cria)(const ContextoTela& ctx, const DefTelaEconomica& def) = nullptr;
    void (*aoMudar)(DatasetBase& ds, const QString& campo) = nullptr;
    bool limpaClipboard = true;
};
// Entries are matched to chapters by id. A chapter with no entry keeps the defaults: clipboard
// rule on, no change handler and a plain TelaEconomica.
const Comportamento kComportamentos[] = {
    { .id = "00A", .cria = comClasse<TmdicEcoA> },
    { .id = "0C2", .cria = comClasse<TmdicEcoC2> },
    { .id = "0C4", .aoMudar = copiaEnergia },
    { .id = "00F", .cria = comClasse<TmdicEcoF>, .limpaClipboard = false },
};

} // namespace

std::span<const DefTelaEconomica> telasEconomicas()
{
    // Built on the first call from CapitulosEconomicos, in that order, and kept in a static so the
    // returned span stays valid afterwards.
    static const std::vector<DefTelaEconomica> telas = [] {
        std::vector<DefTelaEconomica> v;
        for (const CapituloEconomico& c : CapitulosEconomicos()) {
            DefTelaEconomica d { .id = c.id, .titulo = c.titulo, .secao = c.secao, .blocos = c.blocos };
            for (const Comportamento& k : kComportamentos) {
                // If two entries shared an id, the later one's values would overwrite the earlier
                // one's.
                if (qstrcmp(k.id, c.id) == 0) {
                    d.limpaClipboard = k.limpaClipboard;
                    d.aoMudar = k.aoMudar;
                    d.cria = k.cria;
                }
            }
            v.push_back(d);
        }
        return v;
    }();
    return telas;
}

} // namespace vex
