/*
 * Implements the shared flow behind the commands that answer a listed error. executa checks the
 * arguments, opens the questionnaire, runs the check and locates the named error with
 * LocalizaErro. It refuses the error when its kind differs from the profile's and otherwise hands
 * the entry to the subclass's responde. The profile's text fields also fill the description, the
 * usage text and the extra required option.
 */
#include "ComandoErroListado.h"

#include "LocalizaErro.h"

#include "core/common/critica/RegistradorErros.h"

namespace vexctl
{

QString ComandoErroListado::descricao() const
{
    return QString::fromUtf8(m_perfil.verbo)
        + QStringLiteral(" um erro listado pela verificação (0: gravada, 1: recusada, 3: "
                         "questionário não aberto)");
}

QString ComandoErroListado::uso() const
{
    const QString texto
        = m_perfil.texto ? QStringLiteral(" %1 TEXTO").arg(QLatin1String(m_perfil.texto)) : QString();
    return nome() + QStringLiteral(" [--dir PASTA] RAIZ_CNPJ CODIGO") + texto + QStringLiteral(" [--ul UL]");
}

QStringList ComandoErroListado::opcoesComValor() const
{
    QStringList opcoes { QStringLiteral("--dir"), QStringLiteral("--ul") };
    if (m_perfil.texto)
        opcoes << QString::fromLatin1(m_perfil.texto);
    return opcoes;
}

int ComandoErroListado::executa(const Argumentos& a, Contexto& ctx)
{
    const QString opcaoTexto = m_perfil.texto ? QString::fromLatin1(m_perfil.texto) : QString();
    // Exactly two positionals are needed, RAIZ then CODIGO; otherwise codigo stays -1 and the
    // usage text is printed. When the profile has a text option, it is required here even though
    // the parser treats options as optional.
    const int codigo = a.posicionais().size() == 2 ? LeCodigo(a.posicionais().at(1)) : -1;
    if (codigo < 0 || !RaizValida(a.posicionais().first()) || (!opcaoTexto.isEmpty() && !a.tem(opcaoTexto)))
        return usoErrado(ctx, a);
    QuestionarioAberto q(ctx);
    if (!q.abre(a.valor(QStringLiteral("--dir"), ctx.pastaPrograma), a.posicionais().first()))
        return 3;
    q.verifica();
    const int linha = LocalizaErro(q.lista(), codigo, a.valor(QStringLiteral("--ul")), ctx);
    // rc starts at 1, so an error that is not found or is of another kind ends as a refusal, while
    // the questionnaire is still closed. A failed close then overrides rc, even a 0 from responde.
    int rc = 1;
    if (linha >= 0) {
        const vex::EntradaErro& e = q.lista().entrada(linha);
        if (e.tipo != m_perfil.tipo)
            ctx.err << "vexctl " << nome() << ": o erro " << vex::FormataCodigo(codigo) << " não pode ser "
                    << m_perfil.participio << '\n';
        else
            rc = responde(q, e, codigo, opcaoTexto.isEmpty() ? QString() : a.valor(opcaoTexto), ctx);
    }
    // A questionnaire whose closing save failed (the core told why) is no success.
    if (!q.fecha()) {
        ctx.err << "vexctl " << nome() << ": o questionário não foi gravado ao fechar\n";
        return 1;
    }
    return rc;
}

} // namespace vexctl
