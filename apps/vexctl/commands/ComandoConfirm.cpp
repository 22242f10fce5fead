// vexctl confirm: "Confirma?" of the error bar for one listed error. The
// check runs first, so the error must be listed and of the confirm kind; the
// stored caption is the one the check lists.
#include "Comando.h"
#include "LocalizaErro.h"
#include "SessaoQuestionario.h"

#include "core/company/critica/JustificativaErro.h"
#include "core/company/critica/RegistradorErros.h"

namespace vexctl
{

class ComandoConfirm : public Comando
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

    int executa(const QStringList& args, Contexto& ctx) override
    {
        const Argumentos a(args, { QStringLiteral("--dir"), QStringLiteral("--ul") });
        const int codigo = a.posicionais().size() == 2 ? LeCodigo(a.posicionais().at(1)) : -1;
        if (!a.ok() || codigo < 0 || !RaizValida(a.posicionais().first())) {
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
            if (e.tipo != vex::ekConfirme) {
                ctx.err << "vexctl confirm: o erro " << cod << " não pode ser confirmado\n";
            } else {
                switch (vex::JustificativaErro(sessao.dm(), ctx.ui).Confirma(codigo, e.ul, e.legenda)) {
                case vex::ResultadoJustificativa::Gravada:
                    ctx.out << "Confirmação do erro " << cod << " gravada\n";
                    rc = 0;
                    break;
                case vex::ResultadoJustificativa::NadaGravado:
                    ctx.err << "vexctl confirm: a confirmação do erro " << cod << " não é gravada\n";
                    break;
                default:
                    break;
                }
            }
        }
        sessao.fecha();
        return rc;
    }
};

REGISTRA_COMANDO(ComandoConfirm);

} // namespace vexctl
