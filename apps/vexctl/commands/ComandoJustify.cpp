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
    QString nome() const override { return QStringLiteral("justify"); }
    QString descricao() const override
    {
        return QStringLiteral("justifica um erro listado pela verificação (0: gravada, 1: recusada, 3: "
                              "questionário não aberto)");
    }
    QString uso() const override
    {
        return QStringLiteral("justify [--dir PASTA] RAIZ_CNPJ CODIGO --text TEXTO [--ul UL]");
    }

protected:
    vex::TipoErro tipo() const override { return vex::ekJustifique; }
    QString participio() const override { return QStringLiteral("justificado"); }
    QStringList opcoesProprias() const override { return { QStringLiteral("--text") }; }
    bool argumentosCompletos(const Argumentos& a) const override { return a.tem(QStringLiteral("--text")); }

    int responde(QuestionarioAberto& q, const vex::EntradaErro& e, int codigo, const Argumentos& a,
        Contexto& ctx) override
    {
        const QString cod = vex::FormataCodigo(codigo);
        const auto r = vex::JustificativaErro(q.dm(), ctx.ui)
                           .Justifica(codigo, e.ul, a.valor(QStringLiteral("--text")), e.legenda);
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
