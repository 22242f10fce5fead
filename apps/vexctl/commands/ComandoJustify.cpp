// vexctl justify: "Justifique" of the error bar and the justification dialog
// for one listed error of the justify kind: a second justification and
// meaningless texts are refused with the system's messages.
#include "ComandoErroListado.h"

#include "core/common/critica/RegistradorErros.h"
#include "core/company/critica/JustificativaErro.h"

namespace vexctl
{

class ComandoJustify : public ComandoErroListado
{
public:
    ComandoJustify()
        : ComandoErroListado({ "justify", "justifica", vex::ekJustifique, "justificado", "--text" })
    {
    }

protected:
    int responde(QuestionarioAberto& q, const vex::EntradaErro& e, int codigo, const QString& texto,
        Contexto& ctx) override
    {
        const QString cod = vex::FormataCodigo(codigo);
        const auto r = vex::JustificativaErro(q.dm(), ctx.ui).Justifica(codigo, e.ul, texto, e.legenda);
        if (r == vex::ResultadoJustificativa::Gravada) {
            ctx.out << "Justificativa do erro " << cod << " gravada\n";
            return 0;
        }
        if (r == vex::ResultadoJustificativa::TextoVazio)
            ctx.err << "O Erro: " << cod << " não foi justificado.\n";
        return 1;
    }
};

REGISTRA_COMANDO(ComandoJustify);

} // namespace vexctl
