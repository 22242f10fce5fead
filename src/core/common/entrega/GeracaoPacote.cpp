#include "core/common/entrega/GeracaoPacote.h"

#include "core/common/archive/TPacker.h"
#include "core/common/base/Arquivos.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ArquivosTabela.h"
#include "core/common/tablefile/TextoJson.h"
#include "core/common/tablefile/VerificaTabela.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <future>
#include <memory>

namespace vex
{

namespace
{

const QString MarcaTemporario = QStringLiteral(".gravando-");
const QString PrefixoTrabalho = QStringLiteral("GravacaoPacote-");

enum Passo { Reparo = 1, Contagem, Json, Empacota, Leitura, Verificacao, Integridade, Recontagem, Conclusao };
constexpr int TotalPassos = Conclusao;

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

// A name beside the package that no file holds yet.
QString nomeTemporario(const QString& caminho)
{
    static const char letras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (;;) {
        QString sufixo;
        for (int i = 0; i < 8; ++i)
            sufixo += QLatin1Char(letras[QRandomGenerator::global()->bounded(int(sizeof letras) - 1)]);
        const QString nome = caminho + MarcaTemporario + sufixo;
        if (!QFileInfo::exists(nome))
            return nome;
    }
}

// The "20" + ANO of the header lines (empty without an ANO line).
QString anoDoHeader(const QStringList& header)
{
    for (const QString& l : header)
        if (l.startsWith(QLatin1String("ANO=")))
            return QStringLiteral("20") + l.mid(4);
    return {};
}

// Rows with an EMPRESA of one staging table, 0 when the first one's ANOPESQ
// is not ano; -1 when the table cannot be read.
int contaLinhas(const QSqlDatabase& db, const QString& pasta, const QString& tabela, const QString& ano)
{
    const QString dat = localizaArquivoTabela(pasta, tabela, extensoesTabela::Dados);
    if (dat.isEmpty())
        return -1;
    try {
        TabelaAnexada anexo(db, dat);
        int linhas = 0;
        {
            QSqlQuery q = executaComando(db,
                QStringLiteral("SELECT ANOPESQ FROM %1.%2 WHERE (EMPRESA IS NOT NULL)")
                    .arg(anexo.alias(), tabela.toUpper()));
            bool primeira = true;
            while (q.next()) {
                if (primeira) {
                    const QString anoLinha = q.value(0).toString().trimmed();
                    if (anoLinha.isEmpty() || anoLinha != ano)
                        return 0;
                    primeira = false;
                }
                ++linhas;
            }
        }
        anexo.desanexa();
        return linhas;
    } catch (const VexErro&) {
        return -1;
    }
}

void apagaPastasTrabalho(const QString& pastaBanco)
{
    const QDir pasta(pastaBanco);
    for (const QString& e :
        pasta.entryList({ PrefixoTrabalho + QLatin1Char('*') }, QDir::Dirs | QDir::Hidden))
        QDir(pasta.filePath(e)).removeRecursively();
}

} // namespace

bool contagemConfere(const QSqlDatabase& db, const QString& pasta, const QStringList& tabelas,
    const QString& ano, bool porUnidade)
{
    int anterior = -1;
    for (int i = 0; i < tabelas.size(); ++i) {
        const int n = contaLinhas(db, pasta, tabelas.at(i), ano);
        if (n <= 0)
            return false;
        if (porUnidade && i == 0) {
            // The register's one row; the unit tables are compared among themselves.
            if (n != 1)
                return false;
            continue;
        }
        if (anterior >= 0 && n != anterior)
            return false;
        anterior = n;
    }
    return !tabelas.isEmpty();
}

void apagaRestosPacote(const QString& caminho)
{
    const QFileInfo info(caminho);
    const QString prefixo = info.fileName() + MarcaTemporario;
    // The packer builds its own hidden file beside the one it is given (and
    // the ZIP library another beside that): ".<temporary name>...".
    const QString oculto = QLatin1Char('.') + prefixo;
    const QDir pasta = info.dir();
    for (const QString& e : pasta.entryList(QDir::Files | QDir::Hidden))
        if (e.startsWith(prefixo, Qt::CaseInsensitive) || e.startsWith(oculto, Qt::CaseInsensitive))
            QFile::remove(pasta.filePath(e));
}

ResultadoPacote geraPacote(const PedidoPacote& p, IInteracao& ui, const ConsultaUnidade& unidades)
{
    ResultadoPacote r;
    // The staging files go whatever way this ends.
    struct Preparacao {
        const PedidoPacote& p;
        ~Preparacao() { apagaPreparacao(p.pastaBanco, p.definicao); }
    } preparacao { p };

    const QString pasta = ui.escolhePasta(textosPacote::TituloDestino, QString());
    if (pasta.isEmpty())
        return r;
    if (!QFileInfo(pasta).isDir()) {
        ui.msgErro(textosPacote::DestinoIndisponivel);
        return r;
    }
    const UnidadeDestino unidade = unidades ? unidades(pasta) : UnidadeDestino {};
    if (unidade.removivel && raizComArquivos(unidade.raiz)
        && !ui.msgConfirmacao(textosPacote::DiscoComArquivos))
        return r;
    const QString final = caminhoPacote(pasta, p.nomeBase);
    const QString nomeFinal = QFileInfo(final).fileName();
    const QString existente = localizaSemCaixa(pasta, nomeFinal);
    if (!existente.isEmpty() && !ui.msgConfirmacao(textosPacote::JaExiste.arg(nativo(existente))))
        return r;

    apagaRestosPacote(final);
    const QString temporario = nomeTemporario(final);
    // The packer is closed before its file goes (the destructor order does it).
    struct Temporario {
        QString arquivo;
        ~Temporario()
        {
            if (!arquivo.isEmpty())
                QFile::remove(arquivo);
        }
    } guardaTemporario { temporario };
    // The integrity test's copies go to a work folder of their own, which
    // the next run removes when a kill left it behind.
    apagaPastasTrabalho(p.pastaBanco);
    QTemporaryDir trabalho(QDir(p.pastaBanco).filePath(PrefixoTrabalho + QStringLiteral("XXXXXX")));
    auto packer = std::make_unique<TPacker>();

    ProgressoEscopo progresso(ui, textosPacote::TituloProgresso, TotalPassos);
    packer->setChave(p.chave);
    packer->setBaseDirectory(p.pastaBanco);
    packer->setFileName(temporario);

    progresso.passo(Reparo, QStringLiteral("Reparando as tabelas"));
    for (const TabelaPacote& t : p.definicao.tabelas) {
        const QString dat = localizaArquivoTabela(p.pastaBanco, t.nome, extensoesTabela::Dados);
        // Failures here are left to the checks that follow. A table that
        // passes verification (as one exportaTabela just wrote does) is
        // left as it is: rebuilding its indexes and compacting it would
        // give the same rows at the cost of two synced rewrites.
        if (dat.isEmpty() || verificaTabela(dat))
            continue;
        reparaTabela(dat);
        otimizaTabela(dat);
    }

    progresso.passo(Contagem, QStringLiteral("Conferindo as tabelas"));
    if (!contagemConfere(
            p.db, p.pastaBanco, p.definicao.tabelasContagem, p.ano, p.definicao.contagemPorUnidade)) {
        ui.msgErro(textosPacote::Inconsistentes);
        return r;
    }

    progresso.passo(Json, QStringLiteral("Gravando os textos JSON"));
    try {
        for (const TabelaPacote& t : p.definicao.tabelas) {
            const QString dat = localizaArquivoTabela(p.pastaBanco, t.nome, extensoesTabela::Dados);
            if (dat.isEmpty())
                throw VexErro(QStringLiteral("Arquivo da tabela não encontrado: %1")
                                  .arg(nativo(QDir(p.pastaBanco).filePath(t.nome + extensoesTabela::Dados))));
            TabelaAnexada anexo(p.db, dat);
            gravaJson(p.db, t.nome, p.pastaBanco);
            anexo.desanexa();
        }
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
        return r;
    }

    const QStringList arquivos = arquivosPacote(p.definicao);
    QStringList header;
    for (const QString& l : p.header)
        header << limpaLinhaHeader(l);
    packer->setFiles(arquivos);
    packer->setHeader(header);

    progresso.passo(Empacota, QStringLiteral("Empacotando"));
    int ultimoItem = -1;
    packer->OnProgress = [&](int item, uint8_t, bool&) {
        if (item == ultimoItem || item < 0)
            return;
        ultimoItem = item;
        progresso.passo(Empacota, arquivos.value(item, QStringLiteral("_HDRFL__")));
    };
    try {
        packer->Pack();
    } catch (const VexErro&) {
        ui.msgErro(textosPacote::FalhaPack);
        return r;
    }
    packer->OnProgress = nullptr;
    r.tamanhoKb = QFileInfo(temporario).size() / 1024 + 1;
    // The package is complete: it goes to disk while the checks below read
    // it back. Declared after the temporary's guard, so a failed check waits
    // for it before the file is removed.
    std::future<bool> emDisco
        = std::async(std::launch::async, [temporario] { return gravaEmDisco(temporario); });
    apagaPreparacao(p.pastaBanco, p.definicao);

    progresso.passo(Leitura, QStringLiteral("Lendo o pacote"));
    try {
        packer->ExtractAll();
    } catch (const VexErro&) {
        ui.msgErro(textosPacote::FalhaExtracao);
        return r;
    }

    packer->setTempDirectory(trabalho.path());
    int entradas = -1;
    try {
        entradas = packer->Count();
    } catch (const VexErro&) {
    }
    if (packer->Files().size() != arquivos.size() || entradas != arquivos.size() + 1) {
        ui.msgErro(textosPacote::TotalInvalido);
        return r;
    }

    progresso.passo(Verificacao, QStringLiteral("Verificando as tabelas"));
    for (const TabelaPacote& t : p.definicao.tabelas) {
        if (!verificaTabela(QDir(p.pastaBanco).filePath(t.nome + extensoesTabela::Dados)))
            return r;
    }

    progresso.passo(Integridade, QStringLiteral("Teste de integridade"));
    uint8_t status = 255;
    try {
        status = packer->CheckIntegrity(true);
    } catch (const VexErro&) {
    }
    if (status != 0) {
        ui.msgErro(textosPacote::FalhaIntegridade);
        return r;
    }

    progresso.passo(Recontagem, QStringLiteral("Conferindo as tabelas"));
    if (!contagemConfere(p.db, p.pastaBanco, p.definicao.tabelasContagem, anoDoHeader(header),
            p.definicao.contagemPorUnidade)) {
        ui.msgErro(textosPacote::InconsistentesDepois);
        return r;
    }

    progresso.passo(Conclusao, nomeFinal);
    packer.reset();
    try {
        // Nothing writes the package after Pack (the checks open it read-only),
        // so the flush started then covers all of it.
        if (!emDisco.get())
            throw VexErro(QStringLiteral("Não foi possível gravar o arquivo %1").arg(nativo(temporario)));
        substituiArquivo(temporario, pasta, nomeFinal);
    } catch (const VexErro&) {
        ui.msgErro(textosPacote::FalhaPack);
        return r;
    }
    guardaTemporario.arquivo.clear();
    gravaEmDisco(pasta);
    r.caminho = final;
    r.removivel = unidade.removivel;
    r.gerado = true;
    return r;
}

} // namespace vex
