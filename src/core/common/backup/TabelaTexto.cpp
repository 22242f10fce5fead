/*
 * Builds and reads the text table of one company's rows. EscritorTabelaTexto writes the label line
 * and the '=' rule, then one CR LF-separated row per call, each value made by valorTabelaTexto;
 * bytes encodes the whole text as Windows-1252. leTabelaTexto decodes the bytes, splits lines on
 * LF and fields on ';', checks the labels against the expected columns and parses each field with
 * leValor by its column's type. Any malformed line stops the read with a VexErro raised by recusa.
 */
#include "core/common/backup/TabelaTexto.h"

#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"

#include <QLocale>

#include <cmath>

namespace vex
{

namespace
{

const QString Separador = QStringLiteral(";");

// Every line break, in any of its three forms, as "þý".
QString semQuebras(QString s)
{
    // CR LF is replaced first so it becomes one "þý" and not two; for example "a\r\nb" gives
    // "aþýb".
    s.replace(QStringLiteral("\r\n"), tabelaTexto::QuebraLinha);
    s.replace(QLatin1Char('\r'), tabelaTexto::QuebraLinha);
    s.replace(QLatin1Char('\n'), tabelaTexto::QuebraLinha);
    return s;
}

[[noreturn]] void recusa(const QString& arquivo, int linha)
{
    throw VexErro(TabelaTextoInvalida.arg(arquivo).arg(linha));
}

QVariant leValor(QString v, TipoValorTexto tipo, const QString& arquivo, int linha)
{
    // Only the whole unquoted mark is null. A text the writer wrote as "<NULL>" comes back quoted,
    // so it stays text.
    if (v == tabelaTexto::Nulo)
        return QVariant();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    switch (tipo) {
    case TipoValorTexto::Texto:
        return v.replace(tabelaTexto::QuebraLinha, QStringLiteral("\n"));
    case TipoValorTexto::Real: {
        if (v.isEmpty())
            return QVariant();
        bool ok = false;
        // This accepts the comma that FloatToStr writes: "1234,5" becomes "1234.5" and reads as
        // 1234.5 in the C locale. inf or nan is refused.
        const double d = QLocale::c().toDouble(QString(v).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        if (!ok || !std::isfinite(d))
            recusa(arquivo, linha);
        return d;
    }
    case TipoValorTexto::Inteiro: {
        if (v.isEmpty())
            return QVariant();
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok)
            recusa(arquivo, linha);
        return n;
    }
    }
    return QVariant();
}

} // namespace

QString valorTabelaTexto(const QVariant& valor, TipoValorTexto tipo)
{
    if (valor.isNull())
        return tabelaTexto::Nulo;
    switch (tipo) {
    case TipoValorTexto::Texto:
        // The ';' is removed because the reader splits fields on it and has no escape for it.
        return QLatin1Char('"') + semQuebras(valor.toString()).remove(Separador) + QLatin1Char('"');
    case TipoValorTexto::Real:
        return FloatToStr(valor.toDouble());
    case TipoValorTexto::Inteiro:
        return QString::number(valor.toLongLong());
    }
    return tabelaTexto::Nulo;
}

EscritorTabelaTexto::EscritorTabelaTexto(const QList<ColunaTexto>& colunas)
    : m_colunas(colunas)
{
    QStringList rotulos;
    for (const ColunaTexto& c : colunas)
        rotulos << c.nome;
    m_texto = rotulos.join(Separador);
    // The rule is as long as the label line, so "A;BC" gets "====" under it.
    m_texto += QStringLiteral("\r\n") + QString(m_texto.size(), QLatin1Char('='));
}

void EscritorTabelaTexto::linha(const QVariantList& valores)
{
    if (valores.size() != m_colunas.size())
        throw ErroInterno(QStringLiteral("[EscritorTabelaTexto] erro interno: número de valores"));
    QStringList partes;
    for (qsizetype i = 0; i < valores.size(); ++i)
        partes << valorTabelaTexto(valores[i], m_colunas[i].tipo);
    m_texto += QStringLiteral("\r\n") + partes.join(Separador);
    ++m_linhas;
}

QByteArray EscritorTabelaTexto::bytes() const
{
    return cp1252::codifica(m_texto);
}

QList<QVariantList> leTabelaTexto(
    const QByteArray& bytes, const QList<ColunaTexto>& colunas, const QString& arquivo)
{
    // Values never hold a raw line break, so any break ends a line.
    QStringList linhas = cp1252::decodifica(bytes).split(QLatin1Char('\n'));
    for (QString& l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // Trailing blank lines, such as the one after a final CR LF, are dropped before the count.
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QList<QVariantList> r;
    // A table needs its labels, the rule and at least one row; anything shorter reads as no rows.
    if (linhas.size() < 3)
        return r;

    const QStringList rotulos = linhas[0].split(Separador);
    bool rotulosCertos = rotulos.size() == colunas.size();
    for (qsizetype i = 0; rotulosCertos && i < rotulos.size(); ++i)
        rotulosCertos = rotulos[i].trimmed().compare(colunas[i].nome, Qt::CaseInsensitive) == 0;
    if (!rotulosCertos)
        recusa(arquivo, 1);

    // The rule at index 1 is never checked. Errors name n + 1, the 1-based line.
    for (qsizetype n = 2; n < linhas.size(); ++n) {
        const QStringList valores = linhas[n].split(Separador);
        if (valores.size() != colunas.size())
            recusa(arquivo, int(n + 1));
        QVariantList linha;
        linha.reserve(valores.size());
        for (qsizetype i = 0; i < valores.size(); ++i)
            linha << leValor(valores[i], colunas[i].tipo, arquivo, int(n + 1));
        r << linha;
    }
    return r;
}

} // namespace vex
