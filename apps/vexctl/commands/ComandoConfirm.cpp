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
    QString nome() const override { return QStringLiteral("confirm"); }
    QString descricao() const override
    {
        return QStringLiteral("confirma um erro listado pela verificação (0: gravada, 1: recusada, 3: "
                              "questionário não aberto)");
    }
    QString uso() const override
    {
        return QStringLiteral("confirm [--dir PASTA] RAIZ_CNPJ CODIGO [--ul UL]");
    }

protected:
    vex::TipoErro tipo() const override { return vex::ekConfirme; }
    QString participio() const override { return QStringLiteral("confirmado"); }

    int responde(QuestionarioAberto& q, const vex::EntradaErro& e, int codigo, const Argumentos&,
        Contexto& ctx) override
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
