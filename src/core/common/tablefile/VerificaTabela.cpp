/*
 * Checks a table file in stages, each stopping at the first failure. The .dat is found without
 * regard to case and its SQLite header is compared with its size. Then the .idx beside it is
 * located, and a read-only private connection runs the integrity check and compares the schema
 * with the .idx statements. reparaTabela and otimizaTabela reuse the same header check, then run
 * REINDEX or VACUUM on a writable connection. Every answer is a boolean, with the reason written
 * to *motivo only when motivo is not null.
 */
#include "core/common/tablefile/VerificaTabela.h"

#include "core/common/base/Arquivos.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/tablefile/ArquivosTabela.h"
#include "core/common/tablefile/EsquemaTabela.h"
#include "core/common/tablefile/SqlInterno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

namespace vex
{
namespace
{

QString nativo(const QString& arquivo)
{
    return QDir::toNativeSeparators(arquivo);
}

// How a failure to read the table file begins.
QString danificada(const QString& arquivo)
{
    return QStringLiteral("A tabela %1 está danificada").arg(nativo(arquivo));
}

// Always false, so that return falha(motivo, texto) records the reason and gives the answer in one
// step.
bool falha(QString* motivo, const QString& texto)
{
    if (motivo)
        *motivo = texto;
    return false;
}

quint32 grandeEndian(const QByteArray& b, int pos, int tamanho)
{
    // Reads tamanho bytes at pos as a big-endian number: the bytes 0x10 0x00 give 4096.
    quint32 v = 0;
    for (int i = 0; i < tamanho; ++i)
        v = (v << 8) | uchar(b.at(pos + i));
    return v;
}

// Checks what the SQLite header promises against the file itself, so a file
// cut short is reported as such (SQLite reads missing pages as zeros).
// Empty when sound, otherwise the reason.
QString confereCabecalho(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nativo(arquivo), f.errorString());
    const QByteArray cab = f.read(100);
    const qint64 tamanho = f.size();
    const QString naoTabela
        = QStringLiteral("O arquivo %1 não é uma tabela do sistema.").arg(nativo(arquivo));
    // A SQLite file starts with a 100-byte header whose first 16 bytes are the format string
    // ending in a zero byte.
    if (cab.size() < 100 || !cab.startsWith(QByteArray("SQLite format 3\0", 16)))
        return naoTabela;
    // Bytes 16 and 17 hold the page size; in the SQLite format the value 1 stands for 65536.
    quint32 pagina = grandeEndian(cab, 16, 2);
    if (pagina == 1)
        pagina = 65536;
    // A page size must be a power of two from 512 to 65536; (p & (p - 1)) is zero only for powers
    // of two.
    if (pagina < 512 || pagina > 65536 || (pagina & (pagina - 1)) != 0)
        return naoTabela;
    const QString incompleto = QStringLiteral("O arquivo %1 está incompleto.").arg(nativo(arquivo));
    // A complete file is a whole number of pages: 10000 bytes with 4096-byte pages is reported as
    // incomplete.
    if (tamanho % pagina != 0)
        return incompleto;
    const quint32 paginas = grandeEndian(cab, 28, 4);
    // The page count at offset 28 is trusted only when the version number at 92 matches the change
    // counter at 24. In that case 10 pages of 4096 bytes need at least 40960 bytes in the file.
    const bool contagemValida = paginas != 0 && grandeEndian(cab, 92, 4) == grandeEndian(cab, 24, 4);
    if (contagemValida && tamanho < qint64(paginas) * pagina)
        return incompleto;
    return {};
}

// Path of the .dat found without regard to case after the header check;
// empty with *motivo set otherwise.
QString localizaDat(const QString& arquivoDat, QString* motivo)
{
    const QFileInfo fi(arquivoDat);
    const QString arquivo = localizaSemCaixa(fi.absolutePath(), fi.fileName());
    if (arquivo.isEmpty()) {
        falha(motivo, QStringLiteral("Arquivo da tabela não encontrado: %1").arg(nativo(arquivoDat)));
        return {};
    }
    const QString erro = confereCabecalho(arquivo);
    if (!erro.isEmpty()) {
        falha(motivo, erro);
        return {};
    }
    return arquivo;
}

// Runs the integrity check; empty when it says "ok", otherwise the reason.
QString integridade(const QSqlDatabase& db, const QString& arquivo)
{
    // At most 20 problems are listed. A failure of the statement itself is reported as damage to
    // the file.
    QSqlQuery q = executaComando(db, QStringLiteral("PRAGMA integrity_check(20)"), {}, danificada(arquivo));
    QStringList linhas;
    while (q.next())
        linhas << q.value(0).toString();
    // A sound file answers with exactly one row reading ok; any other set of rows is joined into
    // the reason.
    if (linhas == QStringList { QStringLiteral("ok") })
        return {};
    return QStringLiteral("A tabela %1 está danificada: %2")
        .arg(nativo(arquivo), linhas.join(QStringLiteral("; ")));
}

struct Objeto {
    QString tipo, nome, sql;
};

QList<Objeto> objetos(const QSqlDatabase& db, const QString& arquivo)
{
    QSqlQuery q = executaComando(db,
        QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY rowid"), {}, danificada(arquivo));
    QList<Objeto> r;
    while (q.next()) {
        Objeto o { q.value(0).toString(), q.value(1).toString(), q.value(2).toString() };
        // Internal objects such as sqlite_sequence or automatic indexes are left out of the checks
        // and the comparison.
        if (!o.nome.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            r << o;
    }
    return r;
}

bool verificaAberta(const QSqlDatabase& db, const QString& arquivo, const QString& idx,
    const QString& esperada, QString* motivo)
{
    const QString erro = integridade(db, arquivo);
    if (!erro.isEmpty())
        return falha(motivo, erro);

    const QList<Objeto> objs = objetos(db, arquivo);
    QStringList tabelas, comandos;
    for (const Objeto& o : objs) {
        // A view or a trigger runs code when the table is used: never part of a table file.
        if (o.tipo == QLatin1String("view") || o.tipo == QLatin1String("trigger"))
            return falha(motivo,
                QStringLiteral("O arquivo %1 contém %2 %3; uma tabela do sistema tem apenas a tabela e "
                               "seus índices.")
                    .arg(nativo(arquivo),
                        o.tipo == QLatin1String("view") ? QStringLiteral("a visão")
                                                        : QStringLiteral("o gatilho"),
                        o.nome));
        if (o.tipo == QLatin1String("table"))
            tabelas << o.nome;
        // Objects without SQL text are not compared. The CREATE TABLE and each CREATE INDEX are
        // compared after trimming.
        if (!o.sql.isEmpty())
            comandos << o.sql.trimmed();
    }
    if (tabelas.size() != 1)
        return falha(motivo,
            QStringLiteral("O arquivo %1 deve conter uma única tabela, mas contém %2.")
                .arg(nativo(arquivo))
                .arg(tabelas.size()));
    // The single table must have the expected name in any case, so GINFCADC and GInfCadc both
    // match.
    if (tabelas.first().compare(esperada, Qt::CaseInsensitive) != 0)
        return falha(motivo,
            QStringLiteral("A tabela do arquivo %1 chama-se %2; esperava-se %3.")
                .arg(nativo(arquivo), tabelas.first(), esperada));

    QFile f(idx);
    if (!f.open(QIODevice::ReadOnly))
        return falha(motivo,
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nativo(idx), f.errorString()));
    QStringList doIdx = leTextoIdx(f.readAll());
    // Both lists are sorted, so only the set of statements and their exact text matter, not their
    // order.
    comandos.sort();
    doIdx.sort();
    if (comandos != doIdx)
        return falha(motivo,
            QStringLiteral("A estrutura da tabela %1 difere do arquivo de índices %2.")
                .arg(nativo(arquivo), nativo(idx)));
    return true;
}

} // namespace

bool verificaTabela(const QString& arquivoDat, QString* motivo)
{
    const QString arquivo = localizaDat(arquivoDat, motivo);
    if (arquivo.isEmpty())
        return false;
    const QFileInfo fi(arquivoDat);
    const QString idx
        = localizaArquivoTabela(fi.absolutePath(), fi.completeBaseName(), extensoesTabela::Indices);
    if (idx.isEmpty())
        return falha(motivo,
            QStringLiteral("Arquivo de índices da tabela não encontrado: %1")
                .arg(nativo(
                    QDir(fi.absolutePath()).filePath(fi.completeBaseName() + extensoesTabela::Indices))));
    try {
        tabela_interno::ConexaoArquivo conexao(arquivo, true, danificada(arquivo));
        // The expected table name is the file's base name in upper case: GInfCadc.dat expects
        // GINFCADC.
        return verificaAberta(conexao.db(), arquivo, idx, fi.completeBaseName().toUpper(), motivo);
    } catch (const VexErro& e) {
        // Errors from opening or querying become the reason instead of leaving the function.
        return falha(motivo, e.texto());
    }
}

bool reparaTabela(const QString& arquivoDat, QString* motivo)
{
    const QString arquivo = localizaDat(arquivoDat, motivo);
    if (arquivo.isEmpty())
        return false;
    try {
        const QString contexto = QStringLiteral("Não foi possível reparar a tabela %1").arg(nativo(arquivo));
        tabela_interno::ConexaoArquivo conexao(arquivo, false, contexto);
        // Every index is rebuilt first, so the integrity check then runs against the rebuilt
        // indexes.
        executaComando(conexao.db(), QStringLiteral("REINDEX"), {}, contexto);
        const QString erro = integridade(conexao.db(), arquivo);
        // True when the check is clean; otherwise falha stores the reason and the expression gives
        // false.
        return erro.isEmpty() || falha(motivo, erro);
    } catch (const VexErro& e) {
        return falha(motivo, e.texto());
    }
}

bool otimizaTabela(const QString& arquivoDat, QString* motivo)
{
    const QString arquivo = localizaDat(arquivoDat, motivo);
    if (arquivo.isEmpty())
        return false;
    try {
        const QString contexto = QStringLiteral("Não foi possível otimizar a tabela %1").arg(nativo(arquivo));
        tabela_interno::ConexaoArquivo conexao(arquivo, false, contexto);
        executaComando(conexao.db(), QStringLiteral("VACUUM"), {}, contexto);
        return true;
    } catch (const VexErro& e) {
        return falha(motivo, e.texto());
    }
}

} // namespace vex
