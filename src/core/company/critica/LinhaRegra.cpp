/*
 * Turns a rule's rows into reports. RegistraLinha sends each row to the reporter method of its
 * kind; AplicaRegra and AplicaRegraUL run a rule only when its code is in the catalogue and
 * advance progress.
 */
#include "core/company/critica/LinhaRegra.h"

#include "core/common/critica/RegistradorErros.h"
#include "core/common/critica/TProgressCustomCritica.h"
#include "core/company/critica/LeituraValores.h"

namespace vex
{

void RegistraLinha(RegistradorErros& reg, int codigo, const LinhaRegra& linha)
{
    // A tipo outside these three cases reports nothing.
    switch (linha.tipo) {
    case ekCorrija:
        reg.RegistraErro(codigo, linha.condicao, linha.mensagem, linha.campos);
        break;
    case ekConfirme:
        reg.RegistraConfirmavel(codigo, linha.condicao, linha.mensagem, linha.campos);
        break;
    case ekJustifique:
        reg.RegistraJustificavel(codigo, linha.condicao, linha.mensagem, linha.campos);
        break;
    }
}

void AplicaRegra(TProgressCustomCritica& critica, RegistradorErros& reg, int codigo,
    const std::function<LinhasRegra()>& linhas)
{
    // Checked before linhas is called, so the rows' conditions and messages are never built for a
    // code missing from the catalogue.
    if (!critica.ExisteErro(codigo))
        return;
    for (const LinhaRegra& l : linhas())
        RegistraLinha(reg, codigo, l);
    // One step for the whole rule, after all of its rows.
    critica.Avanca();
}

void AplicaRegraUL(TProgressCustomCritica& critica, RegistradorErros& reg, DatasetBase& UL, int codigo,
    const std::function<LinhasRegra(const QString& id)>& linhas)
{
    if (!critica.ExisteErro(codigo))
        return;
    // No step of its own here: PercorreUL advances once per unit.
    regras::PercorreUL(UL, reg, critica, [&](const QString& id) {
        for (const LinhaRegra& l : linhas(id))
            RegistraLinha(reg, codigo, l);
    });
}

} // namespace vex
