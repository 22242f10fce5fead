/*
 * Reads a table's CREATE TABLE and CREATE INDEX statements from sqlite_master, rewrites them for a
 * renamed copy or for another schema, and converts them to and from .idx text. All rewriting rests
 * on localiza, a small scanner that skips blanks and comments. It records where the object's name,
 * and an index's ON table, start and end. Edits splice new text at those offsets and leave the
 * rest of each statement as stored. textoIdx joins the statements, and leTextoIdx splits them back
 * using SQLite's own test for a complete statement.
 */
#include "core/common/tablefile/EsquemaTabela.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/SqlTexto.h"
#include "core/common/tablefile/SqlInterno.h"

#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace vex
{
namespace
{

using tabela_interno::identificadorSimples;

// Where the names sit in a CREATE TABLE / CREATE INDEX statement. Positions
// are offsets into the statement; fim is one past the last character.
struct Posicoes {
    // True for CREATE INDEX; only then are tabelaInicio and tabelaFim filled.
    bool indice = false;
    qsizetype nomeInicio = -1, nomeFim = -1; // the object's (possibly qualified) name
    qsizetype tabelaInicio = -1, tabelaFim = -1; // CREATE INDEX ... ON <table>
    QString nome; // unquoted, without schema
};

bool ehBranco(QChar c)
{
    return c.isSpace();
}

qsizetype pulaBrancos(const QString& s, qsizetype i)
{
    // The loop repeats because blanks and comments may alternate. A line comment stops at its
    // newline, which the next pass skips as a blank, and an unclosed block comment runs to the
    // end.
    for (;;) {
        while (i < s.size() && ehBranco(s.at(i)))
            ++i;
        if (s.mid(i, 2) == QLatin1String("--")) {
            while (i < s.size() && s.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (s.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype fim = s.indexOf(QLatin1String("*/"), i + 2);
            i = fim < 0 ? s.size() : fim + 2;
        } else {
            return i;
        }
    }
}

bool ehCaractereDePalavra(QChar c)
{
    // Code units at or above 0x80 count as word characters, so non-ASCII names read as bare words.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
}

// Reads a bare word at i; empty when none.
QString palavra(const QString& s, qsizetype& i)
{
    const qsizetype inicio = i;
    while (i < s.size() && ehCaractereDePalavra(s.at(i)))
        ++i;
    // With no word character at i, the result is empty and i is unchanged, which is how callers
    // detect a missing word.
    return s.mid(inicio, i - inicio);
}

// Reads an identifier in any of SQLite's spellings ("x", [x], `x`, 'x', x);
// returns its unquoted text and advances i past it.
QString identificador(const QString& s, qsizetype& i)
{
    if (i >= s.size())
        return {};
    const QChar abre = s.at(i);
    QChar fecha;
    if (abre == QLatin1Char('"') || abre == QLatin1Char('`') || abre == QLatin1Char('\''))
        fecha = abre;
    else if (abre == QLatin1Char('['))
        fecha = QLatin1Char(']');
    // Any other first character leaves fecha null, and the name is read as a bare word.
    if (fecha.isNull())
        return palavra(s, i);
    QString valor;
    ++i;
    while (i < s.size()) {
        const QChar c = s.at(i++);
        if (c == fecha) {
            // Inside quotes a doubled closing quote stands for one, so "a""b" reads as a"b;
            // brackets have no escape, and the first ']' ends [x].
            if (fecha != QLatin1Char(']') && i < s.size() && s.at(i) == fecha) {
                valor += c;
                ++i;
                continue;
            }
            return valor;
        }
        valor += c;
    }
    // A missing closing quote yields an empty name, which localiza rejects as an unrecognised
    // statement.
    return {}; // unterminated
}

bool palavraIgual(const QString& lida, const char* esperada)
{
    return lida.compare(QLatin1String(esperada), Qt::CaseInsensitive) == 0;
}

Posicoes localiza(const QString& sql)
{
    const auto invalido = [&sql]() {
        return ErroInterno(
            QStringLiteral("[EsquemaTabela] erro interno: comando não reconhecido: %1").arg(sql));
    };
    Posicoes p;
    qsizetype i = pulaBrancos(sql, 0);
    if (!palavraIgual(palavra(sql, i), "CREATE"))
        throw invalido();
    i = pulaBrancos(sql, i);
    QString w = palavra(sql, i);
    // UNIQUE, TEMP and TEMPORARY are skipped in any order and number; anything else before TABLE
    // or INDEX, such as VIRTUAL, fails.
    while (palavraIgual(w, "UNIQUE") || palavraIgual(w, "TEMP") || palavraIgual(w, "TEMPORARY")) {
        i = pulaBrancos(sql, i);
        w = palavra(sql, i);
    }
    if (palavraIgual(w, "INDEX"))
        p.indice = true;
    else if (!palavraIgual(w, "TABLE"))
        throw invalido();
    i = pulaBrancos(sql, i);
    {
        qsizetype j = i;
        // The probe uses the copy j so i stays on the name when IF is absent; the next two words
        // are consumed without checking that they are NOT and EXISTS.
        if (palavraIgual(palavra(sql, j), "IF")) {
            j = pulaBrancos(sql, j);
            palavra(sql, j); // NOT
            j = pulaBrancos(sql, j);
            palavra(sql, j); // EXISTS
            i = pulaBrancos(sql, j);
        }
    }
    p.nomeInicio = i;
    p.nome = identificador(sql, i);
    p.nomeFim = i;
    qsizetype j = pulaBrancos(sql, i);
    // A '.' after the first identifier means that identifier was a schema. The name is re-read
    // after the dot, while nomeInicio still points at the schema, so a splice replaces the whole
    // "main.t". For "CREATE TABLE main.t (a)", nome is "t" and the span runs from 'm' to just past
    // 't'.
    if (j < sql.size() && sql.at(j) == QLatin1Char('.')) {
        j = pulaBrancos(sql, j + 1);
        p.nome = identificador(sql, j);
        p.nomeFim = j;
    }
    if (p.nome.isEmpty())
        throw invalido();
    if (p.indice) {
        j = pulaBrancos(sql, p.nomeFim);
        if (!palavraIgual(palavra(sql, j), "ON"))
            throw invalido();
        j = pulaBrancos(sql, j);
        // The span covers only the ON table's identifier and its quotes, from the first character
        // after the blanks.
        p.tabelaInicio = j;
        if (identificador(sql, j).isEmpty())
            throw invalido();
        p.tabelaFim = j;
    }
    return p;
}

QString nomeSql(const QString& nome)
{
    // Plain names are written bare and others quoted, so a rewritten statement keeps the stored
    // look where it can.
    return identificadorSimples(nome) ? nome : citaIdentificador(nome);
}

QString novoNomeIndice(const QString& indice, const QString& tabelaAntiga, const QString& novaTabela)
{
    // Only the first match is replaced, ignoring case: with INFCADC renamed GINFCADC, "IX_EMP" has
    // no match and becomes "GINFCADC_IX_EMP".
    const qsizetype k = indice.indexOf(tabelaAntiga, 0, Qt::CaseInsensitive);
    if (k < 0)
        return novaTabela + QLatin1Char('_') + indice;
    QString n = indice;
    n.replace(k, tabelaAntiga.size(), novaTabela);
    return n;
}

} // namespace

QStringList EsquemaTabela::comandos() const
{
    return QStringList { criacao } + indices;
}

EsquemaTabela leEsquema(const QSqlDatabase& db, const QString& tabela, const QString& schema)
{
    if (!identificadorSimples(schema))
        throw ErroInterno(QStringLiteral("[leEsquema] erro interno: esquema inválido: %1").arg(schema));
    const QString mestre = citaIdentificador(schema) + QStringLiteral(".sqlite_master");
    const QString contexto = QStringLiteral("Erro ao ler a definição da tabela %1").arg(tabela);

    EsquemaTabela e;
    {
        // The table is matched without regard to case, while e.nome keeps the stored spelling, and
        // the index query below looks up tbl_name with that spelling.
        QSqlQuery q = executaComando(db,
            QStringLiteral("SELECT name, sql FROM %1 WHERE type = 'table' AND name = :t COLLATE NOCASE")
                .arg(mestre),
            { { QStringLiteral(":t"), tabela } }, contexto);
        if (!q.next())
            throw ErroBanco(QStringLiteral("Tabela não encontrada: %1").arg(tabela));
        e.nome = q.value(0).toString();
        e.criacao = q.value(1).toString();
    }
    // "sql IS NOT NULL" leaves out the indexes SQLite makes for PRIMARY KEY and UNIQUE, and ORDER
    // BY rowid keeps sqlite_master's order.
    QSqlQuery q = executaComando(db,
        QStringLiteral("SELECT name, sql FROM %1 WHERE type = 'index' AND tbl_name = :t COLLATE NOCASE "
                       "AND sql IS NOT NULL ORDER BY rowid")
            .arg(mestre),
        { { QStringLiteral(":t"), e.nome } }, contexto);
    while (q.next()) {
        e.nomesIndices << q.value(0).toString();
        e.indices << q.value(1).toString();
    }
    return e;
}

EsquemaTabela renomeiaEsquema(const EsquemaTabela& esquema, const QString& novoNome)
{
    if (!identificadorSimples(novoNome))
        throw ErroInterno(
            QStringLiteral("[renomeiaEsquema] erro interno: nome de tabela inválido: %1").arg(novoNome));
    EsquemaTabela r;
    r.nome = novoNome;
    const Posicoes t = localiza(esquema.criacao);
    // novoNome goes in bare, having passed identificadorSimples; a schema prefix in the stored
    // statement falls inside the replaced span and is dropped.
    r.criacao = esquema.criacao.left(t.nomeInicio) + novoNome + esquema.criacao.mid(t.nomeFim);
    for (const QString& cmd : esquema.indices) {
        const Posicoes p = localiza(cmd);
        const QString indice = novoNomeIndice(p.nome, esquema.nome, novoNome);
        // Replace the later name first so the earlier offsets stay valid.
        QString n = cmd;
        n.replace(p.tabelaInicio, p.tabelaFim - p.tabelaInicio, novoNome);
        n.replace(p.nomeInicio, p.nomeFim - p.nomeInicio, nomeSql(indice));
        r.indices << n;
        r.nomesIndices << indice;
    }
    return r;
}

QString qualificaComando(const QString& comando, const QString& schema)
{
    // The replaced span includes any schema prefix already there: "CREATE INDEX i ON t(a)" with
    // schema tf_X becomes CREATE INDEX "tf_X".i ON t(a), with the ON table left unqualified.
    const Posicoes p = localiza(comando);
    return comando.left(p.nomeInicio) + citaIdentificador(schema) + QLatin1Char('.') + nomeSql(p.nome)
        + comando.mid(p.nomeFim);
}

QByteArray textoIdx(const QStringList& comandos)
{
    QByteArray r;
    for (const QString& c : comandos)
        r += c.toUtf8() + ";\n";
    return r;
}

QStringList leTextoIdx(const QByteArray& texto)
{
    QStringList comandos;
    const auto acrescenta = [&comandos](QByteArray cmd) {
        // The text is trimmed, one final ';' is dropped, and the rest is trimmed again; a piece
        // left empty, such as a blank line or a lone ';', adds nothing.
        cmd = cmd.trimmed();
        if (cmd.endsWith(';'))
            cmd.chop(1);
        cmd = cmd.trimmed();
        if (!cmd.isEmpty())
            comandos << QString::fromUtf8(cmd);
    };
    QByteArray atual;
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        // Text is gathered a line at a time, and sqlite3_complete decides whether the gathered
        // text ends a statement. A ';' inside a literal or comment does not split it, so "CREATE
        // INDEX i\nON t(a);\n" becomes one statement after its second line.
        qsizetype fim = texto.indexOf('\n', inicio);
        fim = fim < 0 ? texto.size() : fim + 1;
        atual += texto.mid(inicio, fim - inicio);
        inicio = fim;
        if (sqlite3_complete(atual.constData())) {
            acrescenta(atual);
            atual.clear();
        }
    }
    // A tail with no closing ';' is still added here as one more statement.
    acrescenta(atual);
    return comandos;
}

} // namespace vex
