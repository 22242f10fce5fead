#pragma once
// Reading SQL text without running it: the named parameters of a statement
// and the shape of a SELECT (which table a live dataset writes to). Strings,
// quoted identifiers and comments are skipped, so ":x" inside '...' is text.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vex
{

// A statement with its named parameters turned into positional "?" marks.
struct SqlParametrizado {
    QString textoPosicional; // the statement with every ":nome" replaced by "?"
    QStringList nomes; // distinct names in order of first appearance, as first written
    QList<int> ocorrencias; // for each "?" in order, the index into nomes
};

// Parses ":nome" parameters (letters, digits, '_'; names compared without
// regard to case, so ":pEmp" and ":PEMP" are one parameter). "::" is not a parameter.
SqlParametrizado analisaParametros(const QString& sql);

// Index into p.nomes of a parameter name (with or without ':'), or -1.
int indiceParametro(const SqlParametrizado& p, const QString& nome);

// The value of parameter nome in a map whose keys are names with or without
// ':' in any case; *achou tells whether it was there.
QVariant valorNoMapa(const QVariantMap& mapa, const QString& nome, bool* achou);

// What a SELECT reads from, as far as a live dataset needs to know.
struct SelectAnalisado {
    bool ehSelect = false; // starts with SELECT
    bool agrupado = false; // DISTINCT, GROUP BY, UNION/INTERSECT/EXCEPT: rows are not table rows
    bool fonteComplexa = false; // a subquery or table function in FROM
    QStringList tabelas; // the FROM sources' table names in order
    QStringList qualificadores; // for each source, its alias or (without alias) its name as written
    QStringList escritos; // for each source, its name as written (with a schema prefix, if any)
    qsizetype posicaoFrom = -1; // offset of the top-level FROM keyword
};

// Analyses a SELECT statement's top level.
SelectAnalisado analisaSelect(const QString& sql);

// Quotes an identifier for SQL text ("NOME"), doubling inner quotes.
QString citaIdentificador(const QString& nome);

} // namespace vex
