/*
 * Turns rule outcomes into list rows for one run. Confirmable and justifiable reports set the
 * kind, ask the justification check whether to show, wrap the message in the survey's pattern and
 * pass through RegistraErro. RegistraErro formats the caption, appends it only when the condition
 * holds, and then returns the kind to ekCorrija. The required, non-zero and size checks only work
 * out the condition and wording before taking the same path. Each appended row takes the current
 * unit and product line.
 */
#include "core/common/critica/RegistradorErros.h"

#include "core/common/text/Formata.h"

namespace vex
{

QString FormataCodigo(int codigo)
{
    // The code is zero-padded to three digits, so 7 becomes "007".
    return Format(QStringLiteral("%.3d"), { codigo });
}

RegistradorErros::RegistradorErros(
    ModeloListaErros& lista, ChecaJustificativa chk, const TextosRegistro& textos)
    : m_lista(lista)
    , m_chk(std::move(chk))
    , m_textos(textos)
{
}

void RegistradorErros::reinicia()
{
    m_contador = 0;
    m_tipoAtual = ekCorrija;
    m_ul.clear();
    m_dvUl.clear();
    m_codProd.clear();
}

void RegistradorErros::RegistraErro(int codigo, bool condicao, const QString& mensagem,
    const QStringList& campos, const QString& mensagemLista)
{
    // When mensagemLista is given it replaces the message in the caption; code 7 with text "Valor"
    // gives " 007: Valor.".
    const QString texto = mensagemLista.isEmpty() ? mensagem : mensagemLista;
    if (condicao)
        AdicionaErroLista(Format(QStringLiteral(" %.3d: %s."), { codigo, texto }), campos);
    // The kind is reset even when nothing was reported, so a later plain report is a correction.
    m_tipoAtual = ekCorrija;
}

void RegistradorErros::RegistraConfirmavel(int codigo, bool condicao, const QString& mensagem,
    const QStringList& campos, const QString& mensagemLista)
{
    // The kind is set before RegistraErro so that AdicionaErroLista records it with the row.
    m_tipoAtual = ekConfirme;
    // The check also sees the condition, but the condition is ANDed afterwards, so a true answer
    // with a false condition still reports nothing.
    const bool mostrar = m_chk ? m_chk(FormataCodigo(codigo), condicao) : true;
    const QString& sufixo = m_textos.confirme;
    RegistraErro(codigo, condicao && mostrar, Format(sufixo, { mensagem }), campos,
        mensagemLista.isEmpty() ? QString() : Format(sufixo, { mensagemLista }));
}

void RegistradorErros::RegistraJustificavel(int codigo, bool condicao, const QString& mensagem,
    const QStringList& campos, const QString& mensagemLista)
{
    m_tipoAtual = ekJustifique;
    const bool mostrar = m_chk ? m_chk(FormataCodigo(codigo), condicao) : true;
    const QString& sufixo = m_textos.justifique;
    RegistraErro(codigo, condicao && mostrar, Format(sufixo, { mensagem }), campos,
        mensagemLista.isEmpty() ? QString() : Format(sufixo, { mensagemLista }));
}

void RegistradorErros::RegistraRequerido(int codigo, const QString& valor, const QString& rotulo,
    bool comSufixo, const QStringList& campos, const QString& mensagemLista)
{
    const QString mensagem
        = comSufixo || m_textos.requeridoSempre ? Format(m_textos.requerido, { rotulo }) : rotulo;
    RegistraErro(codigo, valor.trimmed().isEmpty(), mensagem, campos, mensagemLista);
}

void RegistradorErros::RegistraNaoZero(
    int codigo, const QString& rotulo, const QString& mensagemLista, const QStringList& campos, double valor)
{
    const QString mensagem = Format(
        QStringLiteral("%s. Campo deve ser diferente de ZERO"), { rotulo + QStringLiteral(" inválido") });
    // The comparison is exact: only a value of exactly zero reports.
    RegistraErro(codigo, valor == 0, mensagem, campos, mensagemLista);
}

void RegistradorErros::RegistraTamanho(int codigo, const QString& valor, int minimo,
    const QStringList& campos, const QString& mensagemLista, const QString& rotulo, int maximo)
{
    const QString v = valor.trimmed();
    // An empty value is never too short, and maximo 0 turns the upper bound off. With minimo 3, "
    // 12 " trims to "12" (size 2) and is reported.
    const bool fora = (!v.isEmpty() && v.size() < minimo) || (maximo > 0 && v.size() > maximo);
    RegistraErro(codigo, fora, rotulo, campos, mensagemLista);
}

void RegistradorErros::AdicionaErroLista(const QString& legenda, const QStringList& campos)
{
    // Characters 2 to 4 of a caption are the code, as the list reads it back.
    EntradaErro e;
    e.legenda = legenda;
    e.tipo = m_tipoAtual;
    // mid(1, 3) reads the code back from a caption such as " 007: ..." as 7; this depends on the
    // caption layout RegistraErro builds.
    e.codigo = legenda.mid(1, 3).toInt();
    e.ul = m_ul;
    e.dvUl = m_dvUl;
    e.codProd = m_codProd;
    m_lista.adiciona(e, campos);
    // The counter counts only rows actually appended.
    ++m_contador;
}

} // namespace vex
