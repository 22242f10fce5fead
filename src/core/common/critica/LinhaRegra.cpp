/*
 * Runs check rules written as rows: each row goes to the reporter chosen by its kind, and a rule
 * is skipped unless the run's catalogue holds its code. A per-unit rule walks the unit dataset and
 * tells the reporter which unit each report belongs to. Progress advances once per company rule,
 * or once per unit.
 */
#include "core/common/critica/LinhaRegra.h"

#include "core/common/critica/RegistradorErros.h"
#include "core/common/critica/TProgressCustomCritica.h"

namespace vex
{

void regras::GaranteAberto(DatasetBase& ds)
{
    if (!ds.ativo())
        ds.abre();
}

void RegistraLinha(RegistradorErros& reg, int codigo, const LinhaRegra& linha)
{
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
    // Rows are built only after this check, so a rule missing from the catalogue costs nothing and
    // takes no progress step.
    if (!critica.ExisteErro(codigo))
        return;
    for (const LinhaRegra& l : linhas())
        RegistraLinha(reg, codigo, l);
    critica.Avanca();
}

void PercorreUnidades(DatasetBase& unidades, const IdentificaUnidade& identifica, RegistradorErros& reg,
    const std::function<void(const QString& id)>& regra)
{
    regras::GaranteAberto(unidades);
    const QVariant marca = unidades.marcador();
    // The destructor runs both on normal exit and when identifica or regra throws. It clears the
    // unit and returns to the mark, and it swallows std::exception so the rule's own exception is
    // never replaced. A null mark leaves the dataset where the walk ended.
    struct Restaura {
        DatasetBase& ds;
        RegistradorErros& reg;
        const QVariant& marca;
        ~Restaura()
        {
            reg.defineUL({});
            try {
                if (!marca.isNull())
                    ds.vaiParaMarcador(marca);
            } catch (const std::exception&) {
                // The position is a courtesy to the screens; the run goes on.
            }
        }
    } restaura { unidades, reg, marca };
    for (unidades.primeiro(); !unidades.eof(); unidades.proximo()) {
        const UnidadeVerificada u = identifica(unidades);
        // This is set before regra, so every report made for this row carries the row's order
        // number and check digits.
        reg.defineUL(u.ul, u.dv);
        regra(u.identificacao());
    }
}

void AplicaRegraUL(TProgressCustomCritica& critica, RegistradorErros& reg, DatasetBase& UL,
    const IdentificaUnidade& identifica, int codigo,
    const std::function<LinhasRegra(const QString& id)>& linhas)
{
    if (!critica.ExisteErro(codigo))
        return;
    PercorreUnidades(UL, identifica, reg, [&](const QString& id) {
        for (const LinhaRegra& l : linhas(id))
            RegistraLinha(reg, codigo, l);
        // One step per unit, even when none of the unit's rows reports.
        critica.Avanca();
    });
}

} // namespace vex
