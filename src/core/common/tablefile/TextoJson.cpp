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

// One value as it stands between the quotes of the JSON text, before
// encoding: backslash, double quote and characters below 0x20 escaped.
QString escapaValorJson(const QString& valor)
{
    QString r;
    r.reserve(valor.size());
    for (const QChar c : valor) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) {
            r += QLatin1Char('\\');
            r += c;
        } else if (c.unicode() < 0x20) {
            r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace

QByteArray textoJson(const QSqlDatabase& db, const QString& tabela)
{
    if (!tabela_interno::identificadorSimples(tabela))
        throw ErroInterno(
            QStringLiteral("[textoJson] erro interno: nome de tabela inválido: %1").arg(tabela));
    QSqlQuery q = executaComando(db, QStringLiteral("SELECT * FROM %1").arg(citaIdentificador(tabela)), {},
        QStringLiteral("Erro ao ler a tabela %1").arg(tabela));
    const QSqlRecord rec = q.record();
    QStringList campos;
    for (int i = 0; i < rec.count(); ++i)
        campos << QLatin1Char('"') + escapaValorJson(rec.fieldName(i)) + QStringLiteral("\":\"");

    QString texto = QStringLiteral("{ \"") + escapaValorJson(tabela) + QStringLiteral("\":[");
    bool primeira = true;
    while (q.next()) {
        if (!primeira)
            texto += QStringLiteral(", ");
        primeira = false;
        texto += QLatin1Char('{');
        for (int i = 0; i < campos.size(); ++i) {
            if (i > 0)
                texto += QLatin1Char(',');
            texto += campos.at(i) + escapaValorJson(textoDoValor(q.value(i))) + QLatin1Char('"');
        }
        texto += QLatin1Char('}');
    }
    if (q.lastError().isValid())
        throw ErroBanco(QStringLiteral("Erro ao ler a tabela %1: %2").arg(tabela, q.lastError().text()));
    if (primeira)
        texto += QStringLiteral("{}");
    texto += QStringLiteral("] }");
    return cp1252::codifica(texto);
}

void gravaJson(const QSqlDatabase& db, const QString& tabela, const QString& pasta)
{
    gravaArquivo(pasta, tabela + extensoesTabela::Json, textoJson(db, tabela));
}

} // namespace vex
