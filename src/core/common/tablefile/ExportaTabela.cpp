#include "core/common/tablefile/ExportaTabela.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/SqlTexto.h"
#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ArquivosTabela.h"
#include "core/common/tablefile/EsquemaTabela.h"
#include "core/common/tablefile/SqlInterno.h"

#include <QDir>
#include <QTemporaryFile>
#include <QVariant>

namespace vex
{
namespace
{

enum class Linhas { Todas, DasEmpresas, Nenhuma };

// Whether the new file is forced to disk before it is published. A staging
// file (the chosen companies' rows, packed and removed moments later) need
// not be: the package or archive made from it is forced to disk whole.
enum class Gravacao { Duravel, Preparacao };

// Removes the temporary database (and a journal beside it) unless released.
class TemporarioGuarda
{
public:
    explicit TemporarioGuarda(QString arquivo)
        : m_arquivo(std::move(arquivo))
    {
    }
    ~TemporarioGuarda()
    {
        if (m_arquivo.isEmpty())
            return;
        QFile::remove(m_arquivo);
        QFile::remove(m_arquivo + QStringLiteral("-journal"));
    }
    void libera() { m_arquivo.clear(); }

private:
    QString m_arquivo;
};

bool temColuna(const QSqlDatabase& db, const QString& tabela, const QString& coluna)
{
    return executaComando(db,
        QStringLiteral("SELECT 1 FROM pragma_table_info(:t, 'main') WHERE name = :c COLLATE NOCASE"),
        { { QStringLiteral(":t"), tabela }, { QStringLiteral(":c"), coluna } },
        QStringLiteral("Erro ao ler as colunas da tabela %1").arg(tabela))
        .next();
}

// Fills the attached, empty database alias with the renamed table and its rows;
// returns the statements as the new file stores them.
QStringList copiaTabela(const QSqlDatabase& db, const EsquemaTabela& origem, const EsquemaTabela& copia,
    const QString& alias, Linhas linhas, const QVariantList& empresas, Gravacao gravacao)
{
    const QString contexto
        = QStringLiteral("Erro ao exportar a tabela %1 para %2").arg(origem.nome, copia.nome);
    if (gravacao == Gravacao::Preparacao) {
        // The file is new and private until renamed: a failure discards it
        // whole, so its journal stays in memory and nothing is synced.
        executaComando(db, QStringLiteral("PRAGMA %1.journal_mode = MEMORY").arg(citaIdentificador(alias)),
            {}, contexto);
        executaComando(
            db, QStringLiteral("PRAGMA %1.synchronous = OFF").arg(citaIdentificador(alias)), {}, contexto);
    }
    QSqlDatabase conexao = db;
    if (!conexao.transaction())
        throw ErroBanco(contexto + QStringLiteral(": não foi possível iniciar a transação"));
    try {
        executaComando(db, qualificaComando(copia.criacao, alias), {}, contexto);
        if (linhas != Linhas::Nenhuma) {
            QString sql = QStringLiteral("INSERT INTO %1.%2 SELECT * FROM main.%3")
                              .arg(citaIdentificador(alias), citaIdentificador(copia.nome),
                                  citaIdentificador(origem.nome));
            QVariantMap parametros;
            if (linhas == Linhas::DasEmpresas) {
                QStringList marcas;
                for (int i = 0; i < empresas.size(); ++i) {
                    const QString p = QStringLiteral(":empresa%1").arg(i);
                    marcas << p;
                    parametros.insert(p, empresas.at(i));
                }
                sql += QStringLiteral(" WHERE EMPRESA IN (%1)").arg(marcas.join(QStringLiteral(", ")));
            }
            executaComando(db, sql, parametros, contexto);
        }
        // Indexes after the rows: one sort per index instead of one insert per row.
        for (const QString& indice : copia.indices)
            executaComando(db, qualificaComando(indice, alias), {}, contexto);
        if (!conexao.commit())
            throw ErroBanco(contexto + QStringLiteral(": não foi possível concluir a transação"));
    } catch (...) {
        conexao.rollback();
        throw;
    }
    return leEsquema(db, copia.nome, alias).comandos();
}

void exporta(const QSqlDatabase& db, const QString& tabela, const QString& pasta, const QString& nome,
    Linhas linhas, const QVariantList& empresas, Gravacao gravacao)
{
    if (!tabela_interno::identificadorSimples(nome))
        throw ErroInterno(
            QStringLiteral("[exportaTabela] erro interno: nome de tabela inválido: %1").arg(nome));
    const EsquemaTabela origem = leEsquema(db, tabela);
    if (linhas == Linhas::DasEmpresas && !temColuna(db, origem.nome, QStringLiteral("EMPRESA")))
        throw ErroBanco(QStringLiteral("A tabela %1 não tem a coluna EMPRESA").arg(origem.nome));
    // No company chosen is no row, never every row.
    if (linhas == Linhas::DasEmpresas && empresas.isEmpty())
        linhas = Linhas::Nenhuma;
    const EsquemaTabela copia = renomeiaEsquema(origem, nome.toUpper());

    QString temporario;
    {
        QTemporaryFile t(QDir(pasta).filePath(nome + QStringLiteral(".XXXXXX.tmp")));
        t.setAutoRemove(false);
        if (!t.open())
            throw VexErro(
                QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                    .arg(QDir::toNativeSeparators(QDir(pasta).filePath(nome + extensoesTabela::Dados)),
                        t.errorString()));
        temporario = t.fileName();
    }
    TemporarioGuarda guarda(temporario);

    QStringList comandos;
    {
        TabelaAnexada anexo(db, temporario);
        comandos = copiaTabela(db, origem, copia, anexo.alias(), linhas, empresas, gravacao);
        anexo.desanexa();
    }
    // The .idx is written in full before either file is published; then both
    // replace the previous pair together, or neither does.
    QTemporaryFile idx(QDir(pasta).filePath(nome + QStringLiteral(".XXXXXX.tmp")));
    const QByteArray textoIndices = textoIdx(comandos);
    if (!idx.open() || idx.write(textoIndices) != textoIndices.size() || !idx.flush())
        throw VexErro(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                .arg(QDir::toNativeSeparators(QDir(pasta).filePath(nome + extensoesTabela::Indices)),
                    idx.errorString()));
    idx.close();
    substituiArquivos(pasta,
        { { temporario, nome + extensoesTabela::Dados },
            { idx.fileName(), nome + extensoesTabela::Indices } });
    guarda.libera();
}

} // namespace

void exportaTabela(const QSqlDatabase& db, const QString& tabela, const QString& pasta, const QString& nome)
{
    exporta(db, tabela, pasta, nome, Linhas::Todas, {}, Gravacao::Duravel);
}

void exportaTabelaDasEmpresas(const QSqlDatabase& db, const QString& tabela, const QString& pasta,
    const QString& nome, const QVariantList& empresas)
{
    exporta(db, tabela, pasta, nome, Linhas::DasEmpresas, empresas, Gravacao::Preparacao);
}

void criaTabelaVazia(const QSqlDatabase& db, const QString& tabela, const QString& pasta, const QString& nome)
{
    exporta(db, tabela, pasta, nome, Linhas::Nenhuma, {}, Gravacao::Duravel);
}

} // namespace vex
