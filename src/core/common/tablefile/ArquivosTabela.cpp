#include "core/common/tablefile/ArquivosTabela.h"

#include "core/common/base/Arquivos.h"
#include "core/common/base/VexErro.h"
#include "core/common/tablefile/SqlInterno.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace vex
{
namespace
{

std::filesystem::path caminho(const QString& arquivo)
{
    return std::filesystem::path(QDir::toNativeSeparators(arquivo).toStdU16String());
}

VexErro erroGravacao(const QString& arquivo, const QString& causa)
{
    return VexErro(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                       .arg(QDir::toNativeSeparators(arquivo), causa));
}

// Entries of pasta spelled like nome without regard to case, except nome itself.
QStringList outrasGrafias(const QString& pasta, const QString& nome)
{
    QStringList r;
    const QStringList entradas = QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entradas)
        if (e != nome && e.compare(nome, Qt::CaseInsensitive) == 0)
            r << QDir(pasta).filePath(e);
    return r;
}

void removeOutrasGrafias(const QString& pasta, const QString& nome)
{
    for (const QString& f : outrasGrafias(pasta, nome))
        QFile::remove(f);
}

} // namespace

QString localizaArquivoTabela(const QString& pasta, const QString& nome, const QString& extensao)
{
    return localizaSemCaixa(pasta, nome + extensao);
}

bool apagaArquivosTabela(const QString& pasta, const QString& nome)
{
    if (!tabela_interno::identificadorSimples(nome))
        throw ErroInterno(
            QStringLiteral("[apagaArquivosTabela] erro interno: nome de tabela inválido: %1").arg(nome));
    bool ok = true;
    const QString dat = nome + extensoesTabela::Dados;
    for (const QString& arq : { dat, dat + QStringLiteral("-journal"), nome + extensoesTabela::Indices,
             nome + extensoesTabela::Json }) {
        QStringList todos = outrasGrafias(pasta, arq);
        if (QFileInfo::exists(QDir(pasta).filePath(arq)))
            todos << QDir(pasta).filePath(arq);
        for (const QString& f : todos)
            ok = QFile::remove(f) && ok;
    }
    return ok;
}

void substituiArquivo(const QString& temporario, const QString& pasta, const QString& nomeArquivo)
{
    const QString destino = QDir(pasta).filePath(nomeArquivo);
    std::error_code erro;
    std::filesystem::rename(caminho(temporario), caminho(destino), erro);
    if (erro)
        throw erroGravacao(destino, QString::fromLocal8Bit(erro.message()));
    removeOutrasGrafias(pasta, nomeArquivo);
}

void substituiArquivos(const QString& pasta, const QList<ArquivoPronto>& arquivos)
{
    struct Passo {
        QString temporario, destino, copia; // copia: a second name of the previous file, if any
        bool feito = false;
    };
    QList<Passo> passos;
    const auto apagaCopias = [&passos] {
        for (const Passo& p : std::as_const(passos))
            if (!p.copia.isEmpty())
                QFile::remove(p.copia);
    };
    // Every previous file keeps a second name (a hard link: nothing is
    // copied) before the first one is replaced, so it can be put back.
    for (const ArquivoPronto& a : arquivos) {
        Passo p { a.temporario, QDir(pasta).filePath(a.nomeArquivo), {} };
        if (QFileInfo::exists(p.destino) || QFileInfo(p.destino).isSymLink()) {
            QTemporaryFile nome(
                QDir(pasta).filePath(QStringLiteral(".") + a.nomeArquivo + QStringLiteral(".XXXXXX")));
            if (!nome.open()) {
                apagaCopias();
                throw erroGravacao(p.destino, nome.errorString());
            }
            p.copia = nome.fileName();
            nome.close();
            nome.remove();
            std::error_code erro;
            std::filesystem::create_hard_link(caminho(p.destino), caminho(p.copia), erro);
            if (erro) {
                p.copia.clear();
                apagaCopias();
                throw erroGravacao(p.destino, QString::fromLocal8Bit(erro.message()));
            }
        }
        passos << p;
    }
    for (Passo& p : passos) {
        std::error_code erro;
        std::filesystem::rename(caminho(p.temporario), caminho(p.destino), erro);
        if (!erro) {
            p.feito = true;
            continue;
        }
        // Back to the previous files: each new one returns to its temporary
        // name and the previous one to its own. A previous file that cannot
        // be put back keeps its second name rather than be lost.
        for (Passo& q : passos) {
            if (!q.feito)
                continue;
            std::error_code ignorado;
            std::filesystem::rename(caminho(q.destino), caminho(q.temporario), ignorado);
            if (q.copia.isEmpty())
                continue;
            std::error_code restaurado;
            std::filesystem::rename(caminho(q.copia), caminho(q.destino), restaurado);
            if (!restaurado)
                q.copia.clear();
        }
        for (const Passo& q : std::as_const(passos))
            if (!q.feito && !q.copia.isEmpty())
                QFile::remove(q.copia);
        throw erroGravacao(p.destino, QString::fromLocal8Bit(erro.message()));
    }
    apagaCopias();
    for (const ArquivoPronto& a : arquivos)
        removeOutrasGrafias(pasta, a.nomeArquivo);
}

void gravaArquivo(const QString& pasta, const QString& nomeArquivo, const QByteArray& conteudo)
{
    const QString destino = QDir(pasta).filePath(nomeArquivo);
    // Written whole beside the name and renamed over it, but not forced to
    // disk: these are staging texts, and the package or archive they go
    // into is forced to disk as a whole.
    QTemporaryFile f(QDir(pasta).filePath(nomeArquivo + QStringLiteral(".XXXXXX.tmp")));
    if (!f.open() || f.write(conteudo) != conteudo.size() || !f.flush())
        throw erroGravacao(destino, f.errorString());
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
        | QFile::ReadGroup | QFile::ReadOther);
    substituiArquivo(f.fileName(), pasta, nomeArquivo);
}

} // namespace vex
