/*
 * Turns CSV bytes into typed rows for schema tables and writes them to the store. preparaArquivo
 * decodes one file, matches its header against the table's schema columns and converts every
 * field. It stops at the first problem, returning a PreparoCarga whose erro names the file, the
 * line and the reason. preparaPasta runs it over each CSV of a folder, gravaCarga empties and
 * refills each table, and carregaReferencias wraps the writing in one transaction so a refusal or
 * database failure leaves the store untouched.
 */
#include "core/install/CargaReferencia.h"

#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/uDBUtils.h"
#include "core/install/LeitorCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace vex
{
namespace
{

using esquema::Conjunto;
using esquema::DefinicaoTabela;
using esquema::Tipo;

PreparoCarga recusa(const QString& arquivo, int linha, const QString& motivo)
{
    PreparoCarga p;
    p.erro = QStringLiteral("%1, linha %2: %3").arg(arquivo).arg(linha).arg(motivo);
    return p;
}

// Line (from 1) of the first byte sequence that is not UTF-8, or 0.
int linhaUtf8Invalida(const QByteArray& bytes)
{
    // A fresh decoder per line means hasError reports on that line alone, which yields the 1-based
    // line number used in the refusal.
    int linha = 1;
    for (const QByteArray& trecho : bytes.split('\n')) {
        QStringDecoder dec(QStringDecoder::Utf8);
        const QString texto = dec.decode(trecho); // decoding happens on conversion
        (void)texto;
        if (dec.hasError())
            return linha;
        ++linha;
    }
    return 0;
}

// Characters as a person counts them (a surrogate pair is one).
qsizetype caracteres(const QString& s)
{
    // Starts from UTF-16 units and drops one per low surrogate, e.g. "a" plus one emoji has size 3
    // and counts as 2, so width checks match what a person sees.
    qsizetype n = s.size();
    for (QChar c : s) {
        if (c.isLowSurrogate())
            --n;
    }
    return n;
}

// Converts one field; returns the reason when the value does not fit the column.
QString converte(const esquema::Campo& campo, const QString& valor, QChar separador, QVariant& saida)
{
    const QString nome = QLatin1String(campo.nome);
    // An empty field becomes a null QVariant of the column's type, so binding stores a typed NULL;
    // a required column refuses it instead.
    if (valor.isEmpty()) {
        if (campo.obrigatorio)
            return QStringLiteral("a coluna %1 é obrigatória").arg(nome);
        saida = campo.tipo == Tipo::Texto ? QVariant(QMetaType::fromType<QString>())
            : campo.tipo == Tipo::Real    ? QVariant(QMetaType::fromType<double>())
                                          : QVariant(QMetaType::fromType<int>());
        return {};
    }
    switch (campo.tipo) {
    case Tipo::Texto: {
        const qsizetype n = caracteres(valor);
        // Width is compared in counted characters, so a text of exactly largura characters fits
        // and one more is refused.
        if (n > campo.largura)
            return QStringLiteral("texto de %1 caracteres na coluna %2, que aceita %3")
                .arg(n)
                .arg(nome)
                .arg(campo.largura);
        saida = valor;
        return {};
    }
    case Tipo::Real: {
        QString t = valor.trimmed();
        // With ';' between fields a decimal comma is the natural spelling.
        if (separador == u';' && !t.contains(u'.'))
            t.replace(u',', u'.');
        bool ok = false;
        // The C locale reads only '.' as the decimal point, so "1,5" is accepted only after the
        // replacement above; non-finite results are refused even if they parse.
        const double d = QLocale::c().toDouble(t, &ok);
        if (!ok || !std::isfinite(d))
            return QStringLiteral("\"%1\" não é um número (coluna %2)").arg(valor, nome);
        saida = d;
        return {};
    }
    case Tipo::Inteiro: {
        bool ok = false;
        // Read as 64-bit first so the range test can see overflow: "3000000000" parses but exceeds
        // int and is refused.
        const qlonglong v = QLocale::c().toLongLong(valor.trimmed(), &ok);
        if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return QStringLiteral("\"%1\" não é um número inteiro (coluna %2)").arg(valor, nome);
        saida = int(v);
        return {};
    }
    }
    return {};
}

} // namespace

PreparoCarga preparaArquivo(const QString& nomeArquivo, const QByteArray& bytes, CodificacaoCsv cod)
{
    // The table name is the file name without its last suffix: "infx.csv" gives "infx", which the
    // schema look-up matches in any case.
    const QString nomeTabela = QFileInfo(nomeArquivo).completeBaseName();
    const DefinicaoTabela* def = esquema::procuraTabela(nomeTabela);
    if (!def)
        return recusa(nomeArquivo, 1, QStringLiteral("tabela desconhecida"));
    if (def->conjunto != Conjunto::Referencia && def->conjunto != Conjunto::Layout)
        return recusa(nomeArquivo, 1,
            QStringLiteral("a tabela %1 não é de referência nem de layout").arg(def->nomeTabela()));

    QString texto;
    if (cod == CodificacaoCsv::Cp1252) {
        texto = cp1252::decodifica(bytes);
    } else {
        // UTF-8 is checked first because QString::fromUtf8 would replace bad bytes instead of
        // failing.
        if (const int l = linhaUtf8Invalida(bytes))
            return recusa(nomeArquivo, l,
                QStringLiteral("texto fora do padrão UTF-8 (use --cp1252 para arquivos Windows-1252)"));
        texto = QString::fromUtf8(bytes);
    }

    const csv::Leitura leitura = csv::le(texto);
    if (!leitura.ok())
        return recusa(nomeArquivo, leitura.linhaErro, leitura.erro);
    if (leitura.registros.isEmpty())
        return recusa(nomeArquivo, 1, QStringLiteral("arquivo sem cabeçalho"));

    ArquivoReferencia arq;
    arq.arquivo = nomeArquivo;
    arq.tabela = def;
    const csv::Registro& cab = leitura.registros.first();
    QSet<const esquema::Campo*> vistas;
    // Header names are trimmed and resolved in any case; duplicates are caught by the resolved
    // Campo pointer, so "ano" and "ANO" clash.
    for (const QString& bruto : cab.campos) {
        const QString nome = bruto.trimmed();
        const esquema::Campo* c = def->campo(nome);
        if (!c)
            return recusa(nomeArquivo, cab.linha,
                QStringLiteral("coluna desconhecida \"%1\" na tabela %2").arg(nome, def->nomeTabela()));
        if (vistas.contains(c))
            return recusa(
                nomeArquivo, cab.linha, QStringLiteral("coluna %1 repetida").arg(QLatin1String(c->nome)));
        vistas.insert(c);
        arq.colunas << c;
    }
    // Optional columns may be left out of the header; required ones may not.
    for (const esquema::Campo& c : def->campos) {
        if (c.obrigatorio && !vistas.contains(&c))
            return recusa(nomeArquivo, cab.linha,
                QStringLiteral("falta a coluna obrigatória %1").arg(QLatin1String(c.nome)));
    }

    const qsizetype esperados = arq.colunas.size();
    // Record 0 is the header; each later record must have exactly as many fields as the header,
    // and values are converted in header order so each row of arq.linhas lines up with
    // arq.colunas.
    for (qsizetype r = 1; r < leitura.registros.size(); ++r) {
        const csv::Registro& reg = leitura.registros.at(r);
        if (reg.campos.size() != esperados)
            return recusa(nomeArquivo, reg.linha,
                QStringLiteral("%1 campos, o cabeçalho tem %2").arg(reg.campos.size()).arg(esperados));
        QVariantList valores;
        valores.reserve(esperados);
        for (qsizetype k = 0; k < esperados; ++k) {
            QVariant v;
            const QString motivo = converte(*arq.colunas.at(k), reg.campos.at(k), leitura.separador, v);
            if (!motivo.isEmpty())
                return recusa(nomeArquivo, reg.linha, motivo);
            valores << v;
        }
        arq.linhas << valores;
    }

    PreparoCarga p;
    p.arquivos << arq;
    return p;
}

PreparoCarga preparaPasta(const QString& pasta, CodificacaoCsv cod)
{
    PreparoCarga total;
    QDir dir(pasta);
    // A missing folder gives an empty but sound result; carregaReferencias turns emptiness into
    // its own error.
    if (!dir.exists())
        return total;
    // Files are visited in name order, so with several bad files the same one is reported each
    // time.
    const QFileInfoList arquivos = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    QHash<const DefinicaoTabela*, QString> origem;
    for (const QFileInfo& fi : arquivos) {
        if (fi.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0)
            continue;
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly))
            return recusa(
                fi.fileName(), 1, QStringLiteral("não foi possível ler o arquivo: %1").arg(f.errorString()));
        // The first refusal ends the whole folder; nothing from other files is kept.
        PreparoCarga um = preparaArquivo(fi.fileName(), f.readAll(), cod);
        if (!um.ok())
            return um;
        const ArquivoReferencia& arq = um.arquivos.first();
        // Two files naming one table, e.g. "infx.csv" and "INFX.CSV", are refused rather than one
        // replacing the other.
        if (origem.contains(arq.tabela))
            return recusa(fi.fileName(), 1,
                QStringLiteral("a tabela %1 já vem do arquivo %2")
                    .arg(arq.tabela->nomeTabela(), origem.value(arq.tabela)));
        origem.insert(arq.tabela, fi.fileName());
        total.arquivos << arq;
    }
    // Reordered by schema table name with a byte comparison, giving the sorted order PreparoCarga
    // promises whatever the file names are.
    std::sort(total.arquivos.begin(), total.arquivos.end(),
        [](const auto& a, const auto& b) { return qstrcmp(a.tabela->nome, b.tabela->nome) < 0; });
    return total;
}

void gravaCarga(QSqlDatabase& db, const QList<ArquivoReferencia>& arquivos)
{
    for (const ArquivoReferencia& arq : arquivos) {
        // Only names from the schema reach the statement text.
        const QString tabela = arq.tabela->nomeTabela();
        // Each prepared table is emptied first, so the file replaces its contents; a file with
        // only a header leaves the table empty.
        executaComando(db, QStringLiteral("DELETE FROM %1").arg(tabela), {}, tabela);
        if (arq.linhas.isEmpty())
            continue;
        QStringList colunas, marcas;
        for (const esquema::Campo* c : arq.colunas) {
            colunas << QLatin1String(c->nome);
            marcas << QStringLiteral("?");
        }
        // One statement prepared once for all the rows.
        QSqlQuery q(db);
        // The column list comes from the file's header, so columns left out of the file get no
        // value from this statement; values then bind by position in the same order.
        if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(tabela, colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')))))
            throw ErroBanco(QStringLiteral("%1: %2").arg(tabela, q.lastError().text()));
        for (const QVariantList& linha : arq.linhas) {
            for (qsizetype k = 0; k < linha.size(); ++k)
                q.bindValue(int(k), linha.at(k));
            // A failing row throws ErroBanco, leaving the rollback to the caller's transaction.
            if (!q.exec())
                throw ErroBanco(QStringLiteral("%1: %2").arg(tabela, q.lastError().text()));
        }
    }
}

ResultadoCarga carregaReferencias(QSqlDatabase& db, const QString& pasta, CodificacaoCsv cod)
{
    ResultadoCarga r;
    const PreparoCarga p = preparaPasta(pasta, cod);
    if (!p.ok()) {
        r.erro = p.erro;
        return r;
    }
    if (p.arquivos.isEmpty()) {
        r.erro = QStringLiteral("Nenhum arquivo CSV em %1").arg(QDir::toNativeSeparators(pasta));
        return r;
    }
    // Every table is confirmed to exist before the transaction starts, so a missing one refuses
    // the load without writing.
    for (const ArquivoReferencia& arq : p.arquivos) {
        if (!existeTabela(db, arq.tabela->nomeTabela())) {
            r.erro = QStringLiteral("%1, linha 1: a tabela %2 não está instalada")
                         .arg(arq.arquivo, arq.tabela->nomeTabela());
            return r;
        }
    }
    if (!db.transaction()) {
        r.erro = db.lastError().text();
        return r;
    }
    // A failure while writing rolls back every DELETE and INSERT made so far.
    try {
        gravaCarga(db, p.arquivos);
    } catch (const VexErro& e) {
        db.rollback();
        r.erro = e.texto();
        return r;
    }
    if (!db.commit()) {
        const QString erro = db.lastError().text();
        db.rollback();
        r.erro = erro;
        return r;
    }
    // Row counts are reported per table, in the sorted order of the preparation, only after a
    // successful commit.
    for (const ArquivoReferencia& arq : p.arquivos)
        r.tabelas << qMakePair(arq.tabela->nomeTabela(), int(arq.linhas.size()));
    return r;
}

} // namespace vex
