#pragma once
// What a survey's delivery package holds and how it is named
// (docs/formats/package.md): the questionnaire tables copied as staging table
// files ("G" + name), each packed as .dat, .idx and .json, the header lines
// and the file name. Each survey describes its package with a DefinicaoPacote;
// the routines here are the same for both.
#include <QList>
#include <QString>
#include <QStringList>

namespace vex
{

// One questionnaire table of the package.
struct TabelaPacote {
    QString origem; // the store's table ("InfUl")
    QString nome; // its staging table file and package entries, as the package spells them ("GInfulc")
};

struct DefinicaoPacote {
    QString codigoPesquisa; // "VEXXX": the package name and the header's PESQ
    QString tabelaCadastro; // the register table holding the receipt fields and the flags ("INFCADC")
    QList<TabelaPacote> tabelas; // in package order
    QStringList tabelasContagem; // staging tables whose row counts must agree ("GINFCADC", ...)
    // Further staging tables the recording window removes when it closes
    // (older spellings, the backup's "BkpRst" tables).
    QStringList outrasTabelasEncerramento;
    // How the counts of tabelasContagem agree: false, all non-zero and equal
    // (tables of one row per company); true, the first holds exactly one row
    // (the register) and the others one and the same non-zero count (one row
    // per unit).
    bool contagemPorUnidade = false;
};

// The package's files in order: .dat, .idx and .json of each table.
QStringList arquivosPacote(const DefinicaoPacote& definicao);

// Every staging table of definicao (tabelas, then outrasTabelasEncerramento).
QStringList tabelasPreparacao(const DefinicaoPacote& definicao, bool comEncerramento);

// Removes the files of every staging table of definicao from pasta, in any
// spelling: the table files (.dat, .idx, .json) and whatever else is named
// after the table and a dot (temporary copies and journals an interrupted
// run leaves, the old engine's .dbk/.ibk). True when none remains.
bool apagaPreparacao(const QString& pasta, const DefinicaoPacote& definicao, bool comEncerramento = false);

// The package's base name, without ".pck": the state abbreviation uf, the
// survey code, the last two digits of ano, "00-" and the 14-digit CNPJ
// ("SPVEXXX2300-11222333000181"). Throws VexErro "Nome de pacote inválido: ..."
// when uf is not in the state table, ano is not four digits or cnpj not 14
// digits: the name then holds only the state table's abbreviation and digits,
// so it can never reach another folder.
QString nomePacote(const QString& uf, const QString& codigoPesquisa, const QString& ano, const QString& cnpj);

// The package file in pasta: exactly one separator between the folder and
// nome + ".pck", whether pasta is a root, ends with a separator or not.
QString caminhoPacote(const QString& pasta, const QString& nomeBase);

// A header line "chave=valor" whose value holds no line break nor any other
// control character (each becomes a blank), so no value can add a line.
QString linhaHeader(const QString& chave, const QString& valor);
// The same cleaning applied to a whole line (the part before '=' is the
// program's own and never holds one).
QString limpaLinhaHeader(const QString& linha);

} // namespace vex
