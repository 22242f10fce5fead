/*
 * Text helpers on QString and QByteArray that build on one another: SwpStrL repeats SwpStr,
 * TrimStr chains TrimStrR and TrimStrL, xToken peels fields off with StrEntre, and xTokenInt and
 * EhInteiro share the strict integer parser paraInteiro. Accent folding reads a 256-entry table
 * built at compile time. CarimboTempo combines the formatted local clock with QRandomGenerator's
 * global generator. SwpStrL and xToken report impossible cases as ErroInterno; the other routines
 * answer every input.
 */
#include "core/common/text/StrUtls.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"

#include <QRandomGenerator>

#include <array>

namespace vex
{

QString PadStrL(const QString& texto, QChar padChar, int largura)
{
    if (largura <= 0)
        return QString();
    // Example: PadStrL("42", '0', 5) builds "0000042" and keeps "00042"; PadStrL("123456", '0', 3)
    // keeps "456".
    const QString tudo = QString(largura, padChar) + texto;
    return tudo.right(largura);
}

bool SwpStr(QString& texto, const QString& busca, const QString& troca)
{
    // An equal busca and troca would report a replacement on every call, so this false is what
    // lets SwpStrL's loop end.
    if (busca.isEmpty() || busca == troca)
        return false;
    const qsizetype pos = texto.indexOf(busca);
    if (pos < 0)
        return false;
    texto.replace(pos, busca.size(), troca);
    return true;
}

int SwpStrL(QString& texto, const QString& busca, const QString& troca)
{
    // Checked before the loop: a troca holding busca would recreate an occurrence on every round
    // and never finish.
    if (busca != troca && !busca.isEmpty() && troca.contains(busca))
        throw ErroInterno(QStringLiteral("[StrUtls.SwpStrL] Recursividade infinita"));
    int vezes = 0;
    // Each round searches again from the start, so an occurrence formed across the seam is
    // replaced too: "aab" with "ab" -> "b" gives "ab", then "b", for 2 replacements.
    while (SwpStr(texto, busca, troca))
        ++vezes;
    return vezes;
}

QString TrimStrR(const QString& texto, const QString& chars)
{
    qsizetype fim = texto.size();
    while (fim > 0 && chars.contains(texto.at(fim - 1)))
        --fim;
    return texto.left(fim);
}

QString TrimStrL(const QString& texto, const QString& chars)
{
    qsizetype ini = 0;
    while (ini < texto.size() && chars.contains(texto.at(ini)))
        ++ini;
    return texto.mid(ini);
}

QString TrimStr(const QString& texto, const QString& chars)
{
    return TrimStrL(TrimStrR(texto, chars), chars);
}

bool StrVazia(const QString& texto)
{
    for (QChar c : texto)
        if (c.unicode() > u' ')
            return false;
    return true;
}

QString StrEntre(const QString& texto, const QString& inicio, const QString& fim)
{
    if (inicio.isEmpty())
        return QString();
    // A match is looked for from position 0 only, ignoring case.
    const qsizetype pos = texto.indexOf(inicio, 0, Qt::CaseInsensitive);
    if (pos < 0)
        return QString();
    const QString resto = texto.mid(pos + inicio.size());
    if (fim.isEmpty())
        return resto;
    const qsizetype corte = resto.indexOf(fim, 0, Qt::CaseInsensitive);
    return corte < 0 ? resto : resto.left(corte);
}

QString xToken(const QString& texto, QChar sep, int n)
{
    if (StrVazia(texto))
        return QString();
    QChar marca;
    for (QChar candidato : { u'@', u'^', u'#', u'$' }) {
        if (!texto.contains(candidato)) {
            marca = candidato;
            break;
        }
    }
    if (marca.isNull())
        throw ErroInterno(QStringLiteral("[xToken] ERRO INTERNO "));

    // The marker never occurs in the text, so StrEntre(marker, sep) always
    // starts at the front: each round peels one field off.
    QString resto = texto + sep;
    QString campo;
    for (int i = 0; i <= n; ++i) {
        resto.prepend(marca);
        campo = StrEntre(resto, QString(marca), QString(sep));
        // Removes the marker, the field and the separator that StrEntre stopped at. Example "a,b"
        // with n 1: "@a,b," yields "a" and leaves "b,"; "@b," yields "b". For n past the last
        // field the text is used up and StrEntre returns "".
        resto.remove(0, 1 + campo.size() + 1);
    }
    return campo;
}

namespace
{

// Whole number in int range: blanks around, optional sign, decimal digits.
bool paraInteiro(const QString& texto, int& valor)
{
    // trimmed() drops all Unicode whitespace, not only spaces.
    const QString t = texto.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) {
        negativo = t.at(i) == u'-';
        ++i;
    }
    // A lone sign or an empty text is not a number.
    if (i >= t.size())
        return false;
    qint64 acumulado = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c < u'0' || c > u'9')
            return false;
        acumulado = acumulado * 10 + (c.unicode() - u'0');
        // Allowing one past INT_MAX keeps "-2147483648" valid; bigger magnitudes stop at once, so
        // the qint64 cannot overflow on long digit runs.
        if (acumulado > qint64(INT_MAX) + 1)
            return false;
    }
    if (negativo)
        acumulado = -acumulado;
    // Catches "2147483648", which passed the loop but is positive.
    if (acumulado > INT_MAX || acumulado < INT_MIN)
        return false;
    valor = int(acumulado);
    return true;
}

} // namespace

int xTokenInt(const QString& texto, QChar sep, int n, int padrao)
{
    int valor = 0;
    // A blank, non-numeric or out-of-range field gives padrao; " 12 " gives 12.
    return paraInteiro(xToken(texto, sep, n), valor) ? valor : padrao;
}

int QtdTokens(const QString& texto, QChar sep)
{
    if (StrVazia(texto))
        return 0;
    int qtd = 1;
    // The last character is never tested, so "a,b," counts 2 while "a,,b" counts 3.
    for (qsizetype i = 0; i + 1 < texto.size(); ++i)
        if (texto.at(i) == sep)
            ++qtd;
    return qtd;
}

namespace
{

// 256 entries: the unaccented letter, or 0 when the character stays.
constexpr std::array<char16_t, 256> tabelaSemAcentos()
{
    std::array<char16_t, 256> t {};
    const auto faixa = [&t](char16_t de, char16_t ate, char16_t letra) {
        for (char16_t c = de; c <= ate; ++c)
            t[c] = letra;
    };
    faixa(0xC0, 0xC5, u'A'); // À Á Â Ã Ä Å
    faixa(0xC7, 0xC7, u'C'); // Ç
    faixa(0xC8, 0xCB, u'E'); // È É Ê Ë
    faixa(0xCC, 0xCF, u'I'); // Ì Í Î Ï
    faixa(0xD2, 0xD6, u'O'); // Ò Ó Ô Õ Ö
    faixa(0xD9, 0xDC, u'U'); // Ù Ú Û Ü
    faixa(0xE0, 0xE5, u'a');
    faixa(0xE7, 0xE7, u'c');
    faixa(0xE8, 0xEB, u'e');
    faixa(0xEC, 0xEF, u'i');
    faixa(0xF2, 0xF6, u'o');
    faixa(0xF9, 0xFC, u'u');
    return t;
}

// Built once at compile time, so SemAcentos does no setup per call.
constexpr std::array<char16_t, 256> kSemAcentos = tabelaSemAcentos();

} // namespace

QString SemAcentos(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        // Code units from 256 up are never looked up and stay as they are.
        if (u < 256 && kSemAcentos[u] != 0)
            c = QChar(kSemAcentos[u]);
    }
    return r;
}

QString CarimboTempo(bool espera)
{
    const QString formato = QStringLiteral("yymmddhhnnsszzz");
    QString tempo = FormatDateTime(formato, QDateTime::currentDateTime());
    if (espera) {
        // Re-read the clock until the millisecond part moves on: at most about
        // a millisecond of spinning, and no fixed sleep that could be too short.
        const QString entrada = tempo;
        while (tempo == entrada)
            tempo = FormatDateTime(formato, QDateTime::currentDateTime());
    }
    QString letras;
    // bounded(25) returns 0..24, so each letter falls in 'A'..'Y'.
    for (int i = 0; i < 3; ++i)
        letras += QChar(u'A' + QRandomGenerator::global()->bounded(25));
    return tempo + letras;
}

namespace
{

template <typename Texto, typename Unidade>
Texto trocaPar(const Texto& origem, Unidade de1, Unidade de2, Unidade para1, Unidade para2)
{
    Texto r = origem;
    for (qsizetype i = 0; i + 1 < r.size(); ++i) {
        if (r.at(i) == de1 && r.at(i + 1) == de2) {
            r[i] = para1;
            r[i + 1] = para2;
            // Skips the replaced second unit: matching resumes after the pair and never reads a
            // pair made from a written unit.
            ++i;
        }
    }
    return r;
}

} // namespace

QByteArray TrocaNulosPorMarca(const QByteArray& dados)
{
    return trocaPar(dados, '\x00', '\x01', '\xFE', '\xFF');
}

QByteArray TrocaMarcaPorNulos(const QByteArray& dados)
{
    return trocaPar(dados, '\xFE', '\xFF', '\x00', '\x01');
}

QString TrocaNulosPorMarca(const QString& texto)
{
    return trocaPar(texto, QChar(0x00), QChar(0x01), QChar(0xFE), QChar(0xFF));
}

QString TrocaMarcaPorNulos(const QString& texto)
{
    return trocaPar(texto, QChar(0xFE), QChar(0xFF), QChar(0x00), QChar(0x01));
}

QString CortaFinal(const QString& texto, int n)
{
    if (n <= 0)
        return texto;
    // qMax keeps the count at 0 when n exceeds the length, giving "".
    return texto.left(qMax<qsizetype>(0, texto.size() - n));
}

bool EhInteiro(const QString& texto)
{
    int valor = 0;
    return paraInteiro(texto, valor);
}

} // namespace vex
