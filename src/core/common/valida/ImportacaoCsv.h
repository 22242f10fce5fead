#pragma once
// Reading and checking the lines of a questionnaire CSV file against a layout
// table (T_DEF_INF, T_DEF_INF_UL, the product survey's own): the line reader,
// the layout kept in memory, the field check with its repairs and messages,
// and the conversions used when the values are bound. Shared by the imports
// of both surveys. The content checks query the reference tables of the
// default database (uDBUtils.h); a failing look-up makes the value invalid,
// never an exception.
#include "core/common/base/SaidaImportacao.h"

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vex
{

// The text of a file: UTF-8 when it starts with the UTF-8 byte-order mark
// (dropped), Windows-1252 otherwise.
QString DecodificaArquivoImportacao(const QByteArray& bytes);

// The lines of the text (CR LF, LF or CR ends), with every control character
// inside a line turned into a blank; empty lines are left out.
QStringList LinhasImportacao(const QString& texto);

// The fields of one line: ";" separates them; a final ";" ends the last field
// (a line without it reads the same); "a;;b" -> a, "", b.
QStringList CamposImportacao(const QString& linha);

// One row of a layout table.
struct PosicaoLayout {
    int posicao = 0;
    QString campo;
    QString tipo; // "S" text, "F" number, anything else unchecked
    int tamanho = 0;
    bool soNumeros = false;
    QString validacao; // empty, "IGNORAR" or a content check
};

// A layout table read once; positions looked up in memory.
class LayoutImportacao
{
public:
    LayoutImportacao() = default;
    // Reads every row of tabela (a constant table name of the program) from
    // db. ErroBanco when the table cannot be read.
    static LayoutImportacao Carrega(const QSqlDatabase& db, const QString& tabela);
    // For tests and tools: a layout from rows given in code.
    explicit LayoutImportacao(const QString& tabela, const QList<PosicaoLayout>& linhas);

    const QString& tabela() const { return m_tabela; }
    // The row of the position, nullptr when the layout has none.
    const PosicaoLayout* linha(int posicao) const;
    // Highest position of the layout (0 when empty).
    int ultimaPosicao() const { return m_ultima; }

private:
    QString m_tabela;
    QHash<int, PosicaoLayout> m_linhas;
    int m_ultima = 0;
};

// What a content check knows of the record besides the value: the record's
// state abbreviation, municipality name, CNPJ root and order number, CNAE, and
// the survey year (DATANO).
struct ContextoCampo {
    QString uf;
    QString municipio;
    QString empresa;
    QString sufixo;
    QString cnae;
    QString anoPesquisa;
};

// True when the content check named validacao accepts valor (the table of
// checks of the import; an unknown name never does).
bool ConteudoValido(const QString& validacao, const QString& valor, const ContextoCampo& ctx);

// The field check of one position. campo gets the layout's CAMPO (empty when
// the position has no row: then the value passes unchecked). valor is
// repaired in place: truncated, emptied, "null" or "0" where the rules say,
// and put in the stored spelling when a content check accepts it (state in
// capitals, street type, municipality and district as the reference tables
// spell them). Returns false when a restriction was found; mensagem then
// holds the log text (several joined by a CR), else it is emptied.
bool ValidaCampoImportacao(const LayoutImportacao& layout, int posicao, QString& valor, QString& mensagem,
    const ContextoCampo& ctx, QString& campo);

// The value conversions used when binding: "null" -> a null text; a number
// "null" -> a null number, otherwise the decimal value; a house number that
// is neither empty, "S/N" nor digits -> "S/N".
QVariant TextoImportado(const QString& valor);
QVariant NumeroImportado(const QString& valor);
QString NumeroLogradouroImportado(const QString& valor);

// The left margin of the log's outcome and record lines (29 blanks).
inline const QString MargemImportacao = QStringLiteral("                             ");

// The closing lines of a questionnaire import's log: two empty lines and the
// outcome for encontradas company records, importadas of them stored, and
// whether some field or line met a restriction.
void RegistraDesfechoImportacao(ISaidaImportacao& saida, int encontradas, int importadas, bool restricoes);

} // namespace vex
