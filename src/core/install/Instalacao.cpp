/*
 * Installs the store for the chosen surveys. It reads which tables the database file already has,
 * refuses any set that is only partly present, and checks the sample data. Then, in one
 * transaction, it creates the missing sets' tables, loads their reference rows and copies the
 * phrase lists. A failure undoes what this run created, including a new database file, its journal
 * and a new db folder. Every outcome is shown through IInteracao and also returned as a
 * RelatorioInstalacao.
 */
#include "core/install/Instalacao.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Conexao.h"
#include "core/install/DadosEmbutidos.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>

namespace vex
{
namespace
{

using esquema::Conjunto;
using esquema::DefinicaoTabela;

// Fixed order in which situacaoConjuntos reports the sets.
constexpr Conjunto kConjuntos[] = { Conjunto::Empresa, Conjunto::Compartilhado, Conjunto::Produto,
    Conjunto::Referencia, Conjunto::Layout };

QString nomeConexaoNova()
{
    // An atomic counter gives each call its own connection name, so simultaneous installations do
    // not share a connection.
    static QAtomicInt contador;
    return QStringLiteral("vex_instalacao_%1").arg(contador.fetchAndAddRelaxed(1));
}

// Closes the named connection on every exit path.
struct ConexaoEscopo {
    QString nome;
    // Runs on every return and on exceptions, so the connection opened under nome is closed even
    // after early refusals.
    ~ConexaoEscopo() { fechaConexao(nome); }
};

bool contemSemCaixa(const QStringList& nomes, const QString& nome)
{
    return std::any_of(nomes.begin(), nomes.end(),
        [&](const QString& t) { return t.compare(nome, Qt::CaseInsensitive) == 0; });
}

SituacaoConjunto situacao(Conjunto c, const QStringList& existentes)
{
    // Starts as Ausente. With three tables of which one exists, faltando lists two and the set is
    // Incompleto; with none present it stays Ausente, and with all present it is Completo.
    SituacaoConjunto s { c, EstadoConjunto::Ausente, {} };
    const auto tabelas = esquema::tabelasDoConjunto(c);
    for (const DefinicaoTabela* t : tabelas) {
        if (!contemSemCaixa(existentes, t->nomeTabela()))
            s.faltando << t->nomeTabela();
    }
    if (s.faltando.isEmpty())
        s.estado = EstadoConjunto::Completo;
    else if (s.faltando.size() < tabelas.size())
        s.estado = EstadoConjunto::Incompleto;
    return s;
}

RelatorioInstalacao termina(IInteracao& ui, ResultadoInstalacao resultado, const QString& mensagem)
{
    RelatorioInstalacao r;
    r.resultado = resultado;
    r.mensagem = mensagem;
    // Success and nothing-to-do go to the information box; Falhou and Incompleta go to the error
    // box.
    if (resultado == ResultadoInstalacao::Instalada || resultado == ResultadoInstalacao::NadaAFazer)
        ui.msgInformacao(mensagem);
    else
        ui.msgErro(mensagem);
    return r;
}

// Copies the phrase lists missing from the db folder; returns the files written.
QStringList copiaFrases(const QString& origem, const QString& destino)
{
    QStringList escritos;
    for (const QString& nome : dadosEmbutidos::arquivosFrases()) {
        const QString alvo = QDir(destino).filePath(nome);
        QFile fonte(QDir(origem).filePath(nome));
        // A file already in the db folder is never overwritten, and one absent from the source is
        // skipped, so the list returned holds only new files and a later failure removes just
        // those.
        if (QFileInfo::exists(alvo) || !fonte.exists())
            continue;
        if (!fonte.open(QIODevice::ReadOnly))
            throw VexErro(QStringLiteral("%1: %2").arg(nome, fonte.errorString()));
        // QSaveFile writes to a temporary file and only commit puts it in place, so a failed copy
        // leaves no partial file.
        QSaveFile saida(alvo);
        if (!saida.open(QIODevice::WriteOnly) || saida.write(fonte.readAll()) < 0 || !saida.commit())
            throw VexErro(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(alvo), saida.errorString()));
        escritos << alvo;
    }
    return escritos;
}

} // namespace

QString pastaBanco(const QString& pastaDados)
{
    return QDir(pastaDados).filePath(QStringLiteral("db"));
}

QString arquivoBanco(const QString& pastaDados)
{
    return QDir(pastaBanco(pastaDados)).filePath(QStringLiteral("vex.db"));
}

QList<SituacaoConjunto> situacaoConjuntos(const QSqlDatabase& db)
{
    const QStringList existentes = db.tables(QSql::Tables);
    QList<SituacaoConjunto> r;
    for (Conjunto c : kConjuntos)
        r << situacao(c, existentes);
    return r;
}

RelatorioInstalacao instala(const QString& pastaDados, const OpcoesInstalacao& opcoes, IInteracao& ui)
{
    if (!opcoes.empresa && !opcoes.produto)
        return termina(
            ui, ResultadoInstalacao::Falhou, QStringLiteral("Nenhuma pesquisa escolhida para instalar."));
    if (!QFileInfo(pastaDados).isDir())
        return termina(ui, ResultadoInstalacao::Falhou,
            QStringLiteral("A pasta %1 não existe.").arg(QDir::toNativeSeparators(pastaDados)));

    const QString dirBanco = pastaBanco(pastaDados);
    const QString arquivo = arquivoBanco(pastaDados);
    const bool bancoExistia = QFileInfo::exists(arquivo);
    const bool pastaExistia = QFileInfo(dirBanco).isDir();

    // The local-unit register, reference and layout sets are always wanted, whichever survey is
    // chosen.
    QList<Conjunto> escolhidos;
    if (opcoes.empresa)
        escolhidos << Conjunto::Empresa;
    escolhidos << Conjunto::Compartilhado;
    if (opcoes.produto)
        escolhidos << Conjunto::Produto;
    escolhidos << Conjunto::Referencia << Conjunto::Layout;

    ConexaoEscopo conexao { nomeConexaoNova() };
    QStringList existentes;
    if (bancoExistia) {
        try {
            // An existing store is opened only to read its table list, and it is closed again
            // before any writing.
            existentes = abreConexao(arquivo, conexao.nome, true).tables(QSql::Tables);
        } catch (const VexErro& e) {
            return termina(ui, ResultadoInstalacao::Falhou,
                QStringLiteral("Não foi possível instalar: %1").arg(e.texto()));
        }
        fechaConexao(conexao.nome);
    }

    // Judge every chosen set before touching anything.
    QStringList incompletos;
    QList<Conjunto> aCriar;
    for (Conjunto c : escolhidos) {
        const SituacaoConjunto s = situacao(c, existentes);
        // A partly present set stops the run with one message per set naming its missing tables;
        // absent sets are queued for creation and complete ones are left alone.
        if (s.estado == EstadoConjunto::Incompleto)
            incompletos << QStringLiteral("Instalação da %1 incompleta; faltam as tabelas: %2.")
                               .arg(esquema::nomeConjunto(c), s.faltando.join(QStringLiteral(", ")));
        else if (s.estado == EstadoConjunto::Ausente)
            aCriar << c;
    }
    if (!incompletos.isEmpty())
        return termina(ui, ResultadoInstalacao::Incompleta,
            incompletos.join(QLatin1Char('\n')) + QStringLiteral("\nNada foi gravado."));
    if (aCriar.isEmpty())
        return termina(
            ui, ResultadoInstalacao::NadaAFazer, QStringLiteral("Instalação já completa: nada a fazer."));

    // The sample data is checked in full before the store is opened for writing.
    const QString origemReferencia
        = opcoes.pastaReferencia.isEmpty() ? dadosEmbutidos::pastaReferencia() : opcoes.pastaReferencia;
    const QString origemFrases
        = opcoes.pastaFrases.isEmpty() ? dadosEmbutidos::pastaFrases() : opcoes.pastaFrases;
    PreparoCarga dados = preparaPasta(origemReferencia, CodificacaoCsv::Utf8);
    if (!dados.ok())
        return termina(ui, ResultadoInstalacao::Falhou,
            QStringLiteral("Dados de referência inválidos: %1").arg(dados.erro));
    // Only data for sets being created is kept; e.g. with the reference set already complete, its
    // CSV files are not reloaded and the existing rows stay.
    dados.arquivos.removeIf([&](const ArquivoReferencia& a) { return !aCriar.contains(a.tabela->conjunto); });

    RelatorioInstalacao rel;
    QStringList frasesEscritas;
    // Tells the handler whether a rollback is due, since failures before the transaction begins
    // have nothing to roll back.
    bool emTransacao = false;
    QSqlDatabase db;
    try {
        if (!QDir().mkpath(dirBanco))
            throw VexErro(
                QStringLiteral("não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(dirBanco)));
        db = abreConexao(arquivo, conexao.nome);
        if (!db.transaction())
            throw ErroBanco(db.lastError().text());
        emTransacao = true;
        for (Conjunto c : aCriar) {
            for (const DefinicaoTabela* t : esquema::tabelasDoConjunto(c)) {
                for (const QString& sql : esquema::ddl(*t))
                    executaComando(db, sql, {}, sql.left(60));
                rel.tabelasCriadas << t->nomeTabela();
            }
        }
        gravaCarga(db, dados.arquivos);
        // Phrase files are copied before the commit, so a copy failure still rolls the tables
        // back.
        frasesEscritas = copiaFrases(origemFrases, dirBanco);
        if (!db.commit())
            throw ErroBanco(db.lastError().text());
        emTransacao = false;
    } catch (const VexErro& e) {
        if (emTransacao)
            db.rollback();
        // The handle is released before the connection is closed, so Qt does not find the
        // connection still in use.
        db = QSqlDatabase();
        fechaConexao(conexao.nome);
        for (const QString& f : frasesEscritas)
            QFile::remove(f);
        // The database file and its SQLite journal are deleted only when this run created the
        // file, and the db folder only when it was new; rmdir removes it only if it is empty.
        if (!bancoExistia) {
            QFile::remove(arquivo);
            QFile::remove(arquivo + QStringLiteral("-journal"));
        }
        if (!pastaExistia)
            QDir().rmdir(dirBanco);
        return termina(
            ui, ResultadoInstalacao::Falhou, QStringLiteral("Não foi possível instalar: %1").arg(e.texto()));
    }

    QStringList nomes;
    // Only the survey sets are named in the message; the register, reference and layout sets count
    // only as tables.
    for (Conjunto c : aCriar) {
        if (c == Conjunto::Empresa || c == Conjunto::Produto)
            nomes << esquema::nomeConjunto(c);
    }
    for (const ArquivoReferencia& a : dados.arquivos)
        rel.carregadas << qMakePair(a.tabela->nomeTabela(), int(a.linhas.size()));
    const QString texto = nomes.isEmpty()
        ? QStringLiteral("Instalação concluída: %1 tabelas criadas.").arg(rel.tabelasCriadas.size())
        : QStringLiteral("Instalação concluída (%1): %2 tabelas criadas.")
              .arg(nomes.join(QStringLiteral(", ")))
              .arg(rel.tabelasCriadas.size());
    // termina builds a fresh report, so the created tables and loaded counts are copied into it.
    RelatorioInstalacao fim = termina(ui, ResultadoInstalacao::Instalada, texto);
    fim.tabelasCriadas = rel.tabelasCriadas;
    fim.carregadas = rel.carregadas;
    return fim;
}

} // namespace vex
