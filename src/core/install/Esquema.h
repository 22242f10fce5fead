#pragma once
// The store's tables as data: every table of both surveys, the local-unit
// register, the reference tables and the import layout tables, each with its
// fields in stored order (names upper case), types, widths and indexes.
// The installation creates tables from here; table files, backups, delivery
// and the JSON texts read the same definitions.
#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

namespace vex::esquema
{

enum class Tipo { Texto, Real, Inteiro };

// Which part of the installation a table belongs to.
enum class Conjunto {
    Empresa, // company questionnaire (vexcom)
    Produto, // product questionnaire (vexprd)
    Compartilhado, // the local-unit register T_CADUL
    Referencia, // read-only reference tables of both programs
    Layout, // layout tables of the questionnaire imports
};

struct Campo {
    const char* nome;
    Tipo tipo;
    int largura = 0; // characters, text fields only
    bool obrigatorio = false; // NOT NULL
};

struct DefinicaoTabela {
    const char* nome;
    Conjunto conjunto;
    std::span<const Campo> campos;
    // Each entry is one index: its columns separated by ',' ("ANOPESQ,EMPRESA").
    std::span<const char* const> indices;

    QString nomeTabela() const { return QString::fromLatin1(nome); }
    // The field of that name (any case), or nullptr.
    const Campo* campo(QAnyStringView nomeCampo) const;
    // Field names in stored order.
    QStringList nomesCampos() const;
};

// Every table, grouped by set in the order Empresa, Compartilhado, Produto,
// Referencia, Layout.
std::span<const DefinicaoTabela> todasTabelas();

// The tables of one set, in their definition order.
QList<const DefinicaoTabela*> tabelasDoConjunto(Conjunto c);

// Look-up by table name without regard to case; nullptr when unknown.
const DefinicaoTabela* procuraTabela(QAnyStringView nome);

// The six company questionnaire tables in the system's order: InfCadc,
// InfEmpc, InfRegc, InfJust, InfJustUl, InfUl (repair, delivery and backup walk it).
QList<const DefinicaoTabela*> tabelasQuestionarioEmpresa();

// The six product questionnaire tables: InfCadEmp, InfCadUl, InfEcoUl,
// InfProdUl, InfJustUls, InfJustUlPrd.
QList<const DefinicaoTabela*> tabelasQuestionarioProduto();

// Name of a set as the messages show it ("VEX completa", "VEX produto",
// "cadastro de ULs", "referência", "layout de importação").
QString nomeConjunto(Conjunto c);

// The SQL type of a field: VARCHAR(n) (text affinity: digits stay text),
// DOUBLE or INTEGER.
QString tipoSql(const Campo& c);

// CREATE TABLE followed by one CREATE INDEX per index. nomeTabela replaces
// the table's own name (staging copies "G"+name, table files); index names
// are derived from the name used, so copies in one database do not collide.
QStringList ddl(const DefinicaoTabela& t, const QString& nomeTabela = {});

} // namespace vex::esquema
