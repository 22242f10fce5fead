/*
 * Writes and restores a per-company backup archive. Backup stages its files in a temporary work
 * folder: JSON exports of the product tables, one text table per company and non-empty table, a
 * company index and a year header. It then packs, checks and moves the archive into place.
 * Restaura lists the index through Empresas and loads and checks each chosen company's entries in
 * memory. It asks about companies already present, then deletes and reinserts their rows and runs
 * Normaliza inside one Transacao. colunas fixes the column order shared by every select, writer,
 * reader and insert.
 */
#include "core/product/TTextBackup.h"

#include "core/common/archive/TZLBArchive.h"
#include "core/common/backup/ConjuntoCopia.h"
#include "core/common/backup/TBackup.h"
#include "core/common/base/Arquivos.h"
#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Transacao.h"
#include "core/common/tablefile/ArquivosTabela.h"
#include "core/common/tablefile/ExportaTabela.h"
#include "core/common/tablefile/TextoJson.h"
#include "core/common/text/LFormata.h"
#include "core/common/text/SysId.h"
#include "core/common/valida/NomesOficiais.h"
#include "core/install/Esquema.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace vex::prd
{

namespace
{

// The register table; ehRegistro matches it in any case, and a restore treats it apart from the
// questionnaire tables.
const QString Registro = QStringLiteral("T_CadUL");
const QStringList TabelasProduto
    = { QStringLiteral("InfCadUL"), QStringLiteral("INFJUSTULS"), QStringLiteral("INFJUSTULPRD"),
          QStringLiteral("INFECOUL"), QStringLiteral("INFCADEMP"), QStringLiteral("INFPRODUL") };
const QStringList TabelasEmpresa
    = { QStringLiteral("InfCadC"), QStringLiteral("InfEmpC"), QStringLiteral("InfRegC"),
          QStringLiteral("InfUL"), QStringLiteral("InfJustUL"), QStringLiteral("InfJust") };
// The staged copies whose JSON texts the archive carries, in its order.
const QStringList TabelasJson = { QStringLiteral("InfCadEmp"), QStringLiteral("InfCadUl"),
    QStringLiteral("InfEcoUL"), QStringLiteral("InfProdUl"), QStringLiteral("InfJustuls"),
    QStringLiteral("InfJustulPrd"), QStringLiteral("T_CadUL") };
const QString Indice = QStringLiteral("indices2.txt");
const QString IndiceAntigo = QStringLiteral("indices.txt");
const QString Cabecalho = QStringLiteral("headerc.txt");

// Entry name of a table file: raiz "12345678" and "InfCadUL" give "12345678_InfCadUL.txt". A
// restore looks entries up with the same spelling taken from Tabelas.
QString entradaTabela(const QString& raiz, const QString& tabela)
{
    return raiz + QLatin1Char('_') + tabela + QStringLiteral(".txt");
}

bool ehRegistro(const QString& tabela)
{
    return tabela.compare(Registro, Qt::CaseInsensitive) == 0;
}

// Writes bytes as pasta/nome.
void gravaArquivo(const QString& pasta, const QString& nome, const QByteArray& bytes)
{
    QFile f(QDir(pasta).filePath(nome));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw VexErro(textosCopia::FalhaGravacao);
}

} // namespace

TTextBackup::TTextBackup(const QString& anoPesquisa, const QSqlDatabase& db, const QString& pastaBanco,
    IInteracao& ui, bool empresaInstalada, bool produtoInstalado)
    : m_ano(anoPesquisa)
    , m_db(db)
    , m_pastaBanco(pastaBanco)
    , m_ui(ui)
    , m_empresa(empresaInstalada)
    , m_produto(produtoInstalado)
{
    // Only the trimmed text must parse as a whole number; m_ano keeps the text as given, and the
    // header is written with it and compared against it.
    bool ok = false;
    anoPesquisa.trimmed().toInt(&ok);
    if (!ok)
        throw ErroInterno(textosCopiaTexto::ParametroInvalido);
}

QStringList TTextBackup::Tabelas(ModoCopiaTexto modo) const
{
    // With only the product survey installed, mode Empresa gives just T_CadUL and mode Ambas gives
    // T_CadUL followed by the six product tables. With neither survey installed the list is empty,
    // which backup and restaura both reject.
    QStringList r;
    if (m_empresa || m_produto)
        r << Registro;
    if (m_produto && modo != ModoCopiaTexto::Empresa)
        r << TabelasProduto;
    if (m_empresa && modo != ModoCopiaTexto::Produto)
        r << TabelasEmpresa;
    return r;
}

QString TTextBackup::TabelaPrincipal()
{
    if (IsSysId(QStringLiteral("#PR")))
        return QStringLiteral("INFCADEMP");
    if (IsSysId(QStringLiteral("#PC")))
        return QStringLiteral("InfCadC");
    throw ErroInterno(textosCopiaTexto::Inconsistencia);
}

QString TTextBackup::NomeArquivo(const QString& anoPesquisa, const QString& raiz)
{
    // right(2) keeps the last two characters of the year, so a four-digit year gives two digits
    // before "_".
    return QStringLiteral("BkpVexPrd") + anoPesquisa.right(2) + QLatin1Char('_') + raiz
        + QStringLiteral(".dat");
}

QList<ColunaTexto> TTextBackup::colunas(const QString& tabela) const
{
    // A table missing from the schema is reported as an internal inconsistency.
    const esquema::DefinicaoTabela* def = esquema::procuraTabela(tabela);
    if (!def)
        throw ErroInterno(textosCopiaTexto::Inconsistencia);
    QList<ColunaTexto> r;
    for (const esquema::Campo& c : def->campos) {
        // Only Real and Inteiro get their own text type; every other schema type is written and
        // read as text.
        TipoValorTexto tipo = TipoValorTexto::Texto;
        if (c.tipo == esquema::Tipo::Real)
            tipo = TipoValorTexto::Real;
        else if (c.tipo == esquema::Tipo::Inteiro)
            tipo = TipoValorTexto::Inteiro;
        r.append({ QString::fromLatin1(c.nome), tipo });
    }
    return r;
}

// ---------------------------------------------------------------- backup

bool TTextBackup::Backup(const QString& arquivo, const QStringList& raizes)
{
    // Only a VexErro becomes an error box and false. The private backup's one plain false, a
    // refused overwrite, passes through with no message.
    try {
        return backup(arquivo, raizes);
    } catch (const VexErro& e) {
        m_ui.msgErroCritico(e.texto());
        return false;
    }
}

bool TTextBackup::backup(const QString& arquivo, const QStringList& raizes)
{
    const QStringList tabelas = Tabelas(ModoCopiaTexto::Ambas);
    if (tabelas.isEmpty() || raizes.isEmpty())
        throw VexErro(textosCopiaTexto::ParametrosInvalidos);
    const QFileInfo info(arquivo);
    const QString destino = info.absolutePath();
    const QString nomeArquivo = info.fileName();
    if (!QFileInfo(destino).isDir())
        throw VexErro(textosCopia::DestinoIndisponivel);
    // An existing file of the same name, in any case, is overwritten only after a Yes; a No
    // returns false without a message.
    if (!localizaSemCaixa(destino, nomeArquivo).isEmpty()
        && !m_ui.msgConfirmacao(textosCopia::JaExiste.arg(QDir::toNativeSeparators(destino))))
        return false;

    // Resolved before leftovers are cleared or the work folder is made, so an unknown program
    // identity throws before anything is created.
    const QString principal = TabelaPrincipal();
    apagaRestosCopia(m_pastaBanco, ConjuntoCopia {});
    apagaRestosAoLado(destino, nomeArquivo);
    // QTemporaryDir removes the work folder and its staged files when it goes out of scope, both
    // on success and on any throw.
    QTemporaryDir trabalho(QDir(m_pastaBanco).filePath(QStringLiteral("CopiaSeguranca-XXXXXX")));
    if (!trabalho.isValid())
        throw VexErro(textosCopia::SemPastaTrabalho);
    const QString pasta = trabalho.path();

    const QStringList json = m_produto ? TabelasJson : QStringList {};
    // One step per JSON table, one per company and table, and one for the archive. Two companies
    // with only the product survey installed give 7 + 2 × 7 + 1 = 22.
    ProgressoEscopo progresso(
        m_ui, textosCopiaTexto::CriandoBackup, int(json.size() + raizes.size() * tabelas.size() + 1));
    int passo = 0;
    QStringList entradas;

    // The chosen companies' rows of each product table, staged as table
    // files through ATTACH, give the JSON texts.
    QVariantList empresas;
    for (const QString& r : raizes)
        empresas << r;
    for (const QString& t : json) {
        progresso.passo(++passo, PrefixoCopia + t);
        const QString nome = PrefixoCopia + t;
        try {
            // Any VexErro from the export or the JSON conversion is reported as FalhaAlteracao,
            // naming the table with its data extension.
            exportaTabelaDasEmpresas(m_db, t, pasta, nome, empresas);
            gravaJsonDoArquivo(localizaArquivoTabela(pasta, nome, extensoesTabela::Dados), nome, pasta);
        } catch (const VexErro&) {
            throw VexErro(textosCopia::FalhaAlteracao.arg(t + extensoesTabela::Dados));
        }
        entradas << nome + QStringLiteral(".json");
    }

    // The text tables, the index and the header.
    QString indice;
    for (const QString& raiz : raizes) {
        // The main table's RAZAO names the company in the index; a chosen code missing from that
        // table stops the backup with InconsistenciaDados.
        QSqlQuery p = executaComando(m_db,
            QStringLiteral("select RAZAO from %1 where EMPRESA = :pempresa").arg(principal),
            { { QStringLiteral("pempresa"), raiz } });
        if (!p.next())
            throw VexErro(textosCopiaTexto::InconsistenciaDados);
        // The code is padded or cut to 8 characters ("1234567" becomes "1234567 ", "123456789"
        // becomes "12345678"), followed by the name and CRLF.
        indice
            += raiz.leftJustified(8, QLatin1Char(' '), true) + p.value(0).toString() + QStringLiteral("\r\n");
        for (const QString& t : tabelas) {
            progresso.passo(++passo, t);
            const QList<ColunaTexto> cols = colunas(t);
            QStringList nomes;
            for (const ColunaTexto& c : cols)
                nomes << c.nome;
            // Table names come from the fixed lists and column names from the schema; only the
            // company code is a bound value.
            QSqlQuery q = executaComando(m_db,
                QStringLiteral("select %1 from %2 where EMPRESA = :pempresa")
                    .arg(nomes.join(QStringLiteral(", ")), t),
                { { QStringLiteral("pempresa"), raiz } });
            EscritorTabelaTexto escritor(cols);
            while (q.next()) {
                QVariantList valores;
                for (int i = 0; i < cols.size(); ++i)
                    valores << q.value(i);
                escritor.linha(valores);
            }
            // A table with no rows for the company gets no file and no entry, and a restore then
            // treats it as absent.
            if (escritor.linhas() == 0)
                continue;
            const QString nome = entradaTabela(raiz, t);
            gravaArquivo(pasta, nome, escritor.bytes());
            entradas << nome;
        }
    }
    // The index and the header are encoded with cp1252::codifica; the header is the single line
    // "ano=" plus the year.
    gravaArquivo(pasta, Indice, cp1252::codifica(indice));
    gravaArquivo(pasta, Cabecalho, cp1252::codifica(QStringLiteral("ano=") + m_ano + QStringLiteral("\r\n")));
    entradas << Indice << Cabecalho;

    // The archive, built and read back in the work folder, then copied
    // beside its final name, forced to disk and renamed over it.
    progresso.passo(++passo, nomeArquivo);
    const QString montado = QDir(pasta).filePath(nomeArquivo);
    {
        TZLBArchive a;
        a.CreateArchive(montado);
        for (const QString& e : entradas) {
            a.AddFile(QDir(pasta).filePath(e));
            // Each added file must be found again under its bare entry name, or the archive is
            // refused with FalhaCopiaTabelas.
            if (a.IndexOf(e) < 0)
                throw VexErro(textosCopia::FalhaCopiaTabelas);
        }
        a.CloseArchive();
    }
    // The archive is checked against the entry list here in the work folder, and again after it is
    // copied beside the destination.
    if (!arquivoConfere(montado, entradas))
        throw VexErro(textosCopia::FalhaCopiaTabelas);
    // Removes the side copy if anything throws before the rename; arquivo is cleared after
    // substituiArquivo, so from then on the destructor removes nothing.
    struct Temporario {
        QString arquivo;
        ~Temporario()
        {
            if (!arquivo.isEmpty())
                QFile::remove(arquivo);
        }
    } guarda { nomeAoLado(QDir(destino).filePath(nomeArquivo)) };
    // The side copy must be copied, forced to disk and pass the same check, or FalhaGravacao is
    // thrown and the guard removes it.
    if (!QFile::copy(montado, guarda.arquivo) || !gravaEmDisco(guarda.arquivo)
        || !arquivoConfere(guarda.arquivo, entradas))
        throw VexErro(textosCopia::FalhaGravacao);
    substituiArquivo(guarda.arquivo, destino, nomeArquivo);
    guarda.arquivo.clear();
    gravaEmDisco(destino);
    m_ui.msgInformacao(textosCopiaTexto::Concluida);
    return true;
}

// ---------------------------------------------------------------- reading

bool TTextBackup::LeCabecalho(const QString& arquivo, QMap<QString, QString>& cabecalho)
{
    cabecalho.clear();
    // A missing file gives NaoEncontrado; an unreadable header gives the VersaoAntiga message.
    switch (leCabecalhoCopia(arquivo, cabecalho)) {
    case LeituraCopia::SemArquivo:
        m_ui.msgErroCritico(textosImport::NaoEncontrado);
        return false;
    case LeituraCopia::Ilegivel:
        m_ui.msgErroCritico(textosImport::VersaoAntiga);
        return false;
    case LeituraCopia::Ok:
        break;
    }
    return true;
}

bool TTextBackup::VerificaAno(const QString& arquivo)
{
    QMap<QString, QString> cabecalho;
    if (!LeCabecalho(arquivo, cabecalho))
        return false;
    // Exact text comparison: a missing "ano" line reads as an empty value and fails like a wrong
    // year.
    if (cabecalho.value(QStringLiteral("ano")) != m_ano) {
        m_ui.msgErroCritico(textosCopiaTexto::AnoInvalido);
        return false;
    }
    return true;
}

QList<EmpresaCopiaTexto> TTextBackup::Empresas(const QString& arquivo)
{
    // The reader's format flag is kept so restaura can refuse an older index after listing it.
    TImport leitor(m_ano, m_ui);
    QList<EmpresaCopiaTexto> r = leitor.Empresas(arquivo);
    m_formatoAntigo = leitor.FormatoAntigo();
    return r;
}

// ---------------------------------------------------------------- restore

bool TTextBackup::Restaura(const QString& arquivo, const QStringList& raizes, ModoCopiaTexto modo)
{
    // Cleared at the start and on error, so Restauradas holds only what this call committed.
    m_restauradas.clear();
    try {
        // restaura returns false only for an empty company index, and no summary message follows
        // then.
        if (!restaura(arquivo, raizes, modo))
            return false;
    } catch (const VexErro& e) {
        m_restauradas.clear();
        m_ui.msgErroCritico(e.texto());
        return false;
    }
    // When restaura returned true but every company was skipped or refused, the list is empty, so
    // the result is NenhumaRestaurada and false.
    m_ui.msgInformacao(m_restauradas.isEmpty() ? textosCopia::NenhumaRestaurada : textosCopia::Restaurada);
    return !m_restauradas.isEmpty();
}

bool TTextBackup::restaura(const QString& arquivo, const QStringList& raizes, ModoCopiaTexto modo)
{
    const QStringList tabelas = Tabelas(modo);
    if (tabelas.isEmpty() || raizes.isEmpty())
        throw VexErro(textosCopiaTexto::ParametrosInvalidos);
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        throw VexErro(textosImport::NaoEncontrado);
    const QList<EmpresaCopiaTexto> indice = Empresas(arquivo);
    if (indice.isEmpty())
        return false;
    // The older index's tables have another layout.
    if (m_formatoAntigo)
        throw VexErro(textosImport::VersaoAntiga);
    const QString principal = TabelaPrincipal();

    // Every table of every chosen company is read and checked before
    // anything is written.
    struct Empresa {
        QString raiz;
        QHash<QString, QList<QVariantList>> linhas; // by table; absent: no file
    };
    QList<Empresa> empresas;
    TZLBArchive a;
    // CheckCRC is set before opening; an open failure and any VexErro while opening both become
    // Corrompido.
    a.CheckCRC = true;
    try {
        if (!a.OpenArchive(arquivo))
            throw VexErro(textosImport::NaoEncontrado);
    } catch (const VexErro&) {
        throw VexErro(textosImport::Corrompido);
    }
    // Codes missing from the archive's index are skipped without a message.
    for (const QString& raiz : raizes) {
        bool noIndice = false;
        for (const EmpresaCopiaTexto& e : indice)
            noIndice = noIndice || e.raiz == raiz;
        if (!noIndice)
            continue;
        Empresa e { raiz, {} };
        for (const QString& t : tabelas) {
            const QString nome = entradaTabela(raiz, t);
            // A missing entry leaves the table out of e.linhas, which later means "no file" rather
            // than "no rows".
            const int i = a.IndexOf(nome);
            if (i < 0)
                continue;
            QByteArray bytes;
            QBuffer b(&bytes);
            b.open(QIODevice::WriteOnly);
            try {
                if (!a.ExtractToStream(i, b))
                    throw VexErro(textosImport::Corrompido);
            } catch (const VexErro&) {
                throw VexErro(textosImport::Corrompido);
            }
            const QList<ColunaTexto> cols = colunas(t);
            // Parsed with the same schema columns the insert uses, so value positions match its
            // placeholders.
            QList<QVariantList> linhas = leTabelaTexto(bytes, cols, nome);
            // A row of another company would be written over that company.
            for (qsizetype n = 0; n < linhas.size(); ++n)
                for (qsizetype c = 0; c < cols.size(); ++c)
                    if (cols[c].nome == QLatin1String("EMPRESA") && linhas[n][c].toString() != raiz)
                        throw VexErro(textosCopiaTexto::EmpresaDeOutroArquivo.arg(nome).arg(n + 3));
            e.linhas.insert(t, linhas);
        }
        // A company comes back whole: without its row of the main table the
        // archive does not hold its questionnaire.
        bool temPrincipal = false;
        // Compared case-insensitively because principal and the table list spell names their own
        // way; a main table with no rows does not count.
        for (auto it = e.linhas.cbegin(); it != e.linhas.cend(); ++it)
            temPrincipal
                = temPrincipal || (it.key().compare(principal, Qt::CaseInsensitive) == 0 && !it->isEmpty());
        // The main-table rule applies only when the mode's tables include it. Mode Empresa in the
        // product program lists no INFCADEMP, so the company is kept without it.
        if (!temPrincipal && tabelas.contains(principal, Qt::CaseInsensitive))
            continue;
        empresas << e;
    }

    // The replace question for each company that is already here.
    QList<Empresa> escolhidas;
    for (const Empresa& e : empresas) {
        // A row in the main table means the company already exists. The question shows a CNPJ
        // built from EMPRESA, SEDE and DVCNPJ, and a No drops the company.
        QSqlQuery q = executaComando(m_db,
            QStringLiteral("select EMPRESA, SEDE, DVCNPJ from %1 where EMPRESA = :pempresa").arg(principal),
            { { QStringLiteral("pempresa"), e.raiz } });
        if (q.next()
            && !m_ui.msgConfirmacao(textosCopia::JaExistem.arg(
                FormataCnpj(q.value(0).toString() + q.value(1).toString() + q.value(2).toString()))))
            continue;
        escolhidas << e;
    }
    // With nothing to write this returns true with an empty list, which Restaura reports as no
    // company restored.
    if (escolhidas.isEmpty())
        return true;

    ProgressoEscopo progresso(
        m_ui, textosCopiaTexto::RestaurandoBackup, int(escolhidas.size() * tabelas.size()));
    int passo = 0;
    // Everything from here to confirma runs in one transaction; a throw skips confirma and leaves
    // m_restauradas empty.
    Transacao transacao(m_db);
    QStringList restauradas;
    for (const Empresa& e : escolhidas) {
        const QVariantMap chave { { QStringLiteral("pempresa"), e.raiz } };
        for (const QString& t : tabelas) {
            progresso.passo(++passo, t);
            // An absent entry and an empty table differ. An absent register keeps its rows, every
            // other table is emptied either way, and only a present, non-empty table is
            // reinserted.
            const auto it = e.linhas.constFind(t);
            // The register keeps its rows when the backup has none; a
            // questionnaire table is the backup's, rows or none.
            if (ehRegistro(t) && it == e.linhas.constEnd())
                continue;
            executaComando(m_db, QStringLiteral("delete from %1 where EMPRESA = :pempresa").arg(t), chave);
            if (it == e.linhas.constEnd() || it->isEmpty())
                continue;
            const QList<ColunaTexto> cols = colunas(t);
            QStringList nomes, marcas;
            for (const ColunaTexto& c : cols) {
                nomes << c.nome;
                marcas << QStringLiteral("?");
            }
            // Placeholders are positional and bound in column order; a failing insert names the
            // archive entry in its ErroBanco.
            QSqlQuery q(m_db);
            if (!q.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                               .arg(t, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")))))
                throw ErroBanco(q.lastError().text());
            for (const QVariantList& linha : *it) {
                for (int i = 0; i < linha.size(); ++i)
                    q.bindValue(i, linha[i]);
                if (!q.exec())
                    throw ErroBanco(entradaTabela(e.raiz, t) + QStringLiteral(": ") + q.lastError().text());
            }
            // Called only for tables that received rows, after their inserts and before the
            // commit.
            if (aoGravarTabela)
                aoGravarTabela(t);
        }
        restauradas << e.raiz;
    }
    // Mode Empresa normalises as kind 1; Produto and Ambas both take kind 2, inside the same
    // transaction.
    Normaliza(restauradas, modo == ModoCopiaTexto::Empresa ? 1 : 2);
    transacao.confirma();
    m_restauradas = restauradas;
    return true;
}

void TTextBackup::Normaliza(const QStringList& raizes, int tipo)
{
    for (const QString& raiz : raizes) {
        const QVariantMap chave { { QStringLiteral("EMPRESA"), raiz } };
        if (tipo == 1) {
            executaComando(m_db,
                QStringLiteral(" UPDATE INFCADC SET  MARCAERRO = 'E'  WHERE EMPRESA = :EMPRESA "), chave);
            continue;
        }
        executaComando(
            m_db, QStringLiteral(" UPDATE INFCADEMP SET  MARCAERRO = 'E'  WHERE EMPRESA = :EMPRESA "), chave);
        QSqlQuery q = executaComando(m_db,
            QStringLiteral("SELECT SUFIXOUL, SGLUFUL, NMUNUL FROM INFCADUL WHERE Empresa = :EMPRESA"), chave);
        struct Unidade {
            QString sufixo, uf, municipio;
        };
        // All units are read before any update, so each UPDATE runs after the SELECT's rows are
        // consumed.
        QList<Unidade> unidades;
        while (q.next())
            unidades.append({ q.value(0).toString(), q.value(1).toString(), q.value(2).toString() });
        for (const Unidade& u : unidades) {
            // A NULL state stays NULL; any other state is written in upper case, e.g. "sp" becomes
            // "SP".
            const QString uf = u.uf.toUpper();
            // An empty answer from MunicipioOficial keeps the stored municipality, including a
            // NULL one.
            const QString oficial = MunicipioOficial(uf, u.municipio);
            executaComando(m_db,
                QStringLiteral(" UPDATE INFCADUL SET  SGLUFUL = :SGLUFUL,  NMUNUL = :NMUNUL  WHERE EMPRESA = "
                               ":EMPRESA  AND SUFIXOUL = :SUFIXOUL "),
                { { QStringLiteral("SGLUFUL"), u.uf.isNull() ? QVariant() : QVariant(uf) },
                    { QStringLiteral("NMUNUL"),
                        oficial.isEmpty() ? (u.municipio.isNull() ? QVariant() : QVariant(u.municipio))
                                          : QVariant(oficial) },
                    { QStringLiteral("EMPRESA"), raiz }, { QStringLiteral("SUFIXOUL"), u.sufixo } });
        }
    }
}

} // namespace vex::prd
