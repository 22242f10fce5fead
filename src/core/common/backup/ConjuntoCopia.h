#pragma once
// What a backup set is made of: the table files it carries (in archive
// order), the archive's name and the restore's steps. The framework
// (TBackup, TRestore) is the same for every set; each program's sets only
// fill this in.
//
// Staged tables are table files named "BkpRst" + the set's file name
// ("BkpRstInfCadC.dat", "BkpRstInfcadC.idx"); the archive carries, in the
// order of arquivos, each staged file and after each table's files its JSON
// text ("BkpRstInfCadC.json"). docs/formats/backup.md.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vex
{

inline const QString PrefixoCopia = QStringLiteral("BkpRst");

// How a restore step brings a company's rows in.
enum class TipoPassoCopia {
    Cadastral, // the company's register row: decides which companies come in
    UmaLinha, // one row per company (economic, regional answers)
    VariasLinhas, // any number of rows per company
};

struct PassoCopia {
    QString tabela; // the set's spelling without the prefix ("InfCadC"); the live table is the same name
    TipoPassoCopia tipo = TipoPassoCopia::VariasLinhas;
    QString descricao; // "informações cadastrais": completes "Não foi possível abrir a tabela de "
    QStringList colunas; // the columns copied by name; empty: every column, by position
};

struct ConjuntoCopia {
    QString nomeArquivo; // archive name before the company is inserted ("BkpVEXInfC23.dat")
    QStringList arquivos; // the set's files in archive order ("InfCadC.dat", "InfcadC.idx", ...)
    QList<PassoCopia> passos; // the restore's steps, in order; one per data file of arquivos
    QString anoPesquisa; // four digits: staged companies of another year are not restored
    // Text entries the archive carries after the tables, by name ("header.txt"
    // with "ano=" and "modulo=" lines); a restore reads none of them.
    QList<QPair<QString, QByteArray>> textos;

    // "BkpRst" + each file of arquivos.
    QStringList arquivosPreparados() const;
    // The names the archive holds, in order: each staged file and, after
    // each table's files, its JSON text (named as its data file); then the
    // text entries.
    QStringList entradasArquivo() const;
    // The archive name for raiz: the first ".dat" of nomeArquivo becomes
    // "_" + raiz + ".dat" ("BkpVEXInfC23_11222333.dat").
    QString nomeArquivoEmpresa(const QString& raiz) const;
    // The step of a data table (prefix-less name, any case); nullptr when none.
    const PassoCopia* passo(const QString& tabela) const;
};

// True for a set file name that holds a table's rows (".dat").
bool arquivoDeDados(const QString& arquivo);
// The table name of a set file ("InfcadC.idx" -> "InfcadC").
QString tabelaDoArquivo(const QString& arquivo);

// The system's texts of backups and restores.
namespace textosCopia
{
inline const QString SemPastaTrabalho = QStringLiteral("Não foi possível criar o diretório TMP");
inline const QString TituloDestino
    = QStringLiteral("Selecione o destino para a gravação da cópia e clique no botão Ok");
inline const QString DestinoIndisponivel = QStringLiteral("Unidade ou diretório não disponível");
inline const QString FalhaCopiaTabelas = QStringLiteral("Não foi possível copiar as tabelas do sistema");
inline const QString FalhaAlteracao = QStringLiteral("Não foi possível alterar a tabela BkpRst%1");
inline const QString JaExiste = QStringLiteral(
    "Já existe uma cópia de segurança na pasta %1. O prosseguimento desta cópia apagará o arquivo anterior. "
    "Deseja Continuar?");
inline const QString EspacoInsuficiente = QStringLiteral("Espaço insuficiente na unidade especificada.");
inline const QString FalhaGravacao = QStringLiteral("Não foi possível gravar na unidade especificada.");
inline const QString Concluida = QStringLiteral("Copia de segurança concluída com sucesso.");
inline const QString NaoEncontrado
    = QStringLiteral("Arquivo de backup [%1] não encontrado no diretório especificado \r[%2]");
inline const QString ArquivoIlegivel = QStringLiteral("Arquivo de backup não encontrado");
inline const QString Restaurada = QStringLiteral("Cópia de segurança foi restaurada com sucesso.");
inline const QString NenhumaRestaurada = QStringLiteral("Nenhuma cópia de segurança foi restaurada.");
inline const QString FalhaTabela = QStringLiteral("Não foi possível abrir a tabela de %1");
inline const QString FalhaEmpresas = QStringLiteral("Não foi possível abrir a tabela de Empresas");
inline const QString AnoDiferente = QStringLiteral(
    "Os dados referentes ao CNPJ \r%1 não serão recuperados porque o ano da pesquisa para este CNPJ é "
    "diferente do ano da pesquisa atual.");
inline const QString JaExistem = QStringLiteral(
    "Os dados referentes ao CNPJ \r%1 já existem no seu computador.\rEstas informações serão apagadas caso "
    "se opte por restaurar a cópia de segurança. Deseja continuar?");
inline const QString Processando = QStringLiteral("processando . . .");
} // namespace textosCopia

} // namespace vex
