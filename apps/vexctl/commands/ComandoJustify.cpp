// vexctl justify: "Justifique" of the error bar and the justification dialog
// for one listed error of the justify kind: a second justification and
// meaningless texts are refused with the system's messages.
#include "Comando.h"
#include "LocalizaErro.h"
#include "SessaoQuestionario.h"

#include "core/company/critica/JustificativaErro.h"
#include "core/company/critica/RegistradorErros.h"

namespace vexctl
{

class ComandoJustify : public Comando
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

    int executa(const QStringList& args, Contexto& ctx) override
    {
        const Argumentos a(
            args, { QStringLiteral("--dir"), QStringLiteral("--ul"), QStringLiteral("--text") });
        const int codigo = a.posicionais().size() == 2 ? LeCodigo(a.posicionais().at(1)) : -1;
        if (!a.ok() || codigo < 0 || !RaizValida(a.posicionais().first())
            || !a.tem(QStringLiteral("--text"))) {
            return usoErrado(ctx, a);
        }
        SessaoQuestionario sessao(ctx);
        if (!sessao.abre(a.valor(QStringLiteral("--dir"), ctx.pastaPrograma), a.posicionais().first()))
            return 3;
        sessao.verifica();
        const int linha = LocalizaErro(sessao.lista(), codigo, a.valor(QStringLiteral("--ul")), ctx);
        int rc = 1;
        if (linha >= 0) {
            const vex::EntradaErro& e = sessao.lista().entrada(linha);
            const QString cod = vex::FormataCodigo(codigo);
            if (e.tipo != vex::ekJustifique) {
                ctx.err << "vexctl justify: o erro " << cod << " não pode ser justificado\n";
            } else {
                const auto r = vex::JustificativaErro(sessao.dm(), ctx.ui)
                                   .Justifica(codigo, e.ul, a.valor(QStringLiteral("--text")), e.legenda);
                if (r == vex::ResultadoJustificativa::Gravada) {
                    ctx.out << "Justificativa do erro " << cod << " gravada\n";
                    rc = 0;
                } else if (r == vex::ResultadoJustificativa::TextoVazio) {
                    ctx.err << "O Erro: " << cod << " não foi justificado.\n";
                }
            }
        }
        sessao.fecha();
        return rc;
    }
};

REGISTRA_COMANDO(ComandoJustify);

} // namespace vexctl
