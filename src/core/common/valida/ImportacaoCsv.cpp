/*
 * Turns the bytes of a questionnaire CSV into lines and fields and checks each field against a
 * layout read from a table. DecodificaArquivoImportacao, LinhasImportacao and CamposImportacao
 * each take what the previous one returns. ValidaCampoImportacao looks a position up in a
 * LayoutImportacao, applies the type, size and digit rules, runs the named content check through
 * ConteudoValido, and repairs the value in place. The string "null" (Nulo) marks a value to be
 * stored as null, and TextoImportado and NumeroImportado turn it into null QVariants for binding.
 * RegistraDesfechoImportacao writes the closing summary.
 */
#include "core/common/valida/ImportacaoCsv.h"

#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/LFormata.h"
#include "core/common/valida/Campos.h"
#include "core/common/valida/Cnpj.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/NomesOficiais.h"
#include "core/common/valida/NumeroLogradouro.h"
#include "core/common/valida/TabelaUF.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vex
{
namespace
{

// Compared literally, so "NULL" or "Null" are not the marker.
const QString Nulo = QStringLiteral("null");

// Exact, case-sensitive membership test for the fixed ranges: "1 " or "01" do not match "1".
bool umDe(const QString& valor, std::initializer_list<const char*> lista)
{
    for (const char* v : lista)
        if (valor == QLatin1String(v))
            return true;
    return false;
}

// First column of the first row on the default database; empty without a row.
QString consulta(const QString& sql, const QVariantMap& parametros)
{
    QSqlQuery q
        = executaComando(DatabasePadrao(), sql, parametros, {}, QStringLiteral("ValidaCampoImportacao"));
    // With no row the result is empty, which unidadesNoCadastro's toInt turns into 0.
    return q.next() ? q.value(0).toString() : QString();
}

// Only existence matters: true as soon as one row comes back.
bool encontra(const QString& sql, const QVariantMap& parametros)
{
    QSqlQuery q
        = executaComando(DatabasePadrao(), sql, parametros, {}, QStringLiteral("ValidaCampoImportacao"));
    return q.next();
}

int unidadesNoCadastro(const QString& empresa)
{
    // Counts the local units already stored for the CNPJ root.
    return consulta(QStringLiteral("SELECT count(1) as QTDE FROM T_CADUL WHERE EMPRESA = :RAIZ "),
        { { QStringLiteral("RAIZ"), empresa } })
        .toInt();
}

bool sufixoValido(const QString& valor)
{
    // Example: "0001" passes; "0000", "001" and "00a1" fail.
    return valor.size() == 4 && SoNumeros(valor) && valor != QLatin1String("0000");
}

// The two check digits of a 12-character root + order number, empty when they cannot be computed.
QString digitosCnpj(const QString& doze)
{
    const QString d1 = DigitoMod11(doze, 12);
    if (d1.isEmpty())
        return {};
    // The second digit is computed over the twelve characters followed by the first digit. An
    // empty result from either step makes the whole result empty.
    const QString d2 = DigitoMod11(doze + d1, 13);
    return d2.isEmpty() ? QString() : d1 + d2;
}

bool conteudoValido(const QString& v, const QString& validacao, const ContextoCampo& ctx)
{
    // Upper-cased once for the checks that take the state. The value v is passed as given, except
    // to SIGLAUF.
    const QString uf = ctx.uf.toUpper();
    if (validacao == QLatin1String("CNAE"))
        return encontra(
            QStringLiteral("SELECT CNAE FROM CNAE WHERE CNAE = :CNAE "), { { QStringLiteral("CNAE"), v } });
    // The value is checked against the DVCNAE stored for the context's CNAE, not for v. An unknown
    // CNAE rejects it.
    if (validacao == QLatin1String("DVCNAE")) {
        QSqlQuery q
            = executaComando(DatabasePadrao(), QStringLiteral("SELECT DVCNAE FROM CNAE WHERE CNAE = :CNAE "),
                { { QStringLiteral("CNAE"), ctx.cnae } }, {}, QStringLiteral("ValidaCampoImportacao"));
        return q.next() && q.value(0).toString() == v;
    }
    if (validacao == QLatin1String("MUNICIPIO"))
        return !MunicipioOficial(uf, v).isEmpty();
    if (validacao == QLatin1String("DISTRITO")) {
        // Only the three municipalities whose neighbourhoods are listed per district check it.
        const QString codUF = CodigoUF(uf);
        // The municipality name comes from the context. When the state or municipality cannot be
        // resolved, the district passes unchecked.
        const QString codMunic = codUF.isEmpty() ? QString() : CodigoMunicipio(codUF, ctx.municipio);
        if (codMunic.isEmpty() || !BairrosPorDistrito(codUF, codMunic))
            return true;
        return !DistritoOficial(uf, ctx.municipio, v).isEmpty();
    }
    if (validacao == QLatin1String("CEP"))
        return v.size() == 8 && SoNumeros(v) && CepDaUF(IndiceUF(uf), v);
    if (validacao == QLatin1String("DDD"))
        return v.size() == 2 && SoNumeros(v) && DddDaUF(IndiceUF(uf), v);
    if (validacao == QLatin1String("DDDGERAL"))
        return v.size() == 2 && SoNumeros(v) && DddValido(v);
    if (validacao == QLatin1String("LOGRADOURO"))
        return !LogradouroOficial(uf, v).isEmpty();
    if (validacao == QLatin1String("SIGLAUF"))
        return IndiceUF(v.toUpper()) > 0;
    if (validacao == QLatin1String("SIMPLES"))
        return umDe(v, { "1", "2", "3", "4" });
    if (validacao == QLatin1String("SITCAD"))
        return umDe(v, { "01", "03", "04" });
    if (validacao == QLatin1String("SITCADVEX"))
        return umDe(v, { "01", "02", "03", "04" });
    if (validacao == QLatin1String("MUDESTR"))
        return umDe(v, { "00", "01", "02", "03", "06" });
    if (validacao == QLatin1String("ESTRUTVEXS"))
        return umDe(v, { "00", "01", "02", "03", "04", "05", "06" });
    if (validacao == QLatin1String("OUTFORMLIG"))
        return umDe(v, { "00", "01", "02", "03" });
    if (validacao == QLatin1String("DATMES"))
        return v.isEmpty()
            || umDe(v, { "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12" });
    if (validacao == QLatin1String("DATANO"))
        return v.isEmpty() || QString::compare(v, ctx.anoPesquisa) <= 0;
    if (validacao == QLatin1String("FAIXA_1-3"))
        return umDe(v, { "1", "2", "3" });
    if (validacao == QLatin1String("FAIXA_1-2"))
        return umDe(v, { "1", "2" });
    if (validacao == QLatin1String("FAIXA_0-1"))
        return umDe(v, { "0", "1" });
    if (validacao == QLatin1String("VALESTOQ"))
        return umDe(v, { "0", "1", "2", "3", "4" });
    if (validacao == QLatin1String("CLASCOM"))
        return umDe(v, { "1", "2", "3" });
    if (validacao == QLatin1String("SITCADUL"))
        return umDe(v, { "1", "2", "3", "4" });
    if (validacao == QLatin1String("OUTRASSIT"))
        return umDe(v, { "0", "1", "2", "3" });
    if (validacao == QLatin1String("DSCTIPOUL"))
        return umDe(v, { "1", "2", "3", "4", "5" });
    if (validacao == QLatin1String("CONSORCIO"))
        return umDe(v, { "01", "02" });
    if (validacao == QLatin1String("SITCADPRD"))
        return umDe(v, { "01", "02", "03", "04", "05", "06", "07" });
    if (validacao == QLatin1String("ULUNICA")) {
        // The context value "x" always rejects. "0" always passes; "1" passes only when T_CADUL
        // holds at most one unit for the root.
        if (ctx.empresa == QLatin1String("x"))
            return false;
        return v == QLatin1String("0") || (v == QLatin1String("1") && unidadesNoCadastro(ctx.empresa) <= 1);
    }
    if (validacao == QLatin1String("SUFIXO"))
        return sufixoValido(v);
    if (validacao == QLatin1String("SUFIXOPRD"))
        return sufixoValido(v)
            && encontra(
                QStringLiteral(
                    "SELECT SUFIXOUL FROM INFCADUL WHERE EMPRESA = :EMPRESA AND SUFIXOUL = :SUFIXOUL"),
                { { QStringLiteral("EMPRESA"), ctx.empresa }, { QStringLiteral("SUFIXOUL"), v } });
    if (validacao == QLatin1String("DVCNPJ"))
        return ctx.empresa != Nulo && ctx.sufixo != Nulo && v != Nulo
            && CnpjValido(ctx.empresa + ctx.sufixo + v);
    // Unknown check names reject.
    return false;
}

QString prefixo(int posicao, const QString& campo)
{
    // Common start of the per-position messages; the three leading blanks indent them in the log.
    return QStringLiteral("   Dados na posição %1 para inclusão no campo (%2)").arg(posicao).arg(campo);
}

} // namespace

QString DecodificaArquivoImportacao(const QByteArray& bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF", 3);
    // Only the UTF-8 mark switches to UTF-8; a UTF-8 file without it is decoded as Windows-1252.
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return cp1252::decodifica(bytes);
}

QStringList LinhasImportacao(const QString& texto)
{
    QStringList linhas;
    QString atual;
    // Walks the characters instead of splitting, so a lone CR, a lone LF and a CR LF pair each end
    // a line.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Consumes the LF of a CR LF pair so the pair ends one line.
            if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // Only truly empty lines are dropped. A line of blanks or control characters is kept,
            // because those became blanks.
            if (!atual.isEmpty())
                linhas.append(atual);
            atual.clear();
            continue;
        }
        // A tab or another control character pasted from a spreadsheet must
        // not end the field: it reads as a blank.
        atual.append(c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(QLatin1Char(' ')) : c);
    }
    // The last line need not end with a break.
    if (!atual.isEmpty())
        linhas.append(atual);
    return linhas;
}

QStringList CamposImportacao(const QString& linha)
{
    QString l = linha;
    // The ";" added when missing and the removal of the last element make "a;b" and "a;b;" both
    // give a, b. "a;b;;" gives a, b, "", and an empty line gives one empty field.
    if (!l.endsWith(QLatin1Char(';')))
        l.append(QLatin1Char(';'));
    QStringList campos = l.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    campos.removeLast();
    return campos;
}

LayoutImportacao::LayoutImportacao(const QString& tabela, const QList<PosicaoLayout>& linhas)
    : m_tabela(tabela)
{
    // A repeated position keeps the last row inserted. m_ultima is the highest position, not the
    // row count.
    for (const PosicaoLayout& l : linhas) {
        m_linhas.insert(l.posicao, l);
        m_ultima = std::max(m_ultima, l.posicao);
    }
}

LayoutImportacao LayoutImportacao::Carrega(const QSqlDatabase& db, const QString& tabela)
{
    // The table name is written into the SQL text because table names cannot be bound as
    // parameters.
    QSqlQuery q = executaComando(db,
        QStringLiteral("SELECT POSICAO, TIPO, TAMANHO, CAMPO, IND_SONUMEROS, IND_VALIDACAO FROM %1")
            .arg(tabela),
        {}, QStringLiteral("Erro na leitura do leiaute %1").arg(tabela));
    QList<PosicaoLayout> linhas;
    while (q.next()) {
        PosicaoLayout l;
        l.posicao = q.value(0).toInt();
        // Type and check names are trimmed and upper-cased so the comparisons with "S", "F",
        // "IGNORAR" and the check names are exact; CAMPO keeps its case.
        l.tipo = q.value(1).toString().trimmed().toUpper();
        l.tamanho = q.value(2).toInt();
        l.campo = q.value(3).toString().trimmed();
        // Only 1 means digits-only; NULL or any other value reads as false.
        l.soNumeros = q.value(4).toInt() == 1;
        l.validacao = q.value(5).toString().trimmed().toUpper();
        linhas.append(l);
    }
    return LayoutImportacao(tabela, linhas);
}

const PosicaoLayout* LayoutImportacao::linha(int posicao) const
{
    const auto it = m_linhas.constFind(posicao);
    // The pointer refers into m_linhas and is valid while this layout object lives.
    return it == m_linhas.constEnd() ? nullptr : &it.value();
}

bool ConteudoValido(const QString& validacao, const QString& valor, const ContextoCampo& ctx)
{
    // Errors of type VexErro from the look-ups become a plain rejection, so ValidaCampoImportacao
    // never sees them.
    try {
        return conteudoValido(valor, validacao, ctx);
    } catch (const VexErro&) {
        return false;
    }
}

bool ValidaCampoImportacao(const LayoutImportacao& layout, int posicao, QString& valor, QString& mensagem,
    const ContextoCampo& ctx, QString& campo)
{
    // Cleared first so a passing field leaves no stale message.
    mensagem.clear();
    const PosicaoLayout* l = layout.linha(posicao);
    // Set before the early return, so an unknown position reports an empty field name and passes.
    campo = l ? l->campo : QString();
    if (!l)
        return true;
    QStringList mensagens;
    const QString inicio = prefixo(posicao, l->campo);

    // IGNORAR always reports and empties the value, whatever it holds.
    if (l->validacao == QLatin1String("IGNORAR")) {
        mensagem = inicio + QStringLiteral(" serão ignorados porque o campo foi removido do questionario");
        valor.clear();
        return false;
    }
    // For numbers, empty becomes "null" and content that fails SoNumeros becomes "0" with a
    // message. No size or content check runs for this type.
    if (l->tipo == QLatin1String("F")) {
        if (valor.isEmpty())
            valor = Nulo;
        if (valor != Nulo && !SoNumeros(valor)) {
            mensagem = inicio
                + QStringLiteral(
                    " deve ser numérico mas possui caracter(es) alfanumérico(s). Será gravado zero "
                    "para este campo. Valor Informado: ")
                + valor;
            valor = QStringLiteral("0");
            return false;
        }
        return true;
    }
    // Types other than "S" and "F" pass untouched.
    if (l->tipo != QLatin1String("S"))
        return true;

    // A size of 0 or less turns truncation off. Example: size 3 and "ABCDE" keep "ABC", and a
    // message is added.
    if (l->tamanho > 0 && valor.size() > l->tamanho) {
        const QString truncado = valor.left(l->tamanho);
        mensagens << QStringLiteral(
            "   Dados na posição %1 excedeu o tamanho do campo (%2) que é de %3 caracteres. "
            "O valor para este campo será truncado. Valor informado: %4\r - Valor truncado: %5")
                         .arg(QString::number(posicao), l->campo, QString::number(l->tamanho), valor,
                             truncado);
        valor = truncado;
    }
    // Runs after truncation, so only the kept characters are tested; a blank value skips this
    // rule.
    if (!valor.trimmed().isEmpty() && l->soNumeros && !SoNumeros(valor)) {
        mensagens << inicio
                + QStringLiteral(
                    " não deve possuir caracteres alfanuméricos. O valor será gravado vazio para este "
                    "campo. Valor Informado: ")
                + valor;
        valor.clear();
    }
    const QString& v = l->validacao;
    // The content check sees the value after truncation and digit clearing, so a value emptied
    // above can still pass checks that accept empty, such as DATMES.
    if (!v.isEmpty()) {
        if (ConteudoValido(v, valor, ctx)) {
            // Accepted values take the spelling the store keeps.
            try {
                if (v == QLatin1String("SIGLAUF"))
                    valor = valor.toUpper();
                else if (v == QLatin1String("LOGRADOURO"))
                    valor = LogradouroOficial(ctx.uf.toUpper(), valor);
                else if (v == QLatin1String("MUNICIPIO"))
                    valor = MunicipioOficial(ctx.uf.toUpper(), valor);
                else if (v == QLatin1String("DISTRITO"))
                    valor = DistritoOficial(ctx.uf.toUpper(), ctx.municipio, valor);
            } catch (const VexErro&) {
                // The look-up that just accepted the value failed on a second
                // reading: the value stays as typed.
            }
        } else {
            const QString informado = inicio
                + QStringLiteral(
                    " está fora da faixa válida ou não consta na base de dados. Valor Informado: ")
                + valor;
            QString gravado = QStringLiteral(" será gravado nulo para este campo");
            // Rejected values default to "null". The branches below override this where the field
            // is stored empty or can be derived.
            valor = Nulo;
            if (umDe(v, { "MUNICIPIO", "DISTRITO", "SUFIXO", "SIGLAUF" })) {
                valor.clear();
            } else if (v == QLatin1String("ULUNICA")) {
                // A failing count leaves 0, which stores "0".
                int qtde = 0;
                try {
                    qtde = unidadesNoCadastro(ctx.empresa);
                } catch (const VexErro&) {
                }
                // The stored flag follows the units on record: "1" only when the root has exactly
                // one unit, otherwise "0".
                valor = qtde == 1 ? QStringLiteral("1") : QStringLiteral("0");
            } else if (v == QLatin1String("DVCNPJ")) {
                const QString doze = ctx.empresa + ctx.sufixo;
                // Digits are recomputed only when root and suffix together have twelve characters
                // (e.g. "12345678" + "0001") and neither is "null"; otherwise the field is stored
                // empty.
                const QString digitos = (doze.size() == 12 && ctx.empresa != Nulo && ctx.sufixo != Nulo)
                    ? digitosCnpj(doze)
                    : QString();
                valor = digitos;
                if (!digitos.isEmpty())
                    gravado = QStringLiteral(" será gravado %1 para este campo").arg(digitos);
            }
            mensagens << informado + gravado;
        }
    }
    // Messages are joined with CR, the same break used inside the size message. An empty list
    // means the field passed and also leaves mensagem empty.
    mensagem = mensagens.join(QLatin1Char('\r'));
    return mensagens.isEmpty();
}

QVariant TextoImportado(const QString& valor)
{
    // A QString-typed QVariant with no value, so binding writes NULL rather than the text "null".
    if (valor == Nulo)
        return QVariant(QMetaType::fromType<QString>());
    return valor;
}

QVariant NumeroImportado(const QString& valor)
{
    if (valor == Nulo || valor.trimmed().isEmpty())
        return QVariant(QMetaType::fromType<double>());
    return valor.trimmed().toDouble();
}

QString NumeroLogradouroImportado(const QString& valor)
{
    // Kept as given when empty, "null", SemNumero or digits only; anything else, such as "12A",
    // becomes SemNumero.
    if (valor.isEmpty() || valor == SemNumero || valor == Nulo || SoNumeros(valor))
        return valor;
    return SemNumero;
}

void RegistraDesfechoImportacao(ISaidaImportacao& saida, int encontradas, int importadas, bool restricoes)
{
    const QString& margem = MargemImportacao;
    // Two empty lines separate the outcome from the record messages above.
    saida.registra(QString());
    saida.registra(QString());
    // Zero found is tested before the all-imported case, so 0 of 0 reports that nothing was
    // imported instead of success. Example: 5 found and 3 imported with restrictions gives the
    // partial message with both counts and the restrictions sentence.
    if (encontradas == 0) {
        saida.registra(margem
            + QStringLiteral(
                "Nenhum questionário foi importado. Verifique se o arquivo está no leiaute correto."));
    } else if (importadas == encontradas) {
        saida.registra(margem
            + (restricoes ? QStringLiteral("Todos os questionários foram importados, mas possuem restrições. "
                                           "Verifique nas mensagens acima.")
                          : QStringLiteral("Importação concluída com sucesso!")));
    } else if (importadas > 0) {
        QString texto = margem
            + QStringLiteral("Importação concluída parcialmente. Questionários importados %1 do total de %2")
                  .arg(importadas)
                  .arg(encontradas);
        if (restricoes)
            texto += QStringLiteral(
                ". Um ou mais questionários possuem restrições verifique nas mensagens acima.");
        saida.registra(texto);
    } else {
        saida.registra(margem
            + QStringLiteral("Importação concluída. Nenhum questionário foi importado. Verifique as "
                             "restrições nas mensagens acima"));
    }
}

} // namespace vex
