// vexctl confirm: "Confirma?" of the error bar for one listed error. The
// check runs first, so the error must be listed and of the confirm kind; the
// stored caption is the one the check lists.
#include "ComandoErroListado.h"

#include "core/common/critica/RegistradorErros.h"
#include "core/company/critica/JustificativaErro.h"

namespace vexctl
{

class ComandoConfirm : public ComandoErroListado
{
public:
    ComandoConfirm()
        : ComandoErroListado({ "confirm", "confirma", vex::ekConfirme, "confirmado" })
    {
    }

protected:
    int responde(
        QuestionarioAberto& q, const vex::EntradaErro& e, int codigo, const QString&, Contexto& ctx) override
    {
        const QString cod = vex::FormataCodigo(codigo);
        switch (vex::JustificativaErro(q.dm(), ctx.ui).Confirma(codigo, e.ul, e.legenda)) {
        case vex::ResultadoJustificativa::Gravada:
            ctx.out << "Confirmação do erro " << cod << " gravada\n";
            return 0;
        case vex::ResultadoJustificativa::NadaGravado:
            ctx.err << "vexctl confirm: a confirmação do erro " << cod << " não é gravada\n";
            return 1;
        default:
            return 1;
        }
    }
};

REGISTRA_COMANDO(ComandoConfirm);

} // namespace vexctl
