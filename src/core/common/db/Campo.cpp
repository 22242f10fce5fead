/*
 * Reads and writes one column of the dataset's current row, converting between stored QVariant
 * types and the field's TipoCampo. Reads take whatever variant type valorCorrente returns. Every
 * write passes through converte and then the dataset's atribui, so the width, empty-text and
 * maximum rules apply to each define call. Screen texts go through the display or edit pattern,
 * and typed text goes through the set-text handler when one is set.
 */
#include "core/common/db/Campo.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/DatasetBase.h"
#include "core/common/text/Formata.h"

namespace vex
{
namespace
{

bool ehTexto(const QVariant& v)
{
    return v.typeId() == QMetaType::QString;
}

bool textoVerdadeiro(const QString& s)
{
    // Only the first character counts, in either case: "sim" and "true" are true, "nao" is false.
    if (s.isEmpty())
        return false;
    const QChar c = s.at(0).toUpper();
    return c == QLatin1Char('T') || c == QLatin1Char('S') || c == QLatin1Char('Y') || c == QLatin1Char('1');
}

[[noreturn]] void naoNumerico(const QString& s)
{
    throw VexErro(QStringLiteral("'%1' não é um valor numérico válido").arg(s));
}

std::optional<double> textoParaFloat(const QString& texto)
{
    double d = 0;
    if (!TextToFloat(texto, d))
        return std::nullopt;
    return d;
}

} // namespace

QVariant Campo::valor() const
{
    return m_dataset->valorCorrente(m_indice);
}

bool Campo::nulo() const
{
    return m_dataset->valorCorrente(m_indice).isNull();
}

QString Campo::texto() const
{
    const QVariant& v = m_dataset->valorCorrente(m_indice);
    if (v.isNull())
        return {};
    switch (m_tipo) {
    case TipoCampo::Float:
        // A value already stored as text in a numeric field is returned unchanged, not
        // reformatted.
        return ehTexto(v) ? v.toString() : FloatToStr(v.toDouble());
    case TipoCampo::Inteiro:
        return ehTexto(v) ? v.toString() : QString::number(v.toLongLong());
    case TipoCampo::Booleano:
        return comoBooleano() ? QStringLiteral("T") : QStringLiteral("F");
    case TipoCampo::Texto:
        // A double held by a text column is written with FloatToStr rather than QVariant's own
        // conversion.
        if (v.typeId() == QMetaType::Double)
            return FloatToStr(v.toDouble());
        return v.toString();
    case TipoCampo::Blob:
        break;
    }
    return v.toString();
}

double Campo::comoFloat() const
{
    const QVariant& v = m_dataset->valorCorrente(m_indice);
    if (v.typeId() == QMetaType::Double)
        return *static_cast<const double*>(v.constData());
    if (v.isNull())
        return 0.0;
    if (ehTexto(v))
        return textoParaFloat(v.toString()).value_or(0.0);
    return v.toDouble();
}

qint64 Campo::comoInteiro() const
{
    const QVariant& v = m_dataset->valorCorrente(m_indice);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    if (ehTexto(v)) {
        bool ok = false;
        // A whole-number parse comes first so large integers stay exact; otherwise the value falls
        // back to TextToFloat and is rounded, so a text read as 2.5 gives 3.
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
        return qRound64(textoParaFloat(v.toString()).value_or(0.0));
    }
    return v.toLongLong();
}

bool Campo::comoBooleano() const
{
    const QVariant& v = m_dataset->valorCorrente(m_indice);
    if (v.isNull())
        return false;
    if (ehTexto(v))
        return textoVerdadeiro(v.toString().trimmed());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Any other type is true when its numeric value is nonzero.
    return v.toDouble() != 0.0;
}

QVariant Campo::converte(const QVariant& v) const
{
    // Invalid and null values both become NULL before any type rule applies.
    if (!v.isValid() || v.isNull())
        return {};
    switch (m_tipo) {
    case TipoCampo::Texto: {
        QString s;
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            s = FloatToStr(v.toDouble());
        else if (v.typeId() == QMetaType::Bool)
            s = v.toBool() ? QStringLiteral("T") : QStringLiteral("F");
        else
            s = v.toString();
        // An empty text is stored as NULL and is not trimmed. The width cut applies only when
        // m_largura > 0: with width 3, "ABCDE" becomes "ABC".
        if (s.isEmpty())
            return {};
        if (m_largura > 0 && s.size() > m_largura)
            s.truncate(m_largura);
        return s;
    }
    case TipoCampo::Float:
    case TipoCampo::Inteiro: {
        double d = 0;
        if (ehTexto(v)) {
            const QString s = v.toString();
            // Blank text is NULL for numbers, while non-numeric text throws VexErro through
            // naoNumerico.
            if (s.trimmed().isEmpty())
                return {};
            const auto n = textoParaFloat(s);
            if (!n)
                naoNumerico(s);
            d = *n;
        } else if (v.typeId() == QMetaType::Bool) {
            d = v.toBool() ? 1 : 0;
        } else {
            bool ok = false;
            d = v.toDouble(&ok);
            if (!ok)
                naoNumerico(v.toString());
        }
        // The maximum is checked before rounding, so with a maximum of 10 an Inteiro field rejects
        // 10.4 even though it would round to 10.
        if (m_maximo && d > *m_maximo)
            throw VexErro(QStringLiteral("O valor %1 não é válido para o campo %2: o máximo permitido é %3.")
                              .arg(FloatToStr(d), m_nome, FloatToStr(*m_maximo)));
        // Inteiro fields store a rounded qint64, so 2.5 is stored as 3.
        if (m_tipo == TipoCampo::Inteiro)
            return QVariant::fromValue<qint64>(qRound64(d));
        return d;
    }
    case TipoCampo::Booleano: {
        if (ehTexto(v)) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty())
                return {};
            // Boolean columns store 1 or 0 as qint64; blank text becomes NULL.
            return QVariant::fromValue<qint64>(textoVerdadeiro(s) ? 1 : 0);
        }
        return QVariant::fromValue<qint64>(v.toDouble() != 0.0 ? 1 : 0);
    }
    case TipoCampo::Blob:
        return v.toByteArray();
    }
    return v;
}

void Campo::defineValor(const QVariant& v)
{
    m_dataset->atribui(*this, converte(v));
}

void Campo::defineTexto(const QString& t)
{
    defineValor(t);
}

void Campo::defineFloat(double v)
{
    defineValor(v);
}

void Campo::defineInteiro(qint64 v)
{
    defineValor(QVariant::fromValue<qint64>(v));
}

void Campo::defineBooleano(bool b)
{
    // Text fields get "T" or "F", following the system's one-char booleans; other fields get 1 or
    // 0, which converte then maps to their type.
    if (m_tipo == TipoCampo::Texto)
        defineValor(b ? QStringLiteral("T") : QStringLiteral("F"));
    else
        defineValor(QVariant::fromValue<qint64>(b ? 1 : 0));
}

void Campo::limpa()
{
    m_dataset->atribui(*this, QVariant());
}

QString Campo::textoExibicao() const
{
    // The pattern applies only to numeric fields, and NULL shows as empty rather than a formatted
    // 0.
    if ((m_tipo == TipoCampo::Float || m_tipo == TipoCampo::Inteiro) && !m_formatoExibicao.isEmpty()) {
        if (nulo())
            return {};
        return FormatFloat(m_formatoExibicao, comoFloat());
    }
    return texto();
}

QString Campo::textoEdicao() const
{
    // With no edit pattern set, the display pattern is used.
    const QString& f = m_formatoEdicao.isEmpty() ? m_formatoExibicao : m_formatoEdicao;
    if ((m_tipo == TipoCampo::Float || m_tipo == TipoCampo::Inteiro) && !f.isEmpty()) {
        if (nulo())
            return {};
        return FormatFloat(f, comoFloat());
    }
    return texto();
}

void Campo::defineTextoEdicao(const QString& t)
{
    // The handler replaces the plain assignment entirely, so nothing is stored unless the handler
    // assigns itself.
    if (m_tratador)
        m_tratador(*this, t);
    else
        defineTexto(t);
}

} // namespace vex
