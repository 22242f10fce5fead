/*
 * Restores chosen companies from a backup archive into the live database in two phases. Prepara
 * extracts only the set's file names into a private work folder and checks each step's table file,
 * comparing its schema with the live table. It copies the accepted rows into a connection
 * temporary table named by the step's staging name, and EmpresasPreparadas then lists the
 * companies found in the cadastral staging table. Executa needs a successful Prepara: it checks
 * each staged company's year and any overwrite, then replaces that company's rows step by step in
 * one transaction per company. Encerra releases the temporary tables and the work folder.
 */
#include "core/common/backup/TRestore.h"

#include "core/common/archive/TZLBArchive.h"
#include "core/common/backup/TBackup.h"
#include "core/common/base/Arquivos.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Transacao.h"
#include "core/common/tablefile/AnexoTabela.h"
#include "core/common/tablefile/ArquivosTabela.h"
#include "core/common/tablefile/EsquemaTabela.h"
#include "core/common/tablefile/VerificaTabela.h"
#include "core/common/text/LFormata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace vex
{

namespace
{

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

// Schemas match when the create statements are equal after trimming and the index statements form
// the same list once trimmed and sorted, so indexes listed in a different order still match.
bool mesmosComandos(const EsquemaTabela& a, const EsquemaTabela& b)
{
    if (a.criacao.trimmed() != b.criacao.trimmed())
        return false;
    QStringList ia, ib;
    for (const QString& s : a.indices)
        ia << s.trimmed();
    for (const QString& s : b.indices)
        ib << s.trimmed();
    ia.sort();
    ib.sort();
    return ia == ib;
}

} // namespace

TRestore::TRestore(ConjuntoCopia conjunto, const QSqlDatabase& db, const QString& pastaBanco, IInteracao& ui)
    : m_db(db)
    , m_pastaBanco(pastaBanco)
    , m_ui(ui)
    , m_conjunto(std::move(conjunto))
{
}

TRestore::~TRestore()
{
    Encerra();
}

// Undoes a preparation: drops each temporary table recorded by tabelaAceita, ignoring failures,
// then drops the work folder and clears m_preparado. Prepara, the end of Executa and the
// destructor all call it, so it must stay callable more than once.
void TRestore::Encerra()
{
    for (const QString& t : m_temporarias) {
        try {
            executaComando(m_db, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(t));
        } catch (const VexErro&) {
            // The connection's temporary tables go with it anyway.
        }
    }
    m_temporarias.clear();
    m_trabalho.reset();
    m_preparado = false;
}

QString TRestore::cnpjFormatado(const QString& empresa, const QString& sede, const QString& dv)
{
    return FormataCnpj(empresa + sede + dv);
}

// The first Cadastral step, else the first step, and null only when the set has no steps; its
// staged table supplies the company list.
const PassoCopia* TRestore::passoCadastral() const
{
    for (const PassoCopia& p : m_conjunto.passos)
        if (p.tipo == TipoPassoCopia::Cadastral)
            return &p;
    return m_conjunto.passos.isEmpty() ? nullptr : &m_conjunto.passos.first();
}

bool TRestore::Prepara(const QString& caminho)
{
    // The previous preparation's temporary tables and work folder go first, so a failed Prepara
    // leaves nothing prepared.
    Encerra();
    m_naoEncontrado = false;
    const QFileInfo info(caminho);
    // caminho may name a folder, in which case the set's archive name inside it is used, or it may
    // name the archive itself.
    const QString arquivo
        = info.isDir() ? QDir(caminho).filePath(m_conjunto.nomeArquivo) : info.absoluteFilePath();
    if (caminho.isEmpty() || !QFileInfo(arquivo).isFile()) {
        m_ui.msgErro(textosCopia::NaoEncontrado.arg(m_conjunto.nomeArquivo, nativo(caminho)));
        m_naoEncontrado = true;
        return false;
    }
    m_arquivoCopia = arquivo;
    apagaRestosCopia(m_pastaBanco, m_conjunto);
    m_trabalho
        = std::make_unique<QTemporaryDir>(QDir(m_pastaBanco).filePath(QStringLiteral("Restauracao-XXXXXX")));
    if (!m_trabalho->isValid()) {
        m_trabalho.reset();
        m_ui.msgErro(textosCopia::SemPastaTrabalho);
        return false;
    }

    try {
        const PassoCopia* recusado = preparaTabelas(arquivo);
        if (recusado) {
            Encerra();
            m_ui.msgErro(textosCopia::FalhaTabela.arg(recusado->descricao));
            return false;
        }
    } catch (const VexErro&) {
        Encerra();
        // m_naoEncontrado is set for a missing or unreadable archive, but not when a table is
        // refused.
        m_naoEncontrado = true;
        m_ui.msgErro(textosCopia::ArquivoIlegivel);
        return false;
    }
    m_preparado = true;
    return true;
}

const PassoCopia* TRestore::preparaTabelas(const QString& arquivo)
{
    const QString pasta = m_trabalho->path();
    TZLBArchive a;
    a.CheckCRC = true;
    if (!a.OpenArchive(arquivo))
        throw VexErro(textosCopia::ArquivoIlegivel);

    // Only the set's names are taken, each written under the set's spelling:
    // nothing of the archive chooses a file name.
    QSet<QString> ausentes;
    for (const QString& nome : m_conjunto.arquivosPreparados()) {
        // A failed extraction removes its partial file and counts as absent; absences are keyed by
        // upper-case table name so the step check below ignores case.
        const int i = a.IndexOf(nome);
        bool ok = i >= 0;
        if (ok) {
            QFile f(QDir(pasta).filePath(nome));
            try {
                ok = f.open(QIODevice::WriteOnly) && a.ExtractToStream(i, f);
            } catch (const VexErro&) {
                ok = false;
            }
            f.close();
            if (!ok)
                f.remove();
        }
        if (!ok)
            ausentes.insert(tabelaDoArquivo(nome).toUpper());
    }

    // Steps are checked in order, and the first one that is absent, has no data file or fails
    // tabelaAceita is returned for the message.
    for (const PassoCopia& p : m_conjunto.passos) {
        const QString nome = nomePreparado(p);
        if (ausentes.contains(nome.toUpper()))
            return &p;
        const QString dat = localizaArquivoTabela(pasta, nome, extensoesTabela::Dados);
        if (dat.isEmpty() || !tabelaAceita(p, dat))
            return &p;
    }
    return nullptr;
}

bool TRestore::tabelaAceita(const PassoCopia& p, const QString& dat)
{
    // verificaTabela runs before the file is attached; the live table's schema is renamed to the
    // staging name so both sides compare under one name.
    if (!verificaTabela(dat))
        return false;
    const QString nome = nomePreparado(p).toUpper();
    try {
        TabelaAnexada anexo(m_db, dat);
        const EsquemaTabela preparado = leEsquema(m_db, nome, anexo.alias());
        const EsquemaTabela vivo = renomeiaEsquema(leEsquema(m_db, p.tabela), nome);
        if (!mesmosComandos(preparado, vivo))
            return false;
        // A connection attaches at most ten files and a set may have more
        // tables: the accepted rows go to a temporary table of the staging
        // name, in the same column order, and the file is detached.
        executaComando(m_db, QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(nome));
        executaComando(
            m_db, QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM %2.%1").arg(nome, anexo.alias()));
        m_temporarias << nome;
        anexo.desanexa();
        return true;
    } catch (const VexErro&) {
        return false;
    }
}

QStringList TRestore::EmpresasPreparadas() const
{
    const PassoCopia* cad = passoCadastral();
    // Calling this before a successful Prepara is treated as an internal error rather than a user
    // message.
    if (!m_preparado || !cad)
        throw ErroInterno(QStringLiteral("[TRestore] erro interno: cópia de segurança não preparada"));
    QSqlQuery q = executaComando(m_db, QStringLiteral("SELECT EMPRESA FROM %1").arg(nomePreparado(*cad)), {},
        textosCopia::FalhaEmpresas);
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

bool TRestore::Executa()
{
    m_restauradas.clear();
    m_sucesso = false;
    const PassoCopia* cad = passoCadastral();
    // Without a successful Prepara nothing is read and the "none restored" message is shown.
    if (!m_preparado || !cad) {
        m_ui.msgInformacao(textosCopia::NenhumaRestaurada);
        return false;
    }

    struct Linha {
        QString empresa, sede, dv, ano;
    };
    QList<Linha> linhas;
    try {
        QSqlQuery q = executaComando(
            m_db, QStringLiteral("SELECT EMPRESA, SEDE, DVCNPJ, ANOPESQ FROM %1").arg(nomePreparado(*cad)));
        while (q.next())
            linhas.append({ q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                q.value(3).toString() });
    } catch (const VexErro&) {
        // A failed read is reported and the run continues with no rows, ending in the "none
        // restored" message.
        m_ui.msgErro(textosCopia::FalhaTabela.arg(cad->descricao));
        linhas.clear();
    }

    {
        // Each restored company advances one step per set step; for 2 chosen companies and 5 steps
        // the bar has 10 steps.
        ProgressoEscopo progresso(
            m_ui, textosCopia::Processando, int(Empresas.size() * m_conjunto.passos.size()));
        int passo = 0;
        QSet<QString> vistas;
        for (const Linha& l : linhas) {
            // Only the first row of each company is used.
            if (vistas.contains(l.empresa))
                continue;
            vistas.insert(l.empresa);
            bool ok = false;
            const int ano = l.ano.trimmed().toInt(&ok);
            // The year is checked before the chosen-company filter, so a row from another year is
            // reported even for a company that was not chosen.
            if (!ok || ano != m_conjunto.anoPesquisa.toInt()) {
                m_ui.msgInformacao(textosCopia::AnoDiferente.arg(cnpjFormatado(l.empresa, l.sede, l.dv)));
                continue;
            }
            if (!Empresas.contains(l.empresa))
                continue;
            bool existe = false;
            try {
                QSqlQuery q = executaComando(m_db,
                    QStringLiteral("SELECT 1 FROM %1 WHERE EMPRESA = :pempresa").arg(cad->tabela),
                    { { QStringLiteral("pempresa"), l.empresa } });
                existe = q.next();
            } catch (const VexErro&) {
                m_ui.msgErro(textosCopia::FalhaTabela.arg(cad->descricao));
                // A failed lookup stops the loop; companies already restored stay restored.
                break;
            }
            if (existe
                && !m_ui.msgConfirmacao(textosCopia::JaExistem.arg(cnpjFormatado(l.empresa, l.sede, l.dv))))
                continue;
            if (restauraEmpresa(l.empresa, progresso, passo))
                m_restauradas << l.empresa;
        }
    }
    // The temporary tables and work folder are released here, so another Executa needs a new
    // Prepara.
    Encerra();

    m_sucesso = !Empresas.isEmpty() && !m_restauradas.isEmpty();
    m_ui.msgInformacao(m_sucesso ? textosCopia::Restaurada : textosCopia::NenhumaRestaurada);
    return m_sucesso;
}

bool TRestore::restauraEmpresa(const QString& empresa, ProgressoEscopo& progresso, int& passo)
{
    const QVariantMap valores { { QStringLiteral("pempresa"), empresa } };
    const PassoCopia* atual = nullptr;
    try {
        // Each company is restored inside its own Transacao: the delete and insert of every step
        // and aposRestaurar are confirmed together, only after all of them succeed.
        Transacao t(m_db);
        for (const PassoCopia& p : m_conjunto.passos) {
            atual = &p;
            progresso.passo(++passo, p.tabela);
            // Deleting the company's rows first makes the insert a replacement rather than an
            // addition.
            executaComando(
                m_db, QStringLiteral(" Delete From %1 Where empresa = :pempresa").arg(p.tabela), valores);
            if (p.colunas.isEmpty()) {
                // Without a column list the staged rows go in with SELECT *, relying on the
                // temporary table having the live table's column order, which tabelaAceita checked
                // through the create statement.
                executaComando(m_db,
                    QStringLiteral(" Insert Into %1 Select * from %2 Where empresa = :pempresa")
                        .arg(p.tabela, nomePreparado(p)),
                    valores);
            } else {
                const QString colunas = p.colunas.join(QStringLiteral(", "));
                executaComando(m_db,
                    QStringLiteral(" Insert Into %1(%2) Select %2 from %3 Where empresa = :pempresa")
                        .arg(p.tabela, colunas, nomePreparado(p)),
                    valores);
            }
        }
        // A failure in aposRestaurar is reported under the cadastral step's description.
        atual = passoCadastral();
        aposRestaurar(empresa);
        t.confirma();
        return true;
    } catch (const VexErro&) {
        m_ui.msgErro(textosCopia::FalhaTabela.arg(atual ? atual->descricao : QString()));
        return false;
    }
}

} // namespace vex
