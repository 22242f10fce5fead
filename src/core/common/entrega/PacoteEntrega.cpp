/*
 * Builds what a survey's delivery package is made of, all from its DefinicaoPacote: the ordered
 * list of packed files, the staging tables to clear, and their removal from a folder. It also
 * builds the package's checked base name and full path, and header lines with no line breaks in
 * their values. The routines keep no state, since each reads only the definition or its arguments,
 * so they can be called in any order.
 */
#include "core/common/entrega/PacoteEntrega.h"

#include "core/common/base/VexErro.h"
#include "core/common/tablefile/ArquivosTabela.h"
#include "core/common/valida/TabelaUF.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace vex
{

QStringList arquivosPacote(const DefinicaoPacote& definicao)
{
    QStringList r;
    // Each table adds its three names together, so two tables give six entries, in the order of
    // definicao.tabelas.
    for (const TabelaPacote& t : definicao.tabelas)
        r << t.nome + extensoesTabela::Dados << t.nome + extensoesTabela::Indices
          << t.nome + extensoesTabela::Json;
    return r;
}

QStringList tabelasPreparacao(const DefinicaoPacote& definicao, bool comEncerramento)
{
    QStringList r;
    for (const TabelaPacote& t : definicao.tabelas)
        r << t.nome;
    if (comEncerramento)
        r << definicao.outrasTabelasEncerramento;
    return r;
}

bool apagaPreparacao(const QString& pasta, const DefinicaoPacote& definicao, bool comEncerramento)
{
    bool ok = true;
    const QDir dir(pasta);
    // The folder is listed once, before any removal, so the list can still hold names that
    // apagaArquivosTabela removes below.
    const QStringList arquivos = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& t : tabelasPreparacao(definicao, comEncerramento)) {
        // The call comes before ok so every table is still cleared after one fails, and a single
        // failure makes the result false.
        ok = apagaArquivosTabela(pasta, t) && ok;
        // What an interrupted run leaves beside them: temporary copies,
        // journals, the engine's backup files (".dbk", ".ibk").
        const QString prefixo = t + QLatin1Char('.');
        for (const QString& a : arquivos)
            if (a.startsWith(prefixo, Qt::CaseInsensitive) && QFileInfo::exists(dir.filePath(a)))
                ok = QFile::remove(dir.filePath(a)) && ok;
    }
    return ok;
}

QString nomePacote(const QString& uf, const QString& codigoPesquisa, const QString& ano, const QString& cnpj)
{
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    static const QRegularExpression quatorzeDigitos(QStringLiteral("^[0-9]{14}$"));
    static const QRegularExpression codigo(QStringLiteral("^[A-Z]{5}$"));
    // Any one failed check throws, so nothing malformed reaches the returned name; an IndiceUF of
    // 0 rejects uf.
    if (IndiceUF(uf) == 0 || !quatroDigitos.match(ano).hasMatch() || !quatorzeDigitos.match(cnpj).hasMatch()
        || !codigo.match(codigoPesquisa).hasMatch())
        throw VexErro(QStringLiteral("Nome de pacote inválido: UF=%1 ANO=%2 CNPJ=%3").arg(uf, ano, cnpj));
    // Only the year's last two digits are used: uf "SP", code "VEXXX" and ano "2024" give
    // "SPVEXXX2400-" followed by the 14 digits.
    return uf + codigoPesquisa + ano.right(2) + QStringLiteral("00-") + cnpj;
}

QString caminhoPacote(const QString& pasta, const QString& nomeBase)
{
    // cleanPath collapses the doubled separator a trailing slash would leave, so "/mnt/usb/" and
    // "P" give "/mnt/usb/P.pck".
    return QDir::cleanPath(QDir(pasta).filePath(nomeBase + QStringLiteral(".pck")));
}

QString limpaLinhaHeader(const QString& linha)
{
    QString r = linha;
    for (QChar& c : r) {
        // Other_Control covers tab, CR and LF, but U+2028 and U+2029 fall in other categories and
        // are tested by name; each is replaced one for one, so the length is kept.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return r;
}

QString linhaHeader(const QString& chave, const QString& valor)
{
    return chave + QLatin1Char('=') + limpaLinhaHeader(valor);
}

} // namespace vex
