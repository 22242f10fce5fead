/*
 * Fills the neighbourhood box for a municipality from the V_BAIRRO view and drives its type-ahead.
 * CarregaBairros first asks MunicipioComBairros whether a list exists and BairrosPorDistrito how
 * to filter it, then queries and chooses the text to show. BuscaIncremental works out the text a
 * key would leave, keeps the prefix up to the new caret and matches it with primeiroQueComeca,
 * returning a result for the widget to apply. Neither function keeps state between calls.
 */
#include "core/common/valida/Bairros.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/text/StrUtls.h"
#include "core/common/valida/Enderecos.h"

#include <QSqlQuery>

#include <algorithm>

namespace vex
{

ListaBairros CarregaBairros(const QString& codUF, const QString& distrito, const QString& bairroAtual,
    const QString& codMunic, const QSqlDatabase& db)
{
    ListaBairros r;
    // Decided before the database check, so without a list an unopened db is never touched.
    if (!MunicipioComBairros(codUF, codMunic)) {
        const bool tudoDado
            = !codUF.trimmed().isEmpty() && !codMunic.trimmed().isEmpty() && !distrito.trimmed().isEmpty();
        r.texto = tudoDado ? ListaBairros::Texto::Manter : ListaBairros::Texto::Limpar;
        return r;
    }

    if (!db.isValid() || !db.isOpen())
        throw ErroInterno(QStringLiteral("[CarregaBairros] erro interno: database não está aberto"));
    const bool porDistrito = BairrosPorDistrito(codUF, codMunic);
    const QString sql = porDistrito
        ? QStringLiteral("Select * From v_bairro Where coduf = :pcoduf and codmunic = :pcodmunic "
                         "and dist = :pdist order by bairro")
        : QStringLiteral(
            "Select * From v_bairro Where coduf = :pcoduf and codmunic = :pcodmunic order by bairro");
    QVariantMap valores { { QStringLiteral(":pcoduf"), codUF }, { QStringLiteral(":pcodmunic"), codMunic } };
    if (porDistrito)
        valores.insert(QStringLiteral(":pdist"), distrito.left(2));
    QSqlQuery q = executaComando(db, sql, valores);

    // OutroBairro goes first, so index 0 is the fallback selection when bairroAtual is not found.
    r.itens << OutroBairro;
    while (q.next())
        r.itens << q.value(QStringLiteral("BAIRRO")).toString();

    if (bairroAtual.trimmed().isEmpty()) {
        r.texto = ListaBairros::Texto::Limpar;
        return r;
    }
    r.texto = ListaBairros::Texto::Selecionar;
    r.indice = 0;
    for (int i = 0; i < r.itens.size(); ++i) {
        if (r.itens.at(i).compare(bairroAtual, Qt::CaseInsensitive) == 0) {
            r.indice = i;
            break;
        }
    }
    return r;
}

namespace
{

int primeiroQueComeca(const QStringList& itens, const QString& digitado)
{
    for (int i = 0; i < itens.size(); ++i) {
        // The whole list is tried ignoring case before any accent folding, so a case-only match
        // wins over an earlier item that matches only once accents are removed.
        if (itens.at(i).startsWith(digitado, Qt::CaseInsensitive))
            return i;
    }
    const QString semAcento = SemAcentos(digitado);
    for (int i = 0; i < itens.size(); ++i) {
        if (SemAcentos(itens.at(i)).startsWith(semAcento, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace

ResultadoBusca BuscaIncremental(const QStringList& itens, const EstadoEdicao& estado, QChar tecla)
{
    ResultadoBusca r;
    const bool retrocesso = tecla == TeclaRetrocesso;
    if (!retrocesso && !tecla.isPrint())
        return r;

    const QString& texto = estado.texto;
    const int tamanho = int(texto.size());
    // Out-of-range editor values are pulled into the text; with a selection the caret is taken as
    // its start.
    const int selInicio = std::clamp(estado.selInicio, 0, tamanho);
    const int selTamanho = std::clamp(estado.selTamanho, 0, tamanho - selInicio);
    const int cursor = selTamanho > 0 ? selInicio : std::clamp(estado.cursor, 0, tamanho);

    QString novo = texto;
    if (selTamanho > 0)
        novo.remove(selInicio, selTamanho);
    if (retrocesso) {
        if (selTamanho == 0 && cursor > 0)
            novo.remove(cursor - 1, 1);
    } else {
        novo.insert(cursor, tecla);
    }
    if (novo.isEmpty())
        return r;

    r.consumida = true;
    // posicao is the caret after the key and so the length of the typed prefix. Example: "CENTRO"
    // with "TRO" selected (3, 3) and key 'T' gives "CENT", posicao 4, and selects "RO" (4, 2);
    // backspace there gives "CEN", posicao 2, prefix "CE".
    const int posicao = retrocesso ? cursor - 1 : cursor + 1;
    // Backspace with the caret at 1 or 0 and nothing selected lands here and clears the box.
    if (posicao <= 0) {
        r.texto.clear();
        return r;
    }

    const int i = primeiroQueComeca(itens, novo.left(posicao));
    if (i < 0) {
        r.bipe = true;
        // The text and selection from before the key are handed back, so the box stays as it was.
        r.texto = texto;
        r.selInicio = selInicio;
        r.selTamanho = selTamanho;
        return r;
    }
    r.texto = itens.at(i);
    r.indice = i;
    r.selInicio = posicao;
    r.selTamanho = int(r.texto.size()) - posicao;
    return r;
}

} // namespace vex
