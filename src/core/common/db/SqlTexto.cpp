/*
 * A light SQL tokenizer feeds three analyses: rewriting :name parameters as positional ?, finding
 * the FROM sources of a SELECT, and quoting identifiers. Each token keeps its offsets in the
 * original text and its parenthesis depth, so callers can copy text as written and skip anything
 * nested in subqueries or calls. Nothing is validated: unusual SQL yields partial results, not
 * errors.
 */
#include "core/common/db/SqlTexto.h"

#include <QSet>

namespace vex
{
namespace
{

// inicio and fim are offsets into the original string, so callers can slice the SQL exactly as it
// was written.
struct Token {
    enum Tipo { Palavra, Citado, Parametro, Simbolo, Literal };
    Tipo tipo;
    qsizetype inicio;
    qsizetype fim; // one past the end
    int profundidade; // parentheses open before the token
    QString texto; // upper-cased word, parameter name, symbol, or the quoted text as written
};

bool ehLetraNome(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Splits SQL into tokens; whitespace and comments are dropped.
QList<Token> tokeniza(const QString& s)
{
    QList<Token> r;
    // Each '(' is recorded before depth rises and each ')' after it falls, so both brackets of a
    // pair carry the same depth.
    int prof = 0;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
            while (i < n && s.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
            // An unclosed block comment swallows the rest of the text.
            const qsizetype f = s.indexOf(QLatin1String("*/"), i + 2);
            i = f < 0 ? n : f + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')
            || c == QLatin1Char('[')) {
            // Quotes close on the same character and brackets on ']'. Only quotes escape by
            // doubling, so 'it''s' stays one literal.
            const QChar fecho = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (s.at(j) == fecho) {
                    // a doubled quote stays inside the literal
                    if (fecho != QLatin1Char(']') && j + 1 < n && s.at(j + 1) == fecho) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // When unterminated, j reaches n and the token runs to the end of the text.
            const qsizetype fim = qMin(j + 1, n);
            r.append(
                { c == QLatin1Char('\'') ? Token::Literal : Token::Citado, i, fim, prof, s.mid(i, fim - i) });
            i = fim;
        } else if (c == QLatin1Char(':') && i + 1 < n
            && (s.at(i + 1).isLetter() || s.at(i + 1) == QLatin1Char('_'))
            && !(i > 0 && s.at(i - 1) == QLatin1Char(':'))) {
            // A ':' starts a parameter only when a letter or '_' follows it and no ':' precedes
            // it, so x::int yields no parameter. The name is stored without the colon.
            qsizetype j = i + 1;
            while (j < n && ehLetraNome(s.at(j)))
                ++j;
            r.append({ Token::Parametro, i, j, prof, s.mid(i + 1, j - i - 1) });
            i = j;
        } else if (ehLetraNome(c) || c == QLatin1Char('$')) {
            qsizetype j = i;
            while (j < n && (ehLetraNome(s.at(j)) || s.at(j) == QLatin1Char('$')))
                ++j;
            // Words cover identifiers, keywords and numbers, all upper-cased. 1.5 becomes the
            // words 1 and 5 around a '.' symbol.
            r.append({ Token::Palavra, i, j, prof, s.mid(i, j - i).toUpper() });
            i = j;
        } else {
            // Depth never drops below zero, so a stray ')' does not affect the tokens after it.
            if (c == QLatin1Char(')'))
                prof = qMax(0, prof - 1);
            // Every other character is a one-character symbol, so <= becomes two tokens.
            r.append({ Token::Simbolo, i, i + 1, prof, QString(c) });
            if (c == QLatin1Char('('))
                ++prof;
            ++i;
        }
    }
    return r;
}

bool ehPalavra(const Token& t, const char* p)
{
    return t.tipo == Token::Palavra && t.texto == QLatin1String(p);
}

} // namespace

SqlParametrizado analisaParametros(const QString& sql)
{
    SqlParametrizado p;
    QString& out = p.textoPosicional;
    qsizetype copiado = 0;
    // Text between parameters is copied verbatim and each :name becomes '?'. Literals and comments
    // are whole tokens, so a :x inside quotes stays. For "a=:x or b=:y or c=:X", nomes is [x, y]
    // (first spelling kept) and ocorrencias is [0, 1, 0], one entry per '?'.
    for (const Token& t : tokeniza(sql)) {
        if (t.tipo != Token::Parametro)
            continue;
        out += QStringView(sql).mid(copiado, t.inicio - copiado);
        out += QLatin1Char('?');
        copiado = t.fim;
        int idx = indiceParametro(p, t.texto);
        if (idx < 0) {
            p.nomes.append(t.texto);
            idx = int(p.nomes.size() - 1);
        }
        p.ocorrencias.append(idx);
    }
    out += QStringView(sql).mid(copiado);
    return p;
}

int indiceParametro(const SqlParametrizado& p, const QString& nome)
{
    // The name may come with or without its ':'. Names are matched without regard to case, and the
    // first match wins.
    const QString n = nome.startsWith(QLatin1Char(':')) ? nome.mid(1) : nome;
    for (int i = 0; i < p.nomes.size(); ++i)
        if (p.nomes.at(i).compare(n, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant valorNoMapa(const QVariantMap& mapa, const QString& nome, bool* achou)
{
    // Keys may carry a ':' and any case, but nome is compared as given and so must lack the colon.
    // Among several matching keys, the first in the map's sorted key order wins.
    for (auto it = mapa.cbegin(); it != mapa.cend(); ++it) {
        const QString& k = it.key();
        const QStringView chave = k.startsWith(QLatin1Char(':')) ? QStringView(k).mid(1) : QStringView(k);
        if (chave.compare(nome, Qt::CaseInsensitive) == 0) {
            if (achou)
                *achou = true;
            return it.value();
        }
    }
    if (achou)
        *achou = false;
    return {};
}

SelectAnalisado analisaSelect(const QString& sql)
{
    SelectAnalisado a;
    const QList<Token> tk = tokeniza(sql);
    // SQL not starting with SELECT (WITH, VALUES) returns ehSelect false with every other member
    // at its default.
    if (tk.isEmpty() || !ehPalavra(tk.first(), "SELECT"))
        return a;
    a.ehSelect = true;
    if (tk.size() > 1 && ehPalavra(tk.at(1), "DISTINCT"))
        a.agrupado = true;

    static const QSet<QString> fimFrom = { QStringLiteral("WHERE"), QStringLiteral("GROUP"),
        QStringLiteral("ORDER"), QStringLiteral("LIMIT"), QStringLiteral("HAVING"), QStringLiteral("UNION"),
        QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"), QStringLiteral("WINDOW") };
    static const QSet<QString> naoAlias = { QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
        QStringLiteral("INNER"), QStringLiteral("OUTER"), QStringLiteral("CROSS"), QStringLiteral("JOIN"),
        QStringLiteral("NATURAL"), QStringLiteral("ON"), QStringLiteral("USING"), QStringLiteral("FULL"),
        QStringLiteral("INDEXED"), QStringLiteral("NOT") };
    qsizetype iFrom = -1;
    qsizetype iFim = tk.size();
    // Only top-level words count, so FROM or GROUP inside a subquery is ignored. GROUP and the set
    // operators mark the result as grouped, and the first top-level clause keyword after FROM ends
    // the source list.
    for (qsizetype i = 1; i < tk.size(); ++i) {
        const Token& t = tk.at(i);
        if (t.profundidade != 0 || t.tipo != Token::Palavra)
            continue;
        if (t.texto == QLatin1String("GROUP") || t.texto == QLatin1String("UNION")
            || t.texto == QLatin1String("INTERSECT") || t.texto == QLatin1String("EXCEPT"))
            a.agrupado = true;
        if (iFrom < 0 && t.texto == QLatin1String("FROM"))
            iFrom = i;
        else if (iFrom >= 0 && iFim == tk.size() && fimFrom.contains(t.texto))
            iFim = i;
    }
    if (iFrom < 0)
        return a;
    // The offset of the FROM keyword in the original text.
    a.posicaoFrom = tk.at(iFrom).inicio;

    // Sources: name [AS] [alias], separated by ',' or JOIN; ON/USING conditions are skipped.
    qsizetype i = iFrom + 1;
    while (i < iFim) {
        const Token& t = tk.at(i);
        // A subquery as a source stops the parse with fonteComplexa set. Sources found before it
        // stay in the lists.
        if (t.tipo == Token::Simbolo && t.texto == QLatin1String("(")) {
            a.fonteComplexa = true;
            return a;
        }
        if (t.tipo != Token::Palavra && t.tipo != Token::Citado)
            break;
        // tabela drops the quotes of a quoted name but keeps a plain name's spelling. escrito is
        // the name exactly as written.
        QString tabela = t.tipo == Token::Citado ? t.texto.mid(1, t.texto.size() - 2)
                                                 : sql.mid(t.inicio, t.fim - t.inicio);
        QString escrito = sql.mid(t.inicio, t.fim - t.inicio);
        ++i;
        // For "main.clientes c": tabela is clientes, escrito is main.clientes and qualificador is
        // c.
        if (i + 1 < iFim && tk.at(i).texto == QLatin1String(".")) { // schema.table
            const Token& t2 = tk.at(i + 1);
            tabela = t2.tipo == Token::Citado ? t2.texto.mid(1, t2.texto.size() - 2)
                                              : sql.mid(t2.inicio, t2.fim - t2.inicio);
            escrito = sql.mid(t.inicio, t2.fim - t.inicio);
            i += 2;
        }
        if (i < iFim && tk.at(i).tipo == Token::Simbolo && tk.at(i).texto == QLatin1String("(")) {
            a.fonteComplexa = true; // table-valued function
            return a;
        }
        // Without an alias the qualifier is the written name. An alias may follow AS or stand
        // alone, but join words and NOT or INDEXED are never taken as one.
        QString qualificador = escrito;
        if (i < iFim && ehPalavra(tk.at(i), "AS"))
            ++i;
        if (i < iFim
            && (tk.at(i).tipo == Token::Citado
                || (tk.at(i).tipo == Token::Palavra && !naoAlias.contains(tk.at(i).texto)))) {
            qualificador = sql.mid(tk.at(i).inicio, tk.at(i).fim - tk.at(i).inicio);
            ++i;
        }
        a.tabelas.append(tabela);
        a.qualificadores.append(qualificador);
        a.escritos.append(escrito);
        // Skip to the next source.
        while (i < iFim) {
            const Token& s = tk.at(i);
            if (s.profundidade == 0 && s.tipo == Token::Simbolo && s.texto == QLatin1String(",")) {
                ++i;
                break;
            }
            if (s.profundidade == 0 && ehPalavra(s, "JOIN")) {
                ++i;
                break;
            }
            ++i;
        }
    }
    return a;
}

QString citaIdentificador(const QString& nome)
{
    // Doubles embedded double quotes and wraps the result in double quotes, so my"col becomes
    // "my""col".
    QString r = nome;
    r.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

} // namespace vex
