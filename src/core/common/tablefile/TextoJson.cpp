/*
 * Builds the one-line JSON text of a table by reading every row with SELECT * and writing, for
 * each row, the escaped field names and each value's text form. The whole text is then encoded as
 * Windows-1252. gravaJson writes that text to the table's .json file; gravaJsonDoArquivo does the
 * same through a read-only connection of its own to a table file.
 */
#include "core/common/tablefile/TextoJson.h"

#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/SqlTexto.h"
#include "core/common/tablefile/ArquivosTabela.h"
#include "core/common/tablefile/SqlInterno.h"
#include "core/common/text/Formata.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace vex
{
namespace
{

// The field's text form, as the table's readers expect it.
QString textoDoValor(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return v.toString();
    case QMetaType::QByteArray:
        // A blob's text form is its bytes taken one character each.
        return cp1252::decodifica(v.toByteArray());
    default:
        return v.toString();
    }
}

// Appends one value as it stands between the quotes of the JSON text, before
// encoding: backslash, double quote and characters below 0x20 escaped.
void acrescentaEscapado(QString& destino, QStringView valor)
{
    qsizetype limpo = 0; // start of the run not yet appended
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const char16_t c = valor[i].unicode();
        if (c != u'\\' && c != u'"' && c >= 0x20)
            continue;
        destino.append(valor.mid(limpo, i - limpo));
        if (c < 0x20) {
            destino += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        } else {
            destino += QLatin1Char('\\');
            destino += QChar(c);
        }
        limpo = i + 1;
    }
    destino.append(valor.mid(limpo));
}

} // namespace

QByteArray textoJson(const QSqlDatabase& db, const QString& tabela)
{
    // The name is checked before it reaches the statement text.
    if (!tabela_interno::identificadorSimples(tabela))
        throw ErroInterno(
            QStringLiteral("[textoJson] erro interno: nome de tabela inválido: %1").arg(tabela));
    QSqlQuery q = executaComando(db, QStringLiteral("SELECT * FROM %1").arg(citaIdentificador(tabela)), {},
        QStringLiteral("Erro ao ler a tabela %1").arg(tabela));
    const QSqlRecord rec = q.record();
    QStringList campos;
    // Each field's opening text, such as "EMPRESA":", is built once here and reused for every row.
    for (int i = 0; i < rec.count(); ++i) {
        QString campo = QStringLiteral("\"");
        acrescentaEscapado(campo, rec.fieldName(i));
        campos << campo + QStringLiteral("\":\"");
    }

    QString texto = QStringLiteral("{ \"");
    acrescentaEscapado(texto, tabela);
    texto += QStringLiteral("\":[");
    bool primeira = true;
    while (q.next()) {
        // Rows are separated by a comma and a space, fields within a row by a bare comma, as in
        // the header's example.
        if (!primeira)
            texto += QStringLiteral(", ");
        primeira = false;
        texto += QLatin1Char('{');
        for (int i = 0; i < campos.size(); ++i) {
            if (i > 0)
                texto += QLatin1Char(',');
            texto += campos.at(i);
            acrescentaEscapado(texto, textoDoValor(q.value(i)));
            texto += QLatin1Char('"');
        }
        texto += QLatin1Char('}');
    }
    // q.next() returning false does not tell an error apart from the end of the rows, so the
    // query's error is checked after the loop.
    if (q.lastError().isValid())
        throw ErroBanco(QStringLiteral("Erro ao ler a tabela %1: %2").arg(tabela, q.lastError().text()));
    // No row was written, so an empty table gives [{}] rather than [].
    if (primeira)
        texto += QStringLiteral("{}");
    texto += QStringLiteral("] }");
    return cp1252::codifica(texto);
}

void gravaJson(const QSqlDatabase& db, const QString& tabela, const QString& pasta)
{
    gravaArquivo(pasta, tabela + extensoesTabela::Json, textoJson(db, tabela));
}

void gravaJsonDoArquivo(const QString& arquivoDados, const QString& tabela, const QString& pasta)
{
    tabela_interno::ConexaoArquivo conexao(
        arquivoDados, true, QStringLiteral("Erro ao ler a tabela %1").arg(tabela));
    gravaJson(conexao.db(), tabela, pasta);
}

} // namespace vex
