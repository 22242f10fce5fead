#include "ComandoErroListado.h"

#include "LocalizaErro.h"

#include "core/common/critica/RegistradorErros.h"

namespace vexctl
{

int ComandoErroListado::executa(const QStringList& args, Contexto& ctx)
{
    const Argumentos a(
        args, QStringList { QStringLiteral("--dir"), QStringLiteral("--ul") } + opcoesProprias());
    const int codigo = a.posicionais().size() == 2 ? LeCodigo(a.posicionais().at(1)) : -1;
    if (!a.ok() || codigo < 0 || !RaizValida(a.posicionais().first()) || !argumentosCompletos(a))
        return usoErrado(ctx, a);
    QuestionarioAberto q(ctx);
    if (!q.abre(a.valor(QStringLiteral("--dir"), ctx.pastaPrograma), a.posicionais().first()))
        return 3;
    q.verifica();
    const int linha = LocalizaErro(q.lista(), codigo, a.valor(QStringLiteral("--ul")), ctx);
    int rc = 1;
    if (linha >= 0) {
        const vex::EntradaErro& e = q.lista().entrada(linha);
        if (e.tipo != tipo())
            ctx.err << "vexctl " << nome() << ": o erro " << vex::FormataCodigo(codigo) << " não pode ser "
                    << participio() << '\n';
        else
            rc = responde(q, e, codigo, a, ctx);
    }
    q.fecha();
    return rc;
}

} // namespace vexctl
