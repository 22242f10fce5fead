#include "core/common/backup/TBackup.h"

#include "core/common/archive/TZLBArchive.h"
#include "core/common/backup/Descarte.h"
#include "core/common/base/Arquivos.h"
#include "core/common/base/VexErro.h"
#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ArquivosTabela.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/TextoJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QVariant>

#include <condition_variable>
#include <future>
#include <mutex>

namespace vex
{

namespace
{

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

// Gives the staged file of the set the set's own spelling ("BkpRstInfcadC.idx").
void soletraComoConjunto(const QString& pasta, const QString& arquivo)
{
    const QString achado = localizaSemCaixa(pasta, arquivo);
    if (achado.isEmpty())
        throw VexErro(textosCopia::FalhaCopiaTabelas);
    const QString alvo = QDir(pasta).filePath(arquivo);
    if (QFileInfo(achado).fileName() != arquivo && !QFile::rename(achado, alvo))
        throw VexErro(textosCopia::FalhaCopiaTabelas);
}

// How many of the set's data tables are staged, for the worker that builds
// the archive behind the staging.
class Preparadas
{
public:
    void mais()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            ++m_prontas;
        }
        m_cv.notify_all();
    }
    void cancela()
    {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_cancelada = true;
        }
        m_cv.notify_all();
    }
    // Waits until n tables are staged; false when the staging stopped.
    bool espera(int n)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        m_cv.wait(l, [&] { return m_cancelada || m_prontas >= n; });
        return m_prontas >= n;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int m_prontas = 0;
    bool m_cancelada = false;
};

// Writes the JSON texts and builds the archive at montado from the staged
// files of pasta, entry by entry, each once its table is staged. Returns the
// message of a failure, empty on success.
QString montaArquivo(Preparadas& preparadas, const QStringList& tabelas, const QStringList& entradas,
    const QString& pasta, const QString& montado)
{
    // Tables are staged in order: an entry waits for its own table, or for
    // all of them when it names none of them.
    const auto necessarias = [&](const QString& tabela) {
        for (int i = 0; i < tabelas.size(); ++i)
            if ((PrefixoCopia + tabelas[i]).compare(tabela, Qt::CaseInsensitive) == 0)
                return i + 1;
        return int(tabelas.size());
    };
    QString tabelaJson;
    try {
        TZLBArchive arquivo;
        arquivo.CreateArchive(montado);
        for (const QString& e : entradas) {
            const bool json = e.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive);
            const QString tabela = json ? e.chopped(5) : tabelaDoArquivo(e);
            if (!preparadas.espera(necessarias(tabela)))
                return {};
            if (json) {
                tabelaJson = tabela;
                const QString dados = localizaArquivoTabela(pasta, tabela, extensoesTabela::Dados);
                if (dados.isEmpty())
                    throw VexErro(textosCopia::FalhaCopiaTabelas);
                gravaJsonDoArquivo(dados, tabela, pasta);
                tabelaJson.clear();
            }
            const QString caminho = QDir(pasta).filePath(e);
            if (!QFileInfo::exists(caminho))
                return textosCopia::FalhaCopiaTabelas;
            arquivo.AddFile(caminho);
            if (arquivo.IndexOf(e) < 0)
                return textosCopia::FalhaCopiaTabelas;
        }
        arquivo.CloseArchive();
    } catch (const VexErro&) {
        if (!tabelaJson.isEmpty())
            return textosCopia::FalhaAlteracao.arg(
                tabelaJson.mid(PrefixoCopia.size()) + extensoesTabela::Dados);
        return textosCopia::FalhaCopiaTabelas;
    }
    return {};
}

} // namespace

// A name beside alvo that no file holds yet ("<alvo>.gravando-xxxxxxxx").
QString nomeAoLado(const QString& alvo)
{
    static const char letras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        QString sufixo;
        for (int i = 0; i < 8; ++i)
            sufixo += QLatin1Char(letras[QRandomGenerator::global()->bounded(int(sizeof letras) - 1)]);
        const QString nome = alvo + QStringLiteral(".gravando-") + sufixo;
        if (!QFileInfo::exists(nome))
            return nome;
    }
}

// Removes what killed runs left beside the archive's final name
// ("<name>.gravando-xxxxxxxx", any spelling of the name).
void apagaRestosAoLado(const QString& pasta, const QString& nomeArquivo)
{
    const QString prefixo = nomeArquivo + QStringLiteral(".gravando-");
    const QDir dir(pasta);
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden))
        if (e.startsWith(prefixo, Qt::CaseInsensitive))
            QFile::remove(dir.filePath(e));
}

// True when the archive at caminho holds exactly entradas, in order, each
// entry readable and matching its CRC.
bool arquivoConfere(const QString& caminho, const QStringList& entradas)
{
    try {
        TZLBArchive a;
        a.CheckCRC = true;
        if (!a.OpenArchive(caminho) || a.Count() != entradas.size())
            return false;
        for (int i = 0; i < entradas.size(); ++i) {
            TZLBEntry e;
            a.GetEntry(i, e);
            if (e.nome != entradas[i] || !e.caminho.isEmpty())
                return false;
            Descarte d;
            d.open(QIODevice::WriteOnly);
            if (!a.ExtractToStream(i, d))
                return false;
        }
        return true;
    } catch (const VexErro&) {
        return false;
    }
}

const QString PrefixoTrabalhoCopia = QStringLiteral("CopiaSeguranca-");

qint64 espacoLivreDoSistema(const QString& pasta)
{
    QStorageInfo info(pasta);
    return info.isValid() ? info.bytesAvailable() : -1;
}

void apagaRestosCopia(const QString& pastaBanco, const ConjuntoCopia& conjunto)
{
    for (const QString& a : conjunto.arquivos)
        apagaArquivosTabela(pastaBanco, PrefixoCopia + tabelaDoArquivo(a));
    const QDir pasta(pastaBanco);
    for (const QString& e :
        pasta.entryList({ PrefixoTrabalhoCopia + QLatin1Char('*'), QStringLiteral("Restauracao-*") },
            QDir::Dirs | QDir::Hidden))
        QDir(pasta.filePath(e)).removeRecursively();
}

TBackup::TBackup(ConjuntoCopia conjunto, const QSqlDatabase& db, const QString& pastaBanco, IInteracao& ui)
    : m_conjunto(std::move(conjunto))
    , m_db(db)
    , m_pastaBanco(pastaBanco)
    , m_ui(ui)
    , m_espacoLivre(espacoLivreDoSistema)
{
}

bool TBackup::Executa()
{
    m_arquivo.clear();
    try {
        return executa();
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
        return false;
    }
}

bool TBackup::executa()
{
    if (Empresas.isEmpty())
        return false;
    apagaRestosCopia(m_pastaBanco, m_conjunto);
    QTemporaryDir trabalho(QDir(m_pastaBanco).filePath(PrefixoTrabalhoCopia + QStringLiteral("XXXXXX")));
    if (!trabalho.isValid()) {
        m_ui.msgErro(textosCopia::SemPastaTrabalho);
        return false;
    }

    for (const auto& t : m_conjunto.textos) {
        QFile f(QDir(trabalho.path()).filePath(t.first));
        if (!f.open(QIODevice::WriteOnly) || f.write(t.second) != t.second.size()) {
            m_ui.msgErro(textosCopia::FalhaCopiaTabelas);
            return false;
        }
    }

    QString destino = m_ui.escolhePasta(textosCopia::TituloDestino, QString());
    if (destino.isEmpty())
        return false;
    while (destino.size() > 1 && (destino.endsWith(QLatin1Char('/')) || destino.endsWith(QLatin1Char('\\'))))
        destino.chop(1);
    if (!QFileInfo(destino).isDir()) {
        m_ui.msgErro(textosCopia::DestinoIndisponivel);
        return false;
    }

    QStringList tabelas;
    for (const QString& a : m_conjunto.arquivos)
        if (arquivoDeDados(a))
            tabelas << tabelaDoArquivo(a);
    const int passos = int(tabelas.size()) + 4;
    ProgressoEscopo progresso(m_ui, textosCopia::Processando, passos);
    int passo = 0;

    // Staging: each table's rows of the chosen companies, as table files of
    // the work folder. A worker writes each staged table's JSON text and
    // adds its entries to the archive while the next table is staged; it
    // takes a table only once its files are complete and spelled as the set
    // spells them. AddFile drops a file it cannot add without a word, so
    // every entry is checked.
    const QString montado = QDir(trabalho.path()).filePath(m_conjunto.nomeArquivoEmpresa(Empresas.last()));
    const QStringList entradas = m_conjunto.entradasArquivo();
    Preparadas preparadas;
    std::future<QString> montagem = std::async(std::launch::async,
        [&] { return montaArquivo(preparadas, tabelas, entradas, trabalho.path(), montado); });
    struct Cancela {
        Preparadas& p;
        ~Cancela() { p.cancela(); }
    } cancela { preparadas };

    QVariantList empresas;
    for (const QString& e : Empresas)
        empresas << e;
    for (const QString& t : tabelas) {
        progresso.passo(++passo, PrefixoCopia + t);
        try {
            exportaTabelaDasEmpresas(m_db, t, trabalho.path(), PrefixoCopia + t, empresas);
            for (const QString& a : m_conjunto.arquivosPreparados())
                if (tabelaDoArquivo(a).compare(PrefixoCopia + t, Qt::CaseInsensitive) == 0)
                    soletraComoConjunto(trabalho.path(), a);
        } catch (const VexErro&) {
            m_ui.msgErro(textosCopia::FalhaCopiaTabelas);
            return false;
        }
        preparadas.mais();
    }
    // Files of the set outside its data tables (none today) must exist too.
    for (const QString& a : m_conjunto.arquivosPreparados())
        soletraComoConjunto(trabalho.path(), a);

    progresso.passo(++passo, QStringLiteral("JSON"));
    const QString falha = montagem.get();
    if (!falha.isEmpty()) {
        m_ui.msgErro(falha);
        return false;
    }

    const QString nomeArquivo = m_conjunto.nomeArquivoEmpresa(Empresas.last());
    const QString existente = localizaSemCaixa(destino, nomeArquivo);
    if (!existente.isEmpty() && !m_ui.msgConfirmacao(textosCopia::JaExiste.arg(nativo(destino))))
        return false;

    // A copy that a killed run left beside the archive's name goes first.
    apagaRestosAoLado(destino, nomeArquivo);

    progresso.passo(++passo, nomeArquivo);
    const qint64 tamanho = QFileInfo(montado).size();
    const qint64 livre = m_espacoLivre ? m_espacoLivre(destino) : -1;
    if (livre >= 0 && tamanho > livre) {
        m_ui.msgErro(textosCopia::EspacoInsuficiente);
        return false;
    }

    // The copy beside the final name goes to disk while it is read back and
    // checked; it takes the name only after both. The guard waits for the
    // flush (declared later, destroyed first) before removing the copy.
    const QString final = QDir(destino).filePath(nomeArquivo);
    struct Temporario {
        QString arquivo;
        ~Temporario()
        {
            if (!arquivo.isEmpty())
                QFile::remove(arquivo);
        }
    } guarda { nomeAoLado(final) };
    const QString temporario = guarda.arquivo;
    if (!QFile::copy(montado, temporario)) {
        m_ui.msgErro(textosCopia::FalhaGravacao);
        return false;
    }
    std::future<bool> emDisco
        = std::async(std::launch::async, [temporario] { return gravaEmDisco(temporario); });
    progresso.passo(++passo, nomeArquivo);
    if (!arquivoConfere(temporario, entradas)) {
        m_ui.msgErro(textosCopia::FalhaCopiaTabelas);
        return false;
    }

    progresso.passo(++passo, nativo(destino));
    bool gravado = emDisco.get();
    if (gravado) {
        try {
            substituiArquivo(temporario, destino, nomeArquivo);
            guarda.arquivo.clear();
            gravaEmDisco(destino);
        } catch (const VexErro&) {
            gravado = false;
        }
    }
    if (!gravado) {
        m_ui.msgErro(textosCopia::FalhaGravacao);
        return false;
    }
    m_arquivo = final;
    m_ui.msgInformacao(textosCopia::Concluida);
    return true;
}

} // namespace vex
