/*
 * Formats numbers and dates in Brazilian Portuguese style, with a comma for decimals and a period
 * for thousands. A double is turned into a string of significant digits with a decimal exponent
 * (Decimal), rounded half away from zero on those digits, and laid out in general, exponent or
 * fixed form. Format walks a printf-like pattern while Formatador takes and type-checks each
 * QVariant argument in turn. FormatFloat splits a picture into sections, parses one into a Figura
 * and fills it with the rounded digits; TextToFloat rewrites Portuguese text in C form before
 * converting it; FormatDateTime walks picture letters, expanding some of them into fixed pictures.
 */
#include "core/common/text/Formata.h"

#include "core/common/base/VexErro.h"

#include <QMetaType>

#include <cmath>
#include <cstdio>

namespace vex
{

namespace
{

// Separators and currency prefix used by every output: 1234.5 in fixed form with thousands reads
// 1.234,50.
constexpr QChar kDecimal = u',';
constexpr QChar kMilhar = u'.';
const QString kMoeda = QStringLiteral("R$ ");

// ---------------------------------------------------------------------------
// A finite double as decimal digits: value = 0.d1d2d3... x 10^expoente.
// 17 significant digits identify every double; the platform rounds this digit
// string half away from zero, so 12.5 -> 13 and 0.125 -> 0.13 at 2 places.
struct Decimal {
    bool negativo = false;
    QByteArray digitos; // no leading or trailing zeros; empty = zero
    int expoente = 0;

    bool zero() const { return digitos.isEmpty(); }
    // Digit at position i counted from the first significant one, '0' outside.
    char digito(int i) const { return i >= 0 && i < digitos.size() ? digitos.at(i) : '0'; }
};

Decimal decompoe(double v)
{
    Decimal d;
    // The sign comes from signbit, so -0.0 is marked negative while its digit string stays empty.
    d.negativo = std::signbit(v);
    if (v == 0.0)
        return d;
    char buf[64];
    // %.16e gives 17 significant digits: 12.5 prints as 1.2500000000000000e+01.
    std::snprintf(buf, sizeof buf, "%.16e", std::fabs(v)); // d.dddddddddddddddde[+-]xx
    const QByteArray s(buf);
    const qsizetype e = s.indexOf('e');
    // The first digit plus those after the point. For 12.5 this gives 125 after the zeros are
    // chopped, and the exponent 1 + 1 = 2 makes 0.125 x 10^2.
    d.digitos = s.left(1) + s.mid(2, e - 2);
    d.expoente = s.mid(e + 1).toInt() + 1;
    while (d.digitos.endsWith('0'))
        d.digitos.chop(1);
    return d;
}

// Keeps the first `manter` significant digits, rounding half away from zero.
void arredonda(Decimal& d, int manter)
{
    // Nothing to cut when the value is zero or when every digit is kept.
    if (d.zero() || manter >= d.digitos.size())
        return;
    // A negative count means the rounding place lies left of the first digit, so the value becomes
    // zero: 0.0004 at 2 places gives manter -1.
    if (manter < 0) {
        d.digitos.clear();
        d.expoente = 0;
        return;
    }
    // Only the first dropped digit decides, which rounds half away from zero on the decimal string
    // itself.
    const bool sobe = d.digitos.at(manter) >= '5';
    d.digitos.truncate(manter);
    // Carry through trailing nines: 0.996 at 2 places keeps 99, both become 0, and the branch
    // below adds a leading 1.
    if (sobe) {
        int i = manter - 1;
        while (i >= 0 && d.digitos.at(i) == '9') {
            d.digitos[i] = '0';
            --i;
        }
        if (i >= 0) {
            d.digitos[i] = char(d.digitos.at(i) + 1);
        } else {
            // When every kept digit was 9, or none was kept, a 1 is added and the exponent grows.
            // For 0.005 at 2 places, manter is 0 and the result is digit 1 with exponent -1, i.e.
            // 0.01.
            d.digitos.prepend('1');
            ++d.expoente;
        }
    }
    while (d.digitos.endsWith('0'))
        d.digitos.chop(1);
    // A result of zero also resets the exponent, so zero() and the layouts see a plain zero.
    if (d.digitos.isEmpty())
        d.expoente = 0;
}

void arredondaCasas(Decimal& d, int casas)
{
    // The digits kept are those before the point plus casas: 12.5 (exponent 2) at 0 places keeps 2
    // digits and gives 13.
    arredonda(d, d.expoente + casas);
}

QString naoFinito(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Inserts a period before each group of three counted from the right: 1234567 gives 1.234.567.
QString comMilhar(const QString& inteiro)
{
    QString r;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        r += inteiro.at(i);
        const qsizetype faltam = inteiro.size() - 1 - i;
        if (faltam > 0 && faltam % 3 == 0)
            r += kMilhar;
    }
    return r;
}

// Integer digits of an already rounded value ("0" below one).
QString parteInteira(const Decimal& d)
{
    // digito pads with zeros past the stored digits: digits 125 with exponent 5 give 12500.
    if (d.expoente <= 0)
        return QStringLiteral("0");
    QString r;
    for (int i = 0; i < d.expoente; ++i)
        r += QLatin1Char(d.digito(i));
    return r;
}

QString parteFracao(const Decimal& d, int casas)
{
    // Reads the digits right after the point, zeros included: 0.05 (digits 5, exponent -1) at 3
    // places gives 050.
    QString r;
    for (int i = 0; i < casas; ++i)
        r += QLatin1Char(d.digito(d.expoente + i));
    return r;
}

QString expoenteTexto(int e, bool sempreSinal, int minDigitos)
{
    QString r;
    if (e < 0)
        r += u'-';
    else if (sempreSinal)
        r += u'+';
    // The exponent is padded with zeros after its sign: -5 with 3 digits gives -005.
    QString n = QString::number(std::abs(e));
    if (n.size() < minDigitos)
        n = QString(minDigitos - n.size(), u'0') + n;
    return r + n;
}

// Platform "general" form: shortest text with up to `precisao` significant
// digits; scientific when the integer part is longer than that or the value
// is below 0.0001. The exponent shows a sign only when negative.
QString geral(double v, int precisao, int minDigitosExp)
{
    if (!std::isfinite(v))
        return naoFinito(v);
    Decimal d = decompoe(v);
    // Rounding comes first, so the choice of form sees the rounded exponent: 9.99999999999999999
    // can round up to 10.
    arredonda(d, precisao);
    if (d.zero())
        return QStringLiteral("0");
    QString r = d.negativo ? QStringLiteral("-") : QString();
    // Scientific above precisao integer digits or below 0.0001. So 0.0001 (exponent -3) stays
    // 0,0001, while 0.00001 gives 1E-5, and 1e15 at 15 digits gives 1E15.
    if (d.expoente > precisao || d.expoente < -3) {
        r += QLatin1Char(d.digito(0));
        if (d.digitos.size() > 1)
            r += kDecimal + QString::fromLatin1(d.digitos.mid(1));
        // The printed exponent is one less than expoente because the mantissa keeps one digit
        // before the comma.
        return r + u'E' + expoenteTexto(d.expoente - 1, false, minDigitosExp);
    }
    r += parteInteira(d);
    // Fraction digits are those beyond the integer part: 12.25 has 4 digits and exponent 2, so 2
    // decimals.
    const int casas = int(d.digitos.size()) - d.expoente;
    if (casas > 0)
        r += kDecimal + parteFracao(d, casas);
    return r;
}

// Platform "exponent" form: d,ddd...E+ddd with `precisao` significant digits.
QString exponencial(double v, int precisao, int minDigitosExp)
{
    if (!std::isfinite(v))
        return naoFinito(v);
    Decimal d = decompoe(v);
    arredonda(d, precisao);
    QString r = d.negativo && !d.zero() ? QStringLiteral("-") : QString();
    r += QLatin1Char(d.digito(0));
    // Always precisao digits, padded with zeros: 1234.5 at 3 digits with 3 exponent digits gives
    // 1,23E+003.
    if (precisao > 1) {
        r += kDecimal;
        for (int i = 1; i < precisao; ++i)
            r += QLatin1Char(d.digito(i));
    }
    // Zero has no exponent of its own and is written E+000 when 3 exponent digits are asked for.
    const int exp = d.zero() ? 0 : d.expoente - 1;
    return r + u'E' + expoenteTexto(exp, true, minDigitosExp);
}

// Fixed form with `casas` decimals; no "-" on a value that rounds to zero.
// Beyond 18 integer digits the platform falls back to the general form.
QString fixo(double v, int casas, bool milhar)
{
    if (!std::isfinite(v))
        return naoFinito(v);
    Decimal d = decompoe(v);
    // The test uses the unrounded exponent, so any value with 19 or more integer digits takes
    // geral with 18 digits.
    if (d.expoente > 18)
        return geral(v, 18, 0);
    arredondaCasas(d, casas);
    // No minus when rounding leaves zero: -0.004 at 2 places gives 0,00.
    QString r = d.negativo && !d.zero() ? QStringLiteral("-") : QString();
    const QString inteiro = parteInteira(d);
    r += milhar ? comMilhar(inteiro) : inteiro;
    if (casas > 0)
        r += kDecimal + parteFracao(d, casas);
    return r;
}

// ---------------------------------------------------------------------------
// Format

struct Inteiro {
    bool negativo = false;
    // The absolute value, so a negative argument of any width fits; the sign is kept apart in
    // negativo.
    quint64 magnitude = 0;
    bool largo = false; // 64-bit argument: %u/%x of a negative use 64 bits
};

bool tipoInteiro(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

class Formatador
{
public:
    Formatador(const QString& padrao, const QVariantList& args)
        : m_padrao(padrao)
        , m_args(args)
    {
    }

    // Copies plain text, turns %% into %, and hands every other % to especificador. That reads
    // [index:][-][width][.precision]type and consumes arguments through m_proximo.
    QString executa()
    {
        QString r;
        qsizetype i = 0;
        while (i < m_padrao.size()) {
            const QChar c = m_padrao.at(i++);
            if (c != u'%') {
                r += c;
                continue;
            }
            if (i < m_padrao.size() && m_padrao.at(i) == u'%') {
                r += u'%';
                ++i;
                continue;
            }
            r += especificador(i);
        }
        return r;
    }

private:
    [[noreturn]] void invalido() const
    {
        throw ErroInterno(
            QStringLiteral("[Format] Formato \"%1\" inválido ou incompatível com o argumento").arg(m_padrao));
    }

    const QVariant& proximo()
    {
        // m_proximo may also have been set by an index past the list; both cases give the same
        // error.
        if (m_proximo < 0 || m_proximo >= m_args.size())
            throw ErroInterno(QStringLiteral("[Format] Falta argumento para o formato \"%1\"").arg(m_padrao));
        return m_args.at(m_proximo++);
    }

    // Digits or "*" (an integer argument); -1 when absent.
    int numero(qsizetype& i)
    {
        // * takes the value from the next argument, which must be a non-negative integer no
        // greater than 100000.
        if (i < m_padrao.size() && m_padrao.at(i) == u'*') {
            ++i;
            const Inteiro n = inteiro(proximo());
            if (n.negativo || n.magnitude > 100000)
                invalido();
            return int(n.magnitude);
        }
        int n = -1;
        // Only ASCII digits count. The value is capped at 100000 while it is read, so it cannot
        // overflow an int.
        while (i < m_padrao.size() && m_padrao.at(i).isDigit() && m_padrao.at(i).unicode() < 128) {
            n = (n < 0 ? 0 : n) * 10 + (m_padrao.at(i).unicode() - u'0');
            if (n > 100000)
                invalido();
            ++i;
        }
        return n;
    }

    QString especificador(qsizetype& i)
    {
        bool esquerda = false;
        int largura = numero(i);
        // A number followed by ':' is a zero-based argument index, not a width: "%1:s %0:s" writes
        // the second argument and then the first. Later specifiers continue after that index.
        if (i < m_padrao.size() && m_padrao.at(i) == u':') {
            if (largura < 0)
                invalido();
            m_proximo = largura;
            largura = -1;
            ++i;
        }
        // No width has been read yet, so an optional '-' and then a width may follow. A width is
        // also a bare number read before ':', which is why '-' is accepted only at the start or
        // after an index.
        if (largura < 0) {
            if (i < m_padrao.size() && m_padrao.at(i) == u'-') {
                esquerda = true;
                ++i;
            }
            largura = numero(i);
        }
        int precisao = -1;
        if (i < m_padrao.size() && m_padrao.at(i) == u'.') {
            ++i;
            // A '.' with no digits after it counts as precision 0.
            precisao = qMax(0, numero(i));
        }
        // A pattern that ends inside a specifier is rejected.
        if (i >= m_padrao.size())
            invalido();
        // The type letter is taken without regard to case, so %D works as %d.
        const char16_t tipo = m_padrao.at(i++).toLower().unicode();
        QString texto = converte(tipo, precisao);
        // Spaces are added only when the text is shorter than the width: %-4d of 7 gives "7   ",
        // %4d gives "   7".
        if (largura > texto.size()) {
            const QString brancos(largura - texto.size(), u' ');
            texto = esquerda ? texto + brancos : brancos + texto;
        }
        return texto;
    }

    QString converte(char16_t tipo, int precisao)
    {
        switch (tipo) {
        case u'd': {
            // The precision is a minimum digit count, with zeros placed after the sign: %.3d of -5
            // gives -005.
            const Inteiro n = inteiro(proximo());
            return (n.negativo ? QStringLiteral("-") : QString())
                + minimo(QString::number(n.magnitude), precisao);
        }
        case u'u':
            // Negative values are shown in two's complement: -1 as an int gives 4294967295.
            return minimo(QString::number(semSinal(inteiro(proximo()))), precisao);
        case u'x':
            // Upper-case hex: -1 as an int gives FFFFFFFF.
            return minimo(QString::number(semSinal(inteiro(proximo())), 16).toUpper(), precisao);
        case u'p':
            // The value is shown as at least 8 hex digits, whatever precision was given.
            return minimo(QString::number(semSinal(inteiro(proximo())), 16).toUpper(), 8);
        case u'e':
            // Default of 15 digits, limited to 1..18, with a signed exponent of at least 3 digits.
            return exponencial(real(proximo()), precisao < 0 ? 15 : qBound(1, precisao, 18), 3);
        case u'f':
            // Fixed form with 2 decimals unless a precision of up to 18 is given; n below differs
            // only by its thousands separators.
            return fixo(real(proximo()), precisao < 0 ? 2 : qMin(precisao, 18), false);
        case u'g':
            return geral(real(proximo()), precisao < 0 ? 15 : qBound(1, precisao, 18), 3);
        case u'n':
            return fixo(real(proximo()), precisao < 0 ? 2 : qMin(precisao, 18), true);
        case u'm': {
            const double v = real(proximo());
            const QString numero = fixo(v, precisao < 0 ? 2 : qMin(precisao, 18), true);
            // The minus goes before the currency prefix: -1234.5 gives -R$ 1.234,50.
            if (numero.startsWith(u'-'))
                return u'-' + kMoeda + numero.mid(1);
            return kMoeda + numero;
        }
        case u's': {
            const QString s = texto(proximo());
            // A precision cuts the text to that many characters.
            return precisao >= 0 ? s.left(precisao) : s;
        }
        default:
            invalido();
        }
    }

    static QString minimo(const QString& digitos, int minDigitos)
    {
        return digitos.size() < minDigitos ? QString(minDigitos - digitos.size(), u'0') + digitos : digitos;
    }

    static quint64 semSinal(const Inteiro& n)
    {
        if (!n.negativo)
            return n.magnitude;
        // ~m + 1 is the 64-bit two's complement of the magnitude. A narrow argument keeps only its
        // low 32 bits, so -1 as a short also gives FFFFFFFF.
        const quint64 complemento = ~n.magnitude + 1;
        return n.largo ? complemento : (complemento & 0xFFFFFFFFull);
    }

    Inteiro inteiro(const QVariant& v) const
    {
        const int id = v.metaType().id();
        if (!tipoInteiro(id))
            invalido();
        Inteiro n;
        // largo is set for 8-byte argument types.
        n.largo = QMetaType(id).sizeOf() > 4;
        if (id == QMetaType::ULongLong || id == QMetaType::ULong || id == QMetaType::UInt
            || id == QMetaType::UShort || id == QMetaType::UChar) {
            // Unsigned types are read as unsigned, so values above the signed 64-bit range keep
            // their magnitude.
            n.magnitude = v.toULongLong();
        } else {
            const qint64 s = v.toLongLong();
            n.negativo = s < 0;
            // Negating in unsigned arithmetic gives the magnitude of the lowest qint64 without
            // overflow.
            n.magnitude = n.negativo ? quint64(0) - quint64(s) : quint64(s);
        }
        return n;
    }

    double real(const QVariant& v) const
    {
        const int id = v.metaType().id();
        // %e, %f, %g, %n and %m accept integer arguments as well as reals.
        if (id == QMetaType::Double || id == QMetaType::Float || tipoInteiro(id))
            return v.toDouble();
        invalido();
    }

    QString texto(const QVariant& v) const
    {
        const int id = v.metaType().id();
        // %s accepts only text or character arguments; any other type is rejected.
        if (id == QMetaType::QString || id == QMetaType::QChar || id == QMetaType::Char)
            return v.toString();
        invalido();
    }

    // Held by reference, so a Formatador must not outlive the pattern and list it was built with;
    // Format uses it only as a temporary.
    const QString& m_padrao;
    const QVariantList& m_args;
    qsizetype m_proximo = 0;
};

// ---------------------------------------------------------------------------
// FormatFloat

// Splits at ';' outside quoted text.
QStringList secoes(const QString& formato)
{
    // Starting with one empty section means an empty picture yields one empty section. Quote
    // characters stay in the text for analisa, so #,##0;(#,##0);'zero' gives three sections.
    QStringList r { QString() };
    QChar aspa;
    for (QChar c : formato) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == u'"' || c == u'\'') {
            aspa = c;
        } else if (c == u';') {
            r.append(QString());
            continue;
        }
        // Every character except a separating ';' is kept, quotes included.
        r.last() += c;
    }
    return r;
}

// The parsed form of one picture section: the ordered items to lay out, plus the counts used for
// rounding and padding.
struct Figura {
    enum class Tipo { DigitoInteiro, Ponto, DigitoFracao, Literal, Expoente };
    struct Item {
        Tipo tipo;
        QString texto; // Literal
    };
    QList<Item> itens;
    bool milhar = false;
    bool cientifico = false;
    bool expSempreSinal = false;
    // Zeros written after E+ or E-, capped at 4.
    int expMinDigitos = 0;
    int digitosInteiros = 0; // placeholders before the point
    int minInteiros = 0; // from the first '0' before the point
    int digitosFracao = 0;
    int minFracao = 0; // up to the last '0' after the point
};

Figura analisa(const QString& secao)
{
    Figura f;
    bool ponto = false;
    int primeiroZero = -1;
    qsizetype i = 0;
    while (i < secao.size()) {
        const QChar c = secao.at(i++);
        if (c == u'"' || c == u'\'') {
            // Quoted text runs to the matching quote, or to the end when unclosed, and is written
            // as it stands without the quotes.
            const qsizetype fim = secao.indexOf(c, i);
            const qsizetype ate = fim < 0 ? secao.size() : fim;
            f.itens.append({ Figura::Tipo::Literal, secao.mid(i, ate - i) });
            i = ate + 1;
        } else if (c == u'0' || c == u'#') {
            if (!ponto) {
                // primeiroZero is the placeholder index of the first integer '0', and every
                // placeholder from there on is mandatory. #,#00 has 4 placeholders with its first
                // 0 at index 2, so minInteiros is 2.
                if (c == u'0' && primeiroZero < 0)
                    primeiroZero = f.digitosInteiros;
                ++f.digitosInteiros;
                f.itens.append({ Figura::Tipo::DigitoInteiro, {} });
            } else {
                ++f.digitosFracao;
                // minFracao follows the last fraction '0': in 0.0#0# it is 3 of the 4
                // placeholders.
                if (c == u'0')
                    f.minFracao = f.digitosFracao;
                f.itens.append({ Figura::Tipo::DigitoFracao, {} });
            }
        } else if (c == u'.') {
            // A second '.' is ignored.
            if (!ponto) {
                ponto = true;
                f.itens.append({ Figura::Tipo::Ponto, {} });
            }
        } else if (c == u',') {
            // A ',' anywhere turns thousands grouping on; it adds no item of its own.
            f.milhar = true;
        } else if ((c == u'E' || c == u'e') && !f.cientifico && i < secao.size()
            && (secao.at(i) == u'+' || secao.at(i) == u'-')) {
            // E counts as an exponent only once and only when a sign follows; otherwise it is a
            // literal. With E+ a sign is always shown, with E- only for negative exponents.
            f.cientifico = true;
            f.expSempreSinal = secao.at(i) == u'+';
            ++i;
            while (i < secao.size() && secao.at(i) == u'0') {
                ++f.expMinDigitos;
                ++i;
            }
            f.expMinDigitos = qMin(f.expMinDigitos, 4);
            f.itens.append({ Figura::Tipo::Expoente, {} });
        } else {
            f.itens.append({ Figura::Tipo::Literal, QString(c) });
        }
    }
    f.minInteiros = primeiroZero < 0 ? 0 : f.digitosInteiros - primeiroZero;
    return f;
}

// Lays the digits into the picture. `inteiro` holds the integer digits (may be
// empty), `fracao` the fraction digits already trimmed to what is shown.
QString preenche(const Figura& f, const QString& inteiro, const QString& fracao, const QString& expoente)
{
    QString r;
    // Negative when the picture has more placeholders than digits. Digits 12345 in #0 give sobra
    // 3: the first placeholder emits 1234 and the second 5. Digits 5 in ### give sobra -2, and
    // only the last placeholder emits.
    const qsizetype sobra = inteiro.size() - f.digitosInteiros; // digits without a placeholder
    qsizetype proximo = 0; // next integer digit to emit
    int lugar = 0; // integer placeholder index
    int lugarFracao = 0;
    // With no integer placeholders, the digits go out at the point, or at the end when the picture
    // has no point.
    bool inteiroEmitido = f.digitosInteiros > 0;

    const auto emiteAte = [&](qsizetype ate) {
        for (; proximo < ate; ++proximo) {
            r += inteiro.at(proximo);
            const qsizetype faltam = inteiro.size() - 1 - proximo;
            // Separators are counted from the end of the whole integer, so the groups stay right
            // however the digits are spread over placeholders.
            if (f.milhar && faltam > 0 && faltam % 3 == 0)
                r += kMilhar;
        }
    };

    for (const Figura::Item& item : f.itens) {
        switch (item.tipo) {
        case Figura::Tipo::DigitoInteiro:
            // Placeholder k shows digit k + sobra; the first one also takes
            // every leading digit that has no placeholder of its own.
            emiteAte(qMax<qsizetype>(0, lugar + sobra + 1));
            ++lugar;
            break;
        case Figura::Tipo::Ponto:
            if (!inteiroEmitido) {
                emiteAte(inteiro.size());
                inteiroEmitido = true;
            }
            // The decimal comma is written only when some fraction digit is shown.
            if (!fracao.isEmpty())
                r += kDecimal;
            break;
        case Figura::Tipo::DigitoFracao:
            if (lugarFracao < fracao.size())
                r += fracao.at(lugarFracao);
            ++lugarFracao;
            break;
        case Figura::Tipo::Literal:
            r += item.texto;
            break;
        case Figura::Tipo::Expoente:
            r += u'E' + expoente;
            break;
        }
    }
    if (!inteiroEmitido)
        emiteAte(inteiro.size());
    return r;
}

QString fracaoVisivel(const Decimal& d, int inicio, const Figura& f)
{
    QString fracao;
    for (int i = 0; i < f.digitosFracao; ++i)
        fracao += QLatin1Char(d.digito(inicio + i));
    // Trailing zeros beyond the mandatory ones are dropped: with 0.0#, 1.5 shows 1,5 and 1.0 shows
    // 1,0.
    while (fracao.size() > f.minFracao && fracao.endsWith(u'0'))
        fracao.chop(1);
    return fracao;
}

// Formats |valor| (already rounded into d) with one section.
QString aplica(const Figura& f, const Decimal& d)
{
    // The mantissa holds as many integer digits as there are integer placeholders, and the
    // exponent takes the rest. 1234.5 with 0.00E+00 rounds to digits 123 with exponent 4, and
    // shows 1,23E+03.
    if (f.cientifico) {
        // The mantissa shows every integer placeholder; the exponent adjusts.
        const int inteiros = qMax(f.digitosInteiros, 0);
        QString inteiro;
        for (int i = 0; i < inteiros; ++i)
            inteiro += QLatin1Char(d.digito(i));
        const int exp = d.zero() ? 0 : d.expoente - inteiros;
        return preenche(
            f, inteiro, fracaoVisivel(d, inteiros, f), expoenteTexto(exp, f.expSempreSinal, f.expMinDigitos));
    }
    QString inteiro;
    for (int i = 0; i < d.expoente; ++i)
        inteiro += QLatin1Char(d.digito(i));
    // Mandatory integer zeros: 0.5 with 0.0 has no integer digit, gets one zero, and shows 0,5.
    if (inteiro.size() < f.minInteiros)
        inteiro = QString(f.minInteiros - inteiro.size(), u'0') + inteiro;
    return preenche(f, inteiro, fracaoVisivel(d, d.expoente, f), QString());
}

Decimal arredondaPara(const Figura& f, double valor)
{
    Decimal d = decompoe(valor);
    // Scientific pictures round to their total number of digit placeholders, at least one; fixed
    // pictures round to their fraction placeholders.
    if (f.cientifico)
        arredonda(d, qMax(1, f.digitosInteiros + f.digitosFracao));
    else
        arredondaCasas(d, f.digitosFracao);
    return d;
}

// ---------------------------------------------------------------------------
// FormatDateTime

const char* const kDiasCurtos[] = { "dom", "seg", "ter", "qua", "qui", "sex", "sáb" };
const char* const kDiasLongos[]
    = { "domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado" };
const char* const kMesesCurtos[]
    = { "jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez" };
const char* const kMesesLongos[] = { "janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
    "agosto", "setembro", "outubro", "novembro", "dezembro" };

// The pictures that d repeated five or six times, t, tt and c expand into.
const QString kDataCurta = QStringLiteral("dd/mm/yyyy");
const QString kDataLonga = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
const QString kHoraCurta = QStringLiteral("hh:nn");
const QString kHoraLonga = QStringLiteral("hh:nn:ss");

QString doisDigitos(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

int indiceDiaSemana(const QDate& d)
{
    // % 7 maps Sunday to 0, the first entry of the day tables, and leaves Monday to Saturday as 1
    // to 6.
    return d.dayOfWeek() % 7;
} // Qt: 1 = Monday .. 7 = Sunday

// True when the picture asks for a 12-hour clock (am/pm, a/p or ampm outside quotes).
bool dozeHoras(const QString& formato)
{
    // Scanned before formatting, because an h earlier in the picture than am/pm must already use
    // the 12-hour clock.
    QChar aspa;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato.at(i);
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == u'"' || c == u'\'') {
            aspa = c;
        } else if (c.toLower() == u'a') {
            const QString resto = formato.mid(i);
            if (resto.startsWith(QStringLiteral("am/pm"), Qt::CaseInsensitive)
                || resto.startsWith(QStringLiteral("a/p"), Qt::CaseInsensitive)
                || resto.startsWith(QStringLiteral("ampm"), Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

void formataMomento(QString& r, const QString& formato, const QDateTime& m, int profundidade)
{
    const QDate data = m.date();
    const QTime hora = m.time();
    const bool doze = dozeHoras(formato);
    // Letter of the last token read. An m right after an h token means minutes, as in hh:mm, since
    // the ':' case leaves it unchanged.
    char16_t ultimo = 0;
    qsizetype i = 0;
    while (i < formato.size()) {
        const QChar c = formato.at(i);
        const char16_t u = c.toUpper().unicode();
        if (c == u'"' || c == u'\'') {
            const qsizetype fim = formato.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? formato.size() : fim;
            r += formato.mid(i + 1, ate - i - 1);
            i = ate + 1;
            continue;
        }
        qsizetype n = 1;
        // n counts the run of the same letter in either case, so dd and DD both read two.
        while (i + n < formato.size() && formato.at(i + n).toUpper().unicode() == u)
            ++n;
        const auto lidos = [&](qsizetype k) {
            i += k;
            ultimo = u;
        };
        switch (u) {
        case u'D':
            // One to four d give day, two-digit day, short and long weekday. Five give the short
            // date, six or more the long date, and a longer run is read in pieces. Beyond two
            // nested pictures nothing is expanded.
            if (n == 1)
                r += QString::number(data.day());
            else if (n == 2)
                r += doisDigitos(data.day());
            else if (n == 3)
                r += QString::fromUtf8(kDiasCurtos[indiceDiaSemana(data)]);
            else if (n == 4)
                r += QString::fromUtf8(kDiasLongos[indiceDiaSemana(data)]);
            else if (profundidade < 2)
                formataMomento(r, n == 5 ? kDataCurta : kDataLonga, m, profundidade + 1);
            lidos(qMin<qsizetype>(n, 6));
            break;
        case u'M':
            if (ultimo == u'H') {
                const qsizetype k = qMin<qsizetype>(n, 2);
                r += k == 1 ? QString::number(hora.minute()) : doisDigitos(hora.minute());
                lidos(k);
            } else {
                if (n == 1)
                    r += QString::number(data.month());
                else if (n == 2)
                    r += doisDigitos(data.month());
                else if (n == 3)
                    r += QString::fromUtf8(kMesesCurtos[data.month() - 1]);
                else
                    r += QString::fromUtf8(kMesesLongos[data.month() - 1]);
                lidos(qMin<qsizetype>(n, 4));
            }
            break;
        case u'Y':
            // Up to two y give the year modulo 100; three or more give four digits.
            if (n <= 2)
                r += doisDigitos(data.year() % 100);
            else
                r += QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'));
            lidos(n);
            break;
        case u'H': {
            int h = hora.hour();
            // On the 12-hour clock both 0 and 12 show as 12.
            if (doze) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            const qsizetype k = qMin<qsizetype>(n, 2);
            r += k == 1 ? QString::number(h) : doisDigitos(h);
            lidos(k);
            break;
        }
        case u'N': {
            const qsizetype k = qMin<qsizetype>(n, 2);
            r += k == 1 ? QString::number(hora.minute()) : doisDigitos(hora.minute());
            lidos(k);
            break;
        }
        case u'S': {
            const qsizetype k = qMin<qsizetype>(n, 2);
            r += k == 1 ? QString::number(hora.second()) : doisDigitos(hora.second());
            lidos(k);
            break;
        }
        case u'Z': {
            const qsizetype k = qMin<qsizetype>(n, 3);
            // One z gives the milliseconds as they are; two or three give three digits.
            r += k == 1 ? QString::number(hora.msec())
                        : QStringLiteral("%1").arg(hora.msec(), 3, 10, QLatin1Char('0'));
            lidos(k);
            break;
        }
        case u'T':
            // t gives hh:nn and tt gives hh:nn:ss.
            if (profundidade < 2)
                formataMomento(r, n == 1 ? kHoraCurta : kHoraLonga, m, profundidade + 1);
            lidos(qMin<qsizetype>(n, 2));
            break;
        case u'C':
            if (profundidade < 2) {
                formataMomento(r, kDataCurta, m, profundidade + 1);
                // c adds the time only when it is not midnight.
                if (hora != QTime(0, 0)) {
                    r += u' ';
                    formataMomento(r, kHoraLonga, m, profundidade + 1);
                }
            }
            lidos(1);
            break;
        case u'A': {
            const QString resto = formato.mid(i);
            const bool tarde = hora.hour() >= 12;
            if (resto.startsWith(QStringLiteral("am/pm"), Qt::CaseInsensitive)) {
                // The case of the picture's own letters is kept.
                r += tarde ? resto.mid(3, 2) : resto.left(2);
                i += 5;
            } else if (resto.startsWith(QStringLiteral("a/p"), Qt::CaseInsensitive)) {
                r += tarde ? resto.at(2) : resto.at(0);
                i += 3;
            } else if (resto.startsWith(QStringLiteral("ampm"), Qt::CaseInsensitive)) {
                // ampm always writes upper-case AM or PM.
                r += tarde ? QStringLiteral("PM") : QStringLiteral("AM");
                i += 4;
            } else {
                // An a that starts none of these forms is written as it stands.
                r += c;
                ++i;
            }
            break;
        }
        case u'/':
            r += u'/';
            ++i;
            break;
        case u':':
            r += u':';
            ++i;
            break;
        default:
            r += c;
            ++i;
        }
    }
}

} // namespace

QString Format(const QString& padrao, const QVariantList& args)
{
    return Formatador(padrao, args).executa();
}

QString FormatFloat(const QString& formato, double valor)
{
    if (!std::isfinite(valor))
        return naoFinito(valor);
    const QStringList sec = secoes(formato);
    // An empty picture, or one whose first section is empty, falls back to FloatToStr.
    if (sec.first().isEmpty())
        return FloatToStr(valor);

    const bool negativo = valor < 0;
    // A non-empty second section formats negatives and then no '-' is added, so the section must
    // show any sign itself: -1234 with #,##0;(#,##0) gives (1.234).
    const bool secaoNegativa = negativo && sec.size() > 1 && !sec.at(1).isEmpty();
    Figura f = analisa(secaoNegativa ? sec.at(1) : sec.first());
    Decimal d = decompoe(std::fabs(valor));
    // With more than 18 integer digits, a fixed picture is not used.
    if (!f.cientifico && d.expoente > 18)
        return FloatToStr(valor);
    // Rounded for the chosen picture: -1234.5 with #,##0.00 becomes 1.234,50, and then -1.234,50.
    d = arredondaPara(f, std::fabs(valor));

    if (d.zero()) {
        // A value that shows as zero takes the zero section and never a "-".
        const Figura z = analisa(sec.size() > 2 && !sec.at(2).isEmpty() ? sec.at(2) : sec.first());
        return aplica(z, arredondaPara(z, 0.0));
    }
    const QString texto = aplica(f, d);
    return negativo && !secaoNegativa ? u'-' + texto : texto;
}

QString FloatToStr(double valor)
{
    // 15 significant digits in general form: 0.1 gives 0,1 and 1e20 gives 1E20.
    return geral(valor, 15, 0);
}

bool TextToFloat(const QString& texto, double& valor)
{
    const QString t = texto.trimmed();
    qsizetype i = 0;
    QByteArray c; // C-locale form for strtod
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
        c += char(t.at(i++).unicode());

    // The mantissa ends at the first e or E after the sign.
    const qsizetype fimMantissa = [&] {
        qsizetype e = i;
        while (e < t.size() && t.at(e) != u'e' && t.at(e) != u'E')
            ++e;
        return e;
    }();
    const QString mantissa = t.mid(i, fimMantissa - i);
    const QString expoente = t.mid(fimMantissa);

    QString inteiro;
    QString fracao;
    bool temPonto = false;
    const qsizetype virgula = mantissa.indexOf(kDecimal);
    if (virgula >= 0) {
        inteiro = mantissa.left(virgula);
        fracao = mantissa.mid(virgula + 1);
        temPonto = true;
        if (inteiro.contains(kMilhar)) {
            // Thousands separators must sit between groups of three digits.
            const QStringList grupos = inteiro.split(kMilhar);
            if (grupos.first().isEmpty() || grupos.first().size() > 3)
                return false;
            for (qsizetype g = 1; g < grupos.size(); ++g)
                if (grupos.at(g).size() != 3)
                    return false;
            inteiro = grupos.join(QString());
        }
    } else {
        const qsizetype ponto = mantissa.indexOf(u'.');
        inteiro = ponto < 0 ? mantissa : mantissa.left(ponto);
        fracao = ponto < 0 ? QString() : mantissa.mid(ponto + 1);
        temPonto = ponto >= 0;
    }
    const auto soDigitos = [](const QString& s) {
        for (QChar ch : s)
            if (ch < u'0' || ch > u'9')
                return false;
        return true;
    };
    // Both parts empty, as with a lone comma or empty text, is not a number.
    if (!soDigitos(inteiro) || !soDigitos(fracao) || (inteiro.isEmpty() && fracao.isEmpty()))
        return false;
    c += inteiro.toLatin1();
    if (temPonto)
        c += '.' + fracao.toLatin1();
    if (!expoente.isEmpty()) {
        // k starts at 1 to skip the e itself.
        qsizetype k = 1;
        QString sinal;
        if (k < expoente.size() && (expoente.at(k) == u'+' || expoente.at(k) == u'-'))
            sinal = expoente.at(k++);
        const QString digitos = expoente.mid(k);
        if (digitos.isEmpty() || !soDigitos(digitos))
            return false;
        c += 'e' + sinal.toLatin1() + digitos.toLatin1();
    }
    bool ok = false;
    const double v = c.toDouble(&ok);
    // Results out of range, such as 1e999, are rejected; on every false answer valor is left
    // unchanged.
    if (!ok || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

QString FormatDateTime(const QString& formato, const QDateTime& momento)
{
    // An invalid moment gives empty text; an empty picture means c, the short date followed by the
    // time when it is not midnight.
    if (!momento.isValid())
        return QString();
    QString r;
    formataMomento(r, formato.isEmpty() ? QStringLiteral("c") : formato, momento, 0);
    return r;
}

} // namespace vex
