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
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QVariant>

#include <future>

namespace vex
{

namespace
{

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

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

} // namespace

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
    // the work folder.
    QVariantList empresas;
    for (const QString& e : Empresas)
        empresas << e;
    for (const QString& t : tabelas) {
        progresso.passo(++passo, PrefixoCopia + t);
        try {
            exportaTabelaDasEmpresas(m_db, t, trabalho.path(), PrefixoCopia + t, empresas);
        } catch (const VexErro&) {
            m_ui.msgErro(textosCopia::FalhaCopiaTabelas);
            return false;
        }
    }
    for (const QString& a : m_conjunto.arquivosPreparados())
        soletraComoConjunto(trabalho.path(), a);

    progresso.passo(++passo, QStringLiteral("JSON"));
    for (const QString& t : tabelas) {
        const QString nome = PrefixoCopia + t;
        try {
            TabelaAnexada anexo(m_db, localizaArquivoTabela(trabalho.path(), nome, extensoesTabela::Dados));
            gravaJson(m_db, nome, trabalho.path());
            anexo.desanexa();
        } catch (const VexErro&) {
            m_ui.msgErro(textosCopia::FalhaAlteracao.arg(t + extensoesTabela::Dados));
            return false;
        }
    }

    const QString nomeArquivo = m_conjunto.nomeArquivoEmpresa(Empresas.last());
    const QString existente = localizaSemCaixa(destino, nomeArquivo);
    if (!existente.isEmpty() && !m_ui.msgConfirmacao(textosCopia::JaExiste.arg(nativo(destino))))
        return false;

    // A copy that a killed run left beside the archive's name goes first.
    apagaRestosAoLado(destino, nomeArquivo);

    // The archive, built and read back in the work folder: AddFile drops a
    // file it cannot add without a word, so every entry is checked.
    progresso.passo(++passo, nomeArquivo);
    const QString montado = QDir(trabalho.path()).filePath(nomeArquivo);
    const QStringList entradas = m_conjunto.entradasArquivo();
    try {
        TZLBArchive arquivo;
        arquivo.CreateArchive(montado);
        for (const QString& e : entradas) {
            const QString caminho = QDir(trabalho.path()).filePath(e);
            if (!QFileInfo::exists(caminho))
                throw VexErro(textosCopia::FalhaCopiaTabelas);
            arquivo.AddFile(caminho);
            if (arquivo.IndexOf(e) < 0)
                throw VexErro(textosCopia::FalhaCopiaTabelas);
        }
        arquivo.CloseArchive();
    } catch (const VexErro&) {
        m_ui.msgErro(textosCopia::FalhaCopiaTabelas);
        return false;
    }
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
